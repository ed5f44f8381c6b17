// libFuzzer target for the driver's own readers: the first byte chooses, the rest is the
// file. An even byte reads it as a link map for --memmap and prints the summaries; an odd
// one compiles it as a USB descriptor source (--noexec: no pass runs after it). The driver
// keeps its state from run to run, so every input runs in a fresh child process (forked.h).
#include "forked.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init_forked("qelc");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  uint8_t bits = size ? data[0] : 0;
  if (size) data++, size--;
  std::vector<std::string> args = {"qelc", "-Q"};
  if (bits & 1) {
    args.insert(args.end(), {"--chip=Q14A", "--noexec", "--pass1"});
    args.push_back(fuzz::write_input("in.usb", data, size));
  } else {
    args.push_back("--memmap=" + fuzz::write_input("in.map", data, size));
    args.push_back(bits & 2 ? "--summary=psect,class,mem,hex" : "--summary=mem");
  }
  fuzz::run_forked(args);
  return 0;
}
