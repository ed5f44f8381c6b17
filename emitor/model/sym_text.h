// Texts of symbols (the name as read, the C-level name): a program has a symbol for every
// parameter, auto and frame area, and these texts never change once the symbol has them.
// A sym_text is one pointer to characters copied once into a store kept to the end of
// the run, a quarter of a std::string; the length lies before the characters, so size()
// and comparisons need not count them. It reads as a std::string_view (and converts to a
// std::string where one is wanted).
#pragma once
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

class sym_text {
 public:
  sym_text() = default;
  explicit sym_text(std::string_view s) : p_(keep(s)) {}
  sym_text &operator=(std::string_view s) {
    p_ = keep(s);
    return *this;
  }
  sym_text &operator=(const std::string &s) { return *this = std::string_view(s); }
  sym_text &operator=(const char *s) { return *this = std::string_view(s); }

  size_t size() const {
    uint32_t n;
    memcpy(&n, p_ - sizeof n, sizeof n);
    return n;
  }
  bool empty() const { return size() == 0; }
  const char *c_str() const { return p_; }
  const char *data() const { return p_; }
  std::string_view view() const { return {p_, size()}; }
  std::string str() const { return std::string(view()); }
  char operator[](size_t i) const { return p_[i]; }
  char front() const { return p_[0]; }
  char back() const { return p_[size() - 1]; }
  const char *begin() const { return p_; }
  const char *end() const { return p_ + size(); }
  std::string substr(size_t at, size_t n = std::string::npos) const { return std::string(view().substr(at, n)); }
  size_t find(std::string_view s, size_t at = 0) const { return view().find(s, at); }
  size_t find(char c, size_t at = 0) const { return view().find(c, at); }
  size_t rfind(std::string_view s, size_t at = std::string::npos) const { return view().rfind(s, at); }
  size_t rfind(char c, size_t at = std::string::npos) const { return view().rfind(c, at); }
  int compare(std::string_view s) const { return view().compare(s); }
  int compare(size_t at, size_t n, std::string_view s) const { return view().compare(at, n, s); }
  operator std::string_view() const { return view(); }
  operator std::string() const { return str(); }

  friend bool operator==(const sym_text &a, const sym_text &b) { return a.p_ == b.p_ || a.view() == b.view(); }
  friend bool operator==(const sym_text &a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const sym_text &a, const std::string &b) { return a.view() == std::string_view(b); }
  friend bool operator==(const sym_text &a, const char *b) { return a.view() == std::string_view(b); }
  friend std::string operator+(const sym_text &a, std::string_view b) { return a.str().append(b); }
  friend std::string operator+(const sym_text &a, char b) { return a.str() + b; }
  friend std::string operator+(std::string a, const sym_text &b) { return a.append(b.view()); }
  friend std::string operator+(const char *a, const sym_text &b) { return std::string(a).append(b.view()); }

  // For the tests' messages: defined here, so that emitor itself, which writes no
  // stream, links none of the stream library (and its locale tables).
  friend std::ostream &operator<<(std::ostream &out, const sym_text &t) { return out << t.view(); }

 private:
  static const char *keep(std::string_view s);
  static const char *empty_text();
  const char *p_ = empty_text();
};
