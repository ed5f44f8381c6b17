#include "cinit.h"

#include <strings.h>

#include "asmout.h"
#include "banksel.h"
#include "settings.h"
#include "tracked.h"

bool cinit_large_memory = false;

namespace {

// A psect's label is global in the main module, where the start-up code may lie apart from
// the psect; a module without main keeps its own.
void declare_psect_labels(const std::string &a, const std::string &b) {
  if (module_without_main) return;
  if (b.empty()) out_printf("\tglobal __p%s\n", a.c_str());
  else out_printf("\tglobal __p%s,__p%s\n", a.c_str(), b.c_str());
}

// The start-up routines (clear_ram, init_ram, init_fetch) of a module without main are
// its own: the main module may have routines of the same names.
void declare_routine(const char *name, const char *also = nullptr) {
  if (!module_without_main) out_printf(also ? "global %s,%s\n" : "global %s\n", name, also);
  else if (also) out_printf("global %s\n", also);
}

bool is12() { return chip_params.family == FAMILY_QEL12; }
bool is14e() { return chip_params.family == FAMILY_QEL14E; }
const char *code_class() { return is12() ? "ENTRY" : "CODE"; }

bool in_common(const cinit_psect &p) {
  return strncasecmp(p.cls.c_str(), "COMMON", 6) == 0 || strncasecmp(p.cls.c_str(), "BITCOMMON", 9) == 0;
}
uint32_t cost_size(const cinit_psect &p) { return p.size + (in_common(p) ? 0 : 1); }

// The psect line is written as it stands; the line buffer learns that it is current.
void psect_line(const char *name) {
  out_flush();
  std::string flags = std::string("class=") + code_class() + ",delta=2";
  out_psect_line(name, flags);
}

void out_line_writer(const std::string &line) { out_text(line.c_str()); }

// Bank selection through the line buffer, so that it stays in order with the code.
void select_psect_bank(const cinit_psect &p) {
  if (in_common(p)) return;
  void (*saved)(const std::string &) = bank_line_writer;
  bank_line_writer = out_line_writer;
  if (p.bank == BANK_UNKNOWN) select_bank_of_label("__p" + p.name + p.suffix);
  else select_bank(nullptr, p.bank);
  bank_line_writer = saved;
}

void select_psect_irp(const cinit_psect &p) {
  void (*saved)(const std::string &) = bank_line_writer;
  bank_line_writer = out_line_writer;
  if (p.bank == BANK_UNKNOWN) select_irp_bank_of_label("__p" + p.name + p.suffix);
  else select_irp_bank(p.bank >= 2 ? 2 : 0);
  bank_line_writer = saved;
}

// Whether the shared routine pays: one psect above the single limit, or the sum of what
// the psects exceed the base by above the summed limit.
bool routine_pays(const std::vector<cinit_psect> &psects, bool plus_bank, uint32_t single, uint32_t base,
                  uint32_t summed) {
  uint32_t total = 0;
  for (const cinit_psect &p : psects) {
    if (p.size == 0) continue;
    uint32_t h = plus_bank ? cost_size(p) : p.size;
    if (h > single) return true;
    if (h > base) total += h - base;
  }
  return total > summed;
}

void reset_bank_state() {
  forget_bank_state();
  if (is14e()) track_set(TRK_BSR, 0);
  else if (is12()) track_set(TRK_FSR5 | TRK_FSR6, 0);
  else track_set(TRK_RP0 | TRK_RP1 | TRK_IRP, 0);
}

void write_clear_routine() {
  psect_line("clrtext");
  if (is14e()) {
    declare_routine("clear_ram");
    out_printf("clear_ram:\n\tclrwdt\n");
    if (cinit_large_memory)
      out_printf("clrloop:\n\tclrf\tindf0\n\taddfsr\t0,1\n\tmovlw\t1\n\tsubwf\tbtemp,f\n\tmovlw\t0\n"
                 "\tsubwfb\tbtemp+1,f\n\tmovf\tbtemp,w\n\tiorwf\tbtemp+1,w\n\tbtfss\tstatus,2\n\tgoto\tclrloop\n"
                 "\tretlw\t0\n");
    else
      out_printf("clrloop:\n\tclrf\tindf0\n\taddfsr\t0,1\n\tdecfsz\twreg,f\n\tgoto\tclrloop\n\tretlw\t0\n");
    return;
  }
  // FSR holds the first address, W the last address + 1.
  declare_routine("clear_ram");
  out_printf("clear_ram:\n\tclrwdt\n");
  if (is12()) {
    // FSR bits above 4 may read back as ones: only the low five bits are compared.
    out_printf("\tmovwf\tbtemp-1\nclrloop:\n\tclrf\tindf\n\tincf\tfsr,f\n\tmovf\tfsr,w\n\txorwf\tbtemp-1,w\n"
               "\tandlw\t1Fh\n\tbtfss\tstatus,2\n\tgoto\tclrloop\n\tretlw\t0\n");
    return;
  }
  out_printf("clrloop:\n\tclrf\tindf\n\tincf\tfsr,f\n\txorwf\tfsr,w\n\tbtfsc\tstatus,2\n\tretlw\t0\n"
             "\txorwf\tfsr,w\n\tgoto\tclrloop\n");
}

void clear_bytes(const cinit_psect &p) {
  select_psect_bank(p);
  for (uint32_t i = 0; i < p.size; i++)
    out_printf(is12() ? "\tclrf\t((__p%s%s)+%u)&01Fh\n" : "\tclrf\t((__p%s%s)+%u)&07Fh\n", p.name.c_str(),
               p.suffix.c_str(), i);
}

void clear_call(const cinit_psect &p) {
  const char *n = p.name.c_str(), *s = p.suffix.c_str();
  if (is14e()) {
    out_printf("\tmovlw\tlow(__p%s%s)\n\tmovwf\tfsr0l\n\tmovlw\thigh(__p%s%s)\n\tmovwf\tfsr0h\n", n, s, n, s);
    if (cinit_large_memory)
      out_printf("\tmovlw\tlow(0%Xh)\n\tmovwf\tbtemp\n\tmovlw\thigh(0%Xh)\n\tmovwf\tbtemp+1\n", p.size, p.size);
    else out_printf("\tmovlw\t0%Xh\n", p.size);
    out_printf("\tfcall\tclear_ram\n");
  } else if (is12()) {
    // a bit psect's first byte is its bit address over 8
    if (*s) out_printf("\tmovlw\t(__p%s%s)&07Fh\n", n, s);
    else out_printf("\tmovlw\t__p%s&07Fh\n", n);
    out_printf("\tmovwf\tfsr\n\tmovlw\t((__p%s%s)+0%Xh)&07Fh\n\tfcall\tclear_ram\n", n, s, p.size);
    // FSR's bank bits are the direct bank: clear_ram leaves them at the psect's end.
    forget_fsr_bank_bits();
  } else {
    select_psect_irp(p);
    out_printf("\tmovlw\tlow(__p%s%s)\n\tmovwf\tfsr\n\tmovlw\tlow((__p%s%s)+0%Xh)\n\tfcall\tclear_ram\n", n, s, n, s,
               p.size);
  }
}

// An object in linear memory, through FSR0 by its linear address: the shared routine
// counts at most 255 bytes in W, so a larger object is cleared in such pieces.
void clear_linear(const cinit_psect &p) {
  const char *n = p.object.c_str();
  for (uint32_t done = 0; done < p.size; done += 255) {
    uint32_t piece = p.size - done < 255 ? p.size - done : 255;
    out_printf("\tmovlw\tlow(%s+0%Xh)\n\tmovwf\tfsr0l\n\tmovlw\thigh(%s+0%Xh)\n\tmovwf\tfsr0h\n", n, done, n,
               done);
    if (cinit_large_memory)
      out_printf("\tmovlw\tlow(0%Xh)\n\tmovwf\tbtemp\n\tmovlw\thigh(0%Xh)\n\tmovwf\tbtemp+1\n", piece, piece);
    else out_printf("\tmovlw\t0%Xh\n", piece);
    out_printf("\tfcall\tclear_ram\n");
  }
}

bool holds_linear(const std::vector<cinit_psect> &psects) {
  for (const cinit_psect &p : psects)
    if (!p.object.empty() && p.size) return true;
  return false;
}

}  // namespace

