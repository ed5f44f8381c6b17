/*
 * Moves object records through their 3-byte headers, reads and writes the fields inside one record
 * through a byte_order_map, and describes each record type once in a layout overload. A layout
 * runs with layout_in to decode and with layout_out to encode, so both sides use the same field
 * order. decode_record picks the reader by type from body_readers and then requires that the data
 * were used exactly; encode_record runs the same layout on the structure held in the variant.
 * read_module collects raw records up to END and takes its maps from the first IDENT long enough
 * to hold them.
 */
#include "objformat.h"

#include <concepts>
#include <cstring>
#include <type_traits>

#include "alert.h"

const char *record_type_name(int type) {
  static const char *const names[] = {"?",        "TEXT",      "PSECT",    "RELOC",     "SYM",        "START",
                                      "END",      "IDENT",     "XPSECT",   "SEGMENT",   "XSYM",       "SIGNAT",
                                      "FNINFO",   "FNCONF",    "SEGSTART", "PSECTLIM",  "LISTRELOC",  "CONDEXPR",
                                      "LISTFIXUP", "MODCOND",  "RESRANGE", "SPACELIMIT", "FNGROUP",   "PSECTBOUND"};
  // Any type outside 1..REC_TYPE_LAST, zero and negatives included, maps to "?".
  return type >= 1 && type <= REC_TYPE_LAST ? names[type] : names[0];
}

bool reloc_is_complex(uint8_t type) {
  // The kind is the high nibble: 0x35 is kind 3 and carries an expression, while 0x25 carries a
  // name.
  uint8_t kind = type >> 4;
  return kind == 0x3 || kind == 0x7 || kind == 0xF;
}

unsigned reloc_field_bytes(uint8_t type) {
  unsigned size = type & 0x0F;
  // From 0xC0 on the nibble counts bits, rounded up to whole bytes (0xD5 is 5 bits in 1 byte);
  // below it counts bytes, and only 1 to 4 are valid.
  if (type >= 0xC0) return size ? (size + 7) / 8 : 0;
  return size >= 1 && size <= 4 ? size : 0;
}

uint32_t reloc_field_mask(uint8_t type) {
  unsigned size = type & 0x0F;
  // 0x12 gives 16 bits and mask 0xFFFF; 0xD3 gives 3 bits and mask 0x7.
  unsigned bits = type >= 0xC0 ? size : 8 * size;
  if (bits == 0 || (type < 0xC0 && size > 4)) return 0;
  // A 32-bit field is handled apart because shifting 1 left by 32 is undefined.
  return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
}

static const expr_op_info expr_ops[] = {
    {EXPR_END, "end", EXPR_NO_OPERAND, 0, 0},
    {EXPR_LOW, "low", EXPR_NO_OPERAND, 1, 1},
    {EXPR_HIGH, "high", EXPR_NO_OPERAND, 1, 1},
    {EXPR_CONST, "const", EXPR_U32_OPERAND, 0, 1},
    {EXPR_ADD, "add", EXPR_NO_OPERAND, 2, 1},
    {EXPR_SUB, "sub", EXPR_NO_OPERAND, 2, 1},
    {EXPR_MUL, "mul", EXPR_NO_OPERAND, 2, 1},
    {EXPR_DIV, "div", EXPR_NO_OPERAND, 2, 1},
    {EXPR_SHL, "shl", EXPR_NO_OPERAND, 2, 1},
    {EXPR_SHR, "shr", EXPR_NO_OPERAND, 2, 1},
    {EXPR_AND, "and", EXPR_NO_OPERAND, 2, 1},
    {EXPR_OR, "or", EXPR_NO_OPERAND, 2, 1},
    {EXPR_XOR, "xor", EXPR_NO_OPERAND, 2, 1},
    {EXPR_NOT, "not", EXPR_NO_OPERAND, 1, 1},
    {EXPR_NEG, "neg", EXPR_NO_OPERAND, 1, 1},
    {EXPR_BITFIELD, "bitfield", EXPR_NO_OPERAND, 2, 1},
    {EXPR_PSECT, "psect", EXPR_NAME_OPERAND, 0, 1},
    {EXPR_MOD, "mod", EXPR_NO_OPERAND, 2, 1},
    {EXPR_RANGE, "range", EXPR_NO_OPERAND, 2, 0},
    {EXPR_RANGE_NAME, "rangename", EXPR_NAME_OPERAND, 0, 0},
    {EXPR_DEFINED, "defined", EXPR_NAME_OPERAND, 0, 1},
    {EXPR_PACK, "pack", EXPR_NO_OPERAND, 1, 1},
    {EXPR_ASR, "asr", EXPR_NO_OPERAND, 2, 1},
    {EXPR_ABS, "abs", EXPR_NO_OPERAND, 1, 1},
    {EXPR_SYM, "sym", EXPR_NAME_OPERAND, 0, 1},
    {EXPR_PCREL_PSECT, "pcrel_psect", EXPR_NAME_OPERAND, 0, 1},
    {EXPR_PCREL_SYM, "pcrel_sym", EXPR_NAME_OPERAND, 0, 1},
    {EXPR_SELECTOR, "selector", EXPR_NAME_OPERAND, 0, 1},
    {EXPR_SYM_SELECTOR, "sym_selector", EXPR_NAME_OPERAND, 0, 1},
};

