// Program memory pages of the 14-bit families. A call or goto reaches only the page that
// the page bits of PCLATH name, so the code generator decides which functions share a
// page: it measures every function, puts the functions into page groups that each fit a
// page, and has the linker place each group within one page (the group's first psect
// carries the page size as its maximum size and the others name it with "with="). A call
// within a group is then a plain call; a call to another group selects the callee's page.
// A function that does not fit a page is written in parts of a page each, joined by long
// jumps; its last part may join the group planned for its page.
// Inside a function the page bits are followed line by line: a call to another page, a
// read of a constant table on another page and a write to PCLATH leave them pointing
// elsewhere, and "pagesel $" sets them back before the next jump, call, label or return
// that needs them. A program that fits one page is one group and needs no page selection.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct cg_symbol;

// Forgets the groups and the measurements (a new program; tests).
void reset_paging();

// The code pass of a function begins: its words are counted from here (measurement) and
// its page state starts as its own page (emission).
void page_function_begin(const cg_symbol *f);

// The words of a page of the 14-bit families' program memory, and those of them that the
// page groups fill.
uint32_t program_page_words();
uint32_t page_group_room();
// The constant tables laid apart from the string psect: the words of each psect that
// lies in one page, and those of the psects that lie over pages (from the top of
// program memory down, where the linker lays them).
struct tables_apart_words {
  std::vector<uint32_t> in_pages;
  uint32_t over_pages = 0;
};
// Whether the measured code of the functions passes the room of one page group on a
// 14-bit chip of several pages: the functions are then put into page groups.
bool measured_past_a_page(const std::vector<cg_symbol *> &functions);
// Puts the functions into page groups from their measured sizes and the words of the
// constant tables (which share the string psect, a group's first psect when it fits).
// Where tables lie apart, the pages they take are counted: each group fits the room that
// they leave in a page. Nothing is grouped on a chip of one page.
void assign_page_groups(const std::vector<cg_symbol *> &functions, uint32_t table_words,
                        const tables_apart_words &apart = {});
// Whether the groups stand on trial: planned fuller than the measurement allows for, as
// groups too many for the pages would be otherwise. The functions' code is then measured
// once more with the groups' page selection (every line through page_line), and
// settle_page_groups keeps the groups where each fits its page, else the plan that the
// measurement allows for.
bool page_groups_on_trial();
void settle_page_groups();

// Extra psect flags for a code psect being opened: ",size=<page>" for the first psect
// of a group, ",with=<first>" for the others, empty otherwise. kind is the code psect
// kind of asmout.h, function the function whose code it holds (none for the strings).
std::string page_psect_flags(int32_t kind, const std::string &name, const cg_symbol *function);

// One line of a function's code, before it is written: counts its words, and once the
// groups are known may rewrite it (a call within the group, a table read from another
// page) and gives the lines that must go in front of it (and of the skip that guards it,
// when guarded is set).
void page_line(std::string &line, bool guarded, std::string &before);

// The code of a rule begins or ends (nested for the lines that its escapes write): a
// rule may write PCLATH once for several reads of a constant table, and a function laid
// over pages ends no part between them.
void page_rule_code(bool begin);

// After page_line: true when the line begins a new part of a function whose code passes
// a page, with the lines that end the old part (its long jump to the new one, when its
// code falls through) and those that go first in the new part (a label of its own).
bool page_part_begins(std::string &closing, std::string &lead);

// QEL12's functions are not grouped: one whose code, as last measured with its page
// selection, passes what a page leaves it beside the constant tables is planned in parts
// before it is written.
void plan_function_parts(const cg_symbol *f);

// Whether the function's code is laid over several pages, and the size of the code of
// the function last written, from its start label to its end label, as an expression
// of the labels that bound its parts.
bool laid_over_pages(const cg_symbol *f);
std::string code_size_expression(const std::string &start, const std::string &end);

// Words of one "ljmp" as the assembler writes it: the page selection, then the goto.
// The enhanced family writes its movlp whatever the size of the program memory; the
// others one bit instruction per page bit that the program memory needs.
uint32_t long_jump_words();

// The measured words of a function's code (0 when it was not measured).
uint32_t measured_words(const cg_symbol *f);
// The calls of stringtab that the measured code of a function makes.
uint32_t measured_table_reads(const cg_symbol *f);
// The group of a function, -1 for none.
int page_group_of(const cg_symbol *f);
