/*
 * Reads the linked object's records up to END and puts TEXT bytes into the page image. It gathers
 * into the global object the start address, the first IDENT's byte order and machine, and the
 * special symbol values. Depending on the options, it also keeps relocations, segment rows,
 * segment symbols and SYM entries. The predicates that decide what is kept read opt, so the
 * command line must be read first. RELOC offsets count from the last TEXT record read, so each
 * RELOC relies on coming after its TEXT record.
 */
#include "objread.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "alert.h"
#include "program.h"
#include "romwrit.h"

linked_object object;

// A linear search over a fixed table; only an exact, case-sensitive name match returns a member.
uint32_t special_symbols::*special_symbol(const std::string &name) {
  static const struct {
    const char *name;
    uint32_t special_symbols::*member;
  } table[] = {
      {"__Htext", &special_symbols::Htext},   {"__Ltext", &special_symbols::Ltext},
      {"__Btext", &special_symbols::Btext},   {"__Hdata", &special_symbols::Hdata},
      {"__Ldata", &special_symbols::Ldata},   {"__Bdata", &special_symbols::Bdata},
      {"__Hbss", &special_symbols::Hbss},     {"__Lbss", &special_symbols::Lbss},
      {"__Bbss", &special_symbols::Bbss},     {"__Hstack", &special_symbols::Hstack},
      {"__Bstack", &special_symbols::Bstack}, {"__H_TEXT", &special_symbols::H_TEXT},
      {"__L_TEXT", &special_symbols::L_TEXT}, {"__B_TEXT", &special_symbols::B_TEXT},
      {"large_code", &special_symbols::large_code}, {"large_data", &special_symbols::large_data},
      {"is386", &special_symbols::is386},     {"atxsegadr_", &special_symbols::atxsegadr},
  };
  for (const auto &t : table)
    if (name == t.name) return t.member;
  return nullptr;
}

byte_order_map field_order() {
  byte_order_map m = object.map;
  if (opt.reverse_order) {
    // -V reverses each field's byte positions: a four-byte map 0,1,2,3 becomes 3,2,1,0, and a
    // two-byte map swaps 0 and 1.
    for (uint8_t &position : m.m4) position = static_cast<uint8_t>(3 - (position & 3));
    for (uint8_t &position : m.m2) position = static_cast<uint8_t>(1 - (position & 1));
  }
  return m;
}

