/* A two-pass assembler for the stack machine: one instruction or label per line,
   "name:" defines a label, operands are numbers or label names, ";" starts a comment. */
#include "util.h"
#include "vm.h"

#define MAX_LABELS 32
#define MAX_NAME 24

struct label {
    char name[MAX_NAME];
    int address;
};

static struct label labels[MAX_LABELS];
/* Filled by the first pass and read by the second; vm_assemble resets it to zero before each
   assembly. */
static int label_count;

static int lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

/* Ignores the case of ASCII letters only, and is true only when both strings end together, so a
   prefix does not match. */
static int same_word(const char *a, const char *b)
{
    while (*a && *b && lower(*a) == lower(*b))
        a++, b++;
    return *a == 0 && *b == 0;
}

/* Keeps at most MAX_NAME - 1 (23) characters but steps over the whole run; returns p unchanged
   when no letter or digit starts it. */
static const char *read_word(const char *p, char *word)
{
    int n = 0;
    while (is_alpha(*p) || is_digit(*p)) {
        if (n < MAX_NAME - 1)
            word[n++] = *p;
        p++;
    }
    word[n] = 0;
    return p;
}

/* The first label whose name matches wins; -1 when none does. */
static int find_label(const char *name)
{
    int i;
    for (i = 0; i < label_count; i++)
        if (same_word(labels[i].name, name))
            return labels[i].address;
    return -1;
}

static int find_opcode(const char *name)
{
    int op;
    for (op = 0; op < OP_COUNT; op++)
        if (same_word(vm_opcode_names[op], name))
            return op;
    return -1;
}

static const char *skip_blanks(const char *p)
{
    while (*p == ' ' || *p == '\t')
        p++;
    return p;
}

/* One pass over the source; the first only counts addresses and records labels. */
static int assemble_pass(const char *source, long *code, int room, int emit)
{
    /* Returns the code size in words, or -1 for an unknown mnemonic, -2 for an unknown label
       (second pass only), -3 when the code would exceed room. */
    const char *p = source;
    int address = 0;
    char word[MAX_NAME];
    while (*p) {
        p = skip_blanks(p);
        /* The newline that ends a comment is then taken as a blank line. */
        if (*p == ';')
            while (*p && *p != '\n')
                p++;
        if (*p == '\n') {
            p++;
            continue;
        }
        if (!*p)
            break;
        p = read_word(p, word);
        if (*p == ':') {
            p++;
            /* Labels are recorded only in the first pass, so the second pass sees every one, even
               those defined after their use. */
            if (!emit && label_count < MAX_LABELS) {
                int i;
                for (i = 0; word[i]; i++)
                    labels[label_count].name[i] = word[i];
                labels[label_count].name[i] = 0;
                labels[label_count++].address = address;
            }
            continue;
        }
        {
            int op = find_opcode(word);
            long operand = 0;
            if (op < 0)
                return -1;
            if (vm_operand_counts[op]) {
                p = skip_blanks(p);
                if (is_digit(*p) || *p == '-') {
                    operand = parse_long(&p);
                } else {
                    p = read_word(p, word);
                    /* The first pass takes 0 for any name, so forward references only advance
                       addresses there. */
                    operand = emit ? find_label(word) : 0;
                    if (operand < 0)
                        return -2;
                }
            }
            /* Example: room 4, address 3 and an opcode with one operand need 3 + 1 + 1 = 5 words,
               giving -3. */
            if (address + 1 + vm_operand_counts[op] > room)
                return -3;
            if (emit) {
                code[address] = op;
                if (vm_operand_counts[op])
                    code[address + 1] = operand;
            }
            /* Both passes advance address alike, so the first pass's label addresses match the
               emitted code. */
            address += 1 + vm_operand_counts[op];
        }
    }
    return address;
}

int vm_assemble(const char *source, long *code, int room)
{
    int size;
    /* The table must start empty before the counting pass records labels; a negative first-pass
       result is returned before anything is emitted. */
    label_count = 0;
    size = assemble_pass(source, code, room, 0);
    if (size < 0)
        return size;
    return assemble_pass(source, code, room, 1);
}
