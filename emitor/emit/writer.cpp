#include "writer.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "alert.h"
#include "asmout.h"
#include "banksel.h"
#include "qel12lines.h"
#include "callgraph.h"
#include "conditions.h"
#include "funcpass.h"
#include "nodes.h"
#include "hash.h"
#include "paging.h"
#include "pointers.h"
#include "progmodel.h"
#include "reg.h"
#include "regions.h"
#include "romtables.h"
#include "settings.h"
#include "symbols.h"
#include "target.h"
#include "types.h"
#include "vector.h"

namespace {


uint32_t end_address_bytes() { return chip_params.family == FAMILY_QEL14E ? 0u : uint32_t{TEMP_BYTES_BELOW}; }

// The common-memory region, where the temporaries go (its top bytes).
cg_region *common_region() {
  for (cg_region *r : all_regions)
    if (r->bank == -1 && r->space == 1 && !(r->flags & RF_BIT) && r->size >= temp_bytes() + end_address_bytes()) return r;
  return nullptr;
}

uint32_t temp_low = 0;  // address of btemp, 0 when no common memory holds it
// saved_w sits in its own common byte below the temporaries' bytes: W must be stored
// before any bank is known, and btemp+1 is still the interrupted code's when it is.
bool saved_w_reserved = false;
// QEL12 (which has no interrupts) keeps there instead the byte of its replacements of
// addlw and sublw.
bool literal_temp_reserved = false;

uint32_t bytes_below_temps() {
  return end_address_bytes() + (saved_w_reserved ? 1 : 0) + (literal_temp_reserved ? 1 : 0);
}

bool hardware_saves_context() { return chip_params.family == FAMILY_QEL14E; }

// Where the current interrupt function's save slots begin (fixed at its entry so that
// the exit reads back the same bytes).
struct save_area {
  cg_symbol *area = nullptr;
  int32_t offset = 0;
  int32_t bank = BANK_NONE;
} slots;

// The registers the current interrupt function keeps in its save slots, in the order
// they are saved (the restore runs backwards): STATUS first, then FSR when the function
// uses it, PCLATH, and the temporaries' bytes when it uses them. The enhanced family's
// hardware keeps W, STATUS, BSR, the FSRs and PCLATH in shadow registers, so only the
// temporaries, which live in ordinary RAM, may need slots there.
std::vector<std::string> slot_registers;

uint32_t slot_count() { return static_cast<uint32_t>(slot_registers.size()); }

bool has_inline_assembly(const cg_node *n) {
  return visit_tree(const_cast<cg_node *>(n), nullptr, [](void *, cg_node *t) { return t->op == OP_ASM; });
}

bool uses_any(const cg_symbol *f, std::initializer_list<int> regs) {
  for (int r : regs)
    if (f->fn().reg_use && bitset_has(f->fn().reg_use, static_cast<uint32_t>(r))) return true;
  return false;
}

// What the function's code may change: the registers its selected code uses (a call
// uses every one that the callee may) and, for inline assembly, which names what it
// likes, everything.
void choose_saved_registers(const cg_symbol *f) {
  bool assembly = false;
  for (const cg_node *s : function_statements(f)) assembly |= has_inline_assembly(s);
  slot_registers.clear();
  if (!hardware_saves_context()) {
    slot_registers.push_back("status");
    if (assembly || uses_any(f, {REG_FSR0L, REG_FSR0H})) slot_registers.push_back("fsr0");
    slot_registers.push_back("pclath");
  }
  if (temp_low && (assembly || uses_any(f, {REG_BTEMP0, REG_BTEMP1, REG_BTEMP2, REG_BTEMP3})))
    for (uint32_t k = 0; k < temp_bytes(); k++) slot_registers.push_back("btemp+" + std::to_string(k));
}

std::string slot_text(uint32_t slot) {
  char text[160];
  const std::string name = symbol_asm_name(slots.area);
  const int32_t at = slots.offset + static_cast<int32_t>(slot);
  if (slots.bank >= 0)
    std::snprintf(text, sizeof text, "(%s+%d)^0%Xh", name.c_str(), at,
                  static_cast<unsigned>(slots.bank) * (chip_params.family == FAMILY_QEL12 ? 32u : 128u));
  else if (slots.bank == BANK_UNKNOWN)
    std::snprintf(text, sizeof text, "(%s+%d)&07Fh", name.c_str(), at);
  else
    std::snprintf(text, sizeof text, "(%s+%d)", name.c_str(), at);
  return text;
}

const std::string &slot_register(uint32_t slot) { return slot_registers[slot]; }

void fix_save_area(cg_symbol *f) {
  // The auto area begins after the parameters and autos; the temporaries come first in
  // it, the save slots after them (the frame's layout counts save_size).
  choose_saved_registers(f);
  // the slots lie in one piece of the block (the layout cuts none between them)
  temp_byte_place at = temp_byte(f, f->fn().temp_size);
  slots.area = at.area;
  slots.offset = at.offset;
  slots.bank = bank_of_object(slots.area);
  // A module compiled on its own knows only that its frames share one bank, which the
  // linker chooses: the slots are reached through a bank selection by name.
  if (slots.bank < 0 && !object_in_movable_bank(slots.area)) slots.bank = BANK_NONE;
  f->make_fn().save_size = static_cast<int32_t>(slot_count());
}

void emit_interrupt_entry(cg_symbol *f) {
  forget_bank_state();
  fix_save_area(f);
  set_output_psect(PSK_INTENTRY);
  out_printf("global interrupt_function\ninterrupt_function:\n");
  emit_context_save(REG_SAVE_W, f);
  for (uint32_t slot = 0; slot < slot_count(); slot++) emit_context_save(slot, f);
  out_printf("\tljmp\t%s\n", f->name.c_str());
  forget_bank_state();
}

// The registers the function uses are all known once its statements have been measured:
// the restore is chosen again, and the save at its entry is written with the final set.
void emit_interrupt_exit(cg_symbol *f) {
  if (output_suppressed) fix_save_area(f);
  for (uint32_t slot = slot_count(); slot-- > 0;) emit_context_restore(slot, f);
  emit_context_restore(REG_SAVE_W, f);
  out_printf("\tretfie\n");
}

// The enhanced family enters the function's own code at the interrupt vector (its psect
// is the interrupt entry); W and the bank are the interrupted code's, so nothing is known.
void emit_enhanced_interrupt_entry(cg_symbol *f) {
  forget_bank_state();
  fix_save_area(f);
  set_output_psect(PSK_TEXT);
  out_printf("%s:\n", f->name.c_str());
  out_printf("\tpagesel\t$\n");
  for (uint32_t slot = 0; slot < slot_count(); slot++) emit_context_save(slot, f);
}

void emit_enhanced_interrupt_exit(cg_symbol *f) {
  if (output_suppressed) fix_save_area(f);
  for (uint32_t slot = slot_count(); slot-- > 0;) emit_context_restore(slot, f);
  out_printf("\tretfie\n");
}

}  // namespace

