// What an occurrence of an option does at once, and the steps that the option table
// interleaves with the options.
#include <strings.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "alert.h"
#include "alloc.h"
#include "chiplist.h"
#include "driver.h"
#include "mapinfo.h"
#include "memmap.h"
#include "naming.h"
#include "options.h"
#include "osdep.h"
#include "outfile.h"
#include "psectdesc.h"

namespace {

// The word that message 902 is given when no --chip occurred.
const char *const product_word = "QELC";

// What an existing regular file holds ("" for a device, a pipe or no file).
std::string regular_file_text(const char *name) {
  struct stat st;
  std::string text;
  // A failed stat, or anything other than a regular file, gives an empty text, so "+name" on a
  // device or a missing file starts the error file empty.
  if (stat(name, &st) != 0 || !S_ISREG(st.st_mode)) return text;
  if (FILE *f = fopen(name, "rb")) {
    char buf[4096];
    // The file is read in 4096-byte chunks until fread returns 0. Binary mode keeps every byte as
    // it is.
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    fclose(f);
  }
  return text;
}

// The error file is made through the output module like every file of the driver: it is
// put in place when the driver ends (a failed build's messages are what it is for), and
// "+name" starts it with what the file held.
void open_error_file(const char *argument) {
  // Template mode is set even when no file is opened, for example when the argument is just "+".
  drv.template_mode = true;
  bool append = argument[0] == '+';
  const char *name = append ? argument + 1 : argument;
  if (!*name) return;
  // The old text is read before the new file is opened for writing, so "+name" can keep what the
  // file held.
  std::string old_text = append ? regular_file_text(name) : "";
  FILE *f = open_output_file(name, "error", "w");
  if (!f) return;
  // Written out now: the messages reach the file through standard error, after this.
  fwrite(old_text.data(), 1, old_text.size(), f);
  fflush(f);
  // A later -E replaces an earlier one: the earlier stream goes to discard_output_file, and only
  // the last error file stays in use.
  if (drv.error_stream) discard_output_file(drv.error_stream);
  drv.error_stream = f;
  drv.error_file = name;
}

// The template is kept in drv and exported through the environment variable before templates are
// turned on. An absent argument still sets template mode.
void set_format(const char *env, std::string &kept, const char *argument) {
  drv.template_mode = true;
  if (!argument) return;
  kept = argument;
  set_env_var(env, argument);
  use_message_templates(1);
  set_message_formats(nullptr, nullptr, nullptr);
}

void select_option_file(option_row *row, const char *argument, bool get) {
  std::string text = argument;
  size_t comma = text.find(',');
  if (comma == std::string::npos) {
    message(904, option_display_name(row));
    return;
  }
  std::string app = text.substr(0, comma);
  int searched = get ? program_count : 10;
  for (int i = 0; i < searched; i++) {
    if (strstr(program_names[i], app.c_str())) {
      drv.option_files[i] = text.substr(comma + 1);
      return;
    }
  }
  message(905, option_display_name(row));
}

// Every space's ranges and the debugger's reserved lists are cleared first, so a later --chip
// starts with nothing left over from the earlier one. chip_given is set whatever chip_find
// returns, so step_require_chip does not report 902 after this.
void select_chip(const char *name) {
  for (mem_space *s = drv.spaces; s; s = s->next) space_clear_ranges(s);
  for (auto &list : drv.debugger_reserved) list.clear();
  if (drv.chip) chip_record_free(drv.chip);
  drv.chip_given = true;
  drv.chip = chip_find(drv.chip_database, name);
}

void read_memmap(const char *name) {
  if (!drv.chip) return;  // nothing to weigh the map against (902 is reported)
  FILE *f = open_input_file(name, "map", "r");
  if (!f) return;
  // The memory map is set up, register classes hidden and psects described before the map file is
  // read into the spaces and summarised.
  setup_memory_map();
  hide_register_classes();
  describe_psects();
  read_map_file(f, &drv.spaces);
  print_memory_summaries(&drv.spaces, false);
  fclose(f);
}

// "-D" macros: a __DEBUG... macro also marks a debug build (the prelink reads it).
void add_define(const char *argument) {
  // This is a prefix match, so "__DEBUG=1" and "__DEBUGGER" both mark a debug build.
  if (strncmp(argument, "__DEBUG", 7) == 0) drv.debug_build = true;
  drv.preprocessor_option_list.push_back(str_format("-D%s", argument));
}

void add_linker_option(const char *argument) {
  // An argument starting with '-' is passed on as a linker option. Anything else is a library
  // name, which both the linker and the code generator are given.
  if (argument[0] == '-') {
    drv.linker_options.push_back(argument);
  } else {
    drv.linker_libraries.push_back(argument);
    drv.codegen_libraries.push_back(argument);
  }
}

void set_object_dir(const char *argument) {
  // A name that is not a directory reports 1180 and leaves the object directory unchanged.
  if (!is_directory(argument)) {
    message(1180, argument);
    return;
  }
  drv.object_dir = argument;
  drv.object_dir_given = true;
}

void set_output_directory(const char *argument) {
  set_output_dir(argument);
  // The object directory follows the output directory unless --objdir has already been given. A
  // --objdir that comes after this overrides it either way.
  if (!drv.object_dir_given) drv.object_dir = drv.output_dir;
}

// Without a chip, the fill word is 0xFF3F.
uint32_t default_fill_word() { return drv.chip && drv.chip->arch == ARCH_QEL12 ? 0xFF0F : 0xFF3F; }

void read_serial(const char *argument) {
  drv.serial = argument;
  // Words are counted from the leading hex digits, rounding up: "12345678@1000" has 8 digits, so 2
  // words, and reserves 0x1000–0x1001. Five digits would also give 2 words.
  size_t digits = 0;
  while (isxdigit(static_cast<unsigned char>(argument[digits]))) digits++;
  uint32_t words = static_cast<uint32_t>((digits + 3) / 4);
  const char *at = strchr(argument, '@');
  // Without an '@', without a hex digit after it, or without leading digits, only the text is kept
  // and nothing is reserved.
  if (!at || !isxdigit(static_cast<unsigned char>(at[1])) || !words) return;
  drv.serial_address = static_cast<uint32_t>(strtoul(at + 1, nullptr, 16));
  reserve_program_memory(drv.serial_address, drv.serial_address + words - 1);
}

// Reads a hexadecimal number at p; false when there is none.
bool read_hex(const char *&p, uint32_t &out) {
  if (!isxdigit(static_cast<unsigned char>(*p))) return false;
  char *end;
  // strtoul in base 16 also takes an optional "0x" prefix. p is moved past the digits it read.
  out = static_cast<uint32_t>(strtoul(p, &end, 16));
  p = end;
  return true;
}

bool read_checksum_item(const std::string &item) {
  // The whole rest of the item after the key must be a number; trailing text fails. Base 0 (used
  // for algorithm=) accepts decimal, "0x" hex or a leading-0 octal.
  auto number = [&](size_t skip, int base, auto &out) {
    const char *p = item.c_str() + skip;
    char *end;
    long long v = base == 10 ? strtoll(p, &end, 10) : strtoll(p, &end, base);
    if (end == p || *end) return false;
    out = static_cast<std::remove_reference_t<decltype(out)>>(v);
    return true;
  };
  // Keys are matched without regard to case. An unknown key returns false.
  if (strncasecmp(item.c_str(), "width=", 6) == 0) return number(6, 10, drv.checksum_width);
  if (strncasecmp(item.c_str(), "algorithm=", 10) == 0) return number(10, 0, drv.checksum_algorithm);
  if (strncasecmp(item.c_str(), "offset=", 7) == 0) return number(7, 16, drv.checksum_offset);
  if (strncasecmp(item.c_str(), "code=", 5) == 0) {
    drv.checksum_code_given = true;
    return number(5, 16, drv.checksum_code);
  }
  return false;
}

void read_checksum(const char *argument) {
  drv.checksum = argument;
  // Every --checksum starts again from these defaults, so settings from an earlier occurrence do
  // not carry over.
  drv.checksum_width = -2, drv.checksum_algorithm = 2, drv.checksum_offset = 0, drv.checksum_code = 0;
  drv.checksum_code_given = false;
  const char *p = argument;
  // The form is "start-end@destination[,items]", for example "0-7FF@800,width=2". Each missing
  // part reports its own message and stops the reading, keeping what was read so far.
  if (!read_hex(p, drv.checksum_start)) {
    message(1241, "--checksum");
    return;
  }
  if (*p++ != '-' || !read_hex(p, drv.checksum_end)) {
    message(1242, "--checksum");
    return;
  }
  if (*p++ != '@' || !read_hex(p, drv.checksum_destination)) {
    message(1243, "--checksum");
    return;
  }
  if (*p == ',') {
    for (const std::string &item : split_commas(p + 1))
      if (!read_checksum_item(item)) message(1236, "--checksum", item);
  }
  // The fill is derived only when no --fill has been given yet. For example, 0-7FF without a chip
  // gives "FF3F@0-7FF"; a later --fill replaces it.
  if (drv.fill.empty())
    drv.fill = str_format("%X@%lX-%lX", default_fill_word(), static_cast<unsigned long>(drv.checksum_start),
                          static_cast<unsigned long>(drv.checksum_end));
  // The sign of the width is dropped, so the default -2 becomes 2. A width of 0 reserves nothing.
  uint32_t width = static_cast<uint32_t>(std::abs(drv.checksum_width));
  if (!width) return;
  uint32_t d = drv.checksum_destination;
  // With code= given, width words from the destination are reserved. Otherwise only the
  // destination is reserved, or destination and destination+1 when width/3 is 3: widths 9 to 11
  // reserve two, width 2 reserves one.
  if (drv.checksum_code_given)
    reserve_program_memory(d, d + width - 1);
  else
    reserve_program_memory(d, width / 3 == 3 ? d + 1 : d);
}

}  // namespace

