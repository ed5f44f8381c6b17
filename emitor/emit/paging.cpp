#include "paging.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "asmout.h"
#include "flags.h"
#include "romtables.h"
#include "settings.h"
#include "symbols.h"

namespace {

constexpr uint32_t PAGE_WORDS = 2048;
const char *const RESTORE = "\tpagesel\t$\n";

// What the measuring pass learns of a function's code.
struct measure {
  uint32_t words = 0;                 // instruction words, page selection of fcall aside
  uint32_t calls = 0;                 // call sites (fcall or call of a function)
  uint32_t table_reads = 0;           // calls of stringtab
  uint32_t long_jumps = 0;            // ljmp lines
  std::vector<std::string> callees;   // in the order of their first call
  std::unordered_map<std::string, uint32_t> calls_of;  // call sites by callee
  // Each call of a function or table read, and what comes next that the page bits
  // matter to: the function that the next call calls, SETS_PAGE for a line that sets
  // them itself (a long jump, a write to PCLATH), empty for one that needs the caller's
  // own page (a jump, label or return). A call to another page needs the caller's page
  // selected again after it only where the next call is a plain one or the next line
  // needs the page; so does a table read on another page.
  struct call_site {
    std::string callee, next;
  };
  std::vector<call_site> sites;
  bool site_open = false;  // the last site's next call may still come
  // The words that the code may take once written over several pages, at each label:
  // each call with its page selection and that of the caller after it.
  uint32_t cost = 0;
  std::vector<std::pair<std::string, uint32_t>> labels;
};

// The state of PCLATH's page bits at a point of a function's code.
enum page_state { PAGE_OWN, PAGE_LOST, PAGE_DEAD };  // DEAD: no way to get here but a label

// A function whose code passes a page is written in parts of at most a page each, every
// part a psect of its own that the linker places within one page. A part ends when it is
// full, at a label (or, in a long stretch without one, at a line that follows no skip),
// with a long jump to the next part when its code falls through. A jump to a label that
// is not sure to lie in the same part is a long jump; under a skip, which guards one
// word, a short jump goes round a long jump of its own.
struct split_state {
  bool on = false;                            // the function being written is split
  uint32_t words = 0;                         // words of its current part
  std::unordered_set<std::string> labels;     // labels of its current part
  std::unordered_set<std::string> defined;    // labels of all its parts so far
  std::unordered_set<std::string> pending;    // labels ahead that short jumps wait for
  uint32_t seen_cost = 0;                     // measured cost at the last label it knows
  uint32_t words_since = 0;                   // words written since that label
  bool aimed = false;                         // PCLATH was written for a jump to come
  int rule_depth = 0;                         // within the code of a rule (nested: its escapes)
  bool table_held = false;                    // the rule read a table: its next reads need PCLATH as it is
  bool begins = false;                        // the line begins a new part
  uint32_t relative = 0;                      // words ahead that a relative jump ("goto $+n") reaches
  std::string closing, lead;                  // lines that end the old part, begin the new one
  std::vector<std::string> bounds;            // labels that end a part and begin the next, in pairs
  int group = -1;                             // the page group that shares the current part's page
  bool joined = false;                        // a part has joined its group already
};

// How a plan fills its groups: the words a group may take, those of a new group (less
// beside a function laid over pages), and the page selections counted for each function
// over those its calls make, for what the measurement may miss.
struct plan_rules {
  uint32_t capacity = 0, group_room = 0, margin = 2;
  bool largest_first = false;  // the functions by their words, not in call order
};

// Page groups: the room left in each and the words it takes, and the group of each
// function and of the table psect.
struct group_plan {
  std::vector<uint32_t> room, used;
  std::unordered_map<const cg_symbol *, int> group_of;
  int strings_group = -1;
  plan_rules rules;
  // The group beside the last part of a function laid over pages: that part joins it in
  // its page, and the part's calls of the group's members are plain calls.
  std::unordered_map<const cg_symbol *, int> beside;
};

struct paging_state {
  std::unordered_map<const cg_symbol *, measure> measured;
  std::unordered_set<const cg_symbol *> split;  // functions laid over several pages
  // Where the labels of a split function lie in its measured code (their costs).
  std::unordered_map<const cg_symbol *, std::unordered_map<std::string, uint32_t>> label_cost;
  std::unordered_map<std::string, const cg_symbol *> functions;  // by assembly name
  std::unordered_map<const cg_symbol *, int> group_of;
  std::unordered_map<const cg_symbol *, int> beside;  // see group_plan
  std::vector<std::string> lead_psect;  // by group: the psect that the others name
  int strings_group = -1;
  uint32_t table_words = 0;  // QEL12: the constant tables' psect, at the start of a page
  bool grouped = false;
  const cg_symbol *function = nullptr;  // whose code page_line sees
  page_state state = PAGE_OWN;
  split_state part;
  uint32_t far_labels = 0;
  // A plan put on trial: the words that each function's code takes as written, and the
  // plan that stands if the groups do not fit.
  bool on_trial = false;
  std::unordered_map<const cg_symbol *, uint32_t> written;
  std::unordered_map<const cg_symbol *, std::vector<uint32_t>> written_parts;
  // The part of each that joined its group, and the page selection that its plain calls
  // of the group would take apart from it.
  std::unordered_map<const cg_symbol *, size_t> written_joined;
  std::unordered_map<const cg_symbol *, uint32_t> joined_selects;
  group_plan fallback;
  plan_rules trial_rules;
  tables_apart_words table_apart;
};
paging_state ps;

// A part's words: the page leaves room for what the counting of lines may miss. A part
// ends at the first label past part_words() - part_label_margin(), or past part_words()
// - PART_FULL_MARGIN at the first line where it may.
constexpr uint32_t PART_FULL_MARGIN = 24;
// A rule's code that writes PCLATH may read a table several times through it (a long
// read, four calls and what goes between): no part ends within that code, so the part
// ends in front of it when it would not leave room for the whole of it.
constexpr uint32_t PART_RULE_PCLATH_MARGIN = 64;
// Beside a function laid over pages the page groups take at most this share of a page.
constexpr uint32_t SPLIT_GROUP_SHARE = 8;

// QEL12's pages are 512 words and its page bits sit in STATUS: a call leaves them on the
// callee's page (a return does not restore them), and a goto takes them as they are. Its
// functions are not grouped; the lines are followed so that the page is selected again
// after a call, before the next jump or label.
constexpr uint32_t QEL12_PAGE_WORDS = 512;
bool qel12_paged() { return chip_params.family == FAMILY_QEL12 && chip_params.rom_size > QEL12_PAGE_WORDS; }

// On QEL12 the page that holds the tables' psect (which starts a page and lies within its
// first half) holds less: a part as long as a page would fit neither that page nor the
// one that the reset code starts.
uint32_t part_words() {
  if (chip_params.family != FAMILY_QEL12) return PAGE_WORDS - 8;
  return QEL12_PAGE_WORDS - 8 - std::min(ps.table_words, QEL12_PAGE_WORDS / 2);
}
uint32_t part_label_margin() { return chip_params.family == FAMILY_QEL12 ? 48 : 96; }

// The page bits that the program memory needs, each set by a bit instruction off the
// enhanced family: STATUS bits 5 to 7 on QEL12 (pages of 512 words), PCLATH bits 3 and 4
// on QEL14.
uint32_t page_bits() {
  bool qel12 = chip_params.family == FAMILY_QEL12;
  uint32_t page = qel12 ? QEL12_PAGE_WORDS : PAGE_WORDS, most = qel12 ? 3 : 2, bits = 0;
  while (bits < most && chip_params.rom_size > (page << bits)) bits++;
  return bits;
}

// Words of one page selection, and of one bank selection, on this chip. The enhanced
// family selects a page by one movlp.
uint32_t page_select_words() {
  if (chip_params.family == FAMILY_QEL14E) return chip_params.rom_size > PAGE_WORDS ? 1 : 0;
  if (chip_params.family == FAMILY_QEL12 || chip_params.family == FAMILY_QEL14) return page_bits();
  return 0;
}

uint32_t bank_select_words() {
  if (chip_params.family == FAMILY_QEL14E) return 1;
  return chip_params.banks > 2 ? 2 : chip_params.banks > 1 ? 1 : 0;
}

// The mnemonics and bit macros that make one program word each.
const char *const one_word[] = {
    "addwf", "andwf", "clrf", "clrw", "comf", "decf", "decfsz", "incf", "incfsz", "iorwf", "movf", "movwf", "nop",
    "rlf", "rrf", "subwf", "swapf", "xorwf", "bcf", "bsf", "btfsc", "btfss", "addlw", "andlw", "call", "clrwdt", "goto",
    "iorlw", "movlw", "retfie", "retlw", "return", "sleep", "sublw", "xorlw", "option", "tris", "addwfc", "subwfb",
    "lslf", "lsrf", "asrf", "movlb", "movlp", "bra", "brw", "callw", "addfsr", "moviw", "movwi", "reset", "nop2",
    "fcall", "ljmp", "clrc", "clrz", "setc", "setz", "skipc", "skipz", "skipnc", "skipnz", "dw", "db", "apbank"};

bool is_one_word(const std::string &m) {
  static const std::unordered_set<std::string> words(std::begin(one_word), std::end(one_word));
  if (words.count(m)) return true;  // the usual lower-case spelling
  std::string lower = m;
  for (char &c : lower) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return words.count(lower) != 0;
}

uint32_t line_words(const std::string &m) {
  if (strcasecmp(m.c_str(), "pagesel") == 0) return page_select_words();
  if (strcasecmp(m.c_str(), "banksel") == 0) return bank_select_words();
  return is_one_word(m) ? 1 : 0;
}

// A line taken apart: an optional label at the start, the mnemonic, its operand (up to
// a comment) and where the operand begins and ends in the line.
struct parsed_line {
  std::string label, mnemonic, operand;
  size_t operand_at = 0, operand_end = 0;
};

parsed_line parse(const std::string &line) {
  parsed_line p;
  size_t at = 0, n = line.size();
  if (n && !isspace(static_cast<unsigned char>(line[0])) && line[0] != ';') {
    size_t end = line.find_first_of(" \t\n;");
    if (end == std::string::npos) end = n;
    std::string word = line.substr(0, end);
    if (word.size() > 1 && word.back() == ':') {
      p.label = word.substr(0, word.size() - 1);
      at = end;
    }
  }
  at = line.find_first_not_of(" \t", at);
  if (at == std::string::npos || line[at] == ';' || line[at] == '\n') return p;
  size_t end = line.find_first_of(" \t\n;", at);
  if (end == std::string::npos) end = n;
  p.mnemonic = line.substr(at, end - at);
  size_t o = line.find_first_not_of(" \t", end);
  if (o == std::string::npos || line[o] == ';' || line[o] == '\n') return p;
  size_t e = line.find_first_of(";\n", o);
  if (e == std::string::npos) e = n;
  while (e > o && isspace(static_cast<unsigned char>(line[e - 1]))) e--;
  p.operand = line.substr(o, e - o);
  p.operand_at = o, p.operand_end = e;
  return p;
}

bool is(const std::string &m, const char *name) { return strcasecmp(m.c_str(), name) == 0; }

// The first operand (before a comma), lower-cased: the register an instruction names.
std::string first_operand(const std::string &operand) {
  std::string r = operand.substr(0, operand.find(','));
  while (!r.empty() && isspace(static_cast<unsigned char>(r.back()))) r.pop_back();
  for (char &c : r) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return r;
}

bool is_call_mnemonic(const std::string &m) { return is(m, "fcall") || is(m, "call"); }

// Writes that point PCLATH elsewhere (a table address, a jump table's page).
bool writes_pclath(const parsed_line &p) {
  static const char *const writers[] = {"movwf", "clrf", "incf", "decf", "addwf", "iorwf", "andwf", "xorwf",
                                        "subwf", "bsf", "bcf", "rlf", "rrf", "comf", "swapf", "addwfc", "subwfb"};
  if (is(p.mnemonic, "movlp")) return true;
  if (first_operand(p.operand) != "pclath") return false;
  for (const char *w : writers)
    if (is(p.mnemonic, w)) return !(p.operand.find(",w") != std::string::npos && !is(p.mnemonic, "movwf"));
  return false;
}

// A computed jump: a write to the program counter.
bool writes_pc(const parsed_line &p) {
  if (is(p.mnemonic, "brw")) return true;
  std::string r = first_operand(p.operand);
  if (r != "pc" && r != "pcl" && r != "2") return false;
  return is(p.mnemonic, "movwf") || (is(p.mnemonic, "addwf") && p.operand.find(",w") == std::string::npos);
}

// The entries of the string table's access routine: stringdir jumps onto a table's
// retlw, stringtab reads through a pointer that may also hold a data address, and on
// QEL12 stringpage<n> jumps onto a retlw of page n (an absolute table).
bool is_table_read(const std::string &target) {
  return target == "stringtab" || target == "stringdir" || target.rfind("stringpage", 0) == 0;
}

// What the code of a function laid over pages may take for a line beyond its words.
uint32_t split_cost(const parsed_line &p) {
  uint32_t select = page_select_words();
  if (is(p.mnemonic, "goto")) return 1;  // a few jumps are long, between parts
  if (is_call_mnemonic(p.mnemonic)) return 2 * select;
  if (is(p.mnemonic, "ljmp")) return select;
  return 0;
}

// The call sites' names for a table read (one that may lie in the caller's group, and
// one read through an entry of no group) and for a line that sets the page bits.
const char *const TABLE_READ = "~table", *const FAR_TABLE_READ = "~far", *const SETS_PAGE = "~sets";

// What the next line means to an open call site: nullptr when the page bits do not
// matter to it, else its next (see call_site).
const char *page_need_of(const parsed_line &p, bool function_call) {
  const std::string &m = p.mnemonic;
  if (!p.label.empty() || is(m, "goto") || is(m, "return") || is(m, "retlw")) return "";
  if (function_call) return p.operand.c_str();
  if (is_call_mnemonic(m) || is(m, "ljmp") || is(m, "pagesel") || is(m, "retfie") || is(m, "callw") ||
      writes_pc(p) || writes_pclath(p))
    return SETS_PAGE;
  return nullptr;
}

void count_line(const parsed_line &p) {
  if (!ps.function) return;
  measure &m = ps.measured[ps.function];
  m.cost += split_cost(p) + line_words(p.mnemonic);
  if (!p.label.empty()) m.labels.emplace_back(p.label, m.cost);
  std::string target = first_operand(p.operand);
  bool function_call = is_call_mnemonic(p.mnemonic) && !is_table_read(target);
  if (const char *next = m.site_open ? page_need_of(p, function_call) : nullptr) {
    m.sites.back().next = next;
    m.site_open = false;
  }
  if (p.mnemonic.empty()) return;
  m.words += line_words(p.mnemonic);
  if (is(p.mnemonic, "ljmp")) m.long_jumps++;
  if (!is_call_mnemonic(p.mnemonic)) return;
  if (!function_call) {
    m.table_reads++;
    bool far = target.rfind("stringpage", 0) == 0 || (target == "stringtab" && program_has_absolute_tables());
    m.sites.push_back({far ? FAR_TABLE_READ : TABLE_READ, ""});
    m.site_open = true;
    return;
  }
  m.calls++;
  if (m.calls_of[p.operand]++ == 0) m.callees.push_back(p.operand);
  m.sites.push_back({p.operand, ""});
  m.site_open = true;
}

int group_of_name(const std::string &name) {
  auto f = ps.functions.find(name);
  if (f == ps.functions.end()) return -1;
  return page_group_of(f->second);
}

// The group whose page the code being written lies in: a function's own, or the group
// that the current part of a function laid over pages joined.
int own_group() { return ps.part.on ? ps.part.group : page_group_of(ps.function); }

// A call (or table read) that is plain because the part joined its group: on trial, the
// page selection it would take apart from the group is counted.
void note_joined_call(uint32_t selections) {
  if (ps.on_trial && ps.part.on) ps.joined_selects[ps.function] += selections * page_select_words();
}

// The line with its mnemonic and operand replaced.
std::string rewritten(const std::string &line, const parsed_line &p, const std::string &mnemonic,
                      const std::string &operand) {
  std::string out = line;
  if (p.operand_at) out.replace(p.operand_at, p.operand_end - p.operand_at, operand);
  size_t m = out.find(p.mnemonic, p.label.empty() ? 0 : p.label.size() + 1);
  if (m != std::string::npos) out.replace(m, p.mnemonic.size(), mnemonic);
  return out;
}

void need_own_page(std::string &before) {
  if (ps.state == PAGE_LOST) before += RESTORE;
  ps.state = PAGE_OWN;
}

// Words of lines as the assembler writes them, long jumps and calls with their page
// selection.
uint32_t text_words(const std::string &text) {
  uint32_t words = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    size_t next = end == std::string::npos ? text.size() : end + 1;
    parsed_line p = parse(text.substr(at, next - at));
    if (is(p.mnemonic, "ljmp") || is(p.mnemonic, "fcall")) words += page_select_words();
    words += line_words(p.mnemonic);
    at = next;
  }
  return words;
}

