#include "globals.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "alert.h"
#include "asmout.h"
#include "banksel.h"
#include "cinit.h"
#include "cstack.h"
#include "cutclass.h"
#include "expand.h"
#include "floatpat.h"
#include "mainscan.h"
#include "initaddr.h"
#include "linautos.h"
#include "lower.h"
#include "nodes.h"
#include "paging.h"
#include "operators.h"
#include "placement.h"
#include "progmodel.h"
#include "ptrsolve.h"
#include "regions.h"
#include "romtables.h"
#include "settings.h"
#include "symbols.h"
#include "types.h"
#include "writer.h"

namespace {

// Bytes each data psect holds, in the order the psects were first used.
std::vector<data_psect> cleared, initialised;
// The objects in linear memory that start at zero, and those with an initial value:
// they lie in no psect.
std::vector<const cg_symbol *> cleared_linear;
std::vector<const cg_symbol *> initialised_linear;

void count(std::vector<data_psect> &list, const cg_psect *p, uint32_t n, const cg_psect *values) {
  for (data_psect &d : list)
    if (d.psect == p) {
      d.size += n;
      return;
    }
  list.push_back({p, n, values});
}

// A bit object takes one unit of its bit psect.
uint32_t object_size(const cg_symbol *s) {
  if (symbol_is_bit(s)) return 1;
  int64_t z = type_size(s->type);
  return z > 0 ? static_cast<uint32_t>(z) : 0;
}

bool placeable(const cg_symbol *s) {
  return !(s->flags & (SF_ABSOLUTE | SF_UNDEFINED)) && !is_function_type(s->type) && s->region;
}

// An object's initial value: its bytes, and the addresses among them that the linker
// fixes (their bytes stand as zeros in the bytes).
struct address_value {
  size_t at;          // first byte
  cg_node *selected;  // the address, labelled by the code rules
  int64_t width;
};
struct initial_value {
  std::vector<uint8_t> bytes;
  std::vector<address_value> addresses;
};

// A value that names no object but through sizeof.
bool constant_expression(const cg_node *n) {
  if (!n) return true;
  if (n->op == OP_SIZEOF || n->op == OP_SIZEOF_TYPE) return true;
  if (n->op == OP_ID || n->op == OP_STRING || n->op == OP_CALL || (dope[n->op] & D_SIDE_EFFECT)) return false;
  uint32_t k = arity(n->op);
  return !(k && !constant_expression(n->left)) && !(k == D_BINARY && !constant_expression(n->right));
}

// The bytes of one value, little-endian: a constant at its type's width, an address at
// the width of the pointer it initialises (the slot's type, else the value's own).
bool value_bytes(const cg_node *v, cg_type *slot, initial_value &out) {
  std::vector<uint8_t> &bytes = out.bytes;
  // A constant converted to the element's type: the element's width, the constant's value.
  const cg_node *c = v;
  while (c->op == OP_CONV && c->left) c = c->left;
  // A constant expression the parser left whole (a sizeof, a conditional): its value.
  std::unique_ptr<cg_node, void (*)(cg_node *)> folded(nullptr, free_tree);
  if (c->op != OP_CONST && c->op != OP_FCONST && constant_expression(v)) {
    folded.reset(lower_tree(copy_tree(v)));
    if (folded && (folded->op == OP_CONST || folded->op == OP_FCONST)) c = folded.get();
  }
  if (c->op != OP_CONST && c->op != OP_FCONST) {
    cg_type *t = slot && (is_pointer_type(slot) || is_function_type(slot)) ? slot : v->type;
    int64_t width = is_function_type(t) ? 1 : type_size(t);
    // An address made a wider integer ((long)&x) is the address, its high bytes zero.
    int64_t held = std::min<int64_t>(width, 2);
    cg_node *selected = select_initial_address(v, held);
    if (!selected) return false;
    out.addresses.push_back({bytes.size(), selected, held});
    bytes.resize(bytes.size() + static_cast<size_t>(width), 0);
    return true;
  }
  int64_t z = type_size(v->type);
  // a floating constant: its pattern in the element's format
  uint32_t value = c->op == OP_FCONST ? float_const_pattern(c->fvalue, z) : static_cast<uint32_t>(c->value);
  for (int64_t i = 0; i < z; i++) bytes.push_back(static_cast<uint8_t>(value >> (8 * (i < 4 ? i : 3))));
  return true;
}

// The type of a structure's member k as the walk below meets it; none for a bit-field,
// whose value fills only the bits it names.
cg_type *member_slot(cg_type *s, uint32_t k) {
  if (!s || s->kind != TK_STRUCT || k >= s->members.size() || s->members[k]->bitfield) return nullptr;
  return s->members[k]->type;
}

const cg_symbol *bitfield_member(cg_type *s, uint32_t k) {
  if (!s || s->kind != TK_STRUCT || k >= s->members.size() || !s->members[k]->bitfield) return nullptr;
  return s->members[k];
}

bool walk_initial_bytes(cg_type *t, const std::vector<cg_node *> &values, size_t &pos, initial_value &out, int depth);

// A bit-field's value goes into the bits it names of its unit, beside the fields that
// share the unit: the value is read at its own width, then cut to the field's width.
bool bitfield_bytes(const cg_symbol *m, size_t start, const std::vector<cg_node *> &values, size_t &pos,
                    initial_value &out, int depth) {
  initial_value own;
  if (!walk_initial_bytes(m->type, values, pos, own, depth)) return false;
  if (!own.addresses.empty()) return false;
  uint32_t value = 0;
  for (size_t i = own.bytes.size(); i-- > 0;) value = value << 8 | own.bytes[i];
  uint32_t width = static_cast<uint32_t>(m->rare().bit_width), at = static_cast<uint32_t>(m->rare().bit_offset);
  size_t first = start + static_cast<size_t>(m->offset);
  if (out.bytes.size() < first + (at + width + 7) / 8) out.bytes.resize(first + (at + width + 7) / 8, 0);
  for (uint32_t b = 0; b < width && b < 32; b++) {
    uint32_t bit = at + b;
    uint8_t &unit = out.bytes[first + bit / 8];
    unit = static_cast<uint8_t>((unit & ~(1u << (bit % 8))) | (((value >> b) & 1u) << (bit % 8)));
  }
  return true;
}

// The values of an object or member declared as an array of one element, which has the
// element's type: the array's brackets go, the element's values are walked.
bool walk_one_element(cg_type *t, const std::vector<cg_node *> &values, size_t &pos, initial_value &out, int depth) {
  if (pos >= values.size() || values[pos]->op != OP_LABEL) return walk_initial_bytes(t, values, pos, out, depth);
  pos++;
  if (!walk_initial_bytes(t, values, pos, out, depth + 1)) return false;
  if (pos < values.size() && values[pos]->op == OP_EMPTY) pos++;
  return true;
}

// The values from values[pos] on over type t. A braced array fills each element to its
// size: the rows of a table of strings are as long as the row type, not as the string.
bool walk_initial_bytes(cg_type *t, const std::vector<cg_node *> &values, size_t &pos, initial_value &out, int depth) {
  if (pos >= values.size() || depth > 64) return true;
  std::vector<uint8_t> &bytes = out.bytes;
  cg_type *s = strip_qualifiers(t);
  const cg_node *v = values[pos];
  if (v->op == OP_EMPTY) return true;
  if (v->op != OP_LABEL) {
    pos++;
    return value_bytes(v, t, out);
  }
  // a bracket past the members of a structure (or the one value of a scalar) is what
  // cannot be written as bytes
  if (!s) return false;
  if (one_element_bracket(s, values, pos)) {
    pos++;
    if (!walk_initial_bytes(t, values, pos, out, depth + 1)) return false;
    if (pos < values.size() && values[pos]->op == OP_EMPTY) pos++;
    return true;
  }
  pos++;  // the opening bracket
  size_t start = bytes.size();
  bool array = s && s->kind == TK_ARRAY;
  bool scalar = s && s->kind != TK_STRUCT && !array;
  int64_t element = array ? type_size(s->target) : 0;
  for (uint32_t k = 0; pos < values.size() && values[pos]->op != OP_EMPTY; k++) {
    // A braced scalar ({&x}, as an array of one element is read: as its element) takes
    // its value at its own width, so that an address fills the pointer it initialises.
    if (const cg_symbol *m = array || scalar ? nullptr : bitfield_member(s, k)) {
      if (!bitfield_bytes(m, start, values, pos, out, depth + 1)) return false;
      continue;
    }
    cg_type *inner = array ? s->target : scalar ? (k == 0 ? t : nullptr) : member_slot(s, k);
    // a member after bit-fields starts at its own offset, past their unit
    if (!array && !scalar && k > 0 && k < s->members.size() &&
        bytes.size() < start + static_cast<size_t>(s->members[k]->offset))
      bytes.resize(start + static_cast<size_t>(s->members[k]->offset), 0);
    bool one = !array && !scalar && k < s->members.size() && s->members[k]->one_element;
    if (!(one ? walk_one_element : walk_initial_bytes)(inner, values, pos, out, depth + 1)) return false;
    if (array && element > 0 && bytes.size() < start + (k + 1) * static_cast<size_t>(element))
      bytes.resize(start + (k + 1) * static_cast<size_t>(element), 0);
  }
  if (pos < values.size()) pos++;  // the closing bracket
  int64_t whole = array && s->count ? type_size(t) : 0;
  if (whole > 0 && bytes.size() < start + static_cast<size_t>(whole)) bytes.resize(start + static_cast<size_t>(whole), 0);
  return true;
}

// The initial value bytes of an object, little-endian per scalar.
bool initial_bytes(const cg_symbol *s, initial_value &out) {
  const std::vector<cg_node *> *values = initializer_of(s);
  if (!values) return false;
  size_t pos = 0;
  while (pos < values->size()) {
    size_t before = pos;
    if (!(s->one_element ? walk_one_element : walk_initial_bytes)(s->type, *values, pos, out, 0)) return false;
    if (pos == before) pos++;  // a stray closing bracket holds no value
  }
  return true;
}

// The object's whole initial value, zeros after the initialiser's end; message 712 when
// the initialiser holds what cannot be written as bytes.
bool object_bytes(const cg_symbol *s, initial_value &out) {
  // a constant object without an initialiser holds zeros, as any other object would
  if (initializer_of(s) && !initial_bytes(s, out)) {
    set_position_of_symbol(s);
    message(712, s->line);
    return false;
  }
  out.bytes.resize(object_size(s), 0);
  while (!out.addresses.empty() && out.addresses.back().at + out.addresses.back().width > out.bytes.size())
    out.addresses.pop_back();
  return true;
}

// The retlw lines of an initial value: a byte as it stands, an address's bytes as the
// rules name them.
void write_value_table(const initial_value &v) {
  size_t next = 0;
  for (size_t i = 0; i < v.bytes.size();) {
    if (next < v.addresses.size() && v.addresses[next].at == i) {
      const address_value &a = v.addresses[next++];
      write_initial_address(a.selected, a.width);
      i += static_cast<size_t>(a.width);
      continue;
    }
    out_printf("\tretlw\t%d\n", v.bytes[i++]);
  }
}

void label_and_space(const cg_symbol *s, uint32_t size) {
  emit_global_decl(s);
  out_printf("%s:\n", s->name.c_str());
  out_printf("       ds      %u\n\n", size);
}

// The absolute objects in data memory cut the regions they sit in, once, before the
// first placement: no other object may be placed over them.
void cut_around_absolute_objects() {
  static bool done = false;
  if (done) return;
  done = true;
  std::vector<cg_symbol *> absolutes;
  for (cg_symbol *s : declared_objects)
    if ((s->flags & SF_ABSOLUTE) && s->cls == CL_OBJECT && !is_function_type(s->type)) absolutes.push_back(s);
  cut_regions_around(absolutes);
  // The pieces are regions like the others: nested once they are all made.
  nest_regions();
  // A module compiled on its own, main's too, does not know which banks the others take,
  // nor how much of the first bank the argument area that they share takes: the linker
  // lays each of its banks where there is room.
  if (module_without_main || linked_with_other_modules) make_banks_movable();
}

}  // namespace

