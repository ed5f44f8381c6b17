/* Declares the table without a dimension; pick adds two neighbouring bytes, the second times 16. */
extern const unsigned char table[];
int pick(int i) { return table[i] + table[i + 1] * 16; }