// A linear search, because the operator codes are not contiguous: 23 jumps to 32 and beyond.
const expr_op_info *find_expr_op(uint8_t op) {
  for (const expr_op_info &i : expr_ops)
    if (i.op == op) return &i;
  return nullptr;
}

// Field byte positions: m4[n] holds the byte of significance n; a 24-bit field uses the
// first three significances of the map, starting at m4[1] when the map is not
// little-endian at its low end.
static const uint8_t *map24(const byte_order_map &m) { return m.m4[0] == 0 ? m.m4 : m.m4 + 1; }

uint16_t get_u16(const uint8_t *p, const byte_order_map &m) {
  // Only the low bit of each map entry is used, so the read never leaves the two bytes.
  return static_cast<uint16_t>(p[m.m2[0] & 1] | p[m.m2[1] & 1] << 8);
}

uint32_t get_u24(const uint8_t *p, const byte_order_map &m) {
  const uint8_t *pos = map24(m);
  uint32_t v = 0;
  // Taking positions mod 3 keeps them inside the field. A big-endian map {3,2,1,0} starts at m4+1,
  // giving {2,1,0}, so p[2] is the low byte and p[0] the high one.
  for (int n = 0; n < 3; n++) v |= static_cast<uint32_t>(p[pos[n] % 3]) << (8 * n);
  return v;
}

uint32_t get_u32(const uint8_t *p, const byte_order_map &m) {
  uint32_t v = 0;
  // Masking with 3 keeps every position inside the four bytes.
  for (int n = 0; n < 4; n++) v |= static_cast<uint32_t>(p[m.m4[n] & 3]) << (8 * n);
  return v;
}

void put_u16(uint8_t *p, uint16_t v, const byte_order_map &m) {
  p[m.m2[0] & 1] = static_cast<uint8_t>(v);
  p[m.m2[1] & 1] = static_cast<uint8_t>(v >> 8);
}

void put_u24(uint8_t *p, uint32_t v, const byte_order_map &m) {
  const uint8_t *pos = map24(m);
  // Mirrors get_u24, so a value written and read back with the same map comes out unchanged.
  for (int n = 0; n < 3; n++) p[pos[n] % 3] = static_cast<uint8_t>(v >> (8 * n));
}

void put_u32(uint8_t *p, uint32_t v, const byte_order_map &m) {
  for (int n = 0; n < 4; n++) p[m.m4[n] & 3] = static_cast<uint8_t>(v >> (8 * n));
}

read_status read_record(FILE *f, object_record &r) {
  uint8_t head[3];
  size_t got = fread(head, 1, 3, f);
  // No bytes at end of file is a clean end; a header cut after one or two bytes is an error.
  if (got == 0 && feof(f)) return READ_EOF;
  if (got != 3) {
    message(505);
    return READ_FAILED;
  }
  // No map is passed in, so the length is always low byte first: bytes 0x10 0x01 give 272.
  unsigned length = head[0] | head[1] << 8;
  r.type = head[2];
  // Checked before resizing, so a bad length never allocates or reads more than 509 bytes.
  if (length > RECORD_MAX_DATA) {
    message(506, 3, length);
    return READ_FAILED;
  }
  r.data.resize(length);
  if (length && fread(r.data.data(), 1, length, f) != length) {
    message(1044);
    return READ_FAILED;
  }
  if (r.type == 0 || r.type > REC_TYPE_LAST) {
    message(380, static_cast<int>(r.type));
    return READ_BAD_TYPE;
  }
  return READ_OK;
}

