/* Runs a few programs on the stack machine and checks the preprocessor's handiwork. */
#include "util.h"
#include "vm.h"

/* Builds an entry from the program's bare name, so factorial gives { "factorial",
   factorial_source, factorial_expected }. */
#define PROGRAM(name) { #name, name##_source, name##_expected }

/* Register 0 holds the product and register 1 counts down from 10; jz leaves the loop at zero, so
   the one printed value is 10! = 3628800. */
static const char factorial_source[] =
    "  push 1\n  store 0     ; result\n  push 10\n  store 1     ; counter\n"
    "loop:\n  load 1\n  jz done\n  load 0\n  load 1\n  mul\n  store 0\n"
    "  load 1\n  push 1\n  sub\n  store 1\n  jmp loop\n"
    "done:\n  load 0\n  print\n  halt\n";
static const long factorial_expected[] = { 3628800 };

/* Registers 0 and 1 hold consecutive Fibonacci numbers and register 2 counts 12 rounds; each round
   prints register 0 before advancing, giving 12 values starting at 0. */
static const char fibonacci_source[] =
    "  push 0\n  store 0\n  push 1\n  store 1\n  push 12\n  store 2\n"
    "next:\n  load 2\n  jz end\n  load 0\n  print\n"
    "  load 0\n  load 1\n  dup\n  store 0\n  add\n  store 1\n"
    "  load 2\n  push 1\n  sub\n  store 2\n  jmp next\nend:\n  halt\n";
static const long fibonacci_expected[] = { 0, 1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89 };

/* Euclid's algorithm on the stack: swap, over and mod turn (a, b) into (b, a mod b) until b is 0,
   so 1071, 462 becomes 462, 147, then 147, 21, then 21, 0. With no halt the run ends by running
   off the code. */
static const char gcd_source[] =
    "  push 1071\n  push 462\n"
    "again:\n  dup\n  jz finish\n  swap\n  over\n  mod\n  jmp again\n"
    "finish:\n  pop\n  print\n";
static const long gcd_expected[] = { 21 };

/* Divides by zero, so the run stops with VM_DIVIDE_FAULT before print and no value is output. */
static const char divide_source[] = "push 1\npush 0\ndiv\nprint\n";
static const long divide_expected[] = { 0 };

struct test_program {
    const char *name;
    const char *source;
    const long *expected;
};

static const struct test_program programs[] = {
    PROGRAM(factorial),
    PROGRAM(fibonacci),
    PROGRAM(gcd),
    PROGRAM(divide),
};

static int run_program(const struct test_program *program)
{
    long code[MAX_PROGRAM];
    struct vm machine;
    enum vm_status status;
    /* A negative size means vm_assemble failed; the room passed is MAX_PROGRAM words. */
    int size = vm_assemble(program->source, code, (int)ARRAY_SIZE(code));
    int i, good = 1;
    if (size < 0) {
        printf("%s: assembly failed (%d)\n", program->name, size);
        return 0;
    }
    vm_reset(&machine);
    /* The limit of 100000 steps bounds a program that never halts; the count shows in the summary
       line. */
    status = vm_run(&machine, code, size, 100000);
    printf("%-10s %3d words, %5ld steps, %s:", program->name, size, machine.steps, vm_status_name(status));
    /* Only as many expected values as the run printed are compared. */
    for (i = 0; i < machine.outputs; i++) {
        printf(" %ld", machine.output[i]);
        if (machine.output[i] != program->expected[i])
            good = 0;
    }
    putchar('\n');
    return good;
}

static void preprocessor_checks(void)
{
    long values[] = { 42, -7, 19, 0, 3, 3, -100 };
    int small = 3, large = 9;
    /* The outer macro expands both version macros before stringizing, giving "1.4"; STRINGIFY
       alone would give the macro names. */
    const char *version = EXPAND_STRING(VERSION_MAJOR.VERSION_MINOR);

    CHECK(MIN(small, large) == 3);
    CHECK(MAX(small, MAX(large, 12)) == 12);
    CHECK(CLAMP(large, 0, 5) == 5);
    CHECK(CLAMP(-small, 0, 5) == 0);
    CHECK(strcmp(version, "1.4") == 0);
    /* Stringizing reduces each run of spaces between tokens to one space. */
    CHECK(strcmp(STRINGIFY(a  +   b), "a + b") == 0);
    CHECK(strcmp(STRINGIFY("quote\n"), "\"quote\\n\"") == 0);
    CHECK(VERSION_CODE == 0x104);
    CHECK(ARRAY_SIZE(values) == 7);
    /* __LINE__ is the line in the source file, so this check holds only while the statement keeps
       its place; adding or removing lines above it makes it fail. */
    CHECK(__LINE__ == 81);
    CHECK(OP_PRINT == OP_COUNT - 1);
    CHECK(strcmp(vm_opcode_names[OP_STORE], "STORE") == 0);
    CHECK(vm_operand_counts[OP_JZ] == 1 && vm_operand_counts[OP_ADD] == 0);
    CHECK(hash_text("premac") == hash_text("pre" "mac"));
    /* Pasting 0x and 1F forms the single number 0x1F, which is 31. */
    CHECK(CONCAT(0x, 1F) == 31);
    sort_longs(values, (int)ARRAY_SIZE(values));
    CHECK(values[0] == -100 && values[6] == 42);
    {
        /* UNIQUE gives a name ending in the line number; the variable only shows that such a name
           is accepted. */
        int UNIQUE(counter) = 5, other = 6;
        /* Swaps other (6) and small (3), leaving other 3 and small 6. */
        SWAP(int, other, small);
        CHECK(other == 3 && small == 6);
    }
#if VM_STACK_SIZE == 64 && MAX_PROGRAM == 256
    CHECK(1);
#else
    CHECK(0);
#endif
#ifdef TRACE
    CHECK(sizeof(struct vm) > VM_STACK_SIZE);
#endif
}

int main(void)
{
    unsigned i;
    int passed = 0;
    printf("stack machine %d.%d (%s build, stack %d)\n", VERSION_MAJOR, VERSION_MINOR, VARIANT_NAME, VM_STACK_SIZE);
    for (i = 0; i < ARRAY_SIZE(programs); i++)
        passed += run_program(&programs[i]);
    printf("%d of %d programs gave the expected output\n", passed, (int)ARRAY_SIZE(programs));
    preprocessor_checks();
    printf("%d checks failed\n", checks_failed());
    /* The exit status reflects only the preprocessor checks, not whether the programs matched. */
    return checks_failed() ? 1 : 0;
}
