/*
 * Wraps the POSIX calls the programs use and adds helpers they share. Temporary files and the
 * spawned child are kept in file-scope state that signal handlers also read. make_temp_name and
 * run_program change that state with the stop signals blocked, and remove_temp_files_now and
 * stop_running_program read it from handlers. The path helpers build on one another: absolute_path
 * uses path_join and path_normalize, and relative_path uses absolute_path. The sorting, searching
 * and string helpers stand alone.
 */
#include "osdep.h"

#include <dirent.h>
#include <strings.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "alloc.h"
#include "program.h"

// The parent's environment, passed as it is to each program that run_program starts.
extern char **environ;

// ---- temporary files ----

namespace {
// Newest first. Nodes are never freed: the removal may run from a signal handler.
struct temp_file {
  char *path;
  temp_file *next;
};
// Head of the list: make_temp_name pushes onto it and forget_temp_files empties it.
temp_file *temp_files;
// Read by remove_temp_files_now, which may run inside a signal handler.
volatile bool keep_temps;

// Both slashes separate components, so input paths written either way are accepted.
bool is_separator(char c) { return c == '/' || c == '\\'; }
}  // namespace

std::string make_temp_name() {
  const char *dir = getenv("TEMP");
  if (!dir) dir = getenv("TMP");
  if (!dir || !*dir) dir = ".";
  // mkstemp replaces the six X's with characters that make the name unique.
  std::string pattern = path_join(dir, "qvXXXXXX");
  temp_file *node = zalloc_of<temp_file>();
  node->path = static_cast<char *>(zalloc(pattern.size() + 1));
  memcpy(node->path, pattern.c_str(), pattern.size());
  static bool removal_registered = false;
  // The exit-time removal is registered once, on the first temporary name.
  if (!removal_registered) atexit(remove_temp_files);
  removal_registered = true;

  // An interrupt between creating the file and listing it would leave the file behind:
  // the handlers remove only what the list holds.
  sigset_t before;
  block_stop_signals(&before);
  int fd = mkstemp(node->path);
  // Only the name is kept; the empty file stays, so that no other process can take the name.
  if (fd >= 0) close(fd);
  node->next = temp_files;
  temp_files = node;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return node->path;
}

void keep_temp_files(bool keep) { keep_temps = keep; }

void remove_temp_files_now() {
  if (keep_temps) return;
  // Only unlink is called and nothing is freed, which keeps this walk usable from a handler.
  for (temp_file *t = temp_files; t; t = t->next) unlink(t->path);
}

void remove_temp_files() { remove_temp_files_now(); }

void forget_temp_files() {
  remove_temp_files_now();
  // Freeing happens only here, outside the handlers; the head moves on before the node is freed.
  while (temp_files) {
    temp_file *t = temp_files;
    temp_files = t->next;
    free(t->path);
    free(t);
  }
}

// ---- process, environment, time ----

