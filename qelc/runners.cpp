/*
 * Runs each pass of the build as a child program. Each run_* function fills an arg_list for one
 * pass from the driver state in drv and hands it to run_pass. run_pass applies the
 * --getoption/--setoption option files, puts the common arguments in front, echoes the command
 * under verbose and runs the program unless --noexec; it frees the list on every path.
 * build_and_link runs a prelink and then the final link under a folder lock, and each link first
 * writes and assembles a start-up module. When drv.html is set, most passes are followed by an
 * HTML listing of what they wrote.
 */
#include "runners.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alert.h"
#include "alloc.h"
#include "chipopts.h"
#include "cutclass.h"
#include "driver.h"
#include "linkopts.h"
#include "memmap.h"
#include "htmlpages.h"
#include "naming.h"
#include "obj.h"
#include "osdep.h"
#include "outfile.h"
#include "registry.h"
#include "stagetime.h"
#include "startup.h"
#include "symfile.h"

// Incremented once for each child that does not end with status 0. This includes status -1, when
// the program could not be started at all.
uint32_t pass_failure_count;

namespace {

// A drv.runtime bit. When it is set, no start-up module is written or assembled, no prelink runs
// and no start-up object is linked.
constexpr uint32_t runtime_no_startup = 0x20;
// wrap_prototypes reads at most this many lines of the parser's prototype file.
constexpr size_t prototype_line_limit = 4096;  // lines kept of a prototype file; the rest is left out

arg_entry *entry(llist_item *item) { return static_cast<arg_entry *>(llist_data(item)); }

// --getoption: the configurable arguments of the pass, a line each.
void write_option_file(arg_list *list, const std::string &file) {
  // Used under --getoption. If the file cannot be opened, the pass is reported by its program name
  // (message 899) and nothing is written.
  FILE *f = open_output_file_unreported(file, "option", "w");
  if (!f) {
    message(899, file, program_names[list->pass]);
    return;
  }
  // Writes only the entries flagged ARG_CONFIGURABLE, one per line, in list order, so the file can
  // later be fed back through --setoption.
  for (llist_item *i = llist_head(list->args); i; i = llist_next(i))
    if (entry(i)->flags & ARG_CONFIGURABLE) fprintf(f, "%s\n", entry(i)->text);
  close_output_file(f);
}

bool read_option_file(const std::string &file, const char *program, std::vector<std::string> &lines) {
  // A directory is treated like a file that cannot be opened, so it gets the same message 899.
  FILE *f = is_directory(file) ? nullptr : fopen(file.c_str(), "r");
  if (!f) {
    message(899, file, program);
    return false;
  }
  char line[257];
  // Each read holds at most 256 characters, so a longer line arrives as more than one entry.
  while (fgets(line, sizeof line, f)) {
    size_t n = strlen(line);
    // Only the trailing newline is removed. A last line without one is kept as it is.
    if (n && line[n - 1] == '\n') line[--n] = 0;
    lines.emplace_back(line);
  }
  fclose(f);
  return true;
}

// Returns a heap copy. Argument entries own their text, and replace_configurable releases it with
// free.
char *copy(const std::string &s) { return strdup(s.c_str()); }

// What every child gets in front of its own arguments.
void add_common_arguments(arg_list *list) {
  if (drv.errors) arglist_prepend(list, copy(str_format("--emax=%u", drv.errors)));
  if (!drv.msgdisable.empty()) arglist_prepend(list, copy("--msgdisable=" + drv.msgdisable));
  arglist_prepend(list, copy("--edf=" + message_file_path()));
  if (!drv.warn_option.empty()) arglist_prepend(list, copy(drv.warn_option));
  arglist_prepend(list, copy(std::string(program_names[list->pass]) + ".exe"));
}

void print_command_line(const std::string &program, const std::vector<std::string> &args) {
  // Under verbose level 2 or higher the full installed path is shown; otherwise only its last
  // component.
  std::string line = drv.verbose >= 2 ? program : path_tail(program.c_str());
  // Starts at 1 because args[0] is the "<name>.exe" entry, and the program path is shown in its
  // place.
  for (size_t i = 1; i < args.size(); i++) line += " " + quote_arg(args[i]);
  message_printf("%s", line.c_str());
}

bool template_mode() { return drv.template_mode; }

// True when any of the low eight bits of drv.opt is set.
bool opt_assembly_bits() { return (drv.opt & 0xFF) != 0; }

}  // namespace

