/*
 * Writes the linked object. Every record goes through put, which writes nothing when the output is
 * not open, a write has failed, placement has suppressed output, a binary image is being made, or
 * -F leaves only symbol records. output_entry gathers entries of one type in buffer, and
 * flush_output_record writes them as one record. output_record flushes that buffer first, so
 * records keep their order. The text window reaches the file through flush_text_output, either as
 * TEXT records or as bytes placed in the binary image. A link takes one START or SEGSTART, and
 * finish_output adds a default START and the END record.
 */
#include "output.h"

#include <cstdio>

#include "alert.h"
#include "callgraph.h"
#include "options.h"
#include "outfile.h"
#include "placement.h"
#include "psect.h"
#include "records.h"
#include "reloc.h"

namespace {

FILE *out = nullptr;
// Type 0 with no data means no entries are waiting.
object_record buffer;  // type 0: no type current
bool write_failed = false;
// These hold across all modules, so a second start record anywhere in the link is refused.
bool have_start = false, have_segstart = false;

bool reaches_output(uint8_t type) {
  // Under -F only SYM, XSYM and SIGNAT records reach the file.
  return !opt.symbols_only || type == REC_SYM || type == REC_XSYM || type == REC_SIGNAT;
}

bool writing() { return out && !write_failed && !placement.output_suppressed; }

void put(const object_record &r) {
  if (!writing() || opt.binary || !reaches_output(r.type)) return;
  // Only the first failure is reported: once write_failed is set, writing() stops every later
  // write.
  if (!write_record(out, r)) {
    write_failed = true;
    message(413, opt.output);
  }
}

// Bytes of a binary image go to their load address less the base address.
void put_image(uint32_t address, const uint8_t *bytes, size_t count) {
  // A run that starts below the base is dropped whole with message 989. For example, with base
  // 100h, bytes at 80h are dropped.
  if (address < opt.binary_base) return (void)message(989, opt.binary_base);
  if (fseek(out, static_cast<long>(address - opt.binary_base), SEEK_SET) != 0) return (void)message(417, opt.output);
  if (fwrite(bytes, 1, count, out) != count) write_failed = true, message(413, opt.output);
}

// TEXT records at the load address, as many as the bytes need.
void put_text(uint32_t address, const std::string &psect, const uint8_t *bytes, size_t count) {
  // Each TEXT record carries at most room bytes, and its address moves on by the bytes already
  // sent. With a room of 100, a run of 250 bytes becomes records at address, +100 and +200.
  size_t room = RECORD_MAX_DATA - 5 - psect.size();
  for (size_t done = 0; done < count;) {
    size_t n = std::min(room, count - done);
    obj_text t{address + static_cast<uint32_t>(done), psect, std::vector<uint8_t>(bytes + done, bytes + done + n)};
    put(encode_record({REC_TEXT, t}, records.map));
    done += n;
  }
}

std::string output_psect_name(link_symbol *psect) {
  // No psect, the absolute psect and a symbol with space 0 give an empty psect name.
  if (!psect || psect == symtab.abs_psect || !psect->space()) return "";
  return psect_of(psect)->sym->name;
}

}  // namespace

void open_output() {
  static char file_buffer[0x7000];
  out = open_output_file(opt.output, "output", "wb", 378);
  // If the file cannot be opened, out stays null, writing() is false, and all later output is
  // dropped without a further message.
  if (!out) return;
  setvbuf(out, file_buffer, _IOFBF, sizeof file_buffer);
}

void flush_output_record() {
  // The buffer is always reset, even when there was nothing to write.
  if (buffer.type && !buffer.data.empty()) put(buffer);
  buffer.type = 0;
  buffer.data.clear();
}

void output_entry(uint8_t type, const std::vector<uint8_t> &entry) {
  // A change of type, or entries that would pass RECORD_MAX_DATA, writes the waiting record first.
  if (buffer.type != type || buffer.data.size() + entry.size() > RECORD_MAX_DATA) flush_output_record();
  buffer.type = type;
  buffer.data.insert(buffer.data.end(), entry.begin(), entry.end());
}

void output_record(const object_record &r) {
  // Flushing first keeps buffered entries ahead of this record in the file.
  flush_output_record();
  put(r);
}

