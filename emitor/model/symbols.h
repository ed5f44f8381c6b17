// The code generator's symbol table: one cg_symbol for every named thing of the program
// (variables, functions, parameters, autos, typedefs, tags and members, enum constants,
// basic type names) and for what the code generator makes itself (string literals, frame
// areas, temporaries, absolute objects). Symbols are hashed by the name as read in 101
// chains with inner scopes first; they live until the program ends.
//
// Also here: the current position and the per-function context that symbol creation and
// node building read (the reader keeps them up to date).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bitset.h"
#include "flags.h"
#include "sym_text.h"
#include "symbol_list.h"
#include "types.h"

struct cg_region;    // regions and psects
struct pointer_info; // pointer target sets
struct func_info;    // whole-program record of a function
struct call_node;    // call-graph node
struct cg_node;

enum storage_kind : uint8_t {
  SK_NONE = 0,  // none, typedef
  SK_PARAM = 1,
  SK_AUTO = 2,
  SK_REGISTER = 3,
  SK_EXTERN = 4,
  SK_STATIC = 5
};

enum : char {
  CL_OBJECT = 'F',    // variable or function; also frame and temporary symbols
  CL_STRUCT = 'D',    // struct or union tag
  CL_ENUM = '>',      // enum tag
  CL_TYPENAME = 'N',  // typedef or basic type name
  CL_FORWARD = 'X'    // a block's extern declaration: the name stands for the global (alias)
};

// What only functions have (and function pointers, whose parameters have symbols too):
// the call graph's and the whole-program stage's records, the frame and its sizes, the
// lists of the function's symbols.
struct function_part {
  bitset *reg_use = nullptr;    // registers a function uses (made when its code is measured)
  bitset *regs_used = nullptr;  // registers already used (code selector)
  // What the regsused pragma names: registers the function uses beyond what its own code
  // shows (its assembly, for one), kept across the measuring passes that remake reg_use.
  const bitset *pragma_reg_use = nullptr;
  // The registers that the varregs pragma leaves to the function's variables; null: any.
  const bitset *variable_regs = nullptr;
  func_info *func = nullptr;
  call_node *call = nullptr;
  cg_symbol *param_area = nullptr;  // "?" symbol of a function
  cg_symbol *auto_area = nullptr;   // "??" symbol of a function
  symbol_list params, autos, local_statics, kept_temps;
  // A variadic function that copies its parameters on entry: the auto that holds its
  // variable arguments, which the code reads in their place.
  cg_symbol *variable_copy = nullptr;
  // An absolute function's code address (its address field is its frame's once laid out).
  uint32_t code_address = 0;
  uint32_t printf_mask = 0;
  uint32_t call_size[2] = {0, 0};
  // Frame sizes of a function (compiled stack)
  int32_t param_size = 0;
  int32_t param_extra = 0;  // extra parameter-block size
  int32_t temp_size = 0;
  int32_t save_size = 0;
  // The block of temporaries and save slots where the layout cut it in pieces (a frame
  // spread over QEL12's small banks): each piece after the first, from its first byte,
  // has a label of its own. Empty: one block at the auto area.
  std::vector<std::pair<uint32_t, cg_symbol *>> temp_pieces;
  // Byte boundaries of that block that a temporary of the last code pass spans (k: the
  // boundary before byte k): no piece may start there.
  std::vector<bool> temp_joins;
  // Every byte where a layout started a piece: no temporary spans one, so that the code
  // written, whose frame the last layout cut, takes its temporaries where the measuring
  // before that layout took them.
  std::vector<uint32_t> temp_cuts_avoided;
};

// What a few kinds of symbols have: struct tags, members and their copies, structure
// variables, pointers with a proxy, initialised scalars, enum constants, the locals of
// functions copied for interrupt levels.
struct rare_part {
  cg_symbol *alias = nullptr;    // equal struct tag read earlier
  cg_symbol *pointee = nullptr;  // "sp_" proxy
  symbol_list member_copies;     // of a structure variable, in member order
  // A function that runs at several interrupt levels, and each of its parameters and
  // autos: the symbol of each level's copy, by level number (null where none; the source
  // at its lowest level). Shared by the copies.
  std::vector<cg_symbol *> *level_copies = nullptr;
  cg_node *const_value = nullptr;  // the initial value of a scalar, when the initialiser gives one
  // A parameter of a function that copies its parameters on entry: the auto that the
  // function's code reads and writes in its place.
  cg_symbol *entry_copy = nullptr;
  int32_t fixed_reg = 0;
  int32_t bit_width = 0;
  int32_t bit_offset = 0;
  int32_t value = 0;  // enum constant
};

