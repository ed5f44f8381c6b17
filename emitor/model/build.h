// Node building and constant folding. make_binary is the one way operator nodes are made:
// it attaches the result type, the height, the pending comment and the pointer-target
// bookkeeping, and already drops a few constructs (a "?" with a constant condition, a
// store into an object that is never read). fold_tree evaluates operators over constants
// with the wrap and sign rules of the target sizes; fold_conversion evaluates and narrows
// conversions; convert_like is how the tree stages change a value's type. Trees are also
// made here from text: node sequences of the intermediate code, prefix expression texts
// of rewrite rules and initialisers, and pass-through assembler lines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "nodes.h"

// One message number set by rules that find a constant condition, reported once by the
// simplifier at the end of a tree.
extern int32_t pending_message;

cg_node *make_binary(int32_t op, cg_node *left, cg_node *right = nullptr);
cg_node *convert_like(cg_node *n, cg_node *like);
cg_node *convert_to_type(cg_node *n, cg_type *t);  // convert_like with a TYPE leaf
void fit_const_to_type(const cg_node *type_node, cg_node *c);
cg_node *fold_tree(cg_node *tree);
cg_node *fold_conversion(cg_node *n);
cg_node *substitute_ident(cg_node *n);

bool narrowable_operand(const cg_node *n, int64_t size);
bool const_fits_type(const cg_node *c, const cg_node *typed);
bool const_fits_operand(const cg_node *narrow, const cg_node *c, int32_t op);
int byte_range_class(const cg_node *n);
// The integer type for offsets added to the pointer: by its targets' sizes while the
// pointer analysis runs, else by the pointer's size. Null when no basic type fits.
cg_type *pointer_offset_type(const cg_node *pointer, int arith);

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

// The tree of a node sequence read from an expression record (the vector's nodes stay
// the caller's); null and "bad entry on node sequence" for a record kind inside it.
cg_node *read_node_seq(const std::vector<cg_node *> &seq);

// One line of an assembler record: a comment line (null), or a "[;" node holding it.
extern bool gathering_record;       // a record is being gathered
extern std::string pending_comment; // comment lines waiting for the next node
cg_node *read_expr_line(const std::string &line);
bool referenced_from_asm(const std::string &name);