// Replaces the configurable entries in place with the lines, in order. Surplus entries are
// removed, and surplus lines go right after the last replaced entry. Example: entries A,B with
// lines x,y,z,w give x,y,z,w. Entries A,B,C with lines x,y give x,y, and C is removed. When the
// list has no configurable entry, every line is prepended in file order.
void replace_configurable(arg_list *list, const std::vector<std::string> &lines) {
  size_t next = 0;
  llist_item *last = nullptr;
  bool any = false;
  for (llist_item *i = llist_head(list->args); i;) {
    // The next item is taken before i can be removed and freed.
    llist_item *following = llist_next(i);
    arg_entry *e = entry(i);
    if (e->flags & ARG_CONFIGURABLE) {
      any = true;
      if (next < lines.size()) {
        free(e->text);
        e->text = copy(lines[next++]);
        last = i;
      } else {
        free(e->text);
        // Both the text and the removed entry itself are freed.
        free(llist_remove(list->args, i));
      }
    }
    i = following;
  }
  if (!any) {
    // Walks backwards so that prepending one line at a time leaves the lines in file order.
    for (size_t k = lines.size(); k-- > 0;) arglist_prepend_entry(list, ARG_CONFIGURABLE, copy(lines[k]));
    return;
  }
  // Walks backwards because each line is inserted directly after the same last entry. Inserting w
  // and then z after y gives y,z,w.
  for (size_t k = lines.size(); k-- > next;) {
    arg_entry *e = zalloc_of<arg_entry>();
    e->text = copy(lines[k]);
    e->flags = ARG_CONFIGURABLE;
    llist_insert_after(list->args, last, e);
  }
}

// Returns true when the child exits with 0, and also when nothing runs: under --getoption, under
// --noexec, or when the option file is "off". Under --setoption a readable option file replaces
// the configurable arguments. An unreadable one is reported and the arguments stay as built.
bool run_pass(arg_list *list) {
  const uint32_t pass = list->pass;
  const char *program = program_names[pass];
  const std::string &option_file = drv.option_files[pass];
  if (drv.get_options) {
    if (!option_file.empty()) write_option_file(list, option_file);
    // Under --getoption only the option file is written. The list is still freed and the pass
    // counts as done.
    arglist_free(list);
    return true;
  }
  bool skipped = false;
  if (drv.set_options && !option_file.empty()) {
    // "off", in any case, skips this pass entirely, without echoing its command line.
    if (strcasecmp(option_file.c_str(), "off") == 0) {
      skipped = true;
    } else {
      std::vector<std::string> lines;
      if (read_option_file(option_file, program, lines)) replace_configurable(list, lines);
    }
  }
  add_common_arguments(list);
  std::string program_file = install_path(DIR_BIN, program);
  std::vector<std::string> args;
  // The texts are copied out so the list can be freed. argv then points into these strings, which
  // must stay alive until run_program returns.
  for (llist_item *i = llist_head(list->args); i; i = llist_next(i)) args.emplace_back(entry(i)->text);
  arglist_free(list);
  if (drv.verbose && !skipped) print_command_line(program_file, args);
  if (drv.noexec || skipped) return true;
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Flushes the driver's own buffered output so that it appears before anything the child prints.
  fflush(stdout);
  fflush(stderr);
  int status = run_program(program_file.c_str(), argv.data());
  // -1 means the program was not run. A zero errno is reported as ENOENT, so the message always
  // carries a reason.
  if (status == -1) message(900, program_file, strerror(errno ? errno : ENOENT));
  if (status == 0) return true;
  pass_failure_count++;
  if (!template_mode()) message(908, status);
  return false;
}

// With html, the pass gets -h and the output "<output>.html". Otherwise "lst" is appended to
// output directly, without adding a dot.
bool run_srcpager(const std::string &output, const std::string &source, bool html) {
  arg_list *list = arglist_create(PASS_SRCPAGER);
  if (html) arglist_append(list, "-h");
  arglist_append(list, source.c_str());
  arglist_append(list, (html ? output + ".html" : output + "lst").c_str());
  return run_pass(list);
}

// The HTML listing of a file the build made, in the HTML folder under the file's name.
bool html_listing(const std::string &file) { return run_srcpager(html_page_name(file, ""), file, true); }

void add_page_option(arg_list *list, const std::string &page) {
  // Added only under drv.html, so each pass writes its page into the HTML folder.
  if (drv.html) arglist_append(list, ("--UDF=" + page).c_str());
}

bool run_dump(const std::string &object, const std::string &name) {
  arg_list *list = arglist_create(PASS_DUMP);
  arglist_append(list, object.c_str());
  // The dump file is named <name>.dmp; run_assembler passes that name on to html_listing.
  arglist_append(list, ("-O" + name + ".dmp").c_str());
  return run_pass(list);
}

