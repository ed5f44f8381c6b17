// What the fuzz targets share. A target compiles the program's own sources with
// exit_hook.h forced in and main renamed to program_main, and includes this header once:
// each input is written to a file of a scratch folder (the programs read files by name),
// the program runs on it in this process with its messages dropped, and its exit unwinds
// back here. Outputs go to /dev/null, which the output module writes through.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "alert.h"
#include "osdep.h"
#include "outfile.h"

int program_main(int argc, char **argv);

namespace fuzz {

struct program_exit {
  int status;
};

inline std::string scratch;

inline int no_output(const char *) { return 1; }

inline void init(const char *name) {
  std::string pattern = std::string("/tmp/") + name + "-fuzz.XXXXXX";
  if (!mkdtemp(pattern.data())) abort();
  scratch = pattern;
  setenv("TEMP", scratch.c_str(), 1);
  setenv("TMP", scratch.c_str(), 1);
  setenv("QELC_REGISTRY", "/nonexistent/registry", 1);
}

// Writes the input to <scratch>/<name> and returns its path.
inline std::string write_input(const std::string &name, const uint8_t *data, size_t size) {
  std::string path = scratch + "/" + name;
  FILE *f = fopen(path.c_str(), "wb");
  if (!f) abort();
  if (size && fwrite(data, 1, size, f) != size) abort();
  fclose(f);
  return path;
}

// Runs the program with these arguments (the program name first).
inline int run(std::vector<std::string> args) {
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  alert_reset_run();
  set_message_sink(no_output);
  int status;
  try {
    status = program_main(static_cast<int>(argv.size() - 1), argv.data());
  } catch (const program_exit &e) {
    status = e.status;
  }
  discard_output_files();
  forget_temp_files();
  return status;
}

}  // namespace fuzz

[[noreturn]] void fuzz_exit(int status) { throw fuzz::program_exit{status}; }
