// C sources for the program model's tests: each is written to a scratch file, translated
// by the real parsel and read into the program as the reader reads intermediate code.
#pragma once
#include <string>
#include <vector>

// The scratch files of a test's sources, removed when the test's fixture goes.
class c_sources {
 public:
  c_sources() = default;
  c_sources(const c_sources &) = delete;
  c_sources &operator=(const c_sources &) = delete;
  ~c_sources();
  // Translates the source and reads it into the program, expecting no message. A parsel
  // run that fails adds a test failure and reads nothing: false then.
  bool read(const std::string &source);

 private:
  std::vector<std::string> files_;
};
