// libFuzzer target for the driver's own readers: the first byte chooses, the rest is the
// input. An even byte reads it as a link map for --memmap and prints the summaries; an odd
// one compiles it as a USB descriptor source (--noexec: no pass runs after it). With bit 2
// the input is the driver's command line instead, one word a line, and with bit 3 what
// follows its first empty line is an option file of --setoption for the code generator
// (bit 4: for the linker); the words run with --noexec, in the scratch folder, and words
// that could name a file elsewhere (a separator, an @file) are left out. The driver keeps
// its state from run to run, so every input runs in a fresh child process (forked.h).
#include <unistd.h>

#include "forked.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init_forked("qelc");
  // What a command line makes (an error file, option files, summaries) stays in here.
  if (chdir(fuzz::scratch.c_str()) != 0) abort();
  // Sources for the command lines to name.
  static const char source[] = "unsigned char r;\nvoid main(void) { r = 1; }\n";
  for (const char *name : {"x.c", "y.c", "x.as"})
    fuzz::write_input(name, reinterpret_cast<const uint8_t *>(source), sizeof source - 1);
  return 0;
}

static std::vector<std::string> command_line(uint8_t bits, const uint8_t *data, size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size), words = text, options;
  size_t blank = text.find("\n\n");
  if ((bits & 8) && blank != std::string::npos) words = text.substr(0, blank), options = text.substr(blank + 2);
  std::vector<std::string> args = {"qelc"};
  size_t start = 0;
  while (start <= words.size() && args.size() < 64) {
    size_t end = words.find_first_of(std::string("\n\0", 2), start);
    if (end == std::string::npos) end = words.size();
    std::string w = words.substr(start, end - start);
    start = end + 1;
    if (w.empty() || w[0] == '@' || w.find_first_of("/\\") != std::string::npos || w.find("..") != std::string::npos)
      continue;
    args.push_back(w);
  }
  if (bits & 8) {
    fuzz::write_input("opts", reinterpret_cast<const uint8_t *>(options.data()), options.size());
    args.push_back(bits & 16 ? "--setoption=joinor,opts" : "--setoption=emitor,opts");
  }
  args.push_back("--noexec");
  return args;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  uint8_t bits = size ? data[0] : 0;
  if (size) data++, size--;
  std::vector<std::string> args = {"qelc", "-Q"};
  if (bits & 4) {
    args = command_line(bits, data, size);
  } else if (bits & 1) {
    args.insert(args.end(), {"--chip=Q14A", "--noexec", "--pass1"});
    args.push_back(fuzz::write_input("in.usb", data, size));
  } else {
    args.push_back("--memmap=" + fuzz::write_input("in.map", data, size));
    args.push_back(bits & 2 ? "--summary=psect,class,mem,hex" : "--summary=mem");
  }
  fuzz::run_forked(args);
  return 0;
}
