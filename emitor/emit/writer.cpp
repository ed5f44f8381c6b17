#include "writer.h"

#include <cstdio>

#include "asmout.h"
#include "regions.h"
#include "settings.h"
#include "symbols.h"
#include "types.h"

namespace {

bool is_interrupt(const cg_symbol *f) { return f->type && (type_qualifiers(f->type) & Q_INTERRUPT); }

// The common-memory region, where the temporaries go (its top bytes).
cg_region *common_region() {
  for (cg_region *r : all_regions)
    if (r->bank == -1 && r->space == 1 && r->size >= TEMP_BYTES + TEMP_BYTES_BELOW) return r;
  return nullptr;
}

uint32_t temp_low = 0;  // address of btemp, 0 when no common memory holds it

}  // namespace

void reserve_temporaries() {
  cg_region *common = common_region();
  if (!common || temp_low) return;
  temp_low = common->low + common->size - TEMP_BYTES;
  common->size -= TEMP_BYTES + TEMP_BYTES_BELOW;
}

void emit_function_entry(cg_symbol *f) {
  set_output_psect(PSK_TEXT);
  out_printf("%s:\n", f->name.c_str());
  (void)is_interrupt;
}

void emit_function_exit(cg_symbol *f) {
  set_output_psect(PSK_TEXT);
  if (f->name == "_main") out_printf("\tglobal\tstart\n\tljmp\tstart\n");
  else if (chip_params.family == 1) out_printf("\tretlw 0\n");
  else out_printf("\treturn\n");
  out_printf("\topt stack 0\n");
  next_text_psect();
}

void emit_global_decl(const cg_symbol *s) {
  out_printf("\tglobal\t%s\n", s->name.c_str());
  if (s->flags & SF_ABSOLUTE) out_printf("%s\tset\t0x%lX\n", s->name.c_str(), static_cast<unsigned long>(s->address));
}

void emit_space(uint32_t n) { out_printf("\tds\t%u\n", n); }

void emit_file_end() {
  out_flush();
  if (temp_low) {
    uint32_t low = temp_low;
    out_printf("\tglobal\tbtemp\n");
    out_printf("\tbtemp set 0%0Xh\n", low);
    out_printf("\n\tDABS\t1,%lu,%u\t;%s\n", static_cast<unsigned long>(low - TEMP_BYTES_BELOW),
               TEMP_BYTES + TEMP_BYTES_BELOW, "btemp");
    out_printf("\tglobal\twtemp0\n\twtemp0 set btemp\n");
    out_printf("\tglobal\twtemp1\n\twtemp1 set btemp+2\n");
    out_printf("\tglobal\tttemp0\n\tttemp0 set btemp\n");
    out_printf("\tglobal\tltemp0\n\tltemp0 set btemp\n");
  }
  out_printf("\tglobal\tfpbase\nfpbase equ 0\n");
  out_printf("\tfile \"\"\n\tline\t0\n");
  out_printf("\tend\n");
  out_flush();
}
