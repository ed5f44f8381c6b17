#include "switch.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "alert.h"
#include "asmout.h"
#include "expand.h"
#include "nodes.h"
#include "paging.h"
#include "settings.h"
#include "types.h"

namespace {

enum { CASE_LIMIT = 511, SWITCH_DIRECT = 3 };

struct switch_case {
  int64_t value;
  int32_t label;
};

struct switch_cases {
  std::vector<switch_case> cases;
  int32_t default_label = 0;
  bool ok = true;
};

// The case list: "," joins "$ value label" entries; the last leaf is the default label.
void collect(const cg_node *n, switch_cases &s) {
  if (!n) return;
  if (n->op == OP_COMMA) {
    collect(n->left, s);
    collect(n->right, s);
  } else if (n->op == OP_JUMP_IF) {
    if (!n->left || n->left->op != OP_CONST) {
      message(697);
      s.ok = false;
      return;
    }
    if (s.cases.size() + 1 == CASE_LIMIT) message(308);
    s.cases.push_back({n->left->value, n->right ? n->right->value : 0});
  } else if (n->op == OP_CONST) {
    s.default_label = n->value;
  }
}

bool in_range(int64_t v, int64_t size, bool is_signed) {
  if (size >= 4) return true;
  int64_t bits = 8 * size;
  if (is_signed) return v >= -(int64_t{1} << (bits - 1)) && v < (int64_t{1} << (bits - 1));
  return v >= 0 && v < (int64_t{1} << bits);
}

// One counter numbers the switch writer's own labels (groups, table heads) in a file.
uint32_t switch_label_counter = 0;

// Labels of the multi-byte switches' groups: a case label of 0 or above is the
// intermediate code's "l<n>", a negative one the group label "swgroup<-n>".
void write_jump(int32_t label) {
  if (label < 0) {
    out_printf("\tgoto\tswgroup%ld\n", static_cast<long>(-label));
    return;
  }
  out_printf("\tgoto\tl%ld\n", static_cast<long>(label));
  note_switch_jump(label);
}

void byte_chain(const std::vector<switch_case> &cases, int32_t default_label) {
  uint32_t previous = 0;
  for (const switch_case &c : cases) {
    out_printf("\txorlw\t%ld^%u\n", static_cast<long>(c.value & 0xFF), previous);
    out_printf("\tskipnz\n");
    write_jump(c.label);
    previous = static_cast<uint32_t>(c.value & 0xFF);
  }
  write_jump(default_label);
}

// Label numbers of the sign tests in front of jump tables, one counter per file.
uint32_t range_test_counter = 0;

// Values outside [lowest, highest] go to the default label. A range that a byte's sign
// splits (a negative lowest value) or that lies below 128 is tested by the value's sign
// first, each half against the bound that can fail in it; a wider unsigned range by two
// unsigned compares. W holds the index into the table (the value less the lowest) after.
void table_range_test(const char *temp, int64_t lowest, int64_t highest, int32_t default_label) {
  if (lowest < 0 || highest < 128) {
    uint32_t n = ++range_test_counter;
    // a negative value: below lowest (always when no case is negative) or above a negative highest
    if (lowest >= 0) {
      out_printf("\tbtfsc\t%s,7\n", temp);
      write_jump(default_label);
    } else {
      out_printf("\tbtfss\t%s,7\n\tgoto\tswtesthigh%u\n", temp, n);
      out_printf("\tmovlw\t%ld\n\tsubwf\t%s,w\nbtfss status,0\n", static_cast<long>(lowest & 0xFF), temp);
      write_jump(default_label);
      if (highest < -1) {
        out_printf("\tmovlw\t%ld\n\tsubwf\t%s,w\nbtfsc status,0\n", static_cast<long>((highest + 1) & 0xFF), temp);
        write_jump(default_label);
      }
      out_printf("\tgoto\tswjump%u\n", n);
    }
    // a value of 0 to 127: above highest (always when no case is) or below a positive lowest
    out_printf("swtesthigh%u:\n", n);
    if (highest < 0) {
      write_jump(default_label);
    } else {
      if (highest < 127) {
        out_printf("\tmovlw\t%ld\n\tsubwf\t%s,w\nbtfsc status,0\n", static_cast<long>(highest + 1), temp);
        write_jump(default_label);
      }
      if (lowest > 0) {
        out_printf("\tmovlw\t%ld\n\tsubwf\t%s,w\nbtfss status,0\n", static_cast<long>(lowest), temp);
        write_jump(default_label);
      }
    }
    out_printf("swjump%u:\n", n);
  } else {
    if (highest != 255) {
      out_printf("\tmovlw\t%ld\n\tsubwf\t%s,w\nbtfsc status,0\n", static_cast<long>(highest + 1), temp);
      write_jump(default_label);
    }
    if (lowest != 0) {
      out_printf("\tmovlw\t%ld\n\tsubwf\t%s,w\nbtfss status,0\n", static_cast<long>(lowest), temp);
      write_jump(default_label);
    }
  }
  out_printf("\tmovf\t%s,w\n", temp);
  if (lowest != 0) out_printf("\taddlw\t%ld\n", static_cast<long>(-lowest & 0xFF));
}

// A jump table over the byte in W: the index is kept in FSR, PCLATH gets the table's
// high byte and each carry of the scaled index and of the table's low byte, so the
// jump lands right wherever the table lies (across a 256-word boundary or a page).
// The jump code and the table have labels of their own.
void byte_table(const std::vector<switch_case> &cases, int32_t default_label) {
  note_switch_table();
  const char *temp = chip_params.family == FAMILY_QEL14E ? "fsr0l" : "fsr";
  int64_t lowest = cases.front().value, highest = cases.back().value;
  int32_t scale = static_cast<int32_t>(long_jump_words());
  if (scale < 1 || scale > 3) {
    message(686, static_cast<long>(scale));
    return;
  }
  out_printf("\tmovwf\t%s\n", temp);
  table_range_test(temp, lowest, highest, default_label);
  uint32_t code = ++switch_label_counter, table = ++switch_label_counter;
  out_printf("S%u:\t;switch jump for %d cases\n", code, static_cast<int>(cases.size()));
  out_printf("movwf %s\n", temp);
  out_printf("movlw high(S%u)\nmovwf pclath\n", table);
  if (scale == 1) {
    out_printf("movlw low(S%u)\naddwf %s,w\nskipnc\nincf pclath\nmovwf pc\n", table, temp);
  } else {
    out_printf("movf %s,w\n", temp);
    for (int32_t i = 1; i < scale; i++) out_printf("addwf %s,w\nskipnc\nincf pclath\n", temp);
    out_printf("addlw low(S%u)\nskipnc\nincf pclath\nmovwf pc\n", table);
  }
  next_swtext_psect();
  set_output_psect(PSK_SWTEXT);
  out_printf("S%u:\n", table);
  size_t k = 0;
  for (int64_t v = lowest; v <= highest; v++) {
    int32_t label = default_label;
    if (k < cases.size() && cases[k].value == v) label = cases[k++].label;
    if (label < 0) out_printf("\tljmp\tswgroup%ld\n", static_cast<long>(-label));
    else out_printf("\tljmp\tl%ld\n", static_cast<long>(label));
  }
  set_output_psect(PSK_TEXT);
}

// The cases of a byte switch in the order their values are compared: unsigned, unless
// negative values make the signed span shorter.
void sort_for_bytes(std::vector<switch_case> &cases) {
  auto by = [](bool as_signed) {
    return [as_signed](const switch_case &a, const switch_case &b) {
      int64_t x = as_signed ? static_cast<int8_t>(a.value & 0xFF) : a.value & 0xFF;
      int64_t y = as_signed ? static_cast<int8_t>(b.value & 0xFF) : b.value & 0xFF;
      return x < y;
    };
  };
  std::stable_sort(cases.begin(), cases.end(), by(false));
  int64_t unsigned_span = (cases.back().value & 0xFF) - (cases.front().value & 0xFF);
  std::vector<switch_case> as_signed = cases;
  std::stable_sort(as_signed.begin(), as_signed.end(), by(true));
  int64_t span = static_cast<int8_t>(as_signed.back().value & 0xFF) - static_cast<int8_t>(as_signed.front().value & 0xFF);
  if (span < 255 && span + 4 < unsigned_span) cases = as_signed;
}

void byte_switch(std::vector<switch_case> cases, int32_t default_label, bool table) {
  sort_for_bytes(cases);
  if (table && chip_params.family != FAMILY_QEL12) {
    // the table indexes by the sort order's values
    bool as_signed = (cases.front().value & 0xFF) > (cases.back().value & 0xFF);
    for (switch_case &c : cases) c.value = as_signed ? static_cast<int8_t>(c.value & 0xFF) : c.value & 0xFF;
    byte_table(cases, default_label);
  } else {
    byte_chain(cases, default_label);
  }
}

// Loads byte `byte` of the switch value into W through the switch rule's operand.
void load_byte(cg_node *node, int byte, int size) {
  char text[40];
  snprintf(text, sizeof text, "movE33L ~%d/%dLE34L\n", byte, size);
  expand_template_lines(node, text, node->choice->length ? node->choice->length - 1 : 0);
}

// A switch over bytes [base, base + 2) of the value: the cases grouped by their high
// byte, each group a byte switch over the low bytes, entered by a byte switch over the
// high bytes that jumps to the groups. The entry comes first in the text, so that the
// bank state that the lines are written with is the one they run with: every load
// names the same object, and the groups are reached only from the entry's jumps.
void word_switch(cg_node *node, const std::vector<switch_case> &cases, int32_t default_label, int base, int size,
                 bool table) {
  std::vector<switch_case> groups;  // high byte -> group label (negative)
  std::vector<std::vector<switch_case>> members;
  for (const switch_case &c : cases) {
    int64_t high = (c.value >> 8) & 0xFF;
    if (groups.empty() || groups.back().value != high) {
      groups.push_back({high, -static_cast<int32_t>(++switch_label_counter)});
      members.emplace_back();
    }
    members.back().push_back({c.value & 0xFF, c.label});
  }
  load_byte(node, base + 1, size);
  byte_switch(groups, default_label, table);
  for (size_t g = 0; g < groups.size(); g++) {
    out_printf("swgroup%ld:\n", static_cast<long>(-groups[g].label));
    load_byte(node, base, size);
    byte_switch(members[g], default_label, table);
  }
}

// Cases sorted by the value's bits (two's complement at the switch's width), so that
// equal high parts lie together.
std::vector<switch_case> by_bits(const std::vector<switch_case> &cases, int64_t size) {
  std::vector<switch_case> out = cases;
  uint64_t mask = size >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * size)) - 1;
  for (switch_case &c : out) c.value = static_cast<int64_t>(static_cast<uint64_t>(c.value) & mask);
  std::stable_sort(out.begin(), out.end(), [](const switch_case &a, const switch_case &b) { return a.value < b.value; });
  return out;
}

