// Trees from text: the node sequences of the intermediate code (one token a node, in
// prefix order) and their stored form, and the prefix expression texts of rewrite rules
// and initialisers, whose tokens may also be paths into a context tree.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "nodes.h"

// Tokens of prefix text: runs of non-white characters.
struct token_source {
  virtual ~token_source() = default;
  virtual bool next_token(std::string &token) = 0;  // false at the end
};
struct text_tokens : token_source {
  const char *p;
  explicit text_tokens(const char *text) : p(text) {}
  bool next_token(std::string &token) override;
};

// One token of a node sequence as a node: an identifier (ID of its symbol), a type leaf
// (back-quote or apostrophe), a floating constant (".digits"), an integer constant with
// qualifier letters, or an operator by its spelling (message 730 when unknown). Record
// names are left to the reader: they come back as nodes of their record operator.
cg_node *node_from_token(const std::string &token);

// Prefix expression text; in a token that starts with L, R, N or J, a path into context.
cg_node *parse_expr_text(cg_node *context, token_source &tokens);
cg_node *parse_expr_text(cg_node *context, const char *text);

// One node of a stored sequence: what a tree made from the sequence takes of the token's
// node. A function's statements are kept as read from the reading to the end of the run
// (its trees are made from them again in every round), so they are kept in this form,
// and packed further in a sequence_list, rather than as the token's nodes. What few tokens
// have (a high word, a switch's strategy, a floating value, comment lines, an assembler
// line) lies in a table beside them. The source file is a number in the table of the
// files that stored nodes name (a program reads a few): two bytes rather than a
// pointer's eight. Past the numbers that two bytes hold, a file lies in its node's extras.
struct seq_node {
  uint16_t op = OP_NONE;
  uint16_t file = 0;             // its row of the table of files plus one; 0 when none
  int32_t value = 0;
  int32_t line = 0;
  uint32_t extra = 0;            // its row of the table of extras plus one; 0 when none
  cg_type *type = nullptr;
  cg_symbol *sym = nullptr;
};
static_assert(OP_COUNT <= 0xFFFF, "an operator of a stored node is two bytes");
struct seq_extra {
  int32_t value_high = 0;        // a constant's high word (a negative one's too)
  int32_t label = 0;             // a switch's strategy
  double fvalue = 0;
  const char *file = nullptr;    // a file that the table of files had no number left for
  node_text comment;
  node_text text;                // an assembler line
};
// The extras of a stored node (an empty row when it has none).
const seq_extra &extra_of(const seq_node &n);
// The source file of a stored node (interned, not owned), or null.
const char *file_of(const seq_node &n);
using node_seq = std::vector<seq_node>;
// The stored form of a sequence of token nodes (which stay the caller's).
node_seq stored_sequence(const std::vector<cg_node *> &tokens);

// A function's statements as read, one node sequence each, packed into bytes (packed.h)
// for the time they are kept: a stored node is a few bytes there rather than its 32,
// and the function's statements share one buffer. Each node starts with a byte that
// says which fields follow: the others are zero (value, symbol, extras) or as in the
// node before (line, file, type). A statement is made a node sequence again as it is
// visited, from the first on.
class sequence_list {
 public:
  sequence_list() = default;
  sequence_list(const sequence_list &) = default;
  sequence_list &operator=(const sequence_list &) = default;
  // A list moved from is empty, its count too.
  sequence_list(sequence_list &&o) noexcept { *this = std::move(o); }
  sequence_list &operator=(sequence_list &&o) noexcept {
    if (this != &o) {
      bytes_ = std::move(o.bytes_);
      count_ = std::exchange(o.count_, 0);
      last_ = std::exchange(o.last_, {});
      o.bytes_.clear();
    }
    return *this;
  }

  void push_back(const node_seq &seq);
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The statement at i (a walk from the first: for the odd look, not for loops).
  node_seq operator[](size_t i) const;
  void shrink_to_fit() { bytes_.shrink_to_fit(); }

  // What the node before had, which the next node's fields are told against.
  struct before {
    int64_t line = 0, type = 0, sym = 0, extra = 0;
    uint16_t file = 0;
  };
  // Visits the statements in order; the one visited is valid until the next step.
  class iterator {
   public:
    iterator(const sequence_list &list, size_t at);
    const node_seq &operator*() const { return seq_; }
    iterator &operator++();
    bool operator!=(const iterator &o) const { return at_ != o.at_; }

   private:
    void take();
    const uint8_t *p_;
    size_t at_, count_;
    before last_;
    node_seq seq_;
  };
  iterator begin() const { return iterator(*this, 0); }
  iterator end() const { return iterator(*this, count_); }

 private:
  std::vector<uint8_t> bytes_;
  uint32_t count_ = 0;
  before last_;  // of the last node put
};

// The tree of a node sequence read from an expression record (the vector's nodes stay
// the caller's); null and "bad entry on node sequence" for a record kind inside it.
cg_node *read_node_seq(const node_seq &seq);
cg_node *read_node_seq(const std::vector<cg_node *> &seq);