bool run_preprocessor(const std::string &base, const std::string &source) {
  // Opens the "Preprocessor" stage of the stage timer.
  stage_timer("Preprocessor");
  arg_list *list = arglist_create(PASS_PREMAC);
  for (const std::string &o : drv.preprocessor_option_list) arglist_append(list, o.c_str());
  add_page_option(list, html_page_name(base, "premac.html"));
  if (template_mode()) arglist_append(list, "-E1");
  // CORVIDE takes its dependency list through -LM-; otherwise -L is passed only when dependencies
  // are scanned.
  if (drv.ide == IDE_CORVIDE) arglist_append(list, ("-LM-" + base + "d").c_str());
  else if (drv.scandep) arglist_append(list, "-L");
  for (const char *d : {"-D_ZOVA_CODE_", "-D_QVR_VER_MAJOR_=9", "-D_QVR_VER_MINOR_=70", "-D_QVR_VER_PATCH_=0"})
    arglist_append(list, d);
  // -N is passed only for an identifier length other than the default 31. At the default, assembly
  // sources are still given 255.
  if (drv.ident_length != 31) arglist_appendf(list, "-N%u", drv.ident_length);
  else if (is_asm_source(source)) arglist_append(list, "-N255");
  add_preprocessor_defines(list);
  // For TOLVANE the source is passed as an absolute path.
  arglist_append(list, (drv.ide == IDE_TOLVANE ? absolute_path(source) : source).c_str());
  // Output is base+"dep" when dependencies are scanned outside CORVIDE, otherwise base+"pre".
  arglist_append(list, (base + (drv.scandep && drv.ide != IDE_CORVIDE ? "dep" : "pre")).c_str());
  bool ok = run_pass(list);
  // The listing is attempted even after a failed pass, and its result does not change what is
  // returned.
  if (drv.html) html_listing(base + "pre");
  return ok;
}

// Reads base+"pre" and writes base+"parsel" and drv.parser_temp_file. --shroud takes precedence
// over -S. Under --proto the prototypes go to base+"pro", and wrap_prototypes rewrites them after
// a successful real run.
bool run_parser(const std::string &base) {
  stage_timer("Parser");
  arg_list *list = arglist_create(PASS_PARSEL);
  arglist_append(list, "-v");
  add_page_option(list, html_page_name(base, "parser.html"));
  if (drv.ident_length != 31) arglist_appendf(list, "-N%u", drv.ident_length);
  if (template_mode()) arglist_append(list, "-E1");
  if (drv.shroud) arglist_append(list, "--shroud");
  else if (drv.stop_at_assembly || drv.asmlist) arglist_append(list, "-S");
  if (drv.cross_reference) arglist_append(list, "-cxindex.tmp");
  if (drv.strict) arglist_append(list, "-strict");
  if (drv.proto) arglist_append(list, ("-p" + base + "pro").c_str());
  arglist_append(list, "-u");
  arglist_append(list, "-fp");
  // Under CORVIDE the parser is also given the object folder through --fipath.
  if (drv.ide == IDE_CORVIDE) arglist_append(list, ("--fipath=" + drv.object_dir).c_str());
  add_parser_options(list);
  arglist_append(list, (base + "pre").c_str());
  arglist_append(list, (base + "parsel").c_str());
  arglist_append(list, drv.parser_temp_file.c_str());
  bool ok = run_pass(list);
  if (drv.html) html_listing(base + "parsel");
  // The file is wrapped once the parser has written it whole.
  if (ok && drv.proto && !drv.get_options && !drv.noexec) wrap_prototypes(base);
  return ok;
}

namespace {

// Turns a prototype into its old-style form by cutting at the '(' that matches the last ')' before
// the last ';'. Example: "int (*g(int))(char);" becomes "int (*g(int))();\n". A line with no ';'
// or no matching ')' is returned unchanged.
std::string old_style(const std::string &line) {
  size_t semi = line.rfind(';');
  if (semi == std::string::npos) return line;
  size_t close = line.rfind(')', semi);
  if (close == std::string::npos) return line;
  int depth = 0;
  // Walks backwards from the ')' and counts nesting, so the inner "(int)" of the example is
  // skipped.
  for (size_t i = close + 1; i-- > 0;) {
    if (line[i] == ')') depth++;
    else if (line[i] == '(' && --depth == 0) return line.substr(0, i) + "();\n";
  }
  return line;
}

// Writes the same prototypes twice: as written under #if PROTOTYPES, and in old style under #else.
void write_block(FILE *f, const std::vector<std::string> &lines) {
  fputs("#if        PROTOTYPES\n", f);
  for (const std::string &l : lines) fputs(l.c_str(), f);
  fputs("#else /* PROTOTYPES */\n", f);
  for (const std::string &l : lines) fputs(old_style(l).c_str(), f);
  fputs("#endif /* PROTOTYPES */\n\n", f);
}

}  // namespace

