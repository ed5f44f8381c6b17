// Statements over global variables, selected with the real rule table and expanded into
// assembly, then assembled, linked and run on the simulator (Q14A): every variable must
// end as the host computes it at the target's widths. Also the delay escape, whose
// cycle count the simulator measures.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "asmout.h"
#include "banksel.h"
#include "expand.h"
#include "fold.h"
#include "lower.h"
#include "matcher.h"
#include "reg.h"
#include "regions.h"
#include "settings.h"
#include "test_support.h"
#include "tracked.h"
#include "tree_eval.h"

namespace {

// One width and signedness of the test variables: type is the string given to declare_objects, and
// bytes picks the row of edge_values and the size reserved in the assembled program.
struct var_type {
  // Each entry yields three variables, so the table below gives 18 globals.
  const char *prefix;  // the variables are <prefix>a, <prefix>b, <prefix>c
  const char *type;
  int bytes;
  bool is_signed;
};
// Signed and unsigned at 1, 2 and 4 bytes; SetUp places every variable in BANK0.
const var_type var_types[] = {{"_u", "uc", 1, false}, {"_s", "c", 1, true},  {"_w", "ui", 2, false},
                              {"_i", "i", 2, true},   {"_l", "ul", 4, false}, {"_m", "l", 4, true}};

// Values at the edges of each width, as raw bit patterns.
const uint32_t edge_values[][8] = {
    {0, 1, 255, 0x80, 0x7F, 0x55, 0xFE, 3},
    {0, 1, 0xFFFF, 0x8000, 0x100, 0xFF, 0x7FFF, 0x1234},
    {0, 1, 0xFFFFFFFF, 0x80000000, 0x100, 0xFF, 0x10000, 0x12345678},
};

// Every assembly line the writer emits arrives here through asm_line_sink; run_case and code_of
// clear it first, so afterwards it holds only the code just generated.
std::string caught;
void catch_text(const char *text) { caught += text; }

// All sets go into one program, so a single simulator run checks them, each with its own labels
// 9000+k.
const int SETS = 5;  // value sets run per statement

class expand_sim : public model_test {
 public:
  // The chip, rule table and writer state are set before any variable is declared or code written;
  // the resets leave no temporaries, tracking or bank knowledge from an earlier test.
  void SetUp() override {
    model_test::SetUp();
    saved_flags = cg_flags;
    cg_flags = 0x5a00;  // QEL14
    chip_params.family = FAMILY_QEL14;
    chip_params.banks = 4;
    chip_params.name = "Q14A";
    active_rules = rule_table{cg_rules, cg_rule_count, state_hash, rule_lists};
    bank0.name = "BANK0", bank0.bank = 0, bank0.space = 1;
    common.name = "COMMON", common.bank = BANK_NONE, common.space = 1;
    // Each variable gets region bank0, matching the BANK0-class psect run_program reserves them
    // in, so generated code must select its bank.
    for (const var_type &t : var_types)
      for (const char *suffix : {"a", "b", "c"}) {
        std::string name = std::string(t.prefix) + suffix;
        declare_objects({{name.c_str(), t.type}});
        cg_symbol *s = cg_find_key(name);
        s->region = &bank0;
        // vars maps the assembly name to its symbol and its var_type; the pointer stays valid
        // because var_types is a static array.
        vars[name] = {s, &t};
      }
    // _tfun's automatic area is placed in COMMON, where run_program reserves 8 bytes under that
    // symbol's assembly name for the temporaries.
    function = cg_lookup_symbol("_tfun");
    function->type = parse_type_string("(v");
    function->storage = SK_EXTERN;
    function->cls = CL_OBJECT;
    func_auto_symbol(function)->region = &common;
    cur_function = function;
    asm_line_sink = catch_text;
    install_statement_writer();
    reset_asm_output();
    reset_expander();
    reset_pseudo_regs();
    track_reset();
    forget_bank_state();
    // mkdtemp rewrites the X characters in place, so the pattern must be a writable array; dir
    // keeps the resulting path.
    char pattern[] = "/tmp/expand_sim.XXXXXX";
    dir = mkdtemp(pattern);
  }
  void TearDown() override {
    // Restores a sink that prints to stdout, since catch_text would otherwise keep collecting
    // after the test.
    asm_line_sink = [](const char *text) { fputs(text, stdout); };
    cg_flags = saved_flags;
    cur_function = nullptr;
    // With QELC_KEEP_SIM_DIR set, the directory with prog.as, build.log and output is left for
    // inspection.
    if (getenv("QELC_KEEP_SIM_DIR")) {
      printf("kept %s\n", dir.c_str());
      return;
    }
    std::string command = "rm -rf " + dir;
    EXPECT_EQ(system(command.c_str()), 0);
  }

