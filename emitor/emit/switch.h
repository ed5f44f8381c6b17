// Switch statements. A byte value is in W when the code of the switch starts; each case
// value is compared in turn (a compare chain), the last jump goes to the default label,
// or, when the switch pragma asked for "direct" (not on QEL12), W indexes a jump table.
// A 2-byte value is switched on its high byte to groups that switch on the low byte, a
// 4-byte value on its upper half to groups switched as 2-byte values; their bytes are
// loaded through the switch rule's operand. Installed as the template expander's
// switch escape.
#pragma once

struct cg_node;

#include <cstdint>

void emit_switch(cg_node *node);
void install_switch_writer();

// The numbering of the writer's own labels, to be taken up again after code that was
// only measured.
struct switch_label_mark {
  uint32_t labels, range_tests;
};
switch_label_mark switch_labels_mark();
void switch_labels_restore(switch_label_mark mark);
