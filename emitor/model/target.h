// Facts about the target devices that the tree, symbol and allocation code ask: which
// parameters travel in registers, how wide a symbol is, whether the two sides of a binary
// operation touch the same object. Kept together so that a new family changes one place.
#pragma once
#include <cstdint>

struct cg_symbol;
struct cg_node;
struct bitset;

// 1 when the parameter travels in the working register: a one-byte first parameter of a
// function not marked as taking every parameter in memory.
int32_t param_in_wreg(const cg_symbol *param, int32_t index);
bool is_byte_symbol(const cg_symbol *s);

// The 12-bit family passes small values in an argument register block of the device.
// The register model picks a register of a class (27 one byte ... 30 four bytes) that is
// not in `used`; until it is installed no register is picked.
extern int32_t arg_block_size;  // bytes of the device's argument register block
extern int32_t (*pick_arg_register)(int32_t reg_class, const bitset *used);
extern bool (*reg_in_class)(int32_t reg, int32_t reg_class);
int32_t choose_arg_reg(const cg_symbol *s, const bitset *used);

// How heavy an operand is for the ordering of operands: through conversions that keep the
// class and do not narrow; &ID 12; constant leaves 0; other constant expressions 1;
// *(REG + CONST) 2; any other operator its weight bits.
int32_t operand_weight(const cg_node *n);

// Whether the destination of a binary node may share an object with its source.
bool operands_overlap(const cg_node *n);
