// shelvor: the librarian. Makes object libraries (.lib) and intermediate-code libraries
// (.lpp) in the form the linker and the code generator read.
//
//   shelvor [options] r <library> <files>    makes the library of the files, in that order
//   shelvor [options] o <library> <modules>  puts the named modules first, in that order,
//                                            and keeps the others after them as they were
//
// Options: -E<n> message templates, -W<n> warning level, --edf=, --emax=, --msgdisable=,
// --ver. A library is written only when every input was read without error, and it
// replaces the old one only once it is complete.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alert.h"
#include "getargs.h"
#include "librarian.h"
#include "outfile.h"
#include "program.h"
#include "registry.h"

const char *const component_word = "librarian";

void exit_program(int status) {
  discard_output_files();
  fflush(stderr);
  exit(status);
}

namespace {

// Returns the index of the first argument that is not an option.
int read_options(int argc, char **argv) {
  int i = 1;
  for (; i < argc && argv[i][0] == '-'; i++) {
    const char *a = argv[i];
    if (take_common_pass_option(a, false)) continue;
    if (a[1] == 'E' || a[1] == 'e')
      use_message_templates(isdigit(static_cast<unsigned char>(a[2])) ? atoi(a + 2) : 1);
    else if (a[1] == 'W' || a[1] == 'w')
      set_warning_level(atoi(a + 2));
    else
      message(168, a);
  }
  return i;
}

bool make_library(const std::string &library, char **files, int count) {
  bool pcode = is_pcode_library(library);
  std::vector<library_member> members(static_cast<size_t>(count));
  bool ok = true;
  for (int i = 0; i < count; i++) {
    library_member &m = members[static_cast<size_t>(i)];
    ok = (pcode ? pcode_member(files[i], m) : object_member(files[i], m)) && ok;
  }
  return ok && write_library(library, members);
}

// The named modules first, in the order named; every other module after them in its old
// order, so that no module is lost.
bool order_library(const std::string &library, char **names, int count) {
  std::vector<library_member> old;
  if (!read_library(library, old)) return false;
  std::vector<bool> taken(old.size());
  std::vector<library_member> ordered;
  bool ok = true;
  for (int i = 0; i < count; i++) {
    size_t m = 0;
    while (m < old.size() && (taken[m] || old[m].name != names[i])) m++;
    if (m == old.size()) {
      message(1541, names[i], library);
      ok = false;
      continue;
    }
    taken[m] = true;
    ordered.push_back(old[m]);
  }
  for (size_t m = 0; m < old.size(); m++)
    if (!taken[m]) ordered.push_back(old[m]);
  return ok && write_library(library, ordered);
}

}  // namespace


const char usage_text[] =
    "usage: shelvor r <library> <files>     make the library of the files' modules\n"
    "       shelvor o <library> <modules>   put the library's modules in this order\n"
    "The librarian: object libraries and intermediate-code libraries.\n";

int main(int argc, char **argv) {
  if (answer_help(argc, argv, usage_text)) return 0;
  arg_vector storage;
  program_args(argc, argv, "shelvor", storage);
  int first = read_options(argc, argv);
  if (argc - first < 2 || (strcmp(argv[first], "r") != 0 && strcmp(argv[first], "o") != 0)) {
    message(1540);
    exit_program(1);
  }
  std::string library = argv[first + 1];
  char **rest = argv + first + 2;
  int count = argc - first - 2;
  if (argv[first][0] == 'r') refuse_outputs_that_are_inputs(std::vector<std::string>(rest, rest + count), {library});
  bool ok = argv[first][0] == 'r' ? make_library(library, rest, count) : order_library(library, rest, count);
  exit_program(ok && !have_errors() ? 0 : 1);
}
