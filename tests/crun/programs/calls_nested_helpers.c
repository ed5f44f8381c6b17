/* Calls nested two deep in the arguments of a call: the inner call's argument that is
   kept in a temporary must be computed before the call that reads it, whether or not
   the functions use run-time helpers (mul's multiplication). */
/* dump: r1:2 r2:2 r3:2 r4:2 r5:2 */
int r1, r2, r3, r4;
unsigned r5;
int k1 = 1, k2 = 2, k3 = 3, k4 = 4;

int add(int a, int b) { return a + b; }
int mul(int a, int b) { return a * b; }
int sub(int a, int b) { return a - b; }
unsigned umod(unsigned a, unsigned b) { return a % b; }

void first(void)
{
    r1 = add(mul(add(1, 2), add(3, 4)), mul(7, 2));
    r2 = add(sub(add(k1, k2), add(k3, k4)), sub(7, 2));
}

void main(void)
{
    first();
    r3 = mul(add(mul(k1, k2), mul(k3, k4)), add(sub(k4, k1), mul(k2, k2)));
    r4 = sub(add(add(add(k1, 1), k2), add(k3, add(k4, 5))), mul(mul(k2, k3), k4));
    r5 = umod(mul(add(k1, 1000), add(k2, 2000)), umod(mul(k3, 100), add(k4, 7)));
    for (;;) ;
}
