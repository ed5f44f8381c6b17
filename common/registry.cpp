/*
 * Keeps the product's name=value registry file and derives install paths from it. Each getter and
 * setter rereads the whole file into a sorted map through read_registry, and a setter then changes
 * one entry and rewrites the file whole. String values pass through expand. install_dir falls back
 * to the running program's location when instdir is absent.
 */
#include "registry.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "alert.h"
#include "osdep.h"
#include "program.h"

#ifndef QELC_VERSION
#define QELC_VERSION "1.0.0"
#endif
#ifndef QELC_BUILD_NUMBER
#define QELC_BUILD_NUMBER "1"
#endif

const char *const qelc_version = QELC_VERSION;
const char *const qelc_build_number = QELC_BUILD_NUMBER;

// The first variable that is set wins. QELC_REGISTRY is taken even when empty, while an empty
// XDG_CONFIG_HOME or HOME is passed over.
std::string registry_file() {
  if (const char *f = getenv("QELC_REGISTRY")) return f;
  if (const char *x = getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/qelc/registry";
  if (const char *h = getenv("HOME"); h && *h) return std::string(h) + "/.config/qelc/registry";
  return "";
}

namespace {
std::map<std::string, std::string> read_registry() {
  std::map<std::string, std::string> values;
  // Read with the C library: a stream here would link the stream library and its
  // locale tables into every program.
  FILE *in = fopen(registry_file().c_str(), "r");
  if (!in) return values;
  char *buffer = nullptr;
  size_t room = 0;
  for (ssize_t n; (n = getline(&buffer, &room, in)) >= 0;) {
    std::string line(buffer, static_cast<size_t>(n));
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t eq = line.find('=');
    // The find comes first, so an empty line is dropped by npos before line[0] is read; a later
    // line with the same name replaces an earlier one.
    if (eq == std::string::npos || line[0] == '#') continue;
    values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  free(buffer);
  fclose(in);
  return values;
}

int write_value(const char *name, const std::string &value) {
  std::string path = registry_file();
  if (path.empty()) return ENOENT;
  auto values = read_registry();
  values[name] = value;
  // The loop below creates each prefix that ends at a slash, then the folder itself: "/h/u/qelc"
  // makes "/h", "/h/u" and "/h/u/qelc". Their failures are left to fopen to report.
  std::string dir = path_dir(path);
  // Create the folders of the registry file as needed.
  for (size_t i = 1; i <= dir.size(); i++)
    if (i == dir.size() || dir[i] == '/') make_directory(dir.substr(0, i));
  // The file is rewritten from the map in name order, so comment lines and the old order of lines
  // are lost.
  FILE *f = fopen(path.c_str(), "w");
  if (!f) return errno;
  for (auto &[n, v] : values) fprintf(f, "%s=%s\n", n.c_str(), v.c_str());
  return fclose(f) == 0 ? 0 : errno;
}

bool is_number(const std::string &v) {
  return !v.empty() && v.find_first_not_of("0123456789") == std::string::npos;
}

// Replaces ${NAME} by the environment variable NAME (nothing when unset).
std::string expand(const std::string &v) {
  std::string out;
  for (size_t i = 0; i < v.size(); i++) {
    size_t close;
    if (v.compare(i, 2, "${") == 0 && (close = v.find('}', i + 2)) != std::string::npos) {
      const char *e = getenv(v.substr(i + 2, close - i - 2).c_str());
      if (e) out += e;
      // Jumping to the brace lets i++ step past it, so "a${X}b" with X unset gives "ab"; an
      // unclosed "${" fails the find and stays as text.
      i = close;
    } else {
      out += v[i];
    }
  }
  return out;
}
}  // namespace

int product_get_dword(const char *name, uint32_t *out) {
  auto values = read_registry();
  auto it = values.find(name);
  if (it == values.end()) return REG_NOT_FOUND;
  if (!is_number(it->second)) return REG_WRONG_KIND;
  *out = static_cast<uint32_t>(strtoul(it->second.c_str(), nullptr, 10));
  return REG_OK;
}

std::string product_get_string(const char *name) {
  auto values = read_registry();
  auto it = values.find(name);
  if (it == values.end() || is_number(it->second)) return "";
  std::string v = expand(it->second);
  // The limit applies after expansion, so a short stored value can still give "".
  return v.size() > 4100 ? "" : v;
}

int product_set_dword(const char *name, uint32_t value) { return write_value(name, std::to_string(value)); }
int product_set_string(const char *name, const char *value) { return write_value(name, value); }
int set_install_dir(const char *path) { return write_value("instdir", path); }

std::string install_dir(int index) {
  static const char *const subdirs[] = {"", "bin", "lib", "help", "include", "dat", "sources", "resources"};
  std::string dir = product_get_string("instdir");
  if (dir.empty()) dir = path_dir(path_dir(program_path()));
  if (dir.empty()) return "";
  // Indexes outside 1 to 7, 0 included, give the install directory itself.
  if (index >= 1 && index <= 7) return path_join(dir, subdirs[index]);
  return dir;
}

std::string install_path(int index, const std::string &name) {
  if (is_absolute_path(name)) return name;
  std::string dir = install_dir(index);
  return dir.empty() ? "" : path_join(dir, name);
}

void print_version() {
  printf("\n");
  printf("Product:\tQELC\n");
  printf("Component:\t%s\n", component_word);
  printf("Version:\t%s\n", qelc_version);
  printf("Build date:\t%s\n", __DATE__);
  printf("Release:\t\n");
  printf("Build number:\t%s\n", qelc_build_number);
  fflush(stdout);
}

bool take_common_pass_option(const char *arg, bool with_disl) {
  if (alert_common_option(arg)) return true;
  if (with_disl && strncmp(arg, "--disl=", 7) == 0) {
    parse_warning_list(arg + 7);
    return true;
  }
  // Only the exact word --ver is taken; exit(0) follows in case exit_program returns.
  if (strcmp(arg, "--ver") != 0) return false;
  print_version();
  exit_program(0);
  exit(0);
}
