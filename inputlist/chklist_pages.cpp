// The pages of the checklist: "CHKLIST.TMP" holds them one after the other,
// each opened by a marker line beginning "@". The count pass writes the lines
// of every page (marker not counted) into "CHKCNT.TMP"; the split pass copies
// each page into its form "CHKLST%d.PFM" and writes "VOKZINDT.PDT", which
// places the pages in order and then the block pages. A page line holds at
// most 255 bytes: a longer line of the text goes on in the next page line.
#include <dirent.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/input_lines.h"
#include "common/line_reader.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "common/run_stamp.h"
#include "inputlist/chklist.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

namespace {

// The work files are this run's own: one that cannot be read back means the
// folder changed under the run.
FILE *open_work_file(const char *name) {
    FILE *f = open_text_read(name);
    if (f == nullptr) {
        std::string text = std::string(sj("作業ファイルを読めません: ")) + name;
        fatal_error(text.c_str());
    }
    return f;
}

[[noreturn]] void stop_on_page_mismatch(int page) {
    char text[200];
    snprintf(text, sizeof text, sj("作業ファイル CHKLIST.TMP と CHKCNT.TMP のページ %d が合いません。"), page);
    fatal_error(text);
}

// The longest line a page holds, in bytes.
constexpr size_t kPageLineBytes = 255;

// "CHKLIST.TMP" read back in page lines.
struct PageText {
    FILE *f;
    bool mid_line;  // the last page line stopped inside a line of the text
};

// The next page line of the text: a line of the text up to its newline, or,
// when it is longer than a page line, its next 255 bytes, cut before a
// double-byte character rather than through it, so that every byte of the
// text reaches a page and no character is broken. *continued tells that the
// page line carries on the line before it (it can never be a page marker).
// Returns false at the end of the file.
bool read_page_line(PageText *t, std::string *piece, bool *continued) {
    piece->clear();
    *continued = t->mid_line;
    int c = getc(t->f);
    if (c == EOF) return false;
    bool trail_next = false;
    for (; c != EOF && c != '\n'; c = getc(t->f)) {
        bool lead = !trail_next && is_cp932_lead_byte(c);
        if (piece->size() == kPageLineBytes || (lead && piece->size() == kPageLineBytes - 1)) {
            ungetc(c, t->f);
            t->mid_line = true;
            return true;
        }
        piece->push_back(static_cast<char>(c));
        trail_next = lead;
    }
    t->mid_line = false;
    return true;
}

bool is_page_marker(const std::string &piece, bool continued) {
    return !continued && !piece.empty() && piece[0] == '@';
}

std::string page_file_name(int page) {
    char name[32];
    snprintf(name, sizeof name, "CHKLST%d.PFM", page);
    return name;
}

// The page number of a page file name ("CHKLST12.PFM" -> 12), or -1. Only
// the exact names this program writes count: "chklst90.pfm" beside them is
// a file of someone else's, however the folder compares letter case.
int page_number_of(const char *name) {
    size_t len = strlen(name);
    if (len < 11 || strncmp(name, "CHKLST", 6) != 0 || strcmp(name + len - 4, ".PFM") != 0) return -1;
    int page = 0;
    for (size_t i = 6; i < len - 4; i++) {
        if (name[i] < '0' || name[i] > '9' || page > 100000) return -1;
        page = page * 10 + (name[i] - '0');
    }
    // Only the names this program writes: no leading zeros.
    if (page_file_name(page).size() != len) return -1;
    return page;
}

// Page files of an earlier run numbered from this run's page count on would
// stand beside this run's pages as if they belonged to it.
void remove_stale_pages(int page_count) {
    DIR *dir = opendir(".");
    if (dir == nullptr) return;
    std::string stale;
    while (struct dirent *e = readdir(dir)) {
        if (page_number_of(e->d_name) >= page_count) stale += std::string(e->d_name) + '\0';
    }
    closedir(dir);
    for (size_t i = 0; i < stale.size(); i += strlen(stale.c_str() + i) + 1) remove_file(stale.c_str() + i);
}

}  // namespace

void count_chklist_pages(void) {
    PageText in = {open_work_file(kChklistText), false};
    FILE *out = create_text_file(kChklistCounts);
    std::string piece;
    bool continued = false;
    int count = 0;
    bool first_marker = true;
    while (read_page_line(&in, &piece, &continued)) {
        if (!is_page_marker(piece, continued)) {
            count++;
            continue;
        }
        if (!first_marker) fprintf(out, "%d\n", count);
        first_marker = false;
        count = 0;
    }
    fprintf(out, "%d\n", count);
    fclose(in.f);
    close_text_file(out);
}

int split_chklist_pages(void) {
    FILE *counts = open_work_file(kChklistCounts);
    PageText text = {open_work_file(kChklistText), false};
    char line[kInputLineSize];
    std::string piece;
    bool continued = false;
    int pages = 0;
    // One page for every count line, and none beyond the last.
    while (read_line(counts, line, sizeof line)) {
        strip_newlines(line, sizeof line);
        int n = -1;
        // The count file is this run's own: a line that is not one count means
        // the folder changed under the run.
        if (scan_line(line, "%d", &n).end != kScanComplete || n < 0) stop_on_page_mismatch(pages);
        std::string name = page_file_name(pages);
        FILE *page = create_text_file(name.c_str());
        fprintf(page, "%s\n", name.c_str());
        fprintf(page, "%d\n", n);
        // The marker line opens the page and is not part of it.
        if (!read_page_line(&text, &piece, &continued) || !is_page_marker(piece, continued)) {
            stop_on_page_mismatch(pages);
        }
        for (int i = 0; i < n; i++) {
            if (!read_page_line(&text, &piece, &continued)) stop_on_page_mismatch(pages);
            fprintf(page, "%s\n", piece.c_str());
        }
        close_text_file(page);
        pages++;
    }
    fclose(counts);
    fclose(text.f);
    remove_stale_pages(pages);

    FILE *report = create_text_file(kChklistReport);
    fprintf(report, "%s\n", sj("入力データチェックリスト"));
    fprintf(report, "%4d%4d%4d%4d%4d%4d%15s\n", run_stamp[0], run_stamp[1], run_stamp[2], run_stamp[3], run_stamp[4],
            run_stamp[5], data_file_name);
    pdt_figure_title(report, 0, sj("入力チェックリスト"));
    for (int k = 0; k < pages; k++) pdt_place(report, 0, page_file_name(k).c_str());
    write_chk_blocks(report);
    return pages;
}
