// dump: a readable text of every record of a relocatable object or object library.
//
//   dump <object or library> [-O<file>]
//
// Without -O the text goes to standard output. A file whose name ends in ".lib" is read as
// a library: its directory, then each module's records.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "alert.h"
#include "getargs.h"
#include "objformat.h"
#include "objlib.h"
#include "outfile.h"
#include "program.h"
#include "registry.h"

const char *const component_word = "dump";

void exit_program(int status) { exit(status); }

namespace {

// Where every line of the dump goes; main replaces standard output with the file when -O names
// one.
FILE *out = stdout;
// Messages about the input show its name and the record number as the line.
std::string input_name;
// dump_module sets this before each record is read, and main passes its address to
// set_message_position, so each message shows the record being worked on at that moment.
int record_number = 0;

// Formats v as 0x and upper-case hex digits, zero-padded to at least width digits: hex(0x1F, 4)
// gives 0x001F. The 16-byte buffer holds 0x, eight digits and the NUL.
std::string hex(uint32_t v, int width = 1) {
  char buf[16];
  snprintf(buf, sizeof buf, "0x%0*X", width, v);
  return buf;
}

// Names each known bit in table order, joined by commas, and clears each bit it names so that
// whatever is left is shown once in hex. PSECT_GLOBAL with PSECT_ABS gives global,abs, and no bits
// at all gives local.
std::string psect_flags_text(uint16_t flags) {
  static const struct {
    uint16_t bit;
    const char *name;
  } names[] = {{PSECT_GLOBAL, "global"}, {PSECT_OVRLD, "ovrld"}, {PSECT_ABS, "abs"},
               {PSECT_BIG_BOUNDARY, "bigboundary"}, {PSECT_CUT8, "cut8"}, {PSECT_BIT, "bit"}};
  std::string t;
  for (const auto &n : names)
    if (flags & n.bit) t += (t.empty() ? "" : ",") + std::string(n.name), flags &= ~n.bit;
  if (flags) t += (t.empty() ? "" : ",") + hex(flags, 4);
  return t.empty() ? "local" : t;
}

// The kind is the field under SYM_KIND_MASK: 0 to 8 are named from the table and any other value
// prints as kind with its number. global is put in front when SYM_GLOBAL is set, and any bit above
// the low five appends the whole flags word in hex.
std::string sym_flags_text(uint16_t flags) {
  static const char *const kinds[] = {"defined", "stack", "common", "register", "line", "file",
                                      "extern", "maybe-global", "alias"};
  unsigned kind = flags & SYM_KIND_MASK;
  std::string t = kind < 9 ? kinds[kind] : "kind" + std::to_string(kind);
  if (flags & SYM_GLOBAL) t = "global " + t;
  if (flags & ~0x1F) t += " " + hex(flags, 4);
  return t;
}

// The high nibble picks the kind, always within the 16 entries. The low nibble is the size,
// counted in bits from type 0xC0 up and in bytes below it: 0x42 gives 0x42 pcrel psect, 2 bytes.
std::string reloc_type_text(uint8_t type) {
  static const char *const kinds[16] = {"check", "psect", "symbol", "complex", "pcrel psect", "pcrel psect",
                                        "pcrel symbol", "complex pcrel", "check", "selector", "symbol selector",
                                        "?", "?", "psect", "symbol", "complex"};
  std::string t = hex(type, 2) + " " + kinds[type >> 4] + ", ";
  unsigned size = type & 0x0F;
  if (type >= 0xC0)
    t += std::to_string(size) + " bit" + (size == 1 ? "" : "s");
  else
    t += std::to_string(size) + " byte" + (size == 1 ? "" : "s");
  return t;
}

const char *fninfo_kind_text(uint8_t kind) {
  static const char *const names[] = {"?", "calls", "calls while building arguments", "calls through group",
                                      "address taken", "sizes", "root", "calls through group (arguments)",
                                      "group reaches group", "root of"};
  // Kind 0 and any kind above 9 both print as ?.
  return kind <= 9 ? names[kind] : "?";
}

std::string quoted(const std::string &s) { return "\"" + s + "\""; }

// Psect deltas learned from the module's XPSECT records, to show program words as words.
std::map<std::string, unsigned> deltas;

void print_text(const obj_text &t) {
  // A psect with no XPSECT record seen earlier in this module counts as delta 1, so its text
  // prints as bytes. An XPSECT record that comes later does not change text already printed.
  unsigned delta = deltas.count(t.psect) ? deltas[t.psect] : 1;
  fprintf(out, "%s offset %s, %zu bytes\n", quoted(t.psect).c_str(), hex(t.offset, 4).c_str(), t.bytes.size());
  // Words need a delta of 2 and both the offset and the length even. Because the length is even,
  // the pair read at j + 1 never runs past the last byte.
  bool words = delta == 2 && t.offset % 2 == 0 && t.bytes.size() % 2 == 0;
  size_t per_line = words ? 16 : 16;
  for (size_t i = 0; i < t.bytes.size(); i += per_line) {
    // With words, the line address is the byte offset halved: text at offset 0x10 starts at 0008.
    uint32_t address = words ? (t.offset + i) / 2 : t.offset + i;
    fprintf(out, "      %04X:", address);
    for (size_t j = i; j < i + per_line && j < t.bytes.size(); j += words ? 2 : 1) {
      if (words)
        fprintf(out, " %04X", t.bytes[j] | t.bytes[j + 1] << 8);
      else
        fprintf(out, " %02X", t.bytes[j]);
    }
    fprintf(out, "\n");
  }
}

void print_body(const obj_decoded &d, const byte_order_map &map) {
  const obj_any &b = d.body;
  // Each case takes the variant alternative that matches the record type. std::get throws
  // std::bad_variant_access if the body holds a different one, and a type with no case adds
  // nothing after the record's number and name.
  switch (d.type) {
    case REC_TEXT: print_text(std::get<obj_text>(b)); break;
    case REC_PSECT: {
      const obj_psect &p = std::get<obj_psect>(b);
      fprintf(out, "%s flags %s (%s)\n", quoted(p.name).c_str(), hex(p.flags, 4).c_str(), psect_flags_text(p.flags).c_str());
      break;
    }
    case REC_RELOC:
      // Records that hold lists end the header line here, and each entry follows on its own
      // indented line.
      fprintf(out, "\n");
      for (const obj_reloc_entry &e : std::get<obj_reloc>(b).entries) {
        fprintf(out, "      +%s %s: ", hex(e.offset, 4).c_str(), reloc_type_text(e.type).c_str());
        // A complex relocation carries an expression, printed through expr_text with the module's
        // byte-order map. Any other relocation prints its name.
        if (reloc_is_complex(e.type))
          fprintf(out, "%s\n", expr_text(e.expr, map).c_str());
        else
          fprintf(out, "%s\n", quoted(e.name).c_str());
      }
      break;
    case REC_SYM:
      fprintf(out, "\n");
      for (const obj_sym_entry &e : std::get<obj_sym>(b).entries)
        fprintf(out, "      %s %-22s psect %s  %s\n", hex(e.value, 8).c_str(), sym_flags_text(e.flags).c_str(),
                quoted(e.psect).c_str(), e.name.c_str());
      break;
    case REC_START:
    case REC_SEGSTART: {
      const obj_start &s = std::get<obj_start>(b);
      fprintf(out, "%s psect %s\n", hex(s.address, 8).c_str(), quoted(s.psect).c_str());
      break;
    }
    case REC_END: fprintf(out, "%u\n", std::get<obj_end>(b).value); break;
    case REC_IDENT: {
      const obj_ident &i = std::get<obj_ident>(b);
      fprintf(out, "maps %02X %02X %02X %02X / %02X %02X machine %s", i.map.m4[0], i.map.m4[1], i.map.m4[2],
              i.map.m4[3], i.map.m2[0], i.map.m2[1], quoted(i.machine).c_str());
      if (i.has_version) fprintf(out, " version %u.%u", i.major, i.minor);
      fprintf(out, "\n");
      break;
    }
    case REC_XPSECT: {
      const obj_xpsect &x = std::get<obj_xpsect>(b);
      // Stored before printing, so that later TEXT records of this psect in this module print as
      // words. A delta of 0 is stored as 1.
      deltas[x.name] = x.delta ? x.delta : 1;
      fprintf(out, "%s class %s delta %u space %u boundary %s max size %s selector %u attribute %u spare %u",
              quoted(x.name).c_str(), quoted(x.cls).c_str(), x.delta, x.space, hex(x.boundary).c_str(),
              hex(x.max_size).c_str(), x.selector, x.attribute, x.spare);
      if (x.has_parent) fprintf(out, " with %s", quoted(x.parent).c_str());
      fprintf(out, "\n");
      break;
    }
    case REC_SEGMENT: {
      const obj_segment &s = std::get<obj_segment>(b);
      fprintf(out, "%s length %s load %s link %s selector %u\n", quoted(s.name).c_str(), hex(s.length).c_str(),
              hex(s.load).c_str(), hex(s.link).c_str(), s.selector);
      break;
    }
    case REC_XSYM:
      fprintf(out, "\n");
      for (const obj_xsym_entry &e : std::get<obj_xsym>(b).entries)
        fprintf(out, "      %s %-22s selector %u psect %s  %s\n", hex(e.value, 8).c_str(),
                sym_flags_text(e.flags).c_str(), e.selector, quoted(e.psect).c_str(), e.name.c_str());
      break;
    case REC_SIGNAT:
      fprintf(out, "\n");
      for (const obj_signat_entry &e : std::get<obj_signat>(b).entries)
        fprintf(out, "      %s %s\n", hex(e.signature, 4).c_str(), e.name.c_str());
      break;
    case REC_FNINFO:
      fprintf(out, "\n");
      for (const obj_fninfo_entry &e : std::get<obj_fninfo>(b).entries) {
        fprintf(out, "      %s:", fninfo_kind_text(e.kind));
        switch (e.kind) {
          case FN_CALLS: case FN_ARG_CALLS: case FN_ROOT_OF:
            fprintf(out, " %s %s\n", e.name1.c_str(), e.name2.c_str());
            break;
          case FN_INDIRECT: case FN_ARG_INDIRECT:
            fprintf(out, " %s group %u\n", e.name1.c_str(), e.n1);
            break;
          case FN_SIZES: fprintf(out, " %s %u %u\n", e.name1.c_str(), e.n1, e.n2); break;
          case FN_GROUP_REACHES: fprintf(out, " group %u group %u\n", e.n1, e.n2); break;
          default: fprintf(out, " %s\n", e.name1.c_str());
        }
      }
      break;
    case REC_FNCONF: {
      const obj_fnconf &c = std::get<obj_fnconf>(b);
      fprintf(out, "psect %s local prefix %s argument prefix %s", quoted(c.psect).c_str(),
              quoted(c.local_prefix).c_str(), quoted(c.arg_prefix).c_str());
      if (c.has_depth) fprintf(out, " depth %u", c.depth);
      fprintf(out, "\n");
      break;
    }
    case REC_PSECTLIM: {
      const obj_psectlim &p = std::get<obj_psectlim>(b);
      fprintf(out, "%s limit %s\n", quoted(p.psect).c_str(), hex(p.limit).c_str());
      break;
    }
    case REC_LISTRELOC: {
      const obj_listreloc &l = std::get<obj_listreloc>(b);
      fprintf(out, "%s -> %s\n", quoted(l.list_side).c_str(), quoted(l.listing).c_str());
      break;
    }
    case REC_CONDEXPR: {
      const obj_condexpr &c = std::get<obj_condexpr>(b);
      fprintf(out, "%s\n", quoted(std::string(c.text.begin(), c.text.end())).c_str());
      break;
    }
    case REC_LISTFIXUP: {
      const obj_listfixup &l = std::get<obj_listfixup>(b);
      fprintf(out, "field %02X %02X %02X %02X offset %u type %s digits %u: %s\n", l.field[0], l.field[1], l.field[2],
              l.field[3], l.offset, reloc_type_text(l.type).c_str(), l.digits, expr_text(l.expr, map).c_str());
      break;
    }
    case REC_MODCOND: fprintf(out, "%s\n", expr_text(std::get<obj_modcond>(b).expr, map).c_str()); break;
    case REC_RESRANGE:
      fprintf(out, "\n");
      for (const obj_resrange_entry &e : std::get<obj_resrange>(b).entries)
        fprintf(out, "      space %u address %s size %s\n", e.space, hex(e.address).c_str(), hex(e.size).c_str());
      break;
    case REC_SPACELIMIT: {
      const obj_spacelimit &s = std::get<obj_spacelimit>(b);
      fprintf(out, "space %u limit %s\n", s.space, hex(s.limit).c_str());
      break;
    }
    case REC_FNGROUP: {
      const obj_fngroup &g = std::get<obj_fngroup>(b);
      fprintf(out, "group %u:", g.group);
      for (const std::string &n : g.names) fprintf(out, " %s", n.c_str());
      fprintf(out, "\n");
      break;
    }
    case REC_PSECTBOUND: {
      const obj_psectbound &p = std::get<obj_psectbound>(b);
      fprintf(out, "%s flags %s low %s high %s second %s\n", quoted(p.psect).c_str(), hex(p.flags, 4).c_str(),
              hex(p.low).c_str(), hex(p.high).c_str(), quoted(p.second).c_str());
      break;
    }
  }
}

// Used when a record is not decoded: the length, then every byte in hex.
void print_raw(const object_record &r) {
  fprintf(out, "%zu bytes:", r.data.size());
  for (uint8_t c : r.data) fprintf(out, " %02X", c);
  fprintf(out, "\n");
}

// Dumps the records of one module; false when the stream failed.
bool dump_module(FILE *f, const std::string &name, long end) {
  // The byte-order map starts default-constructed and is set from the first IDENT record that
  // ident_maps accepts. deltas is cleared so that psect deltas do not carry over from one module
  // to the next.
  byte_order_map map;
  bool have_map = false;
  deltas.clear();
  for (int n = 1;; n++) {
    record_number = n;
    // end is the file offset where a library module stops, or -1 for an object file. Reaching it,
    // or end of file, before an END record is noted and still counts as success.
    if (end >= 0 && ftell(f) >= end) {
      fprintf(out, "  (no END record)\n");
      return true;
    }
    object_record r;
    read_status s = read_record(f, r);
    if (s == READ_EOF) {
      fprintf(out, "  (no END record)\n");
      return true;
    }
    // Only a failed read ends the whole dump. Any other status that is not READ_OK still prints
    // the raw bytes.
    if (s == READ_FAILED) return false;
    // The map is set before this record is decoded, so the IDENT record itself is decoded with it.
    // While ident_maps returns false, the next IDENT record is tried.
    if (r.type == REC_IDENT && !have_map) have_map = ident_maps(r, map);
    fprintf(out, "  %4d %-10s ", n, record_type_name(r.type));
    obj_decoded d;
    if (s == READ_OK && decode_record(r, map, d)) {
      print_body(d, map);
    } else {
      // Message 1530 is only for a record that was read fine but did not decode.
      if (s == READ_OK) message(1530, n, record_type_name(r.type), name);
      print_raw(r);
    }
    // END closes the module. The caller then decides whether another one follows.
    if (r.type == REC_END) return true;
  }
}

// An object file may hold several modules back to back, numbered from 1. The byte peeked with
// fgetc and pushed back with ungetc shows whether another one starts, so a clean end of file after
// an END record ends the dump with success.
bool dump_object(FILE *f, const std::string &name) {
  fprintf(out, "Object %s\n", quoted(name).c_str());
  int module = 1;
  for (;;) {
    int c = fgetc(f);
    if (c == EOF) return true;
    ungetc(c, f);
    fprintf(out, "\nModule %d\n", module++);
    if (!dump_module(f, name, -1)) return false;
  }
}

bool dump_library(FILE *f, const std::string &name) {
  library_directory dir;
  if (!read_library_directory(f, dir)) return false;
  fprintf(out, "Library %s: %u modules, directory of %u bytes\n", quoted(name).c_str(), dir.module_count,
          dir.directory_size);
  // Module data follows the directory, each module right after the one before, so offset grows by
  // each length.
  long offset = dir.data_offset();
  for (const library_module_entry &m : dir.modules) {
    fprintf(out, "\nModule %s: %u bytes at %s, %u symbols (%u bytes)\n", quoted(m.name).c_str(), m.length,
            hex(static_cast<uint32_t>(offset)).c_str(), m.symbol_count, m.symbol_bytes);
    for (const library_symbol &s : m.symbols)
      fprintf(out, "      %s %s\n", s.flag == 0 ? "defines" : "refers to", s.name.c_str());
    // The seek puts each module at its own offset, whatever point the previous dump_module stopped
    // reading at.
    if (fseek(f, offset, SEEK_SET) != 0 || !dump_module(f, m.name, offset + static_cast<long>(m.length))) return false;
    offset += m.length;
  }
  return true;
}

}  // namespace


