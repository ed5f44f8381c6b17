// joinor's command line: the options, kept as plain settings that every module reads,
// and the number syntax that every option with an address uses.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum call_graph_form { CG_SHORT, CG_NONE, CG_FULL, CG_CRITICAL };
enum symtab_sort { SORT_NAME, SORT_VALUE, SORT_SPACE, SORT_CLASS };

struct memory_space_option {  // --ms=<name>,<low>,<top>,<page>
  std::string name;
  uint32_t low = 0, top = 0, page = 0;
};

struct link_options {
  // Outputs.
  std::string output;          // -O; "l.obj", or "l.bin" for a binary image
  bool map = false;            // -M
  std::string map_file;        // -M<file>; empty: standard output
  std::string sym_file;        // -H / -D<file>; empty: no symbol file
  bool sym_h_style = false;    // -H
  bool sym_plus = false;       // -H+: class column and segments
  bool binary = false;         // -C<address>
  uint32_t binary_base = 0;
  std::string html_file;       // --udf=
  // What is written.
  bool no_symbols = false;     // -S
  bool no_locals = false;      // -X
  bool no_made_labels = false; // -Z (and -X)
  bool symbols_only = false;   // -F
  bool relocatable = false;    // -R
  bool keep_relocs = false;    // -L
  bool keep_high_relocs = false;  // -LM
  bool report_undefined_as_warning = false;  // -I
  bool no_list_fixups = false; // --norlf
  // The map.
  bool selector_values = false;  // -8
  call_graph_form call_graph = CG_SHORT;
  symtab_sort sort = SORT_NAME;  // -N, -Ns, -Nc
  int map_width = 80;            // -W<n>, n >= 10
  std::string machine;           // -Q
  std::string compiler_word, banner;  // -VER=<word>#<words>
  std::vector<memory_space_option> spaces;
  // Placement, kept as given for the psect and placement modules.
  std::vector<std::string> class_ranges;  // -A<class>=<ranges>
  std::vector<std::string> placements;    // -P<spec>
  std::vector<std::string> class_limits;  // -S<class>=<a>[,<b>[,<c>]]
  std::vector<std::pair<std::string, uint32_t>> class_deltas;         // -D<class>=<n>
  std::vector<std::pair<std::string, std::string>> psect_classes;     // -C<psect>=<class>
  std::string selector_expr;   // -G
  bool have_selector = false;
  std::string avmap_file;      // -V<file>
  bool no_call_edges = false;  // -K
  int debug = 0;               // -Debug, repeatable
  std::vector<std::string> undefined;  // -U<symbol>, entered as undefined globals
  std::vector<std::string> inputs;
};

extern link_options opt;

// Reads argv[1..argc-1]: options first, then the input files. Reports bad options and
// goes on. The command line is kept for the map header and the information page.
void read_link_options(int argc, char **argv);

// The number syntax of every option: 0x<hex>, <hex>h, <octal>o or q, <decimal>[d].
// False for an empty text, a digit too large for the base or text left over.
bool parse_link_number(const std::string &text, uint32_t &out);

// The class given to a global psect by -C<psect>=<class>; empty when none.
std::string option_class_of(const std::string &psect);
