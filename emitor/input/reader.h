// The intermediate-code reader: reads the records that the parser writes (from files and
// from library modules) into symbols, types and node sequences of the program model. It
// keeps the per-function context while it reads (current function, block depth,
// interrupt-level mask, switch strategy), collects string literals and floating
// constants, and once every input is read orders the variables into their storage lists.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "nodes.h"
#include "symbols.h"

// The byte source of one input: an open file, or a text in memory read to its NUL. A
// library module is limited to its length and descrambled (common/lppcode.h); the
// carriage returns of the plain text are dropped.
struct ic_stream {
  FILE *file = nullptr;
  const char *text = nullptr;
  long limit = -1;          // bytes still allowed; -1 unlimited
  bool descramble = false;
  uint8_t counter = 0;
  std::string name;         // the input's name, for messages before a line record
  int get();                // next byte, or EOF
  void unget(int c);
  int pushed = -1;
};

struct string_literal {
  cg_symbol *sym = nullptr;
  std::vector<uint8_t> bytes;   // its bytes, those of the records it runs on into included
  long number = 0;
  string_literal *container = nullptr;  // after tail sharing: the string that holds it
  size_t offset = 0;                    // and where
};

struct float_const {
  double value;
  int32_t size;
  uint32_t quals;
};

// The variables of the program by storage list, built by end_of_input.
enum storage_list { SL_CONST = 0, SL_INITIALISED = 1, SL_NOT_CLEARED = 2, SL_UNINITIALISED = 3, SL_COUNT = 4 };
struct storage_lists {
  std::vector<cg_symbol *> lists[SL_COUNT];
  uint32_t bytes[SL_COUNT] = {};
  uint32_t bits[SL_COUNT] = {};
  uint32_t string_bytes = 0;  // string literals that own storage
};

// Reads the inputs in order (a name ending in ".lpp" is a library, read last and only for
// the modules that define a needed name); no names: standard input. Then shares string
// tails and builds the storage lists.
void read_inputs(const std::vector<std::string> &names);
// Checks the version line (files only) and reads records to the end of the stream.
void read_input_file(ic_stream &in);
// Reads a library module inside a block of its own (the callback of module pulling).
void read_pulled_module(ic_stream &in);

void share_string_tails();
void end_of_input();

int32_t add_float_const(const cg_node *n);  // 1-based number of the constant
const std::vector<float_const> &float_consts();
const std::vector<string_literal *> &string_literals();
const string_literal *string_by_number(long number);

std::string psect_name(const std::string &name);
bool name_in_list(const std::string &name);

// What the reader keeps for the later stages.
extern std::vector<cg_symbol *> function_list;   // functions with a body, in the order read
extern std::vector<cg_symbol *> declared_objects; // every variable and function entered
extern storage_lists storage;
extern bool main_exit;                   // the mainexit pragma
extern int32_t return_offset;            // the return_offset pragma (low 8 bits)
extern std::vector<cg_symbol *> pointer_structs;  // struct tags holding pointers
const std::vector<cg_node *> *initializer_of(const cg_symbol *s);  // value trees, or null
const std::string *text_psect_of(const cg_symbol *function);       // psect pragma, or null

// Register lists of the regsused (u) and varregs (v) pragmas, kept as text until the
// register model reads them; a null symbol is a varregs list.
struct reg_list_pragma {
  cg_symbol *function;
  std::string list;
};
extern std::vector<reg_list_pragma> reg_list_pragmas;

// The messages of the reader name the current source position; before the first line
// record of an input, the input itself.
void register_reader_position();
// Messages from now on name this input (no source position yet).
void reader_position_at(const std::string &name);
