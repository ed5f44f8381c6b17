/*
 * Formats the state of a stopped machine either as plain text lines or as a single JSON object on
 * one line. Both writers give the stop reason and its address, with the instruction found there.
 * They add the cycle and instruction counts, the fill seed when random fill was asked for, the
 * recorded uninitialised read, and each dump request read byte by byte through machine_peek. The
 * helpers in the unnamed namespace are shared by the two writers.
 */
#include "report.h"

#include <string>

namespace {

// A negative machine_word result means there is no word at that address. The text is then empty,
// so the text report leaves out the ": instruction" part and the JSON report writes "".
std::string instruction_at(const sim_machine &m, uint32_t address) {
  int32_t word = machine_word(m, address);
  return word < 0 ? "" : disassemble(m.arch, static_cast<uint32_t>(word));
}

// text holds at most " %02X" plus its terminating NUL, so 8 bytes are enough.
std::string dump_value(const sim_machine &m, const dump_request &d) {
  char text[8];
  std::string out;
  if (d.size <= 8) {
    out = "0x";
    // The highest byte is read first, so the bytes form one little-endian number: size 2 with 0x34
    // at the address and 0x12 above it gives "0x1234".
    for (uint32_t i = d.size; i-- > 0;) {
      snprintf(text, sizeof text, "%02X", machine_peek(m, d.address + i));
      out += text;
    }
    return out;
  }
  for (uint32_t i = 0; i < d.size; i++) {
    snprintf(text, sizeof text, i ? " %02X" : "%02X", machine_peek(m, d.address + i));
    out += text;
  }
  return out;
}

std::string json_string(const std::string &s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\', out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char esc[8];
      snprintf(esc, sizeof esc, "\\u%04x", c);
      out += esc;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace

void write_text_report(FILE *f, const sim_machine &m, const sim_cli &cli) {
  // Starts the report on a fresh line when the console output did not end with one.
  if (!m.console_ends_line) fputc('\n', f);
  std::string insn = instruction_at(m, m.stop_pc);
  fprintf(f, "stop: %s at 0x%04X", stop_name(m.stop), m.stop_pc);
  if (!insn.empty()) fprintf(f, ": %s", insn.c_str());
  if (!m.stop_detail.empty()) fprintf(f, " (%s)", m.stop_detail.c_str());
  fprintf(f, "\ncycles: %llu\ninstructions: %llu\n", static_cast<unsigned long long>(m.cycles),
          static_cast<unsigned long long>(m.instructions));
  if (cli.random_fill) fprintf(f, "fill: random:%llu\n", static_cast<unsigned long long>(m.opt.fill_seed));
  if (m.uninit_seen)
    fprintf(f, "uninit: read of 0x%X at 0x%04X: %s\n", m.uninit_address, m.uninit_pc,
            instruction_at(m, m.uninit_pc).c_str());
  for (const dump_request &d : cli.dumps) fprintf(f, "%s = %s\n", d.place.text.c_str(), dump_value(m, d).c_str());
}

void write_json_report(FILE *f, const sim_machine &m, const sim_cli &cli) {
  fprintf(f, "{\"chip\": %s, \"stop\": \"%s\", \"status\": %d, \"address\": %u, \"instruction\": %s, \"detail\": %s",
          json_string(m.chip.name).c_str(), stop_name(m.stop), stop_status(m.stop), m.stop_pc,
          json_string(instruction_at(m, m.stop_pc)).c_str(), json_string(m.stop_detail).c_str());
  fprintf(f, ", \"cycles\": %llu, \"instructions\": %llu", static_cast<unsigned long long>(m.cycles),
          static_cast<unsigned long long>(m.instructions));
  if (cli.random_fill) fprintf(f, ", \"fill_seed\": %llu", static_cast<unsigned long long>(m.opt.fill_seed));
  if (m.uninit_seen)
    fprintf(f, ", \"uninit\": {\"address\": %u, \"pc\": %u, \"instruction\": %s}", m.uninit_address, m.uninit_pc,
            json_string(instruction_at(m, m.uninit_pc)).c_str());
  fputs(", \"values\": {", f);
  for (size_t i = 0; i < cli.dumps.size(); i++) {
    const dump_request &d = cli.dumps[i];
    fprintf(f, "%s%s: ", i ? ", " : "", json_string(d.place.text).c_str());
    if (d.size <= 8) {
      unsigned long long v = 0;
      // This builds the same little-endian value as dump_value but prints it in decimal: bytes
      // 0x34 then 0x12 give 4660.
      for (uint32_t b = d.size; b-- > 0;) v = v << 8 | machine_peek(m, d.address + b);
      fprintf(f, "%llu", v);
    } else {
      fputc('[', f);
      for (uint32_t b = 0; b < d.size; b++) fprintf(f, b ? ", %u" : "%u", machine_peek(m, d.address + b));
      fputc(']', f);
    }
  }
  fprintf(f, "}, \"console\": %s}\n", json_string(m.console_text).c_str());
}
