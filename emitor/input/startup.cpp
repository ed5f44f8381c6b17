/*
 * Turns the command line into global settings and then drives the output files. take_options walks
 * the arguments while they start with '-' and hands each one, by its letter or after "--", to a
 * helper. The helpers set flags, fill name-keyed tables, parse chip and memory-space records, or
 * remember output names in this file's state. open_output_files opens the outputs under those
 * remembered names, and write_sdb_header writes only once the debug file is open. The printf
 * functions scan the 101 symbol hash chains for function objects with a printf mask.
 */
#include "startup.h"

#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "alert.h"
#include "hash.h"
#include "html.h"
#include "lists.h"
#include "osdep.h"
#include "outfile.h"
#include "program.h"
#include "registry.h"
#include "settings.h"
#include "symbols.h"

namespace {

// The outputs the options name; they are opened together once the inputs are known.
std::string sdb_output_name;  // -D<file>
// Giving this name also turns on html_page, so the information page is wanted even before the file
// is opened.
std::string udf_output_name;  // --udf=<file>

bool word_is(const char *a, const char *b) { return strcasecmp(a, b) == 0; }

// "name[:a[:b]]" split at colons.
std::vector<std::string> colon_fields(const char *text) {
  // Starts with one empty field, so f[0] always exists, even for empty text. For example, "a::b"
  // gives {"a", "", "b"}.
  std::vector<std::string> fields(1);
  for (const char *p = text; *p; p++) {
    if (*p == ':') fields.emplace_back();
    else fields.back() += *p;
  }
  return fields;
}

// A missing field gives 0, and so does text that is not a number, because strtoul stops at once.
uint32_t field_number(const std::vector<std::string> &f, size_t i) {
  return i < f.size() ? static_cast<uint32_t>(strtoul(f[i].c_str(), nullptr, 10)) : 0;
}

void add_extern_name(const char *text) {
  std::vector<std::string> f = colon_fields(text);
  uint32_t count = field_number(f, 1);
  // A missing count or a count of 0 becomes 1, so "foo:3" gives {foo, 3} and "foo" gives {foo, 1}.
  // When hash_insert refuses the row it is freed here, and the name is marked used either way.
  extern_name_row *row = new extern_name_row{f[0], count ? count : 1};
  if (!hash_insert(extern_name_list, row->name.c_str(), row)) delete row;
  mark_name_used(f[0]);
}

void add_call_size(const char *text) {
  std::vector<std::string> f = colon_fields(text);
  // "f:10:20" gives {f, 10, 20}. Missing numbers are 0.
  call_size_row *row = new call_size_row{f[0], field_number(f, 1), field_number(f, 2)};
  if (!hash_insert(call_size_list, row->name.c_str(), row)) delete row;
  mark_name_used(f[0]);
}

void add_extra_call(const char *text) {
  std::vector<std::string> f = colon_fields(text);
  // The key is the whole option text, so one caller with different callees gives separate rows.
  // Without a callee field the callee is "".
  extra_call_row *row = new extra_call_row{f[0], f.size() > 1 ? f[1] : "", text};
  mark_name_used(row->caller);
  if (!row->callee.empty()) mark_name_used(row->callee);
  if (!hash_insert(extra_call_list, row->key.c_str(), row)) delete row;
}

void long_option(const char *arg) {
  const char *name = arg + 2;
  if (prefix_is(name, "edf=")) {
    if (!open_msg_file(name + 4)) message_printf("Could not open error description file %s\n", name + 4);
  } else if (prefix_is(name, "udf=") || prefix_is(name, "UDF=")) {
    udf_output_name = name + 4;
    html_page = true;
  } else if (prefix_is(name, "msgdisable=")) {
    parse_warning_list(name + 11);
  } else if (prefix_is(name, "addrqual=")) {
    static const char *const words[] = {"ignore", "request", "require", "reject"};
    // The word is matched without regard to case and picks index 0 to 3. An unknown word leaves
    // addrqual_mode as it was.
    for (int i = 0; i < 4; i++)
      if (word_is(name + 9, words[i])) addrqual_mode = i;
  } else if (prefix_is(name, "emax=")) {
    set_error_limit(atoi(name + 5));
  } else if (prefix_is(name, "runtime=")) {
    static const char *const words[] = {"keep", "init", "clear"};
    // Each word adds its own bit: keep 1, init 2, clear 4. Repeated --runtime= options therefore
    // accumulate.
    for (int i = 0; i < 3; i++)
      if (word_is(name + 8, words[i])) runtime_bits |= 1u << i;
  } else if (strcmp(name, "ver") == 0) {
    print_version();
    exit(0);
  } else if (prefix_is(name, "tableentry=")) {
    table_entry_names.insert(name + 11);
  } else if (prefix_is(name, "tablespans=")) {
    table_span_names.insert(name + 11);
  } else if (strcmp(name, "modules") == 0) {
    linked_with_other_modules = true;
  } else if (strcmp(name, "intsave") == 0) {
    interrupt_in_other_module = true;
  } else if (prefix_is(name, "test=")) {
    // kept; no effect
  } else {
    message(717, "-");
  }
}

void assembly_option(const char *arg, int argc, char **argv, int i) {
  asm_output_mode = true;
  const char *file = arg + 2;
  // An empty name after the letter never sets asm_output_name. Neither does "-A-", which keeps
  // standard output.
  if (!*file && i + 1 < argc && argv[i + 1][0] == '-') return;
  if (!*file || strcmp(file, "-") == 0) return;
  asm_output_name = file;
}

void debug_option(const char *arg) {
  // Line directives are on for every -D. Only the first -D with a name is kept, and none is kept
  // once -F has been seen, so the order of -F and -D matters.
  line_directives = true;
  if (!arg[2] || printf_scan_mode || !sdb_output_name.empty()) return;
  sdb_output_name = arg + 2;
}

void error_option(const char *arg) {
  const char *rest = arg + 2;
  // "-E" gives templates 1 and "-E3" gives templates 3. Any other text is taken as a file name.
  if (!*rest) {
    use_message_templates(1);
  } else if (isdigit(static_cast<unsigned char>(rest[0])) && !rest[1]) {
    use_message_templates(rest[0] - '0');
  } else {
    // The buffer is static because stderr keeps using it after this function returns.
    static char buffer[512];
    if (freopen(rest, "a", stderr)) setvbuf(stderr, buffer, _IOLBF, sizeof buffer);
    use_message_templates(0);
  }
}

void warning_option(const char *arg) {
  // atoi reads the level from the front, so "-W-3" gives -3. A '!' anywhere, as in "-W5!", also
  // makes warnings fail.
  set_warning_level(static_cast<int8_t>(atoi(arg + 2)));
  warning_level = static_cast<int8_t>(atoi(arg + 2));
  if (strchr(arg, '!')) set_warnings_fail(true);
}

}  // namespace

