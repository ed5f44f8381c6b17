// The parser's settings: one global record, written only while the options are read
// (apart from the clamped identifier length and the bit keyword that strict mode clears)
// and read by every other module.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

struct parser_settings {
  bool shroud = false;               // --shroud: the intermediate code hides its source
  uint32_t auto_qualifiers = 0;      // -A: qualifiers an automatic object may carry
  bool bit_keyword = false;          // -B (cleared by -strict)
  std::string xref_name;             // -C<file>; "" with xref_default for a bare -C
  bool xref_wanted = false;          // -C given
  bool persistent_far = false;       // -F...: persistent words also carry far
  bool printf_features = false;      // -fp
  uint32_t init_qualifiers = 0;      // -I / -I=
  bool init_copy_second_form = false;  // -I=
  bool int24 = false;                // -J
  bool listing = false;              // -L
  bool main_exit = false;            // -M
  uint32_t ident_length = 0;         // -N (clamped to 31..255 after the options)
  bool long_long = false;            // -O
  FILE *proto_file = nullptr;        // -P / -p
  std::string proto_name;            // its name
  bool proto_no_oldstyle = false;    // -P
  bool const_autos_static = false;   // -R
  bool builtins = false;             // -RI
  bool source_comments = false;      // -S, -s<other>
  bool strict = false;               // -strict
  bool unsigned_char = false;        // -U
  bool no_tail_sharing = false;      // -V
  int16_t warning_level = 0;         // -W
  uint32_t byte_bitfields = 0;       // -Y count
  std::string fi_path;               // --fipath=
  bool html = false;                 // --udf=
};

extern parser_settings settings;

// The files of the run, opened by the start-up module.
extern FILE *body_file;     // the body temporary (everything the parse writes as body)
extern FILE *xref_file;     // the cross-reference file, or null
extern std::string input_name;  // the input's name for messages ("(stdin)" when none)
