/* The reads that the float*_pointers.c programs make: floating values through a pointer
   that reaches only a table in program memory (moved by a variable, at a constant
   offset, at a byte and an int index) and through one that reaches a table and an array
   in data memory alike; and, as such a pointer is in the program, the table read by its
   name (the first element, a variable index). Every value and sum is exact in the 24-bit
   format. */
const float ft[4] = {1.5f, -2.25f, 0.375f, 1024.0f};
float rf[3] = {-6.5f, 0.0078125f, 3.0f};
const float *fp;
float a, b, c, d, m0, m1, m2, e;
unsigned char k = 1;
unsigned int n = 2;

static float mixed(const float *q, unsigned char j, unsigned int w)
{
    /* each element read on its own (float24_index_operands.c has elements at a
       variable index as the operands of the operations themselves) */
    float x = *q, y = q[1], z = q[j], t = q[w];
    return x + y - z + t;
}

static void reads(void)
{
    fp = ft;
    fp += k;
    a = *fp;
    b = fp[k];
    b = fp[1] + b;
    c = fp[n];
    fp -= k;
    d = *fp;
    m0 = mixed(ft, k, n);
    m1 = mixed(rf, k + 1, n - 1);
    m2 = mixed(ft + 1, 0, 2);
    e = ft[n];
    e = ft[0] + e;
}
