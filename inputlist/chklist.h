// The input checklist: every input condition of the wall section in words,
// written as paged text into "CHKLIST.TMP", counted into "CHKCNT.TMP", cut into
// one generated form per page "CHKLST%d.PFM" and placed, with the block pages,
// by the report "VOKZINDT.PDT" that the report composer prints.
#pragma once
#include <cstdio>

// Work files and report of the checklist.
extern const char *const kChklistText;    // "CHKLIST.TMP"
extern const char *const kChklistCounts;  // "CHKCNT.TMP"
extern const char *const kChklistReport;  // "VOKZINDT.PDT"

// The whole job: readers, run stamp, checklist text, page count, page split.
void run_chklist_job(void);

// Writes the checklist text of every section into "CHKLIST.TMP".
void write_chklist(void);
// "CHKLIST.TMP" -> "CHKCNT.TMP": the number of lines of each page.
void count_chklist_pages(void);
// "CHKCNT.TMP" and "CHKLIST.TMP" -> the page files and "VOKZINDT.PDT";
// returns the number of pages written.
int split_chklist_pages(void);

// Section writers, each given the open "CHKLIST.TMP".
void write_chk_basic(FILE *f);          // 【基本条件-１】 to 【基本条件-４】
void write_chk_ground(FILE *f);         // 【地盤条件】, a page per ground section
void write_chk_points(FILE *f);         // 【検討点】
void write_chk_other_forces(FILE *f);   // 【その他の外力】
void write_chk_dim_points(FILE *f);     // 【寸法線用構成点】
void write_chk_wave(FILE *f);           // 【波条件】
void write_chk_fill(FILE *f);           // 【盛土形状】
void write_chk_earth_input(FILE *f);    // 【土圧強度】 or 【土圧】

// The block pages of the report, its end line, and its closing.
int write_chk_blocks(FILE *report);
