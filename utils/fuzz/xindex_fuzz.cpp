// libFuzzer target for xindex: each input is a raw cross-reference file as the parser
// appends it, listed with the sources it names (those that can be opened). The first
// byte chooses the page length and width, a heading and the stop list. The program keeps its tables
// from run to run, so every input runs in a fresh child process (forked.h).
#include "forked.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init_forked("xindex");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  uint8_t bits = size ? data[0] : 0;
  std::vector<std::string> args = {"xindex", "-o/dev/null"};
  if (bits & 1) args.push_back("-l20");
  if (bits & 2) args.push_back("-p40");
  if (bits & 8) args.push_back("-hHeading");
  if (bits & 4) {
    static const uint8_t stop[] = "int\nchar\n";
    args.push_back("-s" + fuzz::write_input("stop", stop, sizeof stop - 1));
  }
  args.push_back(fuzz::write_input("in.crf", data, size));
  fuzz::run_forked(args);
  return 0;
}
