/*
 * Patches the bytes of each TEXT record with the values its RELOC entries name, and evaluates the
 * expressions that complex entries, module conditions and listing fix-ups carry. In pass 1
 * reloc_pass1 only notes where each undefined symbol is first used, from the psect and start that
 * note_text_record kept for the last TEXT record. In pass 2 text_pass2 loads a record's bytes into
 * the shared window with their link and load addresses. reloc_pass2 then applies each entry to
 * that window, or under -R rewrites it into a relocatable one, and writes the kept entries after
 * flushing the text they cover.
 */
#include "reloc.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "alert.h"
#include "options.h"
#include "outfile.h"
#include "output.h"
#include "passes.h"
#include "psect.h"
#include "records.h"

// The TEXT record being relocated in pass 2: its bytes, its psect, its link and load addresses in
// units, and how much of it is already written. text_pass2 fills it and reloc_pass2 patches it.
text_window window;

namespace {

// Unlike find_record_psect, this makes no new psect: an unknown name gives null, which
// psect_address and psect_selector turn into 0.
link_symbol *find_psect_named(const std::string &name) {
  if (name.empty()) return symtab.abs_psect;
  if (link_symbol *s = link_find_symbol(name, NS_LOCAL_PSECT)) return s;
  return link_find_symbol(name, NS_PSECT);
}

// A psect that found no room has no address: what is computed from it is not checked.
bool left_unplaced(link_symbol *psect) {
  if (!psect) return false;
  if (psect->state & ST_TOO_BIG) return true;
  const link_psect *p = psect_of(psect);
  return p && p->sym && (p->sym->state & ST_TOO_BIG);
}

link_symbol *psect_of_symbol(const link_symbol *s) { return s ? s->psect : nullptr; }

// Types from 0xC0 up count bits in the low nibble, and the others count bytes: 0xC5 gives 5 bits
// and 0x12 gives 16.
uint32_t field_bits(uint8_t type) { return type >= 0xC0 ? (type & 0x0Fu) : 8u * (type & 0x0Fu); }

// Takes the low bits as a two's-complement number: with 4 bits, 0xE stays 0xE, and (0xE ^ 8) - 8
// is -2.
int32_t sign_extend(uint32_t v, uint32_t bits) {
  if (bits == 0 || bits >= 32) return static_cast<int32_t>(v);
  uint32_t sign = 1u << (bits - 1);
  v &= (sign << 1) - 1;
  return static_cast<int32_t>((v ^ sign) - sign);
}

// The address of the field at offset x is its units divided by the delta, so link 0x100, x 4 and
// delta 2 give 0x82.
uint32_t pc_address(size_t x) {
  uint32_t delta = psect_delta(window.psect);
  return (window.link + static_cast<uint32_t>(x)) / delta;
}

uint16_t psect_selector(link_symbol *psect) {
  if (!psect || !psect->space()) return 0;
  psect->flags |= LS_SIGNATURE;  // its selector is used
  return psect_of(psect)->selector;
}

// ---- the message position of a relocation ------------------------------------------------

// The source line whose code holds a link address of the psect, from the line entries
// of pass 1 once they are sorted.
const line_entry *line_at_link(link_symbol *psect, uint32_t link) {
  const std::vector<line_entry> &lines = symtab.lines;
  auto final_address = [](const line_entry &l) {
    const link_psect *p = psect_of(l.psect);
    return (psect_is_absolute(l.psect) ? 0 : p->link) + l.address;
  };
  // This needs symtab.lines sorted by the same final address, as sort_line_entries leaves them.
  // upper_bound finds the first line past the address, and the one before it is the line that
  // holds it.
  auto it = std::upper_bound(lines.begin(), lines.end(), link,
                             [&](uint32_t a, const line_entry &l) { return a < final_address(l); });
  if (it == lines.begin()) return nullptr;
  --it;
  // If the nearest line at or below the address belongs to another psect, the address is in no
  // line of this one.
  if (psect_of(it->psect) != psect_of(psect)) return nullptr;
  return &*it;
}

// The line of the field being relocated.
const line_entry *line_of(uint32_t link) { return line_at_link(window.psect, link); }

// The line at an address in a psect (the module's start included).
const line_entry *line_at(link_symbol *psect, uint32_t address) {
  return line_at_link(psect, (psect_is_absolute(psect) ? 0 : psect_of(psect)->link) + address);
}

// Points messages at the source line of a field for as long as it lives. The destructor clears
// only a position that it set, so a field with no line leaves the module position shown.
struct position_at_field {
  bool moved = false;
  explicit position_at_field(uint32_t link) {
    if (const line_entry *l = line_of(link)) moved = true, set_source_position(l->file, static_cast<int>(l->line));
  }
  ~position_at_field() {
    if (moved) clear_source_position();
  }
};

}  // namespace

