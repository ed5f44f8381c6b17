// The -V account of what the passes will be run with: the chip, its memory, the input
// lists, the names and directories, and the option values, printed where the pass
// sequence begins.
#include <string>
#include <vector>

#include "alert.h"
#include "alloc.h"
#include "driver.h"
#include "naming.h"
#include "osdep.h"

namespace {

// An empty list prints nothing, so the account shows only the inputs actually given. Each item is
// passed through quote_arg and given a leading space, which is why the format puts no gap between
// the padded title and the text.
void list_line(const char *title, const std::vector<std::string> &items) {
  if (items.empty()) return;
  std::string text;
  for (const std::string &i : items) text += " " + quote_arg(i);
  message_printf("  %-14s%s", title, text.c_str());
}

// Values always print in hex with a fixed 0x prefix, whatever the keyword kind of the option. For
// example, a summary word of 2 prints as "0x2".
void value_line(const char *title, uint32_t value) { message_printf("  %-14s 0x%X", title, value); }

// Pieces cut at a class's boundaries are shown joined.
std::string ranges_of(const range_node *n) {
  std::string text;
  // Each pass of the outer loop starts a run at the current node. The inner loop then absorbs
  // every following node whose low is exactly one past the run's high. So the nodes 0-7F, 80-FF
  // and 200-2FF print as "0-FF,200-2FF", with a comma before every run but the first.
  while (n) {
    uint32_t low = n->low, high = n->high;
    for (n = n->next; n && n->low == high + 1; n = n->next) high = n->high;
    text += str_format("%s%X-%X", text.empty() ? "" : ",", low, high);
  }
  // An empty or null list prints as "-", so the column is never blank.
  return text.empty() ? "-" : text;
}

void memory_lines() {
  for (const mem_space *s = drv.spaces; s; s = s->next)
    for (const mem_class *c = s->classes; c; c = c->next) {
      // class_free_list hands back a list that this loop owns, one per class. It is printed first
      // and released with range_list_free afterwards.
      range_node *free_list = class_free_list(c);
      message_printf("  %-6s %-8s %s, free %s", s->name.c_str(), c->name.c_str(),
                     ranges_of(c->lists[CLASS_RANGES]).c_str(), ranges_of(free_list).c_str());
      // The list is freed only after message_printf has used the text built from it. Moving this
      // call above the print would read released nodes.
      range_list_free(free_list);
    }
}

std::string flags_text() {
  // Flags print in the order of this array, not in the order they were given on the command line.
  // Some fields are compared with zero and others are used directly as bool.
  struct { bool on; const char *name; } flags[] = {
      {drv.noexec != 0, "--noexec"}, {drv.stop_at_object != 0, "-C"}, {drv.stop_at_assembly != 0, "-S"},
      {drv.pre, "--pre"}, {drv.pass1, "--pass1"}, {drv.scandep != 0, "--scandep"}, {drv.preprocess_asm != 0, "-P"},
      {drv.asmlist != 0, "--asmlist"}, {drv.html != 0, "--html"}, {drv.nodel != 0, "--nodel"},
      {drv.time != 0, "--time"}, {drv.proto != 0, "--proto"}, {drv.shroud != 0, "--shroud"},
      {drv.strip_locals != 0, "-X"}, {drv.strict, "--strict"}, {drv.quiet != 0, "-Q"},
      {drv.template_mode, "templates"}, {drv.debug_symbols, "-G"}, {drv.map_flag, "-M"},
      {drv.cross_reference, "--cr"}, {drv.get_options, "--getoption"}, {drv.set_options, "--setoption"}};
  std::string text;
  // Each set flag adds a space and its name. With none set, the text is empty and the flags line
  // ends at its title.
  for (const auto &f : flags)
    if (f.on) text += std::string(" ") + f.name;
  return text;
}

}  // namespace

void print_option_state() {
  message_printf("Options for the passes:");
  // With no chip chosen, the chip line is skipped. arch_name is called twice, once to test and
  // once to print, and a null result prints as "?".
  if (drv.chip)
    message_printf("  %-14s %s (%s), ROMSIZE 0x%X, BANKS %u, interrupt strategy %d", "chip", drv.chip->name.c_str(),
                   arch_name(drv.chip->arch) ? arch_name(drv.chip->arch) : "?", drv.chip->romsize, drv.chip->banks,
                   drv.chip->interrupt_strategy);
  memory_lines();
  message_printf("  %-14s %s", "output", output_file_name(output_format_extension(OUT_INTEL)).c_str());
  message_printf("  %-14s %s", "output dir", relative_path(drv.output_dir).c_str());
  message_printf("  %-14s %s", "object dir", relative_path(drv.object_dir).c_str());
  list_line("C sources", drv.c_source_list);
  list_line("asm sources", drv.asm_source_list);
  list_line("intermediate", drv.intermediate_list);
  list_line("p-code libs", drv.lpp_input_list);
  list_line("objects", drv.object_list);
  list_line("hex inputs", drv.hex_input_list);
  list_line("preprocessor", drv.preprocessor_option_list);
  list_line("linker", drv.linker_options);
  list_line("libraries", drv.linker_libraries);
  list_line("assembler", drv.assembler_args);
  value_line("opt", drv.opt);
  value_line("output", drv.output);
  value_line("runtime", drv.runtime);
  value_line("summary", drv.summary);
  value_line("debugger", drv.debugger);
  value_line("addrqual", drv.addrqual);
  value_line("char", drv.char_type);
  value_line("double", drv.double_type);
  value_line("float", drv.float_type);
  // warn is cast to int32_t because negative levels are stored wrapped into an unsigned word. A
  // stored 0xFFFFFFF7 prints here as -9, where value_line would have shown 0xFFFFFFF7.
  message_printf("  %-14s %d", "warn", static_cast<int32_t>(drv.warn));
  message_printf("  %-14s %u", "N", drv.ident_length);
  message_printf("  %-14s %d", "verbose", drv.verbose);
  message_printf("  %-14s%s", "flags", flags_text().c_str());
}
