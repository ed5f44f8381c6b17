// libFuzzer target for emitor: each input is an intermediate-code file or, when its first
// byte is odd, an intermediate-code library whose modules are pulled for the names that
// its directory says they define. The code generator keeps its state from run to run, so
// every input runs in a fresh child process (forked.h). The first byte also chooses the
// printf run, the debug-symbol file and annotated output.
#include <fstream>
#include <sstream>

#include "forked.h"

namespace {

std::vector<std::string> chip_args;  // the Q14A memory spaces and chip record

// The names that the first modules of a library's directory define, as -B options, so
// that those modules are pulled. Stops at the first entry that runs past the input.
std::vector<std::string> pull_options(const uint8_t *data, size_t size) {
  std::vector<std::string> out;
  size_t p = 4, count = size >= 4 ? data[2] | data[3] << 8 : 0;
  auto name = [&](std::string &s) {
    s.clear();
    while (p < size && data[p]) s += static_cast<char>(data[p++]);
    return p++ < size;
  };
  for (size_t m = 0; m < count && out.size() < 8 && p + 12 <= size; m++) {
    size_t symbols = data[p + 2] | data[p + 3] << 8;
    p += 12;
    std::string text;
    if (!name(text)) break;
    for (size_t s = 0; s < symbols && p < size; s++) {
      uint8_t flag = data[p++];
      if (!name(text)) break;
      if (flag == 0 && !text.empty() && out.size() < 8) out.push_back("-B" + text);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init_forked("emitor");
  std::ifstream chip(QELC_SOURCE_DIR "/tests/crun/chips/Q14A.emitor");
  for (std::string word; chip >> word;) chip_args.push_back(word);
  if (chip_args.empty()) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  uint8_t bits = size ? data[0] : 0;
  bool library = bits & 1;
  std::vector<std::string> args = {"emitor", "-E1", "--emax=1000"};
  args.insert(args.end(), chip_args.begin(), chip_args.end());
  if (bits & 2) args.push_back("-fp");
  if (bits & 4) args.push_back("-D/dev/null");
  if (bits & 8) args.push_back("-S");
  if (bits & 16) args.push_back("-Og9s");
  args.push_back("-A/dev/null");
  if (library) {
    std::vector<std::string> pulls = pull_options(data, size);
    args.insert(args.end(), pulls.begin(), pulls.end());
    args.push_back(fuzz::scratch + "/main.parsel");
  }
  args.push_back(fuzz::write_input(library ? "in.lpp" : "in.parsel", data, size));
  if (library) {
    static const uint8_t main_text[] = "Version 3.2 Quorvane Software Intermediate Code\n";
    fuzz::write_input("main.parsel", main_text, sizeof main_text - 1);
  }
  fuzz::run_forked(args);
  return 0;
}
