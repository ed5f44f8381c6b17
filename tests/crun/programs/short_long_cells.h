/* What the programs of 3-byte elements share: the types i24 and u24 (short long, both
   signs), their elements a_i24 and a_u24 and V(), which reaches an element. The host has
   no 3-byte integer: it computes at long long width, and its elements are packed 24-bit
   bit-fields, which cut every value stored to three bytes as the target does and are
   three bytes long, so that arrays of them dump alike. A value read from the host's
   unsigned element is an int: the programs compare and divide unsigned elements only
   with each other. The crun runner copies the headers beside a program. */
#ifdef __QELC__
typedef short long i24; typedef unsigned short long u24;
typedef int i16; typedef unsigned int u16; typedef long i32;
typedef i24 a_i24; typedef u24 a_u24;
#define V(x) (x)
#else
typedef long long i24; typedef long long u24;
typedef short i16; typedef unsigned short u16; typedef int i32;
typedef struct __attribute__((packed)) { int v : 24; } a_i24;
typedef struct __attribute__((packed)) { unsigned v : 24; } a_u24;
#define V(x) ((x).v)
#endif
