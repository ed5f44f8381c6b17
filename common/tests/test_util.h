// Small helpers for the common modules' unit tests.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include "alert.h"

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

// Message lines caught in-process while a message_capture lives: they go to
// captured_lines; with by_number the lines are template lines such as "error (141)", so
// tests assert numbers, not wording. No error limit stops the test.
inline std::string captured_lines;
inline int capture_line(const char *line) {
  captured_lines += line;
  captured_lines += "\n";
  return 1;
}

struct message_capture {
  explicit message_capture(bool by_number = false) {
    captured_lines.clear();
    set_error_limit(1000000);
    set_message_sink(capture_line);
    if (by_number) {
      use_message_templates(1);
      set_message_formats("error (%n)", "warning (%n)", "message (%n)");
    }
  }
  ~message_capture() { set_message_sink(nullptr); }
};

// The numbers of the template lines caught so far, "(141)" read as 141, in order and
// joined by blanks.
inline std::string message_numbers() {
  std::string s;
  std::regex number(R"(\((\d+)\))");
  for (std::sregex_iterator i(captured_lines.begin(), captured_lines.end(), number), e; i != e; ++i)
    s += (s.empty() ? "" : " ") + (*i)[1].str();
  return s;
}
