// Reads the base name of the hand-over files from "DT_PATH" and creates the
// files under it. The front end writes the line as Windows names files: a
// backslash separates folders and trailing blanks are no part of the name; a
// control byte, a character Windows forbids in a file name and a line longer
// than the name's buffer stop the run. The base is used as given, a folder
// part included: the receiving programs read their files from there.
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

// The hand-over files and their words when one cannot be written ("%s" its
// full name).
struct HandoverFile {
    const char *suffix;
    const char *message;
};
const HandoverFile kHandoverFiles[] = {
    {".SIN", "深層混合システム用ファイル (%s) がオープンできません。"},
    {".KSN", "ケーソン細部設計用ファイル (%s) がオープンできません。"},
    {".KL2", "Ｌ型用ファイル (%s) がオープンできません。"},
    {"_TRH.CSV", "トライアル結果用ファイル (%s) がオープンできません。"},
    {"_TRV.CSV", "トライアル結果用ファイル (%s) がオープンできません。"},
};

const HandoverFile &handover_file(const char *suffix) {
    for (const HandoverFile &file : kHandoverFiles) {
        if (strcmp(file.suffix, suffix) == 0) return file;
    }
    return kHandoverFiles[0];  // every writer names one of the files above
}

// reason empty: the data path file is not there, and the message names the
// folder it was looked for in.
[[noreturn]] void stop_with_data_path_message(const std::string &reason) {
    const char *words = sj("データパスファイル (DT_PATH) がオープンできません。");
    if (reason.empty()) fatal_error(missing_input_text("DT_PATH", words).c_str());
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
    size_t cut = utf8_base.rfind('/');
    std::string last = cut == std::string::npos ? utf8_base : utf8_base.substr(cut + 1);
    return last.find_first_not_of(" \t") != std::string::npos;
}

// The line as the front end writes it on Windows, made a name of this file
// system: trailing blanks dropped, as Windows drops them, and every backslash
// a folder separator. A byte 0x5C that is the second byte of a two-byte
// character ("表" is 0x95 0x5C) belongs to the character and stays.
std::string local_base(const char *line) {
    std::string base = line;
    while (!base.empty() && (base.back() == ' ' || base.back() == '\t')) base.pop_back();
    for (size_t i = 0; i < base.size(); i++) {
        if (is_cp932_lead_byte(static_cast<unsigned char>(base[i]))) {
            i++;
        } else if (base[i] == '\\') {
            base[i] = '/';
        }
    }
    return base;
}

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The hand-over file base + suffix, its name as the messages show it (CP932)
// and on disk. False, with the reason for the data path message (empty for a
// missing data path file), when "DT_PATH" names no such file.
bool handover_name(const char *suffix, std::string *name, std::string *disk_name, std::string *reason) {
    reason->clear();
    FILE *f = open_input_file("DT_PATH", sj("データパスファイル (DT_PATH)"));
    if (f == nullptr) return false;
    // One byte more than a name may hold, so that an over-long line shows.
    char line[kNameBytes + 1];
    if (!read_text_line(f, line, sizeof line)) line[0] = '\0';
    fclose(f);
    // A control byte or a character that Windows refuses in a file name would
    // make files that the front end and the receiving programs cannot name.
    std::string fault = text_line_fault(sj("データパスファイル (DT_PATH)"), 1, line, kFileNameLine);
    if (!fault.empty()) fatal_error(fault.c_str());
    // A line that does not fit the buffer is cut, whatever fills it: blanks
    // that would be dropped may hide the end of the name past the cut.
    if (strlen(line) > kNameBytes - 1) {
        *reason = sj("1行目が長すぎます（空白も含めて 511 バイトまで）。");
        return false;
    }
    std::string base = local_base(line);
    // A drive names a disk of the Windows machine; here it would become a
    // folder "C:" in the current folder, where no receiving program looks.
    if (base.size() >= 2 && is_ascii_letter(base[0]) && base[1] == ':') {
        std::string written = quote_input_text(line, strlen(line));
        *reason = sj("1行目のパス名「") + written + sj("」はドライブ名 ") + base.substr(0, 2) +
                  sj(" で始まっています。ドライブ名ではフォルダを指定できません。");
        return false;
    }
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

// The file's words with its full name (CP932).
std::string handover_message(const HandoverFile &file, const std::string &name) {
    std::string text(strlen(sj(file.message)) + name.size() + 1, '\0');
    snprintf(&text[0], text.size(), sj(file.message), name.c_str());
    text.resize(strlen(text.c_str()));
    return text;
}

// Stops the run when the hand-over file could not be created under its name:
// the file's own words, then what stands in the way. Nothing is created.
void check_handover_place(const HandoverFile &file, const std::string &name, const std::string &disk_name) {
    const char *why = nullptr;
    switch (probe_output_path(disk_name)) {
    case kPlaceFree:
    case kPlaceFile:
        return;
    case kPlaceNoFolder: {
        size_t cut = disk_name.rfind('/');
        std::string folder = cut == std::string::npos ? "." : cut == 0 ? "/" : disk_name.substr(0, cut);
        stop_with_data_path_message(sj("1行目のフォルダ ") + utf8_to_cp932(folder) + sj(" がないか、ファイルを作れません。"));
    }
    case kPlaceFolder:
        why = "同じ名前のフォルダがあります。";
        break;
    case kPlaceNotFile:
        why = "同じ名前の、通常のファイルでないもの（名前付きパイプ、デバイスなど）があります。";
        break;
    case kPlaceReadOnly:
        why = "このファイルに書き込む権限がありません。";
        break;
    case kPlaceLongName:
        why = "ファイル名が長すぎます。";
        break;
    }
    fatal_error((handover_message(file, name) + "\n" + sj(why)).c_str());
}

}  // namespace

void check_handover_files(const std::vector<const char *> &suffixes) {
    for (const char *suffix : suffixes) {
        std::string name, disk_name, reason;
        if (!handover_name(suffix, &name, &disk_name, &reason)) stop_with_data_path_message(reason);
        check_handover_place(handover_file(suffix), name, disk_name);
    }
}

void remove_handover_file(const char *suffix) {
    std::string name, disk_name, reason;
    if (!handover_name(suffix, &name, &disk_name, &reason)) return;
    // Only a file an earlier run can have written: a folder or a pipe of the
    // name is the user's, and the check before the first case names it.
    OutputPlace place = probe_output_path(disk_name);
    if (place == kPlaceFile || place == kPlaceReadOnly) remove_file(disk_name.c_str());
}

FILE *open_handover_file(const char *suffix) {
    std::string name, disk_name, reason;
    if (!handover_name(suffix, &name, &disk_name, &reason)) stop_with_data_path_message(reason);
    const HandoverFile &file = handover_file(suffix);
    check_handover_place(file, name, disk_name);
    return create_text_file(disk_name.c_str(), handover_message(file, name).c_str());
}