void handle_option(option_row *row, const char *argument) {
  // An absent argument becomes "" for -L and -A, which take the text unchecked.
  const char *text = argument ? argument : "";
  switch (option_id(row)) {
    case ID_LANG:
      drv.language = argument ? language_id(argument) : 9;
      // The message language is switched at once, so messages from later options use it.
      select_msg_language(drv.language);
      break;
    case ID_E:
      if (argument) open_error_file(argument);
      break;
    case ID_ERRFORMAT: set_format("QVR_ERR_FORMAT", drv.error_template, argument); break;
    case ID_WARNFORMAT: set_format("QVR_WARN_FORMAT", drv.warning_template, argument); break;
    case ID_MSGFORMAT: set_format("QVR_MSG_FORMAT", drv.message_template, argument); break;
    case ID_CHIPINFO:
      print_chip_list();
      chipdb_enumerate(drv.chip_database, nullptr, print_chip_entry);
      finish_chip_list();
      break;
    case ID_VER: break;  // the banner step has printed it
    case ID_MEMMAP:
      if (argument) read_memmap(argument);
      break;
    case ID_GETOPTION:
      drv.get_options = true;
      drv.quiet = 1;
      if (argument) select_option_file(row, argument, true);
      break;
    case ID_SETOPTION:
      drv.set_options = true;
      if (argument) select_option_file(row, argument, false);
      break;
    case ID_CHIP:
      if (argument) select_chip(argument);
      break;
    case ID_CR:
      drv.cross_reference = true;
      if (argument) drv.cr_file = argument;
      break;
    case ID_G:
      drv.debug_symbols = true;
      // "off", in any case, turns debug symbols off. Any other argument names the symbol file and
      // leaves them on.
      if (argument && strcasecmp(argument, "off") == 0)
        drv.debug_symbols = false;
      else if (argument)
        drv.symbol_file = argument;
      break;
    // Both options stop the build at object files.
    case ID_PRE: drv.pre = true, drv.stop_at_object = 1; break;
    case ID_PASS1: drv.pass1 = true, drv.stop_at_object = 1; break;
    case ID_D:
      if (argument) add_define(argument);
      break;
    case ID_I:
      if (argument) drv.preprocessor_option_list.push_back(str_format("-I%s", argument));
      break;
    case ID_U:
      if (argument) drv.preprocessor_option_list.push_back(str_format("-U%s", argument));
      break;
    case ID_L: add_linker_option(text); break;
    case ID_A: drv.assembler_args.push_back(text); break;
    case ID_M:
      drv.map_flag = true;
      if (argument) drv.map_file = argument;
      break;
    case ID_O:
      if (!argument) break;
      choose_output_name(argument);
      drv.output_name_given = true;
      break;
    case ID_OUTDIR:
      if (argument) set_output_directory(argument);
      break;
    case ID_OBJDIR:
      if (argument) set_object_dir(argument);
      break;
    case ID_STRICT:
      message(913, option_display_name(row));
      drv.strict = true;
      break;
    // Each -v raises verbosity by one.
    case ID_V: drv.verbose++; break;
    case ID_FILL:
      if (argument) drv.fill = argument;
      break;
    case ID_SERIAL:
      if (argument) read_serial(argument);
      break;
    case ID_CHECKSUM:
      if (argument) read_checksum(argument);
      break;
  }
}

