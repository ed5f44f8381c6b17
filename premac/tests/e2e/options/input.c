/* Uses __LINE__, __FILE__, names not defined here, and a 36-unit name. */
int line = __LINE__; char *file = __FILE__;
#define abcdefghijklmnopqrstuvwxyz0123456789 long_name_macro
/* Shares the macro name's first 31 units; read_identifier keeps at most max_ident_length units, 31
   by default. */
int v = abcdefghijklmnopqrstuvwxyz01234_differs_after_31;
int w = LOWER_CASE_D + DEFINED_FROM_FILE;
#warning a warning
