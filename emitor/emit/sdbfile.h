// The body of the debug-symbol file (-D<file>): position records, variable and function
// records, typedefs, structs, unions and enums, each with its type string. The head
// (flags, version, chip) is written at start-up. Nothing is written while no file is open.
#pragma once
#include <string>

struct cg_symbol;
struct cg_type;
struct pointer_info;

// The type string "`...<name> " of a type, the pointer records going along its levels
// (`ptr` for the outermost level, then each record's element).
std::string sdb_type_string(const cg_type *t, const pointer_info *ptr, const cg_symbol *function = nullptr);
// The letter of a pointer level, 0 when no row of the table matches.
char pointer_kind_letter(pointer_info *p);

// The position record when the file or the line differs from the last one written.
void sdb_line_record(const char *file, int32_t line);

void write_sdb_variable(cg_symbol *s);
void write_sdb_typedef(const cg_symbol *s);
void write_sdb_struct(const cg_symbol *tag);
void write_sdb_enum(const cg_symbol *tag);
void sdb_reset_position();  // the next line record names its file again (a fresh file, a forced record)
