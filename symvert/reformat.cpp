// The run: each input probed and read (or dumped), the model completed, each output
// written; and the helpers that the formats share.
#include <algorithm>
#include <cctype>
#include <vector>
#include <cstdarg>
#include <cstring>

#include "alert.h"
#include "codecs.h"
#include "model.h"
#include "outfile.h"
#include "program.h"
#include "sdbread.h"
#include "symvert.h"

// These are the settings and the input and output lists that the options fill in and that every
// format reads.
run_state run;

namespace {

// A null handle ends the program with status 1; otherwise the handle is passed through.
FILE *stop_unless(FILE *f) {
  if (!f) exit_program(1);
  return f;
}

// The last component of a path: after the last "/", else after the last "\".
size_t last_component(const std::string &path) {
  // A "/" is looked for first. In "a/b\c" the result is 2, so "b\c" counts as one component.
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) slash = path.rfind('\\');
  return slash == std::string::npos ? 0 : slash + 1;
}

void dump_input(FILE *in, const format_desc &f, const std::string &name) {
  // Standard error is flushed first so that earlier messages appear before the dump on standard
  // output. A failed dump still ends with a newline.
  fflush(stderr);
  if (!f.dump(in)) message(634, name);
  putchar('\n');
  fflush(stdout);
}

}  // namespace

void verbose_log(const char *format, ...) {
  if (run.verbosity < 1) return;
  // Standard output is flushed first so that the two streams stay in order where they share a
  // terminal.
  fflush(stdout);
  fputs("==> ", stderr);
  va_list args;
  va_start(args, format);
  vfprintf(stderr, format, args);
  va_end(args);
  fputc('\n', stderr);
  fflush(stderr);
}

void hex_dump_lines(FILE *out, uint32_t address, unsigned per_line, const uint8_t *data, size_t count,
                    const char *address_format, bool ascii) {
  // With 16 bytes per line and 20 bytes of data, there is a full line and then a line of 4 bytes.
  // That short line is padded with 12 three-space gaps so its text column lines up.
  if (!per_line) per_line = 16;
  for (size_t at = 0; at < count; at += per_line) {
    size_t n = std::min<size_t>(per_line, count - at);
    fprintf(out, address_format, static_cast<unsigned long>(address + at));
    for (size_t i = 0; i < n; i++) fprintf(out, " %02X", data[at + i]);
    if (ascii) {
      for (size_t i = n; i < per_line; i++) fputs("   ", out);
      fputc(' ', out);
      for (size_t i = 0; i < n; i++) {
        unsigned char c = data[at + i];
        // Bytes that are not letters, digits, punctuation or a space are shown as ".".
        fputc(isalnum(c) || ispunct(c) || c == ' ' ? c : '.', out);
      }
    }
    fputc('\n', out);
  }
}

// Only the first occurrence is replaced. With the pathspec "abc,xyz", "/abc/abc.c" becomes
// "/xyz/abc.c".
std::string apply_pathspec(const std::string &path) {
  if (!run.have_pathspec || run.pathspec_from.empty()) return path;
  size_t at = path.find(run.pathspec_from);
  if (at == std::string::npos) return path;
  return path.substr(0, at) + run.pathspec_to + path.substr(at + run.pathspec_from.size());
}

// This is a case-blind search for a character; it never returns the terminating zero.
const char *find_char_nocase(const char *text, int c) {
  for (; *text; text++)
    if (tolower(static_cast<unsigned char>(*text)) == tolower(c)) return text;
  return nullptr;
}

const char *find_substring_nocase(const char *text, const char *part) {
  size_t n = strlen(part);
  for (; *text; text++)
    if (strncasecmp(text, part, n) == 0) return text;
  // An empty part matches at the start of any text, including empty text.
  return n == 0 ? text : nullptr;
}

