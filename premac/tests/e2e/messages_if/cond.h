/*
 * An #if with two numbers and no operator, inside a header.
 */
#if 1 2
in_header
#endif
