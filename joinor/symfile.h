// The symbol file: a text file of the linked program's symbols. With -H the global
// symbols (end of pass 1), then the segments (-H+), then "%locals" and each module's local
// symbols (pass 2); with -D<file> the plain form of value and name.
#pragma once
#include <cstdint>
#include <string>

#include "symtab.h"

// Start-up: opens the file beside its target (message 378 with "sym" when it cannot be);
// it is put in place with the run's other outputs at the end.
void open_symbol_file();
// One symbol to the symbol file and to the output object. value is the final value in
// units; psect is the symbol's psect (null or the absolute psect: an absolute symbol).
void write_symbol(const std::string &name, uint32_t value, int kind, link_symbol *psect, bool global);
// End of pass 1: the global symbols in slot order, the segment lines and "%locals".
void write_global_symbols();
// Pass 2: the name of the module whose local symbols follow, written before its first one.
void symbol_file_module(const link_module *m);
// Pass 2: the local symbols of a SYM record, in record order.
void write_record_locals(const object_record &r);
// Pass 2 module start: the module's own local symbol table.
void write_module_locals();
