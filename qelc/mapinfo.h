// mapinfo: the memory usage summaries. Reads the class totals of the linker's map file
// into the driver's memory spaces and writes the four reports a user reads to see how
// full the chip is: the Psect Usage Map, the Memory Class Usage, the Memory Summary and
// the HEX File Usage Map (copied from the hex merger's usage log). print_memory_summaries
// chooses which reports go where: the screen and, with --summary=file, the files
// <base>.pum, <base>.mcu, <base>.mum and <base>.hum.
//
// Every report line goes through summary_printf: to a file with a newline, or to the
// message channel when the file is null.
#pragma once
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "lists.h"

// The --summary bits.
enum : uint32_t { SUMMARY_PSECT = 1, SUMMARY_MEM = 2, SUMMARY_HEX = 4, SUMMARY_FILE = 8, SUMMARY_CLASS = 0x10 };

void summary_printf(FILE *out, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The first line (after leading blanks and tabs) that begins with prefix and, when word
// is given, contains it; searched from the start of the file. The text lives until the
// next call; null at the end of the file.
const char *find_map_line(FILE *f, const char *prefix, const char *word);

// "unit", "bit", "byte", "word" by memory kind, with "s" unless count is 1.
std::string unit_word(int kind, uint64_t count);

// Reads the classes of the map into the spaces; a class no space knows goes to the
// space "OTHER" (made when missing).
void read_map_file(FILE *map, mem_space **spaces);

void print_psect_usage(FILE *out, mem_space *spaces);
// mode 0: the Memory Class Usage; mode 1: the Memory Summary (only the space totals).
void print_memory_summary(FILE *out, mem_space *spaces, int mode);
inline void print_class_usage(FILE *out, mem_space *spaces) { print_memory_summary(out, spaces, 0); }
inline void print_summary_totals(FILE *out, mem_space *spaces) { print_memory_summary(out, spaces, 1); }
// The usage log from its " Legend:" line on; out null: standard output.
void print_hex_usage(FILE *out, FILE *log);
// fill characters of each width, joined by separator, as one line.
void print_rule_line(FILE *out, char fill, char separator, std::initializer_list<int> widths);

// The reports that --summary selects, on the screen (as --ide says) and, with
// write_files and no failed pass, into the summary files.
void print_memory_summaries(mem_space **spaces, bool write_files);