void emit_context_save(uint32_t slot, cg_symbol *) {
  if (slot == REG_SAVE_W) {
    out_printf("\tglobal saved_w\n\tsaved_w\tset\tbtemp-%u\n\tmovwf\tsaved_w\n", TEMP_BYTES_BELOW + 1);
    return;
  }
  // W holds the register before the bank is selected: STATUS goes out with the
  // interrupted code's bank bits.
  out_printf("\tmovf\t%s,w\n", slot_register(slot).c_str());
  if (slot == 0 && slots.bank != BANK_NONE) select_bank(slots.area, slots.bank);
  out_printf("\tmovwf\t%s\n", slot_text(slot).c_str());
}

void emit_context_restore(uint32_t slot, cg_symbol *) {
  if (slot == REG_SAVE_W) {
    // swapf leaves the flags alone: STATUS is already back.
    out_printf("\tswapf\tsaved_w,f\n\tswapf\tsaved_w,w\n");
    return;
  }
  if (slot == slot_count() - 1 && slots.bank != BANK_NONE) select_bank(slots.area, slots.bank);
  out_printf("\tmovf\t%s,w\n", slot_text(slot).c_str());
  out_printf("\tmovwf\t%s\n", slot_register(slot).c_str());
}

namespace {
cg_region *temp_region = nullptr;  // the region that gave the temporaries their bytes
}  // namespace

cg_region *temporaries_region() { return temp_low ? temp_region : nullptr; }

uint32_t temp_bytes() { return chip_params.family == FAMILY_QEL12 ? 4 : 2; }

