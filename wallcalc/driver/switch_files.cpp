// Switch files: each line is converted from its first 4 or 16 characters (or
// the whole line), which hold one number or nothing (a blank field gives 0);
// the characters past them are not read. A file that exists holds its flag
// line, and the value lines its flag puts to use; every value is a length or
// a level within the range of its kind.
#include "wallcalc/driver/switch_files.h"

#include <cstdio>
#include <string>

#include "common/input_lines.h"
#include "common/line_reader.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"

int keson_flag = 1;
int base_width_flag;
double base_width_value;
int arayoko_flag;
int setrwl_flag;
double setrwl_levels[3];
int sethatlv_flag;
double sethatlv_value;
int setjiban_flag;
double setjiban_value;

namespace {

// The switch file being read and its line, for the messages.
const char *switch_name = "";
int switch_line = 0;

// The switch file as the messages name it (CP932).
std::string switch_title(void) { return std::string(sj("スイッチファイル ")) + switch_name; }

// Opens a switch file; nullptr when there is none, and the switch keeps its
// default. A switch file that is there but cannot be read (a folder, no
// permission to read it) stops the run: the user put it there to change the
// calculation, and its default would silently compute another wall.
FILE *open_switch(const char *name) {
    switch_name = name;
    switch_line = 0;
    return open_input_file(name, switch_title().c_str());
}

// Stops the run: the switch file ends before a line that it must hold.
[[noreturn]] void stop_missing_line(void) {
    char text[256];
    snprintf(text, sizeof text, sj("スイッチファイル %s の %d 行目がありません（ファイルが途中で終わっています）。"),
             switch_name, switch_line);
    fatal_error(text);
}

// Reads the next line and keeps its first `keep` characters (0: the whole
// line). false when the file holds no further line.
bool read_switch_line(FILE *f, char *buf, int keep) {
    switch_line++;
    if (!read_line(f, buf, 256)) return false;
    strip_newlines(buf, 256);
    if (keep > 0) buf[keep] = '\0';
    return true;
}

// The flag line, which a switch file that exists must hold: an empty file is
// cut short, not a choice.
void read_flag(FILE *f, int keep, int *value) {
    char buf[256];
    if (!read_switch_line(f, buf, keep)) stop_missing_line();
    convert_whole_int(switch_title().c_str(), switch_line, buf, value);
}

// A value line: a length or a level, checked against the range of its kind.
// A missing line stops the run when the flag before it puts the value to use,
// and gives fallback when it does not.
void read_value(FILE *f, int keep, bool used, double *value, double fallback) {
    char buf[256];
    if (!read_switch_line(f, buf, keep)) {
        if (used) stop_missing_line();
        *value = fallback;
        return;
    }
    // The conversion checks the value against the range of a length or level.
    convert_whole_double(switch_title().c_str(), switch_line, buf, value);
}

// A switch file of a flag and count values, a line each read from its first
// 16 characters; without the file the flag and the values are 0.
void read_flag_file(const char *name, int *flag, double *values, int count) {
    *flag = 0;
    for (int i = 0; i < count; i++) values[i] = 0.0;
    FILE *fp = open_switch(name);
    if (fp == nullptr) return;
    read_flag(fp, 16, flag);
    for (int i = 0; i < count; i++) read_value(fp, 16, *flag != 0, &values[i], 0.0);
    fclose(fp);
}

}  // namespace

int read_switch_files(void) {
    FILE *fp;

    keson_flag = 1;
    if ((fp = open_switch("KESON")) != nullptr) {
        read_flag(fp, 4, &keson_flag);
        fclose(fp);
    }

    base_width_flag = 0;
    if ((fp = open_switch("TOLV")) != nullptr) {
        read_flag(fp, 4, &base_width_flag);
        // The width is read only when the flag puts it to use.
        if (base_width_flag != 0) read_value(fp, 0, true, &base_width_value, 0.0);
        fclose(fp);
    }

    arayoko_flag = 0;
    if ((fp = open_switch("ARAYOKO.DAT")) != nullptr) {
        read_flag(fp, 4, &arayoko_flag);
        fclose(fp);
    }

    read_flag_file("SETRWL.DAT", &setrwl_flag, setrwl_levels, 3);
    read_flag_file("SETHATLV.DAT", &sethatlv_flag, &sethatlv_value, 1);
    read_flag_file("SETJIBAN.DAT", &setjiban_flag, &setjiban_value, 1);
    return 0;
}