std::string far_label() { return "farjmp" + std::to_string(++ps.far_labels); }

// The group that a part of a function laid over pages joins as it begins at measured cost
// `here`: the group beside the function's last part, where the measured code left is
// expected to fit the part whole (a part ends no earlier than a label's margin before it
// is full). One part of a function at most.
int joining_group(uint32_t here) {
  split_state &sp = ps.part;
  auto beside = ps.beside.find(ps.function);
  if (sp.joined || beside == ps.beside.end()) return -1;
  uint32_t total = ps.measured[ps.function].cost;
  if (total > here && total - here > part_words() - 2 * part_label_margin()) return -1;
  sp.joined = true;
  return beside->second;
}

// The measured cost of the code of the split function up to a label, -1 when the label
// is not one of the measured code.
int64_t label_cost_of(const std::string &label) {
  auto costs = ps.label_cost.find(ps.function);
  if (costs == ps.label_cost.end()) return -1;
  auto at = costs->second.find(label);
  return at == costs->second.end() ? -1 : static_cast<int64_t>(at->second);
}

// Ends the current part of a split function in front of the line when the part is full,
// unless a short jump waits for a label ahead: at a label, or where the line follows no
// skip and PCLATH holds the part's own page or was changed by a call (a PCLATH written
// otherwise may be meant for a computed jump that follows, and code that nothing falls
// into is reached by such a jump).
void split_before(const parsed_line &p, bool guarded) {
  split_state &sp = ps.part;
  bool at_label = !p.label.empty() && p.label.rfind("__end_of", 0) != 0;
  if (!sp.pending.empty() || guarded || sp.relative || sp.table_held) return;
  bool rule_aims = sp.rule_depth > 0 && writes_pclath(p);
  uint32_t margin = at_label ? part_label_margin() : rule_aims ? PART_RULE_PCLATH_MARGIN : PART_FULL_MARGIN;
  if (sp.words < part_words() - margin) return;
  if (!at_label && (ps.state == PAGE_DEAD || sp.aimed || p.mnemonic.empty())) return;
  int64_t label_cost = at_label ? label_cost_of(p.label) : -1;
  uint32_t here = label_cost >= 0 ? static_cast<uint32_t>(label_cost) : sp.seen_cost + sp.words_since;
  std::string target = at_label ? p.label : far_label(), end = far_label(), start = far_label();
  sp.closing = (ps.state == PAGE_DEAD ? "" : "\tljmp\t" + target + "\n") + end + ":\n";
  sp.lead = start + ":\n" + (at_label ? "" : target + ":\n");
  sp.bounds.push_back(end);
  sp.bounds.push_back(start);
  sp.begins = true;
  sp.words = 0;
  sp.labels.clear();
  sp.group = joining_group(here);
  // the long jump leaves PCLATH on the new part's page; nothing else reaches a label
  ps.state = at_label ? PAGE_DEAD : PAGE_OWN;
}

