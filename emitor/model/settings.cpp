/*
 * Holds the code generator's program-wide settings with their defaults, the three name tables that
 * make_name_lists creates, and a set of names marked as used. The tables start null, so
 * make_name_lists must run before any of them is read.
 */
#include "settings.h"

#include <unordered_set>

#include "hash.h"

const char *const global_flag_names[17] = {
    nullptr,      nullptr,    nullptr,      "GLOBOPT",  "AUTOSTATIC", "IEEE_DBL",   "IEEE_FLT",
    "FORCEBANK",  "QEL12",    "QEL14",      "QEL14E",   "QELMIDHI",   "QELLOMID",   "QEL42A",
    "QELREGULAR", "SPEEDOPT", "SPACEOPT",
};

uint32_t cg_flags = 0;
int8_t warning_level = 0;
bool annotate_asm = false;
bool asm_comments = false;
bool const_objects_option = false;
bool checking_autos = false;

chip_params_t chip_params;
mem_space *chip_spaces = nullptr;
int32_t opt_level = 0;
uint32_t opt_word = 0;
std::string chip_info_path;
std::string asm_output_name;
bool asm_output_mode = false;
bool line_directives = false;
FILE *sdb_stream = nullptr;
bool printf_scan_mode = false;
// Formats a long as uppercase hex between 0 and h, so 255 becomes 0FFh.
std::string number_format = "0%lXh";
int32_t addrqual_mode = 2;
uint32_t runtime_bits = 0;
int32_t pass_limit = -1;
bool html_page = false;

hash_table *extern_name_list = nullptr;
hash_table *call_size_list = nullptr;
hash_table *extra_call_list = nullptr;
std::unordered_set<std::string> table_entry_names;
std::unordered_set<std::string> table_span_names;
bool linked_with_other_modules = false;
bool interrupt_in_other_module = false;

void make_name_lists() {
  // A later call keeps the existing tables and their entries.
  if (extern_name_list) return;
  extern_name_list = hash_new(128, string_hash, string_compare);
  call_size_list = hash_new(128, string_hash, string_compare);
  extra_call_list = hash_new(128, string_hash, string_compare);
}

static std::unordered_set<std::string> &names_in_use() {
  // Built on the first call, so it already exists when another file's static initialisation marks
  // a name.
  static std::unordered_set<std::string> names;
  return names;
}

void mark_name_used(const std::string &name) { names_in_use().insert(name); }
bool name_is_used(const std::string &name) { return names_in_use().count(name) != 0; }
