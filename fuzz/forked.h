// For the targets of programs whose state is not put back between runs (emitor, joinor):
// each input runs in a child process forked from the pristine target, so that every run
// starts as a fresh program does. The child's coverage counters are copied back into the
// parent's before libFuzzer reads them, so the search keeps its coverage guidance.
//
// A child that dies of a signal (a sanitizer report aborts it), runs past the time limit or
// grows past the memory limit is reported by aborting the parent, which makes libFuzzer
// save the input. The limits come from FUZZ_CHILD_SECONDS and FUZZ_CHILD_MB (default 10 s
// and 2048 MiB), as libFuzzer's own -timeout and -rss_limit_mb do not see the child.
#pragma once
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>

#include <csignal>
#include <cstring>

#include "harness.h"

namespace fuzz {

// fuzz/counters.cpp, linked into the target.
uint8_t *coverage_counters();
size_t coverage_counter_count();

inline uint8_t *child_counters;  // shared with the children
inline double child_seconds = 10;
inline long child_pages = 0;

inline void init_forked(const char *name) {
  init(name);
  if (size_t n = coverage_counter_count()) {
    void *p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) abort();
    child_counters = static_cast<uint8_t *>(p);
  }
  if (const char *s = getenv("FUZZ_CHILD_SECONDS")) child_seconds = atof(s);
  long mb = getenv("FUZZ_CHILD_MB") ? atol(getenv("FUZZ_CHILD_MB")) : 2048;
  child_pages = mb * (1024 * 1024 / sysconf(_SC_PAGESIZE));
}

inline long resident_pages(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/statm", static_cast<int>(pid));
  FILE *f = fopen(path, "r");
  long size = 0, resident = 0;
  if (f) {
    if (fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
    fclose(f);
  }
  return resident;
}

inline double seconds_since(const timespec &start) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec - start.tv_sec) + static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e9;
}

[[noreturn]] inline void child_failed(pid_t pid, const char *why) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  fprintf(stderr, "==fuzz== the program %s\n", why);
  abort();
}

// Runs the program on these arguments in a child; returns its exit status.
inline int run_forked(std::vector<std::string> args) {
  size_t n = coverage_counter_count();
  uint8_t *counters = coverage_counters();
  if (child_counters) memset(child_counters, 0, n);
  fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) abort();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int status = run(std::move(args));
    if (child_counters) memcpy(child_counters, counters, n);
    _exit(status & 0xFF);
  }
  timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  // The child's end is awaited on a process descriptor, looking at its time and size
  // every 50 ms.
  int child = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  int wait_status = 0;
  for (;;) {
    if (child >= 0) {
      pollfd p{child, POLLIN, 0};
      poll(&p, 1, 50);
    } else {
      usleep(1000);
    }
    pid_t done = waitpid(pid, &wait_status, WNOHANG);
    if (done == pid) break;
    if (done < 0) abort();
    if (seconds_since(start) > child_seconds) child_failed(pid, "ran past the time limit");
    if (resident_pages(pid) > child_pages) child_failed(pid, "grew past the memory limit");
  }
  if (child >= 0) close(child);
  if (WIFSIGNALED(wait_status)) {
    fprintf(stderr, "==fuzz== the program died of signal %d\n", WTERMSIG(wait_status));
    abort();
  }
  // The counters of the run: the child's hits added to what the parent itself counted.
  for (size_t i = 0; child_counters && i < n; i++) {
    unsigned sum = counters[i] + child_counters[i];
    counters[i] = static_cast<uint8_t>(sum > 255 ? 255 : sum);
  }
  return WEXITSTATUS(wait_status);
}

}  // namespace fuzz
