// The .COD debug file: 512-byte blocks, a directory first, then program memory, a memory
// map, the short and long symbol tables, the file-name table, the line-number ("list")
// table and the local-variable table. Written from the model and the scope tree,
// recognised and dumped; it cannot be read back.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "sdbread.h"

bool cod_probe(FILE *in);
bool cod_read(FILE *in, const char *name);  // always false
bool cod_write(FILE *out, const char *name);
bool cod_dump(FILE *in);

// The type code of a model type (fake: -f in force), and the name of a code.
unsigned cod_type_code(const type_record *type, bool fake);
const char *cod_type_name(unsigned code);
// The date field's text for a calendar time: day, month as "Jan".."Dec", year, "05Mar24".
std::string cod_date_text(int day, int month, int year);
