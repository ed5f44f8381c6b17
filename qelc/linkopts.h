// The driver's placement options for the linker, merged with the user's own: a generated
// class or psect option gives way to a user -L option that names the same class or psect.
#pragma once
#include <string>
#include <vector>

#include "arglist.h"
#include "lists.h"

// Adds text (a configurable argument) unless the user's linker options override it; a
// generated -P list keeps the placements before the first psect that the user places.
void add_linker_option(arg_list *list, const std::string &text);
void add_linker_option_copy(arg_list *list, const char *text);
void add_linker_option_format(arg_list *list, const char *format, ...) __attribute__((format(printf, 2, 3)));
// -A<CLASS>=<ranges> for every class of the space that has a free range.
void add_class_range_options(mem_space *space, arg_list *list);
// What add_linker_option adds for text given the user options: "" when nothing.
std::string merged_linker_option(const std::string &text, const std::vector<std::string> &user_options);
