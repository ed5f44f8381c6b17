// The compiled stack: parameters, autos and temporaries of functions that do not use the
// reentrant model live in fixed frames, laid out over the call graph so that a function's
// frame lies above the frames of everything it calls, and functions that are never active
// together share bytes; within one frame, so do autos whose lives never meet (sharing.h).
// Interrupt trees lie above the whole tree of main, since an interrupt may come at any
// time.
//
// Call after the call graph is entered and every function's sizes are known (the
// measuring pass); `functions` are the live ones.
#pragma once
#include <cstdint>
#include <vector>

struct cg_symbol;

// True when the frames found no room around the global objects as placed, but would
// around another placement: the objects are to be placed again (keep_room_for_frames
// says around what) and the frames laid out anew. Only where may_ask_room; otherwise,
// and when that does not help either, what does not fit is reported.
bool layout_compiled_stack(const std::vector<cg_symbol *> &functions, bool may_ask_room = false);
// Message 1361 for every function with a frame that runs at two interrupt levels (main
// is level 0) whose calls may overlap and that got no per-level copy (see
// split_interrupt_functions): one frame cannot serve both. The level masks are
// computed first. True when one was met.
bool report_shared_frames(const std::vector<cg_symbol *> &functions);
// The bytes that a function's autos take in its frame: those emptied by the per-function
// pass or held in registers take none, those that lie in another's bytes (sharing.h) none
// of their own.
uint32_t auto_frame_bytes(const cg_symbol *function);
struct cg_region;
// A function's frame in one auto space: its lowest address there and the bytes it spans.
struct frame_area {
  const cg_region *space;
  uint32_t start, size;
};
// The parts of a function's frame by auto space, in the order of the auto spaces (none
// for a function whose frame is empty or that uses the reentrant model).
const std::vector<frame_area> &frame_areas(const cg_symbol *function);
// The highest end of any frame in an auto space (0 for a space that holds none).
uint32_t compiled_stack_end(const cg_region *space);
// The argument area that every module shares for the calls that may lead from one
// module into another ("fpextern" and the functions of its group take their parameters
// and results there): an overlaid psect "fpargs" of the first bank, which the linker
// makes as large as the largest module's part. place_outside_area gives "fpextern"'s own
// area its place there and its size (the largest call through it).
cg_region *shared_argument_region();
void place_outside_area();
// The bytes of the shared area that the program needs (the largest parameter block or
// result of the functions that take theirs there, of the calls through "fpextern", and
// what the other modules' builds ask for, -N__pfpargs), taken off the first bank before
// anything is placed. Its size, which a module without main names (FNSIZE of the
// psect's label) for the main module's build.
constexpr const char *SHARED_AREA_LABEL = "__pfpargs";
uint32_t reserve_shared_argument_area(const std::vector<cg_symbol *> &functions);