// An object of another module that may lie in the enhanced family's linear memory (it is
// larger than a bank, or an array whose size this module is not told) is reached through
// FSR at its address: its own module chose where it lies, and FSR reaches a banked
// address as well as a linear one.
void reach_outside_objects_through_fsr() {
  if (chip_params.family != FAMILY_QEL14E || linear_regions.empty()) return;
  for (cg_symbol *s : declared_objects) {
    if (!(s->flags & SF_UNDEFINED) || s->cls != CL_OBJECT || is_function_type(s->type) || symbol_is_bit(s) ||
        in_program_memory(s))
      continue;
    const cg_type *t = strip_qualifiers(s->type);
    const int64_t z = type_size(s->type);
    if (z > static_cast<int64_t>(largest_bank_region) || (t && t->kind == TK_ARRAY && z <= 0))
      s->region = linear_regions.front();
  }
}

bool place_globals() {
  cut_around_absolute_objects();
  reach_outside_objects_through_fsr();
  // Constant objects live in program memory: their region tells pointers so.
  for (cg_symbol *s : storage.lists[SL_CONST])
    if (!s->region && !(s->flags & SF_UNDEFINED)) s->region = region_code;
  std::vector<placement_var> vars;
  for (cg_symbol *s : storage.lists[SL_INITIALISED]) vars.push_back({s, true, false});
  for (cg_symbol *s : storage.lists[SL_NOT_CLEARED]) vars.push_back({s, false, true});
  for (cg_symbol *s : storage.lists[SL_UNINITIALISED]) vars.push_back({s, false, false, assigned_at_main_start(s)});
  return place_until_stable(vars) != 0;
}