// A 3- or 4-byte value: the cases grouped by the bits above the low word, each group a
// word switch over the low words, entered by a switch over the upper parts (a byte
// switch for 3 bytes, a word switch for 4).
void long_switch(cg_node *node, const std::vector<switch_case> &cases, int32_t default_label, int size, bool table) {
  std::vector<switch_case> groups;  // upper bits -> group label (negative)
  std::vector<std::vector<switch_case>> members;
  for (const switch_case &c : cases) {
    int64_t upper = (c.value >> 16) & (size == 3 ? 0xFF : 0xFFFF);
    if (groups.empty() || groups.back().value != upper) {
      groups.push_back({upper, -static_cast<int32_t>(++switch_label_counter)});
      members.emplace_back();
    }
    members.back().push_back({c.value & 0xFFFF, c.label});
  }
  if (size == 3) {
    load_byte(node, 2, 3);
    byte_switch(groups, default_label, table);
  } else {
    word_switch(node, groups, default_label, 2, 4, table);
  }
  for (size_t g = 0; g < groups.size(); g++) {
    out_printf("swgroup%ld:\n", static_cast<long>(-groups[g].label));
    word_switch(node, members[g], default_label, 0, size, table);
  }
}

// A message about the switch names the switch's own line.
template <class... A> void message_at_switch(const cg_node *node, int number, const A &...args) {
  node_position at(node);
  message(number, args...);
}

}  // namespace

