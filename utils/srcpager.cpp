// srcpager: a numbered listing of one text file, plain or as an HTML page.
//
//   srcpager [-H] [-T<n>] [-W<n>] [--edf=<file>] [--disl=<list>] [--emax=<n>] [--ver]
//            [input [output]]
//
// Each line is preceded by its number; tabs are expanded to stops every n columns,
// counted from the first character after the number. Without an input, standard input
// is listed; without an output, the listing goes to standard output.
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "alert.h"
#include "html.h"
#include "outfile.h"
#include "program.h"
#include "registry.h"
#include "getargs.h"

const char *const component_word = "srcpager";

namespace {

// A bad option or an output that cannot be made ends the run with status -1; every
// other stop is status 1.
int stop_status = 0;

struct listing_options {
  bool html = false;
  int tab_width = 8;
  const char *input = nullptr;
  const char *output = nullptr;
};

// Reports a message that ends the run at once.
template <class... A> [[noreturn]] void stop_at_once(int number, const A &...args) {
  stop_status = -1;
  message(number, args...);
  exit_program(-1);
  exit(-1);
}

void tab_option(const char *rest, listing_options &o) {
  char *end = nullptr;
  errno = 0;
  long n = strtol(rest, &end, 10);
  if (!*rest || *end) stop_at_once(670, rest);
  if (errno == ERANGE || n < 1 || n > 64) stop_at_once(671, rest);
  o.tab_width = static_cast<int>(n);
}

void warning_option(const char *rest) {
  long level = 0;
  if (read_warning_option(rest, &level)) set_warning_level(static_cast<int>(level));
}

listing_options read_options(int argc, char **argv) {
  listing_options o;
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    if (take_common_pass_option(a, true)) continue;
    if (a[0] == '-' && (a[1] == 'H' || a[1] == 'h') && !a[2]) {
      o.html = true;
    } else if (a[0] == '-' && (a[1] == 'T' || a[1] == 't')) {
      tab_option(a + 2, o);
    } else if (a[0] == '-' && (a[1] == 'W' || a[1] == 'w')) {
      warning_option(a + 2);
    } else if (a[0] == '-') {
      stop_at_once(168, a);
    } else if (!o.input) {
      o.input = a;
    } else if (!o.output) {
      o.output = a;
    } else {
      stop_at_once(168, a);
    }
  }
  return o;
}

// Where the listing goes: the plain text stream or the HTML page.
class listing_sink {
 public:
  virtual ~listing_sink() = default;
  virtual void begin_line(int64_t number) = 0;
  virtual void put(int c) = 0;
  virtual void blanks(int n) = 0;
  virtual void end_line() = 0;
  virtual void finish(bool line_open) = 0;
};

class plain_sink : public listing_sink {
 public:
  explicit plain_sink(FILE *out) : out_(out) {}
  void begin_line(int64_t number) override { fprintf(out_, "%6" PRId64 ": ", number); }
  void put(int c) override { fputc(c, out_); }
  void blanks(int n) override { fprintf(out_, "%*s", n, ""); }
  void end_line() override { fputc('\n', out_); }
  void finish(bool) override {}

 private:
  FILE *out_;
};

// A table of two columns, the number and the text. The table starts with the first line,
// so that an empty input leaves no empty table behind.
class html_sink : public listing_sink {
 public:
  void begin_line(int64_t number) override {
    if (!table_) html_table_begin(2), table_ = true;
    html_cell("<code><i>%6" PRId64 "</i> </code>", number);
    html_cell("<code>");
  }
  void put(int c) override { html_putc(c); }
  void blanks(int n) override { html_indent(n); }
  void end_line() override { html_printf("</code>"); }
  void finish(bool line_open) override {
    if (line_open) end_line();
    if (table_) html_table_end();
    html_close();
  }

 private:
  bool table_ = false;
};

void list_text(FILE *in, int tab_width, listing_sink &sink) {
  int64_t number = 0;
  bool line_open = false;
  int column = 0;
  for (int c; (c = getc(in)) != EOF;) {
    if (!line_open) {
      sink.begin_line(++number);
      line_open = true;
      column = 0;
    }
    if (c == '\n') {
      sink.end_line();
      line_open = false;
    } else if (c == '\t') {
      int n = tab_width - column % tab_width;
      sink.blanks(n);
      column += n;
    } else {
      sink.put(c);
      column++;
    }
  }
  sink.finish(line_open);
}

// The output file, or null for standard output; creating it is tried before anything
// is written, so that a failure ends the run with nothing made.
FILE *open_output(const listing_options &o) {
  if (!o.output) return nullptr;
  stop_status = -1;  // message 378 stops the run at once, with that status
  FILE *out = open_output_file(o.output, "output", o.html ? "w" : "wb", 378);
  if (!out) exit_program(-1);
  stop_status = 0;
  return out;
}

}  // namespace

void exit_program(int status) {
  fflush(stdout);
  fflush(stderr);
  exit(stop_status ? stop_status : status);
}


const char usage_text[] =
    "usage: srcpager [options] [input [output]]\n"
    "Numbered listings of source files, plain or HTML.\n"
    "  -H                    an HTML listing\n"
    "  -T<n>                 tab stops every n columns (1 to 64, default 8)\n"
    "  -W<n>[!]              warning level\n"
    PASS_OPTIONS_HELP;

int main(int argc, char **argv) {
  if (answer_help(argc, argv, usage_text)) return 0;
  listing_options o = read_options(argc, argv);
  if (o.input && o.output && same_file(o.input, o.output)) stop_at_once(398, o.input);
  FILE *in = stdin;
  if (o.input && !(in = open_input_file(o.input, "input"))) exit_program(1);
  FILE *out = open_output(o);
  if (o.html) {
    // The page writer opens the page itself; standard output is the page without a name.
    if (out) discard_output_file(out);
    std::string title = o.input ? o.input : "standard input";
    html_open(o.output ? o.output : "/dev/stdout", "Listing of ", title.c_str(), "udf_styles.css");
    html_sink sink;
    list_text(in, o.tab_width, sink);
  } else {
    plain_sink sink(out ? out : stdout);
    list_text(in, o.tab_width, sink);
    // A listing cut short is not put in place as if it were whole.
    if (out && ferror(in))
      discard_output_file(out);
    else if (out)
      close_output_file(out);
    else if (fflush(stdout) != 0 || ferror(stdout))
      message(413, "standard output");
  }
  if (ferror(in)) message(141, "input", o.input ? o.input : "standard input");
  exit_program(have_errors() ? 1 : 0);
}
