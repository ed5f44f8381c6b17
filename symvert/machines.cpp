/*
 * Describes each target machine the symbol converter supports as a machine_desc, which bundles a
 * register table, basic type widths, qualifier letters and bits, flag names, a chip-name test, a
 * location resolver, a type-size function and an enum-sizing rule. select_machine picks one
 * descriptor, either from the processor name or from the words of a header line. set_machine
 * stores the choice in file-level state and builds the global scope once. Every later query
 * (registers, qualifiers, flags, locations, type sizes) reads that stored descriptor. Each query
 * returns 0, empty or false until a machine is set or after reset_machine clears it.
 */
#include "machines.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "alert.h"
#include "model.h"
#include "sdbread.h"
#include "symvert.h"

namespace {

// The machine chosen by set_machine. It is null until then and after reset_machine, and every
// exported lookup below checks it first.
const machine_desc *selected = nullptr;
// Bit i is set when set_machine_flag matched flag_names[i] of the selected machine, so only the
// first 32 names can ever be recorded here.
uint32_t flag_word = 0;

// Packs the component count into the high byte and the total byte size into the low byte. For
// example, size_word(2, 4) = 2 * 256 + 4 = 516. Plain registers give the size alone.
constexpr uint32_t size_word(int components, int size) { return static_cast<uint32_t>(components * 256 + size); }

// Serves as the hook of every descriptor below, so call_machine_hook is true whenever any machine
// is selected.
bool always_true(const void *) { return true; }
std::string no_value_text(sdb_scope *) { return ""; }

// Returns true when part occurs anywhere in text, ignoring case.
bool contains_nocase(const char *text, const char *part) { return find_substring_nocase(text, part) != nullptr; }

// Stops at the first fragment found. For example, "xx16f877" matches "16F" even though the case
// differs.
template <size_t N> bool contains_any_nocase(const char *text, const char *const (&parts)[N]) {
  for (const char *p : parts)
    if (contains_nocase(text, p)) return true;
  return false;
}

// ---- registers ----

const register_def eight_bit_registers[] = {
    {"", 0, {}},           {"w", 1, {}},          {"wreg", 1, {}},       {"fsr0l", 1, {}},
    {"fsr0h", 1, {}},      {"fsr1l", 1, {}},      {"fsr1h", 1, {}},      {"prodl", 1, {}},
    {"prodh", 1, {}},      {"tblptrl", 1, {}},    {"tblptrh", 1, {}},    {"btemp+0", 1, {}},
    {"btemp+1", 1, {}},    {"btemp+2", 1, {}},    {"btemp+3", 1, {}},    {"fsr0", size_word(2, 2), {3, 4}},
    {"fsr1", 2, {5, 6}},   {"tablreg", size_word(2, 2), {9, 10}},        {"prod", size_word(2, 2), {7, 8}},
    {"wtemp0", size_word(2, 2), {11, 12}},        {"wtemp1", size_word(2, 2), {13, 14}},
    {"ttemp0", size_word(3, 3), {11, 12, 13}},    {"ltemp0", size_word(4, 4), {11, 12, 13, 14}},
};

// Entry 0 has an empty name and register_index starts its search at 1, so index 0 always means "no
// register".
const register_def sixteen_bit_registers[] = {
    {"", 0, {}},          {"w", 1, {}},         {"wreg", 1, {}},      {"fsr0l", 1, {}},    {"fsr0h", 1, {}},
    {"fsr1l", 1, {}},     {"fsr1h", 1, {}},     {"fsr2l", 1, {}},     {"fsr2h", 1, {}},    {"tblptrl", 1, {}},
    {"tblptrh", 1, {}},   {"tblptru", 1, {}},   {"prodl", 1, {}},     {"prodh", 1, {}},
    {"fsr0", size_word(2, 2), {2, 3}},          {"fsr1", 2, {4, 5}},  {"fsr2", 2, {6, 7}},
    {"tblptr", size_word(3, 3), {8, 9, 10}},    {"prod", size_word(2, 2), {11, 12}},
};

// Component lists name entries of this same table. For example, w23 {3, 4} names w2 and w3, which
// sit at indices 3 and 4 after the empty entry.
const register_def signal_registers[] = {
    {"", 0, {}},
    {"w0", 2, {}}, {"w1", 2, {}}, {"w2", 2, {}}, {"w3", 2, {}}, {"w4", 2, {}}, {"w5", 2, {}},
    {"w6", 2, {}}, {"w7", 2, {}}, {"w8", 2, {}}, {"w9", 2, {}}, {"w10", 2, {}}, {"w11", 2, {}},
    {"w12", 2, {}}, {"w13", 2, {}}, {"w14", 2, {}}, {"w15", 2, {}},
    {"w01", size_word(2, 4), {1, 2}},   {"w23", size_word(2, 4), {3, 4}},   {"w45", size_word(2, 4), {5, 6}},
    {"w67", size_word(2, 4), {7, 8}},   {"w89", size_word(2, 4), {9, 10}},  {"w1011", size_word(2, 4), {11, 12}},
    {"w1213", size_word(2, 4), {13, 14}}, {"w37", size_word(2, 4), {4, 8}}, {"w40", size_word(2, 4), {5, 1}},
    {"w57", size_word(2, 4), {6, 8}},   {"a", 5, {}},                       {"b", 5, {}},
    {"PARAMREG", size_word(4, 8), {1, 3, 5, 7}},     {"LPARAMREG", size_word(4, 16), {17, 18, 19, 20}},
};

const register_def mips_registers[] = {
    {"", 0, {}},   {"zero", 4, {}}, {"at", 4, {}}, {"v0", 4, {}}, {"v1", 4, {}}, {"a0", 4, {}}, {"a1", 4, {}},
    {"a2", 4, {}}, {"a3", 4, {}},   {"t0", 4, {}}, {"t1", 4, {}}, {"t2", 4, {}}, {"t3", 4, {}}, {"t4", 4, {}},
    {"t5", 4, {}}, {"t6", 4, {}},   {"t7", 4, {}}, {"s0", 4, {}}, {"s1", 4, {}}, {"s2", 4, {}}, {"s3", 4, {}},
    {"s4", 4, {}}, {"s5", 4, {}},   {"s6", 4, {}}, {"s7", 4, {}}, {"t8", 4, {}}, {"t9", 4, {}}, {"k0", 4, {}},
    {"k1", 4, {}}, {"gp", 4, {}},   {"sp", 4, {}}, {"s8", 4, {}}, {"ra", 4, {}},
};

const register_def i8051_registers[] = {
    {"", 0, {}},   {"r0", 1, {}}, {"r1", 1, {}}, {"r2", 1, {}}, {"r3", 1, {}}, {"r4", 1, {}}, {"r5", 1, {}},
    {"r6", 1, {}}, {"r7", 1, {}}, {"WR0", size_word(2, 2), {1, 2}}, {"WR1", size_word(2, 2), {3, 4}},
    {"WR2", size_word(2, 2), {5, 6}}, {"WR3", size_word(2, 2), {7, 8}}, {"LR0", size_word(2, 4), {9, 10}},
    {"LR1", size_word(2, 4), {11, 12}},
};

const register_def arm_registers[] = {
    {"", 0, {}},    {"r0", 4, {}},  {"r1", 4, {}},  {"r2", 4, {}},  {"r3", 4, {}},  {"r4", 4, {}},
    {"r5", 4, {}},  {"r6", 4, {}},  {"r7", 4, {}},  {"r8", 4, {}},  {"r9", 4, {}},  {"r10", 4, {}},
    {"r11", 4, {}}, {"r12", 4, {}}, {"r13", 4, {}}, {"r14", 4, {}}, {"r15", 4, {}},
    {"r0_1", size_word(2, 8), {1, 2}},   {"r1_2", size_word(2, 8), {2, 3}},   {"r2_3", size_word(2, 8), {3, 4}},
    {"r3_4", size_word(2, 8), {4, 5}},   {"r4_5", size_word(2, 8), {5, 6}},   {"r5_6", size_word(2, 8), {6, 7}},
    {"r6_7", size_word(2, 8), {7, 8}},   {"r8_9", size_word(2, 8), {9, 10}},  {"r9_10", size_word(2, 8), {10, 11}},
    {"r10_11", size_word(2, 8), {11, 12}}, {"PARAMREG", size_word(4, 16), {1, 2, 3, 4}},
    {"DATAREG", size_word(4, 16), {9, 10, 11, 12}},
};

const register_def holtek_registers[] = {{"", 0, {}}, {"a", 1, {}}, {"iar0", 1, {}}};

// ---- C types ----

const basic_type_def eight_bit_types[] = {
    {"i", 2, ARITH_SIGNED},    {"s", 2, ARITH_SIGNED},    {"c", 1, ARITH_SIGNED},   {"m", 3, ARITH_SIGNED},
    {"l", 4, ARITH_SIGNED},    {"ui", 2, ARITH_UNSIGNED}, {"us", 2, ARITH_UNSIGNED}, {"uc", 1, ARITH_UNSIGNED},
    {"um", 3, ARITH_UNSIGNED}, {"ul", 4, ARITH_UNSIGNED}, {"f", 3, ARITH_FLOAT},    {"d", 4, ARITH_FLOAT},
    {"x", 2, ARITH_SIGNED},    {"ux", 2, ARITH_UNSIGNED}, {"b", 0, ARITH_BIT},      {"v", 2, ARITH_VOID},
};
// Each entry gives a basic type code, its width in bytes and its arithmetic class. Widths differ
// by machine: for example, "i" is 2 here and 4 in mips_types.
const basic_type_def sixteen_bit_types[] = {
    {"i", 2, ARITH_SIGNED},    {"s", 2, ARITH_SIGNED},    {"c", 1, ARITH_SIGNED},   {"m", 3, ARITH_SIGNED},
    {"l", 4, ARITH_SIGNED},    {"ui", 2, ARITH_UNSIGNED}, {"us", 2, ARITH_UNSIGNED}, {"uc", 1, ARITH_UNSIGNED},
    {"um", 3, ARITH_UNSIGNED}, {"ul", 4, ARITH_UNSIGNED}, {"f", 3, ARITH_FLOAT},    {"d", 4, ARITH_FLOAT},
    {"x", 2, ARITH_SIGNED},    {"ux", 2, ARITH_UNSIGNED}, {"b", 0, ARITH_BIT},      {"v", 0, ARITH_VOID},
};
const basic_type_def signal_types[] = {
    {"i", 2, ARITH_SIGNED},    {"s", 2, ARITH_SIGNED},     {"c", 1, ARITH_SIGNED},    {"l", 4, ARITH_SIGNED},
    {"ui", 2, ARITH_UNSIGNED}, {"us", 2, ARITH_UNSIGNED},  {"uc", 1, ARITH_UNSIGNED}, {"ul", 4, ARITH_UNSIGNED},
    {"f", 4, ARITH_FLOAT},     {"d", 4, ARITH_FLOAT},      {"x", 2, ARITH_SIGNED},    {"ux", 2, ARITH_UNSIGNED},
    {"nx", 1, ARITH_SIGNED},   {"unx", 1, ARITH_UNSIGNED}, {"b", 0, ARITH_BIT},       {"v", 4, ARITH_VOID},
};
const basic_type_def mips_types[] = {
    {"i", 4, ARITH_SIGNED},    {"s", 2, ARITH_SIGNED},    {"c", 1, ARITH_SIGNED},    {"l", 4, ARITH_SIGNED},
    {"ui", 4, ARITH_UNSIGNED}, {"us", 2, ARITH_UNSIGNED}, {"uc", 1, ARITH_UNSIGNED}, {"ul", 4, ARITH_UNSIGNED},
    {"f", 4, ARITH_FLOAT},     {"d", 4, ARITH_FLOAT},     {"x", 2, ARITH_SIGNED},    {"ux", 4, ARITH_UNSIGNED},
    {"b", 0, ARITH_BIT},       {"v", 0, ARITH_VOID},
};
const basic_type_def i8051_types[] = {
    {"i", 2, ARITH_SIGNED},    {"s", 2, ARITH_SIGNED},    {"c", 1, ARITH_SIGNED},    {"l", 4, ARITH_SIGNED},
    {"ui", 2, ARITH_UNSIGNED}, {"us", 2, ARITH_UNSIGNED}, {"uc", 1, ARITH_UNSIGNED}, {"ul", 4, ARITH_UNSIGNED},
    {"f", 4, ARITH_FLOAT},     {"d", 4, ARITH_FLOAT},     {"x", 2, ARITH_SIGNED},    {"ux", 2, ARITH_UNSIGNED},
    {"b", 0, ARITH_BIT},       {"v", 0, ARITH_VOID},
};
const basic_type_def arm_types[] = {
    {"i", 4, ARITH_SIGNED},    {"s", 2, ARITH_SIGNED},     {"c", 1, ARITH_SIGNED},    {"l", 4, ARITH_SIGNED},
    {"ui", 4, ARITH_UNSIGNED}, {"us", 2, ARITH_UNSIGNED},  {"uc", 1, ARITH_UNSIGNED}, {"ul", 4, ARITH_UNSIGNED},
    {"f", 4, ARITH_FLOAT},     {"d", 4, ARITH_FLOAT},      {"x", 4, ARITH_SIGNED},    {"ux", 4, ARITH_UNSIGNED},
    {"nx", 1, ARITH_SIGNED},   {"unx", 1, ARITH_UNSIGNED}, {"b", 10, ARITH_BIT},      {"v", 0, ARITH_VOID},
};
const basic_type_def holtek_types[] = {
    {"i", 2, ARITH_SIGNED},    {"s", 2, ARITH_SIGNED},    {"c", 1, ARITH_SIGNED},    {"l", 4, ARITH_SIGNED},
    {"ui", 2, ARITH_UNSIGNED}, {"us", 2, ARITH_UNSIGNED}, {"uc", 1, ARITH_UNSIGNED}, {"ul", 4, ARITH_UNSIGNED},
    {"f", 3, ARITH_FLOAT},     {"d", 4, ARITH_FLOAT},     {"x", 2, ARITH_SIGNED},    {"ux", 2, ARITH_UNSIGNED},
    {"b", 0, ARITH_BIT},       {"v", 0, ARITH_VOID},
};

// ---- qualifiers ----

const qualifier_def eight_bit_qualifiers[] = {
    {"const", 'D', 0x80000}, {"volatile", 'V', 0x2},  {"far", 'F', 0x4},      {"near", 'N', 0x8},
    {"interrupt", 'I', 0x10}, {"persistent", 'S', 0x20}, {"control", 'W', 0x100}, {"bank0", 'P', 0x200},
    {"bank1", 'X', 0x400},   {"bank2", 'Y', 0x800},  {"bank3", 'Z', 0x1000}, {"fastcall", 'T', 0x2000},
    {"const", 'C', 0x80000}, {nullptr, 0, 0},
};
// Each table ends with a null name and letter 0, which is where qualifier_bit stops. "const"
// appears twice with letters C and D that carry the same bit, so either letter maps to one bit.
const qualifier_def sixteen_bit_qualifiers[] = {
    {"const", 'D', 0x80000},  {"volatile", 'V', 0x2},    {"far", 'F', 0x4},        {"near", 'N', 0x8},
    {"interrupt", 'I', 0x10}, {"persistent", 'S', 0x20}, {"control", 'W', 0x100},  {"fastcall", 'T', 0x1000},
    {"low_priority", 'L', 0x20000}, {"bdata", 'B', 0x40000}, {"const", 'C', 0x80000}, {nullptr, 0, 0},
};
const qualifier_def signal_qualifiers[] = {
    {"const", 'C', 0x400},    {"volatile", 'V', 0x2},    {"far", 'F', 0x4},     {"near", 'N', 0x8},
    {"interrupt", 'I', 0x10}, {"persistent", 'S', 0x20}, {"ydata", 'Y', 0x100}, {"fastcall", 'T', 0x200},
    {"const", 'D', 0x400},    {nullptr, 0, 0},
};
const qualifier_def mips_qualifiers[] = {
    {"const", 'C', 0x1},     {"volatile", 'V', 0x2},    {"interrupt", 'I', 0x10}, {"persistent", 'S', 0x20},
    {"leaf", 'G', 0x80},     {"reentrant", 'R', 0x40},  {"fast", 'T', 0x100},     {"sfr", 'X', 0x200},
    {"cp0", 'W', 0x400},     {"mips16e", 'M', 0x800},   {"mips32r2", 'P', 0x1000}, {"__strictcall", 'B', 0x2000},
    {nullptr, 0, 0},
};
const qualifier_def i8051_qualifiers[] = {
    {"const", 'C', 0x1},      {"volatile", 'V', 0x2},    {"far", 'F', 0x4},       {"near", 'N', 0x8},
    {"interrupt", 'I', 0x10}, {"persistent", 'S', 0x20}, {"reentrant", 'R', 0x40}, {"idata", 'A', 0x100},
    {"pdata", 'P', 0x200},    {"bank2", 'Y', 0x400},     {"bank3", 'Z', 0x800},   {"code", 'D', 0x1000},
    {"xdata", 'X', 0x2000},   {"basenear", 'B', 0x4000}, {nullptr, 0, 0},
};
const qualifier_def arm_qualifiers[] = {
    {"const", 'C', 0x1},      {"volatile", 'V', 0x2},    {"far", 'F', 0x4},    {"near", 'N', 0x8},
    {"interrupt", 'I', 0x10}, {"persistent", 'S', 0x20}, {"code", 'D', 0x100}, {"fast", 'Q', 0x200},
    {"thumb", 'T', 0x400},    {"arm", 'A', 0x800},       {nullptr, 0, 0},
};
const qualifier_def holtek_qualifiers[] = {
    {"const", 'D', 0x80000}, {"volatile", 'V', 0x2},  {"far", 'F', 0x4},      {"near", 'N', 0x8},
    {"interrupt", 'I', 0x10}, {"persistent", 'S', 0x20}, {"control", 'W', 0x100}, {"bank0", 'P', 0x200},
    {"bank1", 'X', 0x400},   {"bank2", 'Y', 0x800},  {"bank3", 'Z', 0x1000}, {"fastcall", 'T', 0x2000},
    {"eeprom", 'E', 0x40000}, {"const", 'C', 0x80000}, {nullptr, 0, 0},
};

// ---- chip names ----

// The QEL parts are named Q<family digits><letter>; the other families by their makers'
// part-number fragments.
bool eight_bit_chip(const char *chip, const std::vector<std::string> &) {
  // Every fragment is matched case-insensitively anywhere in the chip name, not just as a prefix.
  static const char *const fragments[] = {"Q10", "Q12", "Q14", "Q16", "10F", "12C",
                                          "12F", "16C", "16F", "16HV", "12HV", "14E"};
  // "Q1000" must match the whole name, while "QEL" and "QRF" may appear anywhere in it.
  return contains_nocase(chip, "QEL") || contains_any_nocase(chip, fragments) || contains_nocase(chip, "QRF") ||
         strcasecmp(chip, "Q1000") == 0;
}

bool sixteen_bit_chip(const char *chip, const std::vector<std::string> &) {
  static const char *const fragments[] = {"18C", "18F"};
  return contains_any_nocase(chip, fragments);
}

// Unlike the other tests, this one uses strstr and is therefore case-sensitive.
bool signal_chip(const char *chip, const std::vector<std::string> &) {
  static const char *const parts[] = {"QEL30", "QEL24", "30F", "33F", "24F", "24H", "33E"};
  for (const char *p : parts)
    if (strstr(chip, p)) return true;
  return false;
}

// Requires "QM32" as a case-sensitive prefix.
bool mips_chip(const char *chip, const std::vector<std::string> &) { return strncmp(chip, "QM32", 4) == 0; }

bool i8051_chip(const char *chip, const std::vector<std::string> &words) {
  // Also accepts a processor whose first word is exactly "8051", even when the chip string does
  // not contain it.
  return (!words.empty() && words[0] == "8051") || strstr(chip, "8051");
}

bool arm_chip(const char *chip, const std::vector<std::string> &) {
  // Matches case-sensitively anywhere in the name.
  return strstr(chip, "ARM") || strstr(chip, "AT91R") || strstr(chip, "AT91M");
}

// Requires "HT" as a prefix, ignoring case.
bool holtek_chip(const char *chip, const std::vector<std::string> &) { return strncasecmp(chip, "HT", 2) == 0; }

// ---- location resolvers ----

sdb_scope *enclosing_function(sdb_scope *scope) {
  // Walks outward through block scopes only. The first function scope is the answer, and reaching
  // any other kind of scope first means the item is not inside a function.
  for (sdb_scope *s = scope; s; s = s->parent) {
    if (s->kind == SDB_FUNC) return s;
    if (s->kind != SDB_BLOCK) return nullptr;
  }
  return nullptr;
}

// Returns empty when there is no function or it has no function item, so callers then build names
// from the empty string.
std::string function_name(sdb_scope *function) {
  return function && function->function_item ? function->function_item->name : "";
}

// Drops the first character and leaves an empty string as it is. For example, "_main" becomes
// "main".
std::string without_first(const std::string &s) { return s.empty() ? s : s.substr(1); }

// Looks up the symbol and adds offset, which may be negative, truncating the sum to 32 bits. The
// segment number becomes the space. On a failed lookup result is left untouched.
bool from_symbol(const std::string &name, location &result, int64_t offset = 0) {
  uint32_t value;
  int segment;
  if (!symbol_location(name, value, segment)) return false;
  result.value = static_cast<uint32_t>(value + offset);
  result.space = static_cast<uint32_t>(segment);
  return true;
}

// The 8-bit family names a function's locals <function>@<local>, both without their
// leading underscore.
std::string at_name(sdb_scope *function, const std::string &item) {
  // A name that already contains '@' is kept unchanged, so a renamed item is not prefixed twice.
  // For example, function "_main" with item "_count" gives "main@count".
  if (item.find('@') != std::string::npos) return item;
  return without_first(function_name(function)) + "@" + without_first(item);
}

// Externs resolve by their own name, and statics without an alias do too. Any other kind fails.
bool resolve_global(sdb_scope *item, sdb_scope *scope, location &result, bool eight_bit) {
  if (item->kind == SDB_EXTERN) return from_symbol(item->name, result);
  if (item->kind != SDB_STATIC) return false;
  if (item->alias.empty()) return from_symbol(item->name, result);
  // On the 8-bit machine, a static with an alias inside a function is first tried under its
  // function@local name. On success the item is renamed to that name, and otherwise the alias
  // symbol is used.
  if (eight_bit) {
    if (sdb_scope *f = enclosing_function(scope)) {
      std::string name = at_name(f, item->name);
      if (from_symbol(name, result)) {
        item->name = name;
        return true;
      }
    }
  }
  return from_symbol(item->alias, result);
}

using local_rule = bool (*)(sdb_scope *item, sdb_scope *function, location &result);
using reg_rule = bool (*)(int index, location &result);

// A resolved item caches its location and sets SDBF_RESOLVED, so later calls return the cached
// value whatever scope they pass. Failures are not cached and are retried on every call.
bool resolve_with(sdb_scope *item, sdb_scope *scope, location &result, bool eight_bit, local_rule local, reg_rule reg) {
  if (item->flags & SDBF_RESOLVED) {
    result = item->resolved;
    return true;
  }
  bool found = false;
  switch (item->kind) {
    case SDB_EXTERN:
    case SDB_STATIC: found = resolve_global(item, scope, result, eight_bit); break;
    case SDB_AUTO:
    // Autos and params need an enclosing function reached through block scopes only. Without one
    // they stay unresolved.
    case SDB_PARAM: {
      sdb_scope *f = enclosing_function(scope);
      found = f && local(item, f, result);
      break;
    }
    // Machines given no register rule (8-bit and 16-bit) never resolve register items.
    case SDB_REG: found = reg && reg(static_cast<int>(item->value), result); break;
    default: break;
  }
  if (found) {
    item->resolved = result;
    item->flags |= SDBF_RESOLVED;
  }
  return found;
}

// 8-bit locals and params have their own symbols named by at_name, with no offset added.
bool eight_bit_local(sdb_scope *item, sdb_scope *f, location &r) { return from_symbol(at_name(f, item->name), r); }
bool frame_symbol_local(sdb_scope *item, sdb_scope *f, location &r) {
  // Autos sit at offsets from a symbol "?a" plus the function name, and params from "?" plus the
  // function name. For example, an auto at 3 in "_f" is "?a_f" + 3.
  std::string prefix = item->kind == SDB_AUTO ? "?a" : "?";
  return from_symbol(prefix + function_name(f), r, item->value);
}
bool holtek_local(sdb_scope *item, sdb_scope *f, location &r) {
  std::string prefix = item->kind == SDB_AUTO ? "??" : "?";
  return from_symbol(prefix + function_name(f), r, item->value);
}
bool frame_offset_local(sdb_scope *item, sdb_scope *f, location &r) {
  // Needs no symbol lookup, so it always succeeds. The item's offset is added to the function's
  // numbers[1] for autos or numbers[3] for params, in space 0.
  r.value = static_cast<uint32_t>(item->value + (item->kind == SDB_AUTO ? f->numbers[1] : f->numbers[3]));
  r.space = 0;
  return true;
}

uint32_t space_of_segment(const char *name) {
  // Gives space 0 when no segment has that name.
  sym_segment *s = find_segment(name);
  return s ? s->space : 0;
}

// Indices 1 to 16 (w0 to w15) become 0 to 15, and 17 to 23 (w01 to w1213) become 0, 2, 4 and so on
// up to 12. For example, 18 * 2 - 34 = 2 for w23. Any index outside these ranges is rejected, and
// result.space is left as passed.
bool signal_reg(int i, location &r) {
  if (i >= 1 && i <= 16) r.value = static_cast<uint32_t>(i - 1);
  else if (i >= 17 && i <= 23) r.value = static_cast<uint32_t>(i * 2 - 34);
  else return false;
  return true;
}
bool mips_reg(int i, location &r) {
  // Indices 1 to 32 map to register numbers 0 to 31, so "zero" gives 0 and "ra" gives 31.
  // result.space is left as passed.
  if (i < 1 || i > 32) return false;
  r.value = static_cast<uint32_t>(i - 1);
  return true;
}
bool i8051_reg(int i, location &r) {
  // r0 to r7 map to 0 to 7, WR0 to WR3 to 0, 2, 4 and 6, and LR0 and LR1 to 0 and 4 (13 * 4 - 52 =
  // 0). All of them are placed in the DATA segment's space, or 0 if that segment is absent.
  if (i >= 1 && i <= 8) r.value = static_cast<uint32_t>(i - 1);
  else if (i >= 9 && i <= 12) r.value = static_cast<uint32_t>(i * 2 - 18);
  else if (i >= 13 && i <= 14) r.value = static_cast<uint32_t>(i * 4 - 52);
  else return false;
  r.space = space_of_segment("DATA");
  return true;
}
bool arm_reg(int i, location &r) {
  // r0 to r15 map to 0 to 15, r0_1 to r6_7 map to 0 to 6, and r8_9 to r10_11 map to 9 to 11.
  // PARAMREG and DATAREG (27 and 28) are rejected.
  if (i >= 1 && i <= 16) r.value = static_cast<uint32_t>(i - 1);
  else if (i >= 17 && i <= 23) r.value = static_cast<uint32_t>(i - 17);
  else if (i >= 24 && i <= 26) r.value = static_cast<uint32_t>(i - 15);
  else return false;
  return true;
}
bool holtek_reg(int i, location &r) {
  // Register a is placed at 5 and iar0 at 0, both in the RAM segment's space.
  if (i == 1) r.value = 5;
  else if (i == 2) r.value = 0;
  else return false;
  r.space = space_of_segment("RAM");
  return true;
}

// These wrappers fix which local rule and register rule each descriptor's resolve field uses.
bool eight_bit_resolve(sdb_scope *i, sdb_scope *s, location &r) { return resolve_with(i, s, r, true, eight_bit_local, nullptr); }
bool sixteen_bit_resolve(sdb_scope *i, sdb_scope *s, location &r) { return resolve_with(i, s, r, false, frame_symbol_local, nullptr); }
bool signal_resolve(sdb_scope *i, sdb_scope *s, location &r) { return resolve_with(i, s, r, false, frame_offset_local, signal_reg); }
bool mips_resolve(sdb_scope *i, sdb_scope *s, location &r) { return resolve_with(i, s, r, false, frame_offset_local, mips_reg); }
bool i8051_resolve(sdb_scope *i, sdb_scope *s, location &r) { return resolve_with(i, s, r, false, frame_symbol_local, i8051_reg); }
bool arm_resolve(sdb_scope *i, sdb_scope *s, location &r) { return resolve_with(i, s, r, false, frame_symbol_local, arm_reg); }
bool holtek_resolve(sdb_scope *i, sdb_scope *s, location &r) { return resolve_with(i, s, r, false, holtek_local, holtek_reg); }

// ---- type sizes ----

uint32_t qualifier_bits_around(const type_record &t, size_t element) {
  // Returns the bits of the element just after e when that element is a qualifier, and 0 when it
  // is not or e is the last element.
  return element + 1 < t.size() && t[element + 1].kind == TE_QUALIFIED ? static_cast<uint32_t>(t[element + 1].a) : 0;
}

// Type records are read backwards: array and qualifier elements size the element before them. For
// example, with [basic of width 2, array a=10], e=1 gives 2 * 10 = 20. An index out of range, an
// array or qualifier at element 0, or an enum or struct without a node all give 0.
uint32_t common_type_size(const type_record &t, size_t e, uint32_t (*pointer)(const type_record &, size_t)) {
  if (e >= t.size()) return 0;
  const type_element &el = t[e];
  switch (el.kind) {
    case TE_BASIC: return static_cast<uint32_t>(el.b);
    case TE_ENUM:
    case TE_STRUCT: return el.node ? el.node->size : 0;
    case TE_ARRAY: return e ? static_cast<uint32_t>(common_type_size(t, e - 1, pointer) * el.a) : 0;
    case TE_POINTER: return pointer(t, e);
    case TE_QUALIFIED: return e ? common_type_size(t, e - 1, pointer) : 0;  // const int is as wide as int
    default: return 0;
  }
}

// A pointer is 2 bytes when the qualifier after it has 0x80000 or 0x4 (const and far in the 8-bit
// and holtek qualifier tables), and 1 byte otherwise.
uint32_t near_pointer_unless_const_or_far(const type_record &t, size_t e) {
  return qualifier_bits_around(t, e) & (0x80000 | 0x4) ? 2 : 1;
}
// A pointer is 1 byte when qualified near (0x8), idata (0x100) or pdata (0x200), and 2 bytes
// otherwise.
uint32_t i8051_pointer(const type_record &t, size_t e) { return qualifier_bits_around(t, e) & (0x8 | 0x100 | 0x200) ? 1 : 2; }
uint32_t two_byte_pointer(const type_record &, size_t) { return 2; }
uint32_t four_byte_pointer(const type_record &, size_t) { return 4; }

uint32_t eight_bit_size(const type_record &t, size_t e) { return common_type_size(t, e, near_pointer_unless_const_or_far); }
uint32_t i8051_size(const type_record &t, size_t e) { return common_type_size(t, e, i8051_pointer); }
uint32_t two_byte_size(const type_record &t, size_t e) { return common_type_size(t, e, two_byte_pointer); }
uint32_t four_byte_size(const type_record &t, size_t e) { return common_type_size(t, e, four_byte_pointer); }

void size_enum_by_range(sdb_scope *node) {
  // min and max start at 0, so the range always includes 0, and an enum with no constants gets 1
  // byte, unsigned.
  int64_t min = 0, max = 0;
  for (const sdb_constant &c : node->constants) {
    min = std::min(min, c.value);
    max = std::max(max, c.value);
  }
  // For example, {-1, 200} needs 2 bytes, while {0, 255} and {-128, 127} each fit in 1.
  node->size = (max >= 128 && min < 0) || min < -128 || max >= 256 ? 2 : 1;
  node->enum_class = min < 0 ? ARITH_SIGNED : ARITH_UNSIGNED;
}
void size_enum_mips(sdb_scope *node) {
  node->size = 4;
  node->enum_class = ARITH_SIGNED;
}

// The counts include the empty entry 0, so valid register indices run from 1 to count - 1.
template <size_t N> int count_of(const register_def (&)[N]) { return static_cast<int>(N); }
template <size_t N> int count_of(const basic_type_def (&)[N]) { return static_cast<int>(N); }

// Bit numbers in flag_word follow positions in flag_names. The two null slots keep QEL14E and
// QELREGULAR at bits 20 and 21, and lookups skip null slots. The trailing 1, 1 pair is what makes
// machine_words_are_two_bytes true, which holds for this descriptor and holtek only.
const machine_desc eight_bit = {
    always_true, eight_bit_registers, count_of(eight_bit_registers),
    {"AVOCET", "NOTREGPAR", "HARDFLOAT", "GLOBOPT", "AUTOSTATIC", "QEL12", "QEL14", "QEL17", "IEEE_DBL",
     "IEEE_FLT", "QELMIDHI", "QELLOMID", "QEL42A", "PAGED", "NONPAGED", "CANREADCODE", "SPACEOPT", "SPEEDOPT",
     nullptr, nullptr, "QEL14E", "QELREGULAR"},
    eight_bit_chip, eight_bit_types, count_of(eight_bit_types), eight_bit_resolve, eight_bit_size,
    size_enum_by_range, no_value_text, eight_bit_qualifiers, 1, 1, "8-bit"};

// With no register rule and two_byte_size, register-class items never resolve here, and every
// pointer counts as 2 bytes.
const machine_desc sixteen_bit = {
    always_true, sixteen_bit_registers, count_of(sixteen_bit_registers),
    {"AVOCET", "NOTREGPAR", "HARDFLOAT", "GLOBOPT", "AUTOSTATIC", "FAST_DBL", "IEEE_DBL", "SMALL_MODEL",
     "LARGE_MODEL", "SMALL_DATA", "LARGE_DATA", "LFSROK", "EMI_BYTE", "EMI_WORD", "SPEEDOPT", "SPACEOPT"},
    sixteen_bit_chip, sixteen_bit_types, count_of(sixteen_bit_types), sixteen_bit_resolve, two_byte_size,
    size_enum_by_range, no_value_text, sixteen_bit_qualifiers, 2, 2, "16-bit-instruction"};

const machine_desc signal_controllers = {
    always_true, signal_registers, count_of(signal_registers), {"SPEEDOPT", "SPACEOPT", "GLOBOPT", "QEL30"},
    signal_chip, signal_types, count_of(signal_types), signal_resolve, two_byte_size, size_enum_by_range,
    no_value_text, signal_qualifiers, 2, 2, "signal controller"};

// The only descriptor that sizes every enum at 4 bytes, signed, whatever its constants.
const machine_desc mips = {
    always_true, mips_registers, count_of(mips_registers), {"GLOBOPT", "AUTOSTATIC", "IEEE_DBL"},
    mips_chip, mips_types, count_of(mips_types), mips_resolve, four_byte_size, size_enum_mips,
    no_value_text, mips_qualifiers, 2, 4, "MIPS"};

// Uses i8051_size, so pointer width depends on the near, idata and pdata qualifiers.
const machine_desc i8051 = {
    always_true, i8051_registers, count_of(i8051_registers),
    {"NOTREGPAR", "HARDFLOAT", "SPEEDOPT", "SPACEOPT", "GLOBOPT", "HUGE_CODE"},
    i8051_chip, i8051_types, count_of(i8051_types), i8051_resolve, i8051_size, size_enum_by_range,
    no_value_text, i8051_qualifiers, 0, 0, "8051"};

const machine_desc arm = {
    always_true, arm_registers, count_of(arm_registers),
    {"SPEEDOPT", "SPACEOPT", "GLOBOPT", "ARMV4", "ARMV4T", "ARMV5", "ARMV5T", "THUMBV4", "THUMBV5", "MATH",
     "EVAR", "EXP"},
    arm_chip, arm_types, count_of(arm_types), arm_resolve, four_byte_size, size_enum_by_range, no_value_text,
    arm_qualifiers, 2, 4, "ARM"};

// Shares eight_bit_size, whose const and far bits also match this machine's qualifier table.
const machine_desc holtek = {
    always_true, holtek_registers, count_of(holtek_registers), {"HOLTEK", "GLOBOPT", "AUTOSTATIC", "IEEE_DBL", "FORCEBANK"},
    holtek_chip, holtek_types, count_of(holtek_types), holtek_resolve, eight_bit_size, size_enum_by_range,
    no_value_text, holtek_qualifiers, 1, 1, "Holtek"};

// Compares case-insensitively and skips the null slots.
bool has_flag_name(const machine_desc &m, const std::string &word) {
  for (const char *name : m.flag_names)
    if (name && strcasecmp(name, word.c_str()) == 0) return true;
  return false;
}

// Splits on blanks, tabs and line breaks, stopping at a word that is exactly "]" or after 49
// words. For example, "GLOBOPT SPEEDOPT ]" gives two words.
std::vector<std::string> header_words(const std::string &header) {
  std::vector<std::string> words;
  size_t at = 0;
  while (words.size() < 49) {
    at = header.find_first_not_of(" \t\r\n", at);
    if (at == std::string::npos) break;
    size_t end = header.find_first_of(" \t\r\n", at);
    std::string word = header.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (word == "]") break;
    words.push_back(word);
    at = end;
  }
  return words;
}

}  // namespace

