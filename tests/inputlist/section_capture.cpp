// In-process capture of the checklist writers through a memory stream.
#include "section_capture.h"

#include <cstdlib>
#include <sstream>

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/given_earth_pressure.h"
#include "inputlist/chklist.h"
#include "platform/shift_jis.h"

namespace {

// Decodes the whole buffer first, so the split works on UTF-8 text. A final newline adds no empty
// entry: "a\nb\n" gives two lines, while a blank line in the middle stays as an empty string.
std::vector<std::string> split_lines(const std::string &bytes) {
    std::vector<std::string> lines;
    std::stringstream ss(cp932_to_utf8(bytes));
    std::string line;
    while (std::getline(ss, line)) lines.push_back(line);
    return lines;
}

}  // namespace

void clear_checklist_inputs(void) {
    clear_condition_record();
    for (BlockRec &b : block_table) {
        b = BlockRec{};
        // An empty slot is marked by -1, so this has to follow the reset, which would overwrite
        // it.
        b.shape = -1;
    }
    for (int &k : block_order) k = 0;
    catalog_count = 0;
    for (CheckPoint &p : check_points) p = CheckPoint{};
    for (DapCase &c : dap_cases) {
        for (DapPoint &d : c) d = DapPoint{};
    }
}

std::string capture_bytes(void (*writer)(FILE *)) {
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    writer(f);
    // A memory stream brings buf and size up to date only on a flush or close, so the close comes
    // before they are read. The buffer then belongs to the caller, hence the free.
    fclose(f);
    std::string bytes(buf, size);
    free(buf);
    return bytes;
}

std::vector<std::string> capture_lines(void (*writer)(FILE *)) { return split_lines(capture_bytes(writer)); }

std::vector<std::string> capture_block_pages(void) {
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    write_chk_blocks(f);  // writes the end line and closes the stream
    std::string bytes(buf, size);
    free(buf);
    return split_lines(bytes);
}