namespace {

// An object that the program places at an address of memory it allocates (a buffer in
// RAM, a table in program memory), as opposed to a register of the chip headers: another
// module compiled on its own may name it, so its module exports the name. Each module
// that includes a header declares the registers itself, and the linker takes an absolute
// name defined alike by several modules once.
bool absolute_object_is_exported(const cg_symbol *s) {
  if (s->storage == SK_STATIC || (s->flags & SF_MADE_UP)) return false;
  const cg_region *r = s->region;
  if (!r) return false;
  if (r == region_code) return true;
  return r->space == 1 && !(r->flags & RF_EXCLUDED) && ((r->flags & RF_ANY_SIZE) || r->psects[PS_BSS]);
}

}  // namespace

// Objects at an address of their own (the special function registers of the chip
// headers): an equate for each, once per name.
void emit_absolute_objects() {
  std::set<std::string> done;
  for (const cg_symbol *s : declared_objects) {
    if (!(s->flags & SF_ABSOLUTE) || s->cls != CL_OBJECT || is_function_type(s->type)) continue;
    if (!done.insert(s->name).second) continue;
    if (absolute_object_is_exported(s)) out_printf("\tglobal\t%s\n", s->name.c_str());
    out_printf("%s  equ     %lu\t;%s\n", s->name.c_str(), static_cast<unsigned long>(s->address),
               symbol_c_name(s).c_str());
  }
  // The linker learns of the bytes of an absolute object in data memory, so that no
  // psect of any class (the start-up code's included) is placed over them.
  done.clear();
  for (const cg_symbol *s : declared_objects) {
    if (!(s->flags & SF_ABSOLUTE) || s->cls != CL_OBJECT || is_function_type(s->type)) continue;
    const cg_region *r = s->region;
    if (r && (r->flags & RF_ANY_SIZE) && done.insert(s->name).second) {
      // in linear memory: the bytes it takes in each bank
      for (const auto &[banked, run] : linear_runs(s->address, object_size(s)))
        out_printf("\tDABS\t1,%lu,%u\t;%s\n", static_cast<unsigned long>(banked), run, s->name.c_str());
      continue;
    }
    if (!r || r->space != 1 || !r->psects[PS_BSS] || !done.insert(s->name).second) continue;
    uint32_t a = symbol_byte_address(s);
    uint32_t n = symbol_is_bit(s) ? 1 : std::max<uint32_t>(object_size(s), 1);
    out_printf("\tDABS\t1,%lu,%u\t;%s\n", static_cast<unsigned long>(a), n, s->name.c_str());
  }
  // The pieces of a split region are linker classes of their own: the driver reads these
  // lines and gives the linker their ranges.
  for (const cg_region *r : all_regions)
    if ((r->flags & RF_PIECE) && r->size)
      out_printf(";%s%s=0%Xh-0%Xh\n", CUT_CLASS_MARK, r->name.c_str(), r->low, r->low + r->size - 1);
}

