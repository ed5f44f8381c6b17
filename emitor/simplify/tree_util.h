// Small pieces that the simplifier and the lowering share: reading constants by their
// type, the value range of a type, and taking nodes apart without leaking them.
#pragma once
#include <cstdint>

#include "build.h"
#include "nodes.h"
#include "types.h"

#include <vector>

// A call of a function (one that clobbers everything or not).
inline bool is_call_node(const cg_node *n) { return n && (n->op == OP_CALL || n->op == OP_CALLZAP); }
// value is stored into a new temporary of the current function (the store appended to
// pre); the temporary's name stands in its place.
cg_node *into_temporary(cg_node *value, std::vector<cg_node *> &pre);

// An integer constant leaf.
inline bool is_int_const(const cg_node *n) { return n && n->op == OP_CONST; }
// The value of a constant as its type reads it: unsigned widths below 4 bytes masked,
// signed ones sign-extended, a 4-byte unsigned value as its bit pattern.
int64_t const_of(const cg_node *c);
// The range of an integral type (bit: 0..1); false for other types.
bool type_range(const cg_type *t, int64_t *min, int64_t *max);
// Reduces a value to a type: the low bits of its width, sign-extended when signed.
int64_t reduce_to_type(int64_t v, const cg_type *t);
// The 32-bit field that holds a value of the type.
inline int32_t stored_value(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
// A constant of the type (the value reduced to it without a message).
cg_node *typed_const(int64_t v, cg_type *t);
// A conversion to the type, folded at once (conversions of conversions collapse).
cg_node *convert_folded(cg_node *n, cg_type *t);
// An integral non-pointer value (bit values included).
bool is_integer_node(const cg_node *n);
// The one-byte type of a class (signed or unsigned).
cg_type *byte_type(int arith);

// The operand of a unary node, with the node (and for a binary node its right operand)
// released.
cg_node *take_left(cg_node *n);
// The right operand of a binary node, with the node and its left operand released.
cg_node *take_right(cg_node *n);
// Replaces the node by one of its operands, keeping the node's pending comment.
cg_node *keep_operand(cg_node *n, cg_node *kept);
void move_comment(cg_node *to, cg_node *from);
// The left operand in place of the node, converted to the node's type when it has another
// (lowering drops conversions between types of one size under operators whose low bits
// depend only on the operands' low bits, so an operand may differ in signedness).
cg_node *take_left_as_node(cg_node *n);
// Whether the code rules change an assignment's destination in place (x op= v): all but
// an integer or pointer of two bytes or more at a computed address, which is read,
// combined and stored again (*p = *p op v).
bool changed_in_place(const cg_node *target);