// A missing base+"pro" is left alone. Each line is given a newline and the lines are sorted. The
// sorted lines from the first one that begins with 's' to the end form the static block, and the
// lines before it form the extern block.
void wrap_prototypes(const std::string &base) {
  std::string file = base + "pro";
  FILE *in = fopen(file.c_str(), "r");
  if (!in) return;
  std::vector<std::string> lines;
  char line[257];
  while (lines.size() < prototype_line_limit && fgets(line, sizeof line, in)) {
    std::string l = line;
    // Guarantees that each line ends in a newline. old_style's output and the emitted blocks rely
    // on this.
    if (l.empty() || l.back() != '\n') l += '\n';
    lines.push_back(l);
  }
  fclose(in);
  std::sort(lines.begin(), lines.end());
  // Put in place only when whole: the parser's prototypes stay as they were otherwise.
  FILE *out = open_output_file(file, "prototype", "w");
  if (!out) return;
  auto first_static = std::find_if(lines.begin(), lines.end(), [](const std::string &l) { return l[0] == 's'; });
  std::vector<std::string> externs(lines.begin(), first_static), statics(first_static, lines.end());
  // The heading names the source as base+"c".
  fprintf(out, "/* Prototypes from %sc */\n\n/* extern functions - include these in a header file */\n\n",
          base.c_str());
  write_block(out, externs);
  if (!statics.empty()) {
    fprintf(out, "/* static functions - include these in %sc only */\n\n", base.c_str());
    write_block(out, statics);
  }
  close_output_file(out);
}

namespace {

// The code generator's assembly file when it is not a result of the build.
const std::string &temporary_assembly_file() {
  // The temporary name is made on the first call and reused by every later call in this process.
  static std::string name;
  if (name.empty()) name = make_temp_name();
  return name;
}

// Levels 1 to 9 sit in bits 0x100<<(level-1), and the highest set level wins. Example: with 0x1000
// and OPT_SPACE set, it appends "-Og5s". If no level bit is set, nothing is added.
void add_optimisation_level(arg_list *list) {
  for (int level = 9; level >= 1; level--) {
    if (!(drv.opt & (0x100u << (level - 1)))) continue;
    arglist_appendf(list, "-Og%d%s", level, drv.opt & OPT_SPACE ? "s" : drv.opt & OPT_SPEED ? "f" : "");
    return;
  }
}

// For each class of each memory space, passes its largest free block as
// -PMS<number>:<space>@<block>. Classes with no free block are skipped.
void add_memory_space_options(arg_list *list) {
  for (const mem_space *s = drv.spaces; s; s = s->next)
    for (const mem_class *c = s->classes; c; c = c->next) {
      std::string block = class_largest_free(c, "", c->name.c_str());
      if (!block.empty()) arglist_appendf(list, "-PMS%d:%s@%s", s->number, s->name.c_str(), block.c_str());
    }
}

// The assembly is a result of the build under -S (when the assembler does not rewrite
// it) or when the run-time files are kept. Under -S with the assembler run, the code
// generator writes a file of its own, so that the assembler's input and output differ.
std::string assembly_output(const std::string &base) {
  // Traced: with -S and assembler bits, the temporary file (the assembler writes base+"as"); with
  // -S and no assembler bits, base+"as"; without -S but with RUNTIME_KEEP, base+"as"; otherwise
  // the temporary file.
  bool assembler_rewrites = drv.stop_at_assembly && opt_assembly_bits();
  if (!assembler_rewrites && ((drv.stop_at_assembly && !opt_assembly_bits()) || (drv.runtime & RUNTIME_KEEP)))
    return base + "as";
  return temporary_assembly_file();
}

}  // namespace

// Returns the assembly file, base itself for a printf run, or "" on failure. A printf run gets
// -w9, -fp and -A base, and writes no debug file. A normal run writes base+"sdb" and the assembly
// chosen by assembly_output.
std::string run_code_generator(const std::string &base, const std::vector<std::string> &inputs, bool printf_run) {
  stage_timer("Code generator");
  arg_list *list = arglist_create(PASS_EMITOR);
  add_optimisation_level(list);
  add_page_option(list, html_page_name(output_file_name("cgen.html"), ""));
  if (template_mode()) arglist_append(list, "-E1");
  if (printf_run) arglist_append(list, "-w9");
  else arglist_append(list, ("-D" + base + "sdb").c_str());
  add_memory_space_options(list);
  add_codegen_chip_option(list);
  std::string assembly;
  if (printf_run) {
    arglist_append(list, "-fp");
    arglist_append(list, ("-A" + base).c_str());
  } else {
    assembly = assembly_output(base);
    arglist_append(list, ("-A" + assembly).c_str());
  }
  // Only an exact match of drv.addrqual adds an option, so a value holding more than one of these
  // bits adds none.
  static const struct { uint32_t bit; const char *text; } addrqual[] = {
      {2, "--addrqual=request"}, {4, "--addrqual=require"}, {8, "--addrqual=reject"}, {1, "--addrqual=ignore"}};
  for (const auto &a : addrqual)
    if (drv.addrqual == a.bit) arglist_append(list, a.text);
  if (drv.runtime & RUNTIME_KEEP) arglist_append(list, "--runtime=keep");
  // Runtime bits 1 and 2 ask for initialisation and clearing.
  if (drv.runtime & 1) arglist_append(list, "--runtime=init");
  if (drv.runtime & 2) arglist_append(list, "--runtime=clear");
  for (const std::string &o : obj_codegen_options()) arglist_append(list, o.c_str());
  // The object of a main module compiled on its own meets the other modules only at the
  // link: its build lays out the calls and data that cross modules as theirs do.
  if (drv.stop_at_object || (drv.output & OUT_LIB)) arglist_append(list, "--modules");
  for (const std::string &i : inputs) arglist_append(list, i.c_str());
  // Unless drv.pass1 is set, the library inputs follow the modules: the EEPROM p-code library, and
  // under RUNTIME_CLIB each code generator library in lpp form, followed by "c".
  if (!drv.pass1) {
    std::string eeprom = eeprom_pcode_library();
    if (!eeprom.empty()) arglist_append(list, eeprom.c_str());
    if (drv.runtime & RUNTIME_CLIB) {
      for (const std::string &l : drv.codegen_libraries) arglist_append(list, runtime_library(l, "lpp").c_str());
      arglist_append(list, runtime_library("c", "lpp").c_str());
    }
  }
  if (!run_pass(list)) {
    // What a failed code run wrote is no assembly and no debug file of the program.
    if (!printf_run) {
      // When the assembly is base+"as", that file is deleted as well.
      std::remove(assembly.c_str());
      std::remove((base + "sdb").c_str());
    }
    return "";
  }
  if (printf_run) return base;
  // The listing's result does not affect the return value.
  if (drv.html) run_srcpager(html_page_name(output_file_name("as"), ""), assembly, true);
  return assembly;
}

