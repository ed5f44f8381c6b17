/*
 * Finds the modules of intermediate-code libraries that define names the program still needs, and
 * reads each one through the reader as if it were an input file. Every library's directory is read
 * up front into one list, with file offsets worked out. Then passes over the list pull each
 * needed, not yet pulled module, until a whole pass pulls nothing. A module can declare new
 * undefined names, and only a later pass sees those.
 */
#include "library.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "alert.h"
#include "osdep.h"
#include "reader.h"
#include "settings.h"
#include "symbols.h"

namespace {

// One module of a library's directory: the names it defines, and where its bytes lie in the
// library file.
struct directory_module {
  std::vector<std::string> defined;  // names with flag 0
  std::string library;
  std::string name;
  // Byte position from the start of the file; it is only absolute once the whole directory has
  // been measured.
  long offset = 0;
  uint32_t length = 0;
  bool pulled = false;
};

bool symbol_missing = false;

// A library opened for reading; a folder cannot be opened. Message 140 on failure, except
// in the printf run.
FILE *open_library(const std::string &path) {
  // A folder fails like a failed fopen, with errno set to EISDIR, so message 140 reports it the
  // same way.
  FILE *f = is_directory(path) ? (errno = EISDIR, nullptr) : fopen(path.c_str(), "rb");
  if (!f) {
    reader_position_at(path);
    if (!printf_scan_mode) message(140, "library", path);
  }
  return f;
}

bool read_bytes(FILE *f, uint8_t *p, size_t n) { return fread(p, 1, n, f) == n; }

bool read_name(FILE *f, std::string &name) {
  name.clear();
  int c;
  while ((c = getc(f)) != EOF && c != 0) name += static_cast<char>(c);
  return c == 0;
}

// The directory of one library; a short read is message 300 and keeps what was read.
void read_directory(const std::string &path, std::vector<directory_module> &modules) {
  reader_position_at(path);
  FILE *f = open_library(path);
  if (!f) return;
  size_t first = modules.size();
  long directory = 0, running = 0;
  uint8_t head[4];
  bool ok = read_bytes(f, head, 4);
  // The header's bytes 2 and 3 hold the module count, low byte first.
  unsigned count = ok ? static_cast<unsigned>(head[2] | head[3] << 8) : 0;
  for (unsigned m = 0; ok && m < count; m++) {
    uint8_t entry[12];
    directory_module d;
    ok = read_bytes(f, entry, 12) && read_name(f, d.name);
    unsigned symbols = static_cast<unsigned>(entry[2] | entry[3] << 8);
    d.length = static_cast<uint32_t>(entry[4] | entry[5] << 8 | entry[6] << 16 | static_cast<uint32_t>(entry[7]) << 24);
    // Counts the directory's own bytes: 12 for the entry, the name, and its terminating zero.
    directory += 12 + static_cast<long>(d.name.size()) + 1;
    for (unsigned s = 0; ok && s < symbols; s++) {
      int flag = getc(f);
      std::string name;
      ok = flag != EOF && read_name(f, name);
      // A flag byte plus the terminating zero, besides the name.
      directory += static_cast<long>(name.size()) + 2;
      if (ok && flag == 0) d.defined.push_back(name);
    }
    if (!ok) break;
    d.library = path;
    d.offset = running;
    running += static_cast<long>(d.length);
    modules.push_back(d);
  }
  if (!ok) message(300);
  // Module data follows the 4-byte header and the directory. For example, a directory that is one
  // module "a" with one symbol "x" measures 14 + 3 = 17 bytes, so that module starts at 21.
  for (size_t i = first; i < modules.size(); i++) modules[i].offset += directory + 4;
  // A module that runs past the end of the file is refused with the library's rest.
  struct stat st;
  if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode))
    for (size_t i = first; i < modules.size(); i++)
      if (static_cast<uint64_t>(modules[i].offset) + modules[i].length > static_cast<uint64_t>(st.st_size)) {
        message(1572, modules[i].name, modules[i].length, static_cast<int64_t>(st.st_size));
        modules.resize(i);
        break;
      }
  fclose(f);
}

bool module_needed(const directory_module &d) {
  for (const std::string &name : d.defined)
    if (module_symbol_needed(name)) return true;
  return false;
}

}  // namespace

// Also marks a known symbol as named in a library directory.
bool module_symbol_needed(const std::string &name) {
  if (cg_symbol *s = cg_find_symbol(name)) {
    s->flags |= SF_IN_LIBRARY_DIR;
    return (s->flags & SF_UNDEFINED) != 0;
  }
  symbol_missing = true;
  return name_is_used(name);
}

void pull_modules(const std::vector<std::string> &libraries) {
  std::vector<directory_module> modules;
  for (const std::string &path : libraries) read_directory(path, modules);
  FILE *open = nullptr;
  std::string open_path;
  for (bool pulled = true; pulled;) {
    pulled = false;
    for (directory_module &d : modules) {
      // A module whose directory names something it does not define would be needed
      // again after it was read: it is read once only.
      if (d.pulled || !module_needed(d)) continue;
      d.pulled = true;
      // A library stays open across consecutive modules from it and is reopened only when the
      // library changes.
      if (!open || open_path != d.library) {
        if (open) fclose(open);
        open_path = d.library;
        open = open_library(d.library);
        // The module stays marked pulled and is not retried, but the next module from the same
        // library tries to open it again.
        if (!open) continue;
      }
      if (fseek(open, d.offset, SEEK_SET) != 0) {
        message(300);
        continue;
      }
      ic_stream stream;
      stream.file = open;
      // The stream ends at the module's last byte and descrambles as it reads.
      stream.limit = d.length;
      stream.descramble = true;
      stream.name = d.library + "(" + d.name + ")";
      read_pulled_module(stream);
      pulled = true;
    }
  }
  if (open) fclose(open);
}
