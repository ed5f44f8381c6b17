/*
 * Implements the stack machine: name and operand-count tables expanded from the opcode list,
 * status names, reset, and the interpreter. vm_run reads one word per opcode, plus an operand word
 * where the count table says so, counts a step, then executes. Local macros turn each stack check
 * into an early return of VM_STACK_FAULT. vm_run only adds to the machine's fields, so a machine
 * must be cleared with vm_reset before its first run.
 */
#include "util.h"
#include "vm.h"

/* Both tables expand the same list as the enum, so index OP_x gives that opcode's name and operand
   count. */
const char *const vm_opcode_names[OP_COUNT] = { VM_OPCODES(VM_NAME_ENTRY) };
const int vm_operand_counts[OP_COUNT] = { VM_OPCODES(VM_OPERAND_ENTRY) };

#define STATUS_NAME(status) case status: return #status;

const char *vm_status_name(enum vm_status status)
{
    switch (status) {
        STATUS_NAME(VM_OK)
        STATUS_NAME(VM_STACK_FAULT)
        STATUS_NAME(VM_DIVIDE_FAULT)
        STATUS_NAME(VM_BAD_OPCODE)
        STATUS_NAME(VM_STEP_LIMIT)
    }
    /* Reached for a value outside the enumeration. */
    return "?";
}

void vm_reset(struct vm *machine)
{
    memset(machine, 0, sizeof *machine);
}

/* Stack access with its checks, as statements that leave the run on a fault. */
#define NEED(n) if (machine->depth < (n)) return VM_STACK_FAULT
#define ROOM(n) if (machine->depth + (n) > VM_STACK_SIZE) return VM_STACK_FAULT
#define TOP machine->stack[machine->depth - 1]
#define NEXT machine->stack[machine->depth - 2]
#define PUSH_VALUE(v) do { ROOM(1); machine->stack[machine->depth++] = (v); } while (0)
#define BINARY(op) NEED(2); NEXT = NEXT op TOP; machine->depth--; break

enum vm_status vm_run(struct vm *machine, const long *code, int length, long step_limit)
{
    int pc = 0;
    while (pc < length) {
        long op = code[pc++];
        long operand = 0;
        if (op < 0 || op >= OP_COUNT)
            return VM_BAD_OPCODE;
        if (vm_operand_counts[op])
            operand = code[pc++];
        /* The step is counted before the instruction runs, so a limit of 100000 allows exactly
           100000 instructions. */
        if (++machine->steps > step_limit)
            return VM_STEP_LIMIT;
        TRACE("%s", vm_opcode_names[op]);
        switch (op) {
        case OP_HALT: return VM_OK;
        case OP_PUSH: PUSH_VALUE(operand); break;
        case OP_POP: NEED(1); machine->depth--; break;
        case OP_DUP: NEED(1); PUSH_VALUE(TOP); break;
        case OP_SWAP: NEED(2); SWAP(long, TOP, NEXT); break;
        case OP_OVER: NEED(2); PUSH_VALUE(NEXT); break;
        case OP_ADD: BINARY(+);
        case OP_SUB: BINARY(-);
        case OP_MUL: BINARY(*);
        case OP_DIV:
        case OP_MOD:
            NEED(2);
            if (TOP == 0)
                return VM_DIVIDE_FAULT;
            /* Reached only with a nonzero divisor; division and remainder round as in C, so -7 / 2
               gives -3. */
            NEXT = op == OP_DIV ? NEXT / TOP : NEXT % TOP;
            machine->depth--;
            break;
        /* Comparisons leave 1 or 0 on the stack. */
        case OP_LT: BINARY(<);
        case OP_EQ: BINARY(==);
        case OP_JMP: pc = (int)operand; break;
        case OP_JZ:
            NEED(1);
            /* The tested value is popped whether or not the jump is taken. */
            if (machine->stack[--machine->depth] == 0)
                pc = (int)operand;
            break;
        /* The register index is operand % VM_REGISTERS, so operand 9 reaches register 1. */
        case OP_LOAD: PUSH_VALUE(machine->registers[operand % VM_REGISTERS]); break;
        case OP_STORE: NEED(1); machine->registers[operand % VM_REGISTERS] = machine->stack[--machine->depth]; break;
        case OP_PRINT:
            NEED(1);
            /* Values past the 32nd are dropped but still popped. */
            if (machine->outputs < (int)ARRAY_SIZE(machine->output))
                machine->output[machine->outputs++] = TOP;
            machine->depth--;
            break;
        }
    }
    /* Running past the last word counts as a normal end. */
    return VM_OK;
}

#undef NEED
#undef ROOM
#undef TOP
#undef NEXT
#undef PUSH_VALUE
#undef BINARY
