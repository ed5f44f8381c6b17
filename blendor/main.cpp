// blendor: the hex merger (see blendor.h). The inputs are merged in order: a location that
// two files give different values keeps the first one, and the clash is reported (message
// 1343), as is every later store (serial code, checksum) that would change a location.
// The output may be one of the inputs: it replaces the file only once it is written whole.
#include <cstdio>
#include <cstdlib>

#include "alert.h"
#include "blendor.h"
#include "getargs.h"
#include "outfile.h"
#include "program.h"

const char *const component_word = "blendor";

void exit_program(int status) {
  discard_output_files();
  fflush(stdout);
  fflush(stderr);
  exit(status);
}


const char usage_text[] =
    "usage: blendor [options] input.hex... -O<output.hex>\n"
    "The hex merger: HEX files into one, with fill, checksums and the usage log.\n"
    "  -O<file>              the merged image\n"
    "  -logfile=<file>       the usage log\n"
    "  -fill=<value>[@<low>-<high>]  fill unused addresses\n"
    "  -ck=<start>-<end>@<dest>[+<offset>][w<width>][t<code>][g<algorithm>]  a checksum\n"
    "  -serial=<text>        insert a serial number\n"
    "  -format=<name>        the output's record format (INHX032, ...)\n"
    "  -addressing=<n>       bytes an address unit\n"
    "  -E[<digit>]           message template mode\n"
    PASS_OPTIONS_HELP;

int main(int argc, char **argv) {
  if (answer_help(argc, argv, usage_text)) return 0;
  arg_vector storage;
  program_args(argc, argv, "blendor", storage);
  set_error_limit(30);
  read_blendor_options(argc, argv);
  if (have_errors()) exit_program(1);
  // The output may be an input (the merged image is complete before it replaces the file);
  // the usage log may not.
  refuse_outputs_that_are_inputs(opt.inputs, {opt.log_file});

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

  FILE *out = opt.output.empty() ? stdout : open_output_file(opt.output, "output", "w");
  FILE *log = opt.log_file.empty() ? nullptr : open_output_file(opt.log_file, "log", "w");
  if (!out || (!log && !opt.log_file.empty())) exit_program(1);
  write_hex_file(out, map, extras, opt.extended_zero);
  if (log) write_usage_log(log, map);
  bool written = close_output_files({out, log});
  exit_program(written && !have_errors() ? 0 : 1);
}
