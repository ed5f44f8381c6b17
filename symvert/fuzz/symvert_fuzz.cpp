// libFuzzer target for symvert's ELF/DWARF dump: each input is dumped as an ELF file, the
// format taken as given (no probing), so that every byte reaches the header, section and
// DWARF readers. The listing goes to /dev/null.
#include "harness.h"
#include "symvert.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init("symvert");
  if (!freopen("/dev/null", "w", stdout)) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string input = fuzz::write_input("in.elf", data, size);
  run = run_state{};
  // The first byte chooses how much the dump shows, so the verbose paths are reached too.
  std::string verbosity = "-v";
  for (uint8_t level = size ? data[0] % 5 : 0; level > 1; level--) verbosity += 'v';
  fuzz::run({"symvert", "-E1", "-ielf", "-d", verbosity, input});
  return 0;
}