// ---- the first use of a symbol that is undefined in pass 1 ----------------------------------

namespace {
struct symbol_use {
  link_symbol *psect;
  uint32_t address;  // in the psect, the module's start included
};
// The first place (psect and unit address) where each undefined symbol is referenced in pass 1;
// later uses of the same name are ignored.
std::map<std::string, symbol_use> first_uses;
link_symbol *text_psect = nullptr;  // the psect and start of the last TEXT record of pass 1
uint32_t text_start = 0;

void note_use(const std::string &name, uint32_t offset) {
  const link_symbol *s = link_find_symbol(name, 0);
  if (!s || !s->is_undefined() || first_uses.count(name)) return;
  first_uses[name] = {text_psect, text_start + offset};
}
}  // namespace

void note_text_record(link_symbol *psect, uint32_t offset) {
  text_psect = psect;
  // Kept for the RELOC records that follow, whose field offsets are added to this start.
  text_start = (psect_is_overlaid(psect) ? 0 : module_start(psect)) + offset;
}

// Read quietly: pass 2 reports what is malformed.
void reloc_pass1(const object_record &r) {
  // Nothing is noted until a TEXT record has been seen.
  if (!text_psect) return;
  field_reader f(r.data, records.map);
  while (f.more()) {
    uint16_t offset = f.u16();
    uint8_t type = f.u8();
    if (f.bad) return;
    if (!reloc_is_complex(type)) {
      std::string name = f.name();
      uint8_t kind = type >> 4;
      // Kinds 2, 6, A and E name a symbol, as relocate_entry treats them; the other simple kinds
      // name psects.
      if (kind == 0x2 || kind == 0x6 || kind == 0xA || kind == 0xE) note_use(name, offset);
      continue;
    }
    // An expression whose end cannot be found leaves no way to reach the next entry, so the rest
    // of the record is skipped.
    size_t n = expr_length(r.data.data() + f.pos, f.left());
    if (!n) return;
    std::vector<uint8_t> expr = f.bytes(n);
    for (size_t i = 0; i < expr.size();) {
      const expr_op_info *op = find_expr_op(expr[i++]);
      if (!op || op->op == EXPR_END) break;
      // A 4-byte constant is stepped over. Only name operands are read, and only symbol,
      // pc-relative symbol and symbol-selector names count as uses.
      if (op->operand == EXPR_U32_OPERAND) i += 4;
      if (op->operand != EXPR_NAME_OPERAND) continue;
      size_t end = i;
      while (end < expr.size() && expr[end]) end++;
      std::string name(expr.begin() + static_cast<long>(i), expr.begin() + static_cast<long>(end));
      i = end + 1;
      if (op->op == EXPR_SYM || op->op == EXPR_PCREL_SYM || op->op == EXPR_SYM_SELECTOR) note_use(name, offset);
    }
  }
}

const line_entry *first_use_line(const std::string &name) {
  auto it = first_uses.find(name);
  return it == first_uses.end() || !it->second.psect ? nullptr : line_at(it->second.psect, it->second.address);
}