namespace {

// The class ranges that an assembly file asks the linker for (see cutclass.h); a class
// named again (the same program assembled twice) is kept once.
void read_cut_classes(const std::string &source) {
  // Lines that start with ";"+SPAN_CLASS_MARK name span classes. Lines that start with
  // ";"+CUT_CLASS_MARK carry class ranges and are kept only when they contain '='. Trailing
  // whitespace is trimmed and repeats are dropped. A missing file adds nothing, and lines longer
  // than 511 characters are read in pieces.
  FILE *f = fopen(source.c_str(), "r");
  if (!f) return;
  std::string mark = std::string(";") + CUT_CLASS_MARK;
  std::string span = ";";
  span += SPAN_CLASS_MARK;
  char line[512];
  while (fgets(line, sizeof line, f)) {
    if (strncmp(line, span.c_str(), span.size()) == 0) {
      std::string name(line + span.size());
      while (!name.empty() && isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
      if (!name.empty() && std::find(drv.span_classes.begin(), drv.span_classes.end(), name) == drv.span_classes.end())
        drv.span_classes.push_back(name);
      continue;
    }
    if (strncmp(line, mark.c_str(), mark.size()) != 0) continue;
    std::string range = line + mark.size();
    while (!range.empty() && isspace(static_cast<unsigned char>(range.back()))) range.pop_back();
    if (range.empty() || range.find('=') == std::string::npos) continue;
    if (std::find(drv.cut_classes.begin(), drv.cut_classes.end(), range) == drv.cut_classes.end())
      drv.cut_classes.push_back(range);
  }
  fclose(f);
}

}  // namespace

// The source's cut and span classes are read before the assembler runs, because run_linker uses
// them. -o optimises with OPT_ASMFILE for hand-written sources and OPT_ASM for generated ones, and
// no_optimise overrides both. The result is base+"as" under -S, otherwise base+"obj". A failed
// object is removed.
bool run_assembler(const std::string &base, const std::string &source, bool assembly_source, bool no_optimise) {
  stage_timer("Assembler");
  read_cut_classes(source);
  arg_list *list = arglist_create(PASS_MNEMOR);
  if (assembly_source) arglist_append(list, "-v");
  if (drv.strip_locals) arglist_append(list, "-x");
  if (template_mode()) arglist_append(list, "-E1");
  if (drv.stop_at_assembly) arglist_append(list, "-a");
  if ((drv.opt & (assembly_source ? OPT_ASMFILE : OPT_ASM)) && !no_optimise) arglist_append(list, "-o");
  arglist_append(list, ("-C" + drv.chip_database).c_str());
  arglist_append(list, ("-ver=V" + drv.version_text).c_str());
  add_page_option(list, assembly_source ? html_page_name(base, "assem.html")
                                        : html_page_name(output_file_name("assem.html"), ""));
  for (const std::string &a : drv.assembler_args) arglist_append(list, a.c_str());
  if (drv.asmlist) arglist_append(list, ("-l" + base + "lst").c_str());
  // Examples: debug with space gives "--opt=debug,space"; neither space nor speed with no debug
  // gives "--opt=".
  std::string request = drv.opt & OPT_DEBUG ? "--opt=debug," : "--opt=";
  request += drv.opt & OPT_SPACE ? "space" : drv.opt & OPT_SPEED ? "speed" : "";
  arglist_append(list, request.c_str());
  add_assembler_options(list);
  std::string output = base + (drv.stop_at_assembly ? "as" : "obj");
  arglist_append(list, ("-o" + output).c_str());
  arglist_append(list, source.c_str());
  if (run_pass(list)) {
    if (drv.html && !drv.stop_at_assembly) {
      std::string dump = html_page_name(base, "obj");
      // The dump of the object is listed only when the dump itself succeeded.
      if (run_dump(output, dump)) html_listing(dump + ".dmp");
    }
    return true;
  }
  if (!drv.stop_at_assembly) remove_temp_file(output);
  return false;
}

namespace {

// Options without '=' are passed as they are. "name=value" is added as a configurable entry, so
// --setoption can replace it. "name=" with nothing after the '=' is dropped.
void add_user_linker_options(arg_list *list) {
  for (const std::string &o : drv.linker_options) {
    size_t eq = o.find('=');
    if (eq == std::string::npos) arglist_append(list, o.c_str());
    else if (eq + 1 < o.size()) arglist_add(list, ARG_CONFIGURABLE, copy(o));
  }
}

// The prelink deletes the old symbol file. The final link first reads the one the prelink wrote.
// Fixed placements and span classes are settled before the class ranges are passed. Objects come
// after the start-up object, and libraries come last.
bool run_linker(bool prelink, const std::string &base, const std::string &symbol_file, const std::string &map_file) {
  stage_timer("Linker");
  symfile_init();
  if (prelink) unlink(symbol_file.c_str());
  else read_symbol_file(symbol_file);
  arg_list *list = arglist_create(PASS_JOINOR);
  if (!prelink) add_page_option(list, html_page_name(output_file_name("link.html"), ""));
  arglist_append(list, "-cs");
  arglist_append(list, ("-h+" + symbol_file).c_str());
  arglist_append(list, "-z");
  if (prelink) {
    arglist_append(list, "-w9");
    // --norlf is passed only to a prelink outside a debug build.
    if (!drv.debug_build) arglist_append(list, "--norlf");
  }
  if (drv.chip) arglist_append(list, ("-Q" + drv.chip->name).c_str());
  // The prelink's object is never used, but joinor writes one: it goes to this build's
  // name too, for the final link to replace.
  arglist_append(list, ("-o" + drv.linked_object).c_str());
  add_user_linker_options(list);
  arglist_append(list, ("-M" + map_file).c_str());
  if (template_mode()) arglist_append(list, "-E1");
  add_absolute_function_options(list, !prelink);
  mark_fixed_placements();
  make_span_classes();
  add_class_range_options(memory_space("code"), list);
  add_class_range_options(memory_space("data"), list);
  for (const std::string &c : drv.cut_classes) add_linker_option(list, "-A" + c);
  bool keep = drv.runtime & RUNTIME_KEEP;
  if (!(drv.runtime & runtime_no_startup)) {
    std::string module = base + "as";
    // The comma queues both the module and its object for deletion.
    if (prelink && !keep) add_to_delete_list(module), add_to_delete_list(base + "obj");
    // --noexec only shows the commands: the module is not written either.
    if (!drv.noexec && !write_startup_module(module, !prelink)) {
      arglist_free(list);
      return false;
    }
    // The listing's failure is the link's: the linker has not run.
    if (drv.html && !run_srcpager(html_page_name("startup.as", ""), module, true)) {
      arglist_free(list);
      return false;
    }
    // The assembler is told to make a listing only when the run-time files are kept; the driver's
    // own setting is restored afterwards.
    uint32_t asmlist = drv.asmlist;
    drv.asmlist = keep;
    bool assembled = run_assembler(base, module, keep, true);
    drv.asmlist = asmlist;
    // A start-up module that fails to assemble ends the whole run with status 1.
    if (!assembled) cleanup_and_exit(1);
    // Restarts the linker's timer after the assembler's stage.
    stage_timer("Linker");
  }
  add_linker_psect_options(list);
  // The start-up object is linked only when drv.runtime is nonzero and start-up is not turned off.
  if (drv.runtime && !(drv.runtime & runtime_no_startup)) arglist_append(list, (base + "obj").c_str());
  for (const std::string &o : drv.object_list) arglist_append(list, o.c_str());
  if (drv.runtime & RUNTIME_CLIB)
    for (const std::string &l : drv.linker_libraries) arglist_append(list, runtime_library(l, "lib").c_str());
  return run_pass(list);
}

}  // namespace

namespace {

// Builds side by side in one folder (make -j) write the same start-up module, with its
// object and listing, in the object folder and the same funclist in the current one: their
// links take turns. Each holds a lock on those folders from writing the module until the
// final symbol file is read; the locks go with the process, however it ends.
class link_turn {
 public:
  // Opens "." and the object folder (an empty name means "."), skipping any that fail. Two
  // descriptors for the same (device, inode) would make the second flock wait on this process's
  // own lock, so a folder is locked once. O_CLOEXEC keeps the child passes from inheriting the
  // locks. Under --noexec nothing is locked.
  link_turn() {
    if (drv.noexec) return;
    std::vector<std::pair<dev_t, ino_t>> held;
    for (const std::string &folder : {std::string("."), drv.object_dir}) {
      int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      struct stat st;
      if (fd < 0) continue;
      if (fstat(fd, &st) != 0 || std::find(held.begin(), held.end(), std::make_pair(st.st_dev, st.st_ino)) != held.end()) {
        close(fd);
        continue;
      }
      // A wait that a signal interrupts is simply retried.
      while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
      }
      held.push_back({st.st_dev, st.st_ino});
      fds_.push_back(fd);
    }
  }
  ~link_turn() {
    // Closing the descriptors releases the locks.
    for (int fd : fds_) close(fd);
  }
  link_turn(const link_turn &) = delete;
  link_turn &operator=(const link_turn &) = delete;

