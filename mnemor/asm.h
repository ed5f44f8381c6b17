// mnemor, the assembler: what its modules share. The source is read twice: the first
// pass learns where every label lies (instruction lengths never depend on operand values),
// the second pass evaluates everything, encodes, reports and collects the object's
// records and the listing.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "alert.h"
#include "chipdb.h"
#include "objformat.h"

// Messages are shown only in the second pass, so that each is reported once.
#define ASM_MESSAGE(...) (state().pass == 2 ? message(__VA_ARGS__) : 0)

// ---- expressions (expr.cpp) ------------------------------------------------------------

// A parsed expression.
struct enode {
  enum kind_t { NUM, SYM, DOLLAR, UNARY, BINARY } kind = NUM;
  int op = 0;  // a character for operators: + - * / % & | ^ ~ 'l' low 'h' high 'w' highword '<' '>'
  int64_t num = 0;
  std::string name;
  std::shared_ptr<enode> a, b;
  int height = 1;  // levels of the tree with this node
};
// Trees are read, evaluated and freed by recursion: an operand nests and chains at most so
// deep (and equ symbols defined through later ones at most so many in a row).
constexpr int MAX_EXPR_DEPTH = 1000;
using expr_ptr = std::shared_ptr<enode>;

// A value: a constant, a base (psect or outside symbol) plus a constant in address units,
// or an expression that only the linker can evaluate (as a tree over those bases).
struct rnode {
  enum kind_t { CONST, PSECT, SYM, UNARY, BINARY } kind = CONST;
  int op = 0;
  int32_t c = 0;
  std::string name;
  std::shared_ptr<const rnode> a, b;
};
using rtree = std::shared_ptr<const rnode>;

struct value {
  enum kind_t { UNDEFINED, CONST, SIMPLE, COMPLEX } kind = UNDEFINED;
  int32_t c = 0;       // CONST: the value; SIMPLE: the offset from the base
  std::string base;    // SIMPLE: psect or symbol name
  bool base_is_psect = false;
  rtree tree;          // COMPLEX
  bool is_const() const { return kind == CONST; }
  rtree as_tree() const;
  static value constant(int64_t v);
};

// Parses the whole text as one expression; null after reporting a malformed one.
expr_ptr parse_expression(const std::string &text);
// Evaluates in the current state; UNDEFINED when a symbol is not known yet (the first
// pass) or not known at all (reported in the second pass).
value evaluate(const expr_ptr &e);
// The complex relocation expression (end operator included) of a value.
std::vector<uint8_t> encode_value(const value &v, const byte_order_map &map);

// ---- instructions (isa.cpp) ------------------------------------------------------------

// One operand field of an instruction word: value bits that go to `shift` and up.
struct field_use {
  value v;
  int shift = 0;
  int width = 0;
  int64_t low = 0, high = 0;  // the range a constant must lie in
  uint32_t pre_mask = 0;      // when not 0, only these bits of the value count
  // A plain call or goto takes the page of its target from PCLATH (the STATUS page bits
  // on QEL12), which the program set for the page it runs in: the target must lie on
  // the instruction's own page. The value is the location of the instruction; the
  // linker checks the target's page against it. Unset (UNDEFINED) for ljmp, fcall and
  // every other field.
  value page_of;
  std::string page_target;  // the target as written, for the linker's message
};
struct insn_word {
  uint16_t bits = 0;
  std::vector<field_use> fields;
};
// Encodes one instruction or pseudo-instruction into words; false (reported) on error.
bool encode_instruction(const std::string &mnemonic, const std::vector<std::string> &operands,
                        std::vector<insn_word> &out);
bool is_mnemonic(const std::string &word);
// Arithmetic on values: constants fold, a base plus or minus a constant stays simple,
// the difference of two offsets in one psect is a constant, anything else is complex.
value combine(int op, const value &a, const value &b);
value apply_unary(int op, const value &a);
// The location counter as a value ($).
value location_value();

