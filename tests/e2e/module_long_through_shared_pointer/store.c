/* A module compiled on its own that stores longs through a pointer to a pointer that it
   shares with the main module: its data pointers have the form of pointers that reach
   both memories. */
long **target;
int first, second;
void store_truth(void)
{
	**target = first && second;
}
void store_sum(long add)
{
	**target = (first || second) + add;
}
