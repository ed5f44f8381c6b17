/*
 * Parses qelsim's command line into sim_cli and its sim_options. read_sim_options walks the
 * arguments once. Plain words are the image, fixed flags set booleans, and -C and -E take their
 * values glued on. Any --name=value form goes to read_option, which dispatches to one small parser
 * per option. A bad argument is reported and the walk continues. The missing-chip and
 * missing-image checks run only when everything else passed, and --help skips them.
 */
#include "options.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "alert.h"
#include "osdep.h"

namespace {

// 0x1F, 1Fh or decimal 31.
bool parse_number(const std::string &t, uint64_t &out) {
  std::string digits = t;
  int base = 10;
  // 0x1F and 1Fh both parse as 31.
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    digits = t.substr(2), base = 16;
  } else if (t.size() > 1 && (t.back() == 'h' || t.back() == 'H')) {
    digits = t.substr(0, t.size() - 1), base = 16;
  }
  // The first digit is checked by hand so that signs and spaces, which strtoull would skip, are
  // refused. A decimal value must also start with a digit, so F alone fails.
  if (digits.empty() || !isxdigit(static_cast<unsigned char>(digits[0]))) return false;
  if (base == 10 && !isdigit(static_cast<unsigned char>(digits[0]))) return false;
  char *end;
  errno = 0;
  out = strtoull(digits.c_str(), &end, base);
  // errno catches values beyond 64 bits, and end must reach the terminator, so any trailing text
  // fails.
  return errno == 0 && *end == 0;
}

