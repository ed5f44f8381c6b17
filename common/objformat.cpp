#include "objformat.h"

#include <cstring>

#include "alert.h"

const char *record_type_name(int type) {
  static const char *const names[] = {"?",        "TEXT",      "PSECT",    "RELOC",     "SYM",        "START",
                                      "END",      "IDENT",     "XPSECT",   "SEGMENT",   "XSYM",       "SIGNAT",
                                      "FNINFO",   "FNCONF",    "SEGSTART", "PSECTLIM",  "LISTRELOC",  "CONDEXPR",
                                      "LISTFIXUP", "MODCOND",  "RESRANGE", "SPACELIMIT", "FNGROUP",   "PSECTBOUND"};
  return type >= 1 && type <= REC_TYPE_LAST ? names[type] : names[0];
}

bool reloc_is_complex(uint8_t type) {
  uint8_t kind = type >> 4;
  return kind == 0x3 || kind == 0x7 || kind == 0xF;
}

unsigned reloc_field_bytes(uint8_t type) {
  unsigned size = type & 0x0F;
  if (type >= 0xC0) return size ? (size + 7) / 8 : 0;
  return size >= 1 && size <= 4 ? size : 0;
}

uint32_t reloc_field_mask(uint8_t type) {
  unsigned size = type & 0x0F;
  unsigned bits = type >= 0xC0 ? size : 8 * size;
  if (bits == 0 || (type < 0xC0 && size > 4)) return 0;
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
  return static_cast<uint16_t>(p[m.m2[0] & 1] | p[m.m2[1] & 1] << 8);
}

uint32_t get_u24(const uint8_t *p, const byte_order_map &m) {
  const uint8_t *pos = map24(m);
  uint32_t v = 0;
  for (int n = 0; n < 3; n++) v |= static_cast<uint32_t>(p[pos[n] % 3]) << (8 * n);
  return v;
}

uint32_t get_u32(const uint8_t *p, const byte_order_map &m) {
  uint32_t v = 0;
  for (int n = 0; n < 4; n++) v |= static_cast<uint32_t>(p[m.m4[n] & 3]) << (8 * n);
  return v;
}

void put_u16(uint8_t *p, uint16_t v, const byte_order_map &m) {
  p[m.m2[0] & 1] = static_cast<uint8_t>(v);
  p[m.m2[1] & 1] = static_cast<uint8_t>(v >> 8);
}

void put_u24(uint8_t *p, uint32_t v, const byte_order_map &m) {
  const uint8_t *pos = map24(m);
  for (int n = 0; n < 3; n++) p[pos[n] % 3] = static_cast<uint8_t>(v >> (8 * n));
}

void put_u32(uint8_t *p, uint32_t v, const byte_order_map &m) {
  for (int n = 0; n < 4; n++) p[m.m4[n] & 3] = static_cast<uint8_t>(v >> (8 * n));
}

read_status read_record(FILE *f, object_record &r) {
  uint8_t head[3];
  size_t got = fread(head, 1, 3, f);
  if (got == 0 && feof(f)) return READ_EOF;
  if (got != 3) {
    message(505);
    return READ_FAILED;
  }
  unsigned length = head[0] | head[1] << 8;
  r.type = head[2];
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
  if (r.data.size() > RECORD_MAX_DATA) return false;
  uint8_t head[3] = {static_cast<uint8_t>(r.data.size()), static_cast<uint8_t>(r.data.size() >> 8), r.type};
  if (fwrite(head, 1, 3, f) != 3) return false;
  return r.data.empty() || fwrite(r.data.data(), 1, r.data.size(), f) == r.data.size();
}

uint8_t field_reader::u8() {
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
  const void *nul = left() ? memchr(start, 0, left()) : nullptr;
  if (!nul) return bad = true, pos = data.size(), std::string();
  std::string s(reinterpret_cast<const char *>(start));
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
  size_t n = expr_length(data.data() + pos, left());
  if (n == 0) return bad = true, pos = data.size(), std::vector<uint8_t>();
  return bytes(n);
}

void field_writer::u16(uint16_t v) {
  data.resize(data.size() + 2);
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
      i += 4;
    } else if (info->operand == EXPR_NAME_OPERAND) {
      const void *nul = i < avail ? memchr(p + i, 0, avail - i) : nullptr;
      if (!nul) return 0;
      i = static_cast<size_t>(static_cast<const uint8_t *>(nul) - p) + 1;
    }
  }
  return 0;
}