bool write_record(FILE *f, const object_record &r) {
  // Refused before anything is written, so no partial header reaches the stream.
  if (r.data.size() > RECORD_MAX_DATA) return false;
  uint8_t head[3] = {static_cast<uint8_t>(r.data.size()), static_cast<uint8_t>(r.data.size() >> 8), r.type};
  if (fwrite(head, 1, 3, f) != 3) return false;
  return r.data.empty() || fwrite(r.data.data(), 1, r.data.size(), f) == r.data.size();
}

uint8_t field_reader::u8() {
  // With nothing left, pos is already at the end; the wider reads below move pos to the end on
  // failure, so after one short read every later field fails and more() is false.
  if (left() < 1) return bad = true, 0;
  return data[pos++];
}

uint16_t field_reader::u16() {
  if (left() < 2) return bad = true, pos = data.size(), 0;
  uint16_t v = get_u16(data.data() + pos, map);
  pos += 2;
  return v;
}

uint32_t field_reader::u24() {
  if (left() < 3) return bad = true, pos = data.size(), 0;
  uint32_t v = get_u24(data.data() + pos, map);
  pos += 3;
  return v;
}

uint32_t field_reader::u32() {
  if (left() < 4) return bad = true, pos = data.size(), 0;
  uint32_t v = get_u32(data.data() + pos, map);
  pos += 4;
  return v;
}

std::string field_reader::name() {
  const uint8_t *start = data.data() + pos;
  // memchr is bounded by the bytes left, and is not called at all when none are, so a name without
  // its NUL is caught instead of being read past the data.
  const void *nul = left() ? memchr(start, 0, left()) : nullptr;
  if (!nul) return bad = true, pos = data.size(), std::string();
  std::string s(reinterpret_cast<const char *>(start));
  // Skips the name and its NUL.
  pos += s.size() + 1;
  return s;
}

std::vector<uint8_t> field_reader::bytes(size_t n) {
  if (left() < n) return bad = true, pos = data.size(), std::vector<uint8_t>();
  std::vector<uint8_t> b(data.begin() + pos, data.begin() + pos + n);
  pos += n;
  return b;
}

std::vector<uint8_t> field_reader::rest() { return bytes(left()); }

std::vector<uint8_t> field_reader::expr() {
  // expr_length walks the operators to find the end operator; 0 means malformed, which marks the
  // reader bad and ends it.
  size_t n = expr_length(data.data() + pos, left());
  if (n == 0) return bad = true, pos = data.size(), std::vector<uint8_t>();
  return bytes(n);
}

void field_writer::u16(uint16_t v) {
  data.resize(data.size() + 2);
  // Grows first, then writes into the last two bytes through the map.
  put_u16(data.data() + data.size() - 2, v, map);
}

void field_writer::u24(uint32_t v) {
  data.resize(data.size() + 3);
  put_u24(data.data() + data.size() - 3, v, map);
}

void field_writer::u32(uint32_t v) {
  data.resize(data.size() + 4);
  put_u32(data.data() + data.size() - 4, v, map);
}

void field_writer::name(const std::string &s) {
  data.insert(data.end(), s.begin(), s.end());
  data.push_back(0);
}

size_t expr_length(const uint8_t *p, size_t avail) {
  size_t i = 0;
  while (i < avail) {
    const expr_op_info *info = find_expr_op(p[i++]);
    if (!info) return 0;
    if (info->op == EXPR_END) return i;
    if (info->operand == EXPR_U32_OPERAND) {
      // The 4 constant bytes are skipped without a check; if they pass avail, the loop exits and 0
      // is returned because no end operator was met.
      i += 4;
    } else if (info->operand == EXPR_NAME_OPERAND) {
      const void *nul = i < avail ? memchr(p + i, 0, avail - i) : nullptr;
      if (!nul) return 0;
      // Continues just past the name's NUL. Example: bytes 16 't' 0 0 read as psect "t" followed
      // by end, giving length 4.
      i = static_cast<size_t>(static_cast<const uint8_t *>(nul) - p) + 1;
    }
  }
  // The bytes ran out before an end operator.
  return 0;
}

