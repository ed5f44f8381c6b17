// Every instruction of each architecture, with operands at the edges of their ranges,
// assembled by the real program and checked word by word against the instruction-set
// tables; then operands out of range and instructions an architecture lacks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "objformat.h"

namespace {

// One source line and the program words it must assemble to, in order. An empty list means the
// line emits no code on that chip, as for pagesel on the one-page Q14B.
struct row {
  const char *source;
  std::vector<uint16_t> words;
};

// Runs mnemor on the lines (placed in an absolute psect, so every value is known) and
// returns the program words of the object; stderr goes to <dir>/err.
struct run_result {
  // The value system returns for the assembler command: check_table wants zero and check_errors
  // wants nonzero.
  int status;
  // Little-endian pairs taken from the bytes of every REC_TEXT record, in record order. An odd
  // trailing byte in a record is dropped.
  std::vector<uint16_t> words;
  std::string errors;
};

// Reads the whole file as text. A file that cannot be opened gives an empty string, so a run that
// wrote nothing to stderr leaves errors empty.
std::string slurp(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

run_result assemble(const char *chip, const std::vector<std::string> &lines) {
  // mkdtemp replaces the XXXXXX in place, so the template has to be a writable array and not a
  // string literal.
  char dir[] = "/tmp/mnemor-isa.XXXXXX";
  std::string d = mkdtemp(dir);
  {
    std::ofstream src(d + "/t.as");
    // An absolute psect fixes every address at assembly time, so the words hold final values. With
    // delta=2, one address is one 2-byte word, so $ and jump targets count words.
    src << "\tpsect\ttable,abs,class=CODE,delta=2\n";
    for (const std::string &l : lines) src << "\t" << l << "\n";
  }
  // QVR_ERR_FORMAT makes each message read "file:line: error (number)", the form check_errors
  // searches for. MNEMOR_PATH and CHIPDB_PATH are string macros joined by literal concatenation,
  // and stderr goes to err.
  std::string cmd = "QVR_ERR_FORMAT='%f:%l: error (%n)' " MNEMOR_PATH " -E1 --chip=" + std::string(chip) +
                    " -C" CHIPDB_PATH " -o" + d + "/t.obj " + d + "/t.as 2>" + d + "/err";
  run_result r;
  r.status = system(cmd.c_str());
  r.errors = slurp(d + "/err");
  // When the run leaves no object file, words stays empty. check_errors relies on that to see that
  // no object was left behind.
  if (FILE *f = fopen((d + "/t.obj").c_str(), "rb")) {
    object_module m;
    EXPECT_TRUE(read_module(f, m));
    fclose(f);
    for (const object_record &rec : m.records) {
      obj_decoded dec;
      // Only text records carry program words. A REC_TEXT with no bytes, such as the one written
      // for trailing reserved space, adds nothing.
      if (rec.type != REC_TEXT || !decode_record(rec, m.map, dec)) continue;
      const obj_text &t = std::get<obj_text>(dec.body);
      // Byte i is the low half and byte i+1 the high half. For example, FF 07 gives 0x07FF, the
      // expected word for "addwf 0x7F,f".
      for (size_t i = 0; i + 1 < t.bytes.size(); i += 2) r.words.push_back(static_cast<uint16_t>(t.bytes[i] | t.bytes[i + 1] << 8));
    }
  }
  // The temporary directory is removed only after t.obj and err have been read.
  system(("rm -rf " + d).c_str());
  return r;
}

// All rows go through one assembler run and their expected words are joined in the same order. A
// row's expected words can therefore depend on how many words come before it, as with nop2.
void check_table(const char *chip, const std::vector<row> &rows) {
  std::vector<std::string> lines;
  std::vector<uint16_t> expected;
  for (const row &r : rows) {
    lines.push_back(r.source);
    expected.insert(expected.end(), r.words.begin(), r.words.end());
  }
  run_result got = assemble(chip, lines);
  ASSERT_EQ(got.status, 0) << got.errors;
  // The size is asserted before the loop, so got.words[w] never indexes past the end.
  ASSERT_EQ(got.words.size(), expected.size());
  size_t w = 0;
  // The rows are walked again so each word is matched to the source line that produced it. w is
  // the running word index, which is also the row's address in the psect.
  for (const row &r : rows)
    for (uint16_t want : r.words) {
      EXPECT_EQ(got.words[w], want) << chip << ": " << r.source << " (word " << w << ") got 0x" << std::hex
                                    << got.words[w] << " want 0x" << want;
      w++;
    }
}

// Each line alone must be reported with the given message number at its line.
void check_errors(const char *chip, const std::vector<std::pair<const char *, int>> &cases) {
  // Every case is one line of a single run, so the error for case i must appear at line i + 2 of
  // t.as.
  std::vector<std::string> lines;
  for (const auto &c : cases) lines.push_back(c.first);
  run_result got = assemble(chip, lines);
  EXPECT_NE(got.status, 0);
  for (size_t i = 0; i < cases.size(); i++) {
    // For example, the first case (i = 0) with 1502 looks for ":2: error (1502)".
    std::string want = ":" + std::to_string(i + 2) + ": error (" + std::to_string(cases[i].second) + ")";
    EXPECT_NE(got.errors.find(want), std::string::npos) << chip << ": " << cases[i].first << " wants " << want
                                                        << "\n" << got.errors;
  }
  // A failed run must produce no program words.
  EXPECT_TRUE(got.words.empty()) << "an object was left behind";
}

// Shared by QEL14 and QEL14E.
const std::vector<row> qel14_rows = {
    {"addwf 0x7F,f", {0x07FF}},  {"addwf 0,w", {0x0700}},     {"andwf 0x7F,w", {0x057F}},
    {"clrf 0x7F", {0x01FF}},     {"clrf 0", {0x0180}},        {"clrw", {0x0103}},
    {"comf 0x55,f", {0x09D5}},   {"decf 1,w", {0x0301}},      {"decfsz 0x7F,f", {0x0BFF}},
    {"incf 0x10", {0x0A90}},     {"incfsz 0x7F,w", {0x0F7F}}, {"iorwf 0x20,F", {0x04A0}},
    {"movf 0x7F,W", {0x087F}},   {"movwf 0x7F", {0x00FF}},    {"movwf 0,f", {0x0080}},
    {"nop", {0x0000}},           {"rlf 0x0C,f", {0x0D8C}},    {"rrf 0x0C,w", {0x0C0C}},
    {"subwf 0x7F,f", {0x02FF}},  {"swapf 0x21,w", {0x0E21}},  {"xorwf 0x22,1", {0x06A2}},
    {"bcf 0x7F,7", {0x13FF}},    {"bcf 0,0", {0x1000}},       {"bsf 3,5", {0x1683}},
    {"btfsc 3,2", {0x1903}},     {"btfss 0x7F,7", {0x1FFF}},  {"addlw 255", {0x3EFF}},
    {"addlw -128", {0x3E80}},    {"andlw 0", {0x3900}},       {"call 0x7FF", {0x27FF}},
    {"clrwdt", {0x0064}},        {"goto 0x7FF", {0x2FFF}},    {"goto 0", {0x2800}},
    {"iorlw 0x80", {0x3880}},    {"movlw 255", {0x30FF}},     {"movlw -1", {0x30FF}},
    {"retfie", {0x0009}},        {"retlw 0", {0x3400}},       {"return", {0x0008}},
    {"sleep", {0x0063}},         {"sublw 1", {0x3C01}},       {"xorlw 0AAh", {0x3AAA}},
    {"option", {0x0062}},        {"tris 5", {0x0065}},        {"tris 7", {0x0067}},
};

// Rows specific to Q14A follow the 45 shared single-word rows.
TEST(IsaTable, Qel14) {
  std::vector<row> rows = qel14_rows;
  // Q14A: 8K words (two PCLATH bits), four banks (RP0 and RP1).
  std::vector<row> more = {
      {"ljmp 0x1FFF", {0x158A, 0x160A, 0x2FFF}},  // bsf PCLATH,3; bsf PCLATH,4; goto
      {"fcall 0x0800", {0x158A, 0x120A, 0x2000}},
      {"pagesel 0x1000", {0x118A, 0x160A}},
      {"banksel 0x1A0", {0x1683, 0x1703}},  // bank 3: bsf RP0; bsf RP1
      {"banksel 0x20", {0x1283, 0x1303}},
      {"nop2", {0x2800 | 0x3A}},  // goto $+1 at word 0x39
      {"bankisel 0x1A0", {0x1783}},  // bsf IRP
      {"bankisel 0xA0", {0x1383}},   // bcf IRP
  };
  // The words before nop2 number 45 shared plus 3+3+2+2+2, which is 57, or 0x39. That is why nop2
  // is expected as goto 0x3A.
  rows.insert(rows.end(), more.begin(), more.end());
  check_table("Q14A", rows);
}

// Rows with empty word lists check that pagesel and bankisel produce no code on this chip.
TEST(IsaTable, Qel14OnePage) {
  // Q14B: 1K words, two banks: ljmp is a plain goto, banksel one RP0 line.
  check_table("Q14B", {{"ljmp 0x3FF", {0x2BFF}}, {"fcall 0x10", {0x2010}}, {"pagesel 0x200", {}},
                       {"banksel 0x8C", {0x1683}}, {"banksel 0x0C", {0x1283}},
                       {"bankisel 0x8C", {}}});
}

// The bra rows show that the offset is counted from $+1 in 9 bits. $+1 gives offset 0 (0x3200),
// $+256 gives 255 (0x32FF), and $-255 gives -256, which is 0x100 (0x3300).
TEST(IsaTable, Qel14E) {
  std::vector<row> rows = qel14_rows;
  std::vector<row> more = {
      {"addwfc 0x7F,f", {0x3DFF}},  {"subwfb 0x20,w", {0x3B20}},  {"lslf 0x7F,f", {0x35FF}},
      {"lsrf 0,w", {0x3600}},       {"asrf 0x40,f", {0x37C0}},    {"movlb 31", {0x003F}},
      {"movlb 0", {0x0020}},        {"movlp 127", {0x31FF}},      {"movlp 0", {0x3180}},
      {"bra $+256", {0x32FF}},      {"bra $-255", {0x3300}},      {"bra $+1", {0x3200}},
      {"brw", {0x000B}},            {"callw", {0x000A}},          {"addfsr FSR1,31", {0x315F}},
      {"addfsr 0,-32", {0x3120}},   {"moviw ++FSR0", {0x0010}},   {"moviw --FSR1", {0x0015}},
      {"moviw FSR0++", {0x0012}},   {"moviw fsr1--", {0x0017}},   {"moviw -32[FSR1]", {0x3F60}},
      {"moviw 31[FSR0]", {0x3F1F}}, {"movwi ++FSR1", {0x001C}},   {"movwi FSR0--", {0x001B}},
      {"movwi 5[FSR1]", {0x3FC5}},  {"movwi --FSR0", {0x0019}},   {"reset", {0x0001}},
      {"ljmp 0x1FFF", {0x319F, 0x2FFF}},  // movlp 1Fh; goto
      {"fcall 0x0805", {0x3188, 0x2005}},
      {"pagesel 0x0800", {0x3188}},
      {"banksel 0x620", {0x002C}},  // movlb 12
      {"nop2", {0x3200}},           // bra $+1
      {"bankisel 0x620", {}},       // FSR0 and FSR1 reach every bank
  };
  // These rows follow the shared ones in the same psect. The bra and nop2 rows are relative to $,
  // so their words do not depend on that position.
  rows.insert(rows.end(), more.begin(), more.end());
  check_table("Q14EA", rows);
}

// The 40 single-word rows plus ljmp 2, fcall 2, pagesel 1 and two bansksel rows of 2 come to 49
// words, or 0x31, before nop2. "call 0x2FF" and "call 0xFF" give the same word because the higher
// address bits are not in it.
TEST(IsaTable, Qel12) {
  // Q12A: 1K words (one page bit, PA0), four banks (FSR bits 5 and 6).
  check_table("Q12A", {
                          {"addwf 0x1F,f", {0x1FF}},  {"addwf 0,w", {0x1C0}},     {"andwf 0x1F,w", {0x15F}},
                          {"clrf 0x1F", {0x07F}},     {"clrf 0", {0x060}},        {"clrw", {0x040}},
                          {"comf 0x10,f", {0x270}},   {"decf 1,w", {0x0C1}},      {"decfsz 0x1F,f", {0x2FF}},
                          {"incf 0x10,w", {0x290}},   {"incfsz 0x1F,f", {0x3FF}}, {"iorwf 0x11,f", {0x131}},
                          {"movf 0x1F,w", {0x21F}},   {"movwf 0x1F", {0x03F}},    {"movwf 0", {0x020}},
                          {"nop", {0x000}},           {"rlf 0x12,f", {0x372}},    {"rrf 0x12,w", {0x312}},
                          {"subwf 0x1F,f", {0x0BF}},  {"swapf 0x13,w", {0x393}},  {"xorwf 0x14,f", {0x1B4}},
                          {"bcf 0x1F,7", {0x4FF}},    {"bsf 0,0", {0x500}},       {"btfsc 3,2", {0x643}},
                          {"btfss 0x1F,7", {0x7FF}},  {"andlw 255", {0xEFF}},     {"call 0xFF", {0x9FF}},
                          {"call 0x2FF", {0x9FF}},    {"clrwdt", {0x004}},        {"goto 0x1FF", {0xBFF}},
                          {"goto 0", {0xA00}},        {"iorlw 0", {0xD00}},       {"movlw -128", {0xC80}},
                          {"movlw 255", {0xCFF}},     {"option", {0x002}},        {"retlw 0xFF", {0x8FF}},
                          {"sleep", {0x003}},         {"tris 5", {0x005}},        {"tris 7", {0x007}},
                          {"xorlw 1", {0xF01}},
                          {"ljmp 0x3FF", {0x5A3, 0xBFF}},  // bsf STATUS,5; goto
                          {"fcall 0x0FF", {0x4A3, 0x9FF}},  // bcf STATUS,5; call
                          {"pagesel 0x200", {0x5A3}},
                          {"banksel 0x70", {0x5A4, 0x5C4}},  // bank 3: bsf FSR,5; bsf FSR,6
                          {"banksel 0x10", {0x4A4, 0x4C4}},
                          {"nop2", {0xA00 | 0x32}},  // goto $+1 at word 0x31
                      });
}

// Each 1502 case is one step past an operand that the Q14A table accepts: addwf 0x7F passes and
// 0x80 fails, and tris 5 and 7 pass while 4 and 8 fail. The 1501 cases are instructions that the
// Q14EA table accepts.
TEST(IsaErrors, Qel14) {
  check_errors("Q14A", {{"addwf 0x80,f", 1502},
                        {"addwf 0x10,2", 1502},
                        {"bcf 0,8", 1502},
                        {"bsf 0,-1", 1502},
                        {"movlw 256", 1502},
                        {"movlw -129", 1502},
                        {"tris 4", 1502},
                        {"tris 8", 1502},
                        {"movlb 1", 1501},
                        {"addwfc 0x10,f", 1501},
                        {"brw", 1501},
                        {"moviw ++FSR0", 1501},
                        {"frob 1", 1500},
                        {"movlw", 1503},
                        {"nop 1", 1503},
                        {"movwf 0x10,w", 1503},
                        {"movlw 1+", 1504},
                        {"movlw (1", 1504},
                        {"movlw 12z", 1504},
                        {"movlw nowhere", 1505},
                        {"movlw 3/0", 1508}});
}

// addlw, sublw, return and retfie pass on Q14A but must give 1501 here. "call 0x100" fails while
// "call 0xFF" passes.
TEST(IsaErrors, Qel12) {
  check_errors("Q12A", {{"addwf 0x20,f", 1502},
                        {"bcf 0x1F,8", 1502},
                        {"movlw 256", 1502},
                        {"call 0x100", 1502},  // the upper half of a page cannot be called
                        {"tris 8", 1502},
                        {"addlw 1", 1501},
                        {"sublw 1", 1501},
                        {"return", 1501},
                        {"retfie", 1501},
                        {"movlb 1", 1501}});
}

// Each 1502 bound is one past a value the Q14EA table accepts: movlb 31, movlp 127, addfsr 31 and
// -32, moviw 31[FSR0] and movwi -32[FSR1].
TEST(IsaErrors, Qel14E) {
  check_errors("Q14EA", {{"movlb 32", 1502},
                         {"movlb -1", 1502},
                         {"movlp 128", 1502},
                         {"addfsr 0,32", 1502},
                         {"addfsr 0,-33", 1502},
                         {"addfsr 2,0", 1502},
                         {"bra $+257", 1502},
                         {"bra $-256", 1502},
                         {"moviw 32[FSR0]", 1502},
                         {"movwi -33[FSR1]", 1502},
                         {"moviw FSR2++", 1503},
                         {"movwi FSR0", 1503}});
}

}  // namespace