bool parse_u32(const std::string &t, uint32_t &out, uint64_t max = 0xFFFFFFFFu) {
  uint64_t v;
  // The bound is checked before narrowing. For example, 100h fails against a fill-byte maximum of
  // FFh.
  if (!parse_number(t, v) || v > max) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

// A place starting with a digit is an address; anything else names a symbol.
bool parse_place(const std::string &t, sim_place &p) {
  if (t.empty()) return false;
  p.text = t;
  // Numeric addresses are capped at FFFFh. Anything else is kept as text and resolved by name
  // later.
  if (isdigit(static_cast<unsigned char>(t[0]))) return parse_u32(t, p.address, 0xFFFF);
  p.symbol = true;
  return true;
}

bool parse_dump(const std::string &t, dump_request &d) {
  // The last colon splits the place from the size.
  size_t colon = t.rfind(':');
  std::string where = colon == std::string::npos ? t : t.substr(0, colon);
  if (!parse_place(where, d.place)) return false;
  // Without a size, only a symbol is accepted.
  if (colon == std::string::npos) return d.place.symbol;  // an address needs its size
  // The size must be from 1 to 4096.
  return parse_u32(t.substr(colon + 1), d.size, 4096) && d.size > 0;
}

bool parse_fill(const std::string &t, sim_cli &cli) {
  if (t.compare(0, 6, "random") == 0) {
    cli.options.fill_random = cli.random_fill = true;
    // Plain random leaves seed_given false.
    if (t.size() == 6) return true;
    cli.seed_given = true;
    // random:42 sets the seed to 42.
    return t[6] == ':' && parse_number(t.substr(7), cli.options.fill_seed);
  }
  uint32_t v;
  // Any other value is a fill byte from 0 to FFh.
  if (!parse_u32(t, v, 0xFF)) return false;
  cli.options.fill_byte = static_cast<uint8_t>(v);
  return true;
}

bool parse_irqs(const std::string &t, sim_cli &cli) {
  // Each comma-separated piece is one cycle count, appended in the given order. If nothing is
  // appended, the option fails.
  for (const std::string &piece : split_commas(t.c_str())) {
    uint64_t c;
    if (!parse_number(piece, c)) return false;
    cli.options.irq_cycles.push_back(c);
  }
  return !cli.options.irq_cycles.empty();
}

bool parse_irq_flag(const std::string &t, sim_cli &cli) {
  std::vector<std::string> parts = split_commas(t.c_str());
  uint32_t a, b;
  // Requires exactly two parts: an address up to FFFFh and a bit from 0 to 7.
  if (parts.size() != 2 || !parse_u32(parts[0], a, 0xFFFF) || !parse_u32(parts[1], b, 7)) return false;
  cli.options.irq_flag_address = static_cast<int32_t>(a);
  cli.options.irq_flag_bit = static_cast<int>(b);
  return true;
}

// An option with a value: "--name=value".
bool value_of(const char *arg, const char *name, std::string &value) {
  size_t n = strlen(name);
  // The '=' must follow the name directly, so --irq does not take --irq-flag=...: in that
  // argument, arg[5] is '-', not '='.
  if (strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
  value = arg + n + 1;
  return true;
}

// A prefix test used only to choose between the two messages: a known option with a bad value gets
// a different message from an unknown option.
bool known_value_option(const char *arg) {
  for (const char *name : {"--chip=", "--sym=", "--fill=", "--cycles=", "--irq=", "--irq-flag=", "--stop=",
                           "--console=", "--dump="})
    if (strncmp(arg, name, strlen(name)) == 0) return true;
  return false;
}

bool read_option(const char *arg, sim_cli &cli) {
  std::string v;
  // --chip= with an empty value fails; the same holds for --sym=.
  if (value_of(arg, "--chip", v)) return cli.chip = v, !v.empty();
  if (value_of(arg, "--sym", v)) return cli.sym_file = v, !v.empty();
  if (value_of(arg, "--fill", v)) return parse_fill(v, cli);
  if (value_of(arg, "--cycles", v)) return parse_number(v, cli.options.max_cycles);
  if (value_of(arg, "--irq", v)) return parse_irqs(v, cli);
  if (value_of(arg, "--irq-flag", v)) return parse_irq_flag(v, cli);
  if (value_of(arg, "--stop", v)) {
    cli.stop_places.emplace_back();
    return parse_place(v, cli.stop_places.back());
  }
  if (value_of(arg, "--console", v)) return cli.has_console = true, parse_place(v, cli.console);
  if (value_of(arg, "--dump", v)) {
    cli.dumps.emplace_back();
    return parse_dump(v, cli.dumps.back());
  }
  return false;
}

}  // namespace

void print_usage(FILE *f) {
  fputs("usage: qelsim --chip=<name> [-C<qelc.ini>] [--sym=<file.sym>] [options] image.hex\n"
        "  --fill=<byte>|random[:seed]  what never-written RAM reads (default A5h)\n"
        "  --check-uninit               report the first read of never-written RAM\n"
        "  --stop=<symbol|addr>         stop when the program reaches the address\n"
        "  --cycles=<n>                 cycle limit (default 10000000)\n"
        "  --irq=<cycle>[,<cycle>...]   raise the interrupt flag at those cycles\n"
        "  --irq-flag=<addr>,<bit>      the flag to raise (default INTCON bit 1, INTF)\n"
        "  --console=<addr|symbol>      bytes written there go to standard output\n"
        "  --dump=<symbol>[:<size>]     a value after the stop, little-endian\n"
        "  --dump=<addr>:<size>\n"
        "  --json                       the report as one JSON object\n"
        "  --strict                     a write to unimplemented data memory is a fault\n",
        f);
}

bool read_sim_options(int argc, char **argv, sim_cli &cli) {
  bool ok = true;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    // A lone '-' counts as an image name. A second image name is reported, and the later name is
    // the one kept.
    if (arg[0] != '-' || arg[1] == 0) {
      if (!cli.image.empty()) {
        message(1714, arg);
        ok = false;
      }
      cli.image = arg;
    } else if (strcmp(arg, "--help") == 0) {
      cli.help = true;
    } else if (strcmp(arg, "--json") == 0) {
      cli.json = true;
    } else if (strcmp(arg, "--strict") == 0) {
      cli.options.strict = true;
    } else if (strcmp(arg, "--check-uninit") == 0) {
      cli.options.check_uninit = true;
    } else if (arg[1] == 'C' && arg[2]) {
      cli.chipdb = arg + 2;
    } else if (arg[1] == 'E' && (arg[2] == 0 || isdigit(static_cast<unsigned char>(arg[2])))) {
      // -E alone selects template set 1; -E followed by digits selects that number.
      use_message_templates(arg[2] ? atoi(arg + 2) : 1);
    } else if (alert_common_option(arg)) {
    } else if (strncmp(arg, "--", 2) == 0 && strchr(arg, '=')) {
      if (!read_option(arg, cli)) {
        message(known_value_option(arg) ? 1702 : 1701, arg);
        ok = false;
      }
    } else {
      message(1701, arg);
      ok = false;
    }
  }
  // With --help, the chip and image may be missing.
  if (cli.help) return ok;
  // The chip and image checks run only if no earlier argument failed, so each run gives one
  // summary message at the end.
  if (ok && cli.chip.empty()) message(1703), ok = false;
  if (ok && cli.image.empty()) message(1713), ok = false;
  if (!ok) message(1700);
  return ok;
}
