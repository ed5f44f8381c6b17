// blendor: the hex merger (see blendor.h). The inputs are merged in order: a location that
// two files give different values keeps the first one, and the clash is reported (message
// 1343), as is every later store (serial code, checksum) that would change a location.
// The output may be one of the inputs: it is written only after everything was read.
#include <cstdio>
#include <cstdlib>

#include "alert.h"
#include "blendor.h"
#include "getargs.h"
#include "program.h"

const char *const component_word = "blendor";

void exit_program(int status) {
  fflush(stdout);
  fflush(stderr);
  exit(status);
}

namespace {

FILE *create(const std::string &name, const char *what) {
  FILE *f = fopen(name.c_str(), "w");
  if (!f) message(141, what, name);
  return f;
}

void finish(FILE *f, const std::string &name) {
  if (ferror(f) | (f != stdout && fclose(f) != 0)) message(413, name);
}

}  // namespace

int main(int argc, char **argv) {
  arg_vector storage;
  program_args(argc, argv, "blendor", storage);
  set_error_limit(30);
  read_blendor_options(argc, argv);
  if (have_errors()) exit_program(1);

  hex_map map;
  hex_file_extras extras, ignored;
  for (size_t i = 0; i < opt.inputs.size(); i++) {
    uint8_t origin = static_cast<uint8_t>(std::min<size_t>(i + 1, ORIGIN_LAST_INPUT));
    read_hex_file(opt.inputs[i], map, origin, i == 0 ? extras : ignored);
  }
  set_message_position(opt.output.empty() ? nullptr : opt.output.c_str(), nullptr, nullptr, nullptr);
  store_serials(map);
  apply_fills(map);
  store_checksums(map);

  FILE *out = opt.output.empty() ? stdout : create(opt.output, "output");
  if (out) {
    write_hex_file(out, map, extras, opt.extended_zero);
    finish(out, opt.output);
  }
  if (!opt.log_file.empty()) {
    if (FILE *log = create(opt.log_file, "log")) {
      write_usage_log(log, map);
      finish(log, opt.log_file);
    }
  }
  exit_program(have_errors() ? 1 : 0);
}
