/*
 * Runs one parse from start to finish. read_options turns the command line into settings, then
 * parsel_main fixes the settings up, opens the input, output, cross-reference and temporary files,
 * and runs the top-level parse. The header and the -G records go straight to stdout, and the parse
 * writes its body to a temporary. That temporary is copied onto stdout afterwards, followed by the
 * string section. A signal handler, parsel_close_files and parsel_reset share the namespace-scope
 * state (temporary names, closed flags, -G texts).
 */
#include "start.h"

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "alert.h"
#include "echo.h"
#include "emit.h"
#include "expr.h"
#include "getargs.h"
#include "html.h"
#include "lex.h"
#include "osdep.h"
#include "outfile.h"
#include "pragma.h"
#include "program.h"
#include "toplevel.h"
#include "qual.h"
#include "registry.h"
#include "settings.h"
#include "decl.h"
#include "init.h"
#include "stmt.h"
#include "sym.h"
#include "types.h"

namespace {

// Empty until open_temporaries names the body file, and parsel_close_files removes a file only
// when this is set.
std::string body_temp_name;
// The names the interrupt handler removes, kept where it can read them safely.
char string_temp_for_signal[4096];
char body_temp_for_signal[4096];
// files_closed makes parsel_close_files act only on its first call; output_closed is set once
// parsel_main has handed stdout to close_output_files.
bool files_closed = false;
bool output_closed = false;
// -G texts: handled once the output is open, in option order, since their records need it.
std::vector<std::string> option_pragmas;

// The stdin and stderr buffers given to setvbuf must outlive those streams, so they sit at
// namespace scope rather than on a stack.
char input_buffer[4096];
char error_buffer[512];

}  // namespace

// Closes the input, then the output (when it still needs it), then the string temporary, the body
// temporary and the cross-reference file, and finally discards whatever output files remain.
void parsel_close_files() {
  if (files_closed) return;
  // Set before anything is closed, so a second call returns at once.
  files_closed = true;
  fclose(stdin);
  // An output not put in place by now belongs to a failed run and goes.
  if (!output_closed && output_file_name(stdout).empty()) fclose(stdout);
  output_closed = true;
  close_string_temp();
  if (body_file) {
    fclose(body_file);
    body_file = nullptr;
    // The body temporary is closed before it is removed by name.
    if (!body_temp_name.empty()) remove(body_temp_name.c_str());
  }
  if (xref_file) fclose(xref_file);
  xref_file = nullptr;
  settings.proto_file = nullptr;
  discard_output_files();
}

