#include "chipopts.h"

#include <algorithm>
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "alloc.h"
#include "driver.h"
#include "linkopts.h"
#include "memmap.h"
#include "obj.h"
#include "osdep.h"
#include "registry.h"
#include "symfile.h"

namespace {

constexpr uint32_t size_32_bits = SIZE_32 | FLOAT_DOUBLE;
constexpr uint32_t runtime_resetbits = 0x20000, runtime_download = 0x40000;
constexpr uint32_t runtime_stackwarn = 0x100000, runtime_stackcall = 0x200000;

// 0 for one, 1 for two, 2 for three or four, else the integer base-2 logarithm.
uint32_t bit_count_for(uint32_t n) {
  if (n <= 1) return 0;
  if (n == 2) return 1;
  if (n <= 4) return 2;
  uint32_t bits = 0;
  while (n >= 2) n /= 2, bits++;
  return bits;
}

uint32_t page_size() { return chip_arch_code() == ARCH_QEL12 ? 512 : 2048; }
uint32_t bank_size() { return chip_arch_code() == ARCH_QEL12 ? 32 : 128; }

bool has_flash_type_key() { return drv.chip && chip_key_first(drv.chip, "FLASHTYPE"); }

void mark_code_word(uint32_t at, bool with_string) {
  mem_space *code = memory_space("code");
  for (const char *name : {"CODE", "ENTRY", "STRING"}) {
    if (!with_string && strcmp(name, "STRING") == 0) continue;
    if (mem_class *c = memory_class(code, name)) class_add_range(c, CLASS_USED, at, at, 0);
  }
}

struct debugger_define {
  uint32_t bit;
  const char *define;
};
const debugger_define debugger_defines[] = {
    {2, "-DTOLVANE_ZEDO=1"}, {4, "-DTOLVANE_ZEDO=2"}, {0x40, "-DTOLVANE_ZEDO=3"}};

const char *const qualifier_option_list[] = {"-QP,bank0", "-QX,bank1", "-QY,bank2", "-QZ,bank3", "-QF,far",
                                             "-QN,near",  "-QI,interrupt", "-QS,persistent", "-QCu,const"};
const char *const qel12_qualifier_options[] = {"-QTi,fastcall", "-QWi,control", "-QCi,const"};

bool absolute_functions_armed;

}  // namespace

int chip_arch_code() { return drv.chip ? drv.chip->arch : ARCH_UNKNOWN; }
bool debugger_selected() { return drv.debugger != DEBUGGER_NONE && drv.debugger != 0; }

void add_preprocessor_defines(arg_list *list) {
  const chip_record *chip = drv.chip;
  if (!chip) return;
  arglist_appendf(list, "-D_%s", chip->name.c_str());
  arglist_append(list, "-D_NQC_");
  arglist_appendf(list, "-D_%s", arch_name(chip->arch) ? arch_name(chip->arch) : "QEL14");
  if (chip->arch != ARCH_QEL12 && has_flash_type_key() && (drv.opt & OPT_SPACE))
    arglist_appendf(list, "-D_PROGMEM_=%u", chip->flash_type);
  arglist_appendf(list, "-S1,2,2,3,4,%d,%d", drv.float_type & size_32_bits ? 4 : 3,
                  drv.double_type & size_32_bits ? 4 : 3);
  for (const debugger_define &d : debugger_defines)
    if (drv.debugger == d.bit) arglist_append(list, d.define);
  arglist_appendf(list, "-D_COMMON_=%d", chip->has_common ? 1 : 0);
  arglist_appendf(list, "-D_BANKCOUNT_=%u", chip->banks);
  arglist_appendf(list, "-D_BANKBITS_=%u", bit_count_for(chip->banks));
  arglist_appendf(list, "-D_GPRBITS_=%u", bit_count_for(chip->rambank_count));
  if (chip->eepromsize != 0 || chip->flash_type != 0) arglist_appendf(list, "-D__DATABANK=%u", chip->databank);
  if (has_flash_type_key()) arglist_appendf(list, "-D__FLASHTYPE=%u", chip->flash_type);
  arglist_appendf(list, "-D_ROMSIZE=%u", chip->romsize);
  arglist_appendf(list, "-D_EEPROMSIZE=%u", chip->eepromsize);
  arglist_appendf(list, "-DEEPROM_SIZE=%u", chip->eepromsize);
  arglist_appendf(list, "-D_FLASH_ERASE_SIZE=%u", chip->flash_erase);
  arglist_appendf(list, "-D_FLASH_WRITE_SIZE=%u", chip->flash_write);
  if (drv.runtime & runtime_resetbits) arglist_appendf(list, "-D__RESETBITS_ADDR=%u", drv.reset_bits_address);
}