 private:
  std::vector<int> fds_;
};

}  // namespace

bool build_and_link(const std::string &symbol_file, const std::string &map_file) {
  // With RUNTIME_KEEP, the start-up files are named "startup" in the object folder; otherwise they
  // use an extensionless temporary name.
  std::string base = drv.runtime & RUNTIME_KEEP ? object_file_name("startup", "")
                                                : replace_extension(make_temp_name(), "");
  drv.linked_object = replace_extension(make_temp_name(), "obj");
  add_to_delete_list(drv.linked_object);
  // Held from before the prelink until the final symbol file has been read, that is, until this
  // function returns.
  link_turn turn;
  if (!(drv.runtime & runtime_no_startup) && !run_linker(true, base, symbol_file, map_file)) return false;
  if (!run_linker(false, base, symbol_file, map_file)) return false;
  // The symbol table is reset and reloaded from the final link's symbol file.
  symfile_init();
  read_symbol_file(symbol_file);
  return true;
}

bool run_romwrit(const std::string &hex_file, uint32_t format_bits) {
  stage_timer("Output file conversion");
  arg_list *list = arglist_create(PASS_ROMWRIT);
  // Takes the first match in this order: 0x10 or a ".ubr" output, then 2, 4, 8 and 0x20. For
  // example, 0x6 gives only -t. When none matches, Intel is used and OUT_INTEL is recorded in both
  // format_bits and drv.output.
  if ((format_bits & 0x10) || has_suffix(drv.output_name, ".ubr")) arglist_append(list, "-ub");
  else if (format_bits & 2) arglist_append(list, "-t");
  else if (format_bits & 4) arglist_append(list, "-ma");
  else if (format_bits & 8) arglist_append(list, "-m");
  else if (format_bits & 0x20) arglist_append(list, "-b");
  else {
    arglist_append(list, "-i");
    format_bits |= OUT_INTEL;
    drv.output |= OUT_INTEL;
  }
  if (format_bits & 0x80000D) arglist_append(list, "-16,2");
  add_fill_option(list, format_bits);
  arglist_append(list, drv.linked_object.c_str());
  arglist_append(list, hex_file.c_str());
  if (!run_pass(list)) return false;
  if (drv.html && !html_listing(hex_file)) return false;
  // A failed HTML listing fails the conversion. Formats holding any bit of 0x800001 go on through
  // run_blendor.
  if (format_bits & 0x800001) return run_blendor(hex_file, format_bits);
  return true;
}

