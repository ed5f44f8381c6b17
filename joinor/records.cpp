/*
 * Keeps the input's reading state and byte-order maps, and points each message at the current
 * module and record, or at a source file and line while one is set. set_position starts the record
 * count at 0 for a new position, and next_record counts each record it reads.
 */
#include "records.h"

#include <cstring>

#include "alert.h"
#include "options.h"
#include "output.h"
#include "symtab.h"

record_state records;

namespace {

std::string source_file;
int source_line = 0;
bool source_set = false;

// A source position that is set wins over the module position; an empty module position clears
// where messages point.
void position_hook() {
  if (source_set)
    set_message_position(source_file.c_str(), &source_line, nullptr, nullptr);
  else if (records.position.empty())
    set_message_position(nullptr, nullptr, nullptr, nullptr);
  else
    set_message_position(records.position.c_str(), &records.record_number, nullptr, nullptr);
}

}  // namespace

void install_position_hook() { set_message_hook(position_hook); }

void set_position(const std::string &text) {
  records.position = text;
  records.record_number = 0;
  position_hook();  // message_once tells places apart by the registered position
}

void set_source_position(const std::string &file, int line) {
  source_file = file, source_line = line, source_set = true;
  position_hook();
}

void clear_source_position() {
  source_set = false;
  position_hook();
}

read_status next_record(object_record &r) {
  // The count rises before the read, so a module's first record is number 1, and a failed read
  // still has its number.
  records.record_number++;
  read_status s = read_record(records.in, r);
  if (s == READ_EOF) {
    message(505);
    return READ_FAILED;
  }
  if (s != READ_FAILED) records.bytes_read += 3 + static_cast<long>(r.data.size());
  return s;
}

void malformed_record(const object_record &r) {
  message_once(1530, records.record_number, record_type_name(r.type), records.position);
}

// The first IDENT of the link sets the byte-order maps for every module and for the
// linked object; a later one must declare the same maps.
void ident_pass0(const object_record &r) {
  // Bytes 0–3 and 4–5 are the two maps and the machine name starts at byte 6. For a 3-character
  // name the NUL is at 9, so the version bytes sit at 10 and 11 and need a record of at least 12
  // bytes.
  const std::vector<uint8_t> &d = r.data;
  const void *nul = d.size() > 6 ? memchr(d.data() + 6, 0, d.size() - 6) : nullptr;
  if (!nul) return malformed_record(r);
  std::string machine(reinterpret_cast<const char *>(d.data() + 6));
  bool has_version = d.size() >= machine.size() + 9;
  uint8_t major = has_version ? d[machine.size() + 7] : 0;
  uint8_t minor = has_version ? d[machine.size() + 8] : 0;
  if (link_module *m = symtab.current) m->has_version = has_version, m->major = major, m->minor = minor;
  records.machine = machine;
  // Each byte that differs from the first IDENT's maps raises message 503 again.
  if (records.have_ident) {
    for (int i = 0; i < 4; i++)
      if (d[static_cast<size_t>(i)] != records.map.m4[i]) message(503);
    for (int i = 0; i < 2; i++)
      if (d[static_cast<size_t>(i) + 4] != records.map.m2[i]) message(503);
    return;
  }
  records.have_ident = true;
  records.first_machine = machine;
  ident_maps(r, records.map);
  records.major = major, records.minor = minor;
  if (opt.map && (major || minor)) printf("Object code version is %d.%d\n\n", major, minor);
  if (opt.map) printf("Machine type is %s\n\n", opt.machine.empty() ? machine.c_str() : opt.machine.c_str());
  if (!opt.binary) output_record(r);
  if (major > 3 || (major == 3 && minor > 10)) message(504, 3, 10);
}