namespace {

// A bank as linear memory sees it: the bytes the bank's own psects need stay together,
// between what linear objects take from its start and from its end.
struct linear_bank {
  cg_region *region;
  uint32_t free;       // bytes the bank's psects leave
  uint32_t head = 0;   // bytes taken from the bank's start
  uint32_t tail = 0;   // bytes taken from its end
};

// Whole banks of data memory, in preference and bank order; a bank cut around an
// absolute object takes no part, nor do the bit regions over the banks' bytes (the bits
// placed there already count among their byte region's used bytes).
std::vector<linear_bank> linear_banks() {
  std::vector<cg_region *> banks;
  for (cg_region *r : ram_regions())
    if (r->bank >= 0 && !(r->flags & (RF_CUT | RF_BIT))) banks.push_back(r);
  std::stable_sort(banks.begin(), banks.end(), [](const cg_region *a, const cg_region *b) {
    return a->preference != b->preference ? a->preference < b->preference : a->bank < b->bank;
  });
  std::vector<linear_bank> out;
  for (cg_region *r : banks) {
    uint32_t used = region_used_size(r) + compiled_stack_end(r);
    out.push_back({r, r->size > used ? r->size - used : 0});
  }
  return out;
}

bool follows(const linear_bank &a, const linear_bank &b) {
  return banked_to_linear(b.region->low) == banked_to_linear(a.region->low + a.region->size - 1) + 1;
}

struct linear_piece {
  uint32_t address, size;  // banked address
};

// The first run of free bytes for z bytes: within one bank below what its end already
// gave, or from the untouched end of a bank through untouched banks into the start of a
// bank. The pieces and the bank bytes are taken; false when no run is large enough.
bool fit_linear(std::vector<linear_bank> &banks, uint32_t z, std::vector<linear_piece> &pieces) {
  for (size_t i = 0; i < banks.size(); i++) {
    linear_bank &b = banks[i];
    uint32_t end = b.region->low + b.region->size - b.tail;
    if (z <= b.free) {
      pieces = {{end - z, z}};
      b.free -= z, b.tail += z;
      return true;
    }
    if (b.tail || !b.free) continue;
    std::vector<linear_piece> run{{end - b.free, b.free}};
    uint32_t left = z - b.free;
    size_t j = i + 1;
    for (; j < banks.size() && left; j++) {
      const linear_bank &n = banks[j];
      if (!follows(banks[j - 1], n) || n.head) break;
      if (left >= n.region->size) {
        if (n.free != n.region->size) break;
        run.push_back({n.region->low, n.region->size});
        left -= n.region->size;
      } else {
        if (left > n.free) break;
        run.push_back({n.region->low, left});
        left = 0;
      }
    }
    if (left) continue;
    for (size_t k = 0; k < run.size(); k++) {
      linear_bank &t = banks[i + k];
      t.free -= run[k].size;
      if (k == 0) t.tail += run[k].size;
      else t.head += run[k].size;
    }
    pieces = run;
    return true;
  }
  return false;
}

// The same from the last bank down, for a module compiled on its own: the main module's
// objects take their runs from the first banks on, and the two builds do not see each
// other's. Within one bank above what its start already gave, or from the untouched start
// of a bank back through untouched banks into the end of a bank.
bool fit_linear_from_end(std::vector<linear_bank> &banks, uint32_t z, std::vector<linear_piece> &pieces) {
  for (size_t i = banks.size(); i-- > 0;) {
    linear_bank &b = banks[i];
    if (z <= b.free) {
      pieces = {{b.region->low + b.head, z}};
      b.free -= z, b.head += z;
      return true;
    }
    if (b.head || !b.free) continue;
    std::vector<linear_piece> run{{b.region->low, b.free}};  // from the highest address down
    uint32_t left = z - b.free;
    for (size_t j = i; j-- > 0 && left;) {
      const linear_bank &p = banks[j];
      if (!follows(p, banks[j + 1]) || p.tail) break;
      if (left >= p.region->size) {
        if (p.free != p.region->size) break;
        run.push_back({p.region->low, p.region->size});
        left -= p.region->size;
      } else {
        if (left > p.free) break;
        run.push_back({p.region->low + p.region->size - left, left});
        left = 0;
      }
    }
    if (left) continue;
    for (size_t k = 0; k < run.size(); k++) {
      linear_bank &t = banks[i - k];
      t.free -= run[k].size;
      if (k == 0) t.head += run[k].size;
      else t.tail += run[k].size;
    }
    pieces.assign(run.rbegin(), run.rend());
    return true;
  }
  return false;
}

// The block of the autos larger than a bank takes its run of linear memory like an
// object (reserved under the label of its first auto); each auto there is named at its
// linear address.
void name_linear_autos(uint32_t block) {
  for (cg_symbol *a : autos_in_linear_block()) {
    a->address += block;
    out_printf("\tglobal\t%s\n%s\tequ\t0%lXh\n", a->name.c_str(), a->name.c_str(),
               static_cast<unsigned long>(a->address));
  }
}

// What takes a run of linear memory: an object, or (none) the block of large autos.
struct linear_item {
  cg_symbol *object;
  uint32_t size;
};

std::vector<linear_item> linear_items() {
  std::vector<linear_item> items;
  for (int list : {SL_UNINITIALISED, SL_NOT_CLEARED, SL_INITIALISED})
    for (cg_symbol *s : storage.lists[list])
      if (placeable(s) && (s->region->flags & RF_ANY_SIZE)) items.push_back({s, object_size(s)});
  if (uint32_t block = linear_autos_bytes()) items.push_back({nullptr, block});
  std::stable_sort(items.begin(), items.end(), [](const linear_item &a, const linear_item &b) { return a.size > b.size; });
  return items;
}

bool in_list(int list, const cg_symbol *s) {
  return std::find(storage.lists[list].begin(), storage.lists[list].end(), s) != storage.lists[list].end();
}

// The objects larger than a bank, on the enhanced family: each is given a run of bytes
// across consecutive banks (largest first), reserved for the linker bank by bank, and
// its linear address. Message 1250 when no run is large enough.
void emit_linear_objects() {
  std::vector<linear_item> items = linear_items();
  if (items.empty()) return;
  std::vector<linear_bank> banks = linear_banks();
  for (const linear_item &item : items) {
    cg_symbol *s = item.object ? item.object : autos_in_linear_block().front();
    std::vector<linear_piece> pieces;
    const bool fits = module_without_main ? fit_linear_from_end(banks, item.size, pieces)
                                          : fit_linear(banks, item.size, pieces);
    if (!fits) {
      set_position_of_symbol(s);
      message(1250, item.size, "bytes", symbol_asm_name(s));
      continue;
    }
    for (const linear_piece &p : pieces)
      out_printf("\tDABS\t1,%lu,%u\t;%s\n", static_cast<unsigned long>(p.address), p.size, s->name.c_str());
    if (!item.object) {
      name_linear_autos(banked_to_linear(pieces.front().address));
      continue;
    }
    s->address = banked_to_linear(pieces.front().address);
    if (in_list(SL_UNINITIALISED, s)) cleared_linear.push_back(s);
    if (in_list(SL_INITIALISED, s)) initialised_linear.push_back(s);
    out_printf("\tglobal\t%s\n%s\tequ\t0%lXh\n", s->name.c_str(), s->name.c_str(),
               static_cast<unsigned long>(s->address));
  }
}

// The table of an initial value in linear memory: after the values of a bank's objects
// in that bank's table psect (whose copy reads only its own bytes), under a label of its own.
std::string linear_values_label(const cg_symbol *s) { return "__idata" + s->name.str(); }

void emit_linear_initial_values() {
  const cg_psect *values = nullptr;
  for (const cg_region *r : all_regions)
    if (!values && r->psects[PS_IDATA] && !(r->flags & (RF_ANY_SIZE | RF_BIT))) values = r->psects[PS_IDATA];
  for (const cg_symbol *s : initialised_linear) {
    initial_value value;
    if (!values || !object_bytes(s, value)) continue;
    set_output_data_psect(values);
    out_printf("\n;initializer for %s\n%s:\n", symbol_c_name(s).c_str(), linear_values_label(s).c_str());
    write_value_table(value);
  }
}

}  // namespace

