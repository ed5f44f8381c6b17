#include "startup.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "alert.h"
#include "outfile.h"
#include "chipopts.h"
#include "driver.h"
#include "memmap.h"
#include "obj.h"
#include "symfile.h"

namespace {

constexpr uint32_t runtime_osccal = 0x10000, runtime_resetbits = 0x20000, runtime_download = 0x40000,
                   runtime_oscval = 0x400000;

struct writer {
  FILE *out;
  bool rp0 = false, rp1 = false, irp = false;  // bank bits set by the calibration code
  void line(const char *text) { fprintf(out, "%s\n", text); }
  void linef(const char *format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    vfprintf(out, format, args);
    va_end(args);
    fputc('\n', out);
  }
};

const char *const common_psect_block[] = {
    "\tglobal\t_main,start,_exit,reset_vec", "\tfnroot\t_main", "\tpsect\tconfig,class=CONFIG,delta=2",
    "\tpsect\tidloc,class=IDLOC,delta=2", "\tpsect\ttemp,ovrld,class=BANK0,space=1",
    "\tpsect\tstruct,ovrld,class=BANK0,space=1", "\tpsect\tcode,class=CODE,delta=2",
    "\tpsect\tptbit_0,class=BANK0,bit,space=1", "\tpsect\tpowerup,class=CODE,delta=2",
    "\tpsect\treset_vec,class=CODE,delta=2", "\tpsect\tmaintext,class=CODE,delta=2", "\tC\tset\t0", "\tZ\tset\t2",
    "\tPCL\tset\t2", "\tINDF\tset\t0"};

const char *const qel12_psects[] = {
    "\tpsect\treset_wrap,class=ENTRY,delta=2", "\tpsect\ttext,class=CODE,delta=2",
    "\tpsect\tinit,class=ENTRY,delta=2",       "\tpsect\tcinit,class=ENTRY,delta=2",
    "\tpsect\tend_init,class=ENTRY,delta=2",   "\tpsect\tclrtext,class=ENTRY,delta=2",
    "\tpsect\tjmp_tab,class=ENTRY,delta=2",    "\tpsect\tstrings12,class=ENTRY,delta=2"};

const char *const interrupt_levels[] = {"\tglobal\tintlevel0,intlevel1,intlevel2, intlevel3, intlevel4, intlevel5",
                                        "intlevel0:", "intlevel1:", "intlevel2:", "intlevel3:", "intlevel4:",
                                        "intlevel5:", "\tpsect\tintsave,class=BANK0,space=1"};

const char *const qel14_code_psects[] = {"\tpsect\tinit,class=CODE,delta=2", "\tpsect\tcinit,class=CODE,delta=2",
                                         "\tpsect\ttext,class=CODE,delta=2", "\tpsect\tend_init,class=CODE,delta=2",
                                         "\tpsect\tclrtext,class=CODE,delta=2"};

const char *const qel14e_registers[] = {"\tINDF0\tset\t0", "\tINDF1\tset\t1", "\tPCL\tset\t2",   "\tSTATUS\tset\t3",
                                        "\tFSR0L\tset\t4", "\tFSR0H\tset\t5", "\tFSR1L\tset\t6", "\tFSR1H\tset\t7",
                                        "\tBSR\tset\t8",   "\tWREG\tset\t9",  "\tPCLATH\tset\t10", "\tINTCON\tset\t11"};

const char *const powerup_comment =
    "\tglobal powerup\n\n; Power-up routine detected. Jumping to powerup - assumes powerup will jump back to start";

template <size_t N> void lines(writer &w, const char *const (&texts)[N]) {
  for (const char *t : texts) w.line(t);
}

bool has_powerup() { return psect_size("powerup") != 0; }
bool has_intentry() { return psect_size("intentry") != 0; }
uint32_t oscval() { return static_cast<uint32_t>(strtoul(drv.oscval, nullptr, 16)); }

void debugger_nop(writer &w) {
  if (debugger_selected()) w.line("\tnop\t; NOP inserted due to debugger requirements\n");
}

void head(writer &w, bool final_link) {
  w.line("");
  w.linef("\t; Quorvane C Compiler for QEL10/12/16 MCUs V%s", drv.version_text.c_str());
  w.line("\t; Run-time start-up module written by the driver qelc");
  // The options follow on the open comment line.
  fprintf(w.out, "\n\t; Auto-generated runtime startup code for %s stage.\n\n\t;\n\t; Compiler options:\n\t;\n\t;",
          final_link ? "final link" : "prelink");
  size_t count = 0;
  for (size_t i = 1; i < drv.saved_args.size(); i++) {
    const std::string &word = drv.saved_args[i];
    count += word.size() + 1;
    if (count > 70) {
      fputs(" \\\n\t;", w.out);
      count = word.size() + 1;
    }
    fprintf(w.out, " %s", word.c_str());
  }
  fputs("\n\t;\n\n\n", w.out);
  w.linef("\tprocessor\t%s", drv.chip->name.c_str());
  w.line("");
  lines(w, common_psect_block);
  w.line("\n");
}

void reset_bits_block(writer &w) {
  if (!(drv.runtime & runtime_resetbits)) return;
  w.line("\n\t; Save the TO, PD bit states before they are cleared by clrwdt instruction");
  w.line("\tglobal\t___resetbits\n\tglobal\t___powerdown\n\tglobal\t___timeout");
  w.linef("\t___resetbits\tequ\t%u", drv.reset_bits_address);
  w.line("\t___powerdown\tequ\t(___resetbits*8)+3");
  w.line("\t___timeout\tequ\t(___resetbits*8)+4");
  w.line("\tmovf STATUS,w\n\tmovwf ___resetbits");
}

void start_label(writer &w) {
  w.line("\n\n\tpsect\tinit\nstart");
  w.line("_exit");
  reset_bits_block(w);
  w.line("\tpsect\tend_init");
}

// The reset vector is the last word: it loads the calibration value and wraps to word 0.
// A chip without a calibration register gets no store: a movwf there would write INDF.
void qel12_body(writer &w) {
  const chip_record *chip = drv.chip;
  w.line("\tSTATUS\tequ\t3\n\tFSR\tequ\t4");
  if (chip->osccal) w.linef("OSCCAL\tequ\t0x%X", chip->osccal);
  w.line("");
  lines(w, qel12_psects);
  w.line("");
  w.line("\tpsect\treset_vec,class=CODE,delta=2\nreset_vec:");
  if (chip->osccal) {
    if (drv.runtime & runtime_oscval)
      w.linef("\tmovlw 0%Xh\t;user defined oscillator calibration value", oscval());
    else
      w.line("\t;oscillator constant would be pre-programmed here");
  }
  w.line("\tpsect\treset_wrap\nreset_wrap:");
  debugger_nop(w);
  if (chip->osccal) w.linef("\tmovwf\t%u\t\t;calibrate oscillator", chip->osccal);
  w.line("\tclrf FSR");
  if (has_powerup()) {
    w.line(powerup_comment);
    w.line("\tgoto\tpowerup & 0x1FF | (reset_wrap & not 0x1FF)");
  } else {
    w.line("\t; No powerup routine");
  }
  start_label(w);
}

void qel14_calibration(writer &w) {
  uint32_t at = drv.chip->osccal;
  if (!at || !(drv.runtime & runtime_osccal)) return;
  if ((at >= 0x80 && at <= 0xFF) || at >= 0x180) w.line("\tbsf\t3,5"), w.rp0 = true;
  if (at >= 0x100) w.line("\tbsf\t3,6"), w.rp1 = true;
  uint32_t base = at < 0x80 ? 0 : at < 0x100 ? 0x80 : at < 0x180 ? 0x100 : 0x180;
  w.linef("\tfcall\t___osccal_val\nmovwf\t0x%X ^ 0x%X", at, base);
  if (w.rp0 || w.rp1 || w.irp) {
    w.line("\tclrf\tSTATUS");
    w.rp0 = w.rp1 = w.irp = false;
  }
}

void qel14_body(writer &w) {
  const chip_record *chip = drv.chip;
  if (chip->osccal) {
    w.linef("\tOSCCAL\tequ\t0x%X", chip->osccal);
    w.line("\tpsect\tosccal,class=CODE,delta=2\nglobal ___osccal_val\n___osccal_val:");
    if (drv.runtime & runtime_oscval)
      w.linef("\tretlw\t0x%X\t;user defined oscillator constant", oscval());
    else
      w.line("\t;oscillator constant would be pre-programmed here");
  }
  w.line("\tSTATUS\tequ\t3\n\tPCLATH\tequ\t0Ah");
  w.line("");
  w.line("\tpsect\teeprom_data,class=EEDATA,delta=2,space=2");
  w.line("\tpsect\tintentry,class=CODE,delta=2");
  lines(w, interrupt_levels);
  lines(w, qel14_code_psects);
  w.line("\tFSR\tset\t4");
  // The class is the code generator's: in a program of modules compiled on their own the
  // tables lie apart from the code (ATABLES).
  w.line("\tpsect\tstrings,delta=2,reloc=256");
  w.line("");
  w.line("\tpsect\treset_vec\nreset_vec:");
  debugger_nop(w);
  if (has_powerup()) {
    w.line(powerup_comment);
    w.line("\tgoto\tpowerup & 0x7FF | (reset_vec & not 0x7FF)");
    w.line("");
    if (!has_intentry()) w.line("\t; No interrupt routine");
  } else {
    w.line("\t; No powerup routine");
    if (has_intentry() || (drv.runtime & runtime_download)) {
      w.line("\tglobal start\n\n; jump to start");
      w.line("\tgoto\tstart & 0x7FF | (reset_vec & not 0x7FF)");
      w.line("");
    }
    if (!has_intentry()) w.line("\t; No interrupt routine");
  }
  start_label(w);
  qel14_calibration(w);
}

void qel14e_body(writer &w) {
  w.line("\tSTATUS\tequ\t3");
  w.line("\tBSR\tequ\t8");
  w.line("\tPCLATH\tequ\t0Ah");
  w.line("\tpsect\teeprom_data,class=EEDATA,delta=2,space=2");
  w.line("\tpsect\tstrings,class=CODE,delta=2,reloc=256");
  w.line("\tpsect\tintentry,class=CODE,delta=2");
  lines(w, interrupt_levels);
  lines(w, qel14_code_psects);
  lines(w, qel14e_registers);
  w.line("\n");
  w.line("\tpsect\treset_vec\nreset_vec:");
  debugger_nop(w);
  if (has_powerup()) {
    w.line(powerup_comment);
    w.line("\tljmp\tpowerup");
    w.line("");
  } else {
    w.line("\t; No powerup routine");
    w.line("\tglobal start\n\n; jump to start");
    w.line("\tljmp\tstart");
  }
  if (!has_intentry()) w.line("\t; No interrupt routine");
  start_label(w);
  w.line("\tclrf\tBSR");
}

// An assembly table that a C module names is read through an entry of the tables' class,
// which reaches it where it shares the entry's page (the first, where there is room): the
// read calls the entry in the page that it takes from the table's address. After the
// entry, never run, a jump to each such table is the linker's check that the two share a
// page; it refuses a table in another (1688) rather than let the read call other words.
void tables_without_entry(writer &w) {
  std::vector<std::string> entries = obj_tables_without_entry();
  if (entries.empty() || drv.chip->arch != ARCH_QEL14) return;
  w.line("\tpsect\tstringentry,class=ATABLES,delta=2");
  for (const std::string &entry : entries) w.linef("\tglobal\t%s\n%s:", entry.c_str(), entry.c_str());
  w.line("\tmovwf\t2");
  for (const std::string &entry : entries) {
    std::string table = entry.substr(std::strlen("stringpage"));
    w.linef("\tglobal\t%s\n\tgoto\t%s", table.c_str(), table.c_str());
  }
}

// The entries of the modules' functions whose addresses modules take where no main module
// of this run writes them (the main module compiled on its own, linked from its object):
// a part of the one function table, which never starts with an entry, as every
// module's part does not (a pointer of offset 0 is null).
void function_entries(writer &w) {
  if (!drv.intermediate_list.empty()) return;
  std::vector<std::string> functions = obj_functions_without_entry();
  if (functions.empty()) return;
  if (drv.chip->arch == ARCH_QEL12) w.line("\tpsect\tfunctab,class=ENTRY,delta=2");
  else w.line("\tpsect\tfunctab,class=CODE,delta=2,reloc=256,size=100h");
  w.line(drv.chip->arch == ARCH_QEL14E ? "\tretlw\t0" : "\tmovwf\t2");
  for (const std::string &f : functions)
    w.linef("\tglobal\tfp_%s, %s\nfp_%s:\n\tljmp\t%s", f.c_str(), f.c_str(), f.c_str(), f.c_str());
}

// The modules' objects give the size of their parts of the argument area that they share
// (FNSIZE of its label), which the main module's object defines: the linker, reading
// the objects in their order, must know the label before it reads a size, also where a
// module's object comes before the main module's (a link of objects only).
void shared_area_label(writer &w) {
  for (const obj_block_size &b : obj_block_sizes())
    if (b.function == "__pfpargs") return w.line("\tglobal\t__pfpargs");
}

void data_class_psects(writer &w) {
  mem_space *data = memory_space("data");
  if (!data || !data->classes) return;
  w.line("");
  for (const mem_class *c = data->classes; c; c = c->next) {
    std::string lower = c->name;
    for (char &ch : lower) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
    w.linef("psect %s,class=%s,space=1", lower.c_str(), c->name.c_str());
  }
  w.line("");
}

}  // namespace

