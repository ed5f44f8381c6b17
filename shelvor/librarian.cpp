/*
 * Turns object files or intermediate-code texts into library members, reads a library's members
 * back, and writes members out as a library. An object file is read record by record up to END,
 * and every record is kept while SYM records give the member's global names (flag 0 defined, 1
 * referenced). Intermediate code is read whole, scanned for its defined names, then scrambled. A
 * library is a head of two 16-bit little-endian fields, directory size and member count, then the
 * directory, then each member's bytes in the same order.
 */
#include "librarian.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "alert.h"
#include "lppcode.h"
#include "objformat.h"
#include "osdep.h"
#include "outfile.h"

namespace {

// set_position hands the addresses of these two to set_message_position, so they stay at file
// scope while a file is read.
std::string position_name;
int record_number = 0;

void set_position(const std::string &name) {
  position_name = name;
  record_number = 0;
  if (position_name.empty())
    set_message_position(nullptr, nullptr, nullptr, nullptr);
  else
    set_message_position(position_name.c_str(), &record_number, nullptr, nullptr);
}

// Keeps one entry per name. A definition met after a reference makes the entry flag 0, never the
// reverse: a reference to _x and then a definition of _x leave the single entry {0, "_x"}.
void add_symbol(library_member &m, const std::string &name, uint8_t flag) {
  for (library_symbol &s : m.symbols)
    if (s.name == name) {
      if (flag == 0) s.flag = 0;  // a definition outweighs a reference
      return;
    }
  m.symbols.push_back({flag, name});
}

// The SYM entries of the module: global definitions (plain, common, maybe-global and
// alias) and global references.
bool list_symbols(const object_record &r, const byte_order_map &map, library_member &m) {
  obj_decoded d;
  if (!decode_record(r, map, d)) {
    message(1530, record_number, record_type_name(r.type), position_name);
    return false;
  }
  // std::get takes the decoded body of a SYM record to be obj_sym; any other alternative would
  // throw std::bad_variant_access.
  for (const obj_sym_entry &e : std::get<obj_sym>(d.body).entries) {
    // Entries without SYM_GLOBAL never reach the directory.
    if (!(e.flags & SYM_GLOBAL)) continue;
    switch (e.flags & SYM_KIND_MASK) {
      case SYM_DEFINED:
      case SYM_COMMON:
      case SYM_LOCAL_OR_GLOBAL:
      case SYM_ALIAS: add_symbol(m, e.name, 0); break;
      case SYM_EXTERN: add_symbol(m, e.name, 1); break;
    }
  }
  return true;
}

// Stores a 16-bit little-endian data length, the type byte and the data, so the member keeps its
// records in the order read.
void append_record(std::vector<uint8_t> &bytes, const object_record &r) {
  bytes.push_back(static_cast<uint8_t>(r.data.size()));
  bytes.push_back(static_cast<uint8_t>(r.data.size() >> 8));
  bytes.push_back(r.type);
  bytes.insert(bytes.end(), r.data.begin(), r.data.end());
}

bool read_file(const std::string &path, const char *what, std::vector<uint8_t> &out) {
  FILE *f = open_input_file(path, what);
  if (!f) return false;
  uint8_t buffer[8192];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) out.insert(out.end(), buffer, buffer + n);
  bool ok = !ferror(f);
  fclose(f);
  if (!ok) message(141, what, path);
  return ok;
}

// Keeps only the low 16 bits, which is why make_directory checks the ranges first.
void put_u16(std::vector<uint8_t> &out, size_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void put_u32(std::vector<uint8_t> &out, size_t v) {
  for (int i = 0; i < 4; i++) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void put_name(std::vector<uint8_t> &out, const std::string &name) {
  out.insert(out.end(), name.begin(), name.end());
  out.push_back(0);
}

// The directory; false when a field would not hold its value.
bool make_directory(const std::vector<library_member> &members, std::vector<uint8_t> &dir) {
  // Each entry is a 16-bit list length, a 16-bit symbol count, a 32-bit member length, 4 spare
  // bytes and the zero-ended name, then a flag byte and zero-ended name per symbol. For example,
  // "a.obj" with {0, "_x"} has a 4-byte list and a 22-byte entry.
  for (const library_member &m : members) {
    std::vector<uint8_t> list;
    for (const library_symbol &s : m.symbols) list.push_back(s.flag), put_name(list, s.name);
    if (list.size() > 0xFFFF || m.symbols.size() > 0xFFFF || m.bytes.size() > 0xFFFFFFFFu) return false;
    put_u16(dir, list.size());
    put_u16(dir, m.symbols.size());
    put_u32(dir, m.bytes.size());
    dir.insert(dir.end(), m.spare, m.spare + 4);
    put_name(dir, m.name);
    dir.insert(dir.end(), list.begin(), list.end());
  }
  // The head stores the directory size and the member count in 16 bits each, so both must fit as
  // well.
  return dir.size() <= 0xFFFF && members.size() <= 0xFFFF;
}

}  // namespace

bool is_pcode_library(const std::string &path) {
  return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".lpp") == 0;
}

