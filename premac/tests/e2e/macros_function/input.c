/* Function-like macro calls: nested calls, commas inside parentheses and quotes, calls split over
   lines, names with no call, and self-reference. */
#define ADD(a, b) ((a) + (b))
#define ID(x) x
#define NOARGS() 42
#define FIRST(a, b) a
#define APPLY(f, x) f(x)
#define CALL ADD
#define OBJ (x)
int a = ADD(1, 2);
int b = ADD((1, 2), "a,b");
int c = ADD( ID(3) , ID(ID(4)) );
int d = NOARGS();
int e = FIRST(x, (y, z));
int f = APPLY(ID, 5);
int g = CALL(6, 7);
int h = ADD(1,
            2) + 1;
int i = ID
   (8);
int j = ID;
int k = ID + ID ( 9 ) ;
int l = ADD(ADD(1, 2), ADD(3, 4));
int m = FIRST(',', ')');
int n = OBJ;
int after = __LINE__;
/* The f in the body names the macro being expanded, so it stays unexpanded. */
#define f(x) x + f(x)
int o = f(1);
#define g(x) [x]
int p = g(g(g(1)));
int q = ADD(ID(1), ID(ID(2)));
int s = APPLY(ID, ID(ID(3)));
int t = ID
+ 1;
/* The file ends right after ID, with no argument list. */
int r = ID
