/* A module that module a calls, and that calls back into it. */
int later(int a, int b);
int relay(int v)
{
	volatile int w = v + 1;
	return later(w, v) + w;
}
