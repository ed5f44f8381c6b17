/* A small stack machine: the opcodes are listed once and expanded into the enumeration,
   the name table and the operand counts. */
#ifndef VM_H
#define VM_H

#include "config.h"

/* Each entry is a name and its operand count. The order fixes the opcode numbers, HALT 0 through
   PRINT 17, so the enum, the name table and the count table in vm.c stay aligned by index. */
#define VM_OPCODES(X) \
    X(HALT, 0)        \
    X(PUSH, 1)        \
    X(POP, 0)         \
    X(DUP, 0)         \
    X(SWAP, 0)        \
    X(OVER, 0)        \
    X(ADD, 0)         \
    X(SUB, 0)         \
    X(MUL, 0)         \
    X(DIV, 0)         \
    X(MOD, 0)         \
    X(LT, 0)          \
    X(EQ, 0)          \
    X(JMP, 1)         \
    X(JZ, 1)          \
    X(LOAD, 1)        \
    X(STORE, 1)       \
    X(PRINT, 0)

#define VM_ENUM_ENTRY(name, operands) OP_##name,
#define VM_NAME_ENTRY(name, operands) #name,
#define VM_OPERAND_ENTRY(name, operands) operands,

/* OP_COUNT follows the last entry, so it equals the number of opcodes, 18, which sizes both
   tables. */
enum vm_opcode { VM_OPCODES(VM_ENUM_ENTRY) OP_COUNT };

#define VM_REGISTERS 8

/* depth counts the used stack slots, output keeps the first 32 printed values with outputs as
   their count, and steps counts executed instructions until vm_reset clears it. */
struct vm {
    long stack[VM_STACK_SIZE];
    int depth;
    long registers[VM_REGISTERS];
    long output[32];
    int outputs;
    long steps;
};

enum vm_status { VM_OK, VM_STACK_FAULT, VM_DIVIDE_FAULT, VM_BAD_OPCODE, VM_STEP_LIMIT };

extern const char *const vm_opcode_names[OP_COUNT];
extern const int vm_operand_counts[OP_COUNT];

void vm_reset(struct vm *machine);
enum vm_status vm_run(struct vm *machine, const long *code, int length, long step_limit);
const char *vm_status_name(enum vm_status status);
int vm_assemble(const char *source, long *code, int room);

#endif
