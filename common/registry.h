// The registry values of the product, the install directory with its fixed
// subdirectories, and the version banner.
//
// The registry is a small text file of name=value lines: the file named by
// $QELC_REGISTRY, else $XDG_CONFIG_HOME/qelc/registry, else ~/.config/qelc/registry.
// It holds `instdir` and `language`; a missing file holds no values. A value of decimal
// digits is a number (DWORD); anything else is a string, in which ${NAME} is replaced by
// the environment variable NAME.
#pragma once
#include <cstdint>
#include <string>

enum {
  REG_OK = 0,
  REG_NOT_FOUND = 2,      // no such value
  REG_WRONG_KIND = 160,   // a string where a number was asked for, or the reverse
  REG_BAD_EXPANSION = 234,
};

std::string registry_file();
int product_get_dword(const char *name, uint32_t *out);  // REG_OK or an error code
// The string value; "" when absent or not a string.
std::string product_get_string(const char *name);
int product_set_dword(const char *name, uint32_t value);
int product_set_string(const char *name, const char *value);
int set_install_dir(const char *path);  // writes `instdir`; 0 on success, errno otherwise

// Install subdirectories: 0 the install directory, 1 bin, 2 lib, 3 help, 4 include,
// 5 dat, 6 sources, 7 resources.
enum { DIR_INSTALL = 0, DIR_BIN, DIR_LIB, DIR_HELP, DIR_INCLUDE, DIR_DAT, DIR_SOURCES, DIR_RESOURCES };

// The install directory (`instdir`, else the parent of the directory holding the running
// program) or one of its subdirectories; "" when it cannot be found.
std::string install_dir(int index);
// name itself when absolute, else name below install_dir(index); "" when there is none.
std::string install_path(int index, const std::string &name);

// The version banner, on standard output, for --ver.
void print_version();
// What the option loops of the small passes take first: the message-file options of
// alert_common_option, --disl=<list> where the pass takes it, and --ver, which prints the
// banner and ends the run with status 0 (through exit_program). True when arg was one.
bool take_common_pass_option(const char *arg, bool with_disl);
extern const char *const qelc_version;
extern const char *const qelc_build_number;  // the build number of the banner
