// The start-up code runs on the simulator (Q14A) with RAM filled with a non-zero pattern:
// every cleared psect reads 0 and every initialised one its table before main; the exact
// texts the writer fixes are checked as fragments.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "asmout.h"
#include "cinit.h"
#include "settings.h"
#include "test_support.h"
#include "tracked.h"

namespace {

// Collects every text the output writer hands to its sink during a test, so the start-up code
// written by the fixture can be searched as one string.
std::string caught;
void catch_text(const char *text) { caught += text; }

// Fixture that switches the chip parameters to the simulator's Q14A (four banks, 0x2000 of ROM)
// and routes assembler output into caught. TearDown points the sink back at stdout and restores
// the saved chip.
struct cinit_sim : model_test {
  void SetUp() override {
    model_test::SetUp();
    // The chip parameters are copied before any field changes so TearDown can put them back for
    // later tests.
    saved_chip = chip_params;
    chip_params.family = FAMILY_QEL14;
    chip_params.banks = 4;
    chip_params.rom_size = 0x2000;
    chip_params.name = "Q14A";
    caught.clear();
    // caught is emptied and the sink set before the output is reset, so the string holds this
    // test's text only.
    asm_line_sink = catch_text;
    reset_asm_output();
    track_reset();
  }
  void TearDown() override {
    asm_line_sink = [](const char *text) { fputs(text, stdout); };
    chip_params = saved_chip;
    track_reset();
  }
  chip_params_t saved_chip;
};

// The cleared psects, indexed in step with the classes array in run, so their order must match it.
// Their sizes (3, 2, 20, 30) are also the byte counts the dumps ask for.
const cinit_psect cleared[] = {
    {"bssCOMMON", "", 3, "COMMON", -1, "", ""}, {"bssBANK0", "", 2, "BANK0", 0, "", ""},
    {"bssBANK1", "", 20, "BANK1", 1, "", ""},   {"bssBANK2", "", 30, "BANK2", 2, "", ""}};
// Each initialised psect names its table psect in program memory; run fills idataBANK0 with retlw
// 1..3 and idataBANK3 with retlw 100..139.
const cinit_psect initialised[] = {{"dataBANK0", "", 3, "BANK0", 0, "idataBANK0", ""},
                                   {"dataBANK3", "", 40, "BANK3", 3, "idataBANK3", ""}};

// Builds a whole program around the start-up code, assembles and links it with the tool chain,
// runs it on qelsim up to _main with RAM filled with 5Ah, and returns the simulator's output.
std::string run(const std::string &code, const std::string &dumps, const std::string &chip = "Q14A") {
  // Equates for the registers the start-up code names; the enhanced chip Q14EA also gets its FSR0
  // and FSR1 halves, indf0 and wreg.
  std::string as = "\tprocessor\t" + chip + "\nindf equ 0\npc equ 2\nstatus equ 3\nfsr equ 4\npclath equ 10\n";
  if (chip == "Q14EA") as += "indf0 equ 0\nfsr0l equ 4\nfsr0h equ 5\nfsr1l equ 6\nfsr1h equ 7\nwreg equ 9\n";
  as += "\tglobal\tstart,_main,btemp\n\tpsect\treset_vec,class=CODE,delta=2\nstart:\n\tljmp\tstart_initialization\n";
  as += code + "\tpsect\tmaintext,class=CODE,delta=2\n_main:\n\tgoto\t_main\n";
  as += "\tpsect\ttemps,class=COMMON,space=1\n\tds\t1\nbtemp:\tds\t4\n";
  // Each cleared psect gets a label __p<name> and a ds of exactly its size, so a dump of that
  // label and size covers the psect and nothing else.
  const char *classes[] = {"COMMON", "BANK0", "BANK1", "BANK2"};
  for (int i = 0; i < 4; i++)
    as += std::string("\tpsect\t") + cleared[i].name + ",class=" + classes[i] + ",space=1\n__p" + cleared[i].name + ":\n\tds\t" +
          std::to_string(cleared[i].size) + "\n";
  as += "\tpsect\tdataBANK0,class=BANK0,space=1\n__pdataBANK0:\n\tds\t3\n\tpsect\tdataBANK3,class=BANK3,space=1\n__pdataBANK3:\n\tds\t40\n";
  as += "\tpsect\tidataBANK0,class=CODE,delta=2\n__pidataBANK0:\n\tretlw\t1\n\tretlw\t2\n\tretlw\t3\n";
  as += "\tpsect\tidataBANK3,class=CODE,delta=2\n__pidataBANK3:\n";
  // The 40 values 100..139 are the dataBANK3 table, which the test expects back byte for byte in
  // RAM.
  for (int i = 0; i < 40; i++) as += "\tretlw\t" + std::to_string(100 + i) + "\n";
  as += "\tend\tstart\n";
  // mkdtemp rewrites the XXXXXX in place, so the pattern has to be a writable array rather than a
  // literal.
  char pattern[] = "/tmp/cinit_sim.XXXXXX";
  std::string dir = mkdtemp(pattern);
  std::ofstream(dir + "/prog.as") << as;
  // The chip's linker options are read from a file, and its newlines become spaces so they fit on
  // the single shell command line.
  std::ifstream link_file(std::string(QELC_SIM_LINK) + "/" + chip);
  std::string link((std::istreambuf_iterator<char>(link_file)), std::istreambuf_iterator<char>());
  for (char &c : link)
    if (c == '\n') c = ' ';
  std::string bin = QELC_BIN_DIR;
  // Assembles the chip's frame source and prog.as, links both into l.obj with symbols in l.sym,
  // writes prog.hex, then simulates. The build's output goes to build.log and the simulator's to
  // output. The && chain stops at the first failing stage, so any failure gives a nonzero status.
  std::string command = "cd " + dir + " && export QELC_REGISTRY=/nonexistent/registry LC_ALL=C && (" + bin +
                        "/mnemor -E1 --chip=" + chip + " -oframe.obj " + QELC_SIM_LINK + "/" + chip + ".as && " + bin +
                        "/mnemor -E1 --chip=" + chip + " prog.as && " + bin +
                        "/joinor -E1 -Cs -h+l.sym -z -Q" + chip + " -ol.obj -Ml.map " + link + " frame.obj prog.obj && " + bin +
                        "/romwrit -J l.obj prog.hex) > build.log 2>&1 && " + QELC_QELSIM +
                        " --chip=" + chip + " --sym=l.sym --fill=5Ah --stop=_main " + dumps + " prog.hex > output 2>&1";
  int status = system(command.c_str());
  std::ifstream out(dir + "/output"), log(dir + "/build.log");
  std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
  std::string build((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  // On failure both the build log and the simulator text are printed, showing which stage broke.
  EXPECT_EQ(status, 0) << build << text;
  // Setting QELC_KEEP_SIM_DIR keeps the temporary directory for inspection; otherwise it is
  // removed.
  if (!getenv("QELC_KEEP_SIM_DIR")) system(("rm -rf " + dir).c_str());
  return text;
}

// qelsim's dump line: up to 4 bytes as one little-endian number, more as bytes.
std::string dump_line(const std::string &name, uint32_t size, int first) {
  // With first below zero every byte is 0, as for a cleared psect; otherwise byte i is first + i
  // truncated to 8 bits.
  auto byte = [&](uint32_t i) { return first < 0 ? 0 : (first + static_cast<int>(i)) & 0xFF; };
  char b[8];
  std::string text = "__p" + name + " = ";
  // Example: dataBANK0 with size 3 and first 1 gives "__pdataBANK0 = 0x030201", highest byte
  // first. dataBANK3 with size 40 and first 100 gives "64 65 ... 8B" in address order.
  if (size <= 4) {
    text += "0x";
    for (uint32_t i = size; i-- > 0;) snprintf(b, sizeof b, "%02X", byte(i)), text += b;
  } else {
    for (uint32_t i = 0; i < size; i++) snprintf(b, sizeof b, i ? " %02X" : "%02X", byte(i)), text += b;
  }
  return text + "\n";
}

// The start-up code of the psects of the fixture, as written.
std::string start_up_code() {
  // Start, clear, copy, end is the order the start-up code is written in. The flush pushes any
  // buffered lines to the sink before caught is returned.
  emit_cinit_start();
  emit_clear_ram({std::begin(cleared), std::end(cleared)});
  emit_cinit({std::begin(initialised), std::end(initialised)});
  emit_cinit_end();
  out_flush();
  return caught;
}

// qelsim options that show every byte of the fixture's psects after the run.
std::string dump_every_psect() {
  std::string dumps;
  // Each option reads --dump=__p<name>:<size>, matching the labels and sizes run gives each psect.
  for (const cinit_psect &p : cleared) dumps += " --dump=__p" + p.name + ":" + std::to_string(p.size);
  for (const cinit_psect &p : initialised) dumps += " --dump=__p" + p.name + ":" + std::to_string(p.size);
  return dumps;
}

TEST_F(cinit_sim, every_byte_is_cleared_or_initialised_before_main) {
  std::string code = start_up_code();
  // The writer's exact texts are checked as fragments before the program is simulated.
  EXPECT_NE(code.find("psect cinit,class=CODE,delta=2\nglobal start_initialization\nstart_initialization:\n"),
            std::string::npos);
  EXPECT_NE(code.find("psect clrtext,class=CODE,delta=2\n"), std::string::npos);
  // bssBANK1 is 20 bytes, so the loop through fsr runs from the psect's start to its start plus
  // 014h.
  EXPECT_NE(code.find("\tmovlw\tlow(__pbssBANK1)\n\tmovwf\tfsr\n\tmovlw\tlow((__pbssBANK1)+014h)\n\tfcall\tclear_ram\n"),
            std::string::npos);
  // bssCOMMON's third byte is cleared directly by clrf rather than through the clear_ram loop.
  EXPECT_NE(code.find("\tclrf\t((__pbssCOMMON)+2)&07Fh\n"), std::string::npos);
  // Byte 1 of dataBANK0 is fetched from its table at the same offset and stored into the psect.
  EXPECT_NE(code.find("\tfcall\t__pidataBANK0+1\t\t;fetch initializer\n\tmovwf\t__pdataBANK0+1&07fh\t\t\n"),
            std::string::npos);
  EXPECT_NE(code.find("end_of_initialization:\nclrf status\nljmp _main\t;jump to C main() function\n"),
            std::string::npos);
  std::string dumps = dump_every_psect();
  std::string out = run(code, dumps);
  // "stop:" shows the simulator reached _main; without it, none of the dumps below mean anything.
  EXPECT_NE(out.find("stop:"), std::string::npos) << out;
  // RAM starts out as 5Ah, so a zero in every byte of a cleared psect shows the start-up code
  // cleared it.
  for (const cinit_psect &p : cleared) EXPECT_NE(out.find(dump_line(p.name, p.size, -1)), std::string::npos) << out;
  EXPECT_NE(out.find(dump_line("dataBANK0", 3, 1)), std::string::npos) << out;
  EXPECT_NE(out.find(dump_line("dataBANK3", 40, 100)), std::string::npos) << out;
}

// The enhanced family: FSR0 reads the tables from program memory, the bank register selects.
TEST_F(cinit_sim, enhanced_family_clears_and_copies_every_byte) {
  // The enhanced family needs the Q14EA simulator and its link file. Its 13 banks change how the
  // start-up code selects banks.
  chip_params.family = FAMILY_QEL14E;
  chip_params.name = "Q14EA";
  chip_params.banks = 13;
  std::string code = start_up_code();
  // Here the end of initialisation selects bank 0 with movlb instead of clearing status.
  EXPECT_NE(code.find("end_of_initialization:\nmovlb 0\nljmp _main\t;jump to C main() function\n"), std::string::npos);
  std::string dumps = dump_every_psect();
  std::string out = run(code, dumps, "Q14EA");
  for (const cinit_psect &p : cleared) EXPECT_NE(out.find(dump_line(p.name, p.size, -1)), std::string::npos) << out;
  EXPECT_NE(out.find(dump_line("dataBANK0", 3, 1)), std::string::npos) << out;
  EXPECT_NE(out.find(dump_line("dataBANK3", 40, 100)), std::string::npos) << out;
}

// With no psects to clear or copy, no clear_ram call is written, but the jump to main still is.
TEST_F(cinit_sim, nothing_to_do_still_jumps_to_main) {
  emit_cinit_start();
  emit_clear_ram({});
  emit_cinit({});
  emit_cinit_end();
  out_flush();
  EXPECT_EQ(caught.find("clear_ram"), std::string::npos);
  EXPECT_NE(caught.find("ljmp _main"), std::string::npos);
}

}  // namespace
