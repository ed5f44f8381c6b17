// The three passes over the inputs. Each pass reads every input from its start and hands
// each record to the handler that the record-handler table gives for the record type and
// the pass; row 0 runs at the start of each module and row 24 once at the end of the pass.
// Pass 0 learns psects, global symbols and references and loads library modules; pass 1
// learns sizes and defines symbols, and its end places everything and writes the symbol
// file; pass 2 writes.
#pragma once
#include <string>
#include <vector>

#include "objformat.h"
#include "objlib.h"
#include "symtab.h"

using record_handler = void (*)(const object_record &r);

constexpr int HANDLER_ROWS = 25;
constexpr int ROW_MODULE_START = 0;
constexpr int ROW_END_OF_PASS = 24;
extern record_handler record_handler_table[HANDLER_ROWS][3];
void skip_record(const object_record &r);

struct link_input {
  std::string name;
  bool library = false;
  bool symbols_only = false;  // a ".syf" file
  bool unreadable = false;    // could not be opened (reported once)
  link_module *module = nullptr;  // an object's module table
  // A library: its directory, which modules are loaded, and their module tables.
  library_directory directory;
  std::vector<bool> loaded;
  std::vector<link_module *> modules;
};
extern std::vector<link_input> inputs;

struct pass_state {
  int pass = 0;
  bool skip_module = false;  // set by a false MODCOND
  int record_type = 0;
};
extern pass_state passes;

// Builds the input table from the option's input list.
void build_input_table();
// Runs passes 0, 1 and 2.
void run_passes();
// Reads the current module's records up to and including its END.
void process_module_records(bool symbols_only);
// Makes m the current module (for symbols and messages).
void enter_module(link_module *m);
