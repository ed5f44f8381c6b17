// romwrit: the linked object to an Intel HEX image, or to Motorola S-records, Tektronix
// records, block records, a binary image or a debug file of 512-byte blocks.
// See romwrit.h for the order of the work.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "alert.h"
#include "blockrec.h"
#include "checksum.h"
#include "getargs.h"
#include "image.h"
#include "imgwrite.h"
#include "objread.h"
#include "osdep.h"
#include "program.h"
#include "romwrit.h"

const char *const component_word = "romwrit";

namespace {
// The output while it is still empty: a run that stops before the image is written
// leaves no output behind.
std::string unwritten_output;
}  // namespace

void exit_program(int status) {
  fflush(stdout);
  fflush(stderr);
  if (!unwritten_output.empty()) remove(unwritten_output.c_str());
  exit(status);  // the temporary files (the swap file) go at exit
}

namespace {

// The executable and loadable layouts, their segment rows and relocation tables are not
// written yet; their options are read, and refused here before any file is touched.
void refuse_unwritten_layouts() {
  for (unsigned bit = 1; bit <= LAYOUT_XHEADER; bit <<= 1)
    if (opt.layouts & bit) message(411, layout_name(bit));
  if (opt.keep_segments) message(411, "-g");
  if (opt.relocs_long || opt.relocs_short) message(411, opt.relocs_long ? "-L" : "-R");
  if (have_errors()) exit_program(1);
}

bool same_file(const std::string &a, const std::string &b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

FILE *open_or_stop(const std::string &name, const char *mode, const char *what) {
  FILE *f = fopen(name.c_str(), mode);
  if (!f) {
    message(141, what, name);
    exit_program(1);
  }
  return f;
}

}  // namespace

int main(int argc, char **argv) {
  arg_vector storage;
  program_args(argc, argv, "romwrit", storage);
  set_error_limit(30);
  read_romwrit_options(argc, argv);
  refuse_unwritten_layouts();
  for (const std::string *o : {&opt.output, &opt.symbol_file})
    if (!o->empty() && same_file(opt.input, *o)) message(398, opt.input), exit_program(1);

  FILE *symbols = opt.symbol_file.empty() ? nullptr : open_or_stop(opt.symbol_file, "w", "symbol");
  FILE *in = open_or_stop(opt.input, "rb", "input");
  FILE *out = open_or_stop(opt.output, "wb", "output");
  unwritten_output = opt.output;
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
  unwritten_output.clear();

  if (ferror(out)) message(413, opt.output);
  if (fclose(out) != 0) message(739);
  if (symbols && (ferror(symbols) | fclose(symbols))) message(413, opt.symbol_file);
  exit_program(have_errors() ? 1 : 0);
}
