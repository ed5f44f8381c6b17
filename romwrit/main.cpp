// romwrit: the linked object to an Intel HEX image, or to Motorola S-records, Tektronix
// records, block records, a binary image or a debug file of 512-byte blocks.
// See romwrit.h for the order of the work.
#include <cstdio>
#include <cstdlib>

#include "alert.h"
#include "blockrec.h"
#include "checksum.h"
#include "exehdr.h"
#include "getargs.h"
#include "image.h"
#include "imgwrite.h"
#include "objread.h"
#include "osdep.h"
#include "outfile.h"
#include "program.h"
#include "romwrit.h"

const char *const component_word = "romwrit";

void exit_program(int status) {
  fflush(stdout);
  fflush(stderr);
  discard_output_files();  // a run that stops early changes none of the user's files
  exit(status);            // the temporary files (the swap file) go at exit
}

namespace {

FILE *stop_unless(FILE *f) {
  if (!f) exit_program(1);
  return f;
}

}  // namespace


const char usage_text[] =
    "usage: romwrit [options] [input [output]]   (defaults l.obj, l.hex)\n"
    "The linked object to an image.\n"
    "  -I                    Intel HEX with extended linear address records\n"
    "  -<n>[,<m>]            record length n and address unit m\n"
    "  -M, -MA               Motorola S-records (-MA with symbols)\n"
    "  -T, -TE               Tektronix hex (extended)\n"
    "  -B[<addr>]            a binary image from <addr>\n"
    "  -F[<n>[,<m>]]         fill value (and up to which address a binary is filled)\n"
    "  -C[<file>]            checksum specifications\n"
    "  -D                    the debug file of 512-byte blocks\n"
    "  -S<file>              the symbol file\n"
    "  -E<file>              messages appended to <file>\n"
    "  -J                    message template mode\n"
    "  -W<n>[!]              warning level\n"
    "  (-8, -A, -E, -H, -N, -P, -U, -x: executable layouts)\n"
    PASS_OPTIONS_HELP;

int main(int argc, char **argv) {
  if (answer_help(argc, argv, usage_text)) return 0;
  arg_vector storage;
  program_args(argc, argv, "romwrit", storage);
  set_error_limit(30);
  read_romwrit_options(argc, argv);
  refuse_outputs_that_are_inputs({opt.input}, {opt.output, opt.symbol_file});

  FILE *symbols = opt.symbol_file.empty() ? nullptr : stop_unless(open_output_file(opt.symbol_file, "symbol", "w"));
  FILE *in = stop_unless(open_input_file(opt.input, "input"));
  FILE *out = stop_unless(open_output_file(opt.output, "output"));
  std::vector<checksum_spec> checksums;
  if (opt.checksums && !read_checksum_specs(opt.checksum_file, checksums)) exit_program(1);

  object_hooks hooks;
  if (opt.block_records) {
    hooks.ident = [out] { begin_block_records(out, opt.output); };
    hooks.symbol = [out](const obj_sym_entry &e) { block_symbol(out, e); };
  } else if (opt.motorola_symbols) {
    hooks.symbol = [out](const obj_sym_entry &e) { write_motorola_symbol(out, e.name, e.value); };
  } else if (symbols) {
    hooks.symbol = [symbols](const obj_sym_entry &e) {
      fprintf(symbols, "%04lx %s\n", static_cast<unsigned long>(e.value), e.name.c_str());
    };
  }
  page_image image;
  read_linked_object(in, opt.input, image, hooks);
  fclose(in);
  write_image_file(out, image, checksums);
  // An executable whose header lacks a value it could not hold is of no use to anyone.
  if (chosen_layout() && have_errors()) exit_program(1);
  bool written = close_output_files({out, symbols});
  exit_program(written && !have_errors() ? 0 : 1);
}