namespace {

// ---- patching a field ----------------------------------------------------------------------

struct reloc_target {
  const char *kind_word = nullptr;  // "symbol" or "psect"; null for an unnamed entry
  std::string name;
  bool too_big = false;             // no range messages for it
};

// Sizes other than 1, 2 and 3 are read as 4 bytes; multibyte fields follow the link's byte-order
// map.
uint32_t read_field(const uint8_t *f, unsigned n) {
  switch (n) {
    case 1: return f[0];
    case 2: return get_u16(f, records.map);
    case 3: return get_u24(f, records.map);
  }
  return get_u32(f, records.map);
}

void write_field(uint8_t *f, unsigned n, uint32_t v) {
  switch (n) {
    case 1: f[0] = static_cast<uint8_t>(v); return;
    case 2: put_u16(f, static_cast<uint16_t>(v), records.map); return;
    case 3: put_u24(f, v, records.map); return;
  }
  put_u32(f, v, records.map);
}

// The psect of the C table routine holds, after the tables, the jumps that check that a
// table of another module (assembly's retlw list) lies where the routine reaches it: a
// failed check there is that table's message, once per jump (on QEL12 both the call's
// reach and its page may fail). So does the start-up module's entry of such tables.
bool in_table_routine_psect() {
  if (!window.psect) return false;
  // the start-up module's entry of the assembly tables that C modules read by name
  if (window.psect->name == "strings" || window.psect->name == "stringentry") return true;
  for (const char *name : {"stringtab", "stringdir"}) {
    link_symbol *s = link_find_symbol(name, 0);
    if (s && s->psect && psect_of(s->psect) == psect_of(window.psect)) return true;
  }
  return false;
}

bool table_reach_message(size_t x) {
  if (!in_table_routine_psect()) return false;
  // The set lives for the whole link, so each jump address gets message 1688 once. True is
  // returned even for an address already reported, so the caller gives no other message.
  static std::set<uint32_t> reported;
  uint32_t address = window.link + static_cast<uint32_t>(x);
  if (reported.insert(address).second) message(1688, pc_address(x));
  return true;
}

void range_message(const reloc_target &t, uint32_t result, unsigned n, size_t x) {
  if (table_reach_message(x)) return;
  uint32_t delta = psect_delta(window.psect);
  uint32_t address = window.link + static_cast<uint32_t>(x);
  const link_module *m = symtab.current;
  std::string library = m ? m->library : "", object = m ? m->name : "";
  const char *colon = library.empty() ? "" : ":";
  const char *plural = n == 1 ? "" : "s";
  // Message 1356 names the symbol or psect, and 1357 is for an entry with no name. The address is
  // given in units, with its delta, and as an address.
  if (t.kind_word)
    message(1356, t.kind_word, t.name, result, n, plural, address, delta, address / delta, library, colon, object,
            records.record_number, static_cast<unsigned>(x));
  else
    message(1357, result, n, plural, address, delta, address / delta, library, colon, object, records.record_number,
            static_cast<unsigned>(x));
}

// Adds v to the field at offset x: the field's bits under the mask, sign-extended, are
// the addend; the bits outside the mask stay.
void apply_reloc(std::vector<uint8_t> &bytes, uint32_t v, size_t x, uint8_t type, const reloc_target &t, bool check) {
  // Worked case, a one-byte field with mask 0xFF: field 0xF0 has its top bit 0x80 set, so the
  // addend becomes 0xFFFFFFF0 (-16). Adding 0x20 then gives 0x10, which fits.
  unsigned n = reloc_field_bytes(type);
  uint32_t mask = reloc_field_mask(type);
  if (!n || !mask) return (void)message(509, type);
  if (x + n > bytes.size()) return (void)message(508, static_cast<unsigned>(x), bytes.size(), window.psect ? window.psect->name : "");
  uint32_t field = read_field(&bytes[x], n);
  // The sign bit of the masked part: mask 0x3FF gives 0x200.
  uint32_t top = mask == 0xFFFFFFFFu ? 0x80000000u : (mask + 1) >> 1;
  uint32_t addend = field & mask;
  if (addend & top) addend |= ~mask;
  uint32_t result = addend + v;
  uint32_t psect_flags = window.psect ? window.psect->flags : 0;
  // A one-byte field of a CUT8 or bit psect is cut to 8 bits before the range check.
  if (n == 1 && (psect_flags & (PSECT_CUT8 | PSECT_BIT))) result &= 0xFF;
  uint32_t outside = result & ~mask;
  // Bits above the mask that are all clear or all set are a value that fits, either unsigned or
  // negative. Under mask 0xFF, 0x110 leaves 0x100 and is reported, while 0xFFFFFF80 leaves ~mask
  // and is not.
  if (check && outside && outside != ~mask && !t.too_big) range_message(t, result, n, x);
  write_field(&bytes[x], n, (field & ~mask) | (result & mask));
}

// ---- the evaluator ---------------------------------------------------------------------

struct evaluator {
  // Runs one expression as a stack machine over its bytes. type gives the field width for range
  // checks, and x the field's offset for pc-relative values and messages.
  evaluator(const std::vector<uint8_t> &expr, uint8_t t, size_t offset) : e(expr), type(t), x(offset) {}
  const std::vector<uint8_t> &e;
  uint8_t type;
  size_t x;
  size_t pos = 0;
  std::vector<uint32_t> stack;
  std::string range_name;
  bool unplaced = false;  // a value of the expression comes from a psect without room

  // Passes the psect through, noting whether it is unplaced so that range checks on values from it
  // stay quiet.
  link_symbol *psect(link_symbol *p) {
    unplaced = unplaced || left_unplaced(p);
    return p;
  }
  const link_symbol *symbol(const link_symbol *s) {
    psect(psect_of_symbol(s));
    return s;
  }