void reserve_temporaries() {
  limit_temp_bytes(temp_bytes());
  cg_region *common = common_region();
  if (temp_low) return;
  // The enhanced family's hardware keeps W itself. An interrupt function of another
  // module stores W into the byte below the temporaries too; the main module compiled on
  // its own cannot know whether one will, so it leaves that byte free as well.
  const bool interrupt_anywhere = !interrupt_levels.empty() || interrupt_in_other_module ||
                                  (linked_with_other_modules && !module_without_main);
  saved_w_reserved = interrupt_anywhere && !hardware_saves_context();
  literal_temp_reserved = chip_params.family == FAMILY_QEL12;
  // The bytes below the temporaries depend on the program: a common area too small for
  // all of them gives the temporaries no address (reported at the end of the file)
  // rather than a size that wraps and lets variables land over them.
  if (!common || common->size < temp_bytes() + bytes_below_temps()) return;
  temp_low = common->low + common->size - temp_bytes();
  temp_region = common;
  if (chip_params.family == FAMILY_QEL12) arg_block_size = static_cast<int32_t>(temp_bytes());
  common->size -= temp_bytes() + bytes_below_temps();
  // the bits over common memory lose the same bytes
  for (cg_region *r : bit_regions)
    if (r->parent == common) r->size = common->size;
}

// The hardware stack levels that the function's own calls may still take: the depth
// less the levels below it when it runs (the calls that reach it from main or from its
// interrupt, with the levels an interrupt may push on top of main's deepest chain). The
// depths are known only when the chip asks for the stack check; without them nothing
// below the function is counted.
int32_t stack_levels_left(const cg_symbol *f) {
  int32_t need = 0;
  if (f->fn().func && f->fn().func->main_depth >= 0) need = f->fn().func->main_depth + interrupt_depth;
  if (f->fn().func && f->fn().func->int_depth >= 0) need = std::max(need, main_max_depth + f->fn().func->int_depth + 1);
  return std::max(0, chip_params.stack_depth - need);
}

// The lines every function begins with: the stack levels left to it, the address an
// absolute function asks for (the driver places its <name>_text psect there) and the
// registers that its code uses.
void emit_function_head(cg_symbol *f) {
  set_output_psect(PSK_TEXT);
  out_printf("\topt stack %d\n", stack_levels_left(f));
  if (f->flags & SF_ABSOLUTE) {
    const char *name = f->name.c_str();
    out_printf("\tglobal %s_absaddr\n\t%s_absaddr equ 0x%X\n", name, name, f->fn().code_address & ~0xFu);
  }
  regset *used = bitset_new();
  if (f->fn().reg_use) {
    bitset_union(used, f->fn().reg_use);
    bitset_intersect(used, available_registers());
  }
  out_printf("; Regs used in %s: %s\n", f->name.c_str(), regset_text(used));
  bitset_free(used);
}

void emit_stack_entry(const cg_symbol *f, uint32_t label);

void emit_function_entry(cg_symbol *f) {
  emit_function_head(f);
  if (is_interrupt_function(f) && chip_params.family == FAMILY_QEL14E) {
    emit_enhanced_interrupt_entry(f);
    return;
  }
  if (is_interrupt_function(f) && chip_params.family == FAMILY_QEL14) emit_interrupt_entry(f);
  if (has_entry_trampoline(f)) {
    // A QEL12 call reaches only the first half of a page: the function's name is a jump
    // in the entry psect (placed there) to its code, which may lie anywhere.
    const bool stack_entry = called_without_stack(f) && has_stack_entry_for_other_modules(f);
    const uint32_t from_stack = stack_entry ? new_label_number() + BAND_STACKLESS_CALL : 0;
    set_output_psect(PSK_JMPTAB);
    out_printf("%s:\n", f->name.c_str());
    if (!module_symbol_kept_local(f)) out_printf("\tglobal\tentry_%s\n", f->name.c_str());
    if (stack_entry) out_printf("\tljmp\tl%u\n\n", from_stack);
    else out_printf("\tljmp\tentry_%s\n\n", f->name.c_str());
    set_output_psect(PSK_TEXT);
    if (stack_entry) emit_stack_entry(f, from_stack);
    out_printf("entry_%s:\n\n", f->name.c_str());
    return;
  }
  set_output_psect(PSK_TEXT);
  out_printf("%s:\n", f->name.c_str());
}

bool has_entry_trampoline(const cg_symbol *f) {
  return chip_params.family == FAMILY_QEL12 && f && f->name != "_main" && !is_interrupt_function(f) &&
         !(f->flags & SF_ABSOLUTE);
}