void emit_global_objects() {
  cleared.clear();
  initialised.clear();
  cleared_linear.clear();
  initialised_linear.clear();
  emit_absolute_objects();
  emit_linear_objects();
  for (cg_symbol *s : storage.lists[SL_UNINITIALISED]) {
    if (!placeable(s) || (s->region->flags & RF_ANY_SIZE)) continue;
    // main's first statements give it its value before anything reads it
    bool set_by_main = stored_before_read(s) && s->region->psects[PS_NV];
    const cg_psect *p = s->region->psects[set_by_main ? PS_NV : PS_BSS];
    set_output_data_psect(p);
    label_and_space(s, object_size(s));
    if (!set_by_main) count(cleared, p, object_size(s), nullptr);
  }
  for (cg_symbol *s : storage.lists[SL_NOT_CLEARED]) {
    if (!placeable(s) || (s->region->flags & RF_ANY_SIZE)) continue;
    set_output_data_psect(s->region->psects[PS_NV]);
    label_and_space(s, object_size(s));
  }
  for (cg_symbol *s : storage.lists[SL_INITIALISED]) {
    if (!placeable(s) || (s->region->flags & RF_ANY_SIZE)) continue;
    const cg_psect *p = s->region->psects[PS_DATA], *values = s->region->psects[PS_IDATA];
    initial_value value;
    if (!object_bytes(s, value)) continue;
    set_output_data_psect(values);
    out_printf("\n;initializer for %s\n", symbol_c_name(s).c_str());
    write_value_table(value);
    set_output_data_psect(p);
    label_and_space(s, object_size(s));
    count(initialised, p, object_size(s), values);
  }
  emit_linear_initial_values();
}