namespace {

// Signal handler: it reads only the fixed char arrays and calls unlink and _exit (status 4), so no
// std::string and no stdio flush runs inside it.
void fatal_exit(int) {
  if (string_temp_for_signal[0]) unlink(string_temp_for_signal);
  if (body_temp_for_signal[0]) unlink(body_temp_for_signal);
  remove_temp_files_now();
  remove_output_temps_now();
  _exit(4);
}

void keep_for_signal(char *slot, size_t size, const std::string &name) {
  // Copies the name with its terminator only when it fits: with a 4096-byte slot a 4095-character
  // name fits, a 4096-character one leaves the slot as it was.
  if (name.size() < size) memcpy(slot, name.c_str(), name.size() + 1);
}

void message_hook() {
  // current_file goes by value; the line number and the positions go by address.
  set_message_position(current_file, &line_number, &line_start, &token_pos);
}

[[noreturn]] void bad_option(const char *arg) {
  message(168, arg);
  exit(-1);
}

// ---- options ----

bool word_is(const char *arg, const char *word) { return strcasecmp(arg, word) == 0; }


// The argument starts with "--", so name skips two characters; whole words are compared without
// case and the rest by case-blind prefix.
void long_option(const char *arg) {
  const char *name = arg + 2;
  if (word_is(name, "shroud")) {
    settings.shroud = true;
  } else if (prefix_is_nocase(name, "edf=")) {
    if (!open_msg_file(name + 4)) message_printf("Could not open error description file %s", name + 4);
  } else if (prefix_is_nocase(name, "udf=")) {
    html_open(name + 4, "Parser information for ", name + 4, "udf_styles.css");
    html_use_frames(3);
    settings.html = true;
  } else if (prefix_is_nocase(name, "disl=")) {
    // Empty pieces are dropped and a piece that atoi reads as 0 is skipped: "--disl=3,,x" hides
    // warning 3 only.
    for (const std::string &n : split_commas_dropping_empty(name + 5))
      if (int number = atoi(n.c_str())) warning_control(number, WC_HIDE);
  } else if (prefix_is_nocase(name, "emax=")) {
    set_error_limit(atoi(name + 5));
  } else if (prefix_is_nocase(name, "msgdisable=")) {
    parse_warning_list(name + 11);
  } else if (word_is(name, "ver")) {
    // --ver prints the version and exits at once, so options after it are never read.
    print_version();
    exit(0);
  } else if (prefix_is_nocase(name, "fipath=")) {
    settings.fi_path = name + 7;
  } else {
    bad_option(arg);
  }
}

// -A and -I: qualifier names into a mask.
void qualifier_list(const char *text, uint32_t *mask, int unknown, int empty) {
  // An empty list reports the `empty` message; an unknown name reports `unknown` and adds bit 0,
  // while the known names in the same list are still ORed in.
  std::vector<std::string> names = split_commas_dropping_empty(text);
  if (names.empty()) message(empty);
  for (const std::string &n : names) {
    uint32_t bit = qualifier_word_bit(n.c_str());
    if (!bit) message(unknown, n);
    *mask |= bit;
  }
}

// -Z: sizes of char, short, int, [24-bit under -J], long, x, float, double, then P<n>.
void size_list(const char *text) {
  // Index 3 (the 24-bit size) is only in the -J table, and settings.int24 is read here, so -J must
  // come before -Z. Without -J, "-Z1,2,2,4,4,4,8,P2" gives fields 0,1,2,4,5,6,7 the sizes
  // 1,2,2,4,4,4,8 and a pointer size of 2.
  static const int with_int24[] = {0, 1, 2, 3, 4, 5, 6, 7};
  static const int without_int24[] = {0, 1, 2, 4, 5, 6, 7};
  const int *fields = settings.int24 ? with_int24 : without_int24;
  int field_count = settings.int24 ? 8 : 7;
  std::vector<std::string> pieces = split_commas_dropping_empty(text);
  size_t at = 0;
  for (int i = 0; i < field_count; i++, at++) {
    // A P where a size is due reports 210 and breaks out with `at` still on it, so the second loop
    // reads it. A missing piece reports 210 once for each field still due.
    if (at >= pieces.size() || pieces[at].empty() || toupper(static_cast<unsigned char>(pieces[at][0])) == 'P') {
      message(210);
      if (at < pieces.size() && !pieces[at].empty()) break;
      continue;
    }
    uint32_t size = static_cast<uint32_t>(atoi(pieces[at].c_str()));
    // A size of 0 (also from text atoi cannot read) is reported but still stored.
    if (size == 0) message(210);
    set_type_size(fields[i], size);
  }
  // Every P piece left sets the pointer size, so the last one wins; other extra pieces are
  // ignored.
  for (; at < pieces.size(); at++)
    if (!pieces[at].empty() && toupper(static_cast<unsigned char>(pieces[at][0])) == 'P')
      set_pointer_size(static_cast<uint32_t>(atoi(pieces[at].c_str() + 1)));
}

void prototype_file(const char *name, bool no_oldstyle) {
  // A repeated -P or -p discards the file opened earlier, so the last one is used; a file that
  // cannot be opened ends the run.
  if (settings.proto_file) discard_output_file(settings.proto_file);
  settings.proto_file = open_output_file(name, "prototype", "w");
  if (!settings.proto_file) exit_program(1);
  settings.proto_name = name;
  settings.proto_no_oldstyle = no_oldstyle;
}

void error_file(const char *rest) {
  // "-E" selects template 1, and a single digit such as "-E3" selects template 3. Any other text
  // is a file that stderr is reopened onto, in append mode and line-buffered.
  if (!*rest) {
    use_message_templates(1);
  } else if (isdigit(static_cast<unsigned char>(rest[0])) && !rest[1]) {
    use_message_templates(rest[0] - '0');
  } else if (freopen(rest, "a", stderr)) {
    setvbuf(stderr, error_buffer, _IOLBF, sizeof error_buffer);
  }
}

void short_option(const char *arg) {
  const char *rest = arg + 2;
  char letter = arg[1];
  // P, p, S and s are matched case-sensitively first. "-strict" arrives as 's' with "trict", and
  // any other -s text turns on source comments.
  switch (letter) {
    case 'P':
      prototype_file(rest, true);
      return;
    case 'p':
      prototype_file(rest, false);
      return;
    case 'S':
      settings.source_comments = true;
      return;
    case 's':
      if (strcmp(rest, "trict") == 0)
        settings.strict = true;
      else
        settings.source_comments = true;
      return;
  }
  // All other letters are matched without case.
  switch (toupper(static_cast<unsigned char>(letter))) {
    case 'A': qualifier_list(rest, &settings.auto_qualifiers, 229, 230); break;
    case 'B': settings.bit_keyword = true; break;
    case 'C':
      settings.xref_wanted = true;
      settings.xref_name = rest;
      break;
    // -D is accepted and has no effect.
    case 'D': break;
    case 'E': error_file(rest); break;
    case 'F':
      // Only exactly "-Fp" or "-FP" sets printf_features; "-F" alone or any other text sets
      // persistent_far.
      if (strlen(rest) == 1 && toupper(static_cast<unsigned char>(rest[0])) == 'P')
        settings.printf_features = true;
      else
        settings.persistent_far = true;
      break;
    // Kept for later, since their records need the output to be open.
    case 'G': option_pragmas.push_back(rest); break;
    case 'I':
      // "-I=a,b" sets the second form and reads "a,b" as the list.
      if (rest[0] == '=') {
        settings.init_copy_second_form = true;
        rest++;
      }
      qualifier_list(rest, &settings.init_qualifiers, 231, 232);
      break;
    case 'J': settings.int24 = true; break;
    case 'L': settings.listing = true; break;
    case 'M': settings.main_exit = true; break;
    // Left unchecked here; parsel_main clamps it.
    case 'N': settings.ident_length = static_cast<uint32_t>(atoi(rest)); break;
    case 'O': settings.long_long = true; break;
    case 'Q': {
      const char *comma = strchr(rest, ',');
      // With no comma, or nothing after it, message 233 is given and "" goes as the first
      // argument. Otherwise the text after the first comma goes first; rest is passed whole in
      // both cases.
      if (!comma || !comma[1]) {
        message(233, arg);
        define_qualifier("", rest);
      } else {
        define_qualifier(comma + 1, rest);
      }
      break;
    }
    case 'R':
      // "-RI" or "-Ri" sets builtins; any other -R text sets const_autos_static.
      if (toupper(static_cast<unsigned char>(rest[0])) == 'I')
        settings.builtins = true;
      else
        settings.const_autos_static = true;
      break;
    case 'T': add_user_qualifiers(rest); break;
    case 'U': settings.unsigned_char = true; break;
    case 'V': settings.no_tail_sharing = true; break;
    case 'W':
      // "-W2!" sets level 2, and the '!' anywhere in the text makes warnings fail.
      settings.warning_level = static_cast<int16_t>(atoi(rest));
      set_warning_level(settings.warning_level);
      if (strchr(rest, '!')) set_warnings_fail(true);
      break;
    // Counts repeats: "-Y -Y" gives 2, and any text after the letter is ignored.
    case 'Y': settings.byte_bitfields++; break;
    case 'Z': size_list(rest); break;
    default: bad_option(arg);
  }
}

// Reads the options; returns the index of the first positional argument.
int read_options(int argc, char **argv) {
  int i = 1;
  // Reading stops at the first argument that does not start with '-'. A lone "-" is fatal, and so
  // is a bare "--", since it reaches long_option with an empty name.
  for (; i < argc && argv[i][0] == '-'; i++) {
    if (argv[i][1] == '-')
      long_option(argv[i]);
    else if (!argv[i][1])
      bad_option(argv[i]);
    else
      short_option(argv[i]);
  }
  return i;
}

// ---- files ----

void open_files(int argc, char **argv, int first) {
  // The first positional argument becomes stdin and the second stdout; without them the standard
  // streams stay as they are.
  int positional = argc - first;
  if (positional >= 1) {
    if (!open_input_as_stdin(argv[first], "input")) exit_program(1);
    setvbuf(stdin, input_buffer, _IOFBF, sizeof input_buffer);
  }
  if (positional >= 2 && !open_output_as_stdout(argv[first + 1], "output", "w")) exit_program(1);
}

std::string default_xref_name(const std::string &input) {
  size_t dot = input.rfind('.');
  size_t slash = input.find_last_of("/\\");
  // "src/a.c" becomes "src/a.crf". "dir.x/file", whose dot is before the slash, becomes
  // "dir.x/file.crf".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return input + ".crf";
  return input.substr(0, dot) + ".crf";
}

void open_xref() {
  if (!settings.xref_wanted) return;
  std::string name = settings.xref_name.empty() ? default_xref_name(input_name) : settings.xref_name;
  // Opened for appending; each run adds a "~<input>" line before its own entries. On failure the
  // run goes on with xref_file null.
  xref_file = fopen(name.c_str(), "a");
  if (xref_file)
    fprintf(xref_file, "~%s\n", input_name.c_str());
  else
    message(338, "xref", name);
}

void install_handlers() {
  for (int sig : {SIGINT, SIGTERM}) {
    struct sigaction old;
    // A signal already ignored at start-up (for example in a background job) stays ignored.
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    signal(sig, fatal_exit);
  }
}

void open_temporaries(const char *string_temp) {
  open_string_temp(string_temp);
  // Each name is copied for the handler as soon as it is known; the body's copy is made before the
  // file is created.
  keep_for_signal(string_temp_for_signal, sizeof string_temp_for_signal, string_temp_name());
  body_temp_name = make_temp_name();
  keep_for_signal(body_temp_for_signal, sizeof body_temp_for_signal, body_temp_name);
  body_file = fopen(body_temp_name.c_str(), "wb");
  if (!body_file) {
    message(141, "temporary", body_temp_name);
    exit_program(1);
  }
}

// The body temporary, copied byte for byte after the records written straight out.
void copy_body() {
  // The body was written with "wb"; it is closed and reopened with "rb" to be read from its start.
  fclose(body_file);
  body_file = fopen(body_temp_name.c_str(), "rb");
  if (!body_file) {
    message(302, body_temp_name);
    return;
  }
  char buffer[8192];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, body_file)) > 0) fwrite(buffer, 1, n, stdout);
}

}  // namespace

