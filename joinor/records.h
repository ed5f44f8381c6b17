// Reading the records of the input being linked: the current input stream and record,
// the byte-order maps of the link (those of the first IDENT), the IDENT handler, and the
// position that messages show: "library(module)" or the object's name, with the record
// number within the module as the line.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "objformat.h"

struct record_state {
  FILE *in = nullptr;              // the input being read
  byte_order_map map;              // of the first IDENT; little-endian until then
  bool have_ident = false;
  std::string machine;             // the last IDENT's machine name
  std::string first_machine;       // the first IDENT's: the avmap section
  uint8_t major = 0, minor = 0;    // object code version of the first IDENT
  int record_number = 0;           // within the current module
  long bytes_read = 0;
  std::string position;            // what %f shows; empty: no position
};
extern record_state records;

// The message hook: messages point at the current module and record.
void install_position_hook();
void set_position(const std::string &text);  // empty clears it
// A source file and line for the next messages (a relocation's), until cleared.
void set_source_position(const std::string &file, int line);
void clear_source_position();

// Reads the next record of the current input; counts it. READ_FAILED and READ_EOF end the
// module (a stream that ends before END is reported).
read_status next_record(object_record &r);

// Record data that do not hold what the record type lays out: message 1530, once.
void malformed_record(const object_record &r);

// IDENT in pass 0: the maps, the version and the machine name.
void ident_pass0(const object_record &r);
