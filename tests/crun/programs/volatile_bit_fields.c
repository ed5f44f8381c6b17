/* Bit-fields of volatile structures at a computed address (an element at a variable
   index, a pointer's target): stored, read, changed, and the value of a store used. */
/* dump: regs:4 r:1 s:1 t:1 */
struct ctl { unsigned char mode:3, level:4, on:1; unsigned char count; };
volatile struct ctl regs[2];
volatile struct ctl *p = regs;
unsigned char i = 1, v = 13, r, s, t;
void main(void)
{
    regs[i].mode = v;
    regs[i].level = v;
    p->on = 1;
    p->level = 9;
    p->mode = 7;
    regs[i].count = 200;
    r = regs[i].mode = v + 1;
    s = p->level = 31;
    t = regs[i].level + p->mode;
    regs[i].level += 3;
    for (;;) ;
}
