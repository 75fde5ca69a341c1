// Every engine with its writes failing past a file-size limit, as on a nearly
// full disk: a run ends with success only when every file it wrote is whole;
// otherwise it stops with exit code 1 (status "-1" where the engine writes
// one) and a message naming a file that stands cut.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"

namespace {

using FullDisk = ScratchFolder;

// 1 KiB cuts the first report or drawing of every engine; 64 KiB lies above
// every file of the examples, so the table holds both endings.
const long kLimits[] = {1024, 4096, 16384, 65536};

// An input folder: an example, or (no example) the rectangular wall of the
// test inputs with the continuous calculation on; with the drawing option 1
// the landscape drawings are turned through the work file.
struct InputCase {
    const char *example;
    bool turned;
};

const InputCase kWallCases[] = {
    {"caisson-quay", false},
    {"caisson-quay", true},
    {"caisson-embankment", false},
    {"caisson-partial-surcharge", false},
    {"cellular-wave", false},
    {"block-wall-lblock", false},
    {nullptr, false},  // the rectangular wall, continuous calculation on
};

void write_inputs(const InputCase &c) {
    if (c.example != nullptr) {
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + c.example);
    } else {
        WallInput in;
        in.cont_calc_flag = 1;
        write_wall_input(in);
    }
    if (c.turned) write_bytes("ZUMEN.DAT", "1\r\n");
}

std::map<std::string, long> file_sizes(void) {
    std::map<std::string, long> sizes;
    DIR *d = opendir(".");
    while (struct dirent *e = readdir(d)) {
        struct stat st;
        if (stat(e->d_name, &st) == 0 && S_ISREG(st.st_mode)) sizes[e->d_name] = st.st_size;
    }
    closedir(d);
    return sizes;
}

// The file a stop names: "[error] ファイルに書き込めません: <name>".
std::string named_file(const std::string &messages) {
    const std::string mark = "[error] ファイルに書き込めません: ";
    size_t at = messages.find(mark);
    if (at == std::string::npos) return "";
    at += mark.size();
    return messages.substr(at, messages.find('\n', at) - at);
}

void run_under_limits(const char *engine, const InputCase &c) {
    SCOPED_TRACE(std::string(engine) + " on " + (c.example != nullptr ? c.example : "rectangle") +
                 (c.turned ? " turned" : ""));
    std::string program = std::string(ENGINE_DIR) + "/" + engine;
    bool status_file = std::string(engine) != "wedgecalc";

    ASSERT_EQ(mkdir("whole", 0755), 0);
    ASSERT_EQ(chdir("whole"), 0);
    write_inputs(c);
    std::map<std::string, long> inputs = file_sizes();
    EngineRun full = run_engine(program);
    ASSERT_EQ(full.exit_code, 0) << full.messages;
    std::map<std::string, long> whole = file_sizes();
    long longest = 0;
    for (const auto &[name, size] : whole) {
        if (inputs.count(name) == 0 && size > longest) longest = size;
    }
    ASSERT_EQ(chdir(".."), 0);

    for (long limit : kLimits) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        std::string dir = "limit-" + std::to_string(limit);
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        write_inputs(c);
        EngineRun run = run_engine(program, "", limit);
        std::map<std::string, long> sizes = file_sizes();
        if (run.exit_code == 0) {
            // Success: the same files as without a limit, none of them shorter.
            EXPECT_EQ(sizes, whole);
        } else {
            EXPECT_EQ(run.exit_code, 1) << run.messages;
            // No stage's normal end is told before the stop.
            EXPECT_EQ(run.messages.find("正常終了"), std::string::npos) << run.messages;
            if (status_file) {
                EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
            }
            std::string name = named_file(run.messages);
            ASSERT_NE(name, "") << run.messages;
            // The file named stands cut where the disk ran full.
            ASSERT_EQ(sizes.count(name), 1u) << name;
            EXPECT_EQ(sizes[name], limit) << name;
        }
        // A run that writes a file longer than the limit cannot succeed.
        if (longest > limit) {
            EXPECT_EQ(run.exit_code, 1);
        }
        ASSERT_EQ(chdir(".."), 0);
    }
}

TEST_F(FullDisk, WallcalcStopsOverEveryCutFile) {
    for (const InputCase &c : kWallCases) {
        ASSERT_EQ(system("rm -rf whole limit-*"), 0);
        run_under_limits("wallcalc", c);
    }
}

TEST_F(FullDisk, BlockplotStopsOverEveryCutFile) {
    for (const InputCase &c : kWallCases) {
        ASSERT_EQ(system("rm -rf whole limit-*"), 0);
        run_under_limits("blockplot", c);
    }
}

TEST_F(FullDisk, QuayplotAndInputlistStopOverEveryCutFile) {
    for (const char *engine : {"quayplot", "inputlist"}) {
        for (const InputCase &c : kWallCases) {
            ASSERT_EQ(system("rm -rf whole limit-*"), 0);
            run_under_limits(engine, c);
        }
    }
}

TEST_F(FullDisk, WedgecalcStopsOverEveryCutFile) {
    run_under_limits("wedgecalc", {"wedge-deep-mixing", false});
}

}  // namespace
