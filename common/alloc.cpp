/*
 * Backs alloc.h. zalloc ends the program instead of returning null. The formatters print through
 * one 4096-byte stack buffer. The language lookups scan a small static table and match a code or
 * any listed name without regard to case.
 */
#include "alloc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

void *zalloc(size_t size) {
  // calloc(0, 1) may return null, so a zero size asks for one byte and the null check only catches
  // a real failure.
  void *p = calloc(size ? size : 1, 1);
  if (!p) {
    fprintf(stderr, "can't allocate %u bytes of memory\n", static_cast<unsigned>(size));
    exit(1);
  }
  return p;
}

std::string str_vformat(const char *format, va_list args) {
  enum { buffer_size = 4096 };
  char buffer[buffer_size];
  int n = vsnprintf(buffer, sizeof buffer, format, args);
  // vsnprintf returns the full length it wanted, so the text stays cut to 4095 characters and is
  // still returned.
  if (n >= buffer_size) fputs("buffer overflow in vsnprintf", stderr);
  return n < 0 ? std::string() : std::string(buffer);
}

std::string str_format(const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = str_vformat(format, args);
  va_end(args);
  return s;
}

std::string str_concat(const std::string &a, const std::string &b) { return a + b; }

namespace {
struct language_row {
  int id;
  const char *names;  // alternatives separated by ";"
  const char *code;
};

// "Fran\xe7" is the French name with its c-cedilla as one Latin-1 byte.
const language_row language_table[] = {
    {7, "German;Deutsch", "de"},
    {9, "English", "en"},
    {12, "French;Fran\xe7" "ais", "fr"},
    {255, "English", "en"},
};

bool names_contain(const char *names, const char *text) {
  size_t len = strlen(text);
  for (const char *p = names; *p;) {
    // Items may be split by ',' or ';', and each item must match the whole text.
    size_t n = strcspn(p, ",;");
    if (n == len && strncasecmp(p, text, n) == 0) return true;
    p += n;
    if (*p) p++;
  }
  return false;
}
}  // namespace

int language_id(const char *text) {
  if (!text) return 255;
  for (const language_row &row : language_table) {
    // A two-letter text is tried as this row's code before this row's names.
    if (strlen(text) == 2 && strcasecmp(row.code, text) == 0) return row.id;
    if (names_contain(row.names, text)) return row.id;
  }
  return 255;
}

const char *language_code(int id) {
  for (const language_row &row : language_table)
    if (row.id == id) return row.code;
  return "en";
}

int default_language_id() { return 9; }
