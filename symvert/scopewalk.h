// What the debug writers share when they walk the symbolic-debug scope tree beside the
// model: the flag that marks a model symbol as already written as a variable, and the
// file a scope's lines belong to.
#pragma once
#include <string>

#include "model.h"
#include "sdbread.h"

// Set on a model symbol that a writer has put out as a variable, so that it is not put
// out again as a plain label. Each writer starts with the flag cleared everywhere: what
// one output wrote never decides what another output holds.
enum : uint32_t { SYMF_NOT_VARIABLE = 4, SYMF_WRITTEN = 8 };
void clear_written_flags();
void mark_written(const std::string &name);

// The source file of a scope: its own, else its first file-name item, else its parent's.
std::string scope_file_name(const sdb_scope *scope);

// The items of the global scope that are modules (kind 7), in order.
std::vector<sdb_scope *> module_items();

bool is_variable_kind(int kind);  // extern, static, auto, param, reg
