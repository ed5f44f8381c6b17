#include "output.h"

#include <cstdio>

#include "alert.h"
#include "options.h"

namespace {

FILE *out = nullptr;
object_record buffer;  // type 0: no type current
bool write_failed = false;

bool reaches_output(uint8_t type) {
  return !opt.symbols_only || type == REC_SYM || type == REC_XSYM || type == REC_SIGNAT;
}

void put(const object_record &r) {
  if (!out || opt.binary || !reaches_output(r.type) || write_failed) return;
  if (!write_record(out, r)) {
    write_failed = true;
    message(413, opt.output);
  }
}

}  // namespace

void open_output() {
  static char file_buffer[0x7000];
  out = fopen(opt.output.c_str(), "wb");
  if (!out) {
    message(378, "output", opt.output);
    return;
  }
  setvbuf(out, file_buffer, _IOFBF, sizeof file_buffer);
}

void flush_output_record() {
  if (buffer.type && !buffer.data.empty()) put(buffer);
  buffer.type = 0;
  buffer.data.clear();
}

void output_entry(uint8_t type, const std::vector<uint8_t> &entry) {
  if (buffer.type != type || buffer.data.size() + entry.size() > RECORD_MAX_DATA) flush_output_record();
  buffer.type = type;
  buffer.data.insert(buffer.data.end(), entry.begin(), entry.end());
}

void output_record(const object_record &r) {
  flush_output_record();
  put(r);
}

void finish_output() {
  flush_output_record();
  if (!opt.binary) output_record(encode_record({REC_END, obj_end{0}}, byte_order_map()));
  if (out && fclose(out) != 0 && !write_failed) message(413, opt.output);
  out = nullptr;
}
