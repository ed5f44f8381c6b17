/*
 * Keeps a list of named stages, each with its accumulated milliseconds, and one current stage
 * whose stretch began at stretch_start. stage_timer closes the running stretch, adds it to the
 * current stage, then finds or appends the named stage and starts a new stretch. print_stage_times
 * lists the stages in first-seen order and a total measured from start_stage_clock, which must run
 * first.
 */
#include "stagetime.h"

#include <sys/time.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "alert.h"

namespace {

struct stage_time {
  std::string name;
  int32_t ms = 0;
};

struct timeval run_start, stretch_start;
std::vector<stage_time> stage_list;
int current = -1;

// Each part is truncated on its own: from 1.999500 s to 2.000500 s gives (500-999500)/1000 = -999
// plus 1000, so 1 ms.
long ms_between(const timeval &from, const timeval &to) {
  return (static_cast<long>(to.tv_usec) - static_cast<long>(from.tv_usec)) / 1000 +
         (static_cast<long>(to.tv_sec) - static_cast<long>(from.tv_sec)) * 1000;
}

}  // namespace

void start_stage_clock() { gettimeofday(&run_start, nullptr); }

long elapsed_ms() {
  timeval now;
  gettimeofday(&now, nullptr);
  return ms_between(run_start, now);
}

void stage_timer(const char *name) {
  // Naming the stage already current lets its stretch keep running.
  if (current >= 0 && name && stage_list[static_cast<size_t>(current)].name == name) return;
  timeval now;
  gettimeofday(&now, nullptr);
  if (current >= 0) stage_list[static_cast<size_t>(current)].ms += static_cast<int32_t>(ms_between(stretch_start, now));
  current = -1;
  stretch_start = now;
  // A null name only stops timing, so time until the next named call belongs to no stage.
  if (!name) return;
  for (size_t i = 0; i < stage_list.size(); i++)
    if (stage_list[i].name == name) current = static_cast<int>(i);
  if (current < 0) {
    stage_list.push_back({name, 0});
    current = static_cast<int>(stage_list.size() - 1);
  }
}

void print_stage_times() {
  int width = 0;
  for (const stage_time &s : stage_list) width = std::max(width, static_cast<int>(s.name.size()));
  message_printf("Compilation stage times:");
  // Names are padded to the longest one so the seconds line up.
  for (const stage_time &s : stage_list) message_printf("%-*s%9.2f", width, s.name.c_str(), s.ms / 1000.0);
  message_printf("%-*s%9.2f secs", width, "TOTAL", elapsed_ms() / 1000.0);
}
