// The condition file reader: fills the condition record (common/condition_record.h)
// from "vokjkn.cal" in the current folder, first among the readers of every
// engine that links the shared library.
#pragma once

// Environment settings of the engines: none are read; every driver that reads
// the input files calls this first. Returns 0.
int read_env_settings(void);

// Reads "vokjkn.cal" line by line into the condition record; returns 0. A
// missing file, a count beyond its table, a meaningless number of decimals or
// a numeric line too long for the line buffer stops the run (message, then
// status -1). Older, shorter files are read with the defaults of their layout.
int read_jkn_cal(void);

// Names the condition file in messages (CP932).
const char *jkn_file_title(void);