// The list ends with a null entry that machine_list_count (7) leaves out. Its order decides which
// descriptor a chip name goes to when several chip tests accept it.
const machine_desc *const machine_list[] = {&eight_bit, &sixteen_bit, &signal_controllers, &mips,
                                            &i8051,     &arm,         &holtek,             nullptr};
const int machine_list_count = 7;

const machine_desc *current_machine() { return selected; }
uint32_t machine_flags() { return flag_word; }
// Clears both the selection and the flags, so the next set_machine chooses again and rebuilds the
// global scope.
void reset_machine() {
  selected = nullptr;
  flag_word = 0;
}

const machine_desc *select_machine(const machine_desc *const *list, int count, const std::string &header,
                                   const std::string &chip, const std::vector<std::string> &chip_words) {
  // The first descriptor whose chip test accepts the name wins, with no check for other matches. A
  // non-empty chip that matches nothing falls through to the header words.
  if (!chip.empty())
    for (int i = 0; i < count; i++)
      if (list[i]->matches_chip(chip.c_str(), chip_words)) return list[i];
  std::vector<std::string> words = header_words(header);
  const machine_desc *found = nullptr;
  int candidates = 0;
  // A machine is a candidate when every header word is one of its flag names. For example,
  // {"HUGE_CODE"} fits only i8051, while {"GLOBOPT"}, or no words at all, fits all seven.
  for (int i = 0; i < count; i++) {
    bool all = true;
    for (const std::string &w : words) all = all && has_flag_name(*list[i], w);
    if (all && !candidates++) found = list[i];
  }
  // Exactly one candidate is required. Otherwise message 668 is reported for none and 669 for
  // several, and null is returned.
  if (candidates == 1) return found;
  message(candidates ? 669 : 668);
  return nullptr;
}

