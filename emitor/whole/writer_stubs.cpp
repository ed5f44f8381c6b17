// Stand-ins until the assembly writer lands.
#include <cstdio>
#include "asmout.h"
#include "symbols.h"
#include "writer_calls.h"
// Each function here is weak, so a non-weak definition of the same name linked into the program
// takes its place.
__attribute__((weak)) void emit_function_entry(cg_symbol *f) { out_printf("%s:\n", f->name.c_str()); }
__attribute__((weak)) void emit_function_exit(cg_symbol *) { out_printf("\treturn\n"); }
__attribute__((weak)) void emit_global_decl(const cg_symbol *s) { out_printf("\tglobal\t%s\n", s->name.c_str()); }
__attribute__((weak)) void emit_space(uint32_t n) { out_printf("\tds\t%u\n", n); }
#include <vector>
#include "globals.h"
#include "regions.h"
// Clears each psect of the first list byte by byte, then fills each psect of the second from its
// values psect, one byte per call.
__attribute__((weak)) void emit_startup_data(const std::vector<data_psect> &clear, const std::vector<data_psect> &init) {
  set_output_psect_named("cinit", "class=CODE,delta=2");
  out_printf("global start_initialization\nstart_initialization:\n");
  for (const data_psect &d : clear) {
    out_printf("\tbanksel\t__p%s\n", d.psect->name.c_str());
    // The &07Fh keeps the offset within the bank that banksel has just selected.
    for (uint32_t i = 0; i < d.size; i++) out_printf("\tclrf\t(__p%s+%u)&07Fh\n", d.psect->name.c_str(), i);
  }
  for (const data_psect &d : init) {
    for (uint32_t i = 0; i < d.size; i++) {
      // The called location leaves its byte in W, which movwf then stores.
      out_printf("\tfcall\t__p%s+%u\n", d.values->name.c_str(), i);
      // The bank is selected again after every call, so the store does not depend on the bank the
      // call leaves selected.
      out_printf("\tbanksel\t__p%s\n", d.psect->name.c_str());
      out_printf("\tmovwf\t(__p%s+%u)&07Fh\n", d.psect->name.c_str(), i);
    }
  }
  out_printf("\tclrf\tstatus\n\tljmp\t_main\n");
}
