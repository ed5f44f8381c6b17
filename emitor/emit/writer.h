// The assembly writer's pieces around the code of the functions: function entry and exit,
// declarations and labels of objects, reserved space, and the end of the file with the
// code generator's temporaries.
#pragma once
#include <cstdint>
#include <string>

struct cg_symbol;

void emit_function_entry(cg_symbol *function);
void emit_function_exit(cg_symbol *function);
// QEL12 functions that can be called are entered through a jump in the entry psect.
bool has_entry_trampoline(const cg_symbol *function);
// The label where the function's own code begins (the trampoline's target, or its name).
std::string code_start_label(const cg_symbol *function);
// QEL12 with the no-stack option: the call of a function called without the stack
// (called_without_stack of conditions.h): its return slot, the jump to it, and the entry
// of the jump table that brings it back, written in place of fcall.
void emit_stackless_call(const cg_symbol *callee);
// An interrupt function's context (14-bit family): W into saved_w, a byte of common
// memory of its own; then, counted up from slot 0, STATUS, FSR (when the function uses
// it), PCLATH and the temporaries' bytes (when it uses them) into save slots above the
// function's frame. The restore takes the
// slots back in the opposite order, W last, and returns with retfie.
enum : uint32_t { REG_SAVE_W = 0xFFFFFFFFu };
void emit_context_save(uint32_t slot, cg_symbol *function);
void emit_context_restore(uint32_t slot, cg_symbol *function);
void emit_global_decl(const cg_symbol *s);
// True for a symbol of the run-time library in a module without main, which stays local.
bool module_symbol_kept_local(const cg_symbol *s);
void emit_space(uint32_t n);
void emit_file_end();
// A function pointer holds the low byte of its function's entry in the function table,
// which starts a 256-word block: message 1663 for the first function whose entry would
// start past it. False when one was met.
bool check_function_table();

// The temporaries btemp.. in common memory: four bytes on QEL12, where autos may be held
// in them, two on the 14-bit families, whose code uses no more. Off the enhanced family
// the byte below btemp belongs to them too (the start-up clear and copy routines keep
// their end address there).
uint32_t temp_bytes();
enum : uint32_t { TEMP_BYTES_BELOW = 1 };
// Takes the temporaries' bytes off the top of common memory before anything is placed.
// On QEL12 they are also the registers that autos may be held in (the argument register
// block of choose_arg_reg).
void reserve_temporaries();
// The common-memory region that holds the temporaries; none when no common memory does.
struct cg_region;
cg_region *temporaries_region();
