// The format table, and the dump of the formats that have none.
#include <cstring>

#include "alert.h"
#include "coff.h"
#include "elf.h"
#include "codfile.h"
#include "eomf51.h"
#include "formats.h"
#include "holtek.h"
#include "omf51.h"
#include "pemap.h"
#include "titxt.h"
#include "ubrof.h"
#include "symvert.h"

namespace {

// Fills the dump slot of the formats that have no dump of their own; returning false reports that
// nothing was dumped.
bool no_dump(FILE *) { return false; }

}  // namespace

// A format's number is its position here counted from 1, so moving or inserting a row renumbers
// every format after it. The `built` field is checked by refuse_unbuilt_format.
const format_desc format_table[] = {
    {sym_probe, sym_read, sym_write, no_dump, "Quorvane Software", "quorvane", "sym", false, true},
    {pe_probe, pe_read, pe_write, no_dump, "P&E", "pe", "pe", true, true},
    {eomf51_probe, eomf51_read, eomf51_write, eomf51_dump, "Extended OMF-51", "eomf51", "abs", true, true},
    {omf51_probe, omf51_read, omf51_write, omf51_dump, "OMF-51", "omf51", "omf", true, true},
    {ihex_probe, ihex_read, ihex_write, no_dump, "Intel HEX", "ihex", "hex", false, true},
    {srec_probe, srec_read, srec_write, no_dump, "Motorola HEX", "s19", "hex", false, true},
    {cod_probe, cod_read, cod_write, cod_dump, ".COD", "cod", "cod", true, true},
    {ncoff_probe, ncoff_read, ncoff_write, ncoff_dump, "Nelvora COFF", "ncoff", "cof", true, true},
    {coff_probe, coff_read, coff_write, coff_dump, "COFF", "coff", "cof", true, true},
    {icoff_probe, icoff_read, icoff_write, icoff_dump, "ICOFF", "icoff", "cof", true, true},
    {elf_probe, elf_read, elf_write, elf_dump, "ELF/DWARF", "elf", "elf", true, true},
    {ubrof_probe, ubrof_read, ubrof_write, ubrof_dump, "UBROF", "ubrof", "d43", true, true},
    {htk_probe, htk_read, htk_write, htk_dump, "Holtek DBG", "htk", "dbg", true, true},
    {tsk_probe, tsk_read, tsk_write, tsk_dump, "Holtek TSK", "tsk", "tsk", true, true},
    {titxt_probe, titxt_read, titxt_write, titxt_dump, "TI-.TXT", "titxt", "txt", false, true},
};
// Derived from the array's size, so adding a row needs no other change.
const int format_count = static_cast<int>(sizeof format_table / sizeof format_table[0]);

// Takes a format number from 1 to format_count and does no bounds check, so 0 or a larger number
// reads outside the table.
const format_desc &format_at(int number) { return format_table[number - 1]; }

// Gets its result in two passes. An exact key wins at once, even when it is also the start of
// another key. Otherwise a key that starts exactly one table key is accepted, so "ub" gives ubrof.
// The result is a number from 1, or 0 when nothing matched.
int lookup_format_key(const std::string &key) {
  if (key.empty()) message(602);
  for (int i = 0; i < format_count; i++)
    if (key == format_table[i].key) return i + 1;
  // Holds the number of the last row whose key begins with `key`; 0 means no row did.
  int found = 0;
  for (int i = 0; i < format_count; i++) {
    if (strncmp(format_table[i].key, key.c_str(), key.size()) != 0) continue;
    // A second row with the same prefix makes the key ambiguous: "t" matches both tsk and titxt,
    // and "co" matches both cod and coff.
    if (found) message(603, key);
    found = i + 1;
  }
  if (!found) message(604, key);
  return found;
}

void list_formats() {
  fprintf(stderr, "Formats available are:\n\nKey        Name\n\n");
  for (int i = 0; i < format_count; i++) fprintf(stderr, "%-10s %s\n", format_table[i].key, format_table[i].display_name);
  fprintf(stderr, "\nKeys may be unambiguously abbreviated.\n");
}

void refuse_unbuilt_format(int number) {
  // A number below 1 means no format was chosen and is passed over.
  if (number >= 1 && !format_at(number).built) message(615, format_at(number).key, format_at(number).display_name);
}

bool read_text_line(FILE *in, std::string &line, size_t limit, bool *ended) {
  line.clear();
  int c;
  bool any = false;
  // `any` records whether a character was read, so a last line with no newline still counts as a
  // line. Only a stream already at its end returns false.
  while ((c = getc(in)) != EOF) {
    any = true;
    if (c == '\n') {
      if (ended) *ended = true;
      // The cut comes after the whole line has been consumed, so the next call starts at the next
      // line rather than in the middle of this one.
      if (line.size() > limit) line.resize(limit);
      return true;
    }
    line += static_cast<char>(c);
  }
  if (ended) *ended = false;
  if (line.size() > limit) line.resize(limit);
  return any;
}
