/* a block comment */ int a; // a line comment
int b; /* spanning
   two lines */ int c;
#define X 1 /* never kept on a directive line */
int d = X; /* nested /* opener */
#if 0
/* not kept in a skipped part */
#endif
char *s = "/* not a comment */";
x/**/y
z /* end */
/* only a comment */
