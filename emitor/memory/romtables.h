// Constant tables in program memory at an absolute address on QEL12: where such a table
// must lie for C code to read it, and the routines through which its bytes are read.
// QEL12 reads a table by a computed jump onto the byte's retlw, and a write to PC
// reaches only the first 256 words of the page that STATUS selects: the routine that
// jumps must sit in those words (the table psect beside stringtab does) and select the
// table's page first.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct cg_symbol;
struct cg_node;

// An absolute constant object in program memory.
bool is_absolute_table(const cg_symbol *s);
// On QEL12: whether the whole table lies within the first 256 words of one page of the
// chip's program memory, where a computed jump reaches it.
bool absolute_table_readable(const cg_symbol *s);
// The table that a read names: the object at the end of the node's left operands (its
// address, an element, an offset); none when the read is not by name.
const cg_symbol *table_named_by(const cg_node *n);
// The routine to call with the byte's low address in W: "stringtab", or for a readable
// absolute table on QEL12 the entry that selects the table's page ("stringpage<n>").
// On the 14-bit family "stringdir" (with the high address in PCLATH), or an absolute
// table's own entry, or the entry beside another module's table ("stringpage<name>"):
// the call takes its page from PCLATH, which holds the table's.
std::string table_access_entry(const cg_symbol *table);
// The entries beside other modules' tables that the reads named (external symbols).
const std::set<std::string> &table_entries_of_other_modules();
// The jump that follows an absolute table's bytes on the 14-bit family, in its psect and
// so in its page of program memory: "stringpage<name>".
std::string absolute_table_entry(const cg_symbol *table);
// The head lines of the QEL12 table psect for the absolute tables of the program: one
// entry per page that holds one, which sets the page bits and jumps.
std::string absolute_table_entries(const std::vector<cg_symbol *> &objects);
// A whole program's constant tables lie with their access routine in one psect, which
// must lie in one page: when they do not fit one page together, the largest go to
// psects of their own, each in a page of its own choosing, until the rest fits beside
// the routine in the room of a page that its code leaves (page_room words).
void choose_tables_apart(uint32_t page_words, uint32_t page_room);
// The string literals laid apart when the tables alone could not make the table psect
// fit a page: groups that each fit a page, in a psect of their own ("strings<name of the
// first>") with the jump onto their bytes after them on QEL14 ("stringpage<name>").
struct string_literal;
struct string_group {
  std::string entry, psect;
  std::vector<const string_literal *> strings;
  uint32_t words = 0;
  bool spans = false;  // one string longer than a page: class BIGTABLES, read through stringtab alone
};
const std::vector<string_group> &strings_apart();
bool string_lies_apart(const string_literal *s);
uint32_t words_of_strings_apart();
// Whether a table lies apart from the table psect: it is read by name through the jump
// that follows its bytes ("stringpage<name>" on the 14-bit family), and through a
// pointer as an absolute table is.
bool table_lies_apart(const cg_symbol *s);
// Whether a table that lies apart is longer than a page: its psect spans pages (class
// BIGTABLES). QEL14 reads such a table only through stringtab, which sets PCLATH from the
// byte's whole address: a call made with PCLATH on the byte's page finds a jump at the
// same place of every page only where the table does not cover that place.
bool table_spans_pages(const cg_symbol *s);
// Whether the program defines an absolute constant table or one that lies apart (on
// QEL14 a read through stringtab may leave PCLATH on its page, whatever page stringtab
// lies in).
bool program_has_absolute_tables();
// The constant tables that the program reads but no C module of its build defines (an
// assembly module's retlw list; a C module's table is read through the entry its module
// writes beside it, in its own page, and is not one of them), each with
// the node of its first use in the live functions: the table routine reaches only its
// own page (on QEL12 only that page's first 256 words), where such a table must lie.
// On QEL14 only the tables that the code read by name (table_access_entry) once its
// functions are measured: a pointer reads any page.
struct outside_table_use {
  const cg_symbol *table;
  const cg_node *first;
};
std::vector<outside_table_use> tables_defined_outside(const std::vector<cg_symbol *> &live);