void flush_text_output(size_t end) {
  if (!window.active || end <= window.flushed) return;
  size_t count = end - window.flushed;
  uint32_t address = window.load + static_cast<uint32_t>(window.flushed);
  const uint8_t *bytes = window.bytes.data() + window.flushed;
  // flushed moves on before the -F and writing() check, so bytes that were not sent count as
  // written and are not sent later.
  window.flushed = end;
  if (opt.symbols_only || !writing()) return;
  // Waiting entries go out before the TEXT records or image bytes.
  flush_output_record();
  if (opt.binary)
    put_image(address, bytes, count);
  else
    put_text(address, output_psect_name(window.psect), bytes, count);
}

void flush_text_window() {
  flush_text_output(window.bytes.size());
  window.active = false;
}

void output_psect_record(link_symbol *psect) {
  if (opt.no_symbols || opt.binary) return;
  // Only the low 16 bits are kept, with the namespace, signature and kind bits cleared.
  uint16_t flags = static_cast<uint16_t>(psect->flags & 0xFFFF & ~NS_MASK & ~LS_SIGNATURE & ~LS_KIND);
  // In a final link every psect is written as overlaid and absolute, and only a psect that was
  // already absolute keeps its global flag.
  if (!opt.relocatable) {
    if (!psect_is_absolute(psect)) flags &= ~PSECT_GLOBAL;
    flags |= PSECT_OVRLD | PSECT_ABS;
  }
  output_record(encode_record({REC_PSECT, obj_psect{flags, psect->name}}, records.map));
}

void output_placement_records() {
  if (opt.relocatable) {
    write_call_graph_records();
    for (link_psect *p : all_psects())
      if (p->sym->space() == NS_PSECT && p->sym != symtab.abs_psect)
        output_record(encode_record({REC_TEXT, obj_text{p->size, p->sym->name, {}}}, records.map));
  }
}

// After the global symbols: signatures (-R, -F) and segments (-G).
void output_signatures_and_segments() {
  // SIGNAT entries come only from space-0 globals that carry LS_SIGNATURE, and only under -R or -F
  // without -S.
  if ((opt.relocatable || opt.symbols_only) && !opt.no_symbols)
    for_each_global([](link_symbol *s) {
      if (s->space() == 0 && (s->flags & LS_SIGNATURE))
        output_entry(REC_SIGNAT, encode_signat_entry({s->signature, s->name}, records.map));
    });
  if (opt.have_selector)
    for (const segment_entry &g : segments) {
      if (!g.length) continue;
      obj_segment s{g.length, g.load, g.selector, 0, g.link, g.name};
      output_record(encode_record({REC_SEGMENT, s}, records.map));
    }
  // The flush writes the last SIGNAT entries before the modules' text.
  flush_output_record();
}

void start_pass2(const object_record &r) {
  obj_decoded d;
  if (!decode_record(r, records.map, d)) return malformed_record(r);
  if (have_start || have_segstart) return (void)message(501);
  have_start = true;
  obj_start s = std::get<obj_start>(d.body);
  link_symbol *psect = find_record_psect(s.psect);
  // The address gains the module's start in its psect and, in a final link, the psect's link
  // address, both divided by the delta. With delta 2, a start of 0x10 and a link of 0x200, address
  // 4 becomes 4 + 8 + 0x100 = 0x10C.
  if (!psect_is_absolute(psect)) {
    uint32_t delta = psect_delta(psect);
    s.address += module_start(psect) / delta;
    if (!opt.relocatable) s.address += psect_of(psect)->link / delta;
  }
  output_record(encode_record({REC_START, s}, records.map));
}

void segstart_pass2(const object_record &r) {
  obj_decoded d;
  if (!decode_record(r, records.map, d)) return malformed_record(r);
  if (have_start || have_segstart) return (void)message(501);
  have_segstart = true;
  obj_start s = std::get<obj_start>(d.body);
  link_symbol *psect = find_record_psect(s.psect);
  // A final link adds the psect's selector when the record names a psect.
  if (!opt.relocatable && psect_of(psect)) s.address += psect_of(psect)->selector;
  output_record(encode_record({REC_SEGSTART, s}, records.map));
}

void finish_output() {
  flush_text_window();
  flush_output_record();
  // A final object link with no start record reports message 528 and writes a START at 0 with no
  // psect.
  if (!have_start && !have_segstart && !opt.relocatable && !opt.binary && !opt.symbols_only) {
    message(528);
    output_record(encode_record({REC_START, obj_start{0, ""}}, records.map));
  }
  if (!opt.binary) output_record(encode_record({REC_END, obj_end{0}}, records.map));
}

void drop_output() {
  if (out) discard_output_file(out);
  out = nullptr;
}