// A part of a symbol that most symbols (parameters, autos and frame areas) leave empty:
// it lies apart and is made by the first write to one of its fields. Reading an absent
// part gives one with every field empty. A copy of a symbol gets a copy of the part, as
// it would if the fields lay in the symbol itself.
template <class T> class symbol_part {
 public:
  symbol_part() = default;
  symbol_part(const symbol_part &o) : p_(o.p_ ? new_part(*o.p_) : nullptr) {}
  symbol_part &operator=(const symbol_part &o) {
    if (this == &o) return *this;
    if (!o.p_)
      p_ = nullptr;
    else if (p_)
      *p_ = *o.p_;
    else
      p_ = new_part(*o.p_);
    return *this;
  }
  bool exists() const { return p_ != nullptr; }
  const T &get() const { return p_ ? *p_ : none(); }
  T &make() {
    if (!p_) p_ = new_part(none());
    return *p_;
  }

 private:
  static T *new_part(const T &from);  // from a pool kept to the end of the run
  static const T &none() {
    static const T empty;
    return empty;
  }
  T *p_ = nullptr;
};
template <> function_part *symbol_part<function_part>::new_part(const function_part &from);
template <> rare_part *symbol_part<rare_part>::new_part(const rare_part &from);

// The fields lie largest first, so that the symbol has no padding between them: a
// program has a symbol for every parameter and auto.
struct cg_symbol {
  sym_text name;          // assembly-level name
  sym_text key_name;      // the name as read, under which it is hashed
  sym_text c_name;        // C-level name for messages, reports and the debug file (may be empty)
  const char *file = nullptr;  // declaration position (an interned name)
  cg_symbol *hash_link = nullptr;
  cg_type *type = nullptr;
  cg_region *region = nullptr;
  cg_symbol *owner = nullptr;       // function of a local; variable of a member copy
  pointer_info *ptr = nullptr;
  symbol_part<function_part> fpart;  // fn() to read, make_fn() to write
  symbol_part<rare_part> rpart;      // rare() to read, make_rare() to write
  int32_t line = 0;
  int32_t input = 0;      // number of the intermediate file it came from
  uint32_t flags = 0;     // SF_* (flags.h)
  uint32_t flags2 = 0;    // S2_*
  uint32_t serial = 0;
  int32_t reg = 0;        // register holding it
  int32_t depth = 0;      // block depth of its declaration (0 file scope)
  uint32_t address = 0;
  int32_t offset = 0;     // byte offset of a member; frame offset of a local
  int32_t param_pos = 0;
  uint32_t label = 0;       // label number given by the declaration reader
  uint32_t ref_count = 0;
  uint16_t level_mask = 0;  // interrupt-level mask
  uint16_t last_mask = 0;   // mask of the last walk that reached it
  char cls = 0;           // CL_*
  storage_kind storage = SK_NONE;
  uint8_t reg_size = 0;   // small_symbol_size: its size when below 4 bytes, else 0
  bool bitfield : 1 = false;  // member that is a bit-field
  // Declared as an array of one element, which is read as the element itself: its initial
  // value has one level of brackets more than its type.
  bool one_element : 1 = false;
  // The placement messages given about it (REPORTED_*): placement and the layout run in
  // every round of the allocation loop, and each message is given once. It shares the
  // last byte, which keeps the symbol at a multiple of eight bytes.
  uint8_t reported : 4 = 0;

  const function_part &fn() const { return fpart.get(); }
  function_part &make_fn() { return fpart.make(); }
  const rare_part &rare() const { return rpart.get(); }
  rare_part &make_rare() { return rpart.make(); }
};

// Sets a field of the rare part; a zero, which an absent part reads anyway, makes none.
template <class F> void set_rare(cg_symbol *s, F rare_part::*field, F v) {
  if (v != F{} || s->rpart.exists()) s->make_rare().*field = v;
}

enum : uint8_t { REPORTED_NO_REGION = 1, REPORTED_NO_FRAME_ROOM = 2, REPORTED_NO_PARAM_ROOM = 4, REPORTED_NO_AUTO_ROOM = 8 };

// True the first time for a symbol and kind of placement message, false after.
inline bool first_report(cg_symbol *s, uint8_t kind) {
  if (s->reported & kind) return false;
  s->reported |= kind;
  return true;
}

// ---- current position and per-function context ----
extern const char *cur_file;      // current source file (interned; "" when none)
extern int32_t cur_line;
extern int32_t cur_input;         // number of the intermediate file being read
extern int32_t cur_depth;         // block depth
extern cg_symbol *cur_function;   // function being read or compiled
extern uint16_t cur_level_mask;   // interrupt-level mask of the code being made
// The interrupt level (0: main) of the function whose trees are being made: make_ident
// gives that level's copy of a symbol that has per-level copies.
extern int32_t cur_code_level;

const char *intern_file_name(const char *name);  // stable copy kept for the run

// Start-up: the basic types and their symbols (class 'N', debug-record mark set).
void init_symbols();

