// libFuzzer target for symvert's readers. The first byte chooses; the rest is the file. With
// bit 6 set the file is dumped as an ELF file, the format taken as given (no probing), so that
// every byte reaches the header, section and DWARF readers, the two low bits choosing how much
// the dump shows. Otherwise the two low bits choose an own-format symbol file, a module's
// debug-symbol file (.sdb, reached through a symbol file that names the module), or an Intel
// HEX or S-record file, probed as the program probes it, and the bits above choose the output
// format (bits 2, 3 and 7: the own format, HEX, S-records and the debug-file writers COFF,
// ICOFF, the default COFF, .COD and ELF), -p and -v. The reformatter keeps its model and debug tree from run to run, so every
// input runs in a fresh child process (forked.h). Outputs go into the scratch folder, as an
// output name without an extension would be given one.
#include "forked.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::init_forked("symvert");
  return 0;
}

static std::vector<std::string> elf_dump(uint8_t bits, const uint8_t *data, size_t size) {
  std::string verbosity = "-v";
  for (int level = bits & 3; level > 0; level--) verbosity += 'v';
  return {"symvert", "-E1", "-ielf", "-d", verbosity, fuzz::write_input("in.elf", data, size)};
}

static std::vector<std::string> reformat(uint8_t bits, const uint8_t *data, size_t size) {
  static const char *const outputs[] = {"-oquorvane", "-oihex", "-os19", "-oquorvane",
                                        "-ocoff",     "-oicoff", "-oncoff", "-ocod"};
  std::vector<std::string> args = {"symvert", "-E1"};
  // The writers of debug files need the processor and its COFF variant.
  if (bits & 16) args.push_back(bits & 128 ? "-PQ14A,QEL14E" : "-pQ14A");
  if (bits & 32) args.push_back("-v");
  switch (bits & 3) {
    case 0:
      args.push_back("-iquorvane");
      args.push_back(fuzz::write_input("in.sym", data, size));
      break;
    case 1: {
      // The module line names the object beside the .sdb file, by its full path.
      std::string module = fuzz::scratch + "/in.obj\n_main 10 0 CODE\n";
      fuzz::write_input("in.sdb", data, size);
      args.push_back("-iquorvane");
      args.push_back(
          fuzz::write_input("module.sym", reinterpret_cast<const uint8_t *>(module.data()), module.size()));
      break;
    }
    default:
      args.push_back(fuzz::write_input(bits & 1 ? "in.s19" : "in.hex", data, size));
      break;
  }
  args.push_back(outputs[((bits >> 2) & 3) | ((bits >> 5) & 4)]);
  args.push_back(fuzz::scratch + "/out.x");
  return args;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  uint8_t bits = size ? data[0] : 0;
  if (size) data++, size--;
  fuzz::run_forked(bits & 64 ? elf_dump(bits, data, size) : reformat(bits, data, size));
  return 0;
}