int32_t page_bit_count() {
  uint32_t pages = chip_params.rom_size ? (chip_params.rom_size - 1) >> 11 : 0;
  int32_t bits = 0;
  while (pages) bits++, pages >>= 1;
  return bits;
}

void emit_cinit_start() {
  psect_line("cinit");
  out_printf("global start_initialization\nstart_initialization:\n");
}

void emit_clear_ram(const std::vector<cinit_psect> &psects) {
  reset_bank_state();
  uint32_t c = static_cast<uint32_t>(page_bit_count());
  bool large = cinit_large_memory;
  bool routine = is14e() ? routine_pays(psects, true, large ? 22 : 13, large ? 10 : 7, large ? 12 : 6)
                         : routine_pays(psects, true, 2 * c + 3 + 8, 2 * c + 3, 8);
  uint32_t single = is14e() ? (large ? 10 : 7) : 2 * c + 3;
  if (holds_linear(psects)) routine = true;
  if (routine) write_clear_routine();
  for (const cinit_psect &p : psects) {
    if (p.size == 0) continue;
    if (!p.object.empty()) {
      out_printf("; Clear %s in linear memory\n", p.object.c_str());
      psect_line("cinit");
      clear_linear(p);
      continue;
    }
    out_printf("; Clear objects allocated to %s\n", p.name.c_str());
    psect_line("cinit");
    if (is14e()) declare_psect_labels(p.name, "");
    if (routine && cost_size(p) > single) clear_call(p);
    else clear_bytes(p);
  }
}

