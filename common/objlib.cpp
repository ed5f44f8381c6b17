/*
 * Reads an object library's head and directory into a library_directory and works out where each
 * module's bytes start. read_library_directory copies the whole directory into memory and decodes
 * little-endian fields and zero-terminated names with one cursor that every read advances. It then
 * checks the summed module lengths against the file size. library_module_offsets places the
 * modules back to back in directory order after data_offset().
 */
#include "objlib.h"

#include <sys/stat.h>

#include <cstring>

#include "alert.h"

bool is_library_name(const std::string &name) {
  size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return false;
  std::string ext = name.substr(dot);
  return ext == ".lib" || ext == ".LIB";
}

bool read_library_directory(FILE *f, library_directory &dir, int short_message) {
  auto short_library = [short_message] {
    message(short_message);
    return false;
  };
  uint8_t head[4];
  if (fseek(f, 0, SEEK_SET) != 0 || fread(head, 1, 4, f) != 4) return short_library();
  // Little-endian: the bytes 0x10 0x02 give a directory size of 0x0210 = 528.
  dir.directory_size = static_cast<uint16_t>(head[0] | head[1] << 8);
  dir.module_count = static_cast<uint16_t>(head[2] | head[3] << 8);
  std::vector<uint8_t> d(dir.directory_size);
  if (!d.empty() && fread(d.data(), 1, d.size(), f) != d.size()) return short_library();
  size_t pos = 0;
  auto name_at = [&](std::string &out) {
    // A name counts only if its zero byte lies inside the directory, so a name that runs past the
    // end, or a cursor already at the end, fails the read.
    const void *nul = pos < d.size() ? memchr(d.data() + pos, 0, d.size() - pos) : nullptr;
    if (!nul) return false;
    out = reinterpret_cast<const char *>(d.data() + pos);
    pos += out.size() + 1;
    return true;
  };
  for (unsigned m = 0; m < dir.module_count; m++) {
    library_module_entry e;
    // The fixed part of each entry is 12 bytes: the two counts, the length and the four spare
    // bytes.
    if (d.size() - pos < 12) return short_library();
    const uint8_t *p = d.data() + pos;
    e.symbol_bytes = static_cast<uint16_t>(p[0] | p[1] << 8);
    e.symbol_count = static_cast<uint16_t>(p[2] | p[3] << 8);
    e.length = static_cast<uint32_t>(p[4] | p[5] << 8 | p[6] << 16 | static_cast<uint32_t>(p[7]) << 24);
    memcpy(e.spare, p + 8, 4);
    pos += 12;
    if (!name_at(e.name)) return short_library();
    for (unsigned s = 0; s < e.symbol_count; s++) {
      library_symbol sym;
      if (pos >= d.size()) return short_library();
      sym.flag = d[pos++];
      if (!name_at(sym.name)) return short_library();
      e.symbols.push_back(sym);
    }
    dir.modules.push_back(e);
  }
  // Lengths are checked against the file before anything trusts them.
  struct stat st;
  // Only a regular file's size bounds its data, so the check is skipped for a pipe or a device.
  if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode)) {
    // end grows in 64 bits, so a sum of many 32-bit lengths cannot wrap before it is compared.
    uint64_t end = static_cast<uint64_t>(dir.data_offset());
    for (const library_module_entry &e : dir.modules) {
      end += e.length;
      if (end > static_cast<uint64_t>(st.st_size)) {
        message(1572, e.name, e.length, static_cast<int64_t>(st.st_size));
        return false;
      }
    }
  }
  return true;
}

std::vector<long> library_module_offsets(const library_directory &dir) {
  std::vector<long> offsets;
  // With a 100-byte directory and modules of 300 and 50 bytes, the offsets are 104 and 404.
  long at = dir.data_offset();
  for (const library_module_entry &e : dir.modules) {
    offsets.push_back(at);
    at += static_cast<long>(e.length);
  }
  return offsets;
}
