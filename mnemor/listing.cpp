// The listing: every source line with its address and code, then the symbols.
#include <cstdio>

#include "asm.h"

// The header line comes first, then each source line, then the symbols in symbol_order.
void write_listing(FILE *f) {
  asm_state &st = state();
  fprintf(f, "mnemor %s  %s", st.opt.version_text.c_str(), st.opt.source.c_str());
  if (st.chip) fprintf(f, "  (%s)", st.chip->name.c_str());
  fprintf(f, "\n\n");
  for (const listing_line &l : st.listing) {
    char address[8] = "";
    // The address column is filled only on lines that produced code.
    if (!l.code.empty()) snprintf(address, sizeof address, "%04llX", static_cast<long long>(l.address));
    fprintf(f, "%5d %4s  %-15s %s\n", l.line, address, l.code.c_str(), l.text.c_str());
  }
  fprintf(f, "\nSymbols:\n");
  for (const std::string &name : st.symbol_order) {
    const symbol &s = st.symbols.at(name);
    const char *scope = s.global ? "global" : "local";
    if (s.def == symbol::LABEL) {
      const psect_info *p = find_psect(s.psect);
      // A label's address is its unit count divided by its psect's delta; when the psect is not
      // found, the divisor is 1.
      long long address = static_cast<long long>(s.units / (p ? p->delta : 1));
      fprintf(f, "  %-24s %-6s %04llX  %s\n", name.c_str(), scope, address, s.psect.empty() ? "(abs)" : s.psect.c_str());
    } else if ((s.def == symbol::EQU || s.def == symbol::SET) && s.val.is_const()) {
      fprintf(f, "  %-24s %-6s %04X  (const)\n", name.c_str(), scope, static_cast<unsigned>(s.val.c));
    } else if (s.def == symbol::NONE && s.global) {
      fprintf(f, "  %-24s extern\n", name.c_str());
    }
  }
}