  // A declared test variable: its symbol, for the host evaluator's state, and its width and
  // signedness.
  struct var_info {
    cg_symbol *sym;
    const var_type *type;
  };

  // The variables that a statement text names.
  std::vector<std::string> names_in(const std::string &text) {
    // Tokens are split on whitespace; a variable is kept once, in first-appearance order, e.g. "=
    // _ua + _ua _ub" gives {_ua, _ub}. That order fixes each variable's column of edge values and
    // the order of its bytes in the dump.
    std::vector<std::string> names;
    std::istringstream in(text);
    for (std::string token; in >> token;)
      if (vars.count(token) && std::find(names.begin(), names.end(), token) == names.end()) names.push_back(token);
    return names;
  }

  // Keeps the low seven bits of the byte's address, e.g. "(_wa+1)&07fh"; each use follows a
  // banksel for the variable.
  static std::string byte_ref(const std::string &name, int byte) {
    return "(" + name + "+" + std::to_string(byte) + ")&07fh";
  }

  // The host's value of one variable: raw bits of its width.
  static uint32_t raw(int64_t v, int bytes) {
    // 1u << 32 would be undefined, so 4 bytes take the value whole; otherwise the low 8 or 16
    // bits, e.g. -1 at 2 bytes gives 0xFFFF.
    return bytes == 4 ? static_cast<uint32_t>(v) : static_cast<uint32_t>(v) & ((1u << (8 * bytes)) - 1);
  }

