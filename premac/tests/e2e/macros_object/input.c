/* Object-like macros: plain, nested, empty, self-referent, mutually referent. */
#define N 10
#define TWICE_N (N * 2)
#define EMPTY
/* SELF names itself, so the SELF in its body is not replaced again. */
#define SELF SELF + 1
#define PING PONG
#define PONG PING
#define SPACED a   b	c  /* comment */  d
int a = N;
int b = TWICE_N;
int c EMPTY = 3;
int d = SELF;
int e = PING, f = PONG;
int g = SPACED;
/* Repeats the earlier identical definition, then #undef removes N. */
#define N 10
#undef N
int h = N;
#define N 20
int i = N;
/* None of these three names is defined in this file. */
int j = FROM_COMMAND_LINE + ONE + EMPTY_VALUE;
int k = GONE;
int l = __STDC__;
char *m = "N in a string", n = 'N';
int N_not_this, NN, _N, N2;
double o = 1.0f + 0x1Fu + 12N;