// A jump within a split function: short to a label of the current part written already,
// and to a label ahead that the measured code puts within the room left in the part, or
// that the measured code does not know (a label of the code of one statement, whose
// numbers the measured code does not share). No part ends before the labels ahead that
// short jumps wait for are written. Long otherwise (a label of another part or of another
// function). True when the line was rewritten.
bool split_jump(std::string &line, const parsed_line &p, bool guarded, std::string &before) {
  split_state &sp = ps.part;
  if (!sp.on || sp.labels.count(p.operand) || p.operand.rfind("$", 0) == 0) return false;
  bool ahead = !sp.defined.count(p.operand) && !ps.functions.count(p.operand);
  int64_t cost = label_cost_of(p.operand);
  int64_t here = static_cast<int64_t>(sp.seen_cost) + sp.words_since;
  bool within = cost < 0 || sp.words + std::max<int64_t>(0, cost - here) < part_words() - PART_FULL_MARGIN;
  if (ahead && within) {
    sp.pending.insert(p.operand);
    return false;
  }
  if (!guarded) {
    line = rewritten(line, p, "ljmp", p.operand);
    ps.state = PAGE_DEAD;
    return true;
  }
  need_own_page(before);
  std::string far = far_label(), on = far_label();
  line = "\tgoto\t" + far + "\n\tgoto\t" + on + "\n" + far + ":\n\tljmp\t" + p.operand + "\n" + on + ":\n";
  return true;
}