// A pointer that may hold a data address or a program-memory one is read through
// stringtab on the families without data reads of program memory, though the program may
// have no table at all (a structure of an int pointer and a const char pointer that
// only ever holds null): the routine is written all the same.
static bool reads_both_memories_through_tables() {
  return chip_params.family != FAMILY_QEL14E && pointers_reach_both_memories();
}

namespace {

// Whether another module may read the table by name through its entry.
bool entry_named_to_other_modules(const cg_symbol *s) {
  return chip_params.family == FAMILY_QEL14 && tables_in_own_class && s->storage != SK_STATIC &&
         !module_symbol_kept_local(s);
}

// In a 14-bit program of modules each module's tables lie where the linker finds room, in
// any page, and another module that reads one by name calls the entry beside it, on its
// page, which the call with PCLATH on the table's page reaches: the jump of the access
// routine, which every global table of the module names.
std::string table_entry_labels() {
  if (chip_params.family != FAMILY_QEL14 || !tables_in_own_class) return "";
  std::string text;
  for (const cg_symbol *s : storage.lists[SL_CONST]) {
    if ((s->flags & (SF_UNDEFINED | SF_ABSOLUTE)) || !entry_named_to_other_modules(s) || table_lies_apart(s)) continue;
    std::string entry = "stringpage" + s->name.str();
    text += "\tglobal\t" + entry + "\n" + entry + ":\n";
  }
  return text;
}

// The head of the table psect: the 14-bit family's access routine (a computed jump onto
// the byte's retlw); the enhanced family reads program memory through FSR0 at 8000h
// and up, so its head is only the table's base label.
// A module without main keeps its table, and these labels, to itself: the main module
// has its own.
void emit_rom_table_head() {
  if (chip_params.family == FAMILY_QEL14E) {
    if (!module_without_main) out_printf("\tglobal    __stringtab\n");
    out_printf("__stringtab:\n");
    return;
  }
  // Every read of a table goes through stringtab with the byte's whole address in
  // PCLATH:W (the rules tell program memory from data memory when they pick the code):
  // stringtab is the jump through the table directory onto the byte's retlw, and with
  // one-byte string pointers stringjmp is that jump as well (PCLATH = high(stringdir)).
  // On QEL12 the write to PC keeps the page bits that the call to stringtab set and
  // clears bit 8: the tables follow in the same 256 words of the entry psect.
  bool one_byte = string_pointers_one_byte;
  if (!module_without_main) out_printf("\tglobal\tstringdir,stringtab,__stringbase%s\n", one_byte ? ",stringjmp" : "");
  out_printf(";\tString table - string pointers are %s\n", one_byte ? "1 byte each" : "2 bytes each");
  if (chip_params.family == FAMILY_QEL14 && pointers_reach_both_memories()) {
    // A pointer that may hold a data address or a program-memory one comes with its
    // low byte in W and its high byte in FSR (PCLATH on stringtab's page): bit 7 set
    // is program memory, whose high byte goes to PCLATH (W and FSR swapped by xor, as
    // nothing else is free) before the jump through stringdir; else bit 0 is IRP and
    // FSR the low byte. Thirteen words, within the room that one-byte string pointers
    // leave the routine in the table's 256 words.
    out_printf("stringtab:\n\tbtfss\tfsr,7\n\tgoto\tstringram\n");
    out_printf("\txorwf\tfsr,f\n\txorwf\tfsr,w\n\tmovwf\tpclath\n\txorwf\tfsr,w\n");
    out_printf("stringdir:\n%s%s\tmovwf\tpc\n", one_byte ? "stringjmp:\n" : "", table_entry_labels().c_str());
    out_printf("stringram:\n\tbcf\tstatus,7\n\tbtfsc\tfsr,0\n\tbsf\tstatus,7\n\tmovwf\tfsr\n\tmovf\tindf,w\n\treturn\n");
    out_printf("__stringbase:\n");
    return;
  }
  // QEL12's absolute tables lie in other pages: each such page has an entry here that
  // selects it before the jump.
  out_printf("%s", absolute_table_entries(storage.lists[SL_CONST]).c_str());
  out_printf("stringtab:\nstringdir:\n%s%s\tmovwf\tpc\n__stringbase:\n", one_byte ? "stringjmp:\n" : "",
             table_entry_labels().c_str());
}

// A module reads the constant tables of another module by name, or through a pointer
// that another module hands over, through its own access routine: the routine reaches
// every table by the byte's whole address, and this module writes it though it has no
// table of its own. The enhanced family reads program memory as data.
bool reads_other_modules_tables() {
  if (chip_params.family == FAMILY_QEL14E) return false;
  for (const cg_symbol *f : function_list)
    if (measured_table_reads(f)) return true;
  return false;
}

// A string that shares its tail with a longer one has no bytes of its own: its label
// stands inside the longer string's bytes.
void write_string_bytes(const string_literal *s) {
  const std::vector<string_literal *> &all = string_literals();
  for (size_t i = 0; i < s->bytes.size(); i++) {
    if (i == 0) out_printf("%s:\n", s->sym->name.c_str());
    for (const string_literal *t : all)
      if (t->container == s && t->offset == i) out_printf("%s:\n", t->sym->name.c_str());
    // a printable byte shows itself in a comment
    unsigned char b = s->bytes[i];
    if (b >= 0x20 && b < 0x7F) out_printf("\tretlw\t%d\t;'%c'\n", b, b);
    else out_printf("\tretlw\t%d\n", b);
  }
}

bool emit_string_literals(bool head) {
  for (const string_literal *s : string_literals()) {
    if (s->container || string_lies_apart(s)) continue;
    set_output_psect(PSK_STRINGS);
    if (!head) {
      emit_rom_table_head();
      head = true;
    }
    write_string_bytes(s);
  }
  // The strings laid apart, a psect for each group, which the linker lays in one page as
  // any code psect, read as the tables laid apart are.
  // A string longer than a page lies over pages, as a table longer than a page does.
  // In a program of modules the psect is the module's own: another module's strings have
  // the same names.
  for (const string_group &g : strings_apart()) {
    std::string local = other_modules_share_program() ? "local," : "";
    set_output_psect_named(g.psect, local + "class=" + (g.spans ? BIG_TABLE_CLASS : "CODE") + ",delta=2");
    for (const string_literal *s : g.strings) write_string_bytes(s);
    if (chip_params.family == FAMILY_QEL14 && !g.spans) out_printf("%s:\n\tmovwf\tpc\n", g.entry.c_str());
  }
  return head;
}

}  // namespace

