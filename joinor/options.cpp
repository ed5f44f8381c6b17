/*
 * Fills the global opt from the command line. read_link_options takes each argument that starts
 * with '-' in turn, giving "--" arguments to long_option and all others to short_options, then
 * takes the rest as input files. short_options handles grouped flag letters and gives any other
 * letter to value_option, which passes the rest of the argument to a parser for that letter.
 * parse_link_number supplies the number syntax for -C<address> and -D<class>=<n>. A bad option is
 * reported by message number and parsing goes on.
 */
#include "options.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alert.h"
#include "osdep.h"
#include "registry.h"

link_options opt;

namespace {

// --ms=<name>,<low>,<top>,<page> with hexadecimal numbers.
bool memory_space(const char *text) {
  // Failure here adds nothing; long_option then reports the whole argument with message 168.
  std::vector<std::string> parts = split_commas(text);
  if (parts.size() != 4 || parts[0].empty()) return false;
  memory_space_option m;
  m.name = parts[0];
  // The loop fills low, top and page in that order from parts 1 to 3, so "--ms=ram,0,7f,80" gives
  // low 0, top 0x7f and page 0x80.
  uint32_t *fields[] = {&m.low, &m.top, &m.page};
  for (int i = 0; i < 3; i++) {
    char *end;
    const char *s = parts[static_cast<size_t>(i) + 1].c_str();
    *fields[i] = static_cast<uint32_t>(strtoul(s, &end, 16));
    // A field with no hex digits (end == s) or with characters after them (*end) rejects the whole
    // option.
    if (end == s || *end) return false;
  }
  opt.spaces.push_back(m);
  return true;
}

// Long option names are matched without regard to case: the driver writes them in upper
// case (--UDF=, --MS=) and users in lower case.
void long_option(const char *arg) {
  const char *name = arg + 2;
  if (prefix_is_nocase(name, "edf=")) {
    // A file that cannot be opened is reported, and reading the other options goes on.
    if (!open_msg_file(name + 4)) message_printf("Could not open error description file %s", name + 4);
  } else if (prefix_is_nocase(name, "udf=")) {
    opt.html_file = name + 4;
  } else if (prefix_is_nocase(name, "disl=")) {
    parse_warning_list(name + 5);
  } else if (prefix_is_nocase(name, "msgdisable=")) {
    parse_warning_list(name + 11);
  } else if (prefix_is_nocase(name, "emax=")) {
    set_error_limit(atoi(name + 5));
  } else if (strcasecmp(name, "ver") == 0) {
    print_version();
    exit(0);
  } else if (strcasecmp(name, "norlf") == 0) {
    opt.no_list_fixups = true;
  } else if (!(prefix_is_nocase(name, "ms=") && memory_space(name + 3))) {
    message(168, arg);
  }
}

// -E<digits>: template mode n; -E<file>: mode 1 with standard error appended to the file.
void error_option(const char *rest) {
  // The buffer is static because setvbuf needs it for as long as stderr is open, which is up to
  // exit.
  static char buffer[512];
  // Digits is true only for a non-empty, all-digit text: "-E2" selects mode 2, a bare "-E" gives
  // mode 1 and leaves stderr alone, and "-Eerr.txt" gives mode 1 and appends to err.txt.
  bool digits = *rest != 0;
  for (const char *c = rest; *c; c++) digits = digits && isdigit(static_cast<unsigned char>(*c));
  if (digits) {
    use_message_templates(atoi(rest));
    return;
  }
  use_message_templates(1);
  if (*rest) {
    // Line buffering sends each message line to the file as it is written.
    if (freopen(rest, "a", stderr)) setvbuf(stderr, buffer, _IOLBF, sizeof buffer);
  }
}

// -W<n>[!]: a warning level from -9 to 9, or a map width of 10 or more.
void warning_option(const char *rest) {
  long n;
  if (!read_warning_level(rest, &n)) return;
  // One number serves two settings: "-W132" sets a map width of 132 and "-W3" sets warning level
  // 3.
  if (n >= 10)
    opt.map_width = static_cast<int>(n);
  else
    set_warning_level(static_cast<int>(n));
}

// The symbol file: -H (default "l.sym") or -D<file>. Once a name other than the default
// is given, another one is refused.
void symbol_file_name(const std::string &name) {
  // An empty name or the default may be replaced, and naming the same file again is accepted. So
  // -H then -Dfoo.sym gives foo.sym, while -Dfoo.sym then -Dbar.sym gives message 394 and keeps
  // foo.sym.
  if (!opt.sym_file.empty() && opt.sym_file != "l.sym" && opt.sym_file != name) {
    message(394);
    return;
  }
  opt.sym_file = name;
}

void symbol_file_option(const char *rest) {
  opt.sym_h_style = true;
  // "-H+out.sym" sets the plus style and names out.sym. A bare "-H" keeps a name given earlier, or
  // else takes "l.sym".
  if (*rest == '+') opt.sym_plus = true, rest++;
  if (*rest)
    symbol_file_name(rest);
  else if (opt.sym_file.empty())
    opt.sym_file = "l.sym";
}

void d_option(const char *rest) {
  // "-Debug" reaches here as letter D with rest "ebug", compared without regard to case. Each
  // occurrence raises the level by one.
  if (strcasecmp(rest, "ebug") == 0) {
    opt.debug++;
  } else if (const char *eq = strchr(rest, '=')) {
    uint32_t n;
    // "-Dcode=2" adds a delta of 2 for class code. An empty class name or a bad number gives
    // message 440.
    if (eq == rest || !parse_link_number(eq + 1, n))
      message(440, rest);
    else
      opt.class_deltas.emplace_back(std::string(rest, eq), n);
  } else if (*rest) {
    symbol_file_name(rest);
  } else {
    message(168, "D");
  }
}

// -Cn, -Cs, -Cf, -Cc: call-graph form; -C<psect>=<class>; -C<address>: binary image.
void c_option(const char *rest) {
  static const struct {
    char letter;
    call_graph_form form;
  } forms[] = {{'N', CG_NONE}, {'S', CG_SHORT}, {'F', CG_FULL}, {'C', CG_CRITICAL}};
  // Only a one-character text can be a form: "-Cf" gives CG_FULL. Any other single character goes
  // on to the psect and address cases.
  if (rest[0] && !rest[1]) {
    for (const auto &f : forms)
      if (toupper(static_cast<unsigned char>(rest[0])) == f.letter) {
        opt.call_graph = f.form;
        return;
      }
  }
  if (const char *eq = strchr(rest, '=')) {
    std::string psect(rest, eq), cls(eq + 1);
    // The same psect with the same class again is accepted. A different class gives message 484,
    // and the first class stays.
    for (const auto &pc : opt.psect_classes)
      if (pc.first == psect && pc.second != cls) {
        message(484, psect, cls, pc.second);
        return;
      }
    opt.psect_classes.emplace_back(psect, cls);
    return;
  }
  uint32_t base;
  // Any other text must be a whole number, as in "-C100h" for an image based at 0x100.
  if (!parse_link_number(rest, base)) {
    message(168, std::string("C") + rest);
    return;
  }
  opt.binary = true;
  opt.binary_base = base;
}

void v_option(const char *rest) {
  // "-VER=pro#Build 3" sets the word "pro" and the banner "Build 3". Without '#' the banner is
  // empty.
  if (strncasecmp(rest, "ER=", 3) == 0) {
    const char *words = rest + 3;
    const char *hash = strchr(words, '#');
    opt.compiler_word = hash ? std::string(words, hash) : std::string(words);
    opt.banner = hash ? hash + 1 : "";
  } else {
    opt.avmap_file = rest;
  }
}

// An option with a value takes the rest of the argument; returns false when the letter
// is not one of them.
bool value_option(char letter, const char *rest) {
  switch (letter) {
    case 'A': opt.class_ranges.push_back(rest); break;
    case 'B': break;  // ignored
    case 'C': c_option(rest); break;
    case 'D': d_option(rest); break;
    case 'E': error_option(rest); break;
    case 'G':
      // Only one -G is taken. An empty or second one gives message 387.
      if (opt.have_selector || !*rest)
        message(387);
      else
        opt.have_selector = true, opt.selector_expr = rest;
      break;
    case 'H': symbol_file_option(rest); break;
    case 'J':
      if (!isdigit(static_cast<unsigned char>(*rest)))
        message(395);
      else
        set_error_limit(atoi(rest));
      break;
    case 'M':
      // "-M" alone sets the map to standard output. A second -M with a file name gives message 388
      // and keeps the first, but still sets map.
      if (*rest && !opt.map_file.empty())
        message(388);
      else if (*rest)
        opt.map_file = rest;
      opt.map = true;
      break;
    case 'O':
      if (!*rest || !opt.output.empty())
        message(389);
      else
        opt.output = rest;
      break;
    case 'P':
      if (!*rest)
        message(390);
      else
        opt.placements.push_back(rest);
      break;
    case 'Q':
      if (!*rest)
        message(391);
      else
        opt.machine = rest;
      break;
    case 'U':
      if (!*rest)
        message(392);
      else
        opt.undefined.push_back(rest);
      break;
    case 'V': v_option(rest); break;
    case 'W': warning_option(rest); break;
    default: return false;
  }
  return true;
}

// One argument of single-letter options: flags may be grouped ("-FSZ"); an option with a
// value ends the argument.
void short_options(const char *arg) {
  const char *p = arg + 1;
  // A lone "-" is reported, and the loop below does not run.
  if (!*p) message(168, arg);
  while (*p) {
    // Characters outside '-'..'z' end the argument, reported with everything from that character
    // on.
    if (*p < '-' || *p > 'z') {
      message(168, p);
      return;
    }
    char letter = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
    const char *rest = p + 1;
    // The upper-cased next character is a lookahead for the two-letter flags -LM, -Ns and -Nc.
    // Consuming it means advancing p once more.
    char next = static_cast<char>(toupper(static_cast<unsigned char>(*rest)));
    // Flag cases continue with p at the next letter, so "-LMX" sets keep_high_relocs and then the
    // X flags.
    p = rest;
    switch (letter) {
      case '8': opt.selector_values = true; continue;
      case 'F': opt.symbols_only = true; continue;
      case 'I': opt.report_undefined_as_warning = true; continue;
      case 'K': opt.no_call_edges = true; continue;
      case 'R': opt.relocatable = true; continue;
      case 'X': opt.no_locals = opt.no_made_labels = true; continue;
      case 'Z': opt.no_made_labels = true; continue;
      case 'L':
        if (next == 'M')
          opt.keep_high_relocs = true, p++;
        else
          opt.keep_relocs = true;
        continue;
      case 'N':
        // "-N" sorts by value, "-Ns" by space and "-Nc" by class. Without -N the sort stays by
        // name.
        opt.sort = next == 'S' ? SORT_SPACE : next == 'C' ? SORT_CLASS : SORT_VALUE;
        if (next == 'S' || next == 'C') p++;
        continue;
      case 'S':
        // An '=' anywhere after S makes the whole rest a class limit ("-Scode=100"). Otherwise S
        // is the no-symbols flag.
        if (strchr(rest, '=')) {
          opt.class_limits.push_back(rest);
          return;
        }
        opt.no_symbols = true;
        continue;
    }
    // Any other letter takes the rest of the argument as its value. An unknown letter is reported
    // from that letter on.
    if (!value_option(letter, rest)) message(168, rest - 1);
    return;
  }
}

}  // namespace