std::string code_start_label(const cg_symbol *f) {
  return has_entry_trampoline(f) ? "entry_" + f->name : f->name;
}

namespace {
// A function called without the stack keeps in its return slot, the byte after its
// temporaries in its frame (its one save slot), the low address of the jump-table entry
// that leads back to its caller.
struct return_slot {
  cg_symbol *area;
  int32_t bank;
  std::string ref;
};

return_slot return_slot_of(const cg_symbol *f) {
  cg_symbol *function = const_cast<cg_symbol *>(f);
  const temp_byte_place at = temp_byte(function, f->fn().temp_size);
  return_slot r{at.area, BANK_NONE, ""};
  r.bank = bank_of_object(r.area);
  char text[160];
  const std::string name = symbol_asm_name(r.area);
  if (r.bank >= 0)
    std::snprintf(text, sizeof text, "(%s+%d)^0%Xh", name.c_str(), at.offset, static_cast<unsigned>(r.bank) * 32u);
  else if (object_in_movable_bank(r.area))
    std::snprintf(text, sizeof text, "(%s+%d)&0%Xh", name.c_str(), at.offset,
                  chip_params.family == FAMILY_QEL12 ? 0x1Fu : 0x7Fu);
  else
    std::snprintf(text, sizeof text, "(%s+%d)", name.c_str(), at.offset);
  r.ref = text;
  return r;
}

void select_slot_bank(const return_slot &r) {
  if (r.bank >= 0 || object_in_movable_bank(r.area)) select_bank(r.area, r.bank);
}
}  // namespace

// The caller stores the entry's low address in the callee's slot and jumps to it; the
// entry, in the jump table, jumps back to the caller's next line. The callee returns with
// the page bits on the table and a write of the slot to PCL, which lands in the low half
// of that page, where the table lies.
void emit_stackless_call(const cg_symbol *callee) {
  uint32_t entry = new_label_number() + BAND_STACKLESS_CALL, back = new_label_number() + BAND_STACKLESS_CALL;
  return_slot r = return_slot_of(callee);
  out_printf("\tmovlw\tlow(l%u)\n", entry);
  select_slot_bank(r);
  out_printf("\tmovwf\t%s\n", r.ref.c_str());
  out_printf("\tljmp\t%s\n", code_start_label(callee).c_str());
  set_output_psect(PSK_JMPTAB);
  out_printf("l%u:\n\tljmp\tl%u\n", entry, back);
  set_output_psect(PSK_TEXT);
  out_printf("l%u:\n", back);
}

// Another module's call with the stack of a function that its own module calls without
// it: the return slot gets the entry of a return with the stack, and the code follows.
void emit_stack_entry(const cg_symbol *f, uint32_t label) {
  uint32_t back = new_label_number() + BAND_STACKLESS_CALL;
  return_slot r = return_slot_of(f);
  set_output_psect(PSK_JMPTAB);
  out_printf("l%u:\n\tretlw\t0\n", back);
  set_output_psect(PSK_TEXT);
  out_printf("l%u:\n\tmovlw\tlow(l%u)\n", label, back);
  forget_bank_state();
  select_slot_bank(r);
  out_printf("\tmovwf\t%s\n", r.ref.c_str());
  // the module's calls arrive with any bank selected
  lose_bank_state();
}

void emit_function_exit(cg_symbol *f) {
  set_output_psect(PSK_TEXT);
  if (is_interrupt_function(f) && chip_params.family == FAMILY_QEL14E) emit_enhanced_interrupt_exit(f);
  else if (is_interrupt_function(f) && chip_params.family == FAMILY_QEL14) emit_interrupt_exit(f);
  else if (f->name == "_main") out_printf("\tglobal\tstart\n\tljmp\tstart\n");
  else if (called_without_stack(f)) {
    return_slot r = return_slot_of(f);
    out_printf("\tglobal __Ljmp_tab\n\tpagesel __Ljmp_tab\n");
    select_slot_bank(r);
    out_printf("\tmovf\t%s,w\n\tmovwf\tpcl\n", r.ref.c_str());
  } else if (chip_params.family == 1) out_printf("\tretlw 0\n");
  else out_printf("\treturn\n");
  out_printf("\topt stack 0\n");
  next_text_psect();
}

