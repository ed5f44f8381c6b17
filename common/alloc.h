// Allocation that never hands a null pointer back, new strings, and the table of
// message languages.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>

// Zero-filled block of size bytes (zalloc(0) is a valid empty block). On failure it
// writes "can't allocate %u bytes of memory" on standard error and ends the program
// with status 1, so callers never check for null. Free with free().
void *zalloc(size_t size);

// A new zero-filled object array for plain records: zalloc with the right size.
template <class T> T *zalloc_of(size_t count = 1) { return static_cast<T *>(zalloc(sizeof(T) * count)); }

// printf into a new string. Results longer than 4095 characters are cut to 4095 and
// "buffer overflow in vsnprintf" is written on standard error.
std::string str_format(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string str_vformat(const char *format, va_list args);
std::string str_concat(const std::string &a, const std::string &b);

// The message languages: ids 7 German, 9 English, 12 French, 255 English (unknown).
int language_id(const char *text);       // 255 when nothing matches
const char *language_code(int id);       // "en" when the id is unknown
int default_language_id();               // 9
