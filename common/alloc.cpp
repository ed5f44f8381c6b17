#include "alloc.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

void *zalloc(size_t size) {
  void *p = calloc(size ? size : 1, 1);
  if (!p) {
    fprintf(stderr, "can't allocate %u bytes of memory\n", static_cast<unsigned>(size));
    exit(1);
  }
  return p;
}

void prefer_large_heap_pages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  // One large extension of the heap, advised as a whole; a program that outgrows it gets
  // ordinary pages for the rest.
  constexpr size_t HEAP_STEP = size_t{64} << 20, DEFAULT_MMAP_THRESHOLD = size_t{128} << 10;
  mallopt(M_TOP_PAD, HEAP_STEP);
  mallopt(M_TRIM_THRESHOLD, 2 * HEAP_STEP);
  constexpr size_t FIRST_BLOCK = size_t{1} << 20;
  mallopt(M_MMAP_THRESHOLD, 2 * FIRST_BLOCK);  // so that the block below comes from the heap
  void *volatile first = malloc(FIRST_BLOCK);  // volatile: the pair must not be optimised away
  free(first);
  mallopt(M_MMAP_THRESHOLD, DEFAULT_MMAP_THRESHOLD);
  void *end = sbrk(0);
  size_t extent = mallinfo2().arena;
  if (end == reinterpret_cast<void *>(-1) || extent == 0) return;
  uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  uintptr_t top = reinterpret_cast<uintptr_t>(end) & ~(page - 1);
  uintptr_t bottom = (reinterpret_cast<uintptr_t>(end) - extent + page - 1) & ~(page - 1);
  if (bottom < top) madvise(reinterpret_cast<void *>(bottom), top - bottom, MADV_HUGEPAGE);
#endif
}

std::string str_vformat(const char *format, va_list args) {
  enum { buffer_size = 4096 };
  char buffer[buffer_size];
  int n = vsnprintf(buffer, sizeof buffer, format, args);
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
