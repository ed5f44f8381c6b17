// Stage timing for --time: the runners switch the clock to their stage's name; at the
// end the accumulated time of each stage and the total are printed.
#pragma once

void start_stage_clock();  // the run's start time
// Closes the current stretch and, with a name, makes that stage current.
void stage_timer(const char *name);
void print_stage_times();
long elapsed_ms();
