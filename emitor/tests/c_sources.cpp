#include "c_sources.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "reader.h"
#include "test_support.h"

c_sources::~c_sources() {
  for (const std::string &f : files_) unlink(f.c_str());
}

bool c_sources::read(const std::string &source) {
  // One name for every source of the whole run: the tests of a binary share one folder.
  static int count = 0;
  std::string base = "c_sources_" + std::to_string(getpid()) + "_" + std::to_string(++count);
  std::string c = base + ".c", ic = base + ".parsel";
  std::ofstream(c) << source;
  files_.push_back(c);
  files_.push_back(ic);
  std::string command = std::string(QELC_PARSEL) + " " + c + " > " + ic;
  if (system(command.c_str()) != 0) {
    ADD_FAILURE() << command;
    return false;
  }
  read_inputs({ic});
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  return true;
}
