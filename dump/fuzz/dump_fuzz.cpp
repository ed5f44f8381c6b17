// libFuzzer target for dump: each input is read as a relocatable object and, when its
// first byte is odd, as an object library.
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init("dump");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string input = fuzz::write_input(size && (data[0] & 1) ? "in.lib" : "in.obj", data, size);
  fuzz::run({"dump", "-E1", input, "-O/dev/null"});
  return 0;
}
