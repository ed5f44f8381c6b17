// Small helpers for the common modules' unit tests.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

// A fresh scratch folder, removed with its contents at the end of the test.
struct scratch_dir {
  std::string path;
  scratch_dir() {
    char name[] = "/tmp/qelc-test.XXXXXX";
    path = mkdtemp(name);
  }
  ~scratch_dir() { std::system(("rm -rf '" + path + "'").c_str()); }
  std::string file(const std::string &name) const { return path + "/" + name; }
};

inline void write_file(const std::string &path, const std::string &text) { std::ofstream(path) << text; }

inline std::string read_file(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Sets an environment variable for the scope, restoring the old value after.
struct scoped_env {
  std::string name;
  bool had;
  std::string old;
  scoped_env(const char *n, const char *value) : name(n) {
    const char *o = getenv(n);
    had = o != nullptr;
    if (o) old = o;
    if (value) setenv(n, value, 1); else unsetenv(n);
  }
  ~scoped_env() {
    if (had) setenv(name.c_str(), old.c_str(), 1); else unsetenv(name.c_str());
  }
};

// Message lines caught in-process: tests install capture_line with set_message_sink and
// read captured_lines.
inline std::string captured_lines;
inline int capture_line(const char *line) {
  captured_lines += line;
  captured_lines += "\n";
  return 1;
}