std::string expr_text(const std::vector<uint8_t> &e, const byte_order_map &map) {
  std::string out;
  size_t i = 0;
  while (i < e.size()) {
    const expr_op_info *info = find_expr_op(e[i++]);
    if (!info) return out + (out.empty() ? "" : ", ") + "?";
    if (info->op == EXPR_END) break;
    if (!out.empty()) out += ", ";
    out += info->name;
    if (info->operand == EXPR_U32_OPERAND && i + 4 <= e.size()) {
      char buf[16];
      snprintf(buf, sizeof buf, " 0x%X", get_u32(e.data() + i, map));
      out += buf;
      i += 4;
    } else if (info->operand == EXPR_NAME_OPERAND) {
      std::string name;
      while (i < e.size() && e[i]) name += static_cast<char>(e[i++]);
      i++;
      out += " " + name;
    }
  }
  return out;
}

bool ident_maps(const object_record &r, byte_order_map &map) {
  if (r.data.size() < 6) return false;
  memcpy(map.m4, r.data.data(), 4);
  memcpy(map.m2, r.data.data() + 4, 2);
  return true;
}

// ---- decoding ------------------------------------------------------------------------

static obj_reloc_entry read_reloc_entry(field_reader &f) {
  obj_reloc_entry e;
  e.offset = f.u16();
  e.type = f.u8();
  if (reloc_is_complex(e.type))
    e.expr = f.expr();
  else
    e.name = f.name();
  return e;
}

static obj_fninfo_entry read_fninfo_entry(field_reader &f) {
  obj_fninfo_entry e;
  e.kind = f.u8();
  switch (e.kind) {
    case FN_CALLS:
    case FN_ARG_CALLS:
    case FN_ROOT_OF:
      e.name1 = f.name(), e.name2 = f.name();
      break;
    case FN_INDIRECT:
    case FN_ARG_INDIRECT:
      e.name1 = f.name(), e.n1 = f.u16();
      break;
    case FN_ADDRESS_TAKEN:
    case FN_ROOT:
      e.name1 = f.name();
      break;
    case FN_SIZES:
      e.name1 = f.name(), e.n1 = f.u32(), e.n2 = f.u32();
      break;
    case FN_GROUP_REACHES:
      e.n1 = f.u16(), e.n2 = f.u16();
      break;
    default:
      f.bad = true;
  }
  return e;
}

