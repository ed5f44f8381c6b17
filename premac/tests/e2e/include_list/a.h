/*
 * Gives a warning when read, then one line of text.
 */
#warning a.h read
a_text