switch_label_mark switch_labels_mark() { return {switch_label_counter, range_test_counter}; }

void switch_labels_restore(switch_label_mark mark) {
  switch_label_counter = mark.labels;
  range_test_counter = mark.range_tests;
}


void emit_switch(cg_node *node) {
  switch_cases s;
  collect(node->right, s);
  if (!s.ok) return;
  int64_t size = node->left ? type_size(node->left->type) : 1;
  bool is_signed = node->left && !is_unsigned(node->left->type);
  for (switch_case &c : s.cases)
    if (!in_range(c.value, size, is_signed)) {
      message_at_switch(node, 696, static_cast<long>(c.value));
      return;
    }
  if (s.cases.empty()) {
    message_at_switch(node, 699);
    out_printf("\tgoto\tl%ld\n", static_cast<long>(s.default_label));
    return;
  }
  // A bubble sort keeps cases of equal value in the order written, for the message.
  for (size_t i = 0; i < s.cases.size(); i++)
    for (size_t j = 0; j + 1 < s.cases.size() - i; j++)
      if (s.cases[j].value > s.cases[j + 1].value) std::swap(s.cases[j], s.cases[j + 1]);
  for (size_t i = 0; i + 1 < s.cases.size(); i++)
    if (s.cases[i].value == s.cases[i + 1].value) {
      message_at_switch(node, 695, static_cast<long>(s.cases[i].value));
      return;
    }
  bool table = node->label == SWITCH_DIRECT;
  switch (size) {
    case 1: byte_switch(s.cases, s.default_label, table); break;
    case 2: word_switch(node, by_bits(s.cases, 2), s.default_label, 0, 2, table); break;
    case 3: long_switch(node, by_bits(s.cases, 3), s.default_label, 3, table); break;
    case 4: long_switch(node, by_bits(s.cases, 4), s.default_label, 4, table); break;
    default: message_at_switch(node, 686, static_cast<long>(size)); break;
  }
}

void install_switch_writer() { emit_switch_hook = emit_switch; }
