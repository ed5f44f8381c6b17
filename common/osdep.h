// osdep: what the programs need of the operating system beyond plain file I/O (temporary
// files removed at exit, path handling, file tests, running a program, the time in the
// fixed zone, environment variables), and the small helpers every program shares: an
// in-place sort and a binary search, and string helpers (lower and upper case,
// comma-separated pieces, prefix tests, digit values, 16-bit strings).
//
// Paths use "/" to join; "\" is accepted as a separator in input paths.
#pragma once
#include <cstddef>
#include <ctime>
#include <csignal>
#include <string>
#include <vector>

// Temporary files: a new unique file in $TEMP, else $TMP, else ".", created empty and
// removed at exit (newest first) unless keep_temp_files(true) was called.
std::string make_temp_name();
void keep_temp_files(bool keep);
void remove_temp_files();
// Removes the temporary files and forgets them (no signal handler may run meanwhile): for
// a program run again in one process.
void forget_temp_files();
// Async-signal-safe removal of the temporary files, for interrupt handlers.
void remove_temp_files_now();

std::string program_path();                      // full path of the running program
std::string quote_arg(const std::string &s);     // "s" when s holds white space
void set_env_var(const char *name, const char *value);
time_t time_now();                               // the first call fixes TZ to EST0EDT

std::string path_join(const std::string &dir, const std::string &name);  // "" when dir is ""
std::string path_normalize(const std::string &p);
bool is_absolute_path(const std::string &p);
std::string absolute_path(const std::string &p);
std::string relative_path(const std::string &p);  // "." for the current directory
const char *path_tail(const char *p);              // just after the last separator
std::string path_dir(const std::string &p);        // "" when p has no separator
bool file_exists(const std::string &p);
bool file_exists_exact_case(const std::string &p);
bool is_directory(const std::string &p);
int make_directory(const std::string &p);

// Runs the program file with the null-terminated argument vector and waits for it:
// its exit status, 128 + the signal number when a signal ended it, -1 when it could not
// be started.
int run_program(const char *path, char *const argv[]);
// The signals that end a build early and after which its temporary files must go: an
// interrupt, a request to stop, a closed terminal, and a closed pipe (a reader such as
// head that has read enough of the messages).
inline constexpr int stop_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
void block_stop_signals(sigset_t *before);

// From a signal handler: passes the signal on to the program that run_program is waiting
// for, if any, and waits until it has ended (async-signal-safe).
void stop_running_program(int sig);

typedef int (*sort_compare_fn)(const void *a, const void *b);
// Non-recursive quicksort in place (not stable; the element order it gives is part of
// several output formats, so keep it as it is).
void sort_items(void *base, size_t count, size_t width, sort_compare_fn compare);
void *search_sorted(const void *key, const void *base, size_t count, size_t width, sort_compare_fn compare);

char *str_to_lower(char *s);
char *str_to_upper(char *s);
std::string str_lower(std::string s);
std::string str_upper(std::string s);
// The pieces of text between commas, empty pieces kept ("a,,b" gives a, "", b).
std::vector<std::string> split_commas(const char *text);
// The same without the empty pieces ("a,,b" gives a, b; "" gives none).
std::vector<std::string> split_commas_dropping_empty(const char *text);
// Whether text starts with prefix; the second ignores the case of ASCII letters.
bool prefix_is(const char *text, const char *prefix);
bool prefix_is_nocase(const char *text, const char *prefix);
// The value of a hexadecimal digit of either case; 99 for any other character, so that a
// test against the base (up to 16) refuses it.
int digit_value(char c);
bool is_hex_digit(char c);

// Zero-terminated strings of 16-bit characters.
char16_t *wstr_copy(char16_t *dst, const char16_t *src);
size_t wstr_len(const char16_t *s);
char16_t *wstr_dup(const char16_t *s);  // free() the result
int wstr_compare(const char16_t *a, const char16_t *b);  // -1, 0, 1 by unsigned unit
std::string wstr_narrow(const char16_t *s);  // low byte of each unit
