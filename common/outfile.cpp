#include "outfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include "alert.h"
#include "osdep.h"
#include "program.h"

namespace {

// An output between its opening and its close. The list is walked by the signal-safe
// removal, so a node's temporary name is cleared before the node goes.
struct pending_output {
  FILE *stream;
  std::string name;    // as the user gave it
  std::string what;    // the word of the messages
  std::string target;  // the file the temporary replaces ("" when written in place)
  char temp[PATH_MAX + 1];
  pending_output *next;
};
pending_output *open_outputs;

void remove_all_at_exit() { discard_output_files(); }

// A program that leaves the stop signals as it found them still takes its temporary
// files away when one ends it (as the driver's interrupt does to the pass it runs), and
// then ends by the signal as it would have.
void remove_temps_and_stop(int sig) {
  remove_output_temps_now();
  signal(sig, SIG_DFL);
  raise(sig);
}

void remove_temps_on_stop_signals() {
  for (int sig : stop_signals) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL || (old.sa_flags & SA_SIGINFO)) continue;
    struct sigaction handler {};
    handler.sa_handler = remove_temps_and_stop;
    sigemptyset(&handler.sa_mask);
    sigaction(sig, &handler, nullptr);
  }
}

pending_output *find(FILE *f) {
  for (pending_output *o = open_outputs; o; o = o->next)
    if (o->stream && o->stream == f) return o;
  return nullptr;
}

void forget(pending_output *o) {
  o->temp[0] = 0;
  for (pending_output **p = &open_outputs; *p; p = &(*p)->next)
    if (*p == o) {
      *p = o->next;
      break;
    }
  delete o;
}

void report(int number, const std::string &what, const std::string &name, int err) {
  errno = err ? err : EIO;
  message(number, what, name);
}

// The file a write to `path` must end up in: a symbolic link is followed, so that the
// link stays and the file it names is replaced.
std::string resolve_target(const std::string &path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char buf[PATH_MAX + 1];
  return realpath(path.c_str(), buf) ? std::string(buf) : path;
}

mode_t new_file_mode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Creates the temporary next to `target` with the permissions the target has (or a new
// file would get); -1 with errno on failure.
int make_temp_beside(const std::string &target, mode_t mode, char *temp) {
  std::string dir = path_dir(target);
  std::string pattern = (dir.empty() ? std::string(".") : dir) + "/." + path_tail(target.c_str()) + ".XXXXXX";
  if (pattern.size() > PATH_MAX) {
    errno = ENAMETOOLONG;
    return -1;
  }
  memcpy(temp, pattern.c_str(), pattern.size() + 1);
  int fd = mkstemp(temp);
  if (fd < 0) {
    temp[0] = 0;
    return -1;
  }
  fchmod(fd, mode);
  return fd;
}

// Opens the output; `to_stdout` makes standard output the stream.
// number 0: no message, errno set.
FILE *open_output(const std::string &path, const char *what, const char *mode, bool to_stdout, int number) {
  static bool registered = false;
  if (!registered) atexit(remove_all_at_exit), remove_temps_on_stop_signals();
  registered = true;

  auto o = new pending_output{};
  o->name = path;
  o->what = what;
  std::string target = resolve_target(path);
  struct stat st;
  bool exists = stat(target.c_str(), &st) == 0;
  int err = exists ? 0 : errno;
  if (!exists && err != ENOENT) {
  } else if (exists && S_ISDIR(st.st_mode)) {
    err = EISDIR;
  } else if (exists && !S_ISREG(st.st_mode)) {
    // A device or a pipe is written through, never replaced.
    o->stream = to_stdout ? freopen(path.c_str(), mode, stdout) : fopen(path.c_str(), mode);
    err = o->stream ? 0 : errno;
  } else if (exists && access(target.c_str(), W_OK) != 0) {
    err = errno;
  } else if (exists && (st.st_mode & 0222) == 0) {
    err = EACCES;  // read-only to everyone: kept even from a superuser's run
  } else {
    int fd = make_temp_beside(target, exists ? st.st_mode & 07777 : new_file_mode(), o->temp);
    err = errno;
    if (fd >= 0) {
      o->target = target;
      if (to_stdout) {
        close(fd);
        o->stream = freopen(o->temp, mode, stdout);
      } else {
        o->stream = fdopen(fd, mode);
        if (!o->stream) err = errno, close(fd);
      }
      if (!o->stream) {
        err = errno ? errno : err;
        unlink(o->temp);
      }
    }
  }
  if (!o->stream) {
    delete o;
    if (number)
      report(number, what, path, err ? err : EIO);
    else
      errno = err ? err : EIO;
    return nullptr;
  }
  o->next = open_outputs;
  open_outputs = o;
  return o->stream;
}

}  // namespace

