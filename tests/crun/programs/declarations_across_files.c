/* A function declared without a prototype in one file and defined with one in another
   is one function, whichever file comes first: "int f();" here and "int f(void)" there,
   "int g();" here and "int g(int, long)" there, and the other way round for h. */
/* with: second_files/declarations_across_files.c */
/* dump: none:2 some:2 back:2 */
int seven();
int scaled();
int none, some, back;

int h(int a, int b) { return a * 16 + b; }

int call_back(void);

void main(void)
{
  none = seven();
  some = scaled(3, 70000L);
  back = call_back();
  for (;;) ;
}