  // The code of the statements ('#'-separated texts, '@' a label number of their own);
  // false when no rule selects one of them.
  bool generate(const std::string &texts, int label, statement_list &original) {
    // Every '@' becomes the same number, so an if's jump and its label line match, e.g. label 9000
    // in "$ < _ua _ub 9000 # ... # :U 9000".
    std::string all = texts;
    for (size_t at; (at = all.find('@')) != std::string::npos;) all.replace(at, 1, std::to_string(label));
    std::vector<std::string> pieces;
    // Splits at each '#'; a text without one is a single piece.
    for (size_t start = 0;;) {
      size_t bar = all.find('#', start);
      pieces.push_back(all.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    bool ok = true;
    reset_pseudo_regs();  // each set's temporaries start afresh
    // Each piece is one statement, parsed, folded, lowered and selected in turn.
    for (const std::string &piece : pieces) {
      cg_node *t = expr(piece.c_str());
      EXPECT_NE(t, nullptr) << piece;
      if (!t) return false;
      // The untouched copy goes to the host evaluator, as t itself is passed on to fold_tree and
      // lower_tree.
      original.push_back(copy_tree(t));
      statement_list lowered;
      add_statement(lower_tree(fold_tree(t)), lowered);
      // Lowering may yield several statements; each is rewritten to its fixpoint and written with
      // a line number of its own; a false from gen_statement marks a statement that no rule
      // selected, and the remaining ones are still generated.
      for (cg_node *s : lowered) {
        cg_node *r = rewrite_to_fixpoint(s);
        if (!gen_statement(r, ++cur_line)) ok = false;
        free_tree(r);
      }
    }
    // Drains the messages given while generating, so they are not counted by a later check.
    taken_messages();
    return ok;
  }

  // Runs the statement texts over SETS value sets; an empty string when every variable
  // ended as the host computes, else what differed. "no rule" when one is not selected.
  std::string run_case(const std::string &texts) {
    // body gathers, per set, the stores of the initial values, the generated code and the copies
    // of each variable's bytes into _res; result_bytes counts the _res bytes used so far over all
    // sets.
    std::vector<std::string> names = names_in(texts);
    caught.clear();
    std::string body;
    std::vector<std::vector<uint32_t>> expected;
    int result_bytes = 0;
    for (int k = 0; k < SETS; k++) {
      eval_state state;
      // initial values, each variable from its own column of edge values
      for (size_t v = 0; v < names.size(); v++) {
        const var_info &info = vars[names[v]];
        // Row 0 for 1 byte, 1 for 2, 2 for 4.
        int row = info.type->bytes == 1 ? 0 : info.type->bytes == 2 ? 1 : 2;
        // The column is (3k + 5v + kv) mod 8: set 0 gives columns 0 and 5 to the first two
        // variables, set 1 gives 3 and 1, so variables and sets start from different edges.
        uint32_t bits = edge_values[row][(k * 3 + v * 5 + static_cast<size_t>(k * v)) % 8];
        body += "\tbanksel\t" + names[v] + "\n";
        // Low byte first: 0x1234 in _wa becomes movlw 52 into byte 0 and movlw 18 into byte 1.
        for (int b = 0; b < info.type->bytes; b++)
          body += "\tmovlw\t" + std::to_string((bits >> (8 * b)) & 0xFF) + "\n\tmovwf\t" + byte_ref(names[v], b) + "\n";
        // The host starts from the same bits read at the variable's type, e.g. 0xFF in _sa is -1.
        state.vars[info.sym] = eval_wrap(static_cast<int64_t>(bits), info.sym->type);
      }
      // The banksel lines above changed the bank outside the writer's tracking, so the generated
      // code must not assume a selected bank.
      forget_bank_state();
      caught.clear();
      statement_list original;
      // A set whose statements select no rule ends the case; the copies made so far are freed
      // first.
      if (!generate(texts, 9000 + k, original)) {
        for (cg_node *t : original) free_tree(t);
        return "no rule";
      }
      body += caught;
      // The copy-out code below selects banks of its own after the generated code.
      forget_bank_state();
      // The host runs the unfolded statements on state, giving the values the program must end
      // with.
      EXPECT_TRUE(run_statements(original, state)) << texts;
      for (cg_node *t : original) free_tree(t);
      std::vector<uint32_t> values;
      for (const std::string &name : names) {
        const var_info &info = vars[name];
        values.push_back(raw(state.vars[info.sym], info.type->bytes));
        for (int b = 0; b < info.type->bytes; b++) {
          // Each byte goes to the next byte of _res, which lies in BANK1 and so needs its own
          // banksel; the order is set, then variable, then byte from the low one up.
          body += "\tbanksel\t" + name + "\n\tmovf\t" + byte_ref(name, b) + ",w\n";
          body += "\tbanksel\t_res\n\tmovwf\t" + byte_ref("_res", result_bytes++) + "\n";
        }
      }
      expected.push_back(values);
    }
    std::string output = run_program(body, result_bytes, "");
    // the dump: the result bytes in address order
    size_t at = output.find("_res = ");
    if (at == std::string::npos) return "no result dump:\n" + output + "\n" + body;
    // 7 skips the characters of "_res = ".
    std::istringstream dump(output.substr(at + 7));
    std::string mismatches;
    for (int k = 0; k < SETS; k++)
      for (size_t v = 0; v < names.size(); v++) {
        int bytes = vars[names[v]].type->bytes;
        uint32_t got = 0;
        // Rebuilds the value low byte first, as it was copied out.
        for (int b = 0; b < bytes; b++) {
          unsigned byte = 0;
          dump >> std::hex >> byte;
          got |= byte << (8 * b);
        }
        if (got != expected[k][v]) {
          char line[160];
          snprintf(line, sizeof line, "set %d %s: expected 0x%X, got 0x%X\n", k, names[v].c_str(), expected[k][v], got);
          mismatches += line;
        }
      }
    // caught holds only the last set's code, since it is cleared for each set.
    if (!mismatches.empty()) mismatches += "code of the last set:\n" + caught;
    return mismatches;
  }

  // Assembles, links and runs the main code; the simulator's output.
  std::string run_program(const std::string &body, int result_bytes, const std::string &extra_args) {
    // The macros expand to single bit instructions on register 3, bits 0 and 2, as the generated
    // code names them.
    std::string as = "\tprocessor\tQ14A\n";
    static const char *const macros[][3] = {{"clrc", "bcf", "3,0"},   {"clrz", "bcf", "3,2"},   {"setc", "bsf", "3,0"},
                                            {"setz", "bsf", "3,2"},   {"skipc", "btfss", "3,0"}, {"skipz", "btfss", "3,2"},
                                            {"skipnc", "btfsc", "3,0"}, {"skipnz", "btfsc", "3,2"}};
    for (const auto &m : macros) as += std::string(m[0]) + "\tmacro\n\t" + m[1] + "\t" + m[2] + "\n\tendm\n";
    as += "indf\tequ\t0\nstatus\tequ\t3\nfsr\tequ\t4\nfsr0\tequ\t4\npclath\tequ\t10\n";
    as += "\tglobal\tmain\n\tpsect\treset_vec,class=CODE,delta=2\n\tljmp\tmain\n";
    as += "\tpsect\tmaintext,class=CODE,delta=2\nmain:\n" + body + "done:\n\tgoto\tdone\n";
    as += "\tpsect\tbss0,class=BANK0,space=1\n";
    // Every declared variable is reserved in BANK0, whether or not the statement uses it; map
    // order sorts them by name.
    for (const auto &[name, info] : vars) as += name + ":\tds\t" + std::to_string(info.type->bytes) + "\n";
    as += "\tpsect\tbss1,class=BANK1,space=1\n_res:\tds\t" + std::to_string(result_bytes > 0 ? result_bytes : 1) + "\n";
    as += "\tpsect\ttemps,class=COMMON,space=1\n" + symbol_asm_name(func_auto_symbol(function)) + ":\tds\t8\nbtemp:\tds\t4\n";
    as += "\tend\tmain\n";
    // The temporary ofstream is flushed and closed at the end of the statement, before the shell
    // reads the file.
    std::ofstream(dir + "/prog.as") << as;
    // The linker options for Q14A are read from a file and their newlines made spaces, so they fit
    // into one shell command.
    std::ifstream link_file(std::string(QELC_SIM_LINK) + "/Q14A");
    std::string link_options((std::istreambuf_iterator<char>(link_file)), std::istreambuf_iterator<char>());
    for (char &c : link_options)
      if (c == '\n') c = ' ';
    std::string bin = QELC_BIN_DIR;
    // Assembles the startup frame and the program, links them, writes the hex and runs the
    // simulator on it; the && chain stops at the first failing step, tool output goes to build.log
    // and the simulator's to output. The dump covers result_bytes, but never fewer than 9.
    std::string command = "cd " + dir + " && export QELC_REGISTRY=/nonexistent/registry LC_ALL=C && (" + bin +
                          "/mnemor -E1 --chip=Q14A -oframe.obj " + QELC_SIM_LINK + "/Q14A.as && " + bin +
                          "/mnemor -E1 --chip=Q14A prog.as && " + bin + "/joinor -E1 -Cs -h+l.sym -z -QQ14A -ol.obj -Ml.map " +
                          link_options + " frame.obj prog.obj && " + bin + "/romwrit -J l.obj prog.hex) > build.log 2>&1 && " +
                          QELC_QELSIM + " --chip=Q14A --sym=l.sym --fill=0 --dump=_res:" +
                          std::to_string(result_bytes > 8 ? result_bytes : 9) + " " + extra_args +
                          " prog.hex > output 2>&1";
    int status = system(command.c_str());
    std::ifstream out(dir + "/output");
    std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    // On any failure the test fails with the first 2000 characters of the build log, and the
    // simulator's text is still returned.
    if (status != 0) {
      std::ifstream log(dir + "/build.log");
      std::string build((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
      ADD_FAILURE() << "toolchain or simulator failed:\n" << build.substr(0, 2000) << text;
    }
    return text;
  }

  // Regions that SetUp assigns to the variables and to _tfun's automatic area.
  cg_region bank0, common;
  std::map<std::string, var_info> vars;
  cg_symbol *function = nullptr;
  std::string dir;
  // cg_flags before SetUp changed it, restored in TearDown.
  uint32_t saved_flags = 0;
};

// Statements whose code must compute what C computes, per width. `$ cond @ | ... # :U @`
// is an if statement.
const char *const byte_statements[] = {
    "= _ua _ub", "= _ua -> 0 `uc", "= _ua -> 1 `uc", "= _ua -> 255 `uc", "= _ua -> 128 `uc", "= _ua -> 77 `uc",
    "= _ua + _ua _ub", "= _ua + _ub _uc", "= _ua - _ub _uc", "= _ua - _ua _ub", "= _ua & _ub _uc", "= _ua | _ub _uc",
    "= _ua ^ _ub _uc", "= _ua ~ _ub", "= _ua ~ _ua", "= _ua -U _ub", "= _ua + _ua -> 1 `uc", "= _ua + _ub -> 1 `uc",
    "= _ua + _ua -> 255 `uc", "= _ua + _ub -> 37 `uc", "= _ua & _ub -> 15 `uc", "= _ua | _ub -> 128 `uc",
    "= _ua ^ _ub -> 255 `uc", "=+ _ua _ub", "=- _ua _ub", "=& _ua _ub", "=| _ua _ub", "=^ _ua _ub",
    "=+ _ua -> 1 `uc", "=- _ua -> 1 `uc", "=| _ua -> 4 `uc", "=& _ua -> 251 `uc", "=+ _ua -> 200 `uc",
    "++ _ua -> 1 `uc", "-- _ua -> 1 `uc", "= _ua & + _ub _uc ^ _ub _uc",
    "= _sa _sb", "= _sa + _sb _sc", "= _sa - _sb _sc", "= _sa -U _sb", "= _sa -> -1 `c", "= _sa -> -128 `c",
    // comparisons in if statements
    "$ == _ua _ub @ # = _uc -> 1 `uc # :U @", "$ != _ua _ub @ # = _uc -> 1 `uc # :U @",
    "$ == _ua -> 0 `uc @ # = _uc -> 1 `uc # :U @", "$ != _ua -> 0 `uc @ # = _uc -> 1 `uc # :U @",
    "$ < _ua _ub @ # = _uc -> 1 `uc # :U @", "$ >= _ua _ub @ # = _uc -> 1 `uc # :U @",
    "$ > _ua _ub @ # = _uc -> 1 `uc # :U @", "$ <= _ua _ub @ # = _uc -> 1 `uc # :U @",
    "$ < _ua -> 5 `uc @ # = _uc -> 1 `uc # :U @", "$ >= _ua -> 128 `uc @ # = _uc -> 1 `uc # :U @",
    "$ < _sa _sb @ # = _sc -> 1 `c # :U @", "$ >= _sa _sb @ # = _sc -> 1 `c # :U @",
    "$ > _sa _sb @ # = _sc -> 1 `c # :U @", "$ <= _sa _sb @ # = _sc -> 1 `c # :U @",
    "$ < _sa -> -3 `c @ # = _sc -> 1 `c # :U @", "$ ! == _ua _ub @ # = _uc -> 1 `uc # :U @",
    "$U @ # = _ua -> 7 `uc # :U @",
};

// Includes conversions between widths, e.g. "= _wa -> _ua `ui" widens a byte and "= _ua -> _wa
// `uc" truncates a word.
const char *const word_statements[] = {
    "= _wa _wb", "= _wa -> 0 `ui", "= _wa -> 1 `ui", "= _wa -> 255 `ui", "= _wa -> 256 `ui", "= _wa -> 0x8000 `ui",
    "= _wa -> 65535 `ui", "= _wa + _wb _wc", "= _wa - _wb _wc", "= _wa & _wb _wc", "= _wa | _wb _wc",
    "= _wa ^ _wb _wc", "= _wa ~ _wb", "= _wa -U _wb", "= _wa + _wa _wb", "= _wa + _wa -> 1 `ui",
    "= _wa + _wa -> 0x1FF `ui", "= _wa + _wb -> 0x100 `ui", "= _wa & _wb -> 255 `ui", "= _wa | _wb -> 0x100 `ui",
    "=+ _wa -> 0x80 `ui", "=+ _wa _wb", "=- _wa _wb", "=- _wa -> 0x180 `ui", "++ _wa -> 1 `ui", "-- _wa -> 1 `ui", "= _wa + _wa _wa",
    "= _ia _ib", "= _ia + _ib _ic", "= _ia - _ib _ic", "= _ia -U _ib", "= _ia -> -1 `i", "= _ia -> -256 `i",
    "= _wa -> _ua `ui", "= _ia -> _sa `i", "= _ua -> _wa `uc",
    "$ == _wa _wb @ # = _wc -> 1 `ui # :U @", "$ != _wa _wb @ # = _wc -> 1 `ui # :U @",
    "$ == _wa -> 0 `ui @ # = _wc -> 1 `ui # :U @", "$ != _wa -> 0 `ui @ # = _wc -> 1 `ui # :U @",
    "$ < _wa _wb @ # = _wc -> 1 `ui # :U @", "$ >= _wa _wb @ # = _wc -> 1 `ui # :U @",
    "$ > _wa _wb @ # = _wc -> 1 `ui # :U @", "$ <= _wa _wb @ # = _wc -> 1 `ui # :U @",
    "$ < _ia _ib @ # = _ic -> 1 `i # :U @", "$ >= _ia _ib @ # = _ic -> 1 `i # :U @",
    "$ > _ia _ib @ # = _ic -> 1 `i # :U @", "$ <= _ia _ib @ # = _ic -> 1 `i # :U @",
    "$ < _wa -> 0x100 `ui @ # = _wc -> 1 `ui # :U @",
};

// 4-byte statements, unsigned and signed, with constants reaching into the upper bytes.
const char *const long_statements[] = {
    "= _la _lb", "= _la -> 0 `ul", "= _la -> 0x10000 `ul", "= _la + _lb _lc", "= _ma _mb",
    "= _la - _lb _lc", "= _la & _lb _lc", "= _la | _lb _lc", "= _la ^ _lb _lc", "= _la ~ _lb", "= _la -U _lb",
    "= _la + _lb -> 0xFFFFFF `ul", "= _la - _lb -> 0x1000001 `ul", "=+ _la _lb", "=- _la _lb",
    "=+ _la -> 0xFF `ul", "=- _la -> 0x10000 `ul", "=& _la _lb", "=| _la -> 0x80000001 `ul", "=^ _la _lb",
    "= _ma + _mb _mc", "= _ma - _mb _mc", "= _ma -U _mb",
    "$ == _la _lb @ # = _lc -> 1 `ul # :U @", "$ != _la _lb @ # = _lc -> 1 `ul # :U @",
    "$ == _la -> 0 `ul @ # = _lc -> 1 `ul # :U @", "$ != _la -> 0 `ul @ # = _lc -> 1 `ul # :U @",
    "$ < _la _lb @ # = _lc -> 1 `ul # :U @", "$ >= _la _lb @ # = _lc -> 1 `ul # :U @",
    "$ > _la _lb @ # = _lc -> 1 `ul # :U @", "$ <= _la _lb @ # = _lc -> 1 `ul # :U @",
    "$ < _la -> 0x10000 `ul @ # = _lc -> 1 `ul # :U @",
    "$ < _ma _mb @ # = _mc -> 1 `l # :U @", "$ >= _ma _mb @ # = _mc -> 1 `l # :U @",
    "$ > _ma _mb @ # = _mc -> 1 `l # :U @", "$ <= _ma _mb @ # = _mc -> 1 `l # :U @",
};

// Runs a table; the statements that no rule selects are listed (they belong to rules not
// written yet) and must not be in `must_select`.
void run_table(expand_sim &t, const char *const *texts, size_t count, const std::set<std::string> &may_lack,
               std::vector<std::string> &lacking) {
  // Each text is run as a whole case; "no rule" is recorded in lacking and must be in may_lack,
  // and any other verdict must be empty, naming the text on failure.
  for (size_t i = 0; i < count; i++) {
    std::string verdict = t.run_case(texts[i]);
    if (verdict == "no rule") {
      lacking.push_back(texts[i]);
      EXPECT_TRUE(may_lack.count(texts[i])) << "no rule selects " << texts[i];
      continue;
    }
    EXPECT_EQ(verdict, "") << texts[i];
  }
}

}  // namespace

// No byte statement may lack a rule.
TEST_F(expand_sim, byte_statements_compute_what_c_computes) {
  std::vector<std::string> lacking;
  run_table(*this, byte_statements, sizeof byte_statements / sizeof *byte_statements, {}, lacking);
}

// Only the doubled word addition may lack a rule.
TEST_F(expand_sim, word_statements_compute_what_c_computes) {
  std::vector<std::string> lacking;
  // x + x (made a shift by the simplifier) has no rule yet
  run_table(*this, word_statements, sizeof word_statements / sizeof *word_statements, {"= _wa + _wa _wa"}, lacking);
}

// No long statement may lack a rule.
TEST_F(expand_sim, long_statements_compute_what_c_computes) {
  std::vector<std::string> lacking;
  run_table(*this, long_statements, sizeof long_statements / sizeof *long_statements, {}, lacking);
}

namespace {

// A rule of its own for the delay escape: its template is the escape alone, its X a
// two-byte pseudo register.
const cg_rule delay_rules[] = {
    {},
    {0, {0, 0, 0, 0}, 0, 0, 0, 0, REG_PSEUDO + 2, 0, 0, 0, OP_CONST, 0, 0, "E76N", nullptr, 0, {}, RK_NONE},
};

}  // namespace

TEST_F(expand_sim, delays_take_exactly_their_cycles) {
  // A requested cycle count and the number of code lines expected for it.
  struct row {
    int32_t cycles;
    // Lines are checked only where nonzero, or where the count is 0 and no code is expected.
    size_t lines;  // lines of code written (0: nothing)
  } rows[] = {{0, 0}, {1, 1}, {2, 1}, {7, 4}, {8, 4}, {9, 0}, {100, 0}, {1792, 0}, {1793, 0}, {5000, 0}, {197120, 0}};
  // Swaps in delay_rules so rule 1 is the escape alone, builds a constant node that chooses it
  // with its X in the two-byte pseudo register, writes its code and restores the real rules; the
  // result is the text written.
  auto code_of = [&](int32_t cycles) {
    rule_table saved = active_rules;
    active_rules = rule_table{delay_rules, 2, state_hash, rule_lists};
    cg_node *n = make_const(cycles);
    n->choice->length = 1;
    n->choice->rules[0] = 1;
    n->choice->regs[0][CHOICE_X] = REG_PSEUDO + 2;
    caught.clear();
    reset_pseudo_regs();
    gen_tree_code(n);
    free_tree(n);
    active_rules = saved;
    return caught;
  };
  // The simulator's cycle count after "cycles: ", or -1 when it prints none.
  auto cycles_run = [&](const std::string &code) {
    std::string output = run_program(code, 0, "");
    size_t at = output.find("cycles: ");
    return at == std::string::npos ? -1L : strtol(output.c_str() + at + 8, nullptr, 10);
  };
  // The cycles of the program without any delay; subtracting them leaves only the delay code's own
  // cycles.
  long base = cycles_run("");
  for (const row &r : rows) {
    std::string code = code_of(r.cycles);
    if (r.lines || r.cycles == 0) {
      EXPECT_EQ(std::count(code.begin(), code.end(), '\n'), static_cast<long>(r.lines)) << code;
    }
    // The measured difference must equal the requested count exactly, for every row.
    EXPECT_EQ(cycles_run(code) - base, r.cycles) << code;
  }
  // A zero delay writes nothing and a delay of one is a single clrwdt.
  EXPECT_EQ(code_of(0), "");
  EXPECT_EQ(code_of(1), "\tclrwdt\n");
  // At 1793 cycles the code must decrement byte 1 of the two-byte register, the outer of two
  // loops.
  EXPECT_NE(code_of(1793).find("decfsz\t(??_tfun+0+0+1),f"), std::string::npos) << "two loops";
  // None of the counts above gives a message.
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  // 197120 is the largest count in rows; one more writes no code and gives message 1274.
  EXPECT_EQ(code_of(197121), "");
  EXPECT_EQ(taken_messages(), std::vector<int>{1274});
}