namespace {

// set_message_position is given this variable's address, so messages name the record being read.
int record_number = 0;
uint32_t text_address = 0;  // of the last TEXT record: RELOC offsets count from it
size_t reloc_count = 0;     // relocations kept, over the table and the segment lists

bool keeps_relocs() { return opt.relocs_long || opt.relocs_short; }
bool keeps_segments() { return opt.keep_segments || (opt.layouts & (LAYOUT_SEGMENT_TABLE | LAYOUT_XHEADER)); }
bool lists_segment_symbols() { return opt.layouts & (LAYOUT_SEGMENT_TABLE | LAYOUT_XHEADER); }
bool program_layout() { return opt.layouts & (LAYOUT_PROGRAM28 | LAYOUT_PROGRAM32); }
bool segment_lists() { return (opt.layouts & LAYOUT_SEGMENT_TABLE) && opt.relocs_long; }
// The symbol tables that the -P (with -S alone) and -U layouts carry.
bool keeps_symbols() {
  // -U always keeps symbols; -S alone keeps them with -P, but not when -N is also set.
  return (opt.layouts & LAYOUT_COFF) || (opt.own_symbol_table && program_layout() && !(opt.layouts & LAYOUT_PROGRAM32));
}

bool name_in(const std::string &name, std::initializer_list<const char *> names) {
  for (const char *n : names)
    if (name == n) return true;
  return false;
}

uint8_t reloc_group(const std::string &psect) {
  if (name_in(psect, {"text", "_TEXT", "ltext"})) return 1;
  if (name_in(psect, {"data", "bss"})) return 2;
  return 0;
}

void take_special(const std::string &name, uint32_t value) {
  if (auto member = special_symbol(name)) object.sym.*member = value;
}

void take_symbol(const obj_sym_entry &e, const object_hooks &hooks) {
  take_special(e.name, e.value);
  // A later SYM entry with the same name overwrites reloc_offset, as take_special overwrites
  // special values.
  if (keeps_relocs() && e.name == opt.reloc_symbol) object.reloc_offset = e.value;
  if (keeps_symbols()) object.symbols.push_back(e);
  if (hooks.symbol) hooks.symbol(e);
}

// Whether a relocation entry of this type goes into the table (or is skipped in silence:
// the program layouts keep 32-bit fields only).
bool reloc_type_fits(const obj_reloc_entry &e, uint64_t at) {
  // Program layouts keep type 4 and drop every other type without a message. Otherwise type 2 is
  // kept, 0x82 is kept only with -L, and any other type is reported (419).
  if (program_layout()) return e.type == 4;
  if (e.type == 2 || (opt.relocs_long && e.type == 0x82)) return true;
  message(419, static_cast<unsigned>(e.type), static_cast<unsigned long>(at));
  return false;
}

bool count_reloc() {
  // reloc_count keeps growing past the limit, so the equality holds only once and message 420
  // appears a single time. The count is shared by the table and the segment lists.
  if (reloc_count < RELOC_LIMIT) return ++reloc_count, true;
  if (reloc_count++ == RELOC_LIMIT) message(420, static_cast<unsigned long>(RELOC_LIMIT));
  return false;
}

// -A with -L: the row whose range holds the TEXT record takes the relocation.
void to_segment_list(uint64_t at) {
  // The subtraction form avoids overflow in load + length. A TEXT address in no row drops the
  // relocation without a message or a count.
  for (segment_row &row : object.segments)
    if (text_address >= row.load && text_address - row.load < row.length) {
      // The row stores the offset from its own load address, not the absolute address.
      if (count_reloc()) row.relocs.push_back(static_cast<uint32_t>(at - row.load));
      return;
    }
}

void take_relocs(const obj_reloc &r) {
  if (!keeps_relocs()) return;
  for (const obj_reloc_entry &e : r.entries) {
    // The sum is computed in 64 bits so it cannot wrap. Above 32 bits, or above 0xFFFE without -L,
    // the address is reported (418) and dropped.
    uint64_t at = uint64_t{text_address} + e.offset;
    if (!reloc_type_fits(e, at)) continue;
    if (at > 0xFFFFFFFFu || (at > 0xFFFE && !opt.relocs_long)) {
      message(418, static_cast<unsigned long>(at));
      continue;
    }
    if (segment_lists())
      to_segment_list(at);
    else if (count_reloc())
      object.relocs.push_back({static_cast<uint32_t>(at), reloc_group(e.name)});
  }
}

void take_segment(const obj_segment &s) {
  if (!keeps_segments()) return;
  // Being static, the flag makes message 421 appear once per run, while every segment past the
  // limit is dropped.
  static bool reported = false;
  if (object.segments.size() >= SEGMENT_ROW_LIMIT) {
    if (!reported) message(421, static_cast<unsigned>(SEGMENT_ROW_LIMIT));
    reported = true;
    return;
  }
  segment_row row;
  row.length = s.length, row.load = s.load, row.link = s.link, row.selector = s.selector;
  // Code means _TEXT, text, or any five-character name ending in text, such as ltext.
  bool code = name_in(s.name, {"_TEXT", "text"}) || (s.name.size() == 5 && s.name.compare(1, 4, "text") == 0);
  row.kind = code ? SEGMENT_CODE : SEGMENT_DATA;
  row.flags = code ? SEGFLAG_CODE : s.name == "stack" ? SEGFLAG_STACK : 0;
  // A processor word starting with '3' marks 386 segments, but only with -x.
  if ((opt.layouts & LAYOUT_XHEADER) && opt.processor_word[0] == '3') row.flags |= SEGFLAG_386;
  row.flags |= SEGFLAG_ALWAYS;
  object.segments.push_back(row);
}

void take_xsym(const obj_xsym &x) {
  if (!keeps_segments()) return;
  for (const obj_xsym_entry &e : x.entries) {
    take_special(e.name, e.value);
    // Every entry is counted and its special value taken, even when the segment symbols are not
    // listed.
    object.xsym_count++;
    if (!lists_segment_symbols()) continue;
    // Kind 1 means no psect, 2 a text psect, 4 a bss psect and 3 any other; flag bit 0x10 adds
    // 0x20.
    uint16_t kind = e.psect.empty()                               ? 1
                    : name_in(e.psect, {"_TEXT", "text", "ltext"}) ? 2
                    : name_in(e.psect, {"bss", "lbss"})            ? 4
                                                                   : 3;
    if (e.flags & 0x10) kind |= 0x20;
    object.segment_symbols.push_back({kind, e.selector, e.value, e.name});
  }
}

// The stream cannot be read on after these; the messages are fatal, and the stop is
// made here all the same.
object_record read_one(FILE *in) {
  uint8_t head[3];
  if (fread(head, 1, 3, in) != 3) message(422), exit_program(1);
  object_record r;
  // The header is a two-byte body length, low byte first, then the type byte.
  unsigned length = head[0] | head[1] << 8;
  r.type = head[2];
  if (r.type == 0 || r.type > REC_TYPE_LAST) message(423, static_cast<int>(r.type)), exit_program(1);
  // romwrit takes bodies of up to 512 bytes, a little more than the format's 509.
  if (length > 512) message(424, length), exit_program(1);
  r.data.resize(length);
  if (length && fread(r.data.data(), 1, length, in) != length) message(425), exit_program(1);
  return r;
}

void take_ident(const obj_ident &ident, page_image &image, const object_hooks &hooks) {
  // Only the first IDENT counts; later ones are ignored.
  if (object.have_ident) return;
  object.have_ident = true;
  object.map = ident.map;
  object.machine = ident.machine;
  // The fill is set again with the order of this IDENT, replacing the one made before any IDENT
  // was seen.
  image.set_fill(opt.fill_value, field_order());
  if (hooks.ident) hooks.ident();
}

}  // namespace