void parsel_reset() {
  // Also empties the signal slots, so a later run's handler cannot unlink the previous run's
  // names.
  settings = parser_settings{};
  body_file = xref_file = nullptr;
  input_name = "(stdin)";
  reset_type_sizes();
  qualifiers_init();
  sym_init();
  emit_reset();
  expr_init();
  lex_reset();
  pragma_reset();
  stmt_reset();
  echo_reset();
  init_reset();
  declarator_reset();
  current_function = nullptr;
  decl_stream = nullptr;
  body_temp_name.clear();
  string_temp_for_signal[0] = body_temp_for_signal[0] = 0;
  files_closed = output_closed = false;
  option_pragmas.clear();
}

int parsel_main(int argc, char **argv) {
  set_message_formats("%f: %l: (%n) %s (error)", "%f: %l: (%n) %s (warning)", "%f: %l: %s");
  qualifiers_init();
  arg_vector storage;
  program_args(argc, argv, "parsel", storage);
  // Options are read before any file is opened, since -E may move stderr and -P/-p opens the
  // prototype file while the options are read.
  int first = read_options(argc, argv);

  if (first < argc) input_name = argv[first];
  lex_set_input_name(input_name.c_str());
  set_message_hook(message_hook);
  message_hook();
  set_source_echo(echo_source_line);

  if (settings.html) {
    html_anchor("PARSEL");
    html_command_line(argv, argc, "PARSEL");
    html_close();
  }
  // Applied after all options are read, so -strict clears -B whichever comes first.
  if (settings.strict) settings.bit_keyword = false;
  // Without -N the length is 0 and becomes 31; "-N300" becomes 255.
  if (settings.ident_length < 31) settings.ident_length = 31;
  if (settings.ident_length > 255) settings.ident_length = 255;
  lex_init();
  sym_init();

  if (first < argc) {
    // The other positional arguments, the prototype name (empty when there is none) and the
    // cross-reference name are each checked against the input.
    std::vector<std::string> outputs(argv + first + 1, argv + argc);
    outputs.push_back(settings.proto_name);
    // The cross-reference file is added to, never replaced: as the input it would grow
    // with what is read from it.
    if (settings.xref_wanted)
      outputs.push_back(settings.xref_name.empty() ? default_xref_name(argv[first]) : settings.xref_name);
    refuse_outputs_that_are_inputs({argv[first]}, outputs);
  }
  open_files(argc, argv, first);
  open_xref();
  install_handlers();
  // A third positional argument names the string temporary; otherwise null is passed.
  open_temporaries(argc - first == 3 ? argv[first + 2] : nullptr);

  // Declarations go straight to stdout while the body goes to the temporary.
  decl_stream = stdout;
  emit_header(stdout);
  for (const std::string &text : option_pragmas) do_pragma(text.c_str());
  parse_program();

  // The output is assembled in order: header and direct records, then the body, then the string
  // section.
  copy_body();
  write_string_section(stdout);
  // The outputs are put in place together once written whole (a run that stopped early
  // never gets here, and parsel_close_files discards them).
  output_closed = true;
  bool ok = close_output_files({stdout, settings.proto_file});
  settings.proto_file = nullptr;
  parsel_close_files();
  // Returns 1 when closing the outputs failed or any error was reported, and 0 otherwise.
  return ok && !have_errors() ? 0 : 1;
}
