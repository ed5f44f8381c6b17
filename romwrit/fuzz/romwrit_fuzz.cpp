// libFuzzer target for romwrit: each input is a linked object, written in the image format
// that the first byte chooses.
#include "harness.h"
#include "romwrit.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init("romwrit");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const char *const formats[] = {"-I", "-B", "-M", "-MA", "-T", "-TE", "-UB", "-C", "-J", "-V"};
  std::string input = fuzz::write_input("in.obj", data, size);
  opt = romwrit_options{};
  object = linked_object{};
  fuzz::run({"romwrit", "-J", formats[size ? data[0] % 10 : 0], "-S/dev/null", input, "/dev/null"});
  return 0;
}
