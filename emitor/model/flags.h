// Every flag bit of the code generator's program model, by name: the two flag words of
// cg_symbol, the flag word of cg_type and the flag word of cg_node. The stages that set
// and test them live in many modules; naming each bit once here keeps them in step.
#pragma once
#include <cstdint>

// ---- cg_symbol::flags (the first flag word) ----
enum : uint32_t {
  SF_REG_STATE = 0xF,           // low four bits: the register state
  SF_REG_HELD = 0x6,            //   register state: held in a register
  SF_REG_RELEASED = 0x9,        //   register state: released
  SF_ASSIGNED = 0x4,            // some assigning operator writes the object
  SF_EXTERN_USED = 0x2,         // an extern object referenced from code
  SF_REG_PARAM = 0x8,           // register parameter
  SF_VARIADIC = 0x10,           // variadic function
  SF_CALLED_BY_PTR = 0x20,      // function called through a pointer
  SF_OFFSET_OPERAND = 0x20,     // variable used as an offset added to a pointer
  SF_PARAM = 0x40,              // parameter; for a function: it has a prototype
  SF_PROTOTYPE = 0x40,
  SF_SET_BY_EQUALS = 0x44,      // written by a plain "=" (SF_PARAM | SF_ASSIGNED)
  SF_ABSOLUTE = 0x80,           // at an absolute address
  SF_LIBRARY = 0x100,           // defined by a library module pulled for a name in use
  SF_MADE_UP = 0x400,           // made by the code generator itself
  SF_SPACE_TARGET = 0x800,      // pointer parameter given its memory-space target
  SF_SDB_WRITTEN = 0x1000,      // written to the debug-symbol file
  SF_IN_PARAM_BLOCK = 0x4000,   // lives in the parameter block of its function
  SF_FRAME_AREA = 0x8000,       // parameter-area or auto-area symbol
  SF_UNDEFINED = 0x10000,       // declared but not defined
  SF_UNADDRESSABLE = 0x20000,   // target that cannot be addressed
  SF_NO_SIZE_OF = 0x40000,      // function without a size-of directive on the 12-bit family
  SF_STRING = 0x80000,          // string literal
  SF_ABS_PSEUDO = 0x100000,     // absolute pseudo symbol
  SF_AUTO_REPORTED = 0x200000,  // message 1257 already given for this auto
  SF_RETURNED = 0x800000,       // object returned by a return statement
  SF_MEMBER_COPY = 0x2000000,   // member copy of a structure variable
  SF_IN_LIBRARY_DIR = 0x4000000 // named in a library directory
};

// ---- cg_symbol::flags2 (the second flag word) ----
enum : uint32_t {
  S2_REFERENCED = 0x1,          // referenced; for a parameter: lives in the parameter block
  S2_IN_REG = 0x2,              // held in a register
  S2_REG_LOADED = 0x4,          // register copy loaded
  S2_PARAM_IN_REG = 0x6,        // parameter held in its argument register
  S2_NOT_PLAIN_CALL = 0x8,      // function that ends the scan of _main's leading statements
  S2_EXTERNAL_REF = 0x10,       // referenced from outside the program's C code
  S2_UNUSED = 0x20,             // object never read; function never called
  S2_PARAM = 0x40,              // parameter
  S2_SIZE_SEEN = 0x80,          // pointer object named by sizeof: keeps its declared width
  S2_PTR_TARGET = 0x100,        // target of some pointer
  S2_INLINE = 0x800,            // inline function
  S2_NOT_START_VALUE = 0x2000,  // global object that _main's leading statements use otherwise than by "="
  S2_REENTRANT = 0x4000,        // uses the reentrant model
  S2_PARAMS_IN_MEMORY = 0x8000, // function that takes every parameter in memory, none in W
  S2_NOT_EMITTED = 0x40000,     // function whose code is not written
  S2_ALWAYS_PLACED = 0x1000000, // placed whether referenced or not
  S2_LAID_OUT = 0x2000000,      // compiled-stack frame laid out in this iteration
  S2_REWRITE_TEMP = 0x4000000,  // temporary that a rewrite of the trees makes (anew each time)
  S2_SHARED_POINTER = 0x8000000 // pointer object that other modules name: as wide as they take it
};

// ---- cg_type::flags ----
enum : uint32_t {
  TF_REACHES_FUNC = 0x2,        // a function type is reached through pointer/array/qualifier levels
  TF_NO_FUNC = 0x4,             // cached answer: no function type is reached
  TF_POINTER = 0x8,             // pointer
  TF_VARIADIC = 0x10,           // variadic function
  TF_INHERITED = 0x1E,          // bits that derived types take over from their base
  TF_COMPARING = 0x200,         // recursion guard of types_match
  TF_UNION = 0x800,             // union (struct kind)
  TF_SDB_POSITION = 0x1000,     // position record written to the debug-symbol file
  TF_SDB_ENUM = 0x2000          // the enum's record written to the debug-symbol file
};

// ---- cg_node::flags ----
enum : uint32_t {
  NF_ARGS_ORDERED = 0x4,        // argument stores already ordered
  NF_BANK_PAIR = 0x8,           // a widened one-byte pointer whose high byte lowering has set
  NF_PLACE_WIDTH = 0x10,        // a pointer converted to the width of the place that takes it
  NF_QUIET = 0x40,              // no constant-condition or range warning for this node
  NF_OVERLAP = 0x200,           // operands known to overlap
  NF_INDEPENDENT = 0x400,       // operands known not to overlap
  NF_LIVE = 0x2000,             // taken from the pool and not yet freed
  NF_EFFECTS = 0x4000,          // has outside effects (computed by lowering)
  NF_SEQUENCED = 0x8000         // statement whose evaluation is a sequence point
};