namespace {

// An empty fill or "off" adds nothing, and a value containing '@' is passed as given. Otherwise
// the value is applied to each range of the first code class in hex. Example: "0xFF" with range
// 0-7FF gives -fill=0xFF@0-7FF. Without such ranges, message 941 is reported.
void add_fill(arg_list *list) {
  if (drv.fill.empty() || strcasecmp(drv.fill.c_str(), "off") == 0) return;
  if (drv.fill.find('@') != std::string::npos) {
    arglist_append(list, ("-fill=" + drv.fill).c_str());
    return;
  }
  const mem_class *code = memory_space("code") ? memory_space("code")->classes : nullptr;
  if (!code || !code->lists[CLASS_RANGES]) {
    message(941, "--FILL");
    return;
  }
  for (const range_node *r = code->lists[CLASS_RANGES]; r; r = r->next)
    arglist_appendf(list, "-fill=%s@%X-%X", drv.fill.c_str(), r->low, r->high);
}

void add_checksum(arg_list *list) {
  if (drv.checksum.empty()) return;
  static const uint32_t codes[] = {0, 0x08, 0x34, 0x00};
  // A checksum code given by the user wins. Otherwise the table entry picked by the low two bits
  // of chip_arch_code is used.
  uint32_t code = drv.checksum_code_given ? drv.checksum_code : codes[chip_arch_code() & 3];
  arglist_appendf(list, "-ck=%X-%X@%X+%Xw%dt%02Xg%d", drv.checksum_start, drv.checksum_end,
                  drv.checksum_destination, drv.checksum_offset, drv.checksum_width, code, drv.checksum_algorithm);
}

}  // namespace