// A call: within the group a plain call (the callee returns on its own page); to
// another group or to code of unknown place, a call that selects the callee's page and
// leaves PCLATH there; a table read leaves it on the table's page.
void follow_call(std::string &line, const parsed_line &p, std::string &before) {
  std::string target = first_operand(p.operand);
  if (is_table_read(target) && chip_params.family == FAMILY_QEL12) {
    ps.state = PAGE_LOST;
    return;
  }
  if (is_table_read(target)) {
    // an absolute table's own jump lies in the table's psect, in no group of the code;
    // a pointer read through stringtab may load the page of an absolute table
    bool home = ps.strings_group >= 0 && ps.strings_group == own_group() && target.rfind("stringpage", 0) != 0 &&
                !(target == "stringtab" && program_has_absolute_tables());
    // PCLATH holds the table's address: the call lands on the table's page on purpose.
    if (!home) line = rewritten(line, p, p.mnemonic, p.operand + "&07FFh");
    else note_joined_call(1);
    ps.state = home ? PAGE_OWN : PAGE_LOST;
    return;
  }
  if (target == "fpcall") {
    // A call through a function pointer: PCLATH (QEL12's page bits) holds the function
    // table's address, and the call lands on the table's page on purpose; the function
    // leaves its own page.
    if (chip_params.family == FAMILY_QEL14) line = rewritten(line, p, p.mnemonic, p.operand + "&07FFh");
    if (chip_params.family == FAMILY_QEL12) line = rewritten(line, p, p.mnemonic, p.operand + "&01FFh");
    ps.state = PAGE_LOST;
    return;
  }
  int g = group_of_name(p.operand);
  if (g >= 0 && g == own_group()) {
    if (is(p.mnemonic, "fcall")) line = rewritten(line, p, "call", p.operand);
    note_joined_call(2);
    need_own_page(before);
    return;
  }
  if (is(p.mnemonic, "call") && ps.functions.count(p.operand)) line = rewritten(line, p, "fcall", p.operand);
  if (is(p.mnemonic, "call") && !ps.functions.count(p.operand)) need_own_page(before);
  ps.state = PAGE_LOST;
}

void follow_line(std::string &line, const parsed_line &p, bool guarded, std::string &before) {
  if (!p.label.empty() && p.label.rfind("__end_of", 0) != 0) {
    if (ps.state == PAGE_LOST) before += RESTORE;
    ps.state = PAGE_OWN;
  }
  const std::string &m = p.mnemonic;
  if (m.empty()) return;
  if (is_call_mnemonic(m)) return follow_call(line, p, before);
  if (is(m, "pagesel") && first_operand(p.operand) == "$") {
    ps.state = PAGE_OWN;
    return;
  }
  if (is(m, "goto")) {
    if (split_jump(line, p, guarded, before)) return;
    int g = group_of_name(p.operand);
    if (g >= 0 && g != own_group()) line = rewritten(line, p, "ljmp", p.operand);
    else need_own_page(before);
    if (!guarded) ps.state = PAGE_DEAD;
    return;
  }
  if (is(m, "ljmp")) {
    if (!guarded) ps.state = PAGE_DEAD;
    return;
  }
  if (is(m, "return") || is(m, "retlw")) {
    // Callers within the group count on their own page after the call.
    if (ps.state == PAGE_LOST) before += RESTORE;
    if (!guarded) ps.state = PAGE_DEAD;
    return;
  }
  if (is(m, "retfie")) {  // the interrupted code's PCLATH is back already
    if (!guarded) ps.state = PAGE_DEAD;
    return;
  }
  if (is(m, "callw")) {
    ps.state = PAGE_LOST;
    return;
  }
  if (writes_pc(p)) {
    if (!guarded) ps.state = PAGE_DEAD;
    return;
  }
  if (writes_pclath(p)) ps.state = PAGE_LOST;
}

