// The driver's state, its start-up services and its one way out.
#include "driver.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "alert.h"
#include "htmlpages.h"
#include "memmap.h"
#include "osdep.h"
#include "outfile.h"
#include "program.h"
#include "registry.h"
#include "runners.h"

const char *const component_word = "driver";

driver_state drv;

const char *const program_names[program_count] = {
    "srcpager", "premac", "parsel", "emitor", "mnemor", "joinor",
    "romwrit",  "blendor", "symvert", "shelvor", "xindex", "dump",
};

void exit_program(int status) { cleanup_and_exit(status); }

// ---- what an interrupt takes away ----

namespace {

// Files that the interrupt handler removes besides the temporary names of the common
// library. Filled before the handler can need them: a name is written in full before
// the count that makes it visible grows, and nothing here is ever freed.
constexpr int exit_name_limit = 256;
const char *exit_names[exit_name_limit];
volatile sig_atomic_t exit_name_count;
volatile sig_atomic_t keep_files_on_interrupt;

// Only async-signal-safe work: the pass that is running is interrupted too and waited
// for (else it would go on writing after the clean-up), then the known names go.
void on_interrupt(int sig) {
  stop_running_program(sig);
  if (!keep_files_on_interrupt) {
    for (sig_atomic_t i = 0; i < exit_name_count; i++) unlink(exit_names[i]);
    remove_temp_files_now();
  }
  remove_output_temps_now();  // the outputs being written are not put in place
  _exit(2);
}

}  // namespace

void register_exit_removal(const std::string &name) {
  if (exit_name_count >= exit_name_limit) return;
  exit_names[exit_name_count] = strdup(name.c_str());
  exit_name_count = exit_name_count + 1;
}

void add_to_delete_list(const std::string &name) {
  drv.delete_list.push_back(name);
  register_exit_removal(name);
}

// A request to stop (SIGTERM, as from kill or make), a closed terminal and a closed pipe
// of messages are interrupts too.
void install_interrupt_handler(option_row *, const char *) {
  for (int sig : stop_signals) {
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(sig, &ignore, &old);
    if (old.sa_handler != SIG_IGN) {
      struct sigaction handler {};
      handler.sa_handler = on_interrupt;
      sigemptyset(&handler.sa_mask);
      for (int other : stop_signals) sigaddset(&handler.sa_mask, other);
      sigaction(sig, &handler, nullptr);
    }
  }
  driver_init();
}

// ---- start-up ----

void driver_init() {
  register_memory_hooks();
  if (install_dir(DIR_INSTALL).empty()) message(1228);
  drv.chip_database = install_path(DIR_DAT, "qelc.ini");
  drv.include_option = "-I" + install_dir(DIR_INCLUDE);
  drv.printf_feature_file = make_temp_name();
  drv.usb_c_file = make_temp_name();
  drv.parser_temp_file = make_temp_name();
  drv.preprocessor_option_list = {"-DQUORVANE_C", "-D__QELC__", "-SP1,1,1,1,1,1,1,1"};
  create_memory_spaces();
  drv.initialised = true;
}

bool build_failed() { return pass_failure_count != 0 || have_errors(); }

namespace {
int stderr_errno;  // why the first failed write of a message failed
}  // namespace

int stderr_sink(const char *line) {
  fflush(stdout);
  if ((fputs(line, stderr) == EOF || fflush(stderr) != 0) && !stderr_errno) stderr_errno = errno ? errno : EIO;
  return 0;
}

namespace {
int original_stderr = -1;  // standard error as the driver found it, once the error file took it
}  // namespace

void join_standard_error() {
  fflush(stdout);
  fflush(stderr);
  if (drv.error_stream && original_stderr < 0) original_stderr = dup(STDERR_FILENO);
  dup2(fileno(drv.error_stream ? drv.error_stream : stdout), STDERR_FILENO);
}

void print_banner() {
  if (drv.banner_printed) return;
  drv.banner_printed = true;
  if (!drv.quiet) {
    message_printf("Quorvane C Compiler for QEL10/12/16 MCUs  V%s", drv.version_text.c_str());
    message_printf("Built for the QEL12, QEL14 and QEL14E families");
  }
  join_standard_error();
}

void handle_setup(option_row *, const char *argument) {
  print_banner();
  std::string dir = argument ? argument : install_dir(DIR_INSTALL);
  if (!argument && !dir.empty()) {
    printf("%s\n", dir.c_str());
    cleanup_and_exit(0);
  }
  if (!is_directory(dir)) {
    message(1180, dir);
    message(883);
    cleanup_and_exit(8);
  }
  if (set_install_dir(absolute_path(dir).c_str()) != 0) {
    message(883);
    cleanup_and_exit(8);
  }
  select_msg_language(9);
  message(881);
  cleanup_and_exit(0);
}

// ---- the way out ----

void drop_error_file() {
  if (!drv.error_stream) return;
  fflush(stderr);
  if (original_stderr >= 0) dup2(original_stderr, STDERR_FILENO);
  discard_output_file(drv.error_stream);
  drv.error_stream = nullptr;
}

namespace {

// The error file is put in place whatever the build did: a failed build's messages are
// what it is for. The messages reach it through standard error, so a write that failed
// there fails the file too; the failure is told on standard error as the driver found it.
bool finish_error_file() {
  if (!drv.error_stream) return true;
  errno = 0;
  bool written = fflush(stderr) == 0 && !ferror(stderr);
  int err = stderr_errno ? stderr_errno : errno ? errno : EIO;
  if (original_stderr >= 0) dup2(original_stderr, STDERR_FILENO);
  FILE *f = drv.error_stream;
  drv.error_stream = nullptr;
  if (written) return close_output_file(f);
  discard_output_file(f);
  errno = err;
  message(178, "error", drv.error_file);
  return false;
}

}  // namespace

void remove_temp_file(const std::string &name) {
  if (drv.nodel || name.empty()) return;
  if (drv.verbose) message_printf("del %s", name.c_str());
  unlink(name.c_str());
}

void cleanup_and_exit(int status) {
  static bool leaving;
  if (status == 0 && build_failed()) status = 1;
  if (leaving) _exit(status);  // a message while cleaning up must not come back here
  leaving = true;
  // A run that stops early keeps its overview page; a page not written whole fails the run.
  if (!close_html_overview() && status == 0) status = 1;
  fflush(stdout);
  if (drv.initialised) {
    for (const std::string *t : {&drv.printf_feature_file, &drv.usb_c_file, &drv.parser_temp_file, &drv.temp_map_file})
      remove_temp_file(*t);
    for (const std::string &f : drv.delete_list) remove_temp_file(f);
  }
  keep_files_on_interrupt = drv.nodel;
  fflush(stdout);
  if (!finish_error_file() && status == 0) status = 1;
  fflush(stderr);
  exit(status);
}

void keep_driver_files(bool keep) {
  keep_temp_files(keep);
  keep_files_on_interrupt = keep;
}