std::string expr_text(const std::vector<uint8_t> &e, const byte_order_map &map) {
  std::string out;
  size_t i = 0;
  while (i < e.size()) {
    const expr_op_info *info = find_expr_op(e[i++]);
    // An unknown operator ends the text with "?", since the size of whatever follows it is not
    // known.
    if (!info) return out + (out.empty() ? "" : ", ") + "?";
    if (info->op == EXPR_END) break;
    if (!out.empty()) out += ", ";
    out += info->name;
    if (info->operand == EXPR_U32_OPERAND && i + 4 <= e.size()) {
      char buf[16];
      // The constant is read through the module's map, like any 4-byte field.
      snprintf(buf, sizeof buf, " 0x%X", get_u32(e.data() + i, map));
      out += buf;
      i += 4;
    } else if (info->operand == EXPR_NAME_OPERAND) {
      std::string name;
      while (i < e.size() && e[i]) name += static_cast<char>(e[i++]);
      // Steps over the NUL; for a name cut short, i passes the end and the loop stops.
      i++;
      out += " " + name;
    }
  }
  return out;
}

bool ident_maps(const object_record &r, byte_order_map &map) {
  // An IDENT record's data start with the 4-byte map and then the 2-byte map; only those 6 bytes
  // are needed here.
  if (r.data.size() < 6) return false;
  memcpy(map.m4, r.data.data(), 4);
  memcpy(map.m2, r.data.data() + 4, 2);
  return true;
}

// ---- record layouts ----------------------------------------------------------------
//
// Each record type's fields are listed once, in a layout function that a reader side
// (layout_in: each call takes the next field into the structure) and a writer side
// (layout_out: each call appends the field) both run, so that decoding and encoding agree
// by construction.