void read_linked_object(FILE *in, const std::string &name, page_image &image, const object_hooks &hooks) {
  set_message_position(name.c_str(), &record_number, nullptr, nullptr);
  image.set_fill(opt.fill_value, field_order());
  for (record_number = 1;; record_number++) {
    object_record r = read_one(in);
    static const uint8_t wanted[] = {REC_TEXT,  REC_SYM,   REC_START,   REC_SEGSTART, REC_IDENT,
                                     REC_END,   REC_RELOC, REC_SEGMENT, REC_XSYM};
    // Types outside this list are skipped without decoding.
    if (std::find(std::begin(wanted), std::end(wanted), r.type) == std::end(wanted)) continue;
    obj_decoded d;
    if (!decode_record(r, object.map, d)) {
      message(1530, record_number, record_type_name(r.type), name);
      continue;
    }
    switch (r.type) {
      case REC_TEXT: {
        const obj_text &t = std::get<obj_text>(d.body);
        // Kept for the RELOC records that follow this TEXT record.
        text_address = t.offset;
        image.put_bytes(t.offset, t.bytes.data(), t.bytes.size());
        break;
      }
      case REC_SYM:
        for (const obj_sym_entry &e : std::get<obj_sym>(d.body).entries) take_symbol(e, hooks);
        break;
      case REC_RELOC: take_relocs(std::get<obj_reloc>(d.body)); break;
      case REC_SEGMENT: take_segment(std::get<obj_segment>(d.body)); break;
      case REC_XSYM: take_xsym(std::get<obj_xsym>(d.body)); break;
      case REC_START:
        object.have_start = true;
        object.start = std::get<obj_start>(d.body).address;
        break;
      case REC_SEGSTART: object.start_segment = std::get<obj_start>(d.body).address; break;
      case REC_IDENT: take_ident(std::get<obj_ident>(d.body), image, hooks); break;
      // Reading stops at END; nothing after it is read. A stream without END stops the program
      // through read_one's short-header message.
      case REC_END: return;
    }
  }
}
