// A list of symbols that is most often empty (a function's parameters, autos, local
// statics and kept temporaries; a structure variable's member copies; a pointer record's
// targets, of which every symbol named in a tree has one): an empty list is one null
// pointer here rather than a vector's three words, and the vector is made by the first
// symbol put in. It reads as the vector it holds.
#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

struct cg_symbol;

class symbol_list {
 public:
  using items = std::vector<cg_symbol *>;
  using iterator = items::iterator;
  using const_iterator = items::const_iterator;

  symbol_list() = default;
  symbol_list(const symbol_list &o) : v_(o.empty() ? nullptr : std::make_unique<items>(*o.v_)) {}
  symbol_list(symbol_list &&) noexcept = default;
  symbol_list &operator=(const symbol_list &o) {
    if (this != &o) v_ = o.empty() ? nullptr : std::make_unique<items>(*o.v_);
    return *this;
  }
  symbol_list &operator=(symbol_list &&) noexcept = default;
  symbol_list &operator=(items &&v) {
    v_ = v.empty() ? nullptr : std::make_unique<items>(std::move(v));
    return *this;
  }
  symbol_list &operator=(std::initializer_list<cg_symbol *> l) {
    v_ = l.size() ? std::make_unique<items>(l) : nullptr;
    return *this;
  }

  operator const items &() const { return v_ ? *v_ : none(); }
  size_t size() const { return v_ ? v_->size() : 0; }
  bool empty() const { return !v_ || v_->empty(); }
  cg_symbol *operator[](size_t i) const { return (*v_)[i]; }
  cg_symbol *&operator[](size_t i) { return (*v_)[i]; }
  cg_symbol *back() const { return v_->back(); }
  void push_back(cg_symbol *s) {
    if (!v_) v_ = std::make_unique<items>();
    v_->push_back(s);
  }
  void clear() { v_.reset(); }
  // An empty list's iterators are value-initialised: equal, and nothing between them.
  iterator begin() { return v_ ? v_->begin() : iterator(); }
  iterator end() { return v_ ? v_->end() : iterator(); }
  const_iterator begin() const { return v_ ? v_->cbegin() : const_iterator(); }
  const_iterator end() const { return v_ ? v_->cend() : const_iterator(); }
  void erase(iterator first, iterator last) {
    if (v_) v_->erase(first, last);
  }

 private:
  static const items &none() {
    static const items empty;
    return empty;
  }
  std::unique_ptr<items> v_;
};
