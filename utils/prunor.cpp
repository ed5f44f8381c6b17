// prunor: makes named global symbols local in relocatable objects, so that they no longer
// take part in linking with other modules.
//
//   prunor -name,name,... [-name,...] [--edf=<file>] [--disl=<list>] [--emax=<n>] [--ver]
//          [object ...]
//
// Every record of an object is copied, up to and including its END record, into a new
// file beside the object; only the global bit of the named symbols in SYM records
// changes. The copy then takes the object's place in one rename, so that the object is
// either the old one or the whole new one, never half of either. Without objects,
// "l.obj" is stripped; without any argument, the arguments are read from standard input.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "alert.h"
#include "getargs.h"
#include "objformat.h"
#include "osdep.h"
#include "outfile.h"
#include "program.h"
#include "registry.h"

const char *const component_word = "prunor";

namespace {
// The copy being written: it goes when the run stops before it took the object's place.
std::string unfinished_copy;
}  // namespace

void exit_program(int status) {
  if (!unfinished_copy.empty()) unlink(unfinished_copy.c_str());
  fflush(stdout);
  fflush(stderr);
  exit(status);
}

namespace {

constexpr size_t most_names = 255;
std::vector<std::string> strip_names;

// Flag bits of the low byte of a SYM entry's flags.
enum : uint8_t { FLAG_GLOBAL = 0x10, FLAG_KEEPS_GLOBAL = 0x02 | 0x04 };

bool named(const std::string &symbol) {
  auto in_list = [](const std::string &s) { return std::find(strip_names.begin(), strip_names.end(), s) != strip_names.end(); };
  return in_list(symbol) || (symbol.size() > 1 && symbol[0] == '_' && in_list(symbol.substr(1)));
}

// Clears the global bit of each named symbol in place; every other byte of the record
// stays as it was. An entry cut short ends the walk (the rest is copied unread).
void strip_symbols(std::vector<uint8_t> &data, const byte_order_map &map) {
  const size_t low = map.m2[0] == 1 ? 1 : 0;  // where the IDENT map puts the low byte
  size_t pos = 0;
  while (pos + 6 < data.size()) {
    size_t flags_at = pos + 4;
    auto psect_end = std::find(data.begin() + static_cast<long>(pos + 6), data.end(), 0);
    if (psect_end == data.end()) return;
    auto name_end = std::find(psect_end + 1, data.end(), 0);
    if (name_end == data.end()) return;
    std::string name(psect_end + 1, name_end);
    uint8_t &flags = data[flags_at + low];
    if (named(name) && (flags & FLAG_GLOBAL) && !(flags & FLAG_KEEPS_GLOBAL)) flags &= static_cast<uint8_t>(~FLAG_GLOBAL);
    pos = static_cast<size_t>(name_end - data.begin()) + 1;
  }
}

enum copy_result { COPY_OK, COPY_BAD_INPUT, COPY_WRITE_FAILED };

// Copies the records up to END, stripping the SYM records on the way. Faults are reported
// with the record's number as the line.
copy_result copy_records(FILE *in, FILE *out, int &record) {
  byte_order_map map;
  for (;;) {
    record++;
    uint8_t head[3];
    if (fread(head, 1, 3, in) != 3) return message(505), COPY_BAD_INPUT;
    unsigned length = head[0] | head[1] << 8;
    int type = head[2];
    if (type < 1 || type > REC_TYPE_LAST) return message(380, type), COPY_BAD_INPUT;
    if (length > RECORD_MAX_DATA) return message(381, record_type_name(type), length), COPY_BAD_INPUT;
    object_record r;
    r.type = static_cast<uint8_t>(type);
    r.data.resize(length);
    if (fread(r.data.data(), 1, length, in) != length) return message(382, type, length), COPY_BAD_INPUT;
    if (type == REC_IDENT) ident_maps(r, map);
    if (type == REC_SYM) strip_symbols(r.data, map);
    if (!write_record(out, r)) return COPY_WRITE_FAILED;
    if (type == REC_END) return COPY_OK;
  }
}

// A new empty file in the object's directory, with the object's permissions.
FILE *create_copy(const std::string &object, const struct stat &st) {
  std::string dir = path_dir(object);
  std::string name = (dir.empty() ? std::string(".") : dir) + "/.prunor.XXXXXX";
  int fd = mkstemp(name.data());
  if (fd < 0) message(378, "temporary", name);  // does not return
  unfinished_copy = name;
  fchmod(fd, st.st_mode & 07777);
  FILE *f = fdopen(fd, "wb");
  if (!f) close(fd), message(378, "temporary", name);
  return f;
}

bool finish_copy(FILE *out) {
  bool ok = fflush(out) == 0 && !ferror(out) && fsync(fileno(out)) == 0;
  return fclose(out) == 0 && ok;
}

void drop_copy() {
  unlink(unfinished_copy.c_str());
  unfinished_copy.clear();
}

// The file that the stripped copy replaces: a symbolic link stays a link, and the file
// it names is replaced.
std::string replaced_file(const std::string &object) {
  struct stat st;
  char target[PATH_MAX + 1];
  if (lstat(object.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(object.c_str(), target)) return target;
  return object;
}

// Only a regular file that the user may write is replaced: not a read-only object (no
// write permission for anyone stops a superuser too), not a device or a pipe.
bool may_replace(const std::string &object, const struct stat &st) {
  errno = !S_ISREG(st.st_mode) ? EINVAL : (st.st_mode & 0222) == 0 || access(object.c_str(), W_OK) != 0 ? EACCES : 0;
  if (errno == 0) return true;
  message(141, "output", object);
  return false;
}

void strip_object(const std::string &given) {
  int record = 0;
  std::string object = replaced_file(given);
  set_message_position(given.c_str(), nullptr, nullptr, nullptr);
  FILE *in = open_input_file(given, "input");
  struct stat st;
  if (!in || fstat(fileno(in), &st) != 0) {
    if (in) message(141, "input", given), fclose(in);
  } else if (!may_replace(given, st)) {
    fclose(in);
  } else {
    set_message_position(given.c_str(), &record, nullptr, nullptr);
    FILE *out = create_copy(object, st);
    copy_result result = copy_records(in, out, record);
    fclose(in);
    bool written = finish_copy(out);
    if (result == COPY_OK && !written) result = COPY_WRITE_FAILED;
    if (result == COPY_WRITE_FAILED) message(413, given);
    if (result != COPY_OK) {
      drop_copy();
    } else if (rename(unfinished_copy.c_str(), object.c_str()) != 0) {
      int e = errno;
      message(460, e, strerror(e));
      drop_copy();
    } else {
      unfinished_copy.clear();
    }
  }
  set_message_position(nullptr, nullptr, nullptr, nullptr);
}

// "-a,b,c": names to strip. The list holds at most 255; more stop the run before any
// object is touched, since leaving some of the named symbols global is not what was asked.
void take_names(const char *list) {
  for (const std::string &name : split_commas(list)) {
    if (name.empty()) continue;
    if (strip_names.size() == most_names) {
      message(676, name);
      exit_program(1);
    }
    strip_names.push_back(name);
  }
}

}  // namespace


const char usage_text[] =
    "usage: prunor -<name>[,<name>...] [object...]   (default object l.obj)\n"
    "Makes the named global symbols local in the objects, rewriting them in place.\n"
    PASS_OPTIONS_HELP;

int main(int argc, char **argv) {
  if (answer_help(argc, argv, usage_text)) return 0;
  arg_vector storage;
  if (argc == 1) {
    storage = read_args(nullptr, "prunor");
    argc = storage.count();
    argv = storage.argv();
  }
  std::vector<std::string> objects;
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    if (strncmp(a, "--edf=", 6) == 0 || strncmp(a, "--emax=", 7) == 0) {
      alert_common_option(a);
    } else if (strncmp(a, "--disl=", 7) == 0) {
      parse_warning_list(a + 7);
    } else if (strcmp(a, "--ver") == 0) {
      print_version();
      exit_program(0);
    } else if (a[0] == '-') {
      take_names(a + 1);
    } else {
      objects.push_back(a);
    }
  }
  if (objects.empty()) objects.push_back("l.obj");
  for (const std::string &object : objects) strip_object(object);
  exit_program(have_errors() ? 1 : 0);
}