// ---- the assembler's state (assemble.cpp) ---------------------------------------------

struct psect_info {
  std::string name;
  uint16_t flags = PSECT_GLOBAL;
  std::string cls;
  uint32_t delta = 1, space = 0, boundary = 0, max_size = 0;
  std::string parent;
  bool declared = false;  // flags were given
  int64_t loc = 0;        // location counter, in units (address units times delta)
  int64_t size = 0;       // highest location reached, in units
  bool is_abs() const { return flags & PSECT_ABS; }
};

struct symbol {
  std::string name;
  enum def_t { NONE, LABEL, EQU, SET } def = NONE;
  bool global = false;
  bool referenced = false;
  value val;
  std::string psect;        // LABEL: its psect
  int64_t units = 0;        // LABEL: offset in the psect's units
  int defined_pass = 0;     // the pass in which it was last defined
  expr_ptr expr;            // EQU: kept for references before the definition
  std::string expr_psect;   // EQU: the location at its definition
  int64_t expr_loc = 0;
  bool evaluating = false;  // guards circular definitions
};

struct macro_def {
  std::vector<std::string> params;
  std::vector<std::string> body;
};

// Text records that the second pass collects, in the order of the source.
struct text_chunk {
  std::string psect;
  int64_t units = 0;
  std::vector<uint8_t> bytes;
  std::vector<obj_reloc_entry> relocs;
  size_t reloc_bytes = 0;
};

struct listing_line {
  int line = 0;
  bool has_address = false;
  int64_t address = 0;
  std::string code;
  std::string text;
};

struct asm_options {
  std::string source, output, listing, chipdb, chip, version_text;
  int64_t romsize = 0;  // -R; 0: the chip's
  bool no_locals = false;
  bool assembly_output = false;  // -a
};

struct asm_state {
  asm_options opt;
  int pass = 1;
  chip_record *chip = nullptr;
  chip_arch arch = ARCH_UNKNOWN;
  int64_t romsize = 0, banks = 1;
  bool chip_tried = false, chip_reported = false;

  std::unordered_map<std::string, symbol> symbols;  // by name; symbol_order keeps the order
  std::vector<std::string> symbol_order;  // first appearance
  std::vector<psect_info> psects;         // [0] is the absolute psect ""
  std::unordered_map<std::string, size_t> psect_index;  // psects by name (find_psect keeps it)
  int cur = 0;
  std::map<std::string, macro_def> macros;

  // Line position for messages.
  std::string file_name;
  std::string message_file;  // the source that a preprocessor's line marker names
  int line = 0;
  bool ended = false;

  // Second-pass results.
  byte_order_map map;
  std::vector<text_chunk> chunks;
  std::vector<obj_sym_entry> line_syms;  // file and line records, in order
  std::string pending_file;
  int pending_line = -1;
  std::vector<obj_signat_entry> signats;
  std::vector<obj_fninfo_entry> fninfo;
  std::vector<obj_resrange_entry> resranges;
  bool have_fnconf = false;
  obj_fnconf fnconf;
  bool have_start = false;
  std::string start_symbol;
  std::vector<listing_line> listing;
};
asm_state &state();

psect_info &current_psect();
psect_info *find_psect(const std::string &name);
symbol *find_symbol(const std::string &name);
symbol &intern_symbol(const std::string &name);
bool select_chip(const std::string &name);  // chooses the chip once; false when missing
bool have_architecture();                    // reports when no chip is known yet

// Runs both passes over the source; false when it cannot be read.
bool assemble_file(const std::string &path);
// The object (objwrite.cpp) and the listing (listing.cpp).
// Both write to a stream opened by the output module; the caller puts the files in place.
bool write_object(FILE *f);
void write_listing(FILE *f);

// Small text helpers.
std::string trim(const std::string &s);
std::string lower(std::string s);
bool is_ident_start(char c);
bool is_ident_char(char c);
std::vector<std::string> split_operands(const std::string &text);