std::string program_path() {
  char buf[PATH_MAX + 1];
  // readlink does not add a terminator, so the returned length bounds the string; a failure gives
  // an empty path.
  ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

std::string quote_arg(const std::string &s) {
  // Any white space, including a tab or a newline, makes the whole text get wrapped in quotes as
  // it stands.
  for (char c : s)
    if (isspace(static_cast<unsigned char>(c))) return "\"" + s + "\"";
  return s;
}

void set_env_var(const char *name, const char *value) {
  // A null value sets the variable to the empty string; a null name does nothing.
  if (name) setenv(name, value ? value : "", 1);
}

time_t time_now() {
  static bool zone_set;
  // TZ is set once, before the first time() call, so later local-time conversions use the fixed
  // zone.
  if (!zone_set) {
    setenv("TZ", "EST0EDT", 1);
    tzset();
    zone_set = true;
  }
  return time(nullptr);
}

namespace {
volatile sig_atomic_t running_child;  // the program that run_program waits for; 0 when none
}  // namespace

void block_stop_signals(sigset_t *before) {
  sigset_t stops;
  sigemptyset(&stops);
  for (int sig : stop_signals) sigaddset(&stops, sig);
  // The previous mask goes into before, so the caller can restore it with SIG_SETMASK.
  sigprocmask(SIG_BLOCK, &stops, before);
}

int run_program(const char *path, char *const argv[]) {
  // The child is recorded before an interrupt can ask for it: the interrupts wait while it
  // starts, and it starts with the mask the caller had.
  sigset_t before;
  block_stop_signals(&before);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The child starts with the caller's mask, not with the stop signals blocked as they are here.
  posix_spawnattr_setsigmask(&attributes, &before);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  pid_t pid;
  int started = posix_spawn(&pid, path, nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (started == 0) running_child = pid;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (started != 0) return -1;
  int status;
  pid_t waited;
  // An interrupted wait is retried. If a handler has already reaped the child, waitpid fails with
  // another error and -1 is returned.
  while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  running_child = 0;
  if (waited < 0) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child ended by signal 2 gives 130, the same number a shell reports.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

void stop_running_program(int sig) {
  pid_t pid = running_child;
  // 0 means there is no child; kill with a pid of 0 or less would signal a whole group, so such
  // values return here.
  if (pid <= 0) return;
  kill(pid, sig);
  // The handler goes on only after the child has ended.
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  running_child = 0;
}

// ---- paths ----

std::string path_join(const std::string &dir, const std::string &name) {
  // An empty dir gives an empty path, not name.
  if (dir.empty()) return "";
  std::string d = dir;
  // One trailing separator is dropped unless dir is just the root: ("/", "x") gives "/x" with no
  // doubled slash.
  if (is_separator(d.back()) && d.size() > 1) d.pop_back();
  // Only one leading separator of name is dropped: ("a/", "/b") gives "a/b".
  std::string n = !name.empty() && is_separator(name[0]) ? name.substr(1) : name;
  if (is_separator(d.back())) return d + n;
  return d + "/" + n;
}

std::string path_normalize(const std::string &p) {
  bool absolute = !p.empty() && is_separator(p[0]);
  std::vector<std::string> parts;
  size_t i = 0;
  while (i < p.size()) {
    while (i < p.size() && is_separator(p[i])) i++;
    size_t j = i;
    while (j < p.size() && !is_separator(p[j])) j++;
    std::string part = p.substr(i, j - i);
    i = j;
    if (part.empty() || part == ".") continue;
    // ".." cancels the real component before it, but a leading run of ".." in a relative path is
    // kept: "../a/../.." gives "../..".
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
      continue;
    }
    if (part == ".." && absolute) continue;  // nothing above the root
    parts.push_back(part);
  }
  std::string out = absolute ? "/" : "";
  for (size_t k = 0; k < parts.size(); k++) out += (k ? "/" : "") + parts[k];
  // An empty result, as from "a/.." or "", becomes ".".
  return out.empty() ? std::string(1, '.') : out;
}

// Only '/' marks an absolute path here, though is_separator also accepts '\'.
bool is_absolute_path(const std::string &p) { return !p.empty() && p[0] == '/'; }

static std::string current_directory() {
  char buf[PATH_MAX + 1];
  // A failing getcwd gives ".".
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

std::string absolute_path(const std::string &p) {
  return path_normalize(is_absolute_path(p) ? p : path_join(current_directory(), p));
}

std::string relative_path(const std::string &p) {
  std::string abs = absolute_path(p);
  std::string cwd = path_normalize(current_directory());
  if (abs == cwd) return ".";
  // Only a whole leading component run is the current directory: /a/bc is not below /a/b.
  std::string prefix = cwd == "/" ? cwd : cwd + "/";
  if (abs.compare(0, prefix.size(), prefix) == 0) return abs.substr(prefix.size());
  return abs;
}

const char *path_tail(const char *p) {
  const char *tail = p;
  for (const char *c = p; *c; c++)
    if (is_separator(*c)) tail = c + 1;
  return tail;
}

std::string path_dir(const std::string &p) {
  const char *tail = path_tail(p.c_str());
  if (tail == p.c_str()) return "";
  // n is the length before the last separator; 0 means that separator is the first character, so
  // "/a" gives "/".
  size_t n = static_cast<size_t>(tail - p.c_str()) - 1;
  return n == 0 ? std::string(1, p[0]) : p.substr(0, n);
}

bool file_exists(const std::string &p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0;
}

bool file_exists_exact_case(const std::string &p) {
  // stat may find the file under another case on a case-insensitive file system, so the directory
  // listing is searched for the exact spelling.
  if (!file_exists(p)) return false;
  std::string dir = path_dir(p);
  const char *name = path_tail(p.c_str());
  DIR *d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool found = false;
  while (struct dirent *e = readdir(d))
    if (strcmp(e->d_name, name) == 0) {
      found = true;
      break;
    }
  closedir(d);
  return found;
}

bool is_directory(const std::string &p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int make_directory(const std::string &p) {
  // Gives mkdir's 0 or -1 for a new directory, 1 when a directory already has the name, and 0 when
  // something else has it.
  if (!file_exists(p)) return mkdir(p.c_str(), 0777);
  return is_directory(p) ? 1 : 0;
}

// ---- sorting and searching ----

void sort_items(void *base, size_t count, size_t width, sort_compare_fn compare) {
  if (count < 2) return;
  QASSERT(base);
  char *b = static_cast<char *>(base);
  // The pivot value is copied out because swaps may move the element it was taken from.
  std::vector<char> pivot(width);
  auto at = [&](size_t i) { return b + i * width; };
  auto swap_items = [&](char *x, char *y) {
    for (size_t k = 0; k < width; k++) std::swap(x[k], y[k]);
  };
  struct span {
    long lo, hi;
  };
  std::vector<span> stack;
  long lo = 0, hi = static_cast<long>(count) - 1;
  for (;;) {
    if (lo < hi) {
      memcpy(pivot.data(), at(static_cast<size_t>((lo + hi) / 2)), width);
      long l = lo, r = hi;
      do {
        while (compare(at(static_cast<size_t>(l)), pivot.data()) < 0) l++;
        while (compare(pivot.data(), at(static_cast<size_t>(r))) < 0) r--;
        // l == r means both scans stopped on the same element, which is stepped past without a
        // swap.
        if (l <= r) {
          if (l != r) swap_items(at(static_cast<size_t>(l)), at(static_cast<size_t>(r)));
          l++;
          r--;
        }
      } while (r >= l);
      // Push the larger part, go on with the smaller: the stack stays near log2(count).
      span left{lo, r}, right{l, hi};
      span larger = (r - lo) > (hi - l) ? left : right;
      span smaller = (r - lo) > (hi - l) ? right : left;
      // A span of one element or fewer needs no further sorting and is not pushed.
      if (larger.hi > larger.lo) stack.push_back(larger);
      lo = smaller.lo;
      hi = smaller.hi;
      continue;
    }
    // The sort ends when the current span is done and no pushed span is left.
    if (stack.empty()) break;
    lo = stack.back().lo;
    hi = stack.back().hi;
    stack.pop_back();
  }
}

void *search_sorted(const void *key, const void *base, size_t count, size_t width, sort_compare_fn compare) {
  const char *b = static_cast<const char *>(base);
  // hi is one past the last candidate, so a count of 0 returns null without calling compare.
  size_t lo = 0, hi = count;
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    int c = compare(key, b + mid * width);
    // Among equal elements, this returns the first one the halving reaches, which need not be the
    // lowest.
    if (c == 0) return const_cast<char *>(b + mid * width);
    if (c < 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  return nullptr;
}

// ---- strings ----

char *str_to_lower(char *s) {
  // The cast to unsigned char keeps bytes above 127 valid arguments for tolower.
  for (char *p = s; *p; p++) *p = static_cast<char>(tolower(static_cast<unsigned char>(*p)));
  return s;
}

char *str_to_upper(char *s) {
  for (char *p = s; *p; p++) *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
  return s;
}

std::string str_lower(std::string s) {
  str_to_lower(s.data());
  return s;
}

std::string str_upper(std::string s) {
  str_to_upper(s.data());
  return s;
}

std::vector<std::string> split_commas(const char *text) {
  // Starting with one empty piece makes "" give one empty piece and a trailing comma give an empty
  // last piece.
  std::vector<std::string> pieces(1);
  for (const char *c = text; *c; c++) {
    if (*c == ',')
      pieces.emplace_back();
    else
      pieces.back() += *c;
  }
  return pieces;
}

std::vector<std::string> split_commas_dropping_empty(const char *text) {
  std::vector<std::string> pieces;
  for (std::string &piece : split_commas(text))
    if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

// An empty prefix matches every text.
bool prefix_is(const char *text, const char *prefix) { return strncmp(text, prefix, strlen(prefix)) == 0; }

bool prefix_is_nocase(const char *text, const char *prefix) {
  return strncasecmp(text, prefix, strlen(prefix)) == 0;
}

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 99;
}

bool is_hex_digit(char c) { return digit_value(c) < 16; }

char16_t *wstr_copy(char16_t *dst, const char16_t *src) {
  char16_t *d = dst;
  // The terminating zero is copied too, and the loop stops after writing it.
  while ((*d++ = *src++)) {
  }
  return dst;
}

size_t wstr_len(const char16_t *s) {
  size_t n = 0;
  while (s[n]) n++;
  return n;
}

char16_t *wstr_dup(const char16_t *s) {
  // The extra unit holds the terminator.
  char16_t *d = zalloc_of<char16_t>(wstr_len(s) + 1);
  return wstr_copy(d, s);
}

int wstr_compare(const char16_t *a, const char16_t *b) {
  // The loop stops at the end of a or at the first unit that differs; if b ends first, its zero
  // differs from a's unit.
  for (; *a && *a == *b; a++, b++) {
  }
  if (*a == *b) return 0;
  return static_cast<uint16_t>(*a) < static_cast<uint16_t>(*b) ? -1 : 1;
}

std::string wstr_narrow(const char16_t *s) {
  std::string out;
  // A null s gives an empty string; a unit such as 0x0141 becomes the byte 0x41.
  for (; s && *s; s++) out += static_cast<char>(*s & 0xff);
  return out;
}
