// The object: IDENT, the psects, the symbols (file and line records first), signatures,
// call-graph records, reserved ranges, the text with its relocations, a record that gives
// each psect its full size, START and END.
#include <cstdio>

#include "asm.h"

namespace {

const char *machine_name() {
  const char *a = arch_name(state().arch);
  return a ? a : "";
}

void add_sym(record_packer &syms, const obj_sym_entry &e) { syms.add(encode_sym_entry(e, state().map)); }

// The SYM entry of one symbol; false when it has none.
bool symbol_entry(const symbol &s, obj_sym_entry &e) {
  asm_state &st = state();
  uint16_t global = s.global ? SYM_GLOBAL : 0;
  e.name = s.name;
  switch (s.def) {
    case symbol::LABEL: {
      // Symbol values count addresses of their psect; the location counts units.
      const psect_info *p = find_psect(s.psect);
      e.value = static_cast<uint32_t>(s.units / (p ? p->delta : 1));
      e.flags = global | SYM_DEFINED;
      e.psect = p && !p->name.empty() ? p->name : "";
      return true;
    }
    case symbol::EQU:
    case symbol::SET:
      if (s.val.is_const()) {
        e.value = static_cast<uint32_t>(s.val.c), e.flags = global | SYM_DEFINED, e.psect = "";
        return true;
      }
      if (s.val.kind == value::SIMPLE && s.val.base_is_psect) {
        e.value = static_cast<uint32_t>(s.val.c);
        e.flags = global | SYM_DEFINED, e.psect = s.val.base;
        return true;
      }
      // A value that only the linker can compute is used in place, never exported.
      if (s.global && s.val.kind != value::UNDEFINED) {
        st.line = 0;
        message(1521, s.name);
      }
      return false;
    case symbol::NONE:
      if (!s.global) return false;
      e.value = 0, e.flags = SYM_GLOBAL | SYM_EXTERN, e.psect = "";
      return true;
  }
  return false;
}

}  // namespace

bool write_object(FILE *f) {
  asm_state &st = state();
  std::vector<object_record> out;
  auto add = [&](uint8_t type, obj_any body) { out.push_back(encode_record({type, std::move(body)}, st.map)); };
  auto add_packed = [&](const record_packer &p) { out.insert(out.end(), p.records.begin(), p.records.end()); };

  obj_ident ident;
  ident.map = st.map, ident.machine = machine_name();
  add(REC_IDENT, ident);

  for (const psect_info &p : st.psects) {
    if (p.name.empty()) continue;
    add(REC_PSECT, obj_psect{p.flags, p.name});
    obj_xpsect x;
    x.max_size = p.max_size, x.boundary = static_cast<uint16_t>(p.boundary), x.space = static_cast<uint8_t>(p.space);
    x.delta = static_cast<uint8_t>(p.delta), x.name = p.name, x.cls = p.cls, x.has_parent = true, x.parent = p.parent;
    add(REC_XPSECT, x);
  }

  record_packer syms(REC_SYM);
  for (const obj_sym_entry &e : st.line_syms) add_sym(syms, e);
  for (const std::string &name : st.symbol_order) {
    const symbol &s = st.symbols.at(name);
    obj_sym_entry e;
    if (!symbol_entry(s, e)) continue;
    if (st.opt.no_locals && !(e.flags & SYM_GLOBAL)) continue;
    add_sym(syms, e);
  }
  add_packed(syms);

  record_packer signats(REC_SIGNAT);
  for (const obj_signat_entry &e : st.signats) signats.add(encode_signat_entry(e, st.map));
  add_packed(signats);
  record_packer fninfo(REC_FNINFO);
  for (const obj_fninfo_entry &e : st.fninfo) fninfo.add(encode_fninfo_entry(e, st.map));
  add_packed(fninfo);
  if (st.have_fnconf) add(REC_FNCONF, st.fnconf);
  record_packer ranges(REC_RESRANGE);
  for (const obj_resrange_entry &e : st.resranges) ranges.add(encode_resrange_entry(e, st.map));
  add_packed(ranges);

  for (const text_chunk &c : st.chunks) {
    if (c.bytes.empty()) continue;
    add(REC_TEXT, obj_text{static_cast<uint32_t>(c.units), c.psect, c.bytes});
    if (!c.relocs.empty()) add(REC_RELOC, obj_reloc{c.relocs});
  }
  // Reserved space at the end of a psect (or a psect of ds only) still counts.
  for (const psect_info &p : st.psects) {
    int64_t end = 0;
    for (const text_chunk &c : st.chunks)
      if (c.psect == p.name) end = std::max<int64_t>(end, c.units + static_cast<int64_t>(c.bytes.size()));
    if (p.size > end) add(REC_TEXT, obj_text{static_cast<uint32_t>(p.size), p.name, {}});
  }

  if (st.have_start) {
    const symbol *s = find_symbol(st.start_symbol);
    obj_sym_entry e;
    if (!s || s->def == symbol::NONE || !symbol_entry(*s, e)) {
      st.line = 0;
      message(1505, st.start_symbol);
    } else {
      add(REC_START, obj_start{e.value, e.psect});
    }
  }
  add(REC_END, obj_end{0});

  if (have_errors()) return false;
  for (const object_record &r : out) write_record(f, r);
  return true;
}
