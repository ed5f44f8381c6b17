// Which memory summaries are printed where: on the screen as --ide says, and with
// --summary=file into files named after the output.
#include <cstdio>

#include "alert.h"
#include "driver.h"
#include "mapinfo.h"
#include "naming.h"
#include "outfile.h"
#include "runners.h"

namespace {

void print_hex_usage_from_log(FILE *out) {
  FILE *log = fopen(output_file_name("hxl").c_str(), "r");
  if (!log) return;
  print_hex_usage(out, log);
  fclose(log);
}

struct summary_file {
  uint32_t bit;
  const char *extension;
  int message_number;
  void (*write)(FILE *out, mem_space *spaces);
};

void write_hex_usage(FILE *out, mem_space *) { print_hex_usage_from_log(out); }

// In the order the files are written.
const summary_file summary_files[] = {
    {SUMMARY_PSECT, "pum", 891, print_psect_usage},
    {SUMMARY_CLASS, "mcu", 891, print_class_usage},
    {SUMMARY_MEM, "mum", 892, print_summary_totals},
    {SUMMARY_HEX, "hum", 893, write_hex_usage},
};

// A file that cannot be created is reported and left alone; the others are still written.
// Each is put in place only when written whole (a failed write is reported by name).
void write_summary_files(mem_space *spaces) {
  for (const summary_file &f : summary_files) {
    if (!(drv.summary & f.bit)) continue;
    std::string name = output_file_name(f.extension);
    FILE *out = open_output_file_unreported(name, "summary", "w");
    if (!out) {
      message(f.message_number, name);
      continue;
    }
    f.write(out, spaces);
    close_output_file(out);
  }
}

void print_on_screen(mem_space *spaces) {
  FILE *out = drv.ide == IDE_TOLVANE ? stdout : nullptr;
  if (drv.summary & SUMMARY_PSECT) print_psect_usage(out, spaces);
  if (pass_failure_count == 0) {
    if (drv.summary & SUMMARY_CLASS) print_class_usage(out, spaces);
    if (drv.summary & SUMMARY_MEM) print_summary_totals(out, spaces);
  }
  if (drv.summary & SUMMARY_HEX) print_hex_usage_from_log(out);
  fflush(stdout);
}

}  // namespace

void print_memory_summaries(mem_space **spaces, bool write_files) {
  // -Q keeps the screen quiet; files asked for are still written.
  if (drv.ide != IDE_CORVIDE && !drv.quiet) print_on_screen(*spaces);
  if (write_files && pass_failure_count == 0) write_summary_files(*spaces);
}
