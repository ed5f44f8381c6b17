/* Exercises stringizing and token pasting: stringizing with and without prior expansion,
   whitespace and quotes, pastes with empty and numeric operands, and a # inside an object-like
   macro, which stays plain text. */
#define STR(x) #x
#define XSTR(x) STR(x)
#define CAT(a, b) a##b
#define CAT3(a, b, c) a ## b ## c
#define VAR(n) var_ ## n
#define NUM(n) n ## 0
#define JOIN(a, b) a ## b
#define VALUE 42
#define HASH_IN_OBJECT # not stringized
#define SPACE_SHARP(x) # x
char *s1 = STR(hello world);
char *s2 = STR("quoted \ backslash");
char *s3 = STR(  spaced   out  );
char *s4 = XSTR(VALUE);
char *s5 = STR(VALUE);
char *s6 = STR('a');
char *s7 = SPACE_SHARP(a + b);
int CAT(foo, bar) = CAT3(x, y, z);
int VAR(1) = VAR(count);
int n = NUM(5) + NUM(0x1);
int CAT(, alone) = CAT(alone,) + JOIN(VAL, UE);
int CAT(VALUE, VALUE) = XSTR(CAT(VAL, UE))[0];
HASH_IN_OBJECT