namespace {

// Accepts both the structure and its const form, so one layout overload serves the reader
// (mutable) and the writer (const).
template <class T, class R>
concept record_of = std::same_as<std::remove_const_t<T>, R>;

// Reader side. Errors collect in f.bad instead of stopping the layout, so each layout runs to its
// end and decode_record checks the outcome once.
struct layout_in {
  static constexpr bool reading = true;
  field_reader &f;
  void u8(uint8_t &v) { v = f.u8(); }
  // Any integer member can take these fields, so a 16-bit field can fill a 32-bit member such as
  // n1 of FNINFO.
  template <class T> void u16(T &v) { v = f.u16(); }
  template <class T> void u32(T &v) { v = f.u32(); }
  void name(std::string &s) { s = f.name(); }
  void expr(std::vector<uint8_t> &e) { e = f.expr(); }
  void rest(std::vector<uint8_t> &b) { b = f.rest(); }
  void fixed(std::vector<uint8_t> &b, size_t n) { b = f.bytes(n); }
  // The bytes up to data offset end (given by an earlier field).
  void up_to(std::vector<uint8_t> &b, uint8_t end) {
    // An end offset that points back into fields already read marks the record bad.
    if (end < f.pos) f.bad = true;
    else b = f.bytes(end - f.pos);
  }
  void maps(byte_order_map &m) {
    std::vector<uint8_t> b = f.bytes(6);
    // A short read leaves the maps unchanged; bytes has already marked the reader bad.
    if (b.size() == 6) memcpy(m.m4, b.data(), 4), memcpy(m.m2, b.data() + 4, 2);
  }
  // An optional tail: present when at least need bytes are left.
  bool present(bool &flag, size_t need) { return flag = f.left() >= need; }
  void invalid() { f.bad = true; }
  template <class E> void entries(std::vector<E> &list);
};

// Writer side: the same calls append the fields. present returns the structure's own flag, and
// invalid adds nothing.
struct layout_out {
  static constexpr bool reading = false;
  field_writer &w;
  void u8(uint8_t v) { w.u8(v); }
  // Wider members are cut to 16 bits when written.
  template <class T> void u16(const T &v) { w.u16(static_cast<uint16_t>(v)); }
  template <class T> void u32(const T &v) { w.u32(static_cast<uint32_t>(v)); }
  void name(const std::string &s) { w.name(s); }
  void expr(const std::vector<uint8_t> &e) { w.bytes(e); }
  void rest(const std::vector<uint8_t> &b) { w.bytes(b); }
  void fixed(const std::vector<uint8_t> &b, size_t n) {
    // Pads with zeros or cuts to exactly n bytes, so a fixed field always takes its full width.
    std::vector<uint8_t> sized = b;
    sized.resize(n);
    w.bytes(sized);
  }
  // The offset is not used here: the gap is written as it is, and the offset byte before it was
  // computed from the gap's size.
  void up_to(const std::vector<uint8_t> &b, uint8_t) { w.bytes(b); }
  void maps(const byte_order_map &m) {
    for (uint8_t b : m.m4) w.u8(b);
    for (uint8_t b : m.m2) w.u8(b);
  }
  bool present(bool flag, size_t) { return flag; }
  void invalid() {}
  template <class E> void entries(const std::vector<E> &list);
};

// Used for the plain names that make up FNGROUP.
template <class F, record_of<std::string> T> void layout(F &f, T &s) { f.name(s); }

template <class F, record_of<obj_text> T> void layout(F &f, T &t) {
  // The text bytes take everything left in the record.
  f.u32(t.offset), f.name(t.psect), f.rest(t.bytes);
}

template <class F, record_of<obj_psect> T> void layout(F &f, T &p) { f.u16(p.flags), f.name(p.name); }

template <class F, record_of<obj_reloc_entry> T> void layout(F &f, T &e) {
  f.u16(e.offset), f.u8(e.type);
  // The type byte is handled just above, so reader and writer take the same branch: an expression
  // for complex types, a name for the rest.
  if (reloc_is_complex(e.type))
    f.expr(e.expr);
  else
    f.name(e.name);
}

template <class F, record_of<obj_reloc> T> void layout(F &f, T &r) { f.entries(r.entries); }

template <class F, record_of<obj_sym_entry> T> void layout(F &f, T &e) {
  f.u32(e.value), f.u16(e.flags), f.name(e.psect), f.name(e.name);
}

template <class F, record_of<obj_sym> T> void layout(F &f, T &s) { f.entries(s.entries); }

template <class F, record_of<obj_start> T> void layout(F &f, T &s) { f.u32(s.address), f.name(s.psect); }

template <class F, record_of<obj_end> T> void layout(F &f, T &e) { f.u16(e.value); }

template <class F, record_of<obj_ident> T> void layout(F &f, T &i) {
  f.maps(i.map), f.name(i.machine);
  // A record that ends after the machine name reads as has_version false and version 0.0, and it
  // is written back without the two bytes.
  if (f.present(i.has_version, 2)) {
    f.u8(i.major), f.u8(i.minor);
  } else if constexpr (F::reading) {
    i.major = i.minor = 0;
  }
}

template <class F, record_of<obj_xpsect> T> void layout(F &f, T &x) {
  f.u32(x.max_size), f.u16(x.boundary), f.u16(x.selector);
  f.u8(x.space), f.u8(x.delta), f.u8(x.spare), f.u8(x.attribute);
  f.name(x.name), f.name(x.cls);
  // Present when at least one byte remains, so an empty parent (just a NUL) stays distinct from no
  // parent.
  if (f.present(x.has_parent, 1)) f.name(x.parent);
}

template <class F, record_of<obj_segment> T> void layout(F &f, T &s) {
  f.u32(s.length), f.u32(s.load), f.u16(s.selector), f.u16(s.zero), f.u32(s.link), f.name(s.name);
}

template <class F, record_of<obj_xsym_entry> T> void layout(F &f, T &e) {
  f.u32(e.value), f.u16(e.flags), f.u16(e.selector), f.name(e.psect), f.name(e.name);
}

template <class F, record_of<obj_xsym> T> void layout(F &f, T &s) { f.entries(s.entries); }

template <class F, record_of<obj_signat_entry> T> void layout(F &f, T &e) { f.u16(e.signature), f.name(e.name); }

template <class F, record_of<obj_signat> T> void layout(F &f, T &s) { f.entries(s.entries); }

template <class F, record_of<obj_fninfo_entry> T> void layout(F &f, T &e) {
  f.u8(e.kind);
  // Each kind has its own fields. An unknown kind marks the reader bad; when writing, only the
  // kind byte goes out.
  switch (e.kind) {
    case FN_CALLS:
    case FN_ARG_CALLS:
    case FN_ROOT_OF:
      f.name(e.name1), f.name(e.name2);
      break;
    case FN_INDIRECT:
    case FN_ARG_INDIRECT:
      f.name(e.name1), f.u16(e.n1);
      break;
    case FN_ADDRESS_TAKEN:
    case FN_ROOT:
      f.name(e.name1);
      break;
    case FN_SIZES:
      f.name(e.name1), f.u32(e.n1), f.u32(e.n2);
      break;
    case FN_GROUP_REACHES:
      f.u16(e.n1), f.u16(e.n2);
      break;
    default:
      f.invalid();
  }
}

template <class F, record_of<obj_fninfo> T> void layout(F &f, T &fi) { f.entries(fi.entries); }

template <class F, record_of<obj_fnconf> T> void layout(F &f, T &c) {
  f.name(c.psect), f.name(c.local_prefix), f.name(c.arg_prefix);
  // The depth is taken when at least one byte remains after the three names.
  if (f.present(c.has_depth, 1)) f.u16(c.depth);
}

template <class F, record_of<obj_psectlim> T> void layout(F &f, T &p) {
  // The 12 bytes between the limit and the name are kept as they are.
  f.u32(p.limit), f.fixed(p.spare, 12), f.name(p.psect);
}

template <class F, record_of<obj_listreloc> T> void layout(F &f, T &l) { f.name(l.list_side), f.name(l.listing); }

template <class F, record_of<obj_condexpr> T> void layout(F &f, T &c) { f.rest(c.text); }

template <class F, record_of<obj_listfixup> T> void layout(F &f, T &l) {
  // A 4-byte field, three single bytes, then an expression that runs to its own end operator.
  f.fixed(l.field, 4), f.u8(l.offset), f.u8(l.type), f.u8(l.digits), f.expr(l.expr);
}

template <class F, record_of<obj_modcond> T> void layout(F &f, T &m) { f.expr(m.expr); }

template <class F, record_of<obj_resrange_entry> T> void layout(F &f, T &e) {
  f.u8(e.space), f.u32(e.address), f.u32(e.size);
}

template <class F, record_of<obj_resrange> T> void layout(F &f, T &r) { f.entries(r.entries); }

template <class F, record_of<obj_spacelimit> T> void layout(F &f, T &s) { f.u8(s.space), f.u32(s.limit); }

template <class F, record_of<obj_fngroup> T> void layout(F &f, T &g) { f.u16(g.group), f.entries(g.names); }

// The first byte is the data offset of the psect name: the fixed part is 11 bytes, and
// the bytes between it and the name are kept as they are.
template <class F, record_of<obj_psectbound> T> void layout(F &f, T &b) {
  // When writing, the offset is computed from the gap: no gap gives 11. When reading, the stored
  // byte overwrites it after the 11-byte fixed part is read, and up_to takes the bytes from there
  // to it: 14 gives a 3-byte gap, and less than 11 is bad.
  uint8_t at = static_cast<uint8_t>(11 + b.gap.size());
  f.u8(at), f.u16(b.flags), f.u32(b.low), f.u32(b.high), f.up_to(b.gap, at), f.name(b.psect), f.name(b.second);
}

template <class E> void layout_in::entries(std::vector<E> &list) {
  // Reads entries until the data run out or one fails, so a record may hold any number of entries,
  // none included.
  while (f.more() && !f.bad) {
    E e;
    layout(*this, e);
    list.push_back(std::move(e));
  }
}

template <class E> void layout_out::entries(const std::vector<E> &list) {
  for (const E &e : list) layout(*this, e);
}

// Decodes into a fresh structure of type R and moves it into the variant, which records which type
// was chosen.
template <class R> void read_as(field_reader &f, obj_any &body) {
  R r;
  layout_in in{f};
  layout(in, r);
  body = std::move(r);
}

// The structure of each record type, by type number.
using body_reader = void (*)(field_reader &f, obj_any &body);
// Indexed by type number. Slot 0 is never called because decode_record rejects type 0 first, and
// SEGSTART (14) shares obj_start with START.
const body_reader body_readers[REC_TYPE_LAST + 1] = {
    nullptr,                    read_as<obj_text>,      read_as<obj_psect>,     read_as<obj_reloc>,
    read_as<obj_sym>,           read_as<obj_start>,     read_as<obj_end>,       read_as<obj_ident>,
    read_as<obj_xpsect>,        read_as<obj_segment>,   read_as<obj_xsym>,      read_as<obj_signat>,
    read_as<obj_fninfo>,        read_as<obj_fnconf>,    read_as<obj_start>,     read_as<obj_psectlim>,
    read_as<obj_listreloc>,     read_as<obj_condexpr>,  read_as<obj_listfixup>, read_as<obj_modcond>,
    read_as<obj_resrange>,      read_as<obj_spacelimit>, read_as<obj_fngroup>,  read_as<obj_psectbound>,
};

}  // namespace