bool object_member(const std::string &path, library_member &m) {
  FILE *f = open_input_file(path, "object");
  if (!f) return false;
  set_position(path);
  m.name = path_tail(path.c_str());
  byte_order_map map;
  bool seen_ident = false, ok = true, ended = false;
  while (ok && !ended) {
    object_record r;
    record_number++;
    read_status s = read_record(f, r);
    // End of file before END leaves no whole module. Other failed reads stop without a message of
    // their own here.
    if (s == READ_EOF) message(505);
    if (s != READ_OK) {
      ok = false;
      break;
    }
    // The first IDENT record that ident_maps accepts sets the map used to decode later SYM
    // records; a failing one lets a later IDENT try.
    if (r.type == REC_IDENT && !seen_ident) seen_ident = ident_maps(r, map);
    if (r.type == REC_SYM) ok = list_symbols(r, map, m);
    // Every record is appended before the loop stops, including END and a SYM record that failed
    // to decode.
    append_record(m.bytes, r);
    ended = r.type == REC_END;
  }
  fclose(f);
  set_position("");
  return ok;
}

std::vector<std::string> pcode_defined_names(const std::string &text) {
  std::vector<std::string> names;
  std::istringstream lines(text);
  std::string line;
  int depth = 0;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only lines that are exactly "{" or "}" change the depth, and a "}" at depth 0 is ignored, so
    // declarations inside function bodies are skipped.
    if (line == "{") depth++;
    if (line == "}" && depth > 0) depth--;
    if (depth != 0 || line.compare(0, 3, "[v ") != 0) continue;
    std::istringstream fields(line.substr(3));
    std::string name, type, token;
    std::vector<std::string> count;
    // For example, "[v _arr `c -> 10 `ui e ]" gives name _arr, type `c, count "->", "10", "`ui",
    // and class token "e".
    fields >> name >> type;
    // The count runs up to the class token: a letter of a storage class, which no
    // token of a count expression (numbers, types, operators) begins with.
    while (fields >> token && std::string("aeprstAEPRST").find(token[0]) == std::string::npos) count.push_back(token);
    if (token.empty() || (token[0] != 'e' && token[0] != 'E')) continue;
    // A count of 0 is either "0" alone or "-> 0 <type>", as in "[v _x `i 0 e ]", and such a line
    // adds no name.
    bool zero = count == std::vector<std::string>{"0"} || (count.size() == 3 && count[0] == "->" && count[1] == "0");
    if (zero || count.empty()) continue;
    bool known = false;
    // A repeated name is listed once, at its first place.
    for (const std::string &n : names) known = known || n == name;
    if (!known) names.push_back(name);
  }
  return names;
}

bool pcode_member(const std::string &path, library_member &m) {
  if (!read_file(path, "intermediate", m.bytes)) return false;
  m.name = path_tail(path.c_str());
  for (const std::string &name : pcode_defined_names(std::string(m.bytes.begin(), m.bytes.end())))
    m.symbols.push_back({0, name});
  lpp_scrambler().apply(m.bytes.data(), m.bytes.size());
  return true;
}

bool read_library(const std::string &path, std::vector<library_member> &members) {
  FILE *f = open_input_file(path, "library");
  if (!f) return false;
  set_position(path);
  library_directory dir;
  bool ok = read_library_directory(f, dir);
  std::vector<long> offsets = library_module_offsets(dir);
  for (size_t i = 0; ok && i < dir.modules.size(); i++) {
    const library_module_entry &e = dir.modules[i];
    library_member m;
    m.name = e.name;
    m.symbols = e.symbols;
    std::copy(e.spare, e.spare + 4, m.spare);
    m.bytes.resize(e.length);
    // A module of length 0 needs no read. A failed seek or short read stops the loop with a
    // message.
    ok = fseek(f, offsets[i], SEEK_SET) == 0 && (e.length == 0 || fread(m.bytes.data(), 1, e.length, f) == e.length);
    if (!ok) message(300);
    // The member is kept even when its read failed.
    members.push_back(std::move(m));
  }
  fclose(f);
  set_position("");
  return ok;
}

bool write_library(const std::string &path, const std::vector<library_member> &members) {
  std::vector<uint8_t> dir;
  if (!make_directory(members, dir)) {
    message(1542, path);
    return false;
  }
  std::vector<uint8_t> head;
  put_u16(head, dir.size());
  put_u16(head, members.size());
  FILE *f = open_output_file(path, "library");
  if (!f) return false;
  fwrite(head.data(), 1, head.size(), f);
  fwrite(dir.data(), 1, dir.size(), f);
  for (const library_member &m : members)
    if (!m.bytes.empty()) fwrite(m.bytes.data(), 1, m.bytes.size(), f);
  return close_output_file(f);
}