void write_startup_text(FILE *out, bool final_link) {
  writer w{out};
  head(w, final_link);
  if (!drv.checksum.empty()) w.line("\tPSECT\tchecksum,class=CODE,space=0\n\tGLOBAL\t__checksum0\n__checksum0:\n");
  if (!drv.serial.empty()) w.line("\tPSECT\tserial,class=CODE,space=0\n\tGLOBAL\t__serial0\n__serial0:\n");
  switch (drv.chip->arch) {
    case ARCH_QEL12: qel12_body(w); break;
    case ARCH_QEL14E: qel14e_body(w); break;
    default: qel14_body(w); break;
  }
  // The start-up parts of modules compiled without main, each returning to its label here.
  for (const std::string &entry : obj_module_init_entries()) {
    w.linef("\tglobal %s, %s_done\n\tljmp %s\n%s_done:\n", entry.c_str(), entry.c_str(), entry.c_str(), entry.c_str());
  }
  w.line("\tglobal start_initialization");
  w.line("\tljmp start_initialization\t;jump to C runtime clear & initialization");
  tables_without_entry(w);
  function_entries(w);
  shared_area_label(w);
  data_class_psects(w);
  w.line("\n\tend\tstart");
}

bool write_startup_module(const std::string &path, bool final_link) {
  if (!drv.chip) return false;
  // the read would call a jump that no page of the table holds
  std::vector<std::string> unreadable = obj_tables_over_pages_read_by_name();
  for (const std::string &table : unreadable) message(1689, table.substr(1).c_str());
  if (!unreadable.empty()) return false;
  // The return stack overflows without a sign: where no code generator of this run saw
  // the chains of calls across the modules, the link refuses one too deep, counted as the
  // code generator counts a whole program's.
  if (drv.intermediate_list.empty() && codegen_checks_stack_depth() && codegen_stack_value()) {
    obj_too_deep deep = obj_function_too_deep(static_cast<int32_t>(codegen_stack_value()));
    if (!deep.function.empty()) {
      if (!deep.file.empty()) set_message_position(deep.file.c_str(), &deep.line, nullptr, nullptr);
      message(1258, deep.function.c_str(), (" (calls " + deep.chain + ")").c_str());
      set_message_position(nullptr, nullptr, nullptr, nullptr);
      return false;
    }
  }
  FILE *out = open_output_file(path, "runtime startup", "w");
  if (!out) return false;
  write_startup_text(out, final_link);
  return close_output_file(out);
}