// Functions in call order from the roots: callers and their callees come close together.
std::vector<const cg_symbol *> call_order(const std::vector<const cg_symbol *> &functions) {
  std::vector<const cg_symbol *> order;
  std::unordered_set<const cg_symbol *> seen;
  std::vector<const cg_symbol *> stack;
  for (auto it = functions.rbegin(); it != functions.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    const cg_symbol *f = stack.back();
    stack.pop_back();
    if (!seen.insert(f).second) continue;
    order.push_back(f);
    const measure &m = ps.measured[f];
    for (auto c = m.callees.rbegin(); c != m.callees.rend(); ++c) {
      auto callee = ps.functions.find(*c);
      if (callee != ps.functions.end() && !seen.count(callee->second)) stack.push_back(callee->second);
    }
  }
  return order;
}

bool groupable(const cg_symbol *f) {
  if (!f->fn().func || (f->flags & SF_ABSOLUTE) || (f->flags2 & (S2_NOT_EMITTED | S2_INLINE))) return false;
  // The enhanced family's interrupt code sits at the interrupt vector.
  return !(is_interrupt_function(f) && chip_params.family == FAMILY_QEL14E);
}

// A function laid over pages: where its labels lie in its measured code.
void plan_parts(const cg_symbol *f) {
  ps.split.insert(f);
  auto &costs = ps.label_cost[f];
  for (const auto &label : ps.measured[f].labels) costs.emplace(label.first, label.second);
}

}  // namespace

uint32_t long_jump_words() { return chip_params.family == FAMILY_QEL14E ? 2 : page_bits() + 1; }

void reset_paging() { ps = paging_state(); }

void page_function_begin(const cg_symbol *f) {
  ps.function = f;
  ps.state = PAGE_OWN;
  ps.part = split_state();
  ps.part.on = ps.split.count(f) != 0;
  end_code_parts();
  if (!ps.grouped) ps.measured[f] = measure();
  if (ps.on_trial) ps.written[f] = 0, ps.written_parts[f].clear(), ps.written_joined.erase(f), ps.joined_selects[f] = 0;
}

uint32_t measured_words(const cg_symbol *f) {
  auto it = ps.measured.find(f);
  return it == ps.measured.end() ? 0 : it->second.words;
}

uint32_t measured_table_reads(const cg_symbol *f) {
  auto it = ps.measured.find(f);
  return it == ps.measured.end() ? 0 : it->second.table_reads;
}

int page_group_of(const cg_symbol *f) {
  auto it = ps.group_of.find(f);
  return it == ps.group_of.end() ? -1 : it->second;
}

uint32_t program_page_words() { return PAGE_WORDS; }

// What the measurement cannot see exactly (a register chosen otherwise when the code is
// written) is kept free.
uint32_t page_group_room() { return PAGE_WORDS - PAGE_WORDS / 32 - 16; }

namespace {

// The words of each page left free: those over pages from the top of program memory down,
// as the linker lays them.
std::vector<uint32_t> pages_beside_spanning_tables(const tables_apart_words &apart) {
  uint32_t pages = std::max<uint32_t>(chip_params.rom_size / PAGE_WORDS, 1);
  std::vector<uint32_t> free(pages, PAGE_WORDS);
  uint32_t over = apart.over_pages;
  for (uint32_t p = pages; p-- > 0 && over;) {
    uint32_t taken = std::min(over, free[p]);
    free[p] -= taken;
    over -= taken;
  }
  return free;
}

// Lays psects of these sizes largest first, each into the first page with room, as the
// linker does (the page of each, -1 for none, into page_of); false when one finds none.
bool lay_largest_first(const std::vector<uint32_t> &sizes, std::vector<uint32_t> &free,
                       std::vector<int> *page_of = nullptr) {
  std::vector<size_t> order(sizes.size());
  for (size_t i = 0; i < order.size(); i++) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a] > sizes[b]; });
  if (page_of) page_of->assign(sizes.size(), -1);
  bool all = true;
  for (size_t i : order) {
    size_t p = 0;
    while (p < free.size() && free[p] < sizes[i]) p++;
    if (p == free.size()) {
      all = false;
      continue;
    }
    free[p] -= sizes[i];
    if (page_of) (*page_of)[i] = static_cast<int>(p);
  }
  return all;
}

// The room of each page that the tables laid apart leave to the page groups: what the
// groups leave free in a page is left free beside the tables too.
std::vector<uint32_t> room_beside_tables(const tables_apart_words &apart, uint32_t capacity,
                                         std::vector<int> *page_of = nullptr) {
  std::vector<uint32_t> free = pages_beside_spanning_tables(apart);
  lay_largest_first(apart.in_pages, free, page_of);
  std::vector<uint32_t> room;
  for (uint32_t f : free) room.push_back(f > PAGE_WORDS - capacity ? f - (PAGE_WORDS - capacity) : 0);
  return room;
}

// The words a function takes in a group: a call between groups costs a page selection
// before it and one after it, a table read from another group one after it.
uint32_t group_words(const cg_symbol *f) {
  const measure &m = ps.measured[f];
  return m.words + page_select_words() * (2 * m.calls + m.table_reads + 2);
}

// The callers of each function, with their call sites.
using callers_map = std::unordered_map<const cg_symbol *, std::vector<std::pair<const cg_symbol *, uint32_t>>>;

callers_map callers_of(const std::vector<const cg_symbol *> &order) {
  callers_map callers;
  for (const cg_symbol *f : order)
    for (const auto &[name, sites] : ps.measured[f].calls_of) {
      auto callee = ps.functions.find(name);
      if (callee != ps.functions.end()) callers[callee->second].emplace_back(f, sites);
    }
  return callers;
}

bool in_group(const group_plan &plan, const cg_symbol *f, int g) {
  auto at = plan.group_of.find(f);
  return at != plan.group_of.end() && at->second == g;
}

