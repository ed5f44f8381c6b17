/*
 * Writes the --chipinfo listing. print_chip_list prints the heading, print_chip_entry runs once
 * per chip record, and finish_chip_list ends the output. With drv.verbose the output is a table;
 * otherwise each chip is a name:romsize:banks line. With drv.html the same calls also build
 * chipinfo.html, and html_cells, reset when the page opens, carries the cell count across calls.
 */
#include "chiplist.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "driver.h"
#include "html.h"

const char *const reserved_chip_prefix = "QVT";

namespace {

// Matches the colspan of the heading cell.
constexpr int cells_per_row = 5;
int html_cells;  // chip cells written on the page so far

void write_page_head() {
  html_open("chipinfo.html", "Supported Devices ", "Quorvane C Compiler for QEL10/12/16 MCUs ", nullptr);
  html_printf("<table bgcolor=\"lightgray\" width=\"100%%\" sty><tbody><th colspan=\"5\"><div align=\"center\">"
              "Quorvane C Compiler for QEL10/12/16 MCUs compiler supported devices</div></th>\n</tr>");
  html_cells = 0;
}

void write_page_cell(const chip_record *r) {
  // Reserved chips are skipped before counting, so they leave no gap in the rows.
  if (strncmp(r->name.c_str(), reserved_chip_prefix, strlen(reserved_chip_prefix)) == 0) return;
  // A row opens before cells 0, 5, 10 and so on and closes after cells 4, 9, 14, giving five names
  // a row.
  if (html_cells % cells_per_row == 0) html_printf("\n<tr bgcolor=\"white\">");
  html_printf("<td><div align=\"center\">%s</div></td>", r->name.c_str());
  if (++html_cells % cells_per_row == 0) html_printf("</tr>");
}

}  // namespace

void print_chip_list() {
  if (drv.verbose) {
    printf("\nSupported device information:\n");
    printf("%10s\t%6s\t%6s\tBanks\tROM\tEEPROM\tMirror\n", "Device", "Arch.", "ID");
    printf("%s\n", std::string(66, '-').c_str());
  } else {
    printf(";name:romsize:numbanks\n");
  }
  if (drv.html) write_page_head();
}

int print_chip_entry(void *, chip_record *r) {
  if (drv.verbose) {
    // Any arch other than ARCH_QEL12 is shown as 14-bit; banks is followed by rambank_count in
    // parentheses, and sizes are in hex.
    printf("%10s\t%6s\t%6s\t%d (%d)\t0x%lX\t0x%lX\t", r->name.c_str(), r->arch == ARCH_QEL12 ? "12-bit" : "14-bit",
           r->processor_id.c_str(), r->banks, r->rambank_count, static_cast<unsigned long>(r->romsize),
           static_cast<unsigned long>(r->eepromsize));
    // Prints each bank with a nonzero mirror entry and the bank it maps to, taken from the entry's
    // low four bits.
    for (int b = 0; b < 32; b++)
      if (r->mirror[b]) printf("%d->%d ", b, r->mirror[b] & 0xF);
    printf("\n");
  } else {
    // Sizes are in hex without a 0x prefix, so a romsize of 2048 prints as 800.
    printf("%s:%lX:%X\n", r->name.c_str(), static_cast<unsigned long>(r->romsize), r->banks);
  }
  if (drv.html) write_page_cell(r);
  return 0;
}

void finish_chip_list() {
  // Flushes standard output even when no page is open.
  fflush(stdout);
  if (!drv.html) return;
  html_printf("</tbody></table>");
  html_close();
}