  std::string name() {
    std::string s;
    while (pos < e.size() && e[pos]) s += static_cast<char>(e[pos++]);
    pos++;
    return s;
  }
  uint32_t constant() {
    // Too few bytes read as 0, but pos still moves on by 4, so the loop in run ends and reports
    // 513.
    uint32_t v = pos + 4 <= e.size() ? get_u32(&e[pos], records.map) : 0;
    pos += 4;
    return v;
  }
  bool pop2(uint32_t &left, uint32_t &right) {
    if (stack.size() < 2) return message(513), false;
    // left is the value pushed last and right the one under it: an expression that pushes 5, then
    // 3, then SUB yields 3 - 5.
    left = stack.back(), stack.pop_back();
    right = stack.back(), stack.pop_back();
    return true;
  }
  bool top(uint32_t *&t) {
    if (stack.empty()) return message(513), false;
    t = &stack.back();
    return true;
  }
  bool binary(uint8_t op);
  bool range_check();
  int run(uint32_t &result);  // 1 value, 0 no value, -1 failed
};

// Values below 256 stay as they are. Larger ones must be an 8-bit value shifted left, or they give
// 0xFFFF: 0x10100 gives 0xFFFF. The shift goes into the high byte: 0x100 gives 0x0C01, 0x200 gives
// 0x0C02 and 0x300 gives 0x0C03.
uint32_t pack_operand(uint32_t v) {
  if (v < 256) return v;
  int z = __builtin_ctz(v);
  if (v & ~(0xFFu << z)) return 0xFFFF;
  uint32_t r = v >> z;
  if (z & 1) {
    r <<= 1;
    if (r > 0xFF) r = 0xFF;
    return r + (((33u - static_cast<uint32_t>(z)) >> 1) << 8);
  }
  return r + (((32u - static_cast<uint32_t>(z)) >> 1) << 8);
}

bool evaluator::binary(uint8_t op) {
  uint32_t l, r, v = 0;
  if (!pop2(l, r)) return false;
  switch (op) {
    case EXPR_ADD: v = l + r; break;
    case EXPR_SUB: v = l - r; break;
    case EXPR_MUL: v = l * r; break;
    case EXPR_DIV:
    case EXPR_MOD:
      // Never executed: a division by zero, or the most negative value by -1.
      if (r == 0) return message(1508), false;
      if (l == 0x80000000u && r == 0xFFFFFFFFu) return message(1531, op == EXPR_DIV ? "/" : "%"), false;
      v = op == EXPR_DIV ? l / r : l % r;
      break;
    // Shifts of 32 or more give 0, where C++ would leave them undefined; the arithmetic shift
    // stops at 31, so it fills with the sign.
    case EXPR_SHL: v = r >= 32 ? 0 : l << r; break;
    case EXPR_SHR: v = r >= 32 ? 0 : l >> r; break;
    case EXPR_ASR: v = static_cast<uint32_t>(static_cast<int32_t>(l) >> (r >= 32 ? 31 : r)); break;
    case EXPR_AND: v = l & r; break;
    case EXPR_OR: v = l | r; break;
    case EXPR_XOR: v = l ^ r; break;
    // Shifts l right by the low 5 bits of r, then clears the bit that bits 16–20 of r name. With l
    // 0xFF and r 0x00030002, this gives 0x3F with bit 3 cleared: 0x37.
    case EXPR_BITFIELD: v = (l >> (r & 31)) & ~(1u << ((r >> 16) & 31)); break;
  }
  stack.push_back(v);
  return true;
}

// Op 18: left must not be below right, both as signed numbers of the field's width.
bool evaluator::range_check() {
  if (stack.size() != 2) return message(511), false;
  uint32_t bits = field_bits(type);
  int32_t left = sign_extend(stack[1], bits), right = sign_extend(stack[0], bits);
  // Every path returns false, so run gives 0, eval_expression reports no value and the field stays
  // unpatched. A failing check stays quiet when a value came from an unplaced psect.
  if (left >= right) return false;
  if (unplaced || left_unplaced(window.psect)) return false;
  if (table_reach_message(x)) return false;
  message(478, range_name, pc_address(x), window.link, static_cast<unsigned>(x), right, left);
  return false;
}

int evaluator::run(uint32_t &result) {
  while (pos < e.size()) {
    uint8_t op = e[pos++];
    uint32_t *t = nullptr;
    switch (op) {
      case EXPR_END:
        // The end needs exactly one value left, which is the result.
        if (stack.size() != 1) return message(513), -1;
        result = stack.back();
        return 1;
      case EXPR_LOW:
      case EXPR_HIGH:
      case EXPR_NOT:
      case EXPR_NEG:
      case EXPR_PACK:
      case EXPR_ABS:
        if (!top(t)) return -1;
        if (op == EXPR_LOW) *t &= 0xFF;
        if (op == EXPR_HIGH) *t = (*t >> 8) & 0xFF;
        if (op == EXPR_NOT) *t = ~*t;
        if (op == EXPR_NEG) *t = 0u - *t;
        if (op == EXPR_PACK) *t = pack_operand(*t);
        if (op == EXPR_ABS && static_cast<int32_t>(*t) < 0) *t = 0u - *t;
        break;
      case EXPR_CONST: stack.push_back(constant()); break;
      case EXPR_PSECT: stack.push_back(psect_address(psect(find_psect_named(name())))); break;
      case EXPR_PCREL_PSECT: stack.push_back(psect_address(psect(find_psect_named(name()))) - pc_address(x)); break;
      case EXPR_SYM: stack.push_back(symbol_address(symbol(link_find_symbol(name(), 0)))); break;
      case EXPR_PCREL_SYM: stack.push_back(symbol_address(symbol(link_find_symbol(name(), 0))) - pc_address(x)); break;
      case EXPR_SELECTOR: stack.push_back(psect_selector(find_psect_named(name()))); break;
      case EXPR_SYM_SELECTOR: {
        const link_symbol *s = link_find_symbol(name(), 0);
        stack.push_back(s ? psect_selector(s->psect) : 0);
        break;
      }
      case EXPR_DEFINED: {
        const link_symbol *s = link_find_symbol(name(), 0);
        stack.push_back(s && !s->is_undefined() ? 1 : 0);
        break;
      }
      // continue skips the empty-stack check below, so a range name may come before any value.
      case EXPR_RANGE_NAME: range_name = name(); continue;
      case EXPR_RANGE: return range_check() ? 1 : 0;
      case EXPR_ADD: case EXPR_SUB: case EXPR_MUL: case EXPR_DIV: case EXPR_MOD: case EXPR_SHL:
      case EXPR_SHR: case EXPR_ASR: case EXPR_AND: case EXPR_OR: case EXPR_XOR: case EXPR_BITFIELD:
        if (!binary(op)) return -1;
        break;
      default: message(512, op); return -1;
    }
    if (stack.empty()) return message(513), -1;
  }
  // Running off the bytes without EXPR_END is reported as 513.
  return message(513), -1;
}

// ---- relocating a window ---------------------------------------------------------------------

struct output_reloc {
  obj_reloc_entry entry;
  size_t end;  // offset after the field
};

// Types below 0x80 follow opt.keep_relocs, and the rest follow opt.keep_high_relocs.
bool keeps_in_output(uint8_t type) { return type < 0x80 ? opt.keep_relocs : opt.keep_high_relocs; }

// One entry of a placed link: the value its kind names is added to the field.
void relocate_entry(const obj_reloc_entry &e, std::vector<output_reloc> &out) {
  uint8_t kind = e.type >> 4;
  size_t x = e.offset;
  reloc_target t;
  uint32_t v = 0;
  link_symbol *from = nullptr;  // the psect the value came from
  if (reloc_is_complex(e.type)) {
    // A refused or failed expression leaves the field as it is; kind 7 makes the value
    // pc-relative.
    if (!eval_expression(e.expr, e.type, x, v)) return;
    if (kind == 0x7) v -= pc_address(x);
    apply_reloc(window.bytes, v, x, e.type, t, true);
    return;
  }
  switch (kind) {
    // Kinds 0 and 8 add nothing, but apply_reloc still sign-extends, cuts and checks the field.
    case 0x0:
    case 0x8: break;
    case 0x1:
    case 0xD:
    case 0x4:
    case 0x5:
    case 0x9:
      from = find_psect_named(e.name);
      t.kind_word = "psect", t.name = e.name;
      t.too_big = from && (from->state & ST_TOO_BIG);
      // Kind 9 takes the psect's selector, 4 and 5 take its address less the field's, and 1 and D
      // take its address.
      v = kind == 0x9 ? psect_selector(from) : psect_address(from);
      if (kind == 0x4 || kind == 0x5) v -= pc_address(x);
      break;
    case 0x2:
    case 0xE:
    case 0x6:
    case 0xA: {
      const link_symbol *s = link_find_symbol(e.name, 0);
      from = s ? s->psect : nullptr;
      t.kind_word = "symbol", t.name = e.name;
      t.too_big = from && from->space() && (from->state & ST_TOO_BIG);
      // Kind A takes the selector of the symbol's psect, 6 takes the symbol's address less the
      // field's, and 2 and E take its address.
      v = kind == 0xA ? (s ? psect_selector(s->psect) : 0) : symbol_address(s);
      if (kind == 0x6) v -= pc_address(x);
      break;
    }
    default: message(514, e.type); return;
  }
  apply_reloc(window.bytes, v, x, e.type, t, true);
  // A kept entry is rewritten against the psect record the value came from, with its kind bits 4–6
  // cleared: 0x62 becomes 0x02, which relocate_entry treats as adding nothing. Absolute psects
  // give no entry.
  if (keeps_in_output(e.type) && from && !psect_is_absolute(from)) {
    obj_reloc_entry o;
    o.offset = e.offset, o.type = static_cast<uint8_t>(e.type & 0x8F), o.name = psect_of(from)->sym->name;
    out.push_back({o, x + reloc_field_bytes(e.type)});
  }
}

// Under -R the fields keep what only a later link can add: a defined symbol's entry
// becomes one against its psect with the symbol's offset added now; the module's start
// is added for psect entries.
void relocatable_entry(obj_reloc_entry e, std::vector<output_reloc> &out) {
  uint8_t kind = e.type >> 4;
  size_t x = e.offset;
  reloc_target t;
  if (reloc_is_complex(e.type)) {
    uint32_t v;
    eval_expression(e.expr, e.type, x, v);  // refuses, reported
    return;
  }
  if (kind == 0x2 || kind == 0x6 || kind == 0xA || kind == 0xE) {
    const link_symbol *s = link_find_symbol(e.name, 0);
    if (s && !s->is_undefined()) {
      bool absolute = psect_is_absolute(s->psect);
      // A defined symbol's entry is turned into one against its psect by clearing bits 4–5 and
      // setting bit 4: kind 2 becomes 1, 6 becomes 5, A becomes 9 and E becomes D. For an absolute
      // psect the entry is unnamed, and these kinds become 0, 4, 8 and C.
      e.type = static_cast<uint8_t>((e.type & ~0x30) | (absolute ? 0 : 0x10));
      e.name = absolute ? "" : psect_of(s->psect)->sym->name;
      apply_reloc(window.bytes, s->value / psect_delta(s->psect), x, e.type, t, true);
      kind = e.type >> 4;
    }
  }
  if (kind == 0x3 || kind == 0x7 || kind >= 0xB) {
    message(514, e.type);
    return;
  }
  uint32_t v = 0;
  if (kind == 0x1 || kind == 0x4 || kind == 0x5) {
    link_symbol *psect = find_psect_named(e.name);
    // Psect entries of kinds 1, 4 and 5 get the module's start within a non-overlaid psect, so the
    // field becomes an offset from the psect's start; other kinds add 0.
    v = psect && !psect_is_overlaid(psect) ? module_start(psect) / psect_delta(psect) : 0;
  }
  if (!(kind == 0x2 || kind == 0x6 || kind == 0xA || kind == 0xE)) apply_reloc(window.bytes, v, x, e.type, t, true);
  if (e.type) out.push_back({e, x + reloc_field_bytes(e.type)});
}

void write_relocations(const std::vector<output_reloc> &out) {
  if (out.empty()) return;
  size_t end = 0;
  // Text is written up to the end of the furthest field, so every entry's field lies in the
  // flushed text.
  for (const output_reloc &o : out) end = std::max(end, o.end);
  size_t base = window.flushed;
  flush_text_output(std::min(end, window.bytes.size()));
  for (output_reloc o : out) {
    o.entry.offset = static_cast<uint16_t>(o.entry.offset - base);
    output_entry(REC_RELOC, encode_reloc_entry(o.entry, records.map));
  }
  flush_output_record();
}

}  // namespace