const char usage_text[] =
    "usage: dump [options] object-or-library\n"
    "A readable dump of an object or an object library.\n"
    "  -O<file>              the output (default standard output)\n"
    "  -E[<digit>]           message template mode\n"
    PASS_OPTIONS_HELP;

int main(int argc, char **argv) {
  if (answer_help(argc, argv, usage_text)) return 0;
  arg_vector storage;
  program_args(argc, argv, "dump", storage);
  std::string input, output;
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    // Common pass options are tried before -O and -E, so they take any argument they accept.
    if (take_common_pass_option(a, false)) continue;
    if (strncmp(a, "-O", 2) == 0) {
      output = a + 2;
    } else if (strncmp(a, "-E", 2) == 0) {
      // -E alone selects mode 1, and -E3 selects mode 3.
      use_message_templates(a[2] ? atoi(a + 2) : 1);
    } else if (a[0] == '-' || !input.empty()) {
      message(1522, a);
      return 1;
    } else {
      input = a;
    }
  }
  if (input.empty()) {
    // No input was named, so the message is given an empty argument.
    message(1523, "");
    return 1;
  }
  input_name = input;
  // From here on, messages carry the input name and the current record number.
  set_message_position(input_name.c_str(), &record_number, nullptr, nullptr);
  refuse_outputs_that_are_inputs({input}, {output});
  FILE *f = open_input_file(input, "object");
  if (!f) return 1;
  // -O with no name after it leaves standard output in use.
  out = output.empty() ? stdout : open_output_file(output, "output", "w");
  if (!out) {
    fclose(f);
    return 1;
  }
  bool ok = is_library_name(input) ? dump_library(f, input) : dump_object(f, input);
  fclose(f);
  bool written = close_output_file(out);
  // The status is 0 only when the dump finished, the output closed without error and no error
  // message was given.
  return ok && written && !have_errors() ? 0 : 1;
}
