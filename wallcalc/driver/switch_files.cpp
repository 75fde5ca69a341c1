// Switch files: each line is converted from its first 4 or 16 characters (or
// the whole line), leading blanks skipped, text without a number giving 0.
#include "wallcalc/driver/switch_files.h"

#include <cstdio>

#include "common/line_reader.h"
#include "platform/text_file.h"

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

// Reads the next line and keeps its first `keep` characters (0: the whole
// line). false when the file holds no further line.
bool read_switch_line(FILE *f, char *buf, int keep) {
    if (!read_line(f, buf, 256)) return false;
    strip_newlines(buf, 256);
    if (keep > 0) buf[keep] = '\0';
    return true;
}

void read_int_line(FILE *f, int keep, int *value, int fallback) {
    char buf[256];
    *value = read_switch_line(f, buf, keep) ? parse_int_prefix(buf) : fallback;
}

void read_double_line(FILE *f, int keep, double *value, double fallback) {
    char buf[256];
    *value = read_switch_line(f, buf, keep) ? parse_double_prefix(buf) : fallback;
}

// A switch file of a flag and count values, a line each read from its first
// 16 characters; without the file the flag and the values are 0.
void read_flag_file(const char *name, int *flag, double *values, int count) {
    *flag = 0;
    for (int i = 0; i < count; i++) values[i] = 0.0;
    FILE *fp = open_text_read(name);
    if (fp == nullptr) return;
    read_int_line(fp, 16, flag, 0);
    for (int i = 0; i < count; i++) read_double_line(fp, 16, &values[i], 0.0);
    fclose(fp);
}

}  // namespace

int read_switch_files(void) {
    FILE *fp;

    keson_flag = 1;
    if ((fp = open_text_read("KESON")) != nullptr) {
        read_int_line(fp, 4, &keson_flag, 1);
        fclose(fp);
    }

    base_width_flag = 0;
    if ((fp = open_text_read("TOLV")) != nullptr) {
        read_int_line(fp, 4, &base_width_flag, 0);
        read_double_line(fp, 0, &base_width_value, 0.0);
        fclose(fp);
    }

    arayoko_flag = 0;
    if ((fp = open_text_read("ARAYOKO.DAT")) != nullptr) {
        read_int_line(fp, 4, &arayoko_flag, 0);
        fclose(fp);
    }

    read_flag_file("SETRWL.DAT", &setrwl_flag, setrwl_levels, 3);
    read_flag_file("SETHATLV.DAT", &sethatlv_flag, &sethatlv_value, 1);
    read_flag_file("SETJIBAN.DAT", &setjiban_flag, &setjiban_value, 1);
    return 0;
}