bool eval_expression(const std::vector<uint8_t> &expr, uint8_t type, size_t x, uint32_t &result) {
  // Expressions cannot be kept in relocatable output, so under -R, or when relocations are kept,
  // they are refused and reported once.
  if (opt.relocatable || opt.keep_relocs) {
    message_once(510);
    return false;
  }
  evaluator ev(expr, type, x);
  return ev.run(result) == 1;
}

uint32_t symbol_address(const link_symbol *s) {
  // An undefined symbol with no psect counts as 0; other values are kept in units and divided by
  // the delta.
  if (!s || (s->is_undefined() && !s->psect)) return 0;
  return s->value / psect_delta(s->psect);
}

uint32_t psect_address(link_symbol *psect) {
  if (!psect) return 0;
  if (psect_is_absolute(psect)) return 0;
  const link_psect *p = psect_of(psect);
  // Under -R the psect's own link is left out, and a non-overlaid psect adds the module's start:
  // link 0x200, start 0x40 and delta 2 give 0x120.
  uint32_t a = (opt.relocatable ? 0 : p->link) + (psect_is_overlaid(psect) ? 0 : module_start(psect));
  return a / psect_delta(psect);
}

void text_pass2(const object_record &r) {
  flush_text_window();
  obj_decoded d;
  if (!decode_record(r, records.map, d)) return;  // reported in pass 1
  obj_text &t = std::get<obj_text>(d.body);
  link_symbol *psect = find_record_psect(t.psect);
  const link_psect *p = psect_of(psect);
  window.bytes = std::move(t.bytes);
  window.psect = psect;
  window.flushed = 0;
  window.active = true;
  uint32_t start = module_start(psect);
  // An absolute psect's offsets are addresses already, and under -R the fields stay relative to
  // the psect.
  if (psect_is_absolute(psect) || opt.relocatable) {
    window.link = window.load = t.offset + start;
  } else {
    window.link = p->link + start + t.offset;
    // Load addresses count whole addresses, not units: in a bit psect (scale 8), a part 0x40 units
    // in adds 8.
    window.load = p->load + (start + t.offset) / p->scale;
  }
}

