/* Declares the table with another dimension than its definition's. */
extern const unsigned char table[10];
int pick(int i) { return table[i]; }
