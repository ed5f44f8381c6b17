// A tiny program on the common modules, for tests that need a real process: it reads
// its arguments like every pass (command line, standard input or @file), takes the
// message options, and reports each "N[:arg...]" argument as message N with the
// arguments as strings.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "alert.h"
#include "getargs.h"
#include "program.h"
#include "registry.h"

const char *const component_word = "msgprobe";

void exit_program(int status) { exit(status); }

int main(int argc, char **argv) {
  arg_vector storage;
  program_args(argc, argv, "msgprobe", storage);
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    if (take_common_pass_option(a, false)) continue;
    if (a[0] == '-' && a[1] == 'E') {
      use_message_templates(atoi(a + 2));
      continue;
    }
    if (a[0] == '-' && a[1] == 'W') {
      set_warning_level(atoi(a + 2));
      set_warnings_fail(strchr(a, '!') != nullptr);
      continue;
    }
    std::vector<std::string> parts;
    for (const char *p = a;; p++) {
      const char *c = strchr(p, ':');
      parts.emplace_back(p, c ? static_cast<size_t>(c - p) : strlen(p));
      if (!c) break;
      p = c;
    }
    int n = atoi(parts[0].c_str());
    switch (parts.size()) {
      case 1: message(n); break;
      case 2: message(n, parts[1]); break;
      default: message(n, parts[1], parts[2]); break;
    }
  }
  return have_errors() ? 1 : 0;
}
