// The intermediate-code reader: reads the records that the parser writes (from files and
// from library modules) into the program model (symbols, types, node sequences, and the
// lists of progmodel.h, which this header still offers). It keeps the per-function
// context while it reads (current function, block depth, interrupt-level mask, switch
// strategy), and once every input is read has the model order the variables into their
// storage lists.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "exprtext.h"
#include "nodes.h"
#include "progmodel.h"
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

// Reads the inputs in order (a name ending in ".lpp" is a library, read last and only for
// the modules that define a needed name); no names: standard input. Then shares string
// tails and builds the storage lists.
void read_inputs(const std::vector<std::string> &names);
// Checks the version line (files only) and reads records to the end of the stream.
void read_input_file(ic_stream &in);
// Reads a library module inside a block of its own (the callback of module pulling).
void read_pulled_module(ic_stream &in);

// The messages of the reader name the current source position; before the first line
// record of an input, the input itself.
void register_reader_position();
// Messages from now on name this input (no source position yet).
void reader_position_at(const std::string &name);

// The node sequences of a function's copy (the per-level copies of the whole-program
// stage): the same nodes, but every label number the body defines or jumps to is moved
// above all label numbers in use, since both copies' code lies in one module. The moved
// leaves are new nodes; the others are shared. False when no numbers are left.
bool sequences_with_new_labels(const sequence_list &from, sequence_list &to);
