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

    setrwl_flag = 0;
    for (double &level : setrwl_levels) level = 0.0;
    if ((fp = open_text_read("SETRWL.DAT")) != nullptr) {
        read_int_line(fp, 16, &setrwl_flag, 0);
        for (double &level : setrwl_levels) read_double_line(fp, 16, &level, 0.0);
        fclose(fp);
    }

    sethatlv_flag = 0;
    sethatlv_value = 0.0;
    if ((fp = open_text_read("SETHATLV.DAT")) != nullptr) {
        read_int_line(fp, 16, &sethatlv_flag, 0);
        read_double_line(fp, 16, &sethatlv_value, 0.0);
        fclose(fp);
    }

    setjiban_flag = 0;
    setjiban_value = 0.0;
    if ((fp = open_text_read("SETJIBAN.DAT")) != nullptr) {
        read_int_line(fp, 16, &setjiban_flag, 0);
        read_double_line(fp, 16, &setjiban_value, 0.0);
        fclose(fp);
    }
    return 0;
}