bool same_file(const std::string &a, const std::string &b) {
  struct stat sa, sb;
  return !a.empty() && !b.empty() && stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Each name is looked at once: a build of thousands of inputs, each with its outputs,
// would otherwise compare every pair.
void refuse_outputs_that_are_inputs(const std::vector<std::string> &inputs, const std::vector<std::string> &outputs) {
  std::map<std::pair<dev_t, ino_t>, const std::string *> read;  // the first input of each file
  struct stat st;
  for (const std::string &in : inputs)
    if (!in.empty() && stat(in.c_str(), &st) == 0) read.emplace(std::make_pair(st.st_dev, st.st_ino), &in);
  for (const std::string &out : outputs) {
    if (out.empty() || stat(out.c_str(), &st) != 0) continue;
    auto found = read.find(std::make_pair(st.st_dev, st.st_ino));
    if (found == read.end()) continue;
    message(398, *found->second);
    exit_program(1);
  }
}

bool open_input_as_stdin(const std::string &path, const char *what, int number) {
  struct stat st;
  bool ok = freopen(path.c_str(), "rb", stdin) != nullptr;
  if (ok && fstat(fileno(stdin), &st) == 0 && S_ISDIR(st.st_mode)) ok = false, errno = EISDIR;
  if (!ok) report(number, what, path, errno);
  return ok;
}

FILE *open_input_file(const std::string &path, const char *what, const char *mode, int number) {
  FILE *f = fopen(path.c_str(), mode);
  struct stat st;
  if (f && fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    fclose(f);
    f = nullptr;
    errno = EISDIR;
  }
  if (!f) report(number, what, path, errno);
  return f;
}

FILE *open_output_file(const std::string &path, const char *what, const char *mode, int number) {
  return open_output(path, what, mode, false, number);
}

FILE *open_output_file_unreported(const std::string &path, const char *what, const char *mode) {
  return open_output(path, what, mode, false, 0);
}

bool open_output_as_stdout(const std::string &path, const char *what, const char *mode, int number) {
  return open_output(path, what, mode, true, number) != nullptr;
}

namespace {

// Flushes and closes the stream, reporting a failure with the file's name.
bool finish(FILE *f, pending_output *o) {
  int err = 0;
  errno = 0;
  if (fflush(f) != 0) err = errno;
  if (ferror(f) && !err) err = errno ? errno : EIO;
  if (fclose(f) != 0 && !err) err = errno ? errno : EIO;
  if (o) o->stream = nullptr;
  if (err) report(178, o ? o->what : std::string("output"), o ? o->name : std::string("(standard output)"), err);
  return err == 0;
}

// Puts a finished output in place and forgets it.
bool place(pending_output *o) {
  bool ok = o->target.empty() || rename(o->temp, o->target.c_str()) == 0;
  if (ok)
    o->temp[0] = 0;
  else
    report(1571, o->what, o->name, errno);
  if (o->temp[0]) unlink(o->temp);
  forget(o);
  return ok;
}

void drop(pending_output *o) {
  if (o->stream) fclose(o->stream);
  if (o->temp[0]) unlink(o->temp);
  forget(o);
}

}  // namespace

bool close_output_file(FILE *f) { return close_output_files({f}); }

bool close_output_files(std::initializer_list<FILE *> files) {
  std::vector<pending_output *> done;
  bool ok = true;
  for (FILE *f : files) {
    if (!f) continue;
    pending_output *o = find(f);
    ok = finish(f, o) && ok;
    if (o) done.push_back(o);
  }
  for (pending_output *o : done) ok = (ok ? place(o) : (drop(o), false)) && ok;
  return ok;
}

bool close_open_output_files() {
  std::vector<pending_output *> done;
  bool ok = true;
  for (pending_output *o = open_outputs; o; o = o->next)
    if (o->stream) ok = finish(o->stream, o) && ok, done.push_back(o);
  for (pending_output *o : done) ok = (ok ? place(o) : (drop(o), false)) && ok;
  return ok;
}

void discard_output_file(FILE *f) {
  if (pending_output *o = find(f)) drop(o);
}

void discard_output_files() {
  while (open_outputs) drop(open_outputs);
}

void remove_output_temps_now() {
  for (pending_output *o = open_outputs; o; o = o->next)
    if (o->temp[0]) unlink(o->temp);
}

std::string output_file_name(FILE *f) {
  pending_output *o = find(f);
  return o ? o->name : std::string();
}