// The offset reserves program memory from 0 up to offset-1, for example 0x200 reserves 0–0x1FF. An
// offset of 0 reserves nothing.
void handle_code_offset(option_row *, uint32_t value) {
  drv.code_offset = value;
  if (value) reserve_program_memory(0, value - 1);
}

void handle_msgdisable(option_row *row, const char *argument) {
  if (!argument) {
    message(906, option_display_name(row));
    return;
  }
  drv.msgdisable = argument;
  parse_warning_list(argument);
}

void step_ide_formats(option_row *, const char *) {
  static const char *const corvide[3] = {"Error #%n: %f; %l: %s", "Warning #%n: %f; %l: %s", "Advisory #%n: %f; %l: %s"};
  static const char *const tolvane[3] = {"Error[%n] %f %l : %s", "Warning[%n] %f %l : %s", "Advisory[%n] %f %l : %s"};
  // Only the two known IDEs get formats; with any other IDE the message formats are left as they
  // are.
  const char *const *t = drv.ide == IDE_CORVIDE ? corvide : drv.ide == IDE_TOLVANE ? tolvane : nullptr;
  if (!t) return;
  drv.template_mode = true;
  // The formats are exported for the passes run later and also set directly for the driver's own
  // messages.
  set_env_var("QVR_ERR_FORMAT", t[0]);
  set_env_var("QVR_WARN_FORMAT", t[1]);
  set_env_var("QVR_MSG_FORMAT", t[2]);
  set_message_formats(t[0], t[1], t[2]);
  use_message_templates(1);
}