namespace {

void write_init_routines() {
  if (is14e()) {
    psect_line("inittext");
    // FSR0 the table (program memory), FSR1 the data, the count in btemp/btemp+1.
    declare_routine("init_ram", "btemp");
    out_printf("init_ram:\n\tmovwf btemp,f\ninitloop:\n\tmoviw fsr0++\n\tmovwi fsr1++\n"
               "\tmovlw\t1\n\tsubwf\tbtemp,f\n\tmovlw\t0\n\tsubwfb\tbtemp+1,f\n\tmovf\tbtemp,w\n"
               "\tiorwf\tbtemp+1,w\n\tbtfss\tstatus,2\n\tgoto\tinitloop\n\tretlw 0\n");
    return;
  }
  if (!is12()) out_printf("global btemp\n");
  psect_line("inittext");
  // init_fetch: the table byte at btemp:btemp+1 (page bits, then the low byte).
  declare_routine("init_fetch", "btemp");
  out_printf("init_fetch:\n");
  if (is12())
    out_printf("\tbcf\tstatus,5\n\tbtfsc\tbtemp,1\n\tbsf\tstatus,5\n\tbcf\tstatus,6\n\tbtfsc\tbtemp,2\n"
               "\tbsf\tstatus,6\n\tmovf\tbtemp+1,w\n\tmovwf\tpc\n");
  else out_printf("\tmovf\tbtemp,w\n\tmovwf\tpclath\n\tmovf\tbtemp+1,w\n\tmovwf\tpc\n");
  // init_ram: table address in btemp (high) and btemp+1 (low), data in FSR, the data's
  // last address + 1 in btemp-1.
  declare_routine("init_ram");
  out_printf("init_ram:\n\tfcall\tinit_fetch\n\tmovwf\tindf,f\n\tincf\tfsr,f\n"
             "\tmovf\tfsr,w\n\txorwf\tbtemp-1,w\n");
  if (is12()) out_printf("\tandlw\t1Fh\n");
  out_printf("\tbtfsc\tstatus,2\n\tretlw\t0\n\tincf\tbtemp+1,f\n\tbtfsc\tstatus,2\n\tincf\tbtemp,f\n"
             "\tljmp\tinit_ram\n");
}

void init_call(const cinit_psect &p) {
  const char *d = p.name.c_str(), *t = p.values.c_str();
  if (is14e()) {
    out_printf("\tmovlw low(__p%s)\n\tmovwf fsr0l\n\tmovlw high(__p%s)|80h\n\tmovwf fsr0h\n", t, t);
    out_printf("\tmovlw low(__p%s)\n\tmovwf fsr1l\n\tmovlw high(__p%s)\n\tmovwf fsr1h\n", d, d);
    out_printf("\tmovlw high(0%Xh)\n\tmovwf btemp+1\n\tmovlw low(0%Xh)\n\tfcall init_ram\n", p.size, p.size);
  } else if (is12()) {
    out_printf("psect cinit,class=ENTRY,delta=2\n");
    declare_routine("init_ram");
    declare_psect_labels(p.name, "");
    // init_ram stops where FSR meets btemp-1, so btemp-1 holds the data's end, not its
    // size: with the size alone the loop ran past the psect into the special registers.
    out_printf("\tmovlw (__p%s+0%lXh)&07fh\n\tmovwf btemp-1,f\n\tmovlw high(__p%s)\n\tmovwf btemp,f\n"
               "\tmovlw low(__p%s)\n\tmovwf btemp+1,f\n\tmovlw __p%s&07fh\n\tmovwf fsr,f\n\tfcall init_ram\n",
               d, static_cast<unsigned long>(p.size), t, t, d);
    forget_fsr_bank_bits();
  } else {
    out_psect_line("cinit", "class=CODE,delta=2");
    declare_routine("init_ram");
    declare_psect_labels(p.name, "");
    if (!in_common(p)) select_psect_irp(p);
    out_printf("\tmovlw low(__p%s+%d)\n\tmovwf btemp-1,f\n\tmovlw high(__p%s)\n\tmovwf btemp,f\n\tmovlw low(__p%s)\n"
               "\tmovwf btemp+1,f\n\tmovlw low(__p%s)\n\tmovwf fsr,f\n\tfcall init_ram\n",
               d, static_cast<int>(p.size), t, t, d);
  }
}

// An object in linear memory (enhanced family only), copied by its linear address in
// FSR1 from its table, which FSR0 reads as program memory.
void init_linear(const cinit_psect &p) {
  const char *d = p.object.c_str(), *t = p.values.c_str();
  out_printf("\tmovlw low(%s)\n\tmovwf fsr0l\n\tmovlw high(%s)|80h\n\tmovwf fsr0h\n", t, t);
  out_printf("\tmovlw low(%s)\n\tmovwf fsr1l\n\tmovlw high(%s)\n\tmovwf fsr1h\n", d, d);
  out_printf("\tmovlw high(0%Xh)\n\tmovwf btemp+1\n\tmovlw low(0%Xh)\n\tfcall init_ram\n", p.size, p.size);
}

void init_bytes(const cinit_psect &p) {
  const char *d = p.name.c_str(), *t = p.values.c_str();
  if (is14e()) {
    out_printf("\tmovlw low(__p%s)\n\tmovwf fsr0l\n\tmovlw high(__p%s)|80h\n\tmovwf fsr0h\n", t, t);
    select_psect_bank(p);
    for (uint32_t i = 0; i < p.size; i++) out_printf("\tmoviw fsr0++\n\tmovwf (__p%s+%u)&07Fh\n", d, i);
    return;
  }
  declare_psect_labels(t, "");
  psect_line("cinit");
  select_psect_bank(p);
  for (uint32_t i = 0; i < p.size; i++)
    out_printf(is12() ? "\tfcall\t__p%s+%d\t\t;fetch initializer\n\tmovwf\t__p%s+%d&01fh\n"
                      : "\tfcall\t__p%s+%d\t\t;fetch initializer\n\tmovwf\t__p%s+%d&07fh\t\t\n",
               t, static_cast<int>(i), d, static_cast<int>(i));
}

}  // namespace

