// The whole-program record of a function, made when the reader meets the first record of
// its body, and the call graph of the program: one call_node per function and per
// function-pointer variable, joined by call edges (mask 1: caller to callee, caller to
// the pointer it calls through, pointer to each function it may point to) and argument
// edges (mask 2). The reader fills in what it reads (the node sequences of the
// statements, the level masks); the whole-program stage enters the calls.
//
// Order for a caller: callgraph_node(nullptr) makes the universe; add_call (or
// rebuild_calls) enters the calls; compute_call_closure then answers which functions
// each function reaches, and enters the argument edges that rebuild_calls met.
#pragma once
#include <functional>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "bitset.h"
#include "exprtext.h"
#include "fnindir.h"

struct cg_symbol;
struct cg_node;
struct cg_region;
struct pointer_info;
struct dag_node;
struct dag_universe;

struct func_info {
  cg_symbol *owner = nullptr;
  uint16_t level_mask = 0;   // interrupt levels the function runs at
  uint16_t shared_mask = 0;  // the levels given by the interrupt-level pragma
  uint16_t walk_shared_mask = 1;  // the shared-level masks of the walks that reached it
  // The statements as read: one node sequence (prefix order) per expression record or
  // assembler line, in order. The trees are built from them by the whole-program stage.
  sequence_list sequences;
  int32_t end_line = 0;
  // Call depths (compute_call_depths): the greatest depth at which _main, or any
  // interrupt root, reaches the function; -1 when none does.
  int32_t main_depth = -1;
  int32_t int_depth = -1;
  // Of a per-level copy: the function it copies.
  cg_symbol *copy_of = nullptr;
};

func_info *new_func(cg_symbol *function);

// One compiled-stack frame of a function in one auto space.
struct auto_area {
  cg_region *space = nullptr;
  uint32_t start = 0, size = 0, reserve = 0;
};

enum : uint32_t {
  CN_WALKING = 0x1,    // a walk holds the node
  CN_POINTER = 0x2,    // a variable of pointer-to-function type
  CN_FUNCTION = 0x4,   // a function
  CN_PTR_CALLED = 0x80 // a pointer whose callees are reached through it
};
// EDGE_REENTRY orders the frames of a function that calls out of the module and of a
// function that the outside may call meanwhile, where no call of this run joins them.
// EDGE_RESULT leads from a callee to the function whose result its first argument store
// takes (f(g(x), y)): g and every call in its arguments return before any byte of f's
// parameter block is stored, and only g's result, read as the store writes, must keep
// its bytes.
enum : uint32_t { EDGE_CALL = 1, EDGE_ARGUMENT = 2, EDGE_REENTRY = 4, EDGE_RESULT = 8 };
constexpr uint32_t ORDERING_EDGES = EDGE_CALL | EDGE_ARGUMENT | EDGE_REENTRY | EDGE_RESULT;

struct call_node {
  cg_symbol *sym = nullptr;
  dag_node *node = nullptr;
  uint32_t flags = 0;  // CN_*
  uint32_t ref_total = 0, ref_max = 0;
  std::vector<auto_area> areas;
};

// Without a symbol: the universe of the call graph (made on first use). Else the
// symbol's call_node, made with its graph node on first use.
dag_universe *callgraph_universe();
call_node *callgraph_node(cg_symbol *symbol);
// The call edge caller -> callee; true when it is new. False also when the callee has
// no call_node. With by_pointer the callee is marked as called through a pointer.
bool add_call(cg_symbol *caller, cg_symbol *callee, bool by_pointer = false);
// A word below 2000h for the sizes of a function type's result and parameters, which a
// call through a pointer and the functions it may reach share (0: no type known, any).
uint32_t call_shape(cg_type *function_type);
// Whether a function-pointer value that the holders hold, and the records `entered`
// take, goes only into parameters and temporaries and is called there: no store into
// data, no result, no record whose address is taken. `passed_on` tells of a parameter k
// of a function without a body (code of another module) whether the value it is handed
// stays in calls there too.
bool value_only_called(std::set<pointer_info *> holders, const std::vector<pointer_info *> &entered,
                       const std::function<bool(const cg_symbol *, uint32_t)> &passed_on);
// A global object that any module may write and that holds function pointers.
bool shared_function_holder(const cg_symbol *s);
// Whether the object holds functions that another module hands in some way other than
// by storing them into it (through a parameter, another object, data handed in).
bool shared_object_takes_outside(cg_symbol *g);
// The call closures of the whole graph as one reachability index over the call edges
// (built anew; linear in functions and calls), then the argument edges that
// rebuild_calls met: callee -> inner callee, unless either reaches the other by calls.
void compute_call_closure(const std::vector<cg_symbol *> &functions);
// Whether a (a function with a body) reaches b along call edges, itself included; false
// before the first compute_call_closure.
bool closure_holds(const cg_symbol *a, const cg_symbol *b);
// A module without main cannot tell which of its functions the other modules run while
// one of its own calls out of it (to a function without a body, or through a pointer):
// every entry (a function that they may call) that does not reach such a caller gets its
// frame below the caller's, so that the frames waiting for the call keep their bytes. An
// entry that reaches it would run inside itself, a recursion no frame layout can hold.
void order_entries_below_outside_calls(const std::vector<cg_symbol *> &entries);
// Whether the function's code calls code that this run does not hold.
bool calls_out_of_module(const cg_symbol *function);