void step_banner(option_row *, const char *) {
  print_banner();
  join_standard_error();
}

void step_warning_level(option_row *, const char *) { set_warning_level(static_cast<int32_t>(drv.warn)); }

void step_require_chip(option_row *, const char *) {
  if (!drv.chip_given) message(902, product_word);
}

void step_error_limit(option_row *, const char *) {
  // An error count of 0 leaves the limit as it was.
  if (drv.errors) set_error_limit(static_cast<int>(drv.errors));
}

// ---- --rom and --ram ----

namespace {

// Every class of `into` takes the ranges and used ranges of the first class of `from`:
// added (with "+") or in place of its own after the classes moved over.
void take_space(option_row *row, mem_space *&current, const char *name, bool plus) {
  mem_space *other = space_by_name(drv.spaces, name);
  if (!other) {
    message(907, name, option_display_name(row));
    return;
  }
  // Naming the option's own space reports 906.
  if (other == current) {
    message(906, option_display_name(row));
    return;
  }
  mem_class *first = other->classes;
  // With "+", each class of the current space gains the first class's ranges and used ranges and
  // stays in its space. If the other space has no classes, nothing is added.
  if (plus) {
    for (mem_class *c = current->classes; c && first; c = c->next)
      for (int list : {CLASS_RANGES, CLASS_USED})
        for (range_node *n = first->lists[list]; n; n = n->next) class_add_range(c, list, n->low, n->high, 0);
    return;
  }
  // Otherwise the current space's classes are appended to the other space's class list and
  // re-pointed to it. Their ranges are replaced by copies of the first class's, or emptied when
  // the other space has none. The current space is left with no classes, and the caller's rom or
  // ram space becomes the other one.
  mem_class **tail = &other->classes;
  while (*tail) tail = &(*tail)->next;
  for (mem_class *c = current->classes; c; c = c->next) {
    c->space = other;
    for (int list : {CLASS_RANGES, CLASS_USED}) {
      range_list_free(c->lists[list]);
      c->lists[list] = first ? range_list_copy(first->lists[list]) : nullptr;
    }
  }
  *tail = current->classes;
  current->classes = nullptr;
  current = other;
}

}  // namespace

void handle_memory_ranges(option_row *row, const char *argument) {
  if (!argument) return;
  bool rom = option_id(row) == ID_ROM;
  mem_space *&current = rom ? drv.rom_space : drv.ram_space;
  // Without a rom or ram space, the option does nothing.
  if (!current) return;
  std::string rest;
  // "default" alone does nothing; "default," followed by anything other than a comma reports 906.
  // The text after "default," is read without clearing, so it adds to the current ranges.
  if (strncasecmp(argument, "default", 7) == 0) {
    if (!argument[7]) return;
    if (argument[7] != ',') {
      message(906, option_display_name(row));
      return;
    }
    rest = argument + 8;
    if (strcasecmp(rest.c_str(), "none") == 0) return;
  } else {
    rest = argument;
    // A leading "+" adds to the current ranges; anything else clears them first. Because of this,
    // a plain "none" leaves the space empty.
    if (rest[0] == '+') {
      rest.erase(0, 1);
      if (rest.empty()) return;
    } else {
      space_clear_ranges(current);
    }
    if (strcasecmp(rest.c_str(), "none") == 0) return;
  }
  // A '-' anywhere makes the text a range list, parsed with this space's handlers for adding and
  // reserving ranges. A failed parse reports 906.
  if (rest.find('-') != std::string::npos) {
    option_range_handler add = rom ? rom_add_range : ram_add_range;
    option_range_handler reserve = rom ? rom_reserve_range : ram_reserve_range;
    if (!parse_range_list(rest.c_str(), row, add, reserve)) message(906, option_display_name(row));
    return;
  }
  // Without a '-', the text names a space. A further "+" (as in "++name" or "default,+name")
  // selects the adding form.
  bool plus = rest[0] == '+';
  take_space(row, current, rest.c_str() + (plus ? 1 : 0), plus);
}