bool set_machine(const std::string &header) {
  // Once a machine is selected, later headers are ignored and the global scope is built only once.
  // A failed selection leaves selected null, so the next call tries again.
  if (selected) return true;
  selected = select_machine(machine_list, machine_list_count, header, run.processor, run.processor_words);
  if (!selected) return false;
  make_global_scope(*selected);
  return true;
}

bool set_machine_flag(const std::string &name) {
  if (!selected) return false;
  // The bit number is the name's position in flag_names, capped at 32 to fit flag_word. Unknown
  // names, and calls made before a machine is set, change nothing and return false.
  for (size_t i = 0; i < selected->flag_names.size() && i < 32; i++)
    if (selected->flag_names[i] && strcasecmp(selected->flag_names[i], name.c_str()) == 0) {
      flag_word |= uint32_t(1) << i;
      return true;
    }
  return false;
}

int register_index(const std::string &name) {
  if (!selected || name.empty()) return 0;
  // The search starts at 1, so an unknown name and entry 0 both give 0.
  for (int i = 1; i < selected->register_count; i++)
    if (name == selected->registers[i].name) return i;
  return 0;
}

std::string register_name(int index) {
  // Indices outside 1 to count - 1, or no selected machine, give an empty name.
  if (!selected || index < 1 || index >= selected->register_count) return "";
  return selected->registers[index].name;
}

uint32_t qualifier_bit(char letter, bool *known) {
  // known is cleared first, so it reports false for an unknown letter and when no machine is set.
  // The first entry with a matching letter decides the bit.
  if (known) *known = false;
  if (!selected) return 0;
  for (const qualifier_def *q = selected->qualifiers; q->letter; q++)
    if (q->letter == letter) {
      if (known) *known = true;
      return q->bit;
    }
  return 0;
}

bool call_location_resolver(sdb_scope *item, sdb_scope *scope, location &result) {
  // Returns false without a selected machine, and otherwise passes through the descriptor's
  // resolver, including its caching.
  return selected && selected->resolve(item, scope, result);
}

bool call_machine_hook(const void *record) { return selected && selected->hook(record); }

// Returns 0 for every type until a machine is selected.
uint32_t machine_type_size(const type_record &type, size_t element) {
  return selected ? selected->type_size(type, element) : 0;
}

// True only for descriptors whose last two numbers are both 1, which are eight_bit and holtek in
// machine_list.
bool machine_words_are_two_bytes() { return selected && selected->min_instruction == 1 && selected->max_instruction == 1; }
