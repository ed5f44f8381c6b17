/* Reads the table of tab.as by name. */
extern const unsigned char tab[];
unsigned char by_name(unsigned char i) { return tab[i]; }