// ---- interrupt levels and walks in depth order ----
// A level's roots, its number n (1 or 2), its name "i<n>" and the call depth of its tree
// plus one. Levels are made while the input is read and never removed.
struct interrupt_level {
  std::vector<cg_symbol *> roots;
  int32_t number = 0;
  std::string name;
  int32_t depth = 0;
};
extern std::vector<interrupt_level *> interrupt_levels;
extern uint16_t cur_shared_mask;  // the shared-level mask of the walk that runs

// Makes the function a root of the level that the current level mask names (message 692
// for more than one level, 1179 for a level above 2).
void set_interrupt_level(cg_symbol *function);

// Walk modes: which nodes the callback sees, and the order.
enum : uint32_t { WALK_POINTERS = 0x2, WALK_FUNCTIONS = 0x4, WALK_DEEPEST_FIRST = 0x10 };
typedef void (*root_walk_fn)(void *context, cg_symbol *s, int32_t depth);
// Over the nodes reachable from root (along call edges when call_edges, else all edges),
// root first or deepest first; depth = base + the node's depth - 1 (0 at the root).
void walk_from_root(cg_symbol *root, root_walk_fn callback, void *context, int32_t base, uint32_t mode,
                    bool call_edges);
// From _main at level mask 1, then from every root of every level at mask 1 << n.
void walk_all_roots(root_walk_fn callback, void *context, uint32_t mode, bool call_edges);
// The callback with each root (_main first) and its level mask current, without walking.
void for_each_root(root_walk_fn callback, void *context);

// Reference counts from the roots: every function of the list starts at 0 and marked
// uncalled (S2_UNUSED); the targets of pointers called through are marked so; then each
// root walk that reaches a node adds one to its count and clears the mark. A function
// left at 0 is never called (message 520 is the caller's).
void count_references(const std::vector<cg_symbol *> &functions);
// Message 1089 (once, at the function's position) for every function reachable from
// _main along call edges that lies on a cycle of calls. True when one was met.
bool report_recursion();
// An interrupt function that reaches code of another module (other_module tells which of
// the functions without a body are such code) is refused (1361) at the interrupt
// function: that code runs at main level with the same frame, and the interrupt function
// cannot save what it uses. True when one was reported.
bool report_interrupt_calls_out(const std::function<bool(const cg_symbol *)> &other_module);

// Every function's level mask becomes the OR of the masks of the roots that reach it
// (bit 0 main, bit n interrupt level n), and its walk_shared_mask the shared-level masks
// that those walks handed down.
void compute_level_masks();
// The levels beyond the lowest at which a function runs and whose calls may come while
// it runs at another (those the interrupt-level pragma shares with main left out): each
// would need a frame of its own. 0 when none.
uint16_t unshared_levels(const cg_symbol *function);

// Per-level copies. The level masks are computed first; then every function of the list
// with a frame model (not reentrant) that runs at levels which cannot share its frame
// (unshared_levels) keeps its own symbol for its lowest level and gets a copy for each
// other such level: "i<n><name>", with parameters and autos "i<n><local name>" of its
// own, its own frame symbols and statements whose labels are renumbered. Code made for
// level n names the copies of that level (make_ident, cur_code_level). Returns the new
// copies (existing ones are reused). A function whose inline assembly names symbols or
// defines labels is not copied (the text would still name the source's), nor is an
// interrupt function that something calls; message 1361
// (report_shared_frames) refuses it.
std::vector<cg_symbol *> split_interrupt_functions(const std::vector<cg_symbol *> &functions);
// The interrupt level (0 main) whose copies a function's code names: the lowest level
// that reaches it.
int32_t code_level_of(const cg_symbol *function);