bool decode_record(const object_record &r, const byte_order_map &map, obj_decoded &out) {
  field_reader f(r.data, map);
  out.type = r.type;
  // The body is reset before the type check, so a rejected record leaves no earlier body behind.
  out.body = std::monostate();
  if (r.type == 0 || r.type > REC_TYPE_LAST) return false;
  body_readers[r.type](f, out.body);
  // Leftover bytes count as failure, just as missing ones do.
  return !f.bad && !f.more();
}

object_record encode_record(const obj_decoded &d, const byte_order_map &map) {
  field_writer w(map);
  layout_out out{w};
  std::visit(
      [&out](const auto &body) {
        // A monostate body writes no fields and gives a record with empty data.
        if constexpr (!std::is_same_v<std::decay_t<decltype(body)>, std::monostate>) layout(out, body);
      },
      d.body);
  object_record r;
  r.type = d.type;
  r.data = std::move(w.data);
  return r;
}

void record_packer::add(const std::vector<uint8_t> &entry) {
  // Starts a new record when the last one would pass 509 bytes: with 500 bytes held, a 10-byte
  // entry starts a fresh record.
  if (records.empty() || records.back().data.size() + entry.size() > RECORD_MAX_DATA) {
    records.emplace_back();
    records.back().type = type;
  }
  std::vector<uint8_t> &d = records.back().data;
  d.insert(d.end(), entry.begin(), entry.end());
}

