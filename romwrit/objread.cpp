#include "objread.h"

#include "alert.h"
#include "program.h"
#include "romwrit.h"

linked_object object;

byte_order_map field_order() {
  byte_order_map m = object.map;
  if (opt.reverse_order) {
    for (uint8_t &position : m.m4) position = static_cast<uint8_t>(3 - (position & 3));
    for (uint8_t &position : m.m2) position = static_cast<uint8_t>(1 - (position & 1));
  }
  return m;
}

namespace {

int record_number = 0;

// The stream cannot be read on after these; the messages are fatal, and the stop is
// made here all the same.
object_record read_one(FILE *in) {
  uint8_t head[3];
  if (fread(head, 1, 3, in) != 3) message(422), exit_program(1);
  object_record r;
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
  if (object.have_ident) return;
  object.have_ident = true;
  object.map = ident.map;
  object.machine = ident.machine;
  image.set_fill(opt.fill_value, field_order());
  if (hooks.ident) hooks.ident();
}

}  // namespace

void read_linked_object(FILE *in, const std::string &name, page_image &image, const object_hooks &hooks) {
  set_message_position(name.c_str(), &record_number, nullptr, nullptr);
  image.set_fill(opt.fill_value, field_order());
  for (record_number = 1;; record_number++) {
    object_record r = read_one(in);
    if (r.type != REC_TEXT && r.type != REC_SYM && r.type != REC_START && r.type != REC_SEGSTART &&
        r.type != REC_IDENT && r.type != REC_END)
      continue;
    obj_decoded d;
    if (!decode_record(r, object.map, d)) {
      message(1530, record_number, record_type_name(r.type), name);
      continue;
    }
    switch (r.type) {
      case REC_TEXT: {
        const obj_text &t = std::get<obj_text>(d.body);
        image.put_bytes(t.offset, t.bytes.data(), t.bytes.size());
        break;
      }
      case REC_SYM:
        if (hooks.symbol)
          for (const obj_sym_entry &e : std::get<obj_sym>(d.body).entries) hooks.symbol(e);
        break;
      case REC_START:
        object.have_start = true;
        object.start = std::get<obj_start>(d.body).address;
        break;
      case REC_SEGSTART: object.start_segment = std::get<obj_start>(d.body).address; break;
      case REC_IDENT: take_ident(std::get<obj_ident>(d.body), image, hooks); break;
      case REC_END: return;
    }
  }
}
