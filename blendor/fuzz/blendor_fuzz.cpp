// libFuzzer target for blendor: each input is an Intel HEX file, merged with itself when
// the first byte is odd, with a fill, a checksum and the usage log.
#include "blendor.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init("blendor");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string input = fuzz::write_input("in.hex", data, size);
  opt = blendor_options{};
  std::vector<std::string> args = {"blendor", "-E1", input, "-O/dev/null", "-logfile=/dev/null"};
  if (size && (data[0] & 1)) args.push_back(input);
  if (size && (data[0] & 2)) args.push_back("-fill=FF3F@0-7FF");
  if (size && (data[0] & 4)) args.push_back("-ck=0-7FF@800w-2g2");
  fuzz::run(args);
  return 0;
}