std::vector<uint8_t> encode_sym_entry(const obj_sym_entry &e, const byte_order_map &map) {
  // Encodes a record with one entry and keeps only its data, so an entry has exactly the bytes
  // that a full record would give it.
  return encode_record({REC_SYM, obj_sym{{e}}}, map).data;
}

std::vector<uint8_t> encode_reloc_entry(const obj_reloc_entry &e, const byte_order_map &map) {
  return encode_record({REC_RELOC, obj_reloc{{e}}}, map).data;
}

std::vector<uint8_t> encode_signat_entry(const obj_signat_entry &e, const byte_order_map &map) {
  return encode_record({REC_SIGNAT, obj_signat{{e}}}, map).data;
}

std::vector<uint8_t> encode_fninfo_entry(const obj_fninfo_entry &e, const byte_order_map &map) {
  return encode_record({REC_FNINFO, obj_fninfo{{e}}}, map).data;
}

std::vector<uint8_t> encode_resrange_entry(const obj_resrange_entry &e, const byte_order_map &map) {
  return encode_record({REC_RESRANGE, obj_resrange{{e}}}, map).data;
}

bool read_module(FILE *f, object_module &m) {
  bool seen_ident = false;
  for (;;) {
    object_record r;
    read_status s = read_record(f, r);
    // A record of unknown type is kept and reading continues; only a failed read or the end of the
    // stream stops the loop.
    if (s == READ_EOF || s == READ_FAILED) return false;
    // Once an IDENT has given its maps, later ones leave them alone; the records themselves stay
    // as raw bytes.
    if (r.type == REC_IDENT && !seen_ident) seen_ident = ident_maps(r, m.map);
    m.records.push_back(std::move(r));
    if (m.records.back().type == REC_END) return true;
  }
}

bool write_module(FILE *f, const object_module &m) {
  // Stops at the first record that cannot be written.
  for (const object_record &r : m.records)
    if (!write_record(f, r)) return false;
  return true;
}