static bool decode_body(field_reader &f, uint8_t type, obj_any &body) {
  switch (type) {
    case REC_TEXT: {
      obj_text t;
      t.offset = f.u32(), t.psect = f.name(), t.bytes = f.rest();
      body = t;
      break;
    }
    case REC_PSECT: {
      obj_psect p;
      p.flags = f.u16(), p.name = f.name();
      body = p;
      break;
    }
    case REC_RELOC: {
      obj_reloc r;
      while (f.more() && !f.bad) r.entries.push_back(read_reloc_entry(f));
      body = r;
      break;
    }
    case REC_SYM: {
      obj_sym s;
      while (f.more() && !f.bad) {
        obj_sym_entry e;
        e.value = f.u32(), e.flags = f.u16(), e.psect = f.name(), e.name = f.name();
        s.entries.push_back(e);
      }
      body = s;
      break;
    }
    case REC_START:
    case REC_SEGSTART: {
      obj_start s;
      s.address = f.u32(), s.psect = f.name();
      body = s;
      break;
    }
    case REC_END: {
      obj_end e;
      e.value = f.u16();
      body = e;
      break;
    }
    case REC_IDENT: {
      obj_ident i;
      std::vector<uint8_t> maps = f.bytes(6);
      if (maps.size() == 6) memcpy(i.map.m4, maps.data(), 4), memcpy(i.map.m2, maps.data() + 4, 2);
      i.machine = f.name();
      i.has_version = f.left() >= 2;
      if (i.has_version)
        i.major = f.u8(), i.minor = f.u8();
      else
        i.major = i.minor = 0;
      body = i;
      break;
    }
    case REC_XPSECT: {
      obj_xpsect x;
      x.max_size = f.u32(), x.boundary = f.u16(), x.selector = f.u16();
      x.space = f.u8(), x.delta = f.u8(), x.spare = f.u8(), x.attribute = f.u8();
      x.name = f.name(), x.cls = f.name();
      x.has_parent = f.more();
      if (x.has_parent) x.parent = f.name();
      body = x;
      break;
    }
    case REC_SEGMENT: {
      obj_segment s;
      s.length = f.u32(), s.load = f.u32(), s.selector = f.u16(), s.zero = f.u16(), s.link = f.u32();
      s.name = f.name();
      body = s;
      break;
    }
    case REC_XSYM: {
      obj_xsym s;
      while (f.more() && !f.bad) {
        obj_xsym_entry e;
        e.value = f.u32(), e.flags = f.u16(), e.selector = f.u16(), e.psect = f.name(), e.name = f.name();
        s.entries.push_back(e);
      }
      body = s;
      break;
    }
    case REC_SIGNAT: {
      obj_signat s;
      while (f.more() && !f.bad) {
        obj_signat_entry e;
        e.signature = f.u16(), e.name = f.name();
        s.entries.push_back(e);
      }
      body = s;
      break;
    }
    case REC_FNINFO: {
      obj_fninfo fi;
      while (f.more() && !f.bad) fi.entries.push_back(read_fninfo_entry(f));
      body = fi;
      break;
    }
    case REC_FNCONF: {
      obj_fnconf c;
      c.psect = f.name(), c.local_prefix = f.name(), c.arg_prefix = f.name();
      c.has_depth = f.more();
      if (c.has_depth) c.depth = f.u16();
      body = c;
      break;
    }
    case REC_PSECTLIM: {
      obj_psectlim p;
      p.limit = f.u32(), p.spare = f.bytes(12), p.psect = f.name();
      body = p;
      break;
    }
    case REC_LISTRELOC: {
      obj_listreloc l;
      l.list_side = f.name(), l.listing = f.name();
      body = l;
      break;
    }
    case REC_CONDEXPR: {
      obj_condexpr c;
      c.text = f.rest();
      body = c;
      break;
    }
    case REC_LISTFIXUP: {
      obj_listfixup l;
      l.field = f.bytes(4), l.offset = f.u8(), l.type = f.u8(), l.digits = f.u8(), l.expr = f.expr();
      body = l;
      break;
    }
    case REC_MODCOND: {
      obj_modcond m;
      m.expr = f.expr();
      body = m;
      break;
    }
    case REC_RESRANGE: {
      obj_resrange r;
      while (f.more() && !f.bad) {
        obj_resrange_entry e;
        e.space = f.u8(), e.address = f.u32(), e.size = f.u32();
        r.entries.push_back(e);
      }
      body = r;
      break;
    }
    case REC_SPACELIMIT: {
      obj_spacelimit s;
      s.space = f.u8(), s.limit = f.u32();
      body = s;
      break;
    }
    case REC_FNGROUP: {
      obj_fngroup g;
      g.group = f.u16();
      while (f.more() && !f.bad) g.names.push_back(f.name());
      body = g;
      break;
    }
    case REC_PSECTBOUND: {
      obj_psectbound b;
      uint8_t at = f.u8();
      b.flags = f.u16(), b.low = f.u32(), b.high = f.u32();
      if (at < f.pos) return false;
      b.gap = f.bytes(at - f.pos);
      b.psect = f.name(), b.second = f.name();
      body = b;
      break;
    }
    default:
      return false;
  }
  return true;
}

bool decode_record(const object_record &r, const byte_order_map &map, obj_decoded &out) {
  field_reader f(r.data, map);
  out.type = r.type;
  out.body = std::monostate();
  return decode_body(f, r.type, out.body) && !f.bad && !f.more();
}

// ---- encoding ------------------------------------------------------------------------

static void write_reloc_entry(field_writer &w, const obj_reloc_entry &e) {
  w.u16(e.offset), w.u8(e.type);
  if (reloc_is_complex(e.type))
    w.bytes(e.expr);
  else
    w.name(e.name);
}

static void write_fninfo_entry(field_writer &w, const obj_fninfo_entry &e) {
  w.u8(e.kind);
  switch (e.kind) {
    case FN_CALLS:
    case FN_ARG_CALLS:
    case FN_ROOT_OF:
      w.name(e.name1), w.name(e.name2);
      break;
    case FN_INDIRECT:
    case FN_ARG_INDIRECT:
      w.name(e.name1), w.u16(static_cast<uint16_t>(e.n1));
      break;
    case FN_ADDRESS_TAKEN:
    case FN_ROOT:
      w.name(e.name1);
      break;
    case FN_SIZES:
      w.name(e.name1), w.u32(e.n1), w.u32(e.n2);
      break;
    case FN_GROUP_REACHES:
      w.u16(static_cast<uint16_t>(e.n1)), w.u16(static_cast<uint16_t>(e.n2));
      break;
  }
}