void add_parser_options(arg_list *list) {
  for (const char *o : {"-Gstrings,const", "-M", "-B", "-J", "-Y", "-Y", "-r"}) arglist_append(list, o);
  for (const char *q : qualifier_option_list) arglist_append(list, q);
  if (chip_arch_code() == ARCH_QEL12)
    for (const char *q : qel12_qualifier_options) arglist_append(list, q);
}

uint32_t codegen_stack_value() {
  static const uint32_t defaults[] = {8, 2, 8, 16};
  uint32_t depth = drv.chip ? drv.chip->stackdepth : 0;
  if (depth == 0) depth = defaults[chip_arch_code() & 3];
  if (debugger_selected() && depth > 0) depth--;
  return depth;
}

bool codegen_checks_stack_depth() {
  if (chip_arch_code() == ARCH_QEL12) return true;
  return (drv.runtime & runtime_stackwarn) != 0;
}

void add_codegen_chip_option(arg_list *list) {
  if (drv.double_type & size_32_bits) arglist_append(list, "-MIEEE_DBL");
  if (drv.float_type & size_32_bits) arglist_append(list, "-MIEEE_FLT");
  if (!drv.chip) return;
  uint32_t flags = 0;
  if (drv.chip->arch == ARCH_QEL12) flags = drv.runtime & runtime_stackcall ? 2 : 0;
  else flags = drv.runtime & runtime_stackwarn ? 1 : 0;
  arglist_appendf(list, "-PQELCP%s,%d,%u,%u,%u,0,%u", drv.chip->name.c_str(), drv.chip->arch, drv.chip->romsize,
                  drv.chip->banks, codegen_stack_value(), flags);
}

void add_assembler_options(arg_list *list) {
  if (!drv.chip) return;
  arglist_appendf(list, "--chip=%s", drv.chip->name.c_str());
  arglist_appendf(list, "-R%X", drv.chip->romsize);
  if (debugger_selected()) arglist_append(list, "-zedo");
  arglist_append(list, "-I");
  if (!(drv.opt_at_memory_map & (OPT_ASM | OPT_ASMFILE))) arglist_append(list, "-no_split");
  arglist_append(list, "-no_bankop");
}

void add_absolute_function_options(arg_list *list, bool final_link) {
  if (!final_link) {
    absolute_functions_armed = true;
    return;
  }
  if (!absolute_functions_armed) return;
  static const char suffix[] = "_absaddr";
  const size_t n = sizeof suffix - 1;
  mem_class *code = memory_class(memory_space("code"), "CODE");
  symt_iterate(0);
  while (const char *name = symt_iterate(1)) {
    size_t len = strlen(name);
    if (len <= n || strcmp(name + len - n, suffix) != 0) continue;
    std::string function(name, len - n);
    uint32_t at = symt_value(name), size = psect_size(function + "_text");
    // A number that began with a letter (C0h) would name a psect or class to the linker.
    char hex[16];
    snprintf(hex, sizeof hex, "%X", at);
    add_linker_option_format(list, "-p%s_text=%s%sh", function.c_str(), isdigit(static_cast<unsigned char>(hex[0])) ? "" : "0", hex);
    if (code && size) class_add_range(code, CLASS_USED, at, at + size - 1, 0);
  }
}

