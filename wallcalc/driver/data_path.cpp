// Reads the base name of the hand-over files from "DT_PATH" and creates the
// files under it. The base is used as given, a folder part included: the
// receiving programs read their files from there.
#include "wallcalc/driver/data_path.h"

#include <cstring>
#include <string>

#include "common/input_lines.h"
#include "common/line_reader.h"
#include "common/run_end.h"
#include "platform/folder.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

namespace {

// The whole name, base and suffix, has to fit in 512 bytes with its end.
const size_t kNameBytes = 512;

// reason nullptr: the data path file is not there, and the message names the
// folder it was looked for in.
[[noreturn]] void stop_with_data_path_message(const char *reason) {
    const char *words = sj("データパスファイル (DT_PATH) がオープンできません。");
    if (reason == nullptr) fatal_error(missing_input_text("DT_PATH", words).c_str());
    std::string text = std::string(words) + "\n" + reason;
    fatal_error(text.c_str());
}

size_t count_question_marks(const std::string &s) {
    size_t n = 0;
    for (char c : s) n += c == '?' ? 1 : 0;
    return n;
}

// A base that is blank or ends in a folder separator names no file: the
// hand-over files would become hidden files without a name of their own.
bool names_a_file(const std::string &utf8_base) {
    size_t cut = utf8_base.find_last_of("/\\");
    std::string last = cut == std::string::npos ? utf8_base : utf8_base.substr(cut + 1);
    return last.find_first_not_of(" \t") != std::string::npos;
}

// The hand-over file base + suffix, its name as the messages show it (CP932)
// and on disk. False, with the reason for the data path message (none for a
// missing data path file), when "DT_PATH" names no such file.
bool handover_name(const char *suffix, std::string *name, std::string *disk_name, const char **reason) {
    *reason = nullptr;
    FILE *f = open_text_read("DT_PATH");
    if (f == nullptr) return false;
    // One byte more than a name may hold, so that an over-long line shows.
    char line[kNameBytes + 1];
    if (!read_text_line(f, line, sizeof line)) line[0] = '\0';
    fclose(f);
    std::string base = line;
    if (base.size() + strlen(suffix) > kNameBytes - 1) {
        *reason = sj("1行目のパス名が長すぎます。");
        return false;
    }
    // The front end writes CP932; the Linux file system holds its names in
    // UTF-8. A byte that is no CP932 character would change the name.
    std::string disk_base = cp932_to_utf8(base);
    if (count_question_marks(disk_base) != count_question_marks(base)) {
        *reason = sj("1行目のパス名に Shift-JIS でない文字があります。");
        return false;
    }
    if (!names_a_file(disk_base)) {
        *reason = sj("1行目にファイル名がありません。");
        return false;
    }
    *name = base + suffix;
    *disk_name = disk_base + suffix;
    return true;
}

}  // namespace

void check_data_path(const char *suffix) {
    std::string name, disk_name;
    const char *reason;
    if (!handover_name(suffix, &name, &disk_name, &reason)) stop_with_data_path_message(reason);
    // The hand-over files are written after the cases: a folder that is not
    // there is found now, not after every case has been computed.
    size_t cut = disk_name.rfind('/');
    std::string folder = cut == std::string::npos ? "." : cut == 0 ? "/" : disk_name.substr(0, cut);
    if (!folder_is_writable(folder)) {
        std::string text = sj("1行目のフォルダ ") + utf8_to_cp932(folder) + sj(" がないか、ファイルを作れません。");
        stop_with_data_path_message(text.c_str());
    }
}

void remove_handover_file(const char *suffix) {
    std::string name, disk_name;
    const char *reason;
    if (handover_name(suffix, &name, &disk_name, &reason)) remove_file(disk_name.c_str());
}

FILE *open_handover_file(const char *suffix, const char *message) {
    std::string name, disk_name;
    const char *reason;
    if (!handover_name(suffix, &name, &disk_name, &reason)) stop_with_data_path_message(reason);
    std::string text(strlen(message) + name.size() + 1, '\0');
    snprintf(&text[0], text.size(), message, name.c_str());
    text.resize(strlen(text.c_str()));
    return create_text_file(disk_name.c_str(), text.c_str());
}
