/* visit gives walk itself: walk calls visit again while visit waits for walk, and the
   second call would take the frame of the first. */
void walk(void (*fn)(unsigned char), unsigned char d);
unsigned char r1, depth;
void visit(unsigned char d)
{
	unsigned char mine = d + 10;
	if (d)
		walk(visit, d - 1);
	r1 += mine;
	depth++;
}
void main(void)
{
	walk(visit, 2);
	for (;;)
		;
}
