// QEL12 has no addlw and no sublw. The code rules and the escapes write them for every
// family; on QEL12 the assembly writer replaces each by instructions it has, through a
// byte of common memory of its own (`LITERAL_TEMP`), with the same result in W and the
// same carry and zero flags.
#pragma once
#include <string>

// The assembly name of the byte the replacements use (set in the file's end).
extern const char *const LITERAL_TEMP;

// When `line` is an addlw or sublw, the lines that do its work on QEL12 (each ending in a
// newline). With `guarded` the line stands under a skip instruction: the replacement
// then begins with the two jumps that let the skip pass over all of it.
bool qel12_literal_lines(const std::string &line, bool guarded, std::string &replacement);