namespace {

// The entries of a RELOC record, up to the first one that cannot be read: an expression
// with an unknown operator (512) or without its end (513) hides where the next entry
// starts.
std::vector<obj_reloc_entry> read_reloc_entries(const object_record &r) {
  std::vector<obj_reloc_entry> out;
  field_reader f(r.data, records.map);
  while (f.more()) {
    obj_reloc_entry e;
    e.offset = f.u16(), e.type = f.u8();
    if (!reloc_is_complex(e.type)) {
      e.name = f.name();
    } else if (size_t n = expr_length(r.data.data() + f.pos, f.left())) {
      e.expr = f.bytes(n);
    } else {
      // Scans on only to report an unknown operator (512) ahead of the missing end (513).
      for (size_t i = f.pos; i < r.data.size(); i++) {
        const expr_op_info *op = find_expr_op(r.data[i]);
        if (!op) return message(512, r.data[i]), out;
        if (op->op == EXPR_END) break;
        if (op->operand == EXPR_U32_OPERAND) i += 4;
        if (op->operand == EXPR_NAME_OPERAND)
          while (i + 1 < r.data.size() && r.data[i + 1]) i++;
      }
      message(513);
      return out;
    }
    if (f.bad) {
      malformed_record(r);
      return out;
    }
    out.push_back(e);
  }
  return out;
}

}  // namespace

