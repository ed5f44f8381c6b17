// The template expander: writes the code of a labelled tree. Every rule that the matcher
// chose for a node carries a template, a few lines of target assembly with escapes for
// the operands (their references, bytes, registers, constants, labels) and numbered
// escapes for the target's idioms (bank selection, delays, comparisons with constants).
// Also the statement writer that the matcher hands each selected statement to.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tracked.h"

struct cg_node;

// The node under any conversions of it (the node itself when it is none).
const cg_node *below_conversions(const cg_node *n);
// The code of a labelled tree: operands first, then each chain entry's template.
void gen_tree_code(cg_node *node);
// One template (or result string) for chain entry `entry` of the node.
void expand_template(cg_node *node, const char *text, int entry);
// A template of whole lines written outside the rule's own code (the switch writer's
// loads): fresh line state, bank selection in front of the lines.
void expand_template_lines(cg_node *node, const char *text, int entry);
// The post templates of the node's chain entries, last entry first.
void write_post_templates(cg_node *node);
// Numbered escape n for the node with the current byte offset and divisor: the new byte
// offset in the low half, a status in the high half (0).
uint32_t expand_escape(cg_node *node, int32_t n, int32_t offset, int32_t divisor);

// One selected statement: the psect made effective, the line directive, the statement's
// pending inline text, then its code. Installed as the matcher's write_statement_hook.
void write_statement(cg_node *tree, int32_t line);
// The assembler's file directive for the code that follows, where the file changes.
void write_file_directive(const char *file);
void install_statement_writer();
// The statements of the function about to be written: which of its labels only earlier
// jumps reach, so that the bank state there is the one those jumps agree on.
// Labels join the bank states of the jumps that reach them: within the statement writer
// for labels that only earlier jumps reach, or, with `by_blocks`, through the in-states
// that the function's blocks are given (the writer then leaves labels alone).
void begin_statement_joins(const std::vector<cg_node *> &statements, bool by_blocks = false);
// The state with which the jumps of the statements written since the last take leave
// (merged over them); false when none jumped.
bool take_jump_exits(track_pair &state);
// Loops inside templates keep the bank state at their head (`keep_states`) where the
// measuring passes found that the jump back brings it; begin at the start of a function's
// code. template_loops_failed: whether a pass since the last call found a head that does
// not (its function must be measured again).
void begin_template_loops(bool keep_states);
bool template_loops_failed();
void forget_template_loops();
// The blocks of a statement list: the index of the statement that starts each (at a
// label, after a jump or a switch) and each block's predecessors (jumps and fall-through).
// False when some way into a label is not a plain jump of the list (inline assembly, a
// label number that is not plain, one defined twice or never).
bool statement_blocks(const std::vector<cg_node *> &statements, std::vector<size_t> &starts,
                      std::vector<std::vector<int32_t>> &preds);
// The switch writer's jump to case or default label `label` of the statement being
// written, with the bank state of its line.
void note_switch_jump(int32_t label);
// A jump table of the switch being written: its labels' bank state is not followed.
void note_switch_table();

// Hooks filled by the other writers: the switch code of escape 9 and the line directive
// (else "\tline\t%d\n"). Where a rule's code begins and ends (each template, and
// escapes 13 and 14) the paging writer is told directly.
extern void (*emit_switch_hook)(cg_node *node);
extern void (*line_directive_hook)(int32_t line, const char *file);

// State that the templates of a function share.
extern int32_t push_depth;       // running change of the software stack pointer
extern int32_t max_push_depth;
extern int32_t largest_operand;  // escape 4
extern bool function_flag;       // escape 75
extern int32_t copy_level;       // interrupt copy level of the code being written (0: none)
// The cycle bound of the delay escape.
enum : int32_t { DELAY_MAX_CYCLES = 197120 };

// Fresh state for a new function (and for tests): byte state, deferred text, pending
// comment, push depth, the labels given to nodes (not their counter).
void reset_expander();

// Numbers the "u" labels from 1 again (once per output file: they must differ between
// functions).
void reset_node_label_counter();
// Where the counter stands, and back there (a pass whose labels are never written).
uint32_t node_label_mark();
void node_label_restore(uint32_t mark);
