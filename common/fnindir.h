// The numbers of a module's FNINDIR lines (the calls through pointers of a module
// compiled on its own, and where it stores the functions it is handed), which the main
// module's build and the driver read from the objects.
#pragma once
#include <cstdint>

// A module's call through its parameter k (FNINDIR number OUTSIDE_CALL_PARAM | k) reaches
// what its callers pass there; a call through a slot (OUTSIDE_CALL_SLOT | slot), what
// the callers of the functions that fill the slot pass there (each function's line
// OUTSIDE_SLOT_FILL | slot * OUTSIDE_SLOT_PARAMS | k, k its parameter); another call,
// any function of its shape. Slots are numbered within one module's object.
constexpr uint32_t OUTSIDE_CALL_PARAM = 0x8000;
constexpr uint32_t OUTSIDE_CALL_SLOT = 0x2000;
constexpr uint32_t OUTSIDE_SLOT_FILL = 0x4000;
constexpr uint32_t OUTSIDE_SLOT_PARAMS = 32;
constexpr uint32_t OUTSIDE_SLOT_COUNT = 0x2000 / OUTSIDE_SLOT_PARAMS;
// A global object that holds function pointers, which any module may write, fills the
// slot with what it holds (the line of the object, k OUTSIDE_SLOT_OBJECT; the shared
// area's label for data of unknown place); a module stores what the slot's lines name
// into the object: functions by name (k OUTSIDE_SLOT_FUNCTION) and its parameters. An
// object that a module stores what it cannot tell into is open (its line
// OUTSIDE_OBJECT_OPEN | shape): a call through it may reach any function of that shape.
constexpr uint32_t OUTSIDE_SLOT_OBJECT = 31;
constexpr uint32_t OUTSIDE_SLOT_FUNCTION = 30;
constexpr uint32_t OUTSIDE_OBJECT_OPEN = 0xE000;
// A call through a member of the data that the caller's parameter k points to (a
// structure that another module hands in): what the main module's calls hand in there
// holds, and what any module stores into data of unknown place.
constexpr uint32_t OUTSIDE_CALL_PARAM_DATA = 0xC000;
// A module's line for a parameter k of its function whose value (a function of another
// module) may be kept somewhere other than the parameter and the calls that take it:
// stored into data, returned, or handed on to code that the module does not hold.
constexpr uint32_t OUTSIDE_PARAM_KEPT = 0xA000;

// Whether the line is a call through a pointer (not a store of what the function is
// handed, which takes no level of the return stack).
constexpr bool outside_line_calls(uint32_t n) {
  const uint32_t kind = n & OUTSIDE_OBJECT_OPEN;
  return kind == 0 || kind == OUTSIDE_CALL_SLOT || kind == OUTSIDE_CALL_PARAM || kind == OUTSIDE_CALL_PARAM_DATA;
}
