// libFuzzer target for shelvor: each input is an object library that is reordered (the
// library is a scratch copy, rewritten in place), or an object and an intermediate-code
// file made into libraries.
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init("shelvor");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  switch (size ? data[0] % 3 : 0) {
    case 0: {
      std::string lib = fuzz::write_input("in.lib", data, size);
      fuzz::run({"shelvor", "-E1", "o", lib, "m", "a.obj"});
      break;
    }
    case 1: {
      std::string obj = fuzz::write_input("in.obj", data, size);
      fuzz::run({"shelvor", "-E1", "r", fuzz::scratch + "/out.lib", obj, obj});
      break;
    }
    default: {
      std::string text = fuzz::write_input("in.parsel", data, size);
      fuzz::run({"shelvor", "-E1", "r", fuzz::scratch + "/out.lpp", text});
    }
  }
  return 0;
}
