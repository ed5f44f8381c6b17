// The assembly output: a line buffer that writes whole lines to the assembly file
// (standard output) unless output is suppressed (code generated only to be measured), and
// the psect each line belongs in, made effective just before the line is written. Every
// part of the code generator that writes assembly text after the head writes it here.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <string>

struct cg_psect;

// Set while code is generated only to learn its size; nothing reaches the file then.
extern bool output_suppressed;

// Where finished lines go: standard output, unless a test catches them.
extern void (*asm_line_sink)(const char *text);

// Set for a module compiled without main, to be linked with the module that has it: its
// psect labels stay its own, and its start-up code is a part that the driver's start-up
// module runs before the main module's.
extern bool module_without_main;
// The constant tables lie apart from the code, in class ATABLES (a 14-bit program of
// modules compiled on their own, which read each other's tables by name).
extern bool tables_in_own_class;
// Whether code of other modules compiled on their own shares the program: a module
// without main, or a main module whose driver named functions of other modules (-B, -Q)
// or that is linked with such modules later (--modules).
// A function's address may then leave the module, and a pointer may bring one in.
bool other_modules_share_program();

// Set once a written line names the temporaries (btemp and the names over it), which
// need a common-memory area of the chip.
extern bool temporaries_named;

void out_char(int c);  // a carriage return is stored as a newline
void out_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void out_text(const char *text);
// printf into a string, cut at 4096 bytes as every formatted piece of output is.
std::string format_text(const char *format, va_list args);

// Code psect kinds: the descriptors the writer switches between.
enum code_psect_kind : int32_t {
  PSK_NONE = 0,
  PSK_TEXT = 1,         // "text%u": the code of the function being compiled
  PSK_MAINTEXT = 2,
  PSK_ABSTEXT = 3,      // "<function>_text" of an absolute function
  PSK_STRINGS = 4,
  PSK_INTENTRY = 5,
  PSK_SWTEXT = 6,       // "swtext%u": switch jump tables
  PSK_FUNCTAB = 7,
  PSK_JMPTAB = 8,
  PSK_STRINGS12 = 9,
  PSK_ABSCONST = 10,    // "<object>_text" of an absolute constant
  PSK_FUNCTAB12 = 11,
  PSK_STRINGTEXT = 12,  // "stringtext%u"
  PSK_DATA = 13         // a data psect of a region (set_output_data_psect)
};

// Asks for a code psect; it becomes effective before the next line written. The
// function code psect (PSK_TEXT) is resolved for cur_function: maintext for the start-up
// function, intentry for an interrupt function on the enhanced family, jmp_tab on the
// 12-bit family while no function body is open, <name>_text for an absolute function.
void set_output_psect(int32_t kind);
void set_output_data_psect(const cg_psect *psect);
// Makes the asked-for psect effective now; with force, writes the psect line even when it
// is the one last written.
void flush_psect(bool force);
// The next function gets a new text%u (and swtext%u, stringtext%u their own counters).
void next_text_psect();
// The code of the function being written continues in a new text psect (a function
// laid over pages); end_code_parts goes back to the usual psects when a function begins.
void begin_code_part();
void end_code_parts();
void next_swtext_psect();
void next_stringtext_psect();
const std::string &current_psect_name();  // the psect last made effective
int32_t current_psect_kind();             // its kind (PSK_NONE before the first)
// A psect line for a psect by name (start-up code, reports): same bookkeeping.
void set_output_psect_named(const std::string &name, const std::string &flags);

// Runs when the string psect is first made effective (writes the string table head).
extern void (*string_table_hook)();

// Whole lines written in front of a skip instruction that waits for the instruction it
// guards (when none waits, simply written): bank selection for that instruction.
void out_lines_before_skip(const std::string &lines);

// Takes the partial line out of the buffer (so that whole lines, bank selection for one,
// can be written before it and the partial line put back after).
std::string out_take_partial();

// Internal label numbers ("l%lu"), from 30001 on.
uint32_t new_internal_label();

// The psect asked for and the numbering of psects and internal labels: taken before a
// pass that writes nothing (code measured once more) and put back after it, so that the
// written code opens and names its psects as it would without that pass.
struct asm_output_mark {
  int32_t kind = 0;
  std::string name, flags;
  bool have_asked = false;
  uint32_t text = 0, swtext = 0, stringtext = 0, internal_label = 0;
};
asm_output_mark asm_output_take_mark();
void asm_output_restore(const asm_output_mark &mark);

// Writes out the partial line, if any (end of file).
void out_flush();
// Forgets every psect written (a new file; tests).
void reset_asm_output();

// A psect line written as it stands ("psect <name>,<flags>"), for the start-up code
// whose psect lines are fixed texts; the psect becomes the current one.
void out_psect_line(const std::string &name, const std::string &flags);