void mark_fixed_placements() {
  const chip_record *chip = drv.chip;
  if (!chip || !chip->romsize) return;
  if (chip->arch == ARCH_QEL12) mark_code_word(chip->romsize - 1, true);
  if (chip->arch == ARCH_QEL14 && chip->osccal) mark_code_word((chip->romsize - 1) | 0xFF, true);
}

void make_span_classes() {
  mem_space *code = memory_space("code");
  const mem_class *pages = code ? memory_class(code, "CODE") : nullptr;
  if (!pages || !pages->lists[CLASS_RANGES]) return;
  uint32_t low = UINT32_MAX, high = 0;
  for (const range_node *n = pages->lists[CLASS_RANGES]; n; n = n->next) low = std::min(low, n->low), high = std::max(high, n->high);
  for (const std::string &name : drv.span_classes) {
    mem_class *c = find_class(code, name.c_str());
    class_free_ranges(c);
    class_add_range(c, CLASS_RANGES, low, high, 0);
    // the words CODE leaves out (reserved, fixed placements) are CODE's used ones
    class_intersect_ranges(c, pages, true);
    range_node *joined = nullptr;
    for (const range_node *n = c->lists[CLASS_RANGES]; n; n = n->next) range_update(&joined, n->low, n->high, 0, true);
    range_list_free(c->lists[CLASS_RANGES]);
    c->lists[CLASS_RANGES] = joined;
  }
}

namespace {

// The words of CODE (what --rom leaves of program memory), in pieces that each lie in
// one page: a table must not land where the code may not.
std::string module_table_ranges() {
  mem_space *code = memory_space("code");
  const mem_class *pages = code ? memory_class(code, "CODE") : nullptr;
  range_node *free = pages ? class_free_list(pages) : nullptr;
  std::string ranges;
  for (const range_node *n = free; n; n = n->next)
    for (uint32_t low = n->low; low <= n->high;) {
      const uint32_t high = std::min<uint32_t>(n->high, (low | 0x7FF));
      ranges += str_format("%s0%Xh-0%Xh", ranges.empty() ? "" : ",", low, high);
      if (high == UINT32_MAX) break;
      low = high + 1;
    }
  range_list_free(free);
  return ranges;
}

}  // namespace

std::string module_table_class() {
  return drv.chip && drv.chip->arch == ARCH_QEL14 && !obj_all_symbols().empty() ? MODULE_TABLE_CLASS : "";
}

