// The target predicates: parameters in registers and overlapping operands.
#include "flags.h"
#include "target.h"
#include "test_support.h"

namespace {

using target_test = model_test;

TEST_F(target_test, only_a_one_byte_first_parameter_travels_in_wreg) {
  // Only index 0 with a one-byte type gives 1. An owner marked S2_PARAMS_IN_MEMORY gives 0 even
  // then.
  EXPECT_EQ(param_in_wreg(object("c"), 0), 1);
  EXPECT_EQ(param_in_wreg(object("c"), 1), 0);
  EXPECT_EQ(param_in_wreg(object("i"), 0), 0);
  cg_symbol *in_memory = object("c");
  in_memory->owner = object("(v");
  in_memory->owner->flags2 |= S2_PARAMS_IN_MEMORY;
  EXPECT_EQ(param_in_wreg(in_memory, 0), 0);
  EXPECT_TRUE(is_byte_symbol(object("uc")));
  EXPECT_FALSE(is_byte_symbol(object("l")));
}

TEST_F(target_test, argument_registers_of_the_12_bit_family) {
  // The stub returns the register class it is asked for, so each result shows the class
  // choose_arg_reg picked. 0 means no register.
  pick_arg_register = [](int32_t reg_class, const bitset *) { return reg_class; };
  chip_params.family = FAMILY_QEL12;
  chip_params.banks = 4;
  arg_block_size = 3;
  EXPECT_EQ(choose_arg_reg(object("uc"), nullptr), 27);
  EXPECT_EQ(choose_arg_reg(object("i"), nullptr), 28);
  EXPECT_EQ(choose_arg_reg(object("Dc"), nullptr), 0);  // const
  // A four-byte type needs arg_block_size 4; with 4 it gets class 30.
  EXPECT_EQ(choose_arg_reg(object("l"), nullptr), 0);   // four bytes need a block above 3
  arg_block_size = 4;
  EXPECT_EQ(choose_arg_reg(object("l"), nullptr), 30);
  cg_symbol *wide = object("uc");
  wide->type = array_of(type_uchar, 5);
  EXPECT_EQ(choose_arg_reg(wide, nullptr), 0);  // wider than 4 bytes
  // A single bank, or the QEL14 family, gives no argument register.
  chip_params.banks = 1;
  EXPECT_EQ(choose_arg_reg(object("uc"), nullptr), 0);
  chip_params.banks = 4;
  chip_params.family = FAMILY_QEL14;
  EXPECT_EQ(choose_arg_reg(object("uc"), nullptr), 0);
  // Puts the globals back so that later tests see the defaults.
  chip_params = chip_params_t();
  arg_block_size = 0;
  pick_arg_register = nullptr;
}

TEST_F(target_test, operands_overlap_when_a_symbol_is_on_both_sides) {
  cg_symbol *a = object("i"), *b = object("i");
  cg_node *same = make_binary(OP_ASSIGN, make_ident(a), make_binary(OP_ADD, make_ident(a), make_const(1)));
  cg_node *other = make_binary(OP_ASSIGN, make_ident(a), make_binary(OP_ADD, make_ident(b), make_const(1)));
  // The same symbol on both sides of the assignment overlaps; different symbols do not.
  EXPECT_TRUE(operands_overlap(same));
  EXPECT_FALSE(operands_overlap(other));
  // NF_OVERLAP forces overlap and NF_INDEPENDENT forces none, whatever the symbols. A lone
  // identifier never overlaps.
  other->flags |= NF_OVERLAP;
  EXPECT_TRUE(operands_overlap(other));
  same->flags |= NF_INDEPENDENT;
  EXPECT_FALSE(operands_overlap(same));
  EXPECT_FALSE(operands_overlap(make_ident(a)));
  free_tree(same);
  free_tree(other);
}

TEST_F(target_test, operand_weights_order_operands) {
  cg_symbol *x = object("i"), *y = object("uc");
  // A register node typed int, used under a dereference below.
  cg_node *reg = new_node(OP_REG);
  reg->type = type_int;
  struct row {
    cg_node *node;
    int32_t weight;
  } rows[] = {
      {make_const(5), 0},
      {make_fconst(1.5), 0},
      {make_binary(OP_ADDR, make_ident(x)), 12},
      {make_binary(OP_ADD, make_binary(OP_ADDR, make_ident(x)), make_const(2)), 1},
      {make_binary(OP_DEREF, make_binary(OP_ADD, reg, make_const(1))), 2},
      {make_ident(x), 2},                                              // its own weight bits
      {make_binary(OP_ADD, make_ident(x), make_ident(x)), 9},
      {make_binary(OP_CONV, make_ident(y), make_type_leaf(type_uint)), 2},  // a widening to the same class: the ID
      {make_binary(OP_CONV, make_ident(x), make_type_leaf(type_uchar)), 8},  // a narrowing counts itself
      {make_binary(OP_CONV, make_ident(x), make_type_leaf(type_uint)), 8},   // so does a change of class
      {make_binary(OP_CONV, make_binary(OP_CONV, make_ident(y), make_type_leaf(type_uint)),
                   make_type_leaf(basic_type_named("ul"))), 2},                        // widenings one after the other
      {make_binary(OP_DEREF, make_binary(OP_ADD, make_ident(x), make_const(1))), static_cast<int32_t>(dope[OP_DEREF] & D_WEIGHT)},
  };
  for (row &r : rows) {
    // The failure message names the row's operator; each tree is freed once checked.
    EXPECT_EQ(operand_weight(r.node), r.weight) << lextab[r.node->op];
    free_tree(r.node);
  }
}

}  // namespace