namespace {
// The function that a frame symbol belongs to: "?_f" and "??_f" (its areas), "f@x" (its
// parameters and autos).
// A static function is not found by its key: it is looked for among the functions.
const cg_symbol *function_named(const std::string &name) {
  if (const cg_symbol *f = cg_find_key(name)) return f;
  for (const cg_symbol *f : function_list)
    if (f->name == name) return f;
  return nullptr;
}

const cg_symbol *frame_owner(const std::string &name) {
  size_t at = name.find('@');
  if (at != std::string::npos) return function_named("_" + name.substr(0, at));
  size_t first = name.find_first_not_of('?');
  if (first == 0 || first == std::string::npos) return nullptr;
  return function_named(name.substr(first));
}
}  // namespace

// A module without main keeps its own copy of each run-time library routine it uses (the
// main module has its own under the same names), and what its C code declares static is
// its own: another module may have a static of the same name.
bool module_symbol_kept_local(const cg_symbol *s) {
  if (!module_without_main) return false;
  auto own = [](const cg_symbol *x) { return (x->flags & SF_LIBRARY) || x->storage == SK_STATIC; };
  if (own(s)) return true;
  // the owner names the frame of a temporary too ("_f$12", "??_f$1"), whose name alone
  // does not
  const cg_symbol *owner = s->owner ? s->owner : frame_owner(s->name);
  return owner && own(owner);
}

void emit_global_decl(const cg_symbol *s) {
  if (!module_symbol_kept_local(s)) out_printf("\tglobal\t%s\n", s->name.c_str());
  // An absolute function is a label of its code (its entry gives the linker its
  // address through <name>_absaddr).
  if (!(s->flags & SF_ABSOLUTE) || is_function_type(s->type)) return;
  out_printf("%s\tset\t0x%lX\n", s->name.c_str(), static_cast<unsigned long>(s->address));
}

void emit_space(uint32_t n) { out_printf("\tds\t%u\n", n); }