cg_symbol *cg_new_symbol();
cg_symbol *cg_find_symbol(const std::string &name);    // by assembly name
cg_symbol *cg_lookup_symbol(const std::string &name);  // by key name; made when absent
cg_symbol *cg_find_key(const std::string &name);       // by key name; null when absent
cg_symbol *cg_lookup_at_depth(const std::string &name, char cls, int32_t depth);
cg_symbol *cg_enter_declared(cg_symbol *s);
// In the block at depth, the global's name is the global again, past any local that hides it.
void cg_forward_in_block(cg_symbol *global, int32_t depth);
void cut_symbols_deeper(int32_t depth);  // closing a block
uint32_t symbol_chain(std::string_view name);  // 0..100
cg_symbol *symbol_chain_head(uint32_t chain);

// Assembly names in use, for clashes of static names.
bool asm_name_in_use(const std::string &name);
void note_asm_name(cg_symbol *s);

cg_symbol *new_fake_symbol();
// A new symbol with every field of s but its serial number, names (asm and key name
// both), position in the hash chains and what is its alone: register sets, function
// and call-graph records, frame symbols, member copies, temporaries.
cg_symbol *copy_symbol(const cg_symbol *s, const std::string &name);
// The copy of s for interrupt level n, or s itself when it has none there.
cg_symbol *level_copy(cg_symbol *s, int32_t n);
cg_symbol *make_memory_symbol(const std::string &name, uint32_t qualifiers, uint32_t size, uint32_t address);
cg_symbol *absolute_function(uint32_t address, cg_type *type);
const std::map<uint32_t, cg_symbol *> &absolute_function_symbols();  // by address
cg_symbol *string_symbol(long number);

// Next label number. The numbers of each construct stay below the next band of
// 100000000, so running out is fatal (message 1400) rather than a silent reuse.
uint32_t new_label_number();
extern uint32_t label_counter;  // the last number handed out
enum : uint32_t { LABEL_BAND = 100000000 };
// The band of the jump-table entries and return points of calls without the stack:
// above the labels read from the input and the simplifier's bands (simplify/lower.h),
// which end below it, so that a return point never takes the number of a label of the
// function's own code.
enum : uint32_t { BAND_STACKLESS_CALL = 1000000000 };

void make_frame_symbols(cg_symbol *function);
cg_symbol *func_param_symbol(cg_symbol *function);
cg_symbol *func_auto_symbol(cg_symbol *function);
// Where a byte of the function's block of temporaries and save slots lies: the label of
// its piece and the offset from it.
struct temp_byte_place {
  cg_symbol *area;
  int32_t offset;
};
temp_byte_place temp_byte(cg_symbol *function, int32_t byte);
// The label of a piece after the first (numbered from 1; made on first use).
cg_symbol *temp_piece_symbol(cg_symbol *function, size_t piece);
// The bytes that a piece's label (or the auto area, the first piece) stands for.
uint32_t temp_piece_bytes(const cg_symbol *area);
cg_symbol *new_temp_symbol(cg_symbol *function, cg_node *node, bool keep);
void params_from_prototype(cg_symbol *function);
void function_pointer_params(cg_symbol *pointer);
cg_symbol *member_symbol(cg_symbol *variable, cg_symbol *member);

// Names the declaration reader gives: a local static, or a parameter or auto of a
// function without the reentrant model, "main@x" from function _main and object _x
// ("main@x_<serial>" when that assembly name is taken); a nested static function F<n>
// joined to its function's name; struct tags "S<serial>" and "S<serial><tag>"; members
// "<tag>$<index>" and "<tag>$<source name>".
std::string local_name(const cg_symbol *function, const cg_symbol *s);
std::string nested_function_name(const cg_symbol *function, const cg_symbol *s);
std::string struct_tag_name(const cg_symbol *tag, const std::string &source_tag = "");
std::string member_name(const std::string &tag_name, int index);
std::string member_name(const std::string &tag_name, const std::string &source_name);

std::string symbol_c_name(const cg_symbol *s);
std::string symbol_asm_name(const cg_symbol *s);
std::string unique_static_name(const cg_symbol *s);
std::string level_prefix(uint16_t mask);
void symbol_set_reg(cg_symbol *s, int32_t reg);
void symbol_clear_reg(cg_symbol *s);
void set_position_of_symbol(const cg_symbol *s);

// The register of a parameter, chosen by the target's rules (0: in memory). Until the
// target predicates are installed no parameter travels in a register.
extern int32_t (*choose_arg_reg_hook)(cg_symbol *param, int32_t index);
int32_t assign_param_regs(cg_symbol *function);

// Regions that symbol creation refers to (set by the region set-up).
extern cg_region *region_code;
extern cg_region *region_null;

uint8_t small_symbol_size(const cg_symbol *s);
// A function whose type carries the interrupt qualifier.
bool is_interrupt_function(const cg_symbol *f);
// A helper of the run-time library, which the rewrites call: its C name is reserved ("__").
bool is_run_time_helper(const cg_symbol *f);