namespace {
struct body_encoder {
  field_writer &w;
  void operator()(const std::monostate &) {}
  void operator()(const obj_text &t) { w.u32(t.offset), w.name(t.psect), w.bytes(t.bytes); }
  void operator()(const obj_psect &p) { w.u16(p.flags), w.name(p.name); }
  void operator()(const obj_reloc &r) {
    for (const obj_reloc_entry &e : r.entries) write_reloc_entry(w, e);
  }
  void operator()(const obj_sym &s) {
    for (const obj_sym_entry &e : s.entries) w.u32(e.value), w.u16(e.flags), w.name(e.psect), w.name(e.name);
  }
  void operator()(const obj_start &s) { w.u32(s.address), w.name(s.psect); }
  void operator()(const obj_end &e) { w.u16(e.value); }
  void operator()(const obj_ident &i) {
    for (uint8_t b : i.map.m4) w.u8(b);
    for (uint8_t b : i.map.m2) w.u8(b);
    w.name(i.machine);
    if (i.has_version) w.u8(i.major), w.u8(i.minor);
  }
  void operator()(const obj_xpsect &x) {
    w.u32(x.max_size), w.u16(x.boundary), w.u16(x.selector);
    w.u8(x.space), w.u8(x.delta), w.u8(x.spare), w.u8(x.attribute);
    w.name(x.name), w.name(x.cls);
    if (x.has_parent) w.name(x.parent);
  }
  void operator()(const obj_segment &s) {
    w.u32(s.length), w.u32(s.load), w.u16(s.selector), w.u16(s.zero), w.u32(s.link), w.name(s.name);
  }
  void operator()(const obj_xsym &s) {
    for (const obj_xsym_entry &e : s.entries)
      w.u32(e.value), w.u16(e.flags), w.u16(e.selector), w.name(e.psect), w.name(e.name);
  }
  void operator()(const obj_signat &s) {
    for (const obj_signat_entry &e : s.entries) w.u16(e.signature), w.name(e.name);
  }
  void operator()(const obj_fninfo &f) {
    for (const obj_fninfo_entry &e : f.entries) write_fninfo_entry(w, e);
  }
  void operator()(const obj_fnconf &c) {
    w.name(c.psect), w.name(c.local_prefix), w.name(c.arg_prefix);
    if (c.has_depth) w.u16(c.depth);
  }
  void operator()(const obj_psectlim &p) {
    w.u32(p.limit);
    std::vector<uint8_t> spare = p.spare;
    spare.resize(12);
    w.bytes(spare), w.name(p.psect);
  }
  void operator()(const obj_listreloc &l) { w.name(l.list_side), w.name(l.listing); }
  void operator()(const obj_condexpr &c) { w.bytes(c.text); }
  void operator()(const obj_listfixup &l) {
    std::vector<uint8_t> field = l.field;
    field.resize(4);
    w.bytes(field), w.u8(l.offset), w.u8(l.type), w.u8(l.digits), w.bytes(l.expr);
  }
  void operator()(const obj_modcond &m) { w.bytes(m.expr); }
  void operator()(const obj_resrange &r) {
    for (const obj_resrange_entry &e : r.entries) w.u8(e.space), w.u32(e.address), w.u32(e.size);
  }
  void operator()(const obj_spacelimit &s) { w.u8(s.space), w.u32(s.limit); }
  void operator()(const obj_fngroup &g) {
    w.u16(g.group);
    for (const std::string &n : g.names) w.name(n);
  }
  void operator()(const obj_psectbound &b) {
    w.u8(static_cast<uint8_t>(11 + b.gap.size()));
    w.u16(b.flags), w.u32(b.low), w.u32(b.high), w.bytes(b.gap), w.name(b.psect), w.name(b.second);
  }
};
}  // namespace

object_record encode_record(const obj_decoded &d, const byte_order_map &map) {
  field_writer w(map);
  std::visit(body_encoder{w}, d.body);
  object_record r;
  r.type = d.type;
  r.data = std::move(w.data);
  return r;
}

void record_packer::add(const std::vector<uint8_t> &entry) {
  if (records.empty() || records.back().data.size() + entry.size() > RECORD_MAX_DATA) {
    records.emplace_back();
    records.back().type = type;
  }
  std::vector<uint8_t> &d = records.back().data;
  d.insert(d.end(), entry.begin(), entry.end());
}

std::vector<uint8_t> encode_sym_entry(const obj_sym_entry &e, const byte_order_map &map) {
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
    if (s == READ_EOF || s == READ_FAILED) return false;
    if (r.type == REC_IDENT && !seen_ident) seen_ident = ident_maps(r, m.map);
    m.records.push_back(std::move(r));
    if (m.records.back().type == REC_END) return true;
  }
}

bool write_module(FILE *f, const object_module &m) {
  for (const object_record &r : m.records)
    if (!write_record(f, r)) return false;
  return true;
}
