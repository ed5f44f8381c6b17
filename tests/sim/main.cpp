// qelsim: runs an Intel HEX image of a QEL12, QEL14 or QEL14E chip until it stops, then
// reports why, how long it ran and the values asked for. A test tool of the project.
//
//   qelsim --chip=<name> [-C<qelc.ini>] [--sym=<file.sym>] [options] image.hex
//
// Exit status: 0 the program stopped by itself (a jump to itself, sleep, a --stop
// address); 1 bad input or options; 2 the cycle limit; 3 return stack overflow; 4 return
// stack underflow; 5 a jump or fetch outside program memory; 6 an illegal instruction;
// 7 a write to unimplemented data memory (--strict); 8 a read of never-written RAM
// (--check-uninit) in a run that otherwise stopped normally.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "alert.h"
#include "core.h"
#include "hexload.h"
#include "options.h"
#include "program.h"
#include "registry.h"
#include "report.h"
#include "symfile.h"

const char *const component_word = "qelsim";

void exit_program(int status) {
  fflush(stdout);
  fflush(stderr);
  exit(status);
}

namespace {

// Symbols and addresses of the options, as numbers; false after messages.
bool resolve(sim_cli &cli, const sym_table &syms) {
  bool ok = true;
  auto one = [&](const sim_place &p, uint32_t &out) {
    if (!p.symbol) {
      out = p.address;
      return;
    }
    if (cli.sym_file.empty()) {
      message(1711, p.text);
      ok = false;
    } else if (!find_sym(syms, p.text, out)) {
      message(1710, p.text);
      ok = false;
    }
  };
  for (sim_place &p : cli.stop_places) {
    uint32_t a = 0;
    one(p, a);
    cli.options.stops.push_back(a);
  }
  if (cli.has_console) {
    uint32_t a = 0;
    one(cli.console, a);
    cli.options.console = static_cast<int32_t>(a);
  }
  for (dump_request &d : cli.dumps) one(d.place, d.address);
  return ok;
}

}  // namespace

int main(int argc, char **argv) {
  sim_cli cli;
  if (!read_sim_options(argc, argv, cli)) exit_program(1);
  if (cli.help) {
    print_usage(stdout);
    exit_program(0);
  }
  std::string db = cli.chipdb.empty() ? install_path(DIR_DAT, "qelc.ini") : cli.chipdb;
  sim_chip chip;
  if (!load_chip(db, cli.chip, chip)) exit_program(1);
  if (chip.arch == ARCH_QEL12 && !cli.options.irq_cycles.empty()) {
    message(1712, chip.name);
    exit_program(1);
  }
  sym_table syms;
  if (!cli.sym_file.empty() && !read_sym_file(cli.sym_file, syms)) exit_program(1);
  if (!resolve(cli, syms)) exit_program(1);
  program_image image;
  if (!load_hex(cli.image, chip, image)) exit_program(1);
  if (cli.random_fill && !cli.seed_given) cli.options.fill_seed = static_cast<uint64_t>(time(nullptr));

  sim_machine m;
  machine_init(m, chip, image, cli.options);
  m.console_stream = cli.json ? nullptr : stdout;
  machine_run(m);
  if (cli.json)
    write_json_report(stdout, m, cli);
  else
    write_text_report(stdout, m, cli);
  int status = stop_status(m.stop);
  if (status == 0 && m.uninit_seen) status = STATUS_UNINIT;
  exit_program(status);
}
