/* dump: sum:2 text:2 calls:2 */
/* An automatic array of pointers initialised with addresses (of globals, elements,
   strings, functions) copies its initial values from a table whose pointers are those
   of the array: each element reaches what its initialiser names. */
int g1 = 5, g2 = 7, ga[3] = {1, 2, 3};
int sum, text, calls;
static int twice(int x) { return 2 * x; }
static int thrice(int x) { return 3 * x; }

void main(void)
{
    int *p[3] = { &g1, &g2, &ga[2] };
    const char *names[3] = { "ab", "cde", "f" };
    int (*ops[2])(int) = { twice, thrice };
    sum = *p[0] + *p[1] + *p[2];
    text = names[0][1] + names[1][2] + names[2][0];
    calls = ops[0](5) + ops[1](7);
    for (;;) ;
}
