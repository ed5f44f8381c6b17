/* Header whose single line of text shows where it was included. */
zz_text
