#include "bitfields.h"

#include <cstdint>

#include "operators.h"
#include "symbols.h"
#include "tree_util.h"

namespace {

// The operator an assignment applies: OP_NONE for a plain "=", -1 for no assignment.
int32_t applied_operator(int32_t op) {
  if (op == OP_ASSIGN) return OP_NONE;
  int32_t plain = plain_form(op);
  return plain == OP_NONE ? -1 : plain;
}

bool is_field(const cg_node *n) { return n && n->op == OP_BITFIELD && n->member && n->left; }

// Whether naming the unit twice does more than naming it once. An object of another
// module (volatile, or one that assembly names) counts as an effect where it is read;
// the unit of a field is read once and written once all the same, so the object itself
// is named plainly, as its address is. An absolute object keeps the field rules, which
// change its bits in place.
bool names_absolute_object(const cg_node *n) {
  if (!n) return false;
  if (n->op == OP_ADDR) return n->left && n->left->op == OP_ID && (n->left->sym->flags & SF_ABSOLUTE);
  if (n->op == OP_CONV) return names_absolute_object(n->left);
  if (n->op == OP_ADD || n->op == OP_SUB) return names_absolute_object(n->left) || names_absolute_object(n->right);
  return false;
}

bool effects_when_named(const cg_node *unit) {
  if (unit->op == OP_DEREF)
    return names_absolute_object(unit->left) ? has_side_effects(unit->left) : address_has_side_effects(unit->left);
  if (unit->op == OP_ID) return (unit->sym->flags & SF_ABSOLUTE) && has_side_effects(unit);
  return has_side_effects(unit);
}

// A volatile unit at an address is read once and written once all the same: only its
// address, worked out twice, must have no side effects.
bool unit_is_plain(const cg_node *field) {
  const cg_node *unit = field->left;
  return !effects_when_named(unit);
}

int64_t field_mask(const cg_node *field) { return (int64_t{1} << field->member->rare().bit_width) - 1; }

// (field type)((unit >> offset) & mask) from a copy of the field's unit; a field declared
// signed and narrower than the type it is read as takes its top bit as the sign:
// (bits ^ sign) - sign, at the wider of the unit and that type. The sign is the member's
// alone: a read converted to an unsigned type is still of a negative value, and one
// converted to a signed type of an unsigned field never is.
cg_node *read_field(const cg_node *field) {
  cg_node *unit = copy_tree(field->left);
  cg_type *ut = unit->type;
  int32_t width = field->member->rare().bit_width;
  if (field->member->rare().bit_offset) unit = make_binary(OP_SHR, unit, typed_const(field->member->rare().bit_offset, ut));
  cg_node *value = make_binary(OP_AND, unit, typed_const(field_mask(field), ut));
  if (!is_unsigned(field->member->type) && width > 0 && width < 8 * type_size(field->type)) {
    int64_t sign = int64_t{1} << (width - 1);
    cg_type *st = ut;
    if (type_size(field->type) > type_size(ut)) {
      if (cg_type *wide = basic_type_by_size(type_size(field->type), AC_SIGNED)) st = wide;
      value = convert_folded(value, st);
    }
    value = make_binary(OP_SUB, make_binary(OP_XOR, value, typed_const(sign, st)), typed_const(sign, st));
  }
  return convert_folded(value, field->type);
}

// unit = (unit & ~(mask << offset)) | (((unit type)value & mask) << offset)
cg_node *write_field(const cg_node *field, cg_node *value) {
  cg_type *ut = field->left->type;
  int32_t offset = field->member->rare().bit_offset;
  int64_t mask = field_mask(field);
  cg_node *kept = make_binary(OP_AND, copy_tree(field->left), typed_const(~(mask << offset), ut));
  cg_node *bits = make_binary(OP_AND, convert_folded(value, ut), typed_const(mask, ut));
  if (offset) bits = make_binary(OP_SHL, bits, typed_const(offset, ut));
  cg_node *whole = convert_folded(make_binary(OP_OR, kept, bits), ut);
  return make_binary(OP_ASSIGN, copy_tree(field->left), whole);
}

cg_node *lower_reads(cg_node *n) {
  if (!n) return n;
  for (cg_node *&a : n->args) a = lower_reads(a);
  uint32_t k = arity(n->op);
  bool lvalue_left = applied_operator(n->op) != -1 || n->op == OP_POSTINC || n->op == OP_POSTDEC ||
                     n->op == OP_ADDR;
  if (k == D_BINARY) n->right = lower_reads(n->right);
  if (k != 0 && n->left) {
    if (is_field(n->left) && !lvalue_left && unit_is_plain(n->left)) {
      cg_node *read = read_field(n->left);
      free_tree(n->left);
      n->left = read;
    } else {
      n->left = lower_reads(n->left);
    }
  }
  if (k == D_BINARY && is_field(n->right) && unit_is_plain(n->right)) {
    cg_node *read = read_field(n->right);
    free_tree(n->right);
    n->right = read;
  }
  return n;
}

// field op value: a field that C promotes to int, divided by a signed value of int or
// less, gives the signed quotient and remainder.
cg_node *field_operation(int32_t op, const cg_node *field, cg_node *value) {
  cg_node *read = read_field(field);
  bool signed_value = is_integer_node(value) && !is_unsigned(value->type) && type_size(value->type) <= type_size(type_int);
  if ((op == OP_DIV || op == OP_MOD) && field_promoted_to_int(field) && signed_value) {
    cg_node *quotient = make_binary(op, convert_folded(read, type_int), convert_folded(value, type_int));
    quotient->type = type_int;
    return convert_folded(quotient, field->type);
  }
  return make_binary(op, read, value);
}

}  // namespace

bool field_promoted_to_int(const cg_node *field) {
  return is_field(field) && is_unsigned(field->type) && type_size(field->type) == type_size(type_int) &&
         field->member->rare().bit_width < 8 * type_size(type_int);
}

cg_node *lower_bitfields(cg_node *tree) {
  if (!tree) return tree;
  tree = lower_reads(tree);
  int32_t plain = applied_operator(tree->op);
  if (plain == -1 || !is_field(tree->left) || !unit_is_plain(tree->left)) return tree;
  cg_node *value = tree->right;
  tree->right = nullptr;
  if (plain != OP_NONE) value = field_operation(plain, tree->left, value);
  cg_node *assignment = write_field(tree->left, value);
  move_comment(assignment, tree);
  free_tree(tree);
  return assignment;
}
