#include "conditions.h"

#include <cstring>
#include <string>

#include "alert.h"
#include "lists.h"
#include "nodes.h"
#include "pointers.h"
#include "ptrsolve.h"
#include "reader.h"
#include "reg.h"
#include "regions.h"
#include "romtables.h"
#include "settings.h"
#include "target.h"

std::unordered_set<const cg_symbol *> nostack_functions;

namespace {

typedef const cg_node node;

int64_t size(node *n) { return n ? node_size(n) : -1; }
int cls(node *n) { return n ? type_arith(n->type) : -1; }
bool floating(node *n) { return n && is_floating(n->type); }
bool is_volatile(node *n) { return n && (type_qualifiers(n->type) & Q_VOLATILE); }
bool has_left(node *n) { return n && arity(n->op) != 0 && n->left; }
bool has_right(node *n) { return n && arity(n->op) == D_BINARY && n->right; }
node *left(node *n) { return has_left(n) ? n->left : nullptr; }
node *right(node *n) { return has_right(n) ? n->right : nullptr; }
bool is_const(node *n) { return n && n->op == OP_CONST; }
uint32_t uvalue(node *n) { return static_cast<uint32_t>(n->value); }
bool is_id(node *n) { return n && n->op == OP_ID && n->sym; }
bool id_named(node *n, const char *name) { return is_id(n) && n->sym->name == name; }
bool const_far(node *n) { return type_qualifiers(n->type) & (Q_CONST | Q_FAR); }
bool one_bit(uint32_t v) { return is_single_bit(v); }

// The pointer-target classes of a pointer-valued node (0 without a record).
uint32_t ptr_classes(node *n) { return n && is_pointer_node(n) && n->ptr ? n->ptr->flags : 0; }

bool left_sized(node *n, int64_t s) { return left(n) && size(left(n)) == s; }
bool left_class_sized(node *n, int c, int64_t s) { return left(n) && cls(left(n)) == c && size(left(n)) == s; }
// A conversion to size s (result not floating) from a left of the class and size.
bool widening(node *n, int64_t s, int c, int64_t ls) {
  return size(n) == s && !floating(n) && left_class_sized(n, c, ls);
}
bool narrowing(node *n, int64_t s, int64_t ls) {
  return size(n) == s && !floating(n) && left(n) && size(left(n)) == ls && !floating(left(n));
}

// The BITFIELD below the node through unary operators (conversions count as unary).
node *bitfield_below(node *n) {
  while (n && n->op != OP_BITFIELD && (arity(n->op) == D_UNARY || n->op == OP_CONV)) n = n->left;
  return n && n->op == OP_BITFIELD ? n : nullptr;
}
bool bit_offset_is(node *n, int k) {
  node *b = bitfield_below(n);
  return b && b->member && b->member->rare().bit_offset == k;
}

// Linear memory of the enhanced family: the object's region takes objects of any size.
bool in_linear_memory(node *n) {
  return is_id(n) && n->sym->region && (n->sym->region->flags & RF_ANY_SIZE);
}

int32_t bank_shift() { return chip_params.family == FAMILY_QEL12 ? 5 : 7; }

// The bank of an operand's object: -1 common memory, -3 not known.
int32_t object_bank(node *n) {
  while (n && (n->op == OP_CONV || n->op == OP_BITFIELD)) n = n->left;
  if (!is_id(n)) return -3;
  const cg_symbol *s = n->sym;
  if (s->flags & SF_ABSOLUTE) return static_cast<int32_t>(s->address >> bank_shift());
  return s->region && !region_is_movable(s->region) ? s->region->bank : -3;
}
bool same_bank(node *a, node *b) {
  int32_t x = object_bank(a), y = object_bank(b);
  return x != -3 && x == y;
}

// The register sets of a node that the matcher fills: the first is the used set.
bool node_uses(node *n, const regset *regs) { return n && n->regs[0] && bitset_intersects(n->regs[0], regs); }
bool reg_leaf_in(node *n, const regset *regs) {
  return n && n->op == OP_REG && bitset_intersects(regset_of_reg(n->value), regs);
}
// A REG node of one of the registers, or an operand that uses one.
bool has_reg(node *n, std::initializer_list<int32_t> regs) {
  bitset *set = bitset_new();
  for (int32_t r : regs) regset_add_reg(set, r);
  bool found = reg_leaf_in(n, set) || reg_leaf_in(left(n), set) || reg_leaf_in(right(n), set) ||
               node_uses(left(n), set) || node_uses(right(n), set);
  bitset_free(set);
  return found;
}

// The return value of a function lives in its parameter area.
bool return_value_object(node *n) {
  if (n && n->op == OP_CALL) return true;
  return is_id(n) && (n->sym->flags & SF_FRAME_AREA) && n->sym->storage == SK_PARAM;
}

bool strip_conv_id(node *n, const cg_symbol **s) {
  while (n && n->op == OP_CONV) n = n->left;
  if (!is_id(n)) return false;
  *s = n->sym;
  return true;
}
// (x << 4) | (x >> 4) of one unsigned byte x, through conversions.
bool nibble_swap_of(node *value, const cg_symbol *object) {
  while (value && value->op == OP_CONV) value = value->left;
  if (!value || value->op != OP_OR || !value->left || !value->right) return false;
  node *a = value->left, *b = value->right;
  while (a->op == OP_CONV) a = a->left;
  while (b->op == OP_CONV) b = b->left;
  if (a->op == OP_SHR) std::swap(a, b);
  if (a->op != OP_SHL || b->op != OP_SHR) return false;
  if (!is_const(a->right) || a->right->value != 4 || !is_const(b->right) || b->right->value != 4) return false;
  const cg_symbol *x = nullptr, *y = nullptr;
  return strip_conv_id(a->left, &x) && strip_conv_id(b->left, &y) && x == object && y == object;
}
bool use_swapf(node *n) {
  if (n->op != OP_ASSIGN || size(n) != 1 || !is_id(n->left)) return false;
  const cg_symbol *s = n->left->sym;
  if (type_size(s->type) != 1 || type_arith(s->type) != AC_UNSIGNED) return false;
  return nibble_swap_of(n->right, s);
}

bool bsf_shift(node *n) {
  node *r = right(n);
  if (size(n) != 1 || !is_id(left(n)) || !r || !is_id(left(r)) || left(r)->sym != left(n)->sym) return false;
  if (!is_const(right(r))) return false;
  return (r->op == OP_OR && r->right->value == 1) || (r->op == OP_AND && r->right->value == 128);
}

// In program memory: a const object that no register holds, or an object placed in a
// code region; through an operator, its operand's pointer targets only program memory.
bool is_code(node *n) {
  if (is_id(n)) return in_program_memory(n->sym);
  uint32_t c = ptr_classes(left(n));
  return (c & 0x40000) && !(c & 0x3ffff);
}

// A one-byte pointer into the constant tables, or such a pointer converted to an
// integer: the number is the table byte's whole address, as a two-byte pointer holds it.
bool const_table_byte_pointer(node *n) {
  if ((ptr_classes(n) & 0x7fffff) == 0x40000) return true;
  return n && n->op == OP_CONV && !is_pointer_node(n) && (ptr_classes(left(n)) & 0x7fffff) == 0x40000;
}

bool direct_addr(node *n) {
  if (!is_id(n)) return false;
  const cg_symbol *s = n->sym;
  // an auto larger than a bank lies in linear memory as well
  if (in_linear_memory(n)) return false;
  if (s->storage == SK_AUTO || s->storage == SK_PARAM) return true;
  return chip_params.family != FAMILY_QEL12 || !(type_qualifiers(s->type) & Q_CONTROL);
}

// Special function registers of the 14-bit family lie outside the general-purpose parts
// of its four banks.
bool direct_sfr_addr(node *n) {
  if (!is_id(n)) return false;
  if (chip_params.family != FAMILY_QEL14) return true;
  uint32_t a = n->sym->address;
  if (type_arith(n->sym->type) == AC_BIT) a /= 8;
  uint32_t in_bank = a & 0x7f;
  return a > 0x1ff || in_bank < 0x20;
}

bool control_object(node *n, bool at_zero) {
  if (!is_id(n)) return false;
  const cg_symbol *s = n->sym;
  if (!(type_qualifiers(s->type) & Q_CONTROL) || !(s->flags & SF_ABSOLUTE)) return false;
  return (s->address == 0) == at_zero;
}

bool twoloop(node *n) {
  node *r = right(n);
  if (!is_const(r)) return false;
  if (uvalue(r) <= DELAY_TWOLOOP_MAX) return true;
  // retries of the matcher ask again: one report per place
  message_once(1355, static_cast<unsigned long>(uvalue(r)), static_cast<unsigned long>(DELAY_TWOLOOP_MAX));
  return false;
}

bool delay_at_most(node *n, uint32_t limit) { return is_const(right(n)) && uvalue(right(n)) <= limit; }

bool eval(uint32_t c, node *n) {
  switch (c) {
    case 1: return size(n) == 1;
    case 2: return size(n) == 2;
    case 3: return size(n) == 3 && !floating(n);
    case 4: return size(n) == 4 && !floating(n);
    case 5: return left_sized(n, 1);
    case 6: return called_without_stack(cur_function);
    case 7: return cls(n) == AC_BIT;
    case 8: return size(n) > 4 && !const_far(n);
    case 9: return (type_qualifiers(n->type) & Q_CONST) && size(n) > 4;
    // What the pointers of this program are, not what the sizes alone would allow: the
    // whole-program stage also keeps them at two bytes off QEL14 and with variable arguments.
    case 10: return string_pointers_one_byte;
    case 11: return size(n) > 1;
    case 12: return id_named(n, "__delay");
    case 13: return delay_at_most(n, DELAY_NOLOOP_MAX);
    case 14: return delay_at_most(n, DELAY_ONELOOP_MAX);
    case 15: return twoloop(n);
    case 16: case 17: case 18: case 19: return chip_has_eeprom() && size(n) == static_cast<int64_t>(c - 15);
    case 20:
      return left(n) && size(n) == size(left(n)) && !floating(n) && !floating(left(n)) &&
             (cls(n) != AC_NONE) == (cls(left(n)) != AC_NONE);
    case 21: {
      // A pointer that only ever holds a number cast to a pointer (a null pointer, most
      // often) points into RAM as well.
      uint32_t k = ptr_classes(n);
      bool ram_numbers = (k & (PC_RAM_SYMBOL | PC_SPACE2)) == PC_RAM_SYMBOL;
      return ((k & 0x3ffff) || ram_numbers) && !(k & PC_ROM);
    }
    case 22: return return_value_object(left(n)) && return_value_object(right(n));
    case 23: return size(n) == 3;
    case 24: return is_code(n);
    case 25: return false;  // no qualifier of the type table marks EEPROM objects
    case 26: return size(n) == 1 && is_volatile(n);
    case 27: return size(n) == 4;
    case 28: return is_const(n) && uvalue(n) < 8;
    case 29: return n->op == OP_BITFIELD && n->member && n->member->rare().bit_width == 1;
    case 30: return !is_volatile(n) && !operands_overlap(n);
    case 31: return is_id(left(n)) && is_id(left(right(n))) && left(n)->sym == left(right(n))->sym;
    case 32: return !floating(n);
    case 33: case 34: case 35: case 36: case 37: case 38: case 39: case 40:
      return bit_offset_is(n, static_cast<int>(c - 33));
    case 41: return size(n) == 1 && left_sized(n, 2);
    case 42: return const_table_byte_pointer(n);
    case 43: return cls(n) == AC_BIT;
    case 44: return cls(n) == AC_SIGNED && size(n) == 1;
    case 45: return is_const(n) && n->value >= 1 && n->value <= 255;
    case 46: return is_const(n) && !(uvalue(n) & ~0xff00u);
    case 47: return is_const(n) && !(uvalue(n) & ~0xff0000u);
    case 48: return is_const(n) && !(uvalue(n) & 0xffffffu);
    case 49: return is_const(n) && n->value == 256;
    case 50: return is_const(n) && n->value == 65536;
    case 51: return is_const(n) && n->value == 16777216;
    case 52: return is_function_type(n->type);
    case 53: return cls(n) == AC_FLOAT && size(n) == 4;
    case 54: return cls(n) == AC_FLOAT && size(n) == 3;
    case 55: case 56: case 57: return left_class_sized(n, AC_SIGNED, c - 54);
    case 58: case 59: case 60: return left_class_sized(n, AC_UNSIGNED, c - 57);
    case 61: return left_sized(n, 2);
    case 62: return left_sized(n, 3);
    case 63: return left_sized(n, 4);
    case 64: return left_sized(n, 3);
    case 65: return left_class_sized(n, AC_UNSIGNED, 4);
    case 66: return left_sized(n, 4);
    case 67: return left_class_sized(n, AC_FLOAT, 3);
    case 68: return id_named(n, "___bdiv") || id_named(n, "___bmul");
    case 69: return is_id(left(n)) && called_without_stack(left(n)->sym);
    case 70: return !id_named(n, "___va_start");
    case 71: return size(n) == 1;
    case 72: return control_object(n, false);
    case 73: return control_object(n, true);
    case 74: return cls(n) == AC_UNSIGNED && size(n) == 4;
    case 75: return cls(n) == AC_SIGNED && size(n) == 4;
    case 76: return widening(n, 4, AC_SIGNED, 1);
    case 77: return widening(n, 4, AC_SIGNED, 3);
    case 78: return widening(n, 4, AC_SIGNED, 2);
    case 79: return widening(n, 4, AC_UNSIGNED, 2);
    case 80: return widening(n, 4, AC_UNSIGNED, 3);
    case 81: return cls(n) == AC_FLOAT && size(n) == 4 && left_class_sized(n, AC_FLOAT, 3);
    case 82: return cls(n) == AC_UNSIGNED && size(n) == 3;
    case 83: return cls(n) == AC_SIGNED && size(n) == 3;
    case 84: return widening(n, 3, AC_SIGNED, 1);
    case 85: return widening(n, 3, AC_SIGNED, 2);
    case 86: return widening(n, 3, AC_UNSIGNED, 2);
    case 87: return cls(n) == AC_FLOAT && size(n) == 3 && left_class_sized(n, AC_FLOAT, 2);
    case 88: return size(n) == 3 && left_class_sized(n, AC_FLOAT, 4);
    case 89: return narrowing(n, 3, 4);
    case 90: return size(n) == 2 && left_sized(n, 4) && !floating(left(n));
    case 91: return size(n) == 1 && left_sized(n, 4) && !floating(left(n));
    case 92: return size(n) == 2 && left_sized(n, 3) && !floating(left(n));
    case 93: return size(n) == 1 && left_sized(n, 3) && !floating(left(n));
    case 94: return bsf_shift(n);
    case 95: return use_swapf(n);
    case 96: return !is_volatile(n);
    case 97: {
      uint32_t k = ptr_classes(n);
      return one_bit(k & 0xffff) && !(k & 0x7f0000);
    }
    case 98: return direct_addr(n);
    case 99: return direct_sfr_addr(n);
    case 100: return true;
    case 101: return size(n) == 2 && !is_volatile(n);
    case 102: return size(n) == 3 && !floating(n) && !is_volatile(n);
    case 103: return size(n) == 4 && !floating(n) && !is_volatile(n);
    case 104: return left(n) && size(n) > size(left(n)) && !floating(n) && left_class_sized(n, AC_SIGNED, 1);
    case 105: case 106: return size(n) == 4 && !is_volatile(n) && !operands_overlap(n);
    case 107: return size(n) == 4 && !floating(n) && same_bank(left(n), left(right(n)) ? left(right(n)) : right(n));
    case 108: return size(n) == 3 && !floating(n) && same_bank(left(n), left(right(n)) ? left(right(n)) : right(n));
    case 109: return cls(n) == AC_UNSIGNED && size(n) == 1;
    case 110: return is_const(n) && n->value >= -256 && n->value <= -1;
    case 111: return size(n) == 2 && !operands_overlap(n);
    case 112: return cls(n) == AC_UNSIGNED && size(n) == 2;
    case 113: return cls(n) == AC_SIGNED && size(n) == 2;
    case 114: return left(n) && is_pointer_node(left(n));
    case 115: return is_const(n) && one_bit(uvalue(n)) && (uvalue(n) & 0xff00u);
    case 116: return is_const(n) && one_bit(uvalue(n));
    case 117: return is_const(n) && one_bit(~uvalue(n) & node_mask(n));
    case 118: return has_reg(n, {REG_WREG});
    case 119: return has_reg(n, {REG_FSR0, REG_FSR1});
    case 120: return has_reg(n, {REG_BTEMP0, REG_BTEMP1, REG_BTEMP2, REG_BTEMP3});
    case 121: return has_reg(n, {REG_WTEMP0, REG_WTEMP1});
    case 122: return has_reg(n, {REG_TTEMP0});
    case 123: return has_reg(n, {REG_LTEMP0});
    case 124: return !const_far(n) && (size(n) > 4 || in_linear_memory(n));
    case 125: return is_id(n) && n->sym->storage == SK_EXTERN;
    case 126: case 127: case 128: case 129: case 130: return size(n) == static_cast<int64_t>(c - 124);
    case 131: return is_pointer_node(n) && size(n) == 1;
    case 132: return eval(133, n) && !is_pointer_node(n);
    case 133: return left(n) && size(n) > size(left(n)) && !floating(n) && cls(left(n)) == AC_UNSIGNED;
    case 134: return ptr_classes(n) & 0x40000;
    case 135: return is_const(n) && uvalue(n) < 16;
    case 136: return (is_const(n) && n->value == 0) || (n->op == OP_FCONST && n->fvalue == 0.0);
    case 137: return is_const(n) && n->value >= -32 && n->value <= 31;
    case 138: return floating(left(n));
    case 139: return in_linear_memory(n);
    // an index of a word's width whose high byte counts (not a byte widened to int)
    case 140: {
      node *r = right(n);
      return r && size(r) == 2 && !floating(r) && !is_pointer_node(r) &&
             !(r->op == OP_CONV && left(r) && size(left(r)) == 1);
    }
    // an address plus an index known only at run time (a constant one names the object)
    case 141: return right(n) && !is_const(right(n));
    // a table longer than a page that QEL14 reads only through stringtab
    case 142: return chip_params.family == FAMILY_QEL14 && is_id(n) && table_spans_pages(n->sym);
    // the value stored is as wide as its place (a one-byte pointer object in a table may
    // be stored into a two-byte place: its byte alone is read, and the high byte made)
    case 143: return right(n) && size(right(n)) == size(n);
    default: return false;
  }
}

}  // namespace

bool called_without_stack(const cg_symbol *f) { return (chip_params.flags & 2) && nostack_functions.count(f); }

bool eval_condition(uint32_t number, const cg_node *n) {
  if (number < 1 || number > CONDITION_COUNT) {
    message(689, static_cast<unsigned long>(number));
    return false;
  }
  return n && eval(number, n);
}

bool string_pointers_are_bytes() {
  uint32_t overhead = chip_params.family == FAMILY_QEL12 ? 17 : 14;
  uint32_t strings = storage.string_bytes, tables = storage.bytes[SL_CONST];
  uint32_t sum = strings + tables;
  return sum != 0 && sum < 255 - overhead && strings < 254 - overhead;
}

bool chip_has_eeprom() {
  for (const mem_space *s = chip_spaces; s; s = s->next)
    for (const mem_class *c = s->classes; c; c = c->next)
      if (strcasecmp(c->name.c_str(), "EEDATA") == 0) return true;
  return false;
}