void reloc_pass2(const object_record &r) {
  if (!window.active) return;
  std::vector<output_reloc> out;
  for (const obj_reloc_entry &e : read_reloc_entries(r)) {
    // Each entry's messages point at the source line of its field.
    position_at_field here(window.link + e.offset);
    if (opt.relocatable)
      relocatable_entry(e, out);
    else
      relocate_entry(e, out);
  }
  write_relocations(out);
}

// A false condition skips the rest of the module, in every pass.
void modcond_any_pass(const object_record &r) {
  obj_decoded d;
  if (!decode_record(r, records.map, d)) return malformed_record(r);
  // v starts at 1, so an expression that fails or is refused never skips the module.
  uint32_t v = 1;
  if (eval_expression(std::get<obj_modcond>(d.body).expr, 0x04, 0, v) && v == 0) passes.skip_module = true;
}

void relocate_local_symbols() {
  // Adds each psect's link to the values of module-local symbols defined in non-absolute psects;
  // running it twice would add the link twice.
  for (const auto &m : symtab.modules)
    for (link_symbol *s : m->locals)
      if (!s->is_undefined() && s->kind() != SYM_ALIAS && !psect_is_absolute(s->psect)) s->value += psect_of(s->psect)->link;
}

void sort_line_entries() {
  auto address = [](const line_entry &l) {
    return (psect_is_absolute(l.psect) ? 0 : psect_of(l.psect)->link) + l.address;
  };
  // The sort is stable, so lines at the same address keep their order; line_at_link relies on this
  // order and on the same address formula.
  std::stable_sort(symtab.lines.begin(), symtab.lines.end(),
                   [&](const line_entry &a, const line_entry &b) { return address(a) < address(b); });
}