void add_linker_psect_options(arg_list *list) {
  const chip_record *chip = drv.chip;
  if (!chip) return;
  int arch = chip->arch;
  if (!drv.checksum.empty()) add_linker_option_format(list, "-pchecksum=0%Xh", drv.checksum_destination);
  if (!drv.serial.empty()) add_linker_option_format(list, "-pserial=0%Xh", drv.serial_address);
  if (arch == ARCH_QEL12) {
    // The jump table is placed by name, as one block: code selects its page through
    // __Ljmp_tab, which describes a psect placed only by class in per-module parts wrongly.
    // It goes into ENTRY, the first 256 words of a page, because a return writes the low
    // byte of its entry to PCL, which clears bit 8 of the program counter: a table that
    // cannot lie wholly in such a half is the linker's message, not a wrong return.
    add_linker_option_format(list, "-preset_vec=0%xh,reset_wrap=0h,init,end_init,cinit,clrtext,jmp_tab=ENTRY",
                             chip->romsize - 1);
    mark_code_word(chip->romsize - 1, true);
  } else if (psect_size("intentry") != 0 || (drv.runtime & runtime_download)) {
    add_linker_option_format(list, "-preset_vec=0%Xh,intentry=0%Xh,init,end_init", drv.code_offset,
                             drv.code_offset + 4);
  } else {
    add_linker_option_format(list, "-preset_vec=0%Xh,intentry,init,end_init", drv.code_offset);
  }
  // The modules of a program compiled on their own each add entries to the one function
  // table, whose high address every call through a pointer takes from its own part: the
  // table is placed by name, as one block, not in per-module parts: in the first link
  // too, which knows only the modules' psects (a part in another page than the main
  // module's was that link's range message, 478, on QEL12).
  if ((psect_exists("functab") || obj_has_psect("functab")) && !obj_all_symbols().empty())
    add_linker_option_copy(list, arch == ARCH_QEL12 ? "-pfunctab=ENTRY" : "-pfunctab=CODE");
  // QEL12 reads a constant table by a computed jump within the page of the routine it
  // calls, which takes the table's low address alone: the tables of all the modules
  // (and their routines) lie in one block, placed by name, so that each module's routine
  // reaches the tables that another module names or hands over.
  if (arch == ARCH_QEL12 && obj_any_module_defines("stringtab"))
    add_linker_option_copy(list, "-pstrings=ENTRY");
  // The 14-bit modules' constant tables, each module's beside its routine, go first to
  // the first page and then to the next with room, a page each (ATABLES, which the
  // linker places before CODE, whose name follows it): a module that reads another's
  // table by name calls the entry beside it.
  if (!module_table_class().empty()) {
    const std::string ranges = module_table_ranges();
    if (!ranges.empty()) add_linker_option(list, std::string("-A") + MODULE_TABLE_CLASS + "=" + ranges);
  }
  add_linker_option_copy(list, "-ppowerup=CODE");
  add_class_range_options(memory_space("config"), list);
  add_linker_option_copy(list, "-pconfig=CONFIG");
  add_linker_option_copy(list, "-DCONFIG=2");
  add_class_range_options(memory_space("idloc"), list);
  add_linker_option_copy(list, "-pidloc=IDLOC");
  add_linker_option_copy(list, "-DIDLOC=2");
  if (chip->eepromsize) {
    add_class_range_options(memory_space("eedata"), list);
    add_linker_option_copy(list, "-peeprom_data=EEDATA");
    add_linker_option_copy(list, "-DEEDATA=2");
  }
  if (arch == ARCH_QEL14 && chip->osccal) {
    uint32_t at = (chip->romsize - 1) | 0xFF;
    add_linker_option_format(list, "-posccal=0%Xh", at);
    mark_code_word(at, true);
  }
  add_linker_option_copy(list, "-DCODE=2");
  for (const std::string &name : drv.span_classes) add_linker_option(list, "-D" + name + "=2");
  if (arch == ARCH_QEL12) add_linker_option_copy(list, "-DENTRY=2");
  if (drv.html) {
    add_linker_option_format(list, "--MS=program,0,%X,%X", chip->romsize, page_size());
    add_linker_option_format(list, "--MS=data,0,%X,%X", chip->banks * bank_size(), bank_size());
  }
  add_linker_option_copy(list, "-k");
}

void add_fill_option(arg_list *list, uint32_t format_bits) {
  if (!(format_bits & 0x20)) return;
  if (drv.fill.empty()) {
    arglist_append(list, chip_arch_code() == ARCH_QEL12 ? "-F00FFFh" : "-F03FFFh");
  } else if (strcasecmp(drv.fill.c_str(), "off") != 0) {
    arglist_appendf(list, "-F0%sh", drv.fill.substr(0, drv.fill.find('@')).c_str());
  }
}

void add_default_fill(arg_list *list) {
  if (!drv.fill.empty() || !(drv.runtime & runtime_download) || !drv.chip) return;
  uint32_t end = drv.chip->romsize - (drv.chip->osccal ? 2 : 1);
  arglist_appendf(list, "-FILL=%s@0-%X,data", chip_arch_code() == ARCH_QEL12 ? "FF0F" : "FF3F", end);
}

std::string runtime_library(const std::string &name, const char *extension) {
  std::string file = str_format("qvqel-%s%s.%s", drv.double_type == SIZE_32 ? "d" : "-", name.c_str(), extension);
  if (is_absolute_path(name)) return name;
  return install_path(DIR_LIB, file);
}

std::string eeprom_pcode_library() {
  if (!drv.chip || drv.chip->eepromsize == 0) return "";
  return install_path(DIR_LIB, drv.chip->arch == ARCH_QEL14E ? "qeleep14e-p.lpp" : "qeleep-p.lpp");
}
