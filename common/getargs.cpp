/*
 * Splits a command line into a null-terminated argument vector, taken from a given string or from
 * standard input, for programs started with no arguments or with one "@file". An args_reader holds
 * one line at a time. refill replaces that line whenever the cursor reaches a continuation
 * backslash or, when input is not a terminal, the end of the line. So a file or pipe is read
 * whole, while a terminal gives one line plus its continuations. read_args pulls characters
 * through args_peek_char and args_next_char.
 */
#include "getargs.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alert.h"
#include "program.h"

namespace {

const size_t line_size = 8192;
const size_t token_size = 255;

bool args_is_blank(int c) { return c == ' ' || c == '\t' || c == '\n'; }

struct args_reader {
  std::string text;  // the current line
  size_t cursor = 0;
  bool from_stdin = false;
  bool terminal = false;
  const char *prompt = "";
  bool ended = false;  // no more lines

  bool at_continuation() const {
    // A backslash counts only as the last character before the line break or the end of the text;
    // the line read next replaces the whole text, so the backslash and the break are dropped.
    return cursor < text.size() && text[cursor] == '\\' &&
           (cursor + 1 == text.size() || text[cursor + 1] == '\n' || text[cursor + 1] == '\r');
  }

  // Reads the next line of standard input into text; false at the end of input.
  bool read_line() {
    if (ended) return false;
    if (terminal) {
      fprintf(stderr, "%s> ", prompt);
      fflush(stderr);
    }
    std::vector<char> buffer(line_size);
    if (!fgets(buffer.data(), static_cast<int>(line_size), stdin)) {
      ended = true;
      text.clear();
      cursor = 0;
      return false;
    }
    size_t n = strlen(buffer.data());
    // fgets stopped with the buffer full: the rest of that line comes in as the next line.
    if (n == line_size - 1) message(337);
    text.assign(buffer.data(), n);
    cursor = 0;
    return true;
  }

  // A new line is due at a continuation backslash, or at the end of the text when
  // reading a file or pipe (which is read to its end).
  void refill() {
    if (!from_stdin) return;
    while (at_continuation() || (!terminal && cursor >= text.size() && !ended)) {
      if (!read_line()) return;
    }
  }

  int args_peek_char() {
    refill();
    return cursor < text.size() ? static_cast<unsigned char>(text[cursor]) : EOF;
  }

  int args_next_char() {
    int c = args_peek_char();
    if (c != EOF) cursor++;
    return c;
  }
};

}  // namespace

arg_vector read_args(const char *text, const char *prompt_name) {
  args_reader r;
  r.from_stdin = text == nullptr;
  // Checked after program_args may have reopened standard input on a file, so an @file is read to
  // its end without prompts.
  r.terminal = isatty(fileno(stdin));
  r.prompt = prompt_name ? prompt_name : "";
  if (r.from_stdin) {
    r.text = "\\";  // asks for the first line at once
  } else {
    r.text = text;
    size_t start = r.text.find_first_not_of(' ');
    r.text.erase(0, start == std::string::npos ? r.text.size() : start);
    while (!r.text.empty() && (r.text.back() == ' ' || r.text.back() == '\r')) r.text.pop_back();
  }

  arg_vector out;
  out.args.push_back("");
  for (;;) {
    int c;
    while ((c = r.args_peek_char()) != EOF && (args_is_blank(c) || c == '\r')) r.args_next_char();
    if (c == EOF) break;
    std::string arg;
    bool reported = false;
    int quote = 0;
    // A quote may also open in the middle of an argument: a"b c"d gives the one argument ab cd,
    // and "" alone gives an empty argument.
    if (c == '"' || c == '\'') {
      quote = c;
      r.args_next_char();
    }
    while ((c = r.args_peek_char()) != EOF) {
      if (!quote && (args_is_blank(c) || c == '\r')) break;
      r.args_next_char();
      if (quote && c == quote) {
        quote = 0;
        continue;
      }
      if (!quote && (c == '"' || c == '\'')) {
        quote = c;
        continue;
      }
      if (arg.size() < token_size) {
        arg += static_cast<char>(c);
      } else if (!reported) {
        message(917);
        reported = true;
      }
    }
    out.args.push_back(arg);
  }
  // The pointers are taken only once args has stopped growing, since growing it could move the
  // strings' characters.
  for (std::string &a : out.args) out.pointers.push_back(a.data());
  out.pointers.push_back(nullptr);
  return out;
}

void program_args(int &argc, char **&argv, const char *prompt_name, arg_vector &storage) {
  if (argc == 2 && argv[1][0] == '@') {
    if (!freopen(argv[1] + 1, "r", stdin)) {
      message(141, "command", argv[1] + 1);
      exit_program(1);
      exit(1);
    }
  } else if (argc != 1) {
    return;
  }
  storage = read_args(nullptr, prompt_name);
  argc = storage.count();
  argv = storage.argv();
}

bool answer_help(int argc, char **argv, const char *usage) {
  for (int i = 1; i < argc; i++)
    if (strcmp(argv[i], "--help") == 0) {
      fputs(usage, stdout);
      return true;
    }
  return false;
}
