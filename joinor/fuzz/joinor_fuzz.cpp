// libFuzzer target for joinor: each input is an object or, when its first byte is odd, an
// object library, linked with a map and a symbol file. The linker keeps its state from run
// to run, so every input runs in a fresh child process (forked.h). The first byte also
// chooses the chip's placement options, a relocatable link, a binary image, relocations
// kept and a symbol-only link; bit 7 adds small ranges of several pieces for the usual
// classes, where placement has to try, unroll and try again.
#include <fstream>

#include "forked.h"

namespace {

std::vector<std::string> link_args;  // the Q14A placement options

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init_forked("joinor");
  std::ifstream link(QELC_SOURCE_DIR "/tests/sim/link/Q14A");
  for (std::string word; link >> word;) link_args.push_back(word);
  if (link_args.empty()) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  uint8_t bits = size ? data[0] : 0;
  std::vector<std::string> args = {"joinor", "-E1", "-J1000", "-M/dev/null", "-H/dev/null", "-O/dev/null"};
  if (bits & 2) args.insert(args.end(), link_args.begin(), link_args.end());
  if (bits & 4) args.push_back("-R");
  if (bits & 8) args.push_back("-C0");
  if (bits & 16) args.push_back("-L");
  if (bits & 32) args.push_back("-F");
  if (bits & 64) args.push_back("-Ns");
  if (bits & 128)
    args.insert(args.end(), {"-ACODE=0-7h,10h-17h,20h-27h", "-ACONST=0-3h,8h-0Bhx4", "-ASTRING=40h-4Fh",
                             "-AENTRY=0-7h", "-ABANK0=20h-27h", "-ARAM=20h-27h,0A0h-0A7h", "-ACOMMON=70h-73h"});
  args.push_back(fuzz::write_input(bits & 1 ? "in.lib" : "in.obj", data, size));
  fuzz::run_forked(args);
  return 0;
}
