// The command line of symvert: options told apart by their second character (either
// case), input names until the first -o, then the output name of the latest format.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "alert.h"
#include "codecs.h"
#include "osdep.h"
#include "getargs.h"
#include "outfile.h"
#include "program.h"
#include "registry.h"
#include "symvert.h"

namespace {

const char usage_text[] =
    "SYMVERT: the symbol file reformatter\n"
    "Usage: symvert [options] input_files ... -okey [-okey ... ] output_file\n"
    "Options:\n"
    "\t-v:\tverbose\n"
    "\t-d:\tdump input file\n"
    "\t-c:\tidentify input files only\n"
    "\t-f:\tfake local symbols as globals\n"
    "\t-k:\tfake variable redefinitions with inner blocks\n"
    "\t-okey:\tset output format\n"
    "\t-ikey:\tset input format\n"
    "\t-l:\tlist available formats\n"
    "\t-b:\tspecify big-endian byte ordering\n"
    "\t-m:\tstrip underscore character\n"
    "\t-e:\tstrip file extensions\n"
    "\t-pname:\tset processor name\n"
    "\n"
    "The output file type is required.\n"
    "The input file type(s) will be auto-detected if not specified.\n";

[[noreturn]] void usage() {
  fputs(usage_text, stderr);
  exit_program(1);
  exit(1);
}

size_t last_output = 0;  // 1-based position in run.outputs of the latest -o

void add_output(const std::string &key) {
  int number = lookup_format_key(key);
  refuse_unbuilt_format(number);
  for (size_t i = 0; i < run.outputs.size(); i++)
    if (run.outputs[i].format == number) {
      last_output = i + 1;
      return;
    }
  if (run.outputs.size() >= MAX_OUTPUTS) message(612, static_cast<int>(MAX_OUTPUTS));
  run.outputs.push_back({number, ""});
  last_output = run.outputs.size();
}

// The message file of -e<file>: messages are added to it from the end of the options on,
// once it is known not to be one of the inputs.
std::string message_file;

void e_option(const char *rest) {
  if (!*rest) {
    run.strip_extensions = true;
  } else if (isdigit(static_cast<unsigned char>(rest[0])) && !rest[1]) {
    use_message_templates(rest[0] - '0');
  } else {
    message_file = rest;
    use_message_templates(1);
  }
}

void open_message_file() {
  static char buffer[512];
  if (message_file.empty()) return;
  // A failed freopen would close standard error and lose the message saying so.
  FILE *probe = fopen(message_file.c_str(), "a");
  if (!probe) {
    message(141, "message", message_file);
    return;
  }
  fclose(probe);
  if (freopen(message_file.c_str(), "a", stderr)) setvbuf(stderr, buffer, _IOLBF, sizeof buffer);
}

void n_option(const char *rest) {
  if (!*rest) {
    message(610);
    return;
  }
  for (const std::string &name : split_commas_dropping_empty(rest)) {
    if (run.code_classes.size() >= MAX_CODE_CLASSES) {
      message(1300, static_cast<int>(MAX_CODE_CLASSES));
      return;
    }
    run.code_classes.push_back(name);
  }
}

void p_option(const char *rest) {
  if (!*rest) {
    message(609);
    return;
  }
  std::vector<std::string> words = split_commas(rest);
  run.processor = words[0].substr(0, MAX_PROCESSOR_NAME);
  run.processor_words.clear();
  for (size_t i = 1; i < words.size() && run.processor_words.size() < MAX_PROCESSOR_WORDS; i++)
    run.processor_words.push_back(words[i]);
}

void w_option(const char *arg) {
  const char *rest = arg + 2;
  if (!isdigit(static_cast<unsigned char>(*rest)) && *rest != '-') {
    message(393);
    return;
  }
  long n;
  if (read_warning_level(rest, &n)) set_warning_level(static_cast<int>(n));
}

void pathspec_option(const char *rest) {
  const char *comma = strchr(rest, ',');
  if (!comma || comma == rest || !comma[1]) {
    message(608);
    return;
  }
  run.have_pathspec = true;
  run.pathspec_from.assign(rest, comma);
  run.pathspec_to = comma + 1;
}

bool starts_nocase(const char *arg, const char *prefix) { return strncasecmp(arg, prefix, strlen(prefix)) == 0; }

void long_option(const char *arg) {
  if (starts_nocase(arg, "--ver") && !arg[5]) {
    print_version();
    exit_program(0);
  }
  if (starts_nocase(arg, "--pathspec=")) return pathspec_option(arg + 11);
  // The message-file options, matched in either case.
  std::string folded = arg;
  size_t eq = folded.find('=');
  for (size_t i = 0; i < eq && i < folded.size(); i++)
    folded[i] = static_cast<char>(tolower(static_cast<unsigned char>(folded[i])));
  alert_common_option(folded.c_str());  // anything else is ignored
}

// One option; `next` is the following argument (none at the end), consumed by -o <key>
// through the returned flag.
bool option(const char *arg, const char *next) {
  const char *rest = arg + 2;
  switch (tolower(static_cast<unsigned char>(arg[1]))) {
    case '-': long_option(arg); break;
    case 'b': big_endian_option = true; break;
    case 'c': run.identify_only = true, run.verbosity++; break;
    case 'd': run.dump = true; break;
    case 'e': e_option(rest); break;
    case 'f': run.fake_locals = true; break;
    case 'h': usage();
    case 'i':
      run.input_format = lookup_format_key(rest);
      refuse_unbuilt_format(run.input_format);
      break;
    case 'k': run.fake_blocks = true; break;
    case 'l': list_formats(); exit_program(0); break;
    case 'm': run.strip_underscore = true; break;
    case 'n': n_option(rest); break;
    case 'o':
      if (!*rest && next && next[0] != '-') {
        add_output(next);
        return true;
      }
      add_output(rest);
      break;
    case 'p': p_option(rest); break;
    case 'v': run.verbosity++; break;
    case 'w': w_option(arg); break;
    default:
      fprintf(stderr, "Unrecognized option '%s'", arg);
      usage();
  }
  return false;
}

}  // namespace

void read_symvert_options(int argc, char **argv) {
  if (answer_help(argc, argv, usage_text)) exit(0);  // asked for, so on standard output
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    if (arg[0] == '-' && arg[1]) {
      if (option(arg, i + 1 < argc ? argv[i + 1] : nullptr)) i++;
    } else if (!last_output) {
      if (run.inputs.size() >= MAX_INPUTS) message(611, static_cast<int>(MAX_INPUTS));
      run.inputs.push_back(arg);
    } else {
      run.outputs[last_output - 1].name = arg;
    }
  }
  reset_byte_order();
  if (!run.inputs.empty()) set_message_position(run.inputs[0].c_str(), nullptr, nullptr, nullptr);
  if (run.outputs.empty() && !run.dump && !run.identify_only) message(613);
  if (run.inputs.empty()) message(614);
  // An output that is also an input is refused before anything is read or written.
  refuse_outputs_that_are_inputs(run.inputs, {message_file});
  if (!run.dump && !run.identify_only) refuse_outputs_that_are_inputs(run.inputs, output_names());
  open_message_file();
}
