// Switch statements: the value of the switch expression is in W when the code of the
// switch starts; each case value is compared in turn (a compare chain), the last jump
// goes to the default label. Installed as the template expander's switch escape.
#pragma once

struct cg_node;

void emit_switch(cg_node *node);
void install_switch_writer();
