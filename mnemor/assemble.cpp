// The two passes over the source: lines, labels, macros, directives and the emission of
// code into psects.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <strings.h>

#include <iterator>
#include <unordered_set>

#include "asm.h"
#include "floatpat.h"
#include "outfile.h"
#include "registry.h"

// All assembler state lives in this one function-local static, created on first call and shared by
// every function here through this accessor.
asm_state &state() {
  static asm_state s;
  return s;
}

// ---- helpers ---------------------------------------------------------------------------

std::string trim(const std::string &s) {
  // Blanks are space, tab, CR and LF; a string made only of these gives "".
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

std::string lower(std::string s) {
  // The cast to unsigned char keeps characters above 0x7F from reaching tolower as negative
  // values, which it does not accept.
  for (char &c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return s;
}

// A name starts with a letter, '_', '?' or '@'; later characters may also be digits or '$', so
// "$x" is no name but "x$1" is.
bool is_ident_start(char c) { return isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '?' || c == '@'; }
bool is_ident_char(char c) { return is_ident_start(c) || isdigit(static_cast<unsigned char>(c)) || c == '$'; }

// Operands separated by commas outside parentheses, brackets and quotes.
std::vector<std::string> split_operands(const std::string &text) {
  std::vector<std::string> out;
  std::string t = trim(text);
  if (t.empty()) return out;
  // Brackets and quotes stay in the operand text; only the separating commas are dropped. For
  // "a,(b,c),'x,y'" the result is "a", "(b,c)" and "'x,y'", and a trailing comma, as in "a,",
  // yields an empty last operand.
  int depth = 0;
  char quote = 0;
  std::string cur;
  for (char c : t) {
    // Inside quotes nothing counts until the same quote character closes them, so a ',' or ')'
    // there neither splits nor changes the depth.
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(' || c == '[') {
      depth++;
    } else if (c == ')' || c == ']') {
      depth--;
    } else if (c == ',' && depth == 0) {
      out.push_back(trim(cur));
      cur.clear();
      continue;
    }
    cur += c;
  }
  out.push_back(trim(cur));
  return out;
}

// The current psect is kept as an index into the psect list, so it stays valid when psects are
// appended.
psect_info &current_psect() { return state().psects[state().cur]; }

// By the index of names: a program of many functions has thousands of psects, and a
// search through all of them at every psect line made assembly quadratic.
psect_info *find_psect(const std::string &name) {
  asm_state &st = state();
  for (int attempt = 0; attempt < 2; attempt++) {
    // A size mismatch means psects were added or the list was replaced; the second attempt
    // rebuilds unconditionally, for an index of the right size whose entry names a different
    // psect.
    if (attempt || st.psect_index.size() != st.psects.size()) {  // the list was replaced (a new pass)
      st.psect_index.clear();
      for (size_t i = 0; i < st.psects.size(); i++) st.psect_index.emplace(st.psects[i].name, i);
    }
    auto it = st.psect_index.find(name);
    if (it == st.psect_index.end()) return nullptr;
    // The entry is checked against the psect's own name, because an index left from another list
    // can point at the wrong psect or past the end.
    if (it->second < st.psects.size() && st.psects[it->second].name == name) return &st.psects[it->second];
  }
  return nullptr;
}

// Looks a name up without creating it; nullptr when absent.
symbol *find_symbol(const std::string &name) {
  auto it = state().symbols.find(name);
  return it == state().symbols.end() ? nullptr : &it->second;
}

// A new name is also appended to symbol_order, so symbols keep the order in which they first
// appeared.
symbol &intern_symbol(const std::string &name) {
  asm_state &st = state();
  auto it = st.symbols.find(name);
  if (it != st.symbols.end()) return it->second;
  st.symbol_order.push_back(name);
  symbol &s = st.symbols[name];
  s.name = name;
  return s;
}

bool select_chip(const std::string &name) {
  asm_state &st = state();
  // Only the first call looks the chip up; later calls, whatever name they pass, just report
  // whether that first lookup gave an architecture.
  if (st.chip_tried) return st.arch != ARCH_UNKNOWN;
  st.chip_tried = true;
  std::string path = st.opt.chipdb.empty() ? install_path(DIR_DAT, "qelc.ini") : st.opt.chipdb;
  st.chip = chip_find(path, name);
  if (!st.chip) return false;
  st.arch = st.chip->arch;
  // A ROM size given as an option overrides the chip's, and a chip that lists no banks counts as
  // one bank.
  st.romsize = st.opt.romsize ? st.opt.romsize : st.chip->romsize;
  st.banks = st.chip->banks ? st.chip->banks : 1;
  if (st.arch == ARCH_UNKNOWN) message(1517, st.chip->name);
  return st.arch != ARCH_UNKNOWN;
}

// True once a chip with a known architecture was selected. When no processor was ever tried,
// message 1516 is given once, during pass 2.
bool have_architecture() {
  asm_state &st = state();
  if (st.arch != ARCH_UNKNOWN) return true;
  if (!st.chip_tried && !st.chip_reported && st.pass == 2) {
    st.chip_reported = true;
    message(1516);
  }
  return false;
}

// ---- emission --------------------------------------------------------------------------

static listing_line *current_listing() {
  asm_state &st = state();
  // Only pass 2 lists, and the listing has lines only when a listing was asked for, so this is the
  // entry of the source line being assembled, or nullptr.
  return st.pass == 2 && !st.listing.empty() ? &st.listing.back() : nullptr;
}

static int64_t field_limit(const std::string &psect) {
  // Data room left in one record for this psect: 5 bytes of overhead and the psect name come off
  // RECORD_MAX_DATA, so a psect named "text" leaves RECORD_MAX_DATA - 9.
  return static_cast<int64_t>(RECORD_MAX_DATA) - 5 - static_cast<int64_t>(psect.size());
}

// The chunk that the next bytes of the current psect go to.
static text_chunk &chunk_for(size_t bytes, size_t reloc_bytes) {
  asm_state &st = state();
  psect_info &p = current_psect();
  if (!st.chunks.empty()) {
    text_chunk &c = st.chunks.back();
    // The last chunk is extended only if it belongs to this psect, ends exactly at the current
    // location, and still has room for the new bytes and their relocation entries; otherwise a new
    // chunk starts at the current location.
    if (c.psect == p.name && c.units + static_cast<int64_t>(c.bytes.size()) == p.loc &&
        static_cast<int64_t>(c.bytes.size() + bytes) <= field_limit(p.name) &&
        c.reloc_bytes + reloc_bytes <= RECORD_MAX_DATA)
      return c;
  }
  st.chunks.emplace_back();
  st.chunks.back().psect = p.name;
  st.chunks.back().units = p.loc;
  return st.chunks.back();
}

static void note_line_record() {
  asm_state &st = state();
  // A pending line number attaches to the first code or space after the line directive, then is
  // cleared so later words of that line do not repeat it.
  if (st.pending_line < 0) return;
  psect_info &p = current_psect();
  // Like a label's value, a line record's counts addresses of its psect, not units.
  if (st.pass == 2)
    st.line_syms.push_back({static_cast<uint32_t>(p.loc / (p.delta ? p.delta : 1)), SYM_LINE, p.name,
                            std::to_string(st.pending_line)});
  st.pending_line = -1;
}

static void advance(int64_t units) {
  psect_info &p = current_psect();
  // size is the highest location reached, so it never shrinks and covers space that ds reserved as
  // well as emitted code.
  p.loc += units;
  if (p.loc > p.size) p.size = p.loc;
}

// A relocation that patches nothing: the linker's range check that the target of a
// plain call or goto lies on the page of the instruction (0 must not be below the two
// page numbers XORed), reported under the target's name.
static obj_reloc_entry page_check_entry(const field_use &target, const value &here) {
  // The page is the target address shifted right by 9 bits on ARCH_QEL12 and by 11 otherwise. With
  // 11, a target at 0x900 and an instruction at 0x100 give pages 1 and 0, whose XOR of 1 fails the
  // check.
  int shift = state().arch == ARCH_QEL12 ? 9 : 11;
  value pages = combine('^', combine('>', target.v, value::constant(shift)), combine('>', here, value::constant(shift)));
  expr_builder b(state().map);
  b.named(EXPR_RANGE_NAME, target.page_target);
  std::vector<uint8_t> right = encode_value(pages, state().map);
  // Removing the end operator lets the constant and the range operator follow inside the one
  // expression that finish() closes.
  right.pop_back();  // its end operator
  b.w.data.insert(b.w.data.end(), right.begin(), right.end());
  b.constant(0);
  b.op(EXPR_RANGE);
  obj_reloc_entry e;
  e.type = static_cast<uint8_t>(0xF0 | target.width);
  e.expr = b.finish();
  return e;
}

// Resolves the fields of one word: constants are checked and placed; relocatable values
// become one relocation entry (simple when one field at bit 0 holds a base plus a small
// constant, else complex over the bits that the relocatable fields cover).
static uint16_t resolve_word(const insn_word &w, int size_bits, std::vector<obj_reloc_entry> &relocs) {
  asm_state &st = state();
  uint32_t bits = w.bits;
  std::vector<const field_use *> moving;
  for (const field_use &f : w.fields) {
    uint32_t mask = (1u << f.width) - 1;
    // Undefined values, such as forward references in pass 1, add no bits and no relocation.
    if (f.v.kind == value::UNDEFINED) continue;
    if (!f.v.is_const()) {
      moving.push_back(&f);
      continue;
    }
    int64_t c = f.v.c;
    // pre_mask is applied before the range check, so a masked value is checked in its masked form.
    // A value out of range is reported and still placed, cut to the field's width.
    if (f.pre_mask) c &= f.pre_mask;
    if (c < f.low || c > f.high) ASM_MESSAGE(1502, c, f.low, f.high);
    bits |= (static_cast<uint32_t>(c) & mask) << f.shift;
  }
  // In pass 1 only the constant bits matter, for sizes and addresses; relocations are built only
  // in pass 2.
  if (moving.empty() || st.pass != 2) return static_cast<uint16_t>(bits);
  obj_reloc_entry e;
  const field_use &f0 = *moving[0];
  // For a field of 8 bits, small is 128: a simple entry takes an added constant from -128 to 127.
  int64_t small = int64_t{1} << (f0.width - 1);
  if (moving.size() == 1 && f0.shift == 0 && !f0.pre_mask && f0.v.kind == value::SIMPLE && f0.v.c >= -small &&
      f0.v.c < small) {
    uint8_t kind = f0.v.base_is_psect ? 0x10 : 0x20;
    // 0x10 marks a psect base and 0x20 a symbol base; an 8-bit field uses kind|1, any other width
    // (kind+0xC0)|width, so an 11-bit field against a psect gets 0xDB.
    e.type = f0.width == 8 ? static_cast<uint8_t>(kind | 1) : static_cast<uint8_t>((kind + 0xC0) | f0.width);
    e.name = f0.v.base;
    // In the simple case the constant part stays in the word's low bits, cut to the field's width,
    // and the entry names only the base.
    bits |= static_cast<uint32_t>(f0.v.c) & ((1u << f0.width) - 1);
  } else {
    value sum;
    int top = 0;
    for (const field_use *f : moving) {
      value part = f->v;
      bool alone = moving.size() == 1;
      // With several relocatable fields each is masked to its own width before shifting, so one
      // field's value cannot spill into the bits of the next.
      if (f->pre_mask)
        part = combine('&', part, value::constant(f->pre_mask));
      else if (!alone)
        part = combine('&', part, value::constant((1 << f->width) - 1));
      if (f->shift) part = combine('<', part, value::constant(f->shift));
      sum = sum.kind == value::UNDEFINED ? part : combine('|', sum, part);
      // top is the highest bit any relocatable field covers; the complex entry spans bits 0 to
      // top, with 0x31 used for exactly 8 bits.
      if (f->shift + f->width > top) top = f->shift + f->width;
    }
    e.type = top == 8 ? 0x31 : static_cast<uint8_t>(0xF0 | top);
    e.expr = encode_value(sum, st.map);
  }
  (void)size_bits;
  relocs.push_back(e);
  // The page check is added only when one relocatable field is present and it carries the address
  // of its instruction.
  if (f0.page_of.kind != value::UNDEFINED && moving.size() == 1) relocs.push_back(page_check_entry(f0, f0.page_of));
  return static_cast<uint16_t>(bits);
}

// Emits words (two bytes each, little-endian) or single bytes into the current psect.
static void emit_units(const std::vector<insn_word> &words, bool bytes_only) {
  asm_state &st = state();
  psect_info &p = current_psect();
  if (words.empty()) return;
  // A bit psect gets message 1520 and nothing is emitted; its location does not move.
  if (p.flags & PSECT_BIT) {  // bit psects only reserve space
    ASM_MESSAGE(1520, p.name);
    return;
  }
  // Before the first word, so a line record points at the line's first address.
  note_line_record();
  for (const insn_word &w : words) {
    std::vector<obj_reloc_entry> relocs;
    uint16_t bits = resolve_word(w, bytes_only ? 8 : 16, relocs);
    // A byte in a word-addressed psect fills a whole program word.
    size_t n = bytes_only && p.delta != 2 ? 1 : 2;
    if (st.pass == 2) {
      // The encoded size of this word's relocations is measured first, so that chunk_for starts a
      // new chunk when they would not fit in the current one.
      size_t rb = 0;
      for (const obj_reloc_entry &r : relocs) rb += encode_reloc_entry(r, st.map).size();
      text_chunk &c = chunk_for(n, rb);
      for (obj_reloc_entry &r : relocs) {
        // A relocation's offset is the byte position of its word inside the chunk, not inside the
        // psect.
        r.offset = static_cast<uint16_t>(c.bytes.size());
        c.reloc_bytes += encode_reloc_entry(r, st.map).size();
        c.relocs.push_back(r);
      }
      c.bytes.push_back(static_cast<uint8_t>(bits));
      if (n == 2) c.bytes.push_back(static_cast<uint8_t>(bits >> 8));
      if (listing_line *l = current_listing()) {
        char buf[16];
        // Words print as four hex digits and bytes as two; an apostrophe after them marks a word
        // with relocations.
        snprintf(buf, sizeof buf, n == 2 ? "%04X%s" : "%02X%s", bits, relocs.empty() ? "" : "'");
        if (!l->code.empty()) l->code += ' ';
        l->code += buf;
      }
    }
    // The location advances in both passes, so labels of pass 1 get the same addresses as in pass
    // 2.
    advance(static_cast<int64_t>(n));
  }
}

// ---- directives --------------------------------------------------------------------------

static bool constant_operand(const std::string &text, int64_t &out, const char *what) {
  // An undefined value, as in pass 1 before a forward definition, fails silently with 0; a
  // relocatable value fails with message 1507.
  value v = evaluate(parse_expression(text));
  if (v.is_const()) {
    out = v.c;
    return true;
  }
  if (v.kind != value::UNDEFINED) ASM_MESSAGE(1507, what);
  out = 0;
  return false;
}

// The whole trimmed text must be one identifier: "a b" and "1x" fail with message 1515.
static bool name_operand(const std::string &text, const char *directive) {
  std::string t = trim(text);
  bool ok = !t.empty() && is_ident_start(t[0]);
  for (char c : t) ok = ok && is_ident_char(c);
  if (!ok) ASM_MESSAGE(1515, directive);
  return ok;
}

static void define_label(const std::string &name) {
  asm_state &st = state();
  symbol &s = intern_symbol(name);
  psect_info &p = current_psect();
  // A duplicate is a second definition within the same pass; assemble_file resets defined_pass
  // before pass 2, so the pass-2 definition replaces the pass-1 value without error.
  if (s.defined_pass == st.pass && s.def != symbol::NONE) {
    ASM_MESSAGE(1506, name);
    return;
  }
  s.def = symbol::LABEL;
  s.defined_pass = st.pass;
  s.psect = p.name;
  // units holds the location in bytes, as loc counts it.
  s.units = p.loc;
  s.val = location_value();
}

static void define_value(const std::string &name, const std::string &text, bool is_set) {
  asm_state &st = state();
  symbol &s = intern_symbol(name);
  expr_ptr e = parse_expression(text);
  // The expression is parsed and evaluated even when the definition is then rejected.
  value v = evaluate(e);
  if (s.defined_pass == st.pass && s.def != symbol::NONE) {
    // set may redefine any symbol but a label, an EQU included; equ may be repeated only with the
    // same constant value.
    bool redefinable = is_set && s.def != symbol::LABEL;
    bool same = !is_set && s.def == symbol::EQU && v.is_const() && s.val.is_const() && v.c == s.val.c;
    if (!redefinable && !same) {
      ASM_MESSAGE(1506, name);
      return;
    }
  }
  s.def = is_set ? symbol::SET : symbol::EQU;
  s.defined_pass = st.pass;
  s.val = v;
  // The expression, and the psect and location where it was written, are kept alongside the value.
  s.expr = e;
  s.expr_psect = current_psect().name;
  s.expr_loc = current_psect().loc;
}

// Fills p from the flags of a psect directive; false when one was not understood.
static bool parse_psect_flags(const std::vector<std::string> &ops, psect_info &p) {
  bool ok = true;
  // ops[0] is the psect name; flags start at the second operand, and parsing goes on past a bad
  // flag so every bad one is reported.
  for (size_t i = 1; i < ops.size(); i++) {
    std::string f = trim(ops[i]);
    size_t eq = f.find('=');
    std::string key = lower(trim(f.substr(0, eq)));
    std::string arg = eq == std::string::npos ? "" : trim(f.substr(eq + 1));
    int64_t n = 0;
    if (eq == std::string::npos) {
      if (key == "global") p.flags |= PSECT_GLOBAL;
      else if (key == "local") p.flags &= ~PSECT_GLOBAL;
      else if (key == "ovrld") p.flags |= PSECT_OVRLD;
      else if (key == "abs") p.flags |= PSECT_ABS | PSECT_OVRLD;  // offsets are addresses in every module
      else if (key == "bit") p.flags |= PSECT_BIT;
      else ok = false, ASM_MESSAGE(1511, f);
    } else if (key == "class" || key == "with") {
      // A bad name is reported by name_operand but does not make the result false; the field keeps
      // its previous text.
      if (name_operand(arg, key.c_str())) (key == "class" ? p.cls : p.parent) = arg;
    } else if (key == "delta" || key == "space" || key == "reloc" || key == "size") {
      // When the operand is not constant, n stays 0: accepted for space, reloc and size, but out
      // of range for delta.
      constant_operand(arg, n, key.c_str());
      if (n < 0 || (key == "delta" && (n < 1 || n > 255)) || (key == "space" && n > 255) ||
          (key == "reloc" && n > 0xFFFF)) {
        ASM_MESSAGE(1502, n, 0, key == "delta" || key == "space" ? 255 : key == "reloc" ? 0xFFFF : 0x7FFFFFFF);
        ok = false;
        continue;
      }
      if (key == "delta") p.delta = static_cast<uint32_t>(n);
      else if (key == "space") p.space = static_cast<uint32_t>(n);
      else if (key == "reloc") p.boundary = static_cast<uint32_t>(n);
      else p.max_size = static_cast<uint32_t>(n);
    } else {
      ok = false;
      ASM_MESSAGE(1511, f);
    }
  }
  return ok;
}

static void directive_psect(const std::vector<std::string> &ops) {
  asm_state &st = state();
  // A psect line without a valid name is reported and leaves the current psect unchanged.
  if (ops.empty() || !name_operand(ops[0], "psect")) return;
  psect_info *p = find_psect(ops[0]);
  // An unknown psect is appended and entered in the index at once, so a later line of this pass
  // finds it without a rebuild.
  if (!p) {
    st.psects.emplace_back();
    p = &st.psects.back();
    p->name = ops[0];
    st.psect_index[p->name] = st.psects.size() - 1;
  }
  if (ops.size() > 1) {
    psect_info given;
    given.name = p->name;
    // Attributes are taken only from the first psect line that gives flags; a later line with the
    // same flags is accepted silently, one with different flags is reported (1510) and ignored,
    // and a bare name only switches psects.
    if (!parse_psect_flags(ops, given)) {
      // reported; the psect keeps what it had
    } else if (p->declared && (given.flags != p->flags || given.cls != p->cls || given.delta != p->delta ||
                        given.space != p->space || given.boundary != p->boundary ||
                        given.max_size != p->max_size || given.parent != p->parent)) {
      ASM_MESSAGE(1510, p->name);
    } else if (!p->declared) {
      // The new attributes replace the old, but the location and size reached so far are kept.
      given.loc = p->loc, given.size = p->size, given.declared = true;
      *p = given;
    }
  }
  // The current psect is recorded as its position in the list.
  st.cur = static_cast<int>(p - st.psects.data());
}

static void directive_db(const std::vector<std::string> &ops) {
  std::vector<insn_word> bytes;
  for (const std::string &o : ops) {
    // Only double quotes mark a string; each character between them becomes one byte as written,
    // with no escape handling, and a single-quoted operand is evaluated as an expression.
    if (o.size() >= 2 && o.front() == '"' && o.back() == '"') {
      for (size_t i = 1; i + 1 < o.size(); i++) bytes.push_back({static_cast<uint8_t>(o[i]), {}});
      continue;
    }
    field_use f;
    // A byte accepts -128 to 255, signed or unsigned.
    f.v = evaluate(parse_expression(o)), f.width = 8, f.low = -128, f.high = 255;
    bytes.push_back({0, {f}});
  }
  emit_units(bytes, true);
}

// Words of data: in a program-memory psect each value fills one program word of the
// chip's width (a configuration word of 14 bits, say); elsewhere it is two bytes, low
// byte first.
static void directive_dw(const std::vector<std::string> &ops) {
  if (ops.empty()) {
    ASM_MESSAGE(1503, "dw");
    return;
  }
  int width = 16;
  if (current_psect().delta == 2) {
    // Without a known architecture the whole directive emits nothing and the location does not
    // move.
    if (!have_architecture()) return;
    width = state().arch == ARCH_QEL12 ? 12 : 14;
  }
  std::vector<insn_word> words;
  for (const std::string &o : ops) {
    field_use f;
    f.v = evaluate(parse_expression(o)), f.width = width;
    // The range is signed low to unsigned high: for 14 bits, -8192 to 16383.
    f.low = -(int64_t{1} << (width - 1)), f.high = (int64_t{1} << width) - 1;
    words.push_back({0, {f}});
  }
  emit_units(words, false);
}

// A floating constant in the compiler's 24-bit form: the upper three bytes of the IEEE
// single, rounded to nearest (ties to even) from the value as written, low byte first.
static void directive_fcf(const std::vector<std::string> &ops) {
  std::vector<insn_word> bytes;
  for (const std::string &o : ops) {
    char *end;
    double f = strtod(o.c_str(), &end);
    // The whole operand must be a number; a bad operand is reported and skipped, the others are
    // still emitted.
    if (end == o.c_str() || *end) {
      ASM_MESSAGE(1504, o, "bad floating constant");
      continue;
    }
    uint32_t r = float_const_pattern(f, 3);
    // The 24-bit pattern goes out low byte first, one byte per unit.
    for (int i = 0; i < 3; i++) bytes.push_back({static_cast<uint16_t>((r >> (8 * i)) & 0xFF), {}});
  }
  emit_units(bytes, true);
}

static void directive_ds(const std::vector<std::string> &ops) {
  int64_t n;
  if (ops.size() != 1) {
    ASM_MESSAGE(1503, "ds");
    return;
  }
  // A value not yet defined in pass 1 reserves nothing.
  if (!constant_operand(ops[0], n, "ds")) return;
  if (n < 0 || n > 0xFFFFFF) {
    ASM_MESSAGE(1502, n, 0, 0xFFFFFF);
    return;
  }
  note_line_record();
  // The count is in addresses: ds 4 in a psect of delta 2 moves the location by 8 bytes.
  advance(n * current_psect().delta);
}

static void directive_fn(const std::string &d, const std::vector<std::string> &ops) {
  asm_state &st = state();
  static const struct {
    const char *name;
    uint8_t kind;
    int names, numbers;
  } forms[] = {{"fncall", FN_CALLS, 2, 0},   {"fnarg", FN_ARG_CALLS, 2, 0}, {"fnindir", FN_INDIRECT, 1, 1},
               {"fnaddr", FN_ADDRESS_TAKEN, 1, 0}, {"fnsize", FN_SIZES, 1, 2}, {"fnroot", FN_ROOT, 1, 0}};
  for (const auto &f : forms) {
    if (d != f.name) continue;
    if (static_cast<int>(ops.size()) != f.names + f.numbers) {
      ASM_MESSAGE(1503, d);
      return;
    }
    obj_fninfo_entry e;
    e.kind = f.kind;
    // All names are checked before any number, and one bad name drops the entry.
    for (int i = 0; i < f.names; i++)
      if (!name_operand(ops[i], d.c_str())) return;
    e.name1 = ops[0];
    if (f.names == 2) e.name2 = ops[1];
    int64_t n;
    // A number that is not constant leaves its field as the entry was created.
    if (f.numbers >= 1 && constant_operand(ops[f.names], n, d.c_str())) e.n1 = static_cast<uint32_t>(n);
    if (f.numbers >= 2 && constant_operand(ops[f.names + 1], n, d.c_str())) e.n2 = static_cast<uint32_t>(n);
    // Entries are collected only in pass 2, so each appears once.
    if (st.pass == 2) st.fninfo.push_back(e);
    return;
  }
}

static std::string unquote(const std::string &t) {
  std::string s = trim(t);
  // One pair of surrounding double quotes is removed after trimming; other text is returned
  // trimmed.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// Directives that take operands only (no name before them). Returns false when `word` is
// not one of them.
static bool is_directive_word(const std::string &w);

// True when the word is a directive, even if its operands were bad and reported; false sends the
// line on to macros and instructions.
static bool directive(const std::string &word, const std::string &rest) {
  // Most lines are instructions: they are told apart before their operands are split.
  if (!is_directive_word(word)) return false;
  asm_state &st = state();
  // Directives are matched in lower case, so "PSECT" and "psect" are the same.
  std::string d = lower(word);
  std::vector<std::string> ops = split_operands(rest);
  if (d == "psect") {
    directive_psect(ops);
  } else if (d == "global") {
    for (const std::string &o : ops)
      if (name_operand(o, "global")) intern_symbol(o).global = true;
  } else if (d == "ds") {
    directive_ds(ops);
  } else if (d == "db") {
    directive_db(ops);
  } else if (d == "dw") {
    directive_dw(ops);
  } else if (d == "fcf") {
    directive_fcf(ops);
  } else if (d == "dabs") {
    int64_t v[3] = {};
    // The comma expression reports and still returns true, so the line is not also tried as an
    // instruction.
    if (ops.size() != 3) return ASM_MESSAGE(1503, "DABS"), true;
    for (int i = 0; i < 3; i++) constant_operand(ops[i], v[i], "DABS");
    if (st.pass == 2)
      st.resranges.push_back({static_cast<uint8_t>(v[0]), static_cast<uint32_t>(v[1]), static_cast<uint32_t>(v[2])});
  } else if (d == "signat") {
    int64_t n = 0;
    if (ops.size() != 2) return ASM_MESSAGE(1503, "signat"), true;
    if (!name_operand(ops[0], "signat")) return true;
    if (constant_operand(ops[1], n, "signat") && (n < 0 || n > 0xFFFF)) ASM_MESSAGE(1502, n, 0, 0xFFFF);
    if (st.pass == 2) st.signats.push_back({static_cast<uint16_t>(n), ops[0]});
  } else if (d.compare(0, 2, "fn") == 0 && d != "fnconf") {
    if (d != "fncall" && d != "fnarg" && d != "fnindir" && d != "fnaddr" && d != "fnsize" && d != "fnroot")
      return false;
    directive_fn(d, ops);
  } else if (d == "fnconf") {
    if (ops.size() != 3) return ASM_MESSAGE(1503, "FNCONF"), true;
    // fnconf is kept in both passes, and the last one in the source wins.
    st.have_fnconf = true;
    st.fnconf = {ops[0], ops[1], ops[2], false, 0};
  } else if (d == "file") {
    std::string name = unquote(rest);
    // A file symbol is recorded only when the name changes; start_pass clears pending_file, so the
    // first file directive of pass 2 is always recorded.
    if (st.pass == 2 && !name.empty() && name != st.pending_file)
      st.line_syms.push_back({0, SYM_FILE, "", name});
    st.pending_file = name;
  } else if (d == "line") {
    int64_t n;
    // "line #" drops a pending line number.
    if (trim(rest) == "#") st.pending_line = -1;
    else if (constant_operand(rest, n, "line")) st.pending_line = static_cast<int>(n);
  } else if (d == "opt") {
    // Listing and optimisation controls: nothing to do.
  } else if (d == "processor") {
    std::string name = trim(rest);
    if (!name_operand(name, "processor")) return true;
    // Once a chip is chosen, a processor line naming another one is reported (1518); select_chip
    // acts only on its first call.
    if (st.chip && strcasecmp(st.chip->name.c_str(), name.c_str()) != 0)
      ASM_MESSAGE(1518, name, st.chip->name);
    else
      select_chip(name);
  } else if (d == "end") {
    std::string label = trim(rest);
    if (!label.empty() && name_operand(label, "end")) st.have_start = true, st.start_symbol = label;
    // ended stops run_pass's loop and any macro expansion in progress.
    st.ended = true;
  } else {
    return false;
  }
  return true;
}

// ---- lines and macros --------------------------------------------------------------------

static bool is_directive_word(const std::string &w) {
  static const char *const words[] = {"psect", "global", "ds", "db", "dw", "fcf", "dabs", "signat", "fncall",
                                      "fnarg", "fnindir", "fnaddr", "fnsize", "fnroot", "fnconf", "file",
                                      "line", "opt", "processor", "end"};
  static const std::unordered_set<std::string> set(std::begin(words), std::end(words));
  // The lookup is case-insensitive; macro names, checked beside it in is_statement_word, are
  // matched exactly.
  return set.count(lower(w)) != 0;
}

static bool is_statement_word(const std::string &w) {
  return is_directive_word(w) || is_mnemonic(w) || state().macros.count(w);
}

// The text before a ';' that is not inside quotes.
static std::string strip_comment(const std::string &line) {
  char quote = 0;
  for (size_t i = 0; i < line.size(); i++) {
    char c = line[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"') {
      quote = c;
    } else if (c == '\'' && i + 2 < line.size() && line[i + 2] == '\'') {
      i += 2;
    } else if (c == ';') {
      return line.substr(0, i);
    }
  }
  // An unclosed double quote keeps the rest of the line, ';' included.
  return line;
}

static std::string take_word(const std::string &s, size_t &i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) i++;
  size_t start = i;
  while (i < s.size() && is_ident_char(s[i])) i++;
  return s.substr(start, i - start);
}

struct line_source {
  // Lines of a macro being defined go here instead of being assembled.
  macro_def *recording = nullptr;
  std::string recording_name;
  // Nesting depth of macro expansion, limited to 32.
  int depth = 0;
  // Lines that macro calls made in this pass: macros that call each other more than once
  // a line would otherwise grow without end well within the nesting limit.
  long expanded = 0;
};
// At most so many lines come from macro calls in one pass (message 1581).
constexpr long MAX_EXPANDED_LINES = 200000;
static line_source src;

static void process_line(const std::string &raw);

static void expand_macro(const macro_def &m, const std::string &rest) {
  // Beyond 32 nested expansions the call is reported (1527) and dropped.
  if (src.depth >= 32) {
    ASM_MESSAGE(1527);
    return;
  }
  if (src.expanded + static_cast<long>(m.body.size()) > MAX_EXPANDED_LINES) {
    // The limit message is given once per pass: expanded is set above the limit, so later calls in
    // that pass stop silently.
    if (src.expanded <= MAX_EXPANDED_LINES) ASM_MESSAGE(1581, MAX_EXPANDED_LINES);
    src.expanded = MAX_EXPANDED_LINES + 1;
    return;
  }
  src.expanded += static_cast<long>(m.body.size());
  // Arguments are split like operands, so commas inside brackets or quotes stay within one
  // argument.
  std::vector<std::string> args = split_operands(rest);
  src.depth++;
  for (const std::string &body : m.body) {
    std::string out;
    for (size_t i = 0; i < body.size();) {
      if (is_ident_start(body[i])) {
        size_t j = i;
        while (j < body.size() && is_ident_char(body[j])) j++;
        std::string w = body.substr(i, j - i);
        size_t k = 0;
        while (k < m.params.size() && m.params[k] != w) k++;
        // Each whole identifier equal to a parameter becomes the argument at the same position, or
        // nothing when too few were given, even inside quotes or comments: with parameters a, b
        // and the single argument 3, "movlw a+b" becomes "movlw 3+".
        out += k < m.params.size() ? (k < args.size() ? args[k] : "") : w;
        i = j;
      } else {
        out += body[i++];
      }
    }
    process_line(out);
    // A body line that reached end stops the rest of the body.
    if (state().ended) break;
  }
  src.depth--;
}

static void statement(const std::string &word, const std::string &rest) {
  asm_state &st = state();
  if (directive(word, rest)) return;
  auto m = st.macros.find(word);
  if (m != st.macros.end()) {
    // The body is copied because lines of the expansion may redefine this macro, which resets its
    // map entry while its lines are still being read.
    macro_def copy = m->second;
    expand_macro(copy, rest);
    return;
  }
  std::vector<insn_word> words;
  // A word that is neither directive, macro nor mnemonic is reported (1500).
  if (!is_mnemonic(word)) {
    ASM_MESSAGE(1500, word);
    return;
  }
  encode_instruction(word, split_operands(rest), words);
  emit_units(words, false);
}

static void process_line(const std::string &raw) {
  asm_state &st = state();
  std::string line = strip_comment(raw);
  size_t i = 0;
  std::string w1 = take_word(line, i);
  // While a macro is being defined, each line is stored raw, comment and all, until endm, given
  // first or after a label and colon in any case; a macro line inside the body is stored like any
  // other, so the first endm closes the definition.
  if (src.recording) {
    std::string probe = w1;
    size_t j = i;
    if (j < line.size() && line[j] == ':') j++, probe = take_word(line, j);
    if (strcasecmp(probe.c_str(), "endm") == 0) {
      src.recording = nullptr;
      return;
    }
    src.recording->body.push_back(raw);
    return;
  }
  if (w1.empty()) {
    // Text that does not start with a name, such as a number, is reported (1500).
    if (!trim(line).empty()) ASM_MESSAGE(1500, trim(line));
    return;
  }
  if (i < line.size() && line[i] == ':') {  // label with a colon
    i++;
    size_t j = i;
    std::string w2 = take_word(line, j);
    std::string l2 = lower(w2);
    if (l2 == "equ" || l2 == "set" || l2 == "macro") {  // "name: equ value"
      // The colon is removed so "name: equ value" takes the same path as "name equ value".
      line.erase(i - 1, 1);
      i--;
    } else {
      define_label(w1);
      std::string rest = line.substr(i);
      if (trim(rest).empty()) return;
      size_t k = 0;
      std::string w = take_word(rest, k);
      if (w.empty()) return (void)ASM_MESSAGE(1500, trim(rest));
      // After a colon label the next word must be a statement; a second label there is reported by
      // statement.
      return statement(w, rest.substr(k));
    }
  }
  size_t j = i;
  std::string w2 = take_word(line, j);
  std::string l2 = lower(w2);
  if (strcasecmp(w1.c_str(), "endm") == 0) {
    ASM_MESSAGE(1514);
    return;
  }
  if (l2 == "equ" || l2 == "set") {
    define_value(w1, line.substr(j), l2 == "set");
    return;
  }
  if (l2 == "macro") {
    macro_def &m = st.macros[w1];
    // Redefining a macro discards its old parameters and body.
    m = macro_def();
    for (const std::string &p : split_operands(line.substr(j))) m.params.push_back(p);
    src.recording = &m;
    src.recording_name = w1;
    return;
  }
  // Checked before the label forms, so a line starting with a directive, mnemonic or macro name is
  // never read as a label.
  if (is_statement_word(w1)) return statement(w1, line.substr(i));
  if (w2.empty() && trim(line.substr(j)).empty()) {  // a label alone on its line
    define_label(w1);
    return;
  }
  // A line such as "start nop" defines start and assembles nop.
  if (!w2.empty() && is_statement_word(w2)) {  // a label without a colon
    define_label(w1);
    return statement(w2, line.substr(j));
  }
  ASM_MESSAGE(1500, w1);
}

// ---- the passes ----------------------------------------------------------------------------

static void start_pass(int pass) {
  asm_state &st = state();
  st.pass = pass;
  // Only the first psect is kept; pass 1 resets it to an absolute, global, overlaid psect, while
  // pass 2 keeps its attributes and only clears location and size.
  st.psects.resize(1);
  for (psect_info &p : st.psects) p.loc = 0;
  if (pass == 1) {
    st.psects[0] = psect_info();
    st.psects[0].flags = PSECT_GLOBAL | PSECT_OVRLD | PSECT_ABS;
  } else {
    st.psects[0].loc = st.psects[0].size = 0;
  }
  st.cur = 0;
  st.ended = false;
  st.pending_line = -1;
  st.pending_file.clear();
  // Macro recording, nesting and the expansion budget restart with each pass; the macros
  // themselves stay defined.
  src = line_source();
}

// A preprocessor's line marker, `# <line> "<file>"` (flags may follow; without the file
// name the file stays): the next line is that line of that file.
static bool line_marker(const std::string &l, int &number, std::string &file) {
  size_t i = l.find_first_not_of(" \t");
  if (i == std::string::npos || l[i] != '#') return false;
  i = l.find_first_not_of(" \t", i + 1);
  // Leading blanks may come before '#', and the line number must follow at once after any blanks.
  if (i == std::string::npos || !isdigit(static_cast<unsigned char>(l[i]))) return false;
  char *end = nullptr;
  long n = strtol(l.c_str() + i, &end, 10);
  i = static_cast<size_t>(end - l.c_str());
  // Line numbers run from 1 to 0x7FFFFFFF; a marker outside that range is treated as an ordinary
  // line.
  if (n < 1 || n > 0x7FFFFFFF) return false;
  i = l.find_first_not_of(" \t", i);
  if (i == std::string::npos) {
    number = static_cast<int>(n);
    return true;
  }
  if (l[i] != '"') return false;
  size_t close = l.find('"', i + 1);
  if (close == std::string::npos) return false;
  number = static_cast<int>(n);
  file = l.substr(i + 1, close - i - 1);
  return true;
}

static void set_message_file(const std::string &name) {
  asm_state &st = state();
  // The name is stored in the state first, so the pointer given to the message code stays valid
  // until the file changes; the line counter is passed by address, so each message reads the
  // current line.
  st.message_file = name;
  set_message_position(st.message_file.c_str(), &st.line, nullptr, nullptr);
}

static void run_pass(int pass, const std::vector<std::string> &lines) {
  asm_state &st = state();
  // Psects keep their attributes from the first pass, their counters restart.
  std::vector<psect_info> known = st.psects;
  start_pass(pass);
  if (pass == 2) {
    st.psects = known;
    // Pass 2 restores every psect of pass 1 in its pass-1 position, so the psect index from pass 1
    // still matches.
    for (psect_info &p : st.psects) p.loc = 0, p.size = 0;
  }
  // Messages name the line of the source that the line markers give, the listing the
  // line of the file assembled.
  set_message_file(st.file_name);
  int next_line = 1, marked_line;
  std::string marked_file;
  for (size_t n = 0; n < lines.size() && !st.ended; n++) {
    // Reset for each line, so a marker without a file name leaves the current file.
    marked_file = st.message_file;
    bool marker = line_marker(lines[n], marked_line, marked_file);
    if (pass == 2 && !st.opt.listing.empty())
      st.listing.push_back({static_cast<int>(n) + 1, true, current_psect().loc / current_psect().delta, "", lines[n]});
    if (marker) {
      if (marked_file != st.message_file) set_message_file(marked_file);
      next_line = marked_line;
      // A marker line is not assembled; the line after it takes the number it gives, and lines
      // count on from there.
      continue;
    }
    st.line = next_line++;
    process_line(lines[n]);
  }
  // Checked at the end of each pass, so an unclosed definition is reported in both passes.
  if (src.recording) ASM_MESSAGE(1513, src.recording_name);
}

bool assemble_file(const std::string &path) {
  asm_state &st = state();
  FILE *in = open_input_file(path, "source");
  if (!in) return false;
  std::vector<std::string> lines;
  std::string l;
  // The whole source is read into memory first, because both passes walk the same lines.
  for (int c; (c = getc(in)) != EOF;) {
    if (c != '\n') {
      l += static_cast<char>(c);
      continue;
    }
    // A CR before the newline is dropped, so CRLF sources give the same lines.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
    l.clear();
  }
  if (!l.empty() && l.back() == '\r') l.pop_back();
  // A last line without a newline is kept unless it is empty.
  if (!l.empty()) lines.push_back(l);
  fclose(in);
  st.file_name = path;
  run_pass(1, lines);
  // Labels keep their first-pass values for references that come before them.
  for (auto &kv : st.symbols) kv.second.defined_pass = 0;
  run_pass(2, lines);
  st.line = 0;
  // False only when the source could not be opened; errors in the source are reported as messages.
  return true;
}
