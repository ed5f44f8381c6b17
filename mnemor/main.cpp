// mnemor: assembles one source file of the toolchain's assembly dialect into a
// relocatable object.
//
//   mnemor [options] <source>
//
// -o<file> object (default <source base>.obj); -C<file> chip database; --chip=<name>;
// -R<hex> program memory size in words; -l[<file>] listing; -x no local symbols;
// -a check the source and copy it to the -o file instead of writing an object;
// -E<n> message templates; -W<n> warning level; --edf=, --emax=, --msgdisable=; --ver.
// Accepted for the driver's sake and without effect: -o (optimise), -v, -I, -zedo,
// -no_split, -no_bankop, -ver=<text>, --opt=<list>. --UDF=<file> writes an HTML page with
// the command line, the page that the driver's overview links for this run.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "asm.h"
#include "getargs.h"
#include "html.h"
#include "osdep.h"
#include "outfile.h"
#include "program.h"
#include "registry.h"

const char *const component_word = "assembler";

void exit_program(int status) {
  if (status != 0) discard_output_files();  // a failed run changes none of the user's files
  exit(status);
}

static std::string replace_extension(const std::string &path, const char *ext) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ext;
  return path.substr(0, dot) + ext;
}


static std::string html_page;

// Returns false after reporting an option it does not know.
static bool take_option(const char *a, asm_options &o) {
  if (prefix_is_nocase(a, "--udf=")) {
    html_page = a + 6;
    return true;
  }
  static const char *const ignored[] = {"-v", "-o", "-I", "-zedo", "-no_split", "-no_bankop"};
  for (const char *i : ignored)
    if (strcmp(a, i) == 0) return true;
  if (prefix_is(a, "-ver=") || prefix_is(a, "--opt=")) return true;
  if (prefix_is(a, "--chip=")) o.chip = a + 7;
  else if (prefix_is(a, "-o")) o.output = a + 2;
  else if (prefix_is(a, "-C")) o.chipdb = a + 2;
  else if (prefix_is(a, "-l")) o.listing = a[2] ? a + 2 : "-";
  else if (strcmp(a, "-x") == 0) o.no_locals = true;
  else if (strcmp(a, "-a") == 0) o.assembly_output = true;
  else if (prefix_is(a, "-R")) {
    char *end;
    long long n = strtoll(a + 2, &end, 16);
    if (end == a + 2 || *end || n <= 0 || n > 0x100000) return message(1522, a), false;
    o.romsize = n;
  } else if (prefix_is(a, "-E")) {
    use_message_templates(a[2] ? atoi(a + 2) : 1);
  } else if (prefix_is(a, "-W")) {
    set_warning_level(atoi(a + 2));
  } else {
    message(1522, a);
    return false;
  }
  return true;
}

// With -a the assembler writes assembly instead of an object; it does not rewrite the
// code, so the text goes out as it came in (and a file is never copied onto itself).
static void copy_source(const std::string &from, FILE *to) {
  FILE *in = open_input_file(from, "source");
  if (!in) return;
  char buffer[8192];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, in)) > 0;) fwrite(buffer, 1, n, to);
  fclose(in);
}

// The page of --UDF: the command line of the run.
static bool write_html_page(int argc, char **argv) {
  if (html_page.empty()) return true;
  html_open(html_page.c_str(), "Assembler information for ", html_page.c_str(), "udf_styles.css");
  html_command_line(argv, argc, "Assembler");
  return html_close();
}


const char usage_text[] =
    "usage: mnemor [options] source.as\n"
    "The assembler: assembly to a relocatable object.\n"
    "  --chip=<name>         the chip\n"
    "  -C<file>              the chip database\n"
    "  -o<file>              the object (default: the source's name with .obj)\n"
    "  -l[<file>]            a listing (default: the source's name with .lst)\n"
    "  -a                    write assembly instead of an object\n"
    "  -x                    no local symbols in the object\n"
    "  -R<size>              program memory in words (hexadecimal)\n"
    "  -E[<digit>]           message template mode\n"
    "  -W<n>                 warning level\n"
    "  --udf=<page>          an HTML page of the run\n"
    PASS_OPTIONS_HELP;

int main(int argc, char **argv) {
  if (answer_help(argc, argv, usage_text)) return 0;
  arg_vector storage;
  program_args(argc, argv, "mnemor", storage);
  asm_state &st = state();
  asm_options &o = st.opt;
  o.version_text = qelc_version;
  bool options_ok = true;
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    if (take_common_pass_option(a, false)) continue;
    if (prefix_is(a, "-ver=")) o.version_text = a + 5;
    if (a[0] == '-' && a[1]) {
      options_ok = take_option(a, o) && options_ok;
    } else if (o.source.empty()) {
      o.source = a;
    } else {
      message(1523, a);
      options_ok = false;
    }
  }
  if (o.source.empty()) {
    message(1523, "");
    return 1;
  }
  if (!options_ok) return 1;
  if (o.output.empty()) o.output = replace_extension(o.source, o.assembly_output ? ".as" : ".obj");
  if (o.listing == "-") o.listing = replace_extension(o.source, ".lst");
  // -a onto the source itself leaves the source as it is, the copy being the same text.
  bool copy_onto_source = o.assembly_output && same_file(o.source, o.output);
  refuse_outputs_that_are_inputs({o.source}, {copy_onto_source ? "" : o.output, o.listing, html_page});
  if (!o.chip.empty()) select_chip(o.chip);
  bool page_written = write_html_page(argc, argv);

  bool ok = assemble_file(o.source);
  // The listing shows the faults too; the object is written only when there are none.
  FILE *listing = ok && !o.listing.empty() ? open_output_file(o.listing, "listing", "w") : nullptr;
  if (listing) write_listing(listing);
  ok = ok && !have_errors() && (o.listing.empty() || listing);
  FILE *out = ok && !copy_onto_source ? open_output_file(o.output, "output") : nullptr;
  if (out && o.assembly_output)
    copy_source(o.source, out);
  else if (out)
    ok = write_object(out);
  ok = ok && (copy_onto_source || out) && !have_errors();
  if (!ok) discard_output_file(out), out = nullptr;
  // The files are put in place together, once every one of them was written whole.
  bool written = close_output_files({out, listing});
  return ok && written && page_written ? 0 : 1;
}