namespace {

// In the main module's build: whether another module takes the function's address (the
// driver names the entries that the other modules' objects use, -Bfp_<name>).
bool entry_taken_elsewhere(const cg_symbol *f) {
  return !module_without_main && extern_name_list && hash_lookup(extern_name_list, ("fp_" + f->name.str()).c_str());
}

// The functions that have an entry in the function table, in the table's order. When
// other modules share the program, an entry names the function across modules: the main
// module's build writes the entries of every function with a name that any module takes
// the address of, a module without main only those of its static functions, and names
// the others' entries.
std::vector<const cg_symbol *> function_table_targets() {
  std::vector<const cg_symbol *> targets;
  for (const cg_symbol *f : function_list)
    if (((f->flags2 & S2_PTR_TARGET) || entry_taken_elsewhere(f)) && is_function_type(f->type) &&
        (!module_without_main || f->storage == SK_STATIC))
      targets.push_back(f);
  // a function at a number whose address a pointer holds: each module's part of the
  // table has the entry of its own
  for (const auto &at : absolute_function_symbols())
    if (at.second->flags2 & S2_PTR_TARGET) targets.push_back(at.second);
  // The main module writes the entries of the functions that it takes the address of
  // and another module (or assembly) defines, also where no object of this build says
  // that there are other modules (the main module compiled on its own).
  if (module_without_main) return targets;
  for (const cg_symbol *f : declared_objects)
    if ((f->flags2 & S2_PTR_TARGET) && is_function_type(f->type) && !f->fn().func && !(f->flags & SF_MADE_UP))
      targets.push_back(f);
  return targets;
}

// The entries that the main module's build writes for the other modules: functions that
// it neither defines nor takes the address of, by name.
std::vector<std::string> entries_for_other_modules() {
  std::vector<std::string> names;
  if (module_without_main || !extern_name_list) return names;
  vector *keys = hash_keys(extern_name_list);
  for (uint32_t i = 0; i < vector_count(keys); i++) {
    std::string name = static_cast<const char *>(vector_get(keys, i));
    if (name.rfind("fp_", 0) != 0) continue;
    const cg_symbol *f = cg_find_key(name.substr(3));
    if (f && (f->fn().func || (f->flags2 & S2_PTR_TARGET))) continue;  // written with this build's own
    names.push_back(name.substr(3));
  }
  vector_free(keys);
  std::sort(names.begin(), names.end());
  return names;
}

// The entries that a module without main takes from the main module's build.
void name_outside_entries() {
  if (!module_without_main) return;
  for (const cg_symbol *f : declared_objects)
    if ((f->flags2 & S2_PTR_TARGET) && is_function_type(f->type) && f->storage != SK_STATIC && !(f->flags & SF_MADE_UP))
      out_printf("\tglobal\tfp_%s\n", f->name.c_str());
}

// One byte moved between two blocks whose banks the linker decides.
void move_byte(const std::string &from, const std::string &to, uint32_t offset) {
  const char *mask = chip_params.family == FAMILY_QEL12 ? "01fh" : "07fh";
  out_printf("\tbanksel\t%s\n\tmovf\t(%s+%u)&%s,w\n", from.c_str(), from.c_str(), offset, mask);
  out_printf("\tbanksel\t%s\n\tmovwf\t(%s+%u)&%s\n", to.c_str(), to.c_str(), offset, mask);
}

// The entry of a function at a number that a pointer shares with other functions: the
// call stored the arguments in the block of the group's home (never in W: the functions
// that pointers reach take their parameters in memory); the routine reads them at the
// same offsets in its own block and leaves there a result wider than W, which the caller
// reads in the home's.
void emit_entry_stub(cg_symbol *at) {
  const std::string from = func_param_symbol(param_block_home(at))->name.str(), to = func_param_symbol(at)->name.str();
  set_output_psect_named("fpstubs", "local,class=CODE,delta=2");
  out_printf("stub_%s:\n", symbol_asm_name(at).c_str());
  for (uint32_t k = 0; k < at->fn().call_size[0]; k++) move_byte(from, to, k);
  out_printf("\tfcall\t%s\n", symbol_asm_name(at).c_str());
  cg_type *ft = function_type_of(at->type);
  const int64_t result = ft ? type_size(type_target(ft)) : 0;
  if (result > result_bytes_in_w())
    for (uint32_t k = 0; k < static_cast<uint32_t>(result); k++) move_byte(to, from, k);
  out_printf(chip_params.family == FAMILY_QEL12 ? "\tretlw\t0\n" : "\treturn\n");
}

// The function table: a function pointer holds the low address of its function's entry
// "fp_<name>: ljmp <name>". The table's psect starts a 256-word block, so one high
// address (that of fpbase) serves every entry. Offset 0 is no entry, so that a null
// pointer names no function: off the enhanced family it is fpcall, the jump through W
// that a call through a pointer calls with PCLATH (QEL12: the page bits) already on the
// table. QEL12's table lies in an entry psect, in the low half of a page, where a write
// to PCL can land. The modules of a program each add their part to the one table: each
// part starts with its own fpbase and fpcall (a module's are its own labels), so that
// offset 0 is never an entry, and any part's fpbase has the table's high address.
void emit_function_table() {
  std::vector<const cg_symbol *> targets = function_table_targets();
  std::vector<std::string> others = entries_for_other_modules();
  const bool shared = other_modules_share_program();
  const cg_symbol *outside = outside_function_if_made();
  name_outside_entries();
  bool table = !targets.empty() || !others.empty() || (outside && outside->fn().call);
  const char *global = module_without_main ? "" : "\tglobal\tfpbase\n";
  if (!table) {
    out_printf("%sfpbase equ 0\n", global);
    return;
  }
  set_output_psect(PSK_FUNCTAB);
  out_printf("%sfpbase:\n", global);
  if (chip_params.family != FAMILY_QEL14E) out_printf("%sfpcall:\n\tmovwf\tpcl\n", module_without_main ? "" : "\tglobal\tfpcall\n");
  else out_printf("\tretlw\t0\n");
  for (const cg_symbol *f : targets) {
    if (f->flags & SF_ABS_PSEUDO) {
      const std::string name = symbol_asm_name(f);
      const bool stub = needs_entry_stub(const_cast<cg_symbol *>(f));
      out_printf("fp_%s:\n\tljmp\t%s%s\n", name.c_str(), stub ? "stub_" : "", name.c_str());
      continue;
    }
    // another module's function: its module may hold its address as well
    if ((shared || !f->fn().func) && f->storage != SK_STATIC) out_printf("\tglobal\tfp_%s\n", f->name.c_str());
    if (!f->fn().func) out_printf("\tglobal\t%s\n", f->name.c_str());
    // A function that nothing calls has no code, but its address is still a pointer
    // of its own, unequal to null and to every other function's.
    if (f->flags2 & S2_NOT_EMITTED) out_printf("fp_%s:\n\tretlw\t0\n", f->name.c_str());
    else out_printf("fp_%s:\n\tljmp\t%s\n", f->name.c_str(), f->name.c_str());
  }
  for (const std::string &name : others)
    out_printf("\tglobal\tfp_%s\n\tglobal\t%s\nfp_%s:\n\tljmp\t%s\n", name.c_str(), name.c_str(), name.c_str(), name.c_str());
  for (const cg_symbol *f : targets)
    if ((f->flags & SF_ABS_PSEUDO) && needs_entry_stub(const_cast<cg_symbol *>(f))) emit_entry_stub(const_cast<cg_symbol *>(f));
}

}  // namespace