void set_global_flag(const char *text) {
  if (isdigit(static_cast<unsigned char>(text[0]))) {
    char *end;
    long bit = strtol(text, &end, 10);
    // "-M12" sets bit 12. Digits outside 3 to 16, or with text after them such as "12x", give
    // message 716.
    if (!*end && bit >= 3 && bit <= 16) {
      cg_flags |= 1u << bit;
      return;
    }
    message(716, text);
    return;
  }
  // Names are compared without case against global_flag_names for bits 3 to 16 only.
  for (int bit = 3; bit <= 16; bit++)
    if (strcasecmp(text, global_flag_names[bit]) == 0) {
      cg_flags |= 1u << bit;
      return;
    }
  message(716, text);
}

void optimisation_letters(const char *text) {
  for (const char *p = text; *p;) {
    char letter = static_cast<char>(toupper(static_cast<unsigned char>(*p++)));
    // end starts at p, so a letter without digits leaves p where it is. Digits are read with base
    // 0, so a leading 0x means hex and a leading 0 means octal.
    char *end = const_cast<char *>(p);
    long n = 0;
    if (isdigit(static_cast<unsigned char>(*p))) n = strtol(p, &end, 0);
    p = end;
    switch (letter) {
      case 'A': cg_flags |= CGF_AUTOSTATIC; break;
      case 'F': cg_flags |= CGF_SPEEDOPT; break;
      case 'S': cg_flags |= CGF_SPACEOPT; break;
      case 'G': case 'U':
        cg_flags |= CGF_GLOBOPT;
        // "G3" sets level 3 and "G" alone sets 1, but only while opt_level is still 0. Thus the
        // first G or U option with a level decides it.
        if (opt_level == 0) opt_level = n ? static_cast<int32_t>(n) : 1;
        break;
      case 'V':
        if (n) pass_limit = static_cast<int32_t>(n);
        break;
      case 'K': case 'L': break;
      default: message(747, std::string(1, letter)); break;
    }
  }
}