// A given name is kept and gets the extension only when its last component has no dot: "out"
// becomes "out.sym" but "out.bin" stays. An empty name takes the previous one with its extension
// replaced, so "dir.x/prog.abs" gives "dir.x/prog.sym" and "prog" gives "prog.sym".
std::string make_output_name(const std::string &given, const std::string &previous, const char *extension) {
  std::string name = given;
  bool stripped = false;
  if (name.empty()) {
    name = previous;
    size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot >= last_component(name)) {
      name.erase(dot);
      stripped = true;
    }
  }
  if (stripped || name.find('.', last_component(name)) == std::string::npos) name += std::string(".") + extension;
  return name;
}

std::vector<std::string> output_names() {
  std::vector<std::string> names;
  // Each unnamed output is named after the output before it, the first after the first input. For
  // the input "prog.abs", two unnamed outputs become "prog.<ext1>" and then "prog.<ext2>".
  std::string previous = run.inputs.empty() ? std::string() : run.inputs[0];
  for (const output_request &o : run.outputs) {
    previous = make_output_name(o.name, previous, format_at(o.format).extension);
    names.push_back(previous);
  }
  return names;
}

// The result is a 1-based position in the table, or 0 when no probe matches. An input format set
// with -i is used without probing.
int probe_input(FILE *in, const format_desc *table, int count) {
  if (run.input_format) {
    verbose_log("Defaulting to %s", table[run.input_format - 1].display_name);
    return run.input_format;
  }
  for (int i = 0; i < count; i++) {
    // Each probe starts at the beginning of the file with the default byte order.
    rewind(in);
    reset_byte_order();  // a probe that switched the order hands nothing on
    bool yes = table[i].probe(in);
    reset_byte_order();
    verbose_log(yes ? "Confirmed as %s" : "Not %s", table[i].display_name);
    if (yes) return i + 1;
  }
  return 0;
}

void read_inputs() {
  int count = 0;
  for (run.current_input = 0; run.current_input < run.inputs.size(); run.current_input++) {
    const std::string &name = run.inputs[run.current_input];
    FILE *in = stop_unless(open_input_file(name, "input", "rb"));
    verbose_log("Checking '%s' file type ...", name.c_str());
    run.current_format = probe_input(in, format_table, format_count);
    if (!run.current_format) message(605, name);
    const format_desc &f = format_at(run.current_format);
    // The reader or dumper starts fresh, however far the probe read or whatever byte order it set.
    rewind(in);
    reset_byte_order();
    // Every opened input is counted, including those that are only identified.
    count++;
    if (run.dump) {
      dump_input(in, f, name);
    } else if (!run.identify_only) {
      verbose_log("Reading '%s' as %s", name.c_str(), f.display_name);
      fflush(stderr);
      f.read(in, name.c_str());
      reset_byte_order();
      fflush(stdout);
    }
    fclose(in);
  }
  verbose_log("Read %d input files", count);
  if (run.verbosity >= 1) dump_global_block();
}

void write_outputs() {
  std::vector<std::string> names = output_names();
  // The debug-symbol files were read too: no output may replace one of them.
  std::vector<std::string> read = run.inputs;
  for (const std::string &s : sdb_files_read()) read.push_back(s);
  refuse_outputs_that_are_inputs(read, names);
  for (size_t i = 0; i < run.outputs.size(); i++) {
    const format_desc &f = format_at(run.outputs[i].format);
    FILE *out = stop_unless(open_output_file(names[i], "output", f.binary ? "wb" : "w"));
    verbose_log("Writing '%s' as %s", names[i].c_str(), f.display_name);
    fflush(stderr);
    reset_byte_order();
    // A writer that failed after reporting why leaves no file that looks whole.
    if (!f.write(out, names[i].c_str()) && have_errors()) {
      discard_output_file(out);
      continue;
    }
    // A failed close ends the run with status 1.
    if (!close_output_file(out)) exit_program(1);
  }
  if (run.outputs.size() > 1) verbose_log("Wrote %d output files", static_cast<int>(run.outputs.size()));
}
