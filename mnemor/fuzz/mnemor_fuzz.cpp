// libFuzzer target for mnemor: each input is one assembly source, assembled in this
// process with a listing; the first byte chooses the chip (the source's own processor
// directive may name another).
#include "asm.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init("mnemor");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const char *const chips[] = {"--chip=Q12A", "--chip=Q14A", "--chip=Q14EA", "-x"};
  std::string source = fuzz::write_input("in.as", data, size);
  state() = asm_state{};
  fuzz::run({"mnemor", "-E1", chips[size ? data[0] % 4 : 0], "-l/dev/null", "-o/dev/null", source});
  return 0;
}