bool parse_chip_params(const char *text) {
  // The character after "QELC" is skipped as a separator. The rest splits at commas into name,
  // family, rom_size, banks, stack_depth, fifth and flags.
  if (strncmp(text, "QELC", 4) != 0 || !text[4]) return false;
  std::vector<std::string> fields(1);
  for (const char *p = text + 5; *p; p++) {
    if (*p == ',') fields.emplace_back();
    else fields.back() += *p;
  }
  // The record is reset first, so absent fields are 0 or empty. For example, "QELC:X,2,4096" gives
  // name X, family 2, rom_size 4096 and 0 for the rest.
  chip_params = chip_params_t();
  chip_params.name = fields[0];
  auto number = [&](size_t i) { return i < fields.size() ? strtol(fields[i].c_str(), nullptr, 10) : 0L; };
  chip_params.family = static_cast<int32_t>(number(1));
  chip_params.rom_size = static_cast<uint32_t>(strtoul(fields.size() > 2 ? fields[2].c_str() : "0", nullptr, 10));
  chip_params.banks = static_cast<int32_t>(number(3));
  chip_params.stack_depth = static_cast<int32_t>(number(4));
  chip_params.fifth = static_cast<int32_t>(number(5));
  chip_params.flags = static_cast<int32_t>(number(6));
  return true;
}

bool parse_space_record(const char *text) {
  // Expects "MS<number><one char><space>@<class>=...". For example, "MS1,data@RAM=..." gives
  // number 1, space "data" and class "RAM". It gives false when the digits, the '@' or the '=' are
  // missing.
  if (strncmp(text, "MS", 2) != 0) return false;
  const char *p = text + 2;
  char *end;
  long number = strtol(p, &end, 10);
  if (end == p || !*end) return false;
  p = end + 1;  // the character after the digits
  const char *at = strchr(p, '@');
  if (!at) return false;
  std::string space_name(p, at);
  const char *ranges = at + 1;
  const char *eq = strchr(ranges, '=');
  if (!eq) return false;
  std::string class_name(ranges, eq);
  mem_space *space = find_space(&chip_spaces, static_cast<int32_t>(number), space_name.c_str());
  mem_class *c = find_class(space, class_name.c_str());
  // The ranges text passed on still begins with the class name and its '='.
  parse_class_ranges(c, ranges);
  return true;
}