// ---- listing fix-ups ---------------------------------------------------------------------

namespace {

std::string directory_of(const std::string &path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

void write_fixup(FILE *out, const obj_listfixup &f) {
  std::vector<uint8_t> field = f.field;
  // The fix-up is evaluated on a copy of the field in a window at link 0, with range messages off,
  // and then the real window is put back.
  text_window saved = window;
  window.bytes = field, window.link = 0, window.flushed = 0;
  uint32_t v;
  if (eval_expression(f.expr, f.type, f.offset, v)) apply_reloc(window.bytes, v, f.offset, f.type, reloc_target(), false);
  field = window.bytes;
  window = saved;
  uint32_t v32 = get_u32(field.data(), records.map);
  uint32_t v16 = get_u16(field.data(), records.map);
  // Digits 1–4 print a nibble, a byte, 12 bits or 16 bits. More digits print the low 4 bits per
  // digit of the 32-bit value (6 digits mask with 0xFFFFFF), and 8 or more print all of it.
  switch (f.digits) {
    case 1: fprintf(out, "%1.1X", field[0] & 0x0F); break;
    case 2: fprintf(out, "%2.2X", field[0]); break;
    case 3: fprintf(out, "%3.3X", v16 & 0xFFF); break;
    case 4: fprintf(out, "%4.4X", v16); break;
    default: fprintf(out, "%*.*lX", f.digits, f.digits, static_cast<unsigned long>(f.digits >= 8 ? v32 : v32 & ((1u << (4 * f.digits)) - 1)));
  }
}

void rewrite_listing(FILE *in, FILE *out) {
  static char buffer[0x7000];
  setvbuf(out, buffer, _IOFBF, sizeof buffer);
  object_record r;
  bool skipping = false;
  for (;;) {
    read_status s = read_record(in, r);
    if (s == READ_EOF || s == READ_FAILED) break;
    obj_decoded d;
    if (s == READ_BAD_TYPE || !decode_record(r, records.map, d)) continue;
    if (r.type == REC_MODCOND) {
      uint32_t v = 0;
      skipping = eval_expression(std::get<obj_modcond>(d.body).expr, 0x04, 0, v) && v != 0;
    } else if (r.type == REC_CONDEXPR && !skipping) {
      const std::vector<uint8_t> &t = std::get<obj_condexpr>(d.body).text;
      // CONDEXPR text is copied as it is; a short write gives message 413 once.
      if (!t.empty() && fwrite(t.data(), 1, t.size(), out) != t.size()) message_once(413, "list file");
    } else if (r.type == REC_LISTFIXUP && !skipping) {
      write_fixup(out, std::get<obj_listfixup>(d.body));
    }
  }
  close_output_file(out);
}

// A listing that would replace one of the link's inputs or its own list-side file.
bool listing_is_an_input(const std::string &listing, const std::string &side) {
  if (same_file(listing, side)) return true;
  for (const link_input &in : inputs)
    if (same_file(listing, in.name)) return true;
  return false;
}

}  // namespace

// The assembler's list-side file and the listing to write, next to it or next to the
// current object.
void listreloc_pass2(const object_record &r) {
  obj_decoded d;
  if (opt.no_list_fixups || opt.relocatable || !decode_record(r, records.map, d)) return;
  const obj_listreloc &l = std::get<obj_listreloc>(d.body);
  std::string side = l.list_side, listing = l.listing;
  // The list-side file is tried as named, then in the directory of the current library or object,
  // with the listing moved there too.
  FILE *in = fopen(side.c_str(), "rb");
  if (!in && symtab.current) {
    std::string dir = directory_of(symtab.current->library.empty() ? symtab.current->name : symtab.current->library);
    side = dir + l.list_side, listing = dir + l.listing;
    in = fopen(side.c_str(), "rb");
  }
  if (!in) return (void)message(524, l.list_side);
  // A listing that would overwrite one of the link's inputs or the list-side file is refused.
  if (listing_is_an_input(listing, side)) {
    fclose(in);
    return (void)message(524, listing);
  }
  FILE *out = open_output_file(listing, "listing", "w");
  if (!out) return (void)fclose(in);
  int record_number = records.record_number;
  rewrite_listing(in, out);
  fclose(in);
  // The module's record number is restored after the listing is rewritten, for the messages that
  // follow.
  records.record_number = record_number;
}