// An absolute constant object: its values in a psect of its own, "<name>_text", which
// the driver places at <name>_absaddr as it places an absolute function's code; the
// name itself is an equate of that address (emit_absolute_objects).
static void emit_absolute_constant(const cg_symbol *s, const initial_value &value) {
  set_output_psect_named(s->name + "_text", "class=CODE,delta=2");
  out_printf("\tglobal\t%s_absaddr\n%s_absaddr\tequ\t0x%lX\n", s->name.c_str(), s->name.c_str(),
             static_cast<unsigned long>(s->address));
  write_value_table(value);
  // A call takes its page from PCLATH, which holds the byte's address: the jump onto the
  // byte must lie in the table's page, whatever page stringdir lies in.
  if (chip_params.family == FAMILY_QEL14) out_printf("%s:\n\tmovwf\tpc\n", absolute_table_entry(s).c_str());
}

// A table that does not fit the table psect's page beside the others: a psect of its own,
// which the linker lays in one page as any code psect, with the jump onto its bytes
// after them on QEL14 (a call takes its page from PCLATH, which holds the byte's).
// A table longer than a page goes to class BIGTABLES (emit_rom_constants); QEL14 reads it
// through stringtab alone, and it has no jump of its own.
// In a program of modules the psect is the module's own, and another module reads a
// table by name through that jump too.
static void emit_table_apart(const cg_symbol *s, const initial_value &value) {
  bool spans = table_spans_pages(s);
  std::string local = other_modules_share_program() ? "local," : "";
  set_output_psect_named("strings" + s->name, local + "class=" + (spans ? BIG_TABLE_CLASS : "CODE") + ",delta=2");
  emit_global_decl(s);
  out_printf("%s:\n", s->name.c_str());
  write_value_table(value);
  if (chip_params.family != FAMILY_QEL14 || spans) return;
  std::string entry = absolute_table_entry(s);
  if (entry_named_to_other_modules(s)) out_printf("\tglobal\t%s\n", entry.c_str());
  out_printf("%s:\n\tmovwf\tpc\n", entry.c_str());
}

// Constant objects live in program memory as retlw tables in the string psect (on QEL12
// the psect of class ENTRY, within the first 256 words of a page). On the 14-bit family a byte is read by a call of stringtab with the
// byte's low address in W and its high address in PCLATH: the jump lands on the byte's
// retlw, which returns to the caller with the byte in W. The enhanced family reads the
// same words as data: the low eight bits of a retlw are its byte.
void emit_rom_constants() {
  bool head = false;
  // The class of the tables longer than a page: the driver gives the linker one range
  // over the pages, as this line asks.
  bool spans = std::any_of(strings_apart().begin(), strings_apart().end(), [](const string_group &g) { return g.spans; });
  for (const cg_symbol *s : storage.lists[SL_CONST]) spans = spans || table_spans_pages(s);
  if (spans) out_printf(";%s%s\n", SPAN_CLASS_MARK, BIG_TABLE_CLASS);
  for (cg_symbol *s : storage.lists[SL_CONST]) {
    if (s->flags & SF_UNDEFINED) continue;
    initial_value value;
    if (!object_bytes(s, value)) continue;
    if (s->flags & SF_ABSOLUTE) {
      // read by its name through the jump that follows its bytes (on QEL14), by a pointer
      // through stringdir as the other tables are
      if (!head) {
        set_output_psect(PSK_STRINGS);
        emit_rom_table_head();
        head = true;
      }
      emit_absolute_constant(s, value);
      continue;
    }
    if (table_lies_apart(s)) {
      emit_table_apart(s, value);
      continue;
    }
    set_output_psect(PSK_STRINGS);
    if (!head) {
      emit_rom_table_head();
      head = true;
    }
    emit_global_decl(s);
    out_printf("%s:\n", s->name.c_str());
    write_value_table(value);
  }
  head = emit_string_literals(head);
  if (!head && (reads_other_modules_tables() || reads_both_memories_through_tables())) {
    set_output_psect(PSK_STRINGS);
    emit_rom_table_head();
  }
}