int take_options(int argc, char **argv) {
  int i = 1;
  // Stops at the first argument not starting with '-'. Its index is returned as the first
  // positional argument.
  for (; i < argc && argv[i][0] == '-'; i++) {
    const char *a = argv[i];
    if (a[1] == '-') {
      long_option(a);
      continue;
    }
    switch (a[1]) {
      case 'A': case 'a': assembly_option(a, argc, argv, i); break;
      case 'B': add_extern_name(a + 2); break;
      case 'C': case 'c': chip_info_path = a + 2; break;
      case 'D': debug_option(a); break;
      case 'E': case 'e': error_option(a); break;
      case 'F': case 'f': printf_scan_mode = true; break;
      case 'M': set_global_flag(a + 2); break;
      case 'N': add_call_size(a + 2); break;
      case 'O': case 'Z': optimisation_letters(a + 2); break;
      case 'P': case 'p':
        // A -P text that is not a space record is tried as a chip record. A false result from
        // either is dropped.
        if (!parse_space_record(a + 2)) parse_chip_params(a + 2);
        break;
      case 'Q': add_extra_call(a + 2); break;
      case 'R':
        // Only "-RD" changes the number format. Other -R text is ignored.
        if (strcmp(a + 2, "D") == 0) number_format = "%ld";
        break;
      case 'S': annotate_asm = true; break;
      case 'U': break;
      case 'W': case 'w': warning_option(a); break;
      default: message(717, std::string(1, a[1])); break;
    }
  }
  return i;
}

void open_output_files(const std::vector<std::string> &inputs, const std::string &assembly) {
  // Outputs that name an input are refused before any file is opened.
  refuse_outputs_that_are_inputs(inputs, {assembly, sdb_output_name, udf_output_name});
  if (!assembly.empty() && !open_output_as_stdout(assembly, "output", "w", 378)) exit_program(1);
  if (!sdb_output_name.empty()) {
    sdb_stream = open_output_file(sdb_output_name, "symbol (SDB)", "w", 461);
    if (!sdb_stream) exit_program(1);
    // Named before -F: the printf run leaves it empty.
    if (printf_scan_mode && !close_output_file(std::exchange(sdb_stream, nullptr))) exit_program(1);
  }
  if (!udf_output_name.empty()) {
    html_open(udf_output_name.c_str(), "Code generator information for ", udf_output_name.c_str(), "udf_styles.css");
    html_use_frames(3);
  }
}

bool close_output_files_of_run() {
  bool ok = close_output_files({stdout, sdb_stream});
  // Cleared so that a later write_sdb_header finds no stream and writes nothing.
  sdb_stream = nullptr;
  return ok;
}

void write_sdb_header() {
  if (!sdb_stream) return;
  fputs("[p ", sdb_stream);
  // Flag names are written in bit order, from 3 to 16, for the bits set in cg_flags.
  for (int bit = 3; bit <= 16; bit++)
    if (cg_flags & (1u << bit)) fprintf(sdb_stream, "%s ", global_flag_names[bit]);
  fputs("]\n", sdb_stream);
  fprintf(sdb_stream, "[d version %u.%u ]\n", 1u, 1u);
  // Without a chip record there is no name: "[d chip  ]" would read as a malformed define.
  if (!chip_params.name.empty()) fprintf(sdb_stream, "[d chip %s ]\n", chip_params.name.c_str());
}

namespace {
bool has_printf_usage(const cg_symbol *s) { return s->cls == CL_OBJECT && is_function_type(s->type) && s->fn().printf_mask; }
}  // namespace

bool any_printf_features() {
  // Each chain is walked only until the first symbol whose depth is not 0. A deeper symbol placed
  // ahead in a chain therefore hides the rest of that chain.
  for (uint32_t chain = 0; chain < 101; chain++)
    for (cg_symbol *s = symbol_chain_head(chain); s && s->depth == 0; s = s->hash_link)
      if (has_printf_usage(s)) return true;
  return false;
}

void write_printf_features() {
  for (uint32_t chain = 0; chain < 101; chain++)
    for (cg_symbol *s = symbol_chain_head(chain); s && s->depth == 0; s = s->hash_link) {
      if (!has_printf_usage(s)) continue;
      // A printf-like function called through a pointer may get any format.
      uint32_t mask = s->fn().printf_mask | ((s->flags & SF_CALLED_BY_PTR) ? 0x1000000u : 0u);
      // The mask is printed in decimal after a tab. For example, mask 5 on a function called
      // through a pointer prints 16777221.
      printf("%s\t%lu\n", s->name.c_str(), static_cast<unsigned long>(mask));
    }
}