bool check_function_table() {
  // offset 0 is fpcall (retlw 0 on the enhanced family)
  uint32_t at = 1;
  for (const cg_symbol *f : function_table_targets()) {
    if (at > 255) {
      set_position_of_symbol(f);
      message(1663, symbol_c_name(f).c_str(), at);
      return false;
    }
    at += (f->flags2 & S2_NOT_EMITTED) ? 1 : long_jump_words();
  }
  return true;
}

namespace {

// What the code names but another module defines (an assembly routine, a C module
// compiled on its own, a library object): a function called here without a body, with
// the parameter area that its callers fill, and an extern object read or written here.
// The assembler takes them as external symbols.
void declare_outside_symbols() {
  for (const cg_symbol *s : declared_objects) {
    if (s->storage != SK_EXTERN || (s->flags & (SF_MADE_UP | SF_ABSOLUTE))) continue;
    if (is_function_type(s->type)) {
      if (s->fn().func || s->ref_count == 0 || (s->flags2 & S2_INLINE)) continue;
      out_printf("\tglobal\t%s\n\tglobal\t?%s\n", s->name.c_str(), s->name.c_str());
    } else if ((s->flags & SF_UNDEFINED) && (s->flags & SF_EXTERN_USED)) {
      out_printf("\tglobal\t%s\n", s->name.c_str());
    }
  }
  for (const std::string &entry : table_entries_of_other_modules()) out_printf("\tglobal\t%s\n", entry.c_str());
  // A function at a number: its name stands for the number, or on QEL12, whose calls
  // reach only the first half of a page, for a jump to it in the entry psect. Its
  // parameter area is the assembly's.
  for (const auto &at : absolute_function_symbols()) {
    cg_symbol *s = at.second;
    if (s->ref_count == 0) continue;
    if (chip_params.family == FAMILY_QEL12 && (at.first & 0x100)) {
      set_output_psect(PSK_JMPTAB);
      out_printf("%s:\n\tljmp\t0%Xh\n", symbol_asm_name(s).c_str(), at.first);
    } else {
      out_printf("%s\tequ\t0%Xh\n", symbol_asm_name(s).c_str(), at.first);
    }
    if (s->fn().param_area || needs_entry_stub(s)) out_printf("\tglobal\t%s\n", func_param_symbol(s)->name.c_str());
  }
}

}  // namespace

void emit_file_end() {
  out_flush();
  declare_outside_symbols();
  // Without a common area big enough the temporaries have no address: the code that
  // names them cannot be linked, so the run fails here with the reason.
  if (!temp_low && temporaries_named) message(1662, temp_bytes() + bytes_below_temps());
  if (temp_low) {
    uint32_t low = temp_low;
    uint32_t below = bytes_below_temps();
    out_printf("\tglobal\tbtemp\n");
    out_printf("\tbtemp set 0%0Xh\n", low);
    out_printf("\n\tDABS\t1,%lu,%u\t;%s\n", static_cast<unsigned long>(low - below), temp_bytes() + below, "btemp");
    // the names of the sizes that the reserved bytes hold
    out_printf("\tglobal\twtemp0\n\twtemp0 set btemp\n");
    if (temp_bytes() >= 4) {
      out_printf("\tglobal\twtemp1\n\twtemp1 set btemp+2\n");
      out_printf("\tglobal\tttemp0\n\tttemp0 set btemp\n");
      out_printf("\tglobal\tltemp0\n\tltemp0 set btemp\n");
    }
    if (literal_temp_reserved) out_printf("\tglobal\t%s\n\t%s set btemp-%u\n", LITERAL_TEMP, LITERAL_TEMP, TEMP_BYTES_BELOW + 1);
  }
  emit_function_table();
  out_printf("\tfile \"\"\n\tline\t0\n");
  out_printf("\tend\n");
  out_flush();
}
