/*
 * Gives tests a reset run, bytes as a rewound temporary stream, and a writer's output read back
 * from such a stream.
 */
#include "run_support.h"

#include "alert.h"
#include "codecs.h"
#include "model.h"
#include "sdbread.h"
#include "symvert.h"

void fresh_symvert_run() {
  run = run_state();
  big_endian_option = false;
  reset_byte_order();
  reset_model();
  reset_sdb();
  alert_reset_run();
}

FILE *stream_of(const std::string &bytes) {
  FILE *f = tmpfile();
  fwrite(bytes.data(), 1, bytes.size(), f);
  // Rewound so the first read gets the first byte, not end of file.
  rewind(f);
  return f;
}

std::string written_by(bool (*write)(FILE *, const char *), bool *ok) {
  FILE *f = tmpfile();
  bool result = write(f, "out");
  if (ok) *ok = result;
  rewind(f);
  std::string bytes;
  // Reading with getc keeps NUL bytes in the returned string.
  for (int c; (c = getc(f)) != EOF;) bytes += static_cast<char>(c);
  fclose(f);
  return bytes;
}