// A table that another module defines (an assembly module's retlw list) lies where the
// linker puts it, and the routine that reads it reaches only its own page (on QEL12 the
// first 256 words of it). After the tables, never run, a jump to each such table's first
// byte (and last, where its size is known here: an array declared without one is not)
// is the linker's check that it lies within that reach: it refuses one out of it at the
// line of the table's first use. A call is the jump on QEL12, where it
// reaches only those 256 words; the enhanced family reads any page as data.
void emit_table_reach_checks(const std::vector<cg_symbol *> &live) {
  bool qel12 = chip_params.family == FAMILY_QEL12;
  if (!qel12 && (chip_params.family != FAMILY_QEL14 || chip_params.rom_size <= 0x800)) return;
  std::vector<outside_table_use> uses = tables_defined_outside(live);
  if (uses.empty()) return;
  set_output_psect(PSK_STRINGS);
  for (const outside_table_use &u : uses) {
    int64_t size = type_size(u.table->type);
    write_file_directive(u.first->file);
    out_printf("\tline\t%d\n", static_cast<int>(u.first->line));
    const char *jump = qel12 ? "call" : "goto";
    out_printf("\t%s\t%s\n", jump, u.table->name.c_str());
    if (size > 1) out_printf("\t%s\t%s+%lld\n", jump, u.table->name.c_str(), static_cast<long long>(size - 1));
  }
}

uint32_t rom_table_words() {
  // The enhanced family reads the tables as data: they need no page of their own.
  if (chip_params.family == FAMILY_QEL14E) return 0;
  uint32_t words = 0;
  bool absolute = false;  // an absolute table is read through the routine too
  for (const cg_symbol *s : storage.lists[SL_CONST]) {
    if (s->flags & SF_UNDEFINED) continue;
    if ((s->flags & SF_ABSOLUTE) || table_lies_apart(s)) absolute = true;
    else words += object_size(s);
  }
  words += storage.string_bytes - words_of_strings_apart();
  if (!strings_apart().empty()) absolute = true;
  // the routine that tells data addresses from program-memory ones, alone
  if (!words && !absolute && reads_both_memories_through_tables()) return 13;
  return words || absolute ? words + 2 : 0;  // and the access routine
}

std::vector<data_psect> psects_to_clear() { return cleared; }
std::vector<data_psect> psects_to_initialise() { return initialised; }

namespace {

std::string psect_class(const cg_psect *p) {
  size_t at = p->flags.find("class=");
  if (at == std::string::npos) return "";
  size_t end = p->flags.find(',', at);
  return p->flags.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
}

std::vector<cinit_psect> cinit_list(const std::vector<data_psect> &list) {
  std::vector<cinit_psect> out;
  for (const data_psect &d : list) {
    cinit_psect c;
    c.name = d.psect->name;
    c.size = d.size;
    // a bit psect counts bits and starts on a byte: its whole bytes are cleared
    if (d.psect->region && (d.psect->region->flags & RF_BIT)) c.size = (d.size + 7) / 8, c.suffix = "/8";
    c.cls = psect_class(d.psect);
    c.bank = !d.psect->region ? 0 : region_is_movable(d.psect->region) ? BANK_UNKNOWN : d.psect->region->bank;
    if (d.values) c.values = d.values->name;
    out.push_back(c);
  }
  return out;
}

// The start-up part of a module without main is named after the first of its names that
// other modules can use (names of one program differ): a function, else an object.
std::string module_init_entry() {
  for (const cg_symbol *f : function_list)
    if (f->storage != SK_STATIC && !(f->flags & (SF_LIBRARY | SF_UNDEFINED)) && !(f->flags2 & S2_NOT_EMITTED))
      return "__cinit" + f->name;
  for (int l = 0; l < SL_COUNT; l++)
    for (const cg_symbol *s : storage.lists[l])
      if (s->storage != SK_STATIC && s->depth == 0 && !(s->flags & SF_LIBRARY)) return "__cinit" + s->name;
  return std::string();
}

}  // namespace

void emit_startup_data(const std::vector<data_psect> &clear, const std::vector<data_psect> &init) {
  std::vector<cinit_psect> to_clear = cinit_list(clear);
  for (const cg_symbol *s : cleared_linear) {
    cinit_psect c;
    c.object = s->name;
    c.size = object_size(s);
    to_clear.push_back(c);
  }
  std::vector<cinit_psect> to_copy = cinit_list(init);
  for (const cg_symbol *s : initialised_linear) {
    cinit_psect c;
    c.object = s->name;
    c.values = linear_values_label(s);
    c.size = object_size(s);
    to_copy.push_back(c);
  }
  if (module_without_main) {
    uint32_t bytes = 0;
    for (const cinit_psect &c : to_clear) bytes += c.size;
    for (const cinit_psect &c : to_copy) bytes += c.size;
    std::string entry = module_init_entry();
    if (bytes == 0 || entry.empty()) return;
    emit_module_init_start(entry);
    emit_clear_ram(to_clear);
    emit_cinit(to_copy);
    emit_module_init_end(entry);
    return;
  }
  emit_cinit_start();
  emit_clear_ram(to_clear);
  emit_cinit(to_copy);
  emit_cinit_end();
}
