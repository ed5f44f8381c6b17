/*
 * Reads a text description of USB devices, with DEVICE blocks holding CONFIG, INTERFACE, ENDPOINT
 * and DFU_FUNCTION blocks, and writes C source holding each device's descriptor bytes and the
 * access tables that point into them. The readers are nested loops over usb_read_line that share
 * one usb_reader. Each one returns false when the file ends inside its block, and every caller
 * then stops as well, keeping what was read. Strings are stored once per device and referred to by
 * 1-based index, and each configuration's total_size grows while it is read. The writers keep a
 * running byte count, usb_writer::bytes, whose values become the offsets in the access tables.
 */
#include "usb.h"

#include <strings.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "alert.h"
#include "outfile.h"
#include "alloc.h"
#include "osdep.h"

namespace {

// Written as a 7-byte endpoint descriptor.
struct usb_endpoint {
  uint32_t number = 0;
  uint32_t direction = 0;  // 0x80 in, 0 out
  uint32_t type = 0;       // 0 control, 1 isochronous, 2 bulk, 3 interrupt
  uint32_t packet_size = 0;
  uint32_t interval = 0;
};

// Written as a 9-byte descriptor. attributes holds DETACH 8, TOLERANT 4, UPLOAD 2 and DOWNLOAD 1,
// and version is (major << 8) + minor.
struct usb_function {
  uint32_t attributes = 0, detach_timeout = 0, transfer_size = 0, version = 0;
};

// name is an index into the device's strings (0 for none). identifier comes from
// usb_device::next_interface.
struct usb_interface {
  uint32_t identifier = 0, name = 0, cls = 0, subclass = 0, protocol = 0;
  std::vector<usb_endpoint> endpoints;
  std::vector<usb_function> functions;
};

// attributes starts at 0x80: WAKEUP adds 0x20 and a self-powered POWER adds 0x40. total_size
// starts at 9 for the configuration descriptor itself and grows by 9 per interface, 7 per endpoint
// and 9 per function, matching what write_configurations writes. power is in 2 mA units.
struct usb_config {
  uint32_t identifier = 0, name = 0;
  uint32_t attributes = 0x80, power = 0;
  uint32_t total_size = 9;
  std::vector<usb_interface> interfaces;
};

// manufacturer, product and serial are string indexes, 0 meaning none. next_interface numbers
// interfaces from 0 across all the device's configurations.
struct usb_device {
  std::string name;
  uint32_t cls = 0, subclass = 0, protocol = 0, packet_size = 64;
  uint32_t usb_version = 0, vendor = 0, product_id = 0, release = 0;
  uint32_t manufacturer = 0, product = 0, serial = 0;
  std::vector<usb_config> configs;
  std::vector<std::string> strings;  // index = position + 1
  uint32_t next_interface = 0;
};

// A longer line comes back from fgets in pieces, and each piece is counted and parsed as a line of
// its own.
constexpr size_t line_limit = 4096;
// A string descriptor's length is one byte: 2 + 2 x 126 code units at most.
constexpr size_t string_unit_limit = 126;

// ---- reading ----

struct usb_reader {
  // line_number is registered with set_message_position, so messages report the line being read.
  // default_serial holds the last top-level SERIAL value.
  FILE *in;
  std::string name;
  int line_number = 0;
  std::string keyword, value;
  std::string default_serial;
};

// The next line with a keyword; false at the end of the file.
bool usb_read_line(usb_reader &r) {
  char line[line_limit + 1];
  while (fgets(line, sizeof line, r.in)) {
    r.line_number++;
    // Removes the line end, so the value does not carry a "\r" or "\n".
    line[strcspn(line, "\r\n")] = 0;
    const char *p = line + strspn(line, " \t");
    // Blank lines and lines starting with ';' or '#' are skipped.
    if (!*p || *p == ';' || *p == '#') continue;
    // The keyword runs to the first blank or '='. The value starts after one separator and any
    // further blanks or '=', stops at the next '=' and loses trailing blanks. For example,
    // "PRODUCT = My Thing " gives "PRODUCT" and "My Thing".
    size_t k = strcspn(p, " \t=");
    r.keyword.assign(p, k);
    const char *v = p + k;
    if (*v) v++;
    v += strspn(v, " \t=");
    std::string value(v, strcspn(v, "="));
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    r.value = value;
    return true;
  }
  return false;
}

bool is(const usb_reader &r, const char *keyword) { return strcasecmp(r.keyword.c_str(), keyword) == 0; }

// Base 0: "0x10" gives 16, "010" gives 8 and text without digits gives 0.
uint32_t number(const std::string &text) { return static_cast<uint32_t>(strtoul(text.c_str(), nullptr, 0)); }

// major.minor as (major << 8) + minor; false when the text is not a version.
bool version(const std::string &text, uint32_t &out) {
  char *end;
  unsigned long major = strtoul(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '.') return false;
  const char *minor_text = end + 1;
  unsigned long minor = strtoul(minor_text, &end, 10);
  if (end == minor_text) return false;
  out = static_cast<uint32_t>(((major << 8) + minor) & 0xFFFF);
  return true;
}

// On any other text it emits message 1236 and returns false, so callers leave their field
// unchanged.
bool yes_no(const usb_reader &r, bool &out) {
  if (strcasecmp(r.value.c_str(), "yes") == 0) return out = true, true;
  if (strcasecmp(r.value.c_str(), "no") == 0) return out = false, true;
  message(1236, r.keyword, "expected \"yes\" or \"no\"");
  return false;
}

// Equal texts share one index, and the first string added is 1. MANUFACTURER A, PRODUCT B and
// SERIAL A give 1, 2 and 1.
uint32_t usb_string_index(usb_device &d, const std::string &text) {
  for (size_t i = 0; i < d.strings.size(); i++)
    if (d.strings[i] == text) return static_cast<uint32_t>(i + 1);
  d.strings.push_back(text);
  return static_cast<uint32_t>(d.strings.size());
}

// An empty value emits a message and leaves all three fields as they were. Parts that are not
// given keep their earlier values.
void read_class(const usb_reader &r, uint32_t &cls, uint32_t &subclass, uint32_t &protocol) {
  if (r.value.empty()) {
    message(1236, "CLASS", "");
    return;
  }
  std::vector<std::string> parts = split_commas(r.value.c_str());
  cls = number(parts[0]);
  if (parts.size() > 1) subclass = number(parts[1]);
  if (parts.size() > 2) protocol = number(parts[2]);
}

uint32_t packet_size(const usb_reader &r) {
  uint32_t size = number(r.value);
  // A size over 1024 is reported but still returned and stored.
  if (size > 1024) message(1236, "PACKETSIZE", "must be <= 1024");
  return size;
}

// Each block reads lines up to its end keyword; false when the file ended inside it.
bool read_endpoint(usb_reader &r, usb_endpoint &e) {
  // "iso" and "isosynchronous" both map to 1, and the words match without regard to case.
  static const struct { const char *word; uint32_t type; } types[] = {
      {"control", 0}, {"iso", 1}, {"isosynchronous", 1}, {"bulk", 2}, {"interrupt", 3}};
  while (usb_read_line(r)) {
    if (is(r, "ENDENDPOINT")) return true;
    if (is(r, "DIR")) {
      if (strcasecmp(r.value.c_str(), "in") == 0) e.direction = 0x80;
      else if (strcasecmp(r.value.c_str(), "out") == 0) e.direction = 0;
      else message(1236, "DIR", "expected \"in\" or \"out\"");
    } else if (is(r, "TYPE")) {
      bool found = false;
      for (const auto &t : types)
        if (strcasecmp(r.value.c_str(), t.word) == 0) e.type = t.type, found = true;
      if (!found) message(1236, "TYPE", "");
    } else if (is(r, "PACKETSIZE")) {
      e.packet_size = packet_size(r);
    } else if (is(r, "INTERVAL")) {
      e.interval = number(r.value);
      // A value over 255 is reported but kept; write_interface masks it to 8 bits.
      if (e.interval > 255) message(1236, "INTERVAL", "must be <= 255");
    } else {
      // An unknown keyword is reported and reading goes on. The other blocks do the same.
      message(1235, r.keyword);
    }
  }
  return false;
}

bool read_function(usb_reader &r, const usb_device &d, usb_function &f) {
  static const struct { const char *word; uint32_t bit; } flags[] = {
      {"DETACH", 8}, {"TOLERANT", 4}, {"UPLOAD", 2}, {"DOWNLOAD", 1}};
  while (usb_read_line(r)) {
    if (is(r, "ENDFUNCTION")) return true;
    bool known = false;
    for (const auto &flag : flags) {
      if (!is(r, flag.word)) continue;
      known = true;
      bool on;
      // When yes_no fails, the flag's bit stays as it was.
      if (yes_no(r, on)) f.attributes = on ? f.attributes | flag.bit : f.attributes & ~flag.bit;
    }
    if (known) continue;
    if (is(r, "TIMEOUT")) {
      f.detach_timeout = number(r.value);
    } else if (is(r, "TRANSFER")) {
      f.transfer_size = number(r.value);
      // Checked against the device's packet size at this point: 64 unless an earlier PACKETSIZE
      // line changed it.
      if (f.transfer_size > d.packet_size) message(1236, "TRANSFER", "");
    } else if (is(r, "VERSION")) {
      if (!version(r.value, f.version)) message(1236, "VERSION", "expected version number");
    } else {
      message(1235, r.keyword);
    }
  }
  return false;
}

bool read_interface(usb_reader &r, usb_device &d, usb_config &c, usb_interface &i) {
  while (usb_read_line(r)) {
    if (is(r, "ENDINTERFACE")) return true;
    if (is(r, "CLASS")) {
      read_class(r, i.cls, i.subclass, i.protocol);
    } else if (is(r, "ENDPOINT")) {
      usb_endpoint e;
      e.number = number(r.value);
      // Endpoint number 0 raises message 1237, but the endpoint is still kept.
      if (e.number == 0) message(1237);
      // The size is counted before the block is read, and the endpoint is stored even if the file
      // ends inside it.
      c.total_size += 7;
      bool more = read_endpoint(r, e);
      i.endpoints.push_back(e);
      if (!more) return false;
    } else if (is(r, "DFU_FUNCTION")) {
      usb_function f;
      c.total_size += 9;
      bool more = read_function(r, d, f);
      i.functions.push_back(f);
      if (!more) return false;
    } else {
      message(1235, r.keyword);
    }
  }
  return false;
}

// "self,100" sets 0x40 and stores power 50; "bus,101" rounds up to 51. A missing or zero current
// is reported and leaves power at 0.
void read_power(const usb_reader &r, usb_config &c) {
  std::vector<std::string> parts = split_commas(r.value.c_str());
  if (strcasecmp(parts[0].c_str(), "self") == 0) c.attributes |= 0x40;
  else if (strcasecmp(parts[0].c_str(), "bus") != 0) message(1236, "POWER", "expected \"bus\" or \"self\"");
  uint32_t ma = parts.size() > 1 ? number(parts[1]) : 0;
  if (ma == 0) message(1236, "POWER", "expected current draw in mA > 0");
  else c.power = (ma + 1) / 2;
}

bool read_config(usb_reader &r, usb_device &d, usb_config &c) {
  while (usb_read_line(r)) {
    if (is(r, "ENDCONFIG")) return true;
    if (is(r, "POWER")) {
      read_power(r, c);
    } else if (is(r, "WAKEUP")) {
      bool on;
      if (yes_no(r, on)) c.attributes = on ? c.attributes | 0x20 : c.attributes & ~0x20u;
    } else if (is(r, "INTERFACE")) {
      usb_interface i;
      // Interface numbers continue across configurations instead of restarting in each one.
      i.identifier = d.next_interface++;
      i.name = usb_string_index(d, r.value);
      c.total_size += 9;
      bool more = read_interface(r, d, c, i);
      c.interfaces.push_back(i);
      if (!more) return false;
    } else {
      message(1235, r.keyword);
    }
  }
  return false;
}

bool read_device(usb_reader &r, usb_device &d) {
  struct number_key {
    const char *word;
    uint32_t usb_device::*field;
  };
  // Pointers to members let one loop fill the numeric fields, while the texts in the next table
  // are interned as strings.
  static const number_key numbers[] = {
      {"VID", &usb_device::vendor}, {"PID", &usb_device::product_id}, {"RELEASE", &usb_device::release}};
  static const number_key texts[] = {{"MANUFACTURER", &usb_device::manufacturer},
                                     {"PRODUCT", &usb_device::product},
                                     {"SERIAL", &usb_device::serial}};
  while (usb_read_line(r)) {
    if (is(r, "ENDDEVICE")) return true;
    bool known = false;
    for (const number_key &k : numbers)
      if (is(r, k.word)) d.*k.field = number(r.value), known = true;
    for (const number_key &k : texts)
      if (is(r, k.word)) d.*k.field = usb_string_index(d, r.value), known = true;
    if (known) continue;
    if (is(r, "USB")) {
      if (!version(r.value, d.usb_version)) message(1236, "USB", "expected version number");
    } else if (is(r, "CLASS")) {
      read_class(r, d.cls, d.subclass, d.protocol);
    } else if (is(r, "PACKETSIZE")) {
      d.packet_size = packet_size(r);
    } else if (is(r, "CONFIG")) {
      usb_config c;
      // Configurations are numbered from 1 in the order they are read.
      c.identifier = static_cast<uint32_t>(d.configs.size() + 1);
      c.name = usb_string_index(d, r.value);
      bool more = read_config(r, d, c);
      d.configs.push_back(c);
      if (!more) return false;
    } else {
      message(1235, r.keyword);
    }
  }
  return false;
}

std::vector<usb_device> read_description(usb_reader &r) {
  std::vector<usb_device> devices;
  while (usb_read_line(r)) {
    if (is(r, "DEVICE")) {
      usb_device d;
      d.name = r.value;
      bool more = read_device(r, d);
      // The default serial comes from a SERIAL line read before this DEVICE and is used only when
      // the device named none. It is interned after everything else, so it gets the highest index.
      if (!d.serial && !r.default_serial.empty()) d.serial = usb_string_index(d, r.default_serial);
      devices.push_back(d);
      if (!more) break;
    } else if (is(r, "SERIAL")) {
      r.default_serial = r.value;
    } else {
      message(1235, r.keyword);
    }
  }
  return devices;
}

// ---- writing ----

// UTF-8 text as UTF-16 code units; a byte that does not begin a well-formed sequence
// stands for the character of its own value.
std::u16string utf16_of(const std::string &text) {
  static const uint32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // ASCII bytes, stray continuation bytes and bytes from F8 up get extra 0, which fails the
    // check on the next line and pushes the byte as itself.
    int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xC0 && c < 0xE0 ? 1 : 0;
    uint32_t code = c & (0x3Fu >> extra);
    // Requires every continuation byte to be inside the text before any of them is read.
    bool valid = extra > 0 && i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; valid && k <= extra; k++) {
      unsigned char n = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      valid = (n & 0xC0) == 0x80;
      code = code << 6 | (n & 0x3F);
    }
    // Overlong forms (C0 80 gives 0, below 0x80), values above 0x10FFFF and surrogate code points
    // all fall back to byte-by-byte output.
    valid = valid && code >= smallest[extra] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (!valid) {
      out.push_back(c);
      i++;
      continue;
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// bytes is the size of the current device's data table so far, set to 0 by write_device. Its value
// before each descriptor is that descriptor's offset.
struct usb_writer {
  FILE *out;
  uint32_t bytes = 0;  // written into the current data table
  void text(const char *format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    vfprintf(out, format, args);
    va_end(args);
  }
};

// Index 0 or an index past the end gives "".
const char *string_text(const usb_device &d, uint32_t index) {
  return index && index <= d.strings.size() ? d.strings[index - 1].c_str() : "";
}

// 18 bytes. Every 16-bit field is written low byte first.
void write_device_descriptor(usb_writer &w, const usb_device &d) {
  w.text("\t%d, 1,\t\t\t// %d byte device descriptor \n", 18, 18);
  w.text("\t0x%2.2X, 0x%2.2X,\t\t// USB version\n", d.usb_version & 0xFF, d.usb_version >> 8 & 0xFF);
  w.text("\t0x%2.2X, 0x%2.2X, 0x%2.2X,\t// class, subclass, protocol\n", d.cls & 0xFF, d.subclass & 0xFF,
         d.protocol & 0xFF);
  w.text("\t%d,\t\t\t// max packet size\n", static_cast<int>(d.packet_size));
  struct { uint32_t value; const char *what; } ids[] = {
      {d.vendor, "Vendor ID"}, {d.product_id, "Product ID"}, {d.release, "Product release"}};
  for (const auto &id : ids)
    w.text("\t0x%2.2X, 0x%2.2X,\t\t// %s: 0x%X/%d\n", id.value & 0xFF, id.value >> 8 & 0xFF, id.what, id.value,
           static_cast<int>(id.value));
  w.text("\t%d,\t\t\t// manufacturer: \"%s\"\n", static_cast<int>(d.manufacturer), string_text(d, d.manufacturer));
  w.text("\t%d,\t\t\t// product: \"%s\"\n", static_cast<int>(d.product), string_text(d, d.product));
  // Without a serial, the index written is one past the last string. write_device then adds a 0
  // entry at that position of the strings table.
  if (d.serial) w.text("\t%d,\t\t\t// serial: \"%s\"\n", static_cast<int>(d.serial), string_text(d, d.serial));
  else w.text("\t%d,\t\t\t// Custom serial\n", static_cast<int>(d.strings.size() + 1));
  w.text("\t%d,\t\t\t// number of configurations\n\n", static_cast<int>(d.configs.size()));
  w.bytes += 18;
}

// The alternate setting is always 0. Endpoints and then functions follow the interface descriptor,
// in the same order whose sizes read_interface added into total_size.
void write_interface(usb_writer &w, const usb_device &d, const usb_interface &i) {
  static const char *const type_words[] = {" control", " isosynchronous", " bulk", " interrupt"};
  w.text("\t\t// Interface %d\n", static_cast<int>(i.identifier));
  w.text("\t\t\t%d, 4,\t\t// %d byte interface descriptor \n", 9, 9);
  w.text("\t\t\t%d,\t\t// interface identifier\n", static_cast<int>(i.identifier));
  w.text("\t\t\t0,\t\t// alternate identifier\n");
  w.text("\t\t\t%d,\t\t// number of endpoints\n", static_cast<int>(i.endpoints.size()));
  w.text("\t\t\t0x%2.2X, 0x%2.2X, 0x%2.2X,\t// class, subclass, protocol\n", i.cls & 0xFF, i.subclass & 0xFF,
         i.protocol & 0xFF);
  w.text("\t\t\t%d,\t\t// name: \"%s\"\n", static_cast<int>(i.name), string_text(d, i.name));
  w.bytes += 9;
  for (const usb_endpoint &e : i.endpoints) {
    w.text("\t\t\t// Endpoint %d\n", static_cast<int>(e.number));
    w.text("\t\t\t\t%d, 5,\t\t// %d byte endpoint descriptor \n", 7, 7);
    // The direction bit is ORed in, so endpoint 1 "in" gives 0x81.
    w.text("\t\t\t\t0x%2.2X,\t\t// Endpoint number (%s)\n", (e.number | e.direction) & 0xFF,
           e.direction ? "in" : "out");
    w.text("\t\t\t\t%d,\t\t//%s\n", static_cast<int>(e.type), type_words[e.type & 3]);
    w.text("\t\t\t\t0x%2.2X, 0x%2.2X,\t// packet size %d\n", e.packet_size & 0xFF, e.packet_size >> 8 & 0xFF,
           static_cast<int>(e.packet_size));
    w.text("\t\t\t\t%d,\t\t// Latency/polling interval\n", static_cast<int>(e.interval & 0xFF));
    w.bytes += 7;
  }
  for (const usb_function &f : i.functions) {
    w.text("\n\t\t\t// Function descriptor\n");
    // 2 header bytes plus the 7 field bytes below make the 9 counted.
    w.text("\t\t\t\t%d, 0x%X,\t// length and type\n\t\t\t", 9, 0x21);
    const uint32_t fields[7] = {f.attributes,         f.detach_timeout & 0xFF, f.detach_timeout >> 8 & 0xFF,
                                f.transfer_size & 0xFF, f.transfer_size >> 8 & 0xFF, f.version & 0xFF,
                                f.version >> 8 & 0xFF};
    for (uint32_t b : fields) w.text("0x%2.2X, ", b & 0xFF);
    w.text("\n");
    w.bytes += 9;
  }
}

// Returns the configurations' offsets in the data table.
std::vector<uint32_t> write_configurations(usb_writer &w, const usb_device &d) {
  std::vector<uint32_t> offsets;
  for (const usb_config &c : d.configs) {
    // Taken before the configuration is written, so it is the offset of its descriptor within the
    // data table.
    offsets.push_back(w.bytes);
    w.text("\t// Configuration %d\n\n", static_cast<int>(c.identifier));
    w.text("\t\t%d, 2,\t\t// %d byte configuration descriptor \n", 9, 9);
    w.text("\t\t0x%2.2X, 0x%2.2X,\t// total size of conf/interface/endpoint descriptors = %d\n",
           c.total_size & 0xFF, c.total_size >> 8 & 0xFF, static_cast<int>(c.total_size));
    w.text("\t\t%d,\t\t// number of interfaces\n", static_cast<int>(c.interfaces.size()));
    w.text("\t\t%d,\t\t// configuration identifier\n", static_cast<int>(c.identifier));
    w.text("\t\t%d,\t\t// name: \"%s\"\n", static_cast<int>(c.name), string_text(d, c.name));
    w.text("\t\t0x%2.2X,\t\t// attributes: %s%s", c.attributes & 0xFF, c.attributes & 0x20 ? "Wakeup=yes; " : "Wakeup=no; ",
           c.attributes & 0x40 ? "self powered\n" : "bus powered\n");
    // Power is stored in 2 mA units, so a stored 50 is shown as 100mA.
    w.text("\t\t0x%2.2X,\t\t// power=%dmA\n\n", c.power & 0xFF, static_cast<int>(c.power * 2));
    w.bytes += 9;
    for (const usb_interface &i : c.interfaces) write_interface(w, d, i);
  }
  return offsets;
}

// Returns the string descriptors' offsets, the language ids first.
std::vector<uint32_t> write_strings(usb_writer &w, const usb_device &d) {
  std::vector<uint32_t> offsets = {w.bytes};
  w.text("\t// string descriptor 0: language ids\n");
  w.text("\t4, 3, 9, 4,\n");
  w.bytes += 4;
  for (size_t i = 0; i < d.strings.size(); i++) {
    offsets.push_back(w.bytes);
    std::u16string units = utf16_of(d.strings[i]);
    // The cap of 126 units keeps the length byte, 2 + 2 × 126 = 254, within one byte.
    if (units.size() > string_unit_limit) {
      message(1236, "string", "longer than 126 characters: cut");
      units.resize(string_unit_limit);
    }
    w.text("\t// string descriptor %d: \"%s\"\n", static_cast<int>(i + 1), d.strings[i].c_str());
    w.text("\t%d, 3, ", static_cast<int>(2 + 2 * units.size()));
    // Each unit is written low byte first.
    for (char16_t u : units) w.text("%d, %d, ", u & 0xFF, u >> 8);
    w.text("\n");
    w.bytes += static_cast<uint32_t>(2 + 2 * units.size());
  }
  return offsets;
}

void write_device(usb_writer &w, const usb_device &d) {
  const char *n = d.name.c_str();
  // Offsets are relative to each device's own table, so the count restarts for every device.
  w.bytes = 0;
  w.text("// USB Device \"%s\"\n\n", n);
  w.text("static USB_CONST unsigned char %s_data[] = {\n", n);
  write_device_descriptor(w, d);
  std::vector<uint32_t> configs = write_configurations(w, d);
  // The strings come after every configuration, so their offsets follow all the configuration
  // bytes.
  std::vector<uint32_t> strings = write_strings(w, d);
  w.text("\n};\n");
  w.text("// sizeof table above should be %lu\n\n", static_cast<unsigned long>(w.bytes));
  w.text("// Access tables for this device\n");
  w.text("\nstatic USB_CONST unsigned char * USB_CONST\t%s_configurations[] =\n{\n", n);
  for (uint32_t o : configs) w.text("\t%s_data+%u,\n", n, o);
  w.text("};\n");
  w.text("\nstatic USB_CONST unsigned short %s_conf_sizes[] =\n{\n", n);
  for (const usb_config &c : d.configs) w.text("\t%u,\n", c.total_size);
  w.text("};\n");
  w.text("\nstatic USB_CONST unsigned char * USB_CONST\t%s_strings[] =\n{\n", n);
  for (uint32_t o : strings) w.text("\t%s_data+%u,\n", n, o);
  size_t string_entries = strings.size();
  // Adds the entry that matches the "Custom serial" index and counts it in string_cnt.
  if (!d.serial) {
    w.text("\t0,\n");
    string_entries++;
  }
  w.text("};\n");
  w.text("USB_CONST USB_descriptor_table\t%s_table =\n{\n", n);
  w.text("\t%s_data,\n\t%s_configurations,\n\t%s_strings,\n\t%s_conf_sizes,", n, n, n, n);
  w.text("\t%u, %u,\n};\n", static_cast<unsigned>(d.configs.size()), static_cast<unsigned>(string_entries));
}

const char *const file_head =
    "#ifndef USB_CONST\n#define\tUSB_CONST\tconst\n#endif\n\n\n"
    "#include\t<qvusb.h>\n\n"
    "/* This structure is defined in qvusb.h, here for reference only\n\n"
    "typedef struct\n{\n\tUSB_CONST unsigned char *\t\t\t\tdevice,\n\t\t\t\t\t\t\t* USB_CONST *\tconfigurations,\n"
    "\t\t\t\t\t\t\t* USB_CONST *\tstrings;\n\tUSB_CONST unsigned short*\t\t\t\tconf_sizes;\n"
    "\tunsigned char\t\t\t\t\t\t\tconf_cnt, string_cnt;\n}\tUSB_descriptor_table;\n"
    "*/\n\n";

}  // namespace

// Reading problems are only reported, and the output is written from whatever was read. Message
// position points at the reader's line counter only while reading. The result is false when a file
// cannot be opened, and otherwise whatever close_output_file returns.
bool compile_usb(const std::string &source, const std::string &output) {
  FILE *in = open_input_file(source, "USB", "r", 140);
  if (!in) return false;
  usb_reader r;
  r.in = in;
  r.name = source;
  // Gives messages the file name and a pointer to the live line counter.
  set_message_position(r.name.c_str(), &r.line_number, nullptr, nullptr);
  std::vector<usb_device> devices = read_description(r);
  // Cleared before the output is written, so later messages carry no stale line.
  set_message_position(nullptr, nullptr, nullptr, nullptr);
  fclose(in);
  FILE *out = open_output_file(output, "USB output", "w", 140);
  if (!out) return false;
  usb_writer w{out};
  w.text("%s", file_head);
  for (const usb_device &d : devices) write_device(w, d);
  return close_output_file(out);
}