// Merges hex_file with each file of hex_input_list and writes the result over hex_file. An empty
// name fails without running anything. The fill options are added before the checksum, and the
// default fill comes last.
bool run_blendor(const std::string &hex_file, uint32_t format_bits) {
  if (hex_file.empty()) return false;
  stage_timer("Output file conversion");
  arg_list *list = arglist_create(PASS_BLENDOR);
  arglist_append(list, hex_file.c_str());
  for (const std::string &h : drv.hex_input_list) arglist_append(list, h.c_str());
  if (template_mode()) arglist_append(list, "-E1");
  arglist_append(list, ("-O" + hex_file).c_str());
  arglist_append(list, ("-logfile=" + output_file_name("hxl")).c_str());
  if (format_bits & 0x800000) arglist_append(list, "-format=INHX032");
  arglist_append(list, "-addressing=2");
  if (!drv.serial.empty()) arglist_append(list, ("-serial=" + drv.serial).c_str());
  add_fill(list);
  add_checksum(list);
  add_default_fill(list);
  return run_pass(list);
}

bool run_symvert(const std::string &hex_file, const std::string &symbol_file, uint32_t format_bit) {
  static const struct { uint32_t bit; const char *key; } formats[] = {
      {0x400, "cod"}, {0x800, "cof"}, {0x1000, "ncof"}, {0x4000, "elf"}};
  const char *key = nullptr;
  for (const auto &f : formats)
    if (f.bit == format_bit) key = f.key;
  if (!key || !drv.chip) return true;
  stage_timer("Output file conversion");
  arg_list *list = arglist_create(PASS_SYMVERT);
  // "QEL14" is used when the chip's architecture has no name.
  const char *arch = arch_name(drv.chip->arch) ? arch_name(drv.chip->arch) : "QEL14";
  arglist_append(list, "-m");
  if (format_bit == 0x1000)
    arglist_appendf(list, "-P%s,%s,%s", drv.chip->name.c_str(), drv.chip->processor_id.c_str(), arch);
  else
    arglist_appendf(list, "-P%s,%s", drv.chip->name.c_str(), arch);
  std::string classes;
  if (const mem_space *code = memory_space("code"))
    for (const mem_class *c = code->classes; c; c = c->next) classes += (classes.empty() ? "" : ",") + c->name;
  // the tables' class of a link with objects holds program words too
  const std::string tables = module_table_class();
  if (!tables.empty()) classes += (classes.empty() ? "" : ",") + tables;
  arglist_append(list, ("-N" + classes).c_str());
  arglist_append(list, hex_file.c_str());
  arglist_append(list, symbol_file.c_str());
  arglist_appendf(list, "-o%s", key);
  // Plain COFF and the default debug file both take the extension cof: beside the default
  // one, which is written after it, the plain file is named apart so that both are kept.
  if (format_bit == 0x800 && (drv.output & 0x1000)) arglist_append(list, output_file_name("coff").c_str());
  if (template_mode()) arglist_append(list, "-E1");
  // Only the ncof format also gets the processor id in -P and the -k option.
  if (format_bit == 0x1000) arglist_append(list, "-k");
  return run_pass(list);
}

// Runs the library builder in "r" mode with the library followed by the modules.
bool run_librarian_of(const std::string &library, const std::vector<std::string> &modules) {
  stage_timer("Library builder");
  arg_list *list = arglist_create(PASS_SHELVOR);
  arglist_append(list, "r");
  arglist_append(list, library.c_str());
  for (const std::string &m : modules) arglist_append(list, m.c_str());
  return run_pass(list);
}

bool run_librarian(bool p_code) {
  // p_code selects the lpp library built from the intermediate files; otherwise the lib library is
  // built from the objects.
  return run_librarian_of(output_file_name(p_code ? "lpp" : "lib"), p_code ? drv.intermediate_list : drv.object_list);
}

bool run_librarian_ordered(const std::string &library, const std::vector<std::string> &modules) {
  stage_timer("Library builder");
  arg_list *list = arglist_create(PASS_SHELVOR);
  // Same as run_librarian_of, but with "o" in place of "r".
  arglist_append(list, "o");
  arglist_append(list, library.c_str());
  for (const std::string &m : modules) arglist_append(list, m.c_str());
  return run_pass(list);
}

bool run_xindex() {
  stage_timer("Cross reference");
  arg_list *list = arglist_create(PASS_XINDEX);
  // Reads xindex.tmp, which the parser writes under -cxindex.tmp. "crf" is passed through -h, and
  // an output is passed through -o only when drv.cr_file is set.
  if (!drv.cr_file.empty()) arglist_append(list, ("-o" + drv.cr_file).c_str());
  arglist_append(list, ("-h" + output_file_name("crf")).c_str());
  arglist_append(list, "xindex.tmp");
  return run_pass(list);
}