// The words a function takes in group g as the groups stand (and with joining in it):
// its calls of the group's members (and of itself) are plain calls, the others select
// the callee's page, and the caller's again after them unless the next call selects a
// page of its own.
uint32_t words_in_group(const cg_symbol *f, int g, const group_plan &plan, const cg_symbol *joining = nullptr) {
  const measure &m = ps.measured[f];
  auto within = [&](const std::string &name) {
    auto callee = ps.functions.find(name);
    return callee != ps.functions.end() &&
           (callee->second == f || callee->second == joining || in_group(plan, callee->second, g));
  };
  auto restores = [&](const std::string &next) { return next.empty() || within(next) ? 1u : 0u; };
  uint32_t selects = 0;
  for (const measure::call_site &site : m.sites) {
    if (site.callee == TABLE_READ && plan.strings_group == g) continue;
    if (site.callee == TABLE_READ || site.callee == FAR_TABLE_READ) selects += restores(site.next);
    else if (!within(site.callee)) selects += 1 + restores(site.next);
  }
  return m.words + page_select_words() * (selects + plan.rules.margin);
}

// What the group's members save when f joins them: their calls of f become plain.
uint32_t saved_by_joining(const cg_symbol *f, int g, const group_plan &plan, const callers_map &callers) {
  auto at = callers.find(f);
  if (at == callers.end()) return 0;
  uint32_t saved = 0;
  for (const auto &caller_sites : at->second) {
    const cg_symbol *caller = caller_sites.first;
    if (caller == f || !in_group(plan, caller, g)) continue;
    uint32_t before = words_in_group(caller, g, plan), after = words_in_group(caller, g, plan, f);
    saved += before > after ? before - after : 0;
  }
  return saved;
}

// The table psect into the first group with room for it, then the functions in call
// order, each into the first group with room, a new group where none has. A function's
// words in a group count its calls between groups only, and the calls of it that a
// group's members make come off their words when it joins them.
group_plan plan_groups(const std::vector<const cg_symbol *> &order, std::vector<uint32_t> room, uint32_t table_words,
                       const plan_rules &rules) {
  group_plan plan;
  plan.rules = rules;
  const uint32_t group_room = rules.group_room;
  callers_map callers = callers_of(order);
  if (room.empty() && table_words && table_words <= rules.capacity) room.push_back(std::max(group_room, table_words));
  plan.used.assign(room.size(), 0);
  size_t g = 0;
  while (g < room.size() && room[g] < table_words) g++;
  if (table_words && g < room.size()) {
    room[g] -= table_words;
    plan.used[g] += table_words;
    plan.strings_group = static_cast<int>(g);
  }
  for (const cg_symbol *f : order) {
    if (group_words(f) > page_group_room()) continue;  // laid over pages of its own
    uint32_t words = 0, saved = 0;
    for (g = 0; g < room.size(); g++) {
      words = words_in_group(f, static_cast<int>(g), plan);
      saved = saved_by_joining(f, static_cast<int>(g), plan, callers);
      if (room[g] + saved >= words) break;
    }
    if (g == room.size()) {
      words = words_in_group(f, -1, plan), saved = 0;
      room.push_back(group_room > words ? group_room - words : 0);
      plan.used.push_back(words);
    } else {
      room[g] = room[g] + saved - words;
      plan.used[g] = plan.used[g] + words - saved;
    }
    plan.group_of[f] = static_cast<int>(g);
  }
  plan.room = room;
  return plan;
}

// Whether the linker finds a page for every group (of these words) and every table laid
// apart.
bool fits_beside_tables(const std::vector<uint32_t> &used, const tables_apart_words &apart, uint32_t capacity) {
  std::vector<uint32_t> free = pages_beside_spanning_tables(apart), sizes = apart.in_pages;
  for (uint32_t &f : free) f = f > PAGE_WORDS - capacity ? f - (PAGE_WORDS - capacity) : 0;
  sizes.insert(sizes.end(), used.begin(), used.end());
  return lay_largest_first(sizes, free);
}

// The groups filled by these rules; where groups that fill pages whole leave the tables
// laid apart no page to lie in, the groups fill the room that the tables leave first.
group_plan plan_by(const std::vector<const cg_symbol *> &call_ordered, uint32_t table_words,
                   const tables_apart_words &apart, const plan_rules &rules) {
  std::vector<const cg_symbol *> order = call_ordered;
  if (rules.largest_first)
    std::stable_sort(order.begin(), order.end(), [](const cg_symbol *a, const cg_symbol *b) {
      return ps.measured[a].words > ps.measured[b].words;
    });
  group_plan plan = plan_groups(order, {}, table_words, rules);
  if ((!apart.in_pages.empty() || apart.over_pages) && !fits_beside_tables(plan.used, apart, rules.capacity))
    plan = plan_groups(order, room_beside_tables(apart, rules.capacity), table_words, rules);
  return plan;
}

// Whether the tables laid apart and the parts of the functions laid over pages find
// pages, and the groups then room beside them (less what each page keeps free).
bool fits_beside_parts(const std::vector<uint32_t> &used, const tables_apart_words &with, uint32_t capacity) {
  std::vector<uint32_t> free = pages_beside_spanning_tables(with);
  if (!lay_largest_first(with.in_pages, free)) return false;
  for (uint32_t &f : free) f = f > PAGE_WORDS - capacity ? f - (PAGE_WORDS - capacity) : 0;
  return lay_largest_first(used, free);
}

// The tables laid apart with the parts that the functions laid over pages are expected to
// take: each part but the last ends past part_words() less the margin of a label, and is
// counted whole; the last takes what is left (its place in in_pages into last_part).
using part_places = std::unordered_map<const cg_symbol *, size_t>;
tables_apart_words with_expected_parts(const tables_apart_words &apart, part_places *last_part = nullptr) {
  tables_apart_words with = apart;
  const uint32_t part = part_words() - part_label_margin() / 2;
  group_plan none;
  none.rules.margin = 0;
  for (const cg_symbol *f : ps.split) {
    uint32_t words = words_in_group(f, -1, none) + long_jump_words() * ps.measured[f].long_jumps;
    for (; words > part; words -= part) with.in_pages.push_back(part_words());
    with.in_pages.push_back(words);
    if (last_part) (*last_part)[f] = with.in_pages.size() - 1;
  }
  return with;
}

// With the parts written: the words of each (the place in in_pages of each part that
// joined a group into joined).
tables_apart_words with_written_parts(const tables_apart_words &apart, part_places &joined) {
  tables_apart_words with = apart;
  for (const cg_symbol *f : ps.split) {
    const std::vector<uint32_t> &parts = ps.written_parts[f];
    auto k = ps.written_joined.find(f);
    if (k != ps.written_joined.end() && k->second < parts.size()) joined[f] = with.in_pages.size() + k->second;
    with.in_pages.insert(with.in_pages.end(), parts.begin(), parts.end());
  }
  return with;
}