// Call depths: every function's greatest depth from _main and from the interrupt roots;
// main_max_depth is the deepest from _main, each level's depth its deepest plus one (the
// interrupt itself takes a level), interrupt_depth the greatest of those.
extern int32_t main_max_depth, interrupt_depth;
// Whether a function without a body here is C code of another module: such functions
// reached from a root are given depths too (their calls are the -Q pairs), are called with
// the stack, call with it, and are checked as the others are.
extern std::function<bool(const cg_symbol *)> other_module_function;
// Whether code of another module may call the function (of this module or of another)
// through a pointer: it runs at least two calls deep then, which the depths count.
extern std::function<bool(const cg_symbol *)> pointer_entry_function;
// Whether another module may call the function by name although this build sees no such
// call (a function of a main module compiled on its own that other modules can name): it
// keeps the stack, and the calls below it leave the stack as if it ran two calls deep, so
// that a chain through the other modules may still fit; its depth is what this build's
// calls give, and the link counts the rest from the modules' call lines.
extern std::function<bool(const cg_symbol *)> named_entry_function;
// A function of another module that calls through a pointer (a -Q pair says so): the
// call takes a level of the stack whatever it reaches, also a function that no object
// tells this build of (one that two modules hand each other).
void note_outside_pointer_call(const cg_symbol *caller);
void compute_call_depths(const std::vector<cg_symbol *> &functions);
// After compute_call_depths: message 1258 for every function whose deepest call chain,
// with the levels an interrupt may take on top of main's deepest chain, passes the
// chip's hardware stack depth (not checked while the depth is unknown, 0). True when one
// overflows. With own_levels, only the functions for which it gives levels are checked,
// those levels added: the calls of their own code that are not calls of functions (a
// table read calls the table).
bool check_stack_depth(const std::vector<cg_symbol *> &functions,
                       const std::function<int32_t(const cg_symbol *)> &own_levels = nullptr);

// A function of a main module compiled on its own that other modules can name, which its
// module's calls may reach without the stack: their calls with it enter it through an
// entry that points its return slot at a return with the stack (QEL12, no parameter in W).
bool has_stack_entry_for_other_modules(const cg_symbol *f);

// QEL12 with the no-stack option: the functions that a call with the stack would take
// past the hardware stack are called without it (the callee returns through the jump
// table), chosen from main down so that the functions above keep the stack. Each gets
// the return slot of its frame (save_size 1) and its main_depth becomes the stack levels
// in use while it runs, which check_stack_depth then checks (functions called through a
// pointer keep the stack: their callers call through the function table). own_levels as
// for check_stack_depth. True when the set differs from the one chosen before.
bool choose_stackless_calls(const std::vector<cg_symbol *> &functions,
                            const std::function<int32_t(const cg_symbol *)> &own_levels = nullptr);

// The FNCALL lines of everything reachable from root along call edges (callees that are
// functions, not made up, called and not inline); the autos, parameters and frame
// symbols of every function without the reentrant model join vars once. True when at
// least one reachable symbol was processed.
bool emit_fncalls(cg_symbol *root, std::vector<cg_symbol *> &vars);
// The call-graph directives of the whole program: _main's FNCALL lines and FNROOT, then
// per interrupt level its roots' lines, "FNCALL intlevel<n>,<root>" and its FNROOT.
void emit_call_graph(std::vector<cg_symbol *> &vars);

// Enters the calls of a function's statements (a direct call of a function leaf); the
// argument edges wait for compute_call_closure.
void rebuild_calls(cg_symbol *function, const std::vector<cg_node *> &statements);
// The functions that a function calls directly (call edges to function nodes), and those
// that it calls through pointers (the functions behind a pointer node it calls); by
// default the functions that its argument, result and re-entry edges lead to as well.
std::vector<cg_symbol *> callees_of(const cg_symbol *function, uint32_t edges = ORDERING_EDGES);
// The functions whose stored arguments may wait while this one runs though no argument
// edge leads from them to it (it would have closed a cycle: this one reaches them): its
// whole frame lies clear of theirs.
const std::vector<cg_symbol *> &callees_waiting_on(const cg_symbol *function);
// The functions that code of other modules may call through a pointer, and those that
// share a pointer with them, form one group with the pseudo function "fpextern": their
// parameters and results lie in the argument area that every module shares.
void join_outside_group(cg_symbol *f);
bool in_outside_group(cg_symbol *f);
// The functions that share one parameter block with this one, in serial order, itself
// included (the functions that one pointer may call); empty when it is called through
// no pointer.
std::vector<cg_symbol *> param_group_of(cg_symbol *function);
// The member of the group whose parameter block a call through a pointer fills: the
// first with a body (they all take their parameters at the common address), else the
// first; the function itself when it is called through no pointer.
cg_symbol *param_block_home(cg_symbol *function);
// A function at a number that shares a pointer with another function takes its
// arguments in its own block all the same: its entry in the function table leads to a
// stub that copies them there from the home's block and copies a result wider than W
// back (none for a function that takes no arguments and gives no such result).
bool needs_entry_stub(cg_symbol *function);
// The other functions of its parameter block's group that a function reaches by calls
// (none for one of the reentrant model, which keeps its parameters apart). Such a call's
// arguments go where the caller's own parameters are: the caller copies its parameters
// into its frame on entry, and that frame lies above the frames of the members it reaches.
std::vector<cg_symbol *> param_group_members_reached(cg_symbol *function);