void emit_cinit(const std::vector<cinit_psect> &psects) {
  uint32_t c = static_cast<uint32_t>(page_bit_count());
  bool large = cinit_large_memory;
  uint32_t base;
  bool routine;
  if (is14e()) {
    base = large ? 13 : 11;
    routine = routine_pays(psects, true, large ? 23 : 18, base, base);
  } else if (is12()) {
    base = 8 + 2 * c;
    routine = routine_pays(psects, true, base + 18 + 2 * c, base, 18 + 2 * c);
  } else {
    base = 2 * c + 8;
    routine = routine_pays(psects, false, 4 * c + 22, base, 2 * c + 14);
  }
  if (holds_linear(psects)) routine = true;
  if (routine) write_init_routines();
  for (const cinit_psect &p : psects) {
    if (p.size == 0) continue;
    if (!p.object.empty()) {
      out_printf("; Initialize %s in linear memory\n", p.object.c_str());
      psect_line("cinit");
      init_linear(p);
      continue;
    }
    out_printf("; Initialize objects allocated to %s\n", p.name.c_str());
    if (is14e()) {
      declare_psect_labels(p.values, p.name);
      psect_line("cinit");
    }
    uint32_t h = is14e() || is12() ? cost_size(p) : p.size;
    if (routine && h > base) init_call(p);
    else init_bytes(p);
  }
}

void emit_cinit_end() {
  psect_line("cinit");
  out_printf("global end_of_initialization\n;End of C runtime variable initationation code\n\nend_of_initialization:\n");
  out_printf("%s\n", is12() ? "clrf fsr" : is14e() ? "movlb 0" : "clrf status");
  out_printf("ljmp _main\t;jump to C main() function\n");
}

void emit_module_init_start(const std::string &entry) {
  psect_line("cinit");
  out_printf("global %s\n%s:\n", entry.c_str(), entry.c_str());
}

void emit_module_init_end(const std::string &entry) {
  psect_line("cinit");
  // The next part starts from the banks as after reset, as the main module's does.
  out_printf("%s\n", is12() ? "clrf fsr" : is14e() ? "movlb 0" : "clrf status");
  out_printf("global %s_done\nljmp %s_done\n", entry.c_str(), entry.c_str());
}