// Parts that share their group's page: their words go to the group's, out of those laid
// apart. joins: the place of each part in in_pages and its group.
void join_parts(std::vector<uint32_t> &used, tables_apart_words &with, std::vector<std::pair<size_t, int>> joins) {
  std::sort(joins.rbegin(), joins.rend());
  for (const auto &[k, g] : joins) {
    used[g] += with.in_pages[k];
    with.in_pages.erase(with.in_pages.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

void install_plan(const group_plan &plan) {
  ps.group_of.clear();
  for (const auto &[f, g] : plan.group_of) ps.group_of[f] = g;
  ps.strings_group = plan.strings_group;
  ps.beside = plan.beside;
  ps.lead_psect.assign(plan.room.size(), "");
}

}  // namespace

bool measured_past_a_page(const std::vector<cg_symbol *> &functions) {
  if (page_select_words() == 0 || chip_params.family == FAMILY_QEL12) return false;
  uint32_t total = 0;
  for (const cg_symbol *f : functions)
    if (groupable(f)) total += measured_words(f);
  return total > page_group_room();
}

namespace {

// These groups stand on trial; the first plan stands where they do not fit as written.
void put_on_trial(const group_plan &first, const group_plan &trial) {
  ps.fallback = first;
  ps.trial_rules = trial.rules;
  ps.on_trial = true;
  install_plan(trial);
}

// Beside functions laid over pages the small groups cross to each other in most calls:
// groups as large as a page fill the page that a function's last part leaves first, where
// the parts and the groups find pages. The last part joins the group of its page, where
// the two find a page together.
bool try_beside_parts(const std::vector<const cg_symbol *> &order, uint32_t table_words, const group_plan &first) {
  const uint32_t capacity = page_group_room();
  part_places last;
  tables_apart_words with = with_expected_parts(ps.table_apart, &last);
  std::vector<int> page_of;
  group_plan trial =
      plan_groups(order, room_beside_tables(with, capacity, &page_of), table_words, {capacity, capacity, 0, false});
  std::vector<std::pair<size_t, int>> joins;
  for (const auto &[f, k] : last) {
    int g = page_of[k];
    if (g < 0 || static_cast<size_t>(g) >= trial.used.size() || trial.used[g] == 0) continue;
    trial.beside[f] = g;
    joins.emplace_back(k, g);
  }
  std::vector<uint32_t> used = trial.used;
  tables_apart_words joined = with;
  join_parts(used, joined, joins);
  if (!fits_beside_parts(used, joined, capacity)) {
    trial.beside.clear();
    if (!fits_beside_parts(trial.used, with, capacity)) return false;
  }
  put_on_trial(first, trial);
  return true;
}

// Groups too many for the pages: the code as it will be written decides instead. The
// groups are filled from the words that the measurement counts, fuller (without the
// margin, then up to all but a 64th of a page, then the largest functions first).
void try_fuller(const std::vector<const cg_symbol *> &order, uint32_t table_words, const group_plan &first) {
  const uint32_t capacity = first.rules.capacity, group_room = first.rules.group_room;
  const uint32_t full = PAGE_WORDS - PAGE_WORDS / 64, full_room = group_room == capacity ? full : group_room;
  const plan_rules fuller[] = {
      {capacity, group_room, 0, false}, {full, full_room, 0, false}, {full, full_room, 0, true}};
  for (const plan_rules &rules : fuller) {
    group_plan trial = plan_by(order, table_words, ps.table_apart, rules);
    if (!fits_beside_tables(trial.used, ps.table_apart, rules.capacity)) continue;
    put_on_trial(first, trial);
    return;
  }
}

}  // namespace

void assign_page_groups(const std::vector<cg_symbol *> &functions, uint32_t table_words,
                        const tables_apart_words &apart) {
  uint32_t select = page_select_words();
  ps.table_words = table_words;
  if (select == 0 || chip_params.family == FAMILY_QEL12) return;
  std::vector<const cg_symbol *> members;
  for (const cg_symbol *f : functions) {
    ps.functions[f->name] = f;
    if (groupable(f)) members.push_back(f);
  }
  const uint32_t capacity = page_group_room();
  uint32_t total = table_words;
  for (const cg_symbol *f : members) total += ps.measured[f].words;
  ps.grouped = true;
  if (total <= capacity) {
    for (const cg_symbol *f : members) ps.group_of[f] = 0;
    ps.strings_group = table_words ? 0 : -1;
    ps.lead_psect.assign(1, "");
    return;
  }
  std::vector<const cg_symbol *> order = call_order(members);
  // A function laid over pages leaves pieces of pages to the others: their groups are
  // kept small enough to fill such pieces.
  uint32_t group_room = capacity;
  for (const cg_symbol *f : members)
    if (group_words(f) > capacity) group_room = capacity / SPLIT_GROUP_SHARE;
  for (const cg_symbol *f : order)
    if (group_words(f) > capacity) plan_parts(f);
  ps.table_apart = apart;
  group_plan plan = plan_by(order, table_words, apart, {capacity, group_room, 2, false});
  install_plan(plan);
  if (!ps.split.empty() && try_beside_parts(order, table_words, plan)) return;
  if (fits_beside_tables(plan.used, apart, capacity)) return;
  try_fuller(order, table_words, plan);
}

bool page_groups_on_trial() { return ps.on_trial; }

void settle_page_groups() {
  if (!ps.on_trial) return;
  ps.on_trial = false;
  std::vector<uint32_t> used(ps.lead_psect.size(), 0);
  if (ps.strings_group >= 0) used[ps.strings_group] += ps.table_words;
  for (const auto &[f, g] : ps.group_of) used[g] += ps.written[f];
  part_places joined;
  tables_apart_words with = with_written_parts(ps.table_apart, joined);
  std::vector<std::pair<size_t, int>> joins;
  for (const auto &[f, k] : joined) joins.emplace_back(k, ps.beside.at(f));
  const uint32_t capacity = ps.trial_rules.capacity;
  auto stands = [&](std::vector<uint32_t> u, tables_apart_words w, const std::vector<std::pair<size_t, int>> &j) {
    join_parts(u, w, j);
    bool each_fits = std::all_of(u.begin(), u.end(), [&](uint32_t words) { return words <= capacity; });
    return each_fits && (ps.split.empty() ? fits_beside_tables(u, ps.table_apart, capacity)
                                          : fits_beside_parts(u, w, capacity));
  };
  if (stands(used, with, joins)) {
    if (joins.empty()) ps.beside.clear();  // as written on trial: no part joins a group
    return;
  }
  // apart from its group a joined part selects the page of each call it makes
  for (const auto &[f, k] : joined) with.in_pages[k] += ps.joined_selects[f];
  if (!joins.empty() && stands(used, with, {})) {
    ps.beside.clear();
    return;
  }
  install_plan(ps.fallback);
}

std::string page_psect_flags(int32_t kind, const std::string &name, const cg_symbol *function) {
  if (!ps.grouped) return "";
  char text[32];
  snprintf(text, sizeof text, ",size=0%Xh", PAGE_WORDS);
  bool code = kind == PSK_TEXT || kind == PSK_MAINTEXT;
  // a part of a function laid over pages lies in a page of its own unless it joined a group
  if (code && ps.split.count(function) && (function != ps.function || ps.part.group < 0)) return text;
  int g = -1;
  if (kind == PSK_STRINGS) g = ps.strings_group;
  else if (code) g = function == ps.function && ps.part.on ? ps.part.group : function ? page_group_of(function) : -1;
  if (g < 0 || static_cast<size_t>(g) >= ps.lead_psect.size()) return "";
  std::string &lead = ps.lead_psect[g];
  if (lead.empty()) {
    lead = name;
    return text;
  }
  return ",with=" + lead;
}

namespace {

void write_paged(std::string &line, const parsed_line &p, bool guarded, std::string &before);

// A line of a plan's trial: the words it takes once the page selection that the groups
// ask for is in, in the function's group or in the part of a function laid over pages
// that it ends up in (a part that ends takes its long jump to the next).
void count_as_written(const std::string &line, const parsed_line &p, bool guarded) {
  if (!ps.on_trial) return;
  std::string text = line, before;
  uint32_t part_before = ps.part.words;
  size_t bounds = ps.part.bounds.size();
  write_paged(text, p, guarded, before);
  if (!ps.part.on) {
    ps.written[ps.function] += text_words(before) + text_words(text);
    return;
  }
  std::vector<uint32_t> &parts = ps.written_parts[ps.function];
  if (parts.empty()) parts.push_back(0);
  if (ps.part.bounds.size() != bounds) {
    parts.back() = part_before + text_words(ps.part.closing);
    parts.push_back(0);
    if (ps.part.group >= 0) ps.written_joined[ps.function] = parts.size() - 1;
  }
  parts.back() = ps.part.words;
}

}  // namespace

void page_line(std::string &line, bool guarded, std::string &before) {
  if (!ps.function) return;
  parsed_line p = parse(line);
  if (!ps.grouped) {
    count_line(p);
    if (!qel12_paged()) return;
  }
  if (output_suppressed) return count_as_written(line, p, guarded);
  write_paged(line, p, guarded, before);
}

namespace {

void write_paged(std::string &line, const parsed_line &p, bool guarded, std::string &before) {
  if (ps.part.on) split_before(p, guarded);
  follow_line(line, p, guarded, before);
  if (!ps.part.on) return;
  const std::string &m = p.mnemonic;
  split_state &sp = ps.part;
  if (writes_pclath(p)) sp.aimed = true;
  else if (!p.label.empty() || is_call_mnemonic(m) || is(m, "goto") || is(m, "ljmp") || is(m, "pagesel") ||
           is(m, "return") || is(m, "retlw") || writes_pc(p))
    sp.aimed = sp.table_held = false;
  // the table's page stays in PCLATH for the rule's further reads of the table
  if (is_call_mnemonic(m) && is_table_read(first_operand(p.operand)) && sp.rule_depth > 0) sp.table_held = true;
  if (!p.label.empty()) {
    sp.labels.insert(p.label);
    sp.defined.insert(p.label);
    sp.pending.erase(p.label);
    if (int64_t cost = label_cost_of(p.label); cost >= 0) {
      sp.seen_cost = static_cast<uint32_t>(cost);
      sp.words_since = 0;
    }
  }
  uint32_t words = text_words(before) + text_words(line) + text_words(sp.lead);
  sp.words += words;
  sp.words_since += words;
  sp.relative -= std::min(sp.relative, line_words(m));
  // no part ends between a relative jump and the words it passes over
  if (is(m, "goto") && p.operand.rfind("$+", 0) == 0)
    sp.relative = std::max<uint32_t>(sp.relative, static_cast<uint32_t>(strtoul(p.operand.c_str() + 2, nullptr, 0)) - 1);
}

}  // namespace

void page_rule_code(bool begin) {
  split_state &sp = ps.part;
  if (begin) {
    sp.rule_depth++;
    return;
  }
  if (sp.rule_depth > 0 && --sp.rule_depth == 0) sp.table_held = false;
}

bool laid_over_pages(const cg_symbol *f) { return ps.split.count(f) != 0; }

// A QEL12 function written whole: its measured words with the page selection of its
// calls, table reads and long jumps, against a page less the tables' psect, which the
// linker puts at the start of a page too, and less what the measurement may miss.
void plan_function_parts(const cg_symbol *f) {
  if (!qel12_paged() || ps.split.count(f)) return;
  auto m = ps.measured.find(f);
  if (m == ps.measured.end()) return;
  uint32_t whole = group_words(f) + page_select_words() * m->second.long_jumps;
  uint32_t room = QEL12_PAGE_WORDS - QEL12_PAGE_WORDS / 32;
  if (whole + ps.table_words > room) plan_parts(f);
}

std::string code_size_expression(const std::string &start, const std::string &end) {
  std::string sum = "(", from = start;
  const std::vector<std::string> &b = ps.part.bounds;
  for (size_t k = 0; k + 1 < b.size(); k += 2) {
    sum += b[k] + "-" + from + ")+(";
    from = b[k + 1];
  }
  return sum + end + "-" + from + ")";
}

bool page_part_begins(std::string &closing, std::string &lead) {
  if (!ps.part.begins) return false;
  ps.part.begins = false;
  closing.swap(ps.part.closing);
  lead.swap(ps.part.lead);
  ps.part.closing.clear();
  ps.part.lead.clear();
  return true;
}
