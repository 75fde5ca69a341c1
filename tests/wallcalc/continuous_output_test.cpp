// The continuous calculation holds the files that every level rewrites in
// memory and writes them once: the folder it leaves must be the one that
// writing every level to disk leaves, byte for byte (the run stamp aside).
#include <dirent.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "support/run_engine.h"
#include "support/scratch_folder.h"

namespace {

using ContinuousOutput = ScratchFolder;

// Every file of a folder by name, with the line that carries the time of the
// run (line 2 of a report and of the bearing result CSV) taken out.
std::map<std::string, std::string> folder_files(const std::string &dir) {
    std::map<std::string, std::string> files;
    DIR *d = opendir(dir.c_str());
    while (struct dirent *e = readdir(d)) {
        std::string name = e->d_name;
        struct stat st;
        if (stat((dir + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        std::string bytes = read_bytes(dir + "/" + name);
        bool stamped = (name.size() > 4 && name.substr(name.size() - 4) == ".PDT") || name == "VOKHSK.CSV";
        if (stamped) {
            size_t first = bytes.find("\r\n");
            size_t second = first == std::string::npos ? first : bytes.find("\r\n", first + 2);
            if (second != std::string::npos) bytes.erase(first + 2, second - first);
        }
        files[name] = bytes;
    }
    closedir(d);
    return files;
}

// Runs the caisson example with the continuous calculation at the pitch in
// a sub-folder, holding the levels or writing every one.
std::map<std::string, std::string> run_levels(const std::string &dir, const char *pitch, bool every_level) {
    EXPECT_EQ(system(("mkdir " + dir).c_str()), 0);
    EXPECT_EQ(chdir(dir.c_str()), 0);
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
    std::string jkn = read_bytes("vokjkn.cal");
    size_t at = jkn.find("\r\n1,0.5\r\n");
    EXPECT_NE(at, std::string::npos);
    jkn.replace(at + 2, 5, std::string("1,") + pitch);
    write_bytes("vokjkn.cal", jkn);
    if (every_level) setenv("WALL_WRITE_EVERY_LEVEL", "1", 1);
    EngineRun run = run_engine(ENGINE_PATH);
    unsetenv("WALL_WRITE_EVERY_LEVEL");
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(chdir(".."), 0);
    return folder_files(dir);
}

TEST_F(ContinuousOutput, HeldLevelsLeaveTheFilesThatEveryLevelOnDiskLeaves) {
    // Pitches that give 2, 5 and 38 levels from L.W.L. 0.0 to H.W.L. +1.8.
    for (const char *pitch : {"1.8", "0.4", "0.048"}) {
        std::map<std::string, std::string> held = run_levels(std::string("held-") + pitch, pitch, false);
        std::map<std::string, std::string> every = run_levels(std::string("every-") + pitch, pitch, true);
        ASSERT_GT(held.size(), 20u) << pitch;
        ASSERT_EQ(held.size(), every.size()) << pitch;
        for (const auto &[name, bytes] : every) {
            ASSERT_TRUE(held.count(name)) << pitch << ": " << name;
            EXPECT_TRUE(held[name] == bytes) << pitch << ": " << name << " differs";
        }
    }
}

}  // namespace
