// The command line of qelsim.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core.h"

// A data or program address given as a number or a symbol of the --sym file.
struct sim_place {
  bool symbol = false;
  std::string text;
  uint32_t address = 0;
};

struct dump_request {
  sim_place place;
  uint32_t address = 0;  // resolved
  uint32_t size = 1;
};

struct sim_cli {
  std::string chip, chipdb, sym_file, image;
  bool json = false, help = false;
  bool random_fill = false, seed_given = false;
  std::vector<sim_place> stop_places;
  bool has_console = false;
  sim_place console;
  std::vector<dump_request> dumps;
  sim_options options;
};

// False after messages.
bool read_sim_options(int argc, char **argv, sim_cli &cli);
void print_usage(FILE *f);
