// libFuzzer target for premac: each input is one C source, preprocessed in this process.
// The macro table and the include names live on from run to run (the preprocessor has no
// reset of them); a finding is checked by running the program on the saved input alone.
#include <fcntl.h>

#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init("premac");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string source = fuzz::write_input("in.c", data, size);
  // The text goes to standard output, which the program closes: a stream of its own.
  FILE *saved = stdout;
  stdout = fopen("/dev/null", "w");
  if (!stdout) abort();
  setvbuf(stdout, nullptr, _IONBF, 0);  // no buffer to be left behind by a run that unwinds
  int fd = fileno(stdout);
  fuzz::run({"premac", "-E1", "-I" + fuzz::scratch, source});
  // A run that unwinds out of the program leaves the stream open: its descriptor goes,
  // or every input would keep one (the stream itself is left, a few hundred bytes a run).
  if (fcntl(fd, F_GETFD) != -1) close(fd);
  stdout = saved;
  return 0;
}
