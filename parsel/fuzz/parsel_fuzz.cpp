// libFuzzer target for parsel: each input is one preprocessed C source, parsed in this
// process.
//
// The parser is a program with global state that ends by calling exit_program. Here a
// run is made sound by (1) putting every module back to its start-up state before each
// input (parsel_reset, alert_reset_run), (2) turning exit_program into an exception that
// unwinds to this function after the files are closed, and (3) giving the run its own
// standard input (the input bytes) and standard output (/dev/null), which the parser
// closes, before the process's own streams are put back. In-process runs keep the
// coverage feedback that a fork per input would lose.
//
// The first byte of the input (it stays part of the source) chooses options, so that
// the shrouded output, prototypes, source comments, built-ins and the other switches are
// fuzzed too.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "alert.h"
#include "osdep.h"
#include "program.h"
#include "start.h"

const char *const component_word = "parser";

namespace {

struct program_exit {
  int status;
};

std::string scratch;  // temporaries and function-information files of the runs
unsigned runs = 0;

int no_output(const char *) { return 1; }

// Options by the bits of the first byte.
std::vector<std::string> options_for(uint8_t bits) {
  std::vector<std::string> args = {"parsel", "-E1", "--emax=1000", "-QI,interrupt", "-QF,far", "-QN,near",
                                   "-QP,persistent", "-QR,reentrant", "-QU,using", "-QQ,__fastcall16",
                                   "-QO,__ioport", "-QS,__sfr", "-Tfast,Qfar", "-Tsect,Qnear,i"};
  if (bits & 0x01) args.push_back("-B");
  if (bits & 0x02) args.push_back("--shroud");
  if (bits & 0x04) args.push_back("-p/dev/null");
  if (bits & 0x08) args.push_back("-S");
  if (bits & 0x10) args.push_back("-RI");
  if (bits & 0x20) args.push_back("-U");
  if (bits & 0x40) {
    args.push_back("-M");
    args.push_back("-J");
    args.push_back("-O");
  }
  if (bits & 0x80) args.push_back("--fipath=" + scratch + "/fi");
  return args;
}

void clear_information_files() {
  std::string command = "rm -f '" + scratch + "/fi/'*";
  if (system(command.c_str()) != 0) {
  }
}

}  // namespace

void exit_program(int status) {
  parsel_close_files();
  throw program_exit{status};
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  char pattern[] = "/tmp/parsel-fuzz.XXXXXX";
  if (!mkdtemp(pattern)) abort();
  scratch = pattern;
  mkdir((scratch + "/fi").c_str(), 0700);
  setenv("TEMP", scratch.c_str(), 1);
  setenv("QELC_REGISTRY", "/nonexistent/registry", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::vector<char> source(data, data + size);
  std::vector<std::string> args = options_for(size ? data[0] : 0);
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  FILE *saved_in = stdin, *saved_out = stdout;
  parsel_reset();
  alert_reset_run();
  set_message_sink(no_output);
  stdin = size ? fmemopen(source.data(), size, "r") : fopen("/dev/null", "r");
  stdout = fopen("/dev/null", "w");
  if (!stdin || !stdout) abort();
  try {
    parsel_main(static_cast<int>(argv.size() - 1), argv.data());
  } catch (const program_exit &) {
  }
  stdin = saved_in;
  stdout = saved_out;
  forget_temp_files();
  if (++runs % 1000 == 0) clear_information_files();
  return 0;
}