bool parse_link_number(const std::string &text, uint32_t &out) {
  std::string digits = text;
  int base = 10;
  // A "0x" prefix counts only with at least one more character. Otherwise the last character may
  // choose the base: "7fh" is 0x7f, "17o" and "17q" are 15, and "10d" is 10.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits = digits.substr(2), base = 16;
  } else if (!digits.empty()) {
    switch (toupper(static_cast<unsigned char>(digits.back()))) {
      case 'H': base = 16, digits.pop_back(); break;
      case 'O':
      case 'Q': base = 8, digits.pop_back(); break;
      case 'D': base = 10, digits.pop_back(); break;
    }
  }
  // A suffix with no digits, such as "h", leaves nothing and fails.
  if (digits.empty()) return false;
  uint64_t v = 0;
  for (char c : digits) {
    int d = digit_value(c);
    // A digit at or above the base rejects the text, as in "19o".
    if (d >= base) return false;
    // The mask keeps the low 32 bits, so a value that overflows wraps instead of failing:
    // "100000000h" gives 0.
    v = (v * static_cast<unsigned>(base) + static_cast<unsigned>(d)) & 0xFFFFFFFFu;
  }
  out = static_cast<uint32_t>(v);
  return true;
}

std::string option_class_of(const std::string &psect) {
  // The first entry wins. c_option lets a psect repeat only with the same class, so any later
  // entries agree with it.
  for (const auto &pc : opt.psect_classes)
    if (pc.first == psect) return pc.second;
  return "";
}

void read_link_options(int argc, char **argv) {
  int i = 1;
  // Options end at the first argument that does not start with '-'. Every argument after it is an
  // input, even one that starts with '-'.
  for (; i < argc && argv[i][0] == '-'; i++) {
    if (argv[i][1] == '-')
      long_option(argv[i]);
    else
      short_options(argv[i]);
  }
  for (; i < argc; i++) opt.inputs.push_back(argv[i]);
  // The default is chosen after all options, so a -C<address> anywhere on the line gives "l.bin".
  if (opt.output.empty()) opt.output = opt.binary ? "l.bin" : "l.obj";
}
