#include "stmt.h"

#include <memory>
#include <set>
#include <string>

#include "alert.h"
#include "decl.h"
#include "echo.h"
#include "emit.h"
#include "expr.h"
#include "funchead.h"
#include "lex.h"
#include "optab.h"
#include "osdep.h"
#include "qual.h"
#include "settings.h"
#include "sym.h"
#include "tokens.h"
#include "toplevel.h"

namespace {

struct source_pos {
  const char *file;
  int line;
};

source_pos here() { return {current_file, line_number}; }

// Bits of a statement's result.
enum { USED_CONTINUE = 1 };

// What a statement inside loops and switches jumps to.
struct stmt_context {
  int continue_label = 0;          // 0: not inside a loop
  int break_label = 0;             // 0: not inside a loop or switch
  switch_table *table = nullptr;   // the innermost switch
  bool *break_seen = nullptr;      // set when a break jumps to break_label
};

// The function whose body is being parsed.
struct function_state {
  sym_entry *function = nullptr;
  int end_label = 0;
  bool unreachable = false;    // the statement just parsed cannot fall through
  bool return_exempt = false;  // no messages 343 and 344
  uint8_t label_level = 0;     // the block level of the goto labels
  bool end_of_input_reported = false;
} fn;

// The function-information file.
struct info_state {
  long start_line = 0;
  long end_line = 0;           // 0 while the function's end is not known
  std::set<std::string> bases;  // files already begun in this run
} info;

int parse_statement(const stmt_context &ctx);

// ---- records ----

void write_statement(expr_node *tree, const source_pos *at) {
  if (!tree) return;
  if (at)
    emit_expr_stmt_at(tree, at->file, at->line);
  else
    emit_expr_stmt(tree);
  free_tree(tree);
}

void emit_jump(int label, const source_pos *at = nullptr) {
  write_statement(make_node(T_JUMP, make_number(label), nullptr), at);
}

// A jump on the condition (a copy is written); nothing when there is no condition.
void emit_cond_jump(int label, const expr_node *condition, bool on_truth, const source_pos *at = nullptr) {
  if (!condition) return;
  expr_node *c = copy_tree(condition);
  if (!on_truth) c = make_tree(T_NOT, c, nullptr);
  write_statement(make_tree(T_CJUMP, c, make_number(label)), at);
}

// ---- small pieces of syntax ----

// The token must be there: else the message, and the token read is given back.
bool expect(int token, int number) {
  int t = lex_token();
  if (t == token) return true;
  message(number);
  push_token(t);
  return false;
}

// ";" after a statement: when it is missing, the rest of the statement is skipped.
void statement_done() {
  int t = lex_token();
  if (t == T_SEMI) return;
  message(314);
  push_token(t);
  resync(t);
  t = lex_token();
  if (t != T_SEMI) push_token(t);
}

// After a fault reported inside a statement: its remaining tokens up to the ";".
void skip_statement(int t) {
  push_token(t);
  resync(t);
  t = lex_token();
  if (t != T_SEMI) push_token(t);
}

// "( expression )" of if, while, do and switch.
expr_node *parenthesised_expr() {
  expect(T_LPAREN, 317);
  expr_node *e = parse_expr();
  expect(T_RPAREN, 194);
  return e;
}

bool is_constant(const expr_node *e, int32_t wanted) {
  int32_t v;
  return e && is_integral(e->type) && const_value(e, &v) && v == wanted;
}

const expr_node *past_conversions(const expr_node *e) {
  while (e && e->op == T_CONVERT) e = e->left;
  return e;
}

bool is_constant_operand(const expr_node *e) {
  int32_t v;
  const expr_node *inner = past_conversions(e);
  return e && (const_value(e, &v) || (inner && inner->op == T_FCONST));
}

// A tree kept over the statement that follows it: inner blocks may end meanwhile.
struct held_tree {
  expr_node *tree;
  explicit held_tree(expr_node *t) : tree(t) { sym_hold_tree(tree); }
  ~held_tree() {
    sym_release_tree(tree);
    free_tree(tree);
  }
  held_tree(const held_tree &) = delete;
  held_tree &operator=(const held_tree &) = delete;
};

// ---- blocks ----

// Declarations and statements in any order up to the closing brace, which is left
// unread.
int block_items(const stmt_context &ctx) {
  int result = 0;
  for (;;) {
    flush_source_comments();
    int t = lex_token();
    push_token(t);
    if (t == T_RBRACE) return result;
    if (t == T_EOF) {
      // Once for the function, however many blocks are open.
      if (!fn.end_of_input_reported) message(300);
      fn.end_of_input_reported = true;
      return result;
    }
    if (starts_declaration(t))
      parse_decl_list(C_AUTO);
    else
      result |= parse_statement(ctx);
  }
}

int compound_statement(const stmt_context &ctx) {
  begin_block();
  int result = block_items(ctx);
  if (lex_token() != T_RBRACE) push_token(T_EOF);
  end_block();
  return result;
}

// ---- conditions and loops ----

int if_statement(const stmt_context &ctx) {
  source_pos at = here();
  expr_node *condition = make_condition(parenthesised_expr());
  int skip = new_label();
  emit_cond_jump(skip, condition, false);
  free_tree(condition);
  int result = parse_statement(ctx);
  int t = lex_token();
  if (t != K_ELSE) {
    push_token(t);
    emit_label(skip);
    fn.unreachable = false;
    return result;
  }
  bool first_ends = fn.unreachable;
  int end = new_label();
  emit_jump(end, &at);
  emit_label(skip);
  fn.unreachable = false;
  result |= parse_statement(ctx);
  emit_label(end);
  fn.unreachable = first_ends && fn.unreachable;
  return result;
}

struct loop_labels {
  int top = new_label();
  int next = new_label();  // where continue goes
  int end = new_label();
};

int loop_body(const loop_labels &labels, const stmt_context &outer, bool *break_seen) {
  stmt_context inner{labels.next, labels.end, outer.table, break_seen};
  return parse_statement(inner);
}

int while_statement(const stmt_context &ctx) {
  source_pos at = here();
  expr_node *raw = parenthesised_expr();
  bool forever = is_constant(raw, 1);
  held_tree condition(forever ? (free_tree(raw), nullptr) : make_condition(raw));
  loop_labels labels;
  if (!forever) emit_jump(labels.next);
  emit_label(labels.top);
  bool break_seen = false;
  loop_body(labels, ctx, &break_seen);
  emit_label(labels.next);
  if (forever)
    emit_jump(labels.top, &at);
  else
    emit_cond_jump(labels.top, condition.tree, true, &at);
  emit_label(labels.end);
  fn.unreachable = false;
  return 0;
}

int do_statement(const stmt_context &ctx) {
  loop_labels labels;
  emit_label(labels.top);
  bool break_seen = false;
  if (loop_body(labels, ctx, &break_seen) & USED_CONTINUE) emit_label(labels.next);
  int t = lex_token();
  if (t != K_WHILE) {
    // Without its "while" the condition is not looked for: what follows is the next
    // statement.
    message(319);
    push_token(t);
    emit_label(labels.end);
    fn.unreachable = false;
    return 0;
  }
  expr_node *raw = parenthesised_expr();
  if (!is_constant(raw, 0)) {
    expr_node *condition = make_condition(raw);
    emit_cond_jump(labels.top, condition, true);
    free_tree(condition);
  } else {
    free_tree(raw);
  }
  emit_label(labels.end);
  statement_done();
  fn.unreachable = false;
  return 0;
}

// The for loop's test may be written once at its entry as well as at its bottom: when it
// compares a variable with a constant and the variable is set to a constant first or is
// local.
bool test_at_entry(const expr_node *c, const expr_node *init) {
  if (!c || !op_is_binary(c->op) || op_info(c->op).result_rule != 6) return false;
  const expr_node *var = past_conversions(c->left);
  if (!var || var->op != T_IDENT || !var->sym || !is_constant_operand(c->right)) return false;
  const expr_node *target = init && init->op == T_ASSIGN ? past_conversions(init->left) : nullptr;
  if (target && target->op == T_IDENT && is_constant_operand(init->right)) return true;
  return var->sym->sclass != C_EXTERN && var->sym->sclass != C_STATIC;
}

// The init part of a for loop: a declaration, an expression or nothing, up to its ";".
// Returns the expression (already written) for the entry test, or null.
expr_node *for_init() {
  int t = lex_token();
  push_token(t);
  if (starts_declaration(t)) {
    parse_decl_list(C_AUTO);
    return nullptr;
  }
  expr_node *init = nullptr;
  if (t != T_SEMI) {
    init = parse_expr();
    if (init) emit_expr_stmt(init);
  }
  expect(T_SEMI, 314);
  return init;
}

int for_statement(const stmt_context &ctx) {
  source_pos at = here();
  expect(T_LPAREN, 317);
  begin_block();
  expr_node *init = for_init();
  int t = lex_token();
  push_token(t);
  expr_node *raw = t == T_SEMI ? nullptr : parse_expr();
  expect(T_SEMI, 314);
  t = lex_token();
  push_token(t);
  source_pos step_at = here();
  held_tree step(t == T_RPAREN ? nullptr : parse_expr());
  expect(T_RPAREN, 194);

  bool entry_test = test_at_entry(raw, init);
  free_tree(init);
  held_tree condition(make_condition(raw));
  loop_labels labels;
  int test = 0;
  if (condition.tree && entry_test) {
    emit_cond_jump(labels.top, condition.tree, true, &at);
    emit_jump(labels.end, &at);
  } else if (condition.tree) {
    test = new_label();
    emit_jump(test, &at);
  }
  emit_label(labels.top);
  bool break_seen = false;
  if (loop_body(labels, ctx, &break_seen) & USED_CONTINUE) emit_label(labels.next);
  if (step.tree) emit_expr_stmt_at(step.tree, step_at.file, step_at.line);
  if (!condition.tree) {
    emit_jump(labels.top, &at);
    emit_label(labels.end);
    fn.unreachable = !break_seen;
  } else {
    if (test) emit_label(test);
    emit_cond_jump(labels.top, condition.tree, true, &at);
    emit_label(labels.end);
    fn.unreachable = false;
  }
  end_block();
  return 0;
}

// ---- switch ----

int switch_statement(const stmt_context &ctx) {
  source_pos at = here();
  expr_node *e = parenthesised_expr();
  if (e && !is_integral(e->type)) {
    message(242);
    free_tree(e);
    e = nullptr;
  }
  auto table = std::make_unique<switch_table>();
  table->expr = e;
  table->count = 0;
  table->default_label = 0;
  sym_hold_tree(e);
  int dispatch = new_label(), end = new_label();
  if (e) emit_jump(dispatch);
  bool break_seen = false;
  stmt_context inner{ctx.continue_label, end, table.get(), &break_seen};
  int result = parse_statement(inner);
  bool had_default = table->default_label != 0;
  bool body_ends = fn.unreachable;
  if (e) {
    if (!had_default) table->default_label = static_cast<int16_t>(end);
    emit_jump(end);
    emit_line_info(at.file, at.line);
    emit_label(dispatch);
    emit_switch_record(table.get());
  }
  emit_label(end);
  fn.unreachable = had_default && body_ends && !break_seen;
  for (uint16_t i = 0; i < table->count; i++) {
    sym_release_tree(table->cases[i].value);
    free_tree(table->cases[i].value);
  }
  sym_release_tree(e);
  free_tree(e);
  return result;
}

// The controlling value is promoted: a case that the type narrower than int cannot hold
// is never taken (it must not wrap onto one it can hold).
bool never_matches(const expr_node *value, const type_desc &control) {
  int32_t v;
  if (!is_integral(control) || !const_value(value, &v)) return false;
  uint32_t code = type_resolve(&control)->code;
  if (code == TY_ENUM || (code != TY_BIT && type_code_size(code) >= type_code_size(TY_INT))) return false;
  return fit_constant(v, control) != v;
}

// "case v :", after the keyword.
void case_label(const stmt_context &ctx) {
  expr_node *value = parse_const_expr(EC_CONST, nullptr);
  expect(T_COLON, 320);
  fn.unreachable = false;
  switch_table *table = ctx.table;
  if (!table) {
    message(246);
    free_tree(value);
    return;
  }
  int label = new_label();
  emit_label(label);
  if (table->count >= MAX_SWITCH_CASES) {
    message(308);
    free_tree(value);
    return;
  }
  if (!value || !table->expr || !is_constant_tree(value)) {
    free_tree(value);
    return;
  }
  if (never_matches(value, table->expr->type)) {
    free_tree(value);
    return;
  }
  expr_node *converted = convert_for_init(value, table->expr->type);
  if (!converted) return;
  sym_hold_tree(converted);
  table->cases[table->count++] = {converted, static_cast<int16_t>(label)};
}

void default_label(const stmt_context &ctx) {
  expect(T_COLON, 320);
  fn.unreachable = false;
  if (!ctx.table) {
    message(245);
    return;
  }
  if (ctx.table->default_label) {
    message(244);
    return;
  }
  int label = new_label();
  emit_label(label);
  ctx.table->default_label = static_cast<int16_t>(label);
}

// ---- jumps ----

// break and continue: a jump to the label of the enclosing loop or switch.
void jump_out(int label, bool *break_seen) {
  if (!label) {
    message(243);
  } else {
    emit_jump(label);
    fn.unreachable = true;
    if (break_seen) *break_seen = true;
  }
  statement_done();
}

// The goto label of that name in the function's label scope, entered on first sight.
sym_entry *declare_goto_label(const char *name) {
  sym_entry *s = sym_find_class(name, C_LABEL);
  if (!s) {
    label_mode = true;
    s = sym_find_symbol(name);
    label_mode = false;
  }
  if (!s) s = sym_enter(name);
  if (s->sclass == C_NONE) {
    s = sym_declare(s, C_LABEL, nullptr, nullptr);
    sym_set_level(s, fn.label_level);
  }
  return s;
}

void goto_statement() {
  int t = lex_token();
  if (t != T_IDENT) {
    message(321);
    push_token(t);
    statement_done();
    return;
  }
  sym_entry *label = declare_goto_label(ident);
  label->flags |= SF_REFERENCED;
  emit_jump(label->label);
  fn.unreachable = true;
  statement_done();
}

void define_goto_label(const std::string &name) {
  sym_entry *label = declare_goto_label(name.c_str());
  if (label->flags & SF_DEFINED) {
    message(247, name);
  } else {
    sym_define(label);
  }
  emit_label(label->label);
  fn.unreachable = false;
}

// asm("<text>") after return: the assembler text gives the value.
void return_asm() {
  int t = lex_token();
  if (t != T_LPAREN) {
    message(317);
    push_token(t);
    return;
  }
  if ((t = lex_token()) != T_STRING) {
    message(318);
    push_token(t);
    return;
  }
  std::string text = tok.bytes;
  expect(T_RPAREN, 194);
  emit_asm_lines(text.c_str());
}

void return_statement() {
  int t = lex_token();
  if (t == T_SEMI) {
    if (!fn.return_exempt) message(344);
    push_token(t);
  } else if (t == K_ASM) {
    return_asm();
    fn.return_exempt = false;
  } else {
    push_token(t);
    type_desc result = type_deref(*type_resolve(&fn.function->type));
    write_statement(make_return(parse_expr(), result), nullptr);
    fn.return_exempt = false;
  }
  write_statement(make_node(T_END_JUMP, make_number(fn.end_label), nullptr), nullptr);
  fn.unreachable = true;
  statement_done();
}

// __builtin_enum_label("prefix", n) as a statement: a global assembler label.
void enum_label_statement() {
  int t;
  if ((t = lex_token()) != T_LPAREN) return message(317), skip_statement(t);
  if ((t = lex_token()) != T_STRING) return message(318), skip_statement(t);
  std::string prefix = tok.bytes;
  if ((t = lex_token()) != T_COMMA) return message(372), skip_statement(t);
  if ((t = lex_token()) != T_ICONST) return message(265), skip_statement(t);
  int32_t n = tok.ival;
  expect(T_RPAREN, 194);
  emit_global_label(prefix.c_str(), n);
  statement_done();
}

void expression_statement(sym_entry *first) {
  expr_node *e = first ? parse_expr_after(first) : parse_expr();
  if (e) emit_expr_stmt(e);
  free_tree(e);
  statement_done();
}

// ---- one statement ----

// Labels in front of a statement: case, default and goto labels. Returns the first token
// of the statement itself; an identifier that is no label is left in *first.
int statement_labels(const stmt_context &ctx, int t, sym_entry **first, bool *labelled) {
  for (;;) {
    if (t == K_CASE) {
      case_label(ctx);
    } else if (t == K_DEFAULT) {
      default_label(ctx);
    } else if (t == T_IDENT && !starts_declaration(t)) {
      sym_entry *name = tok.sym;
      std::string text = ident;
      int next = lex_token();
      if (next != T_COLON) {
        push_token(next);
        *first = name;
        return t;
      }
      define_goto_label(text);
    } else {
      return t;
    }
    *labelled = true;
    flush_source_comments();
    t = lex_token();
  }
}

bool may_be_unreachable(int t) { return t != T_SEMI && t != T_LBRACE; }

namespace {
// Statements inside statements recurse, and every block takes a scope level: the nesting
// stops well before either runs out.
enum { MAX_STATEMENT_DEPTH = 120 };
int statement_depth = 0;

struct statement_guard {
  statement_guard() {
    if (++statement_depth > MAX_STATEMENT_DEPTH) message(1574, static_cast<int>(MAX_STATEMENT_DEPTH));
  }
  ~statement_guard() { statement_depth--; }
};
}  // namespace

int parse_statement(const stmt_context &ctx) {
  statement_guard guard;
  flush_source_comments();
  sym_entry *first = nullptr;
  bool labelled = false;
  int t = statement_labels(ctx, lex_token(), &first, &labelled);
  if (labelled && t == T_RBRACE) {
    // A label closing its block labels an empty statement.
    push_token(t);
    return 0;
  }
  if (fn.unreachable && may_be_unreachable(t)) {
    message(345);
    fn.unreachable = false;
  }
  if (first) {
    expression_statement(first);
    return 0;
  }
  switch (t) {
    case T_SEMI: return 0;
    case T_LBRACE: return compound_statement(ctx);
    case K_IF: return if_statement(ctx);
    case K_WHILE: return while_statement(ctx);
    case K_DO: return do_statement(ctx);
    case K_FOR: return for_statement(ctx);
    case K_SWITCH: return switch_statement(ctx);
    case K_BREAK: jump_out(ctx.break_label, ctx.break_seen); return 0;
    case K_CONTINUE: jump_out(ctx.continue_label, nullptr); return ctx.continue_label ? USED_CONTINUE : 0;
    case K_GOTO: goto_statement(); return 0;
    case K_RETURN: return_statement(); return 0;
    case K_ASM: parse_asm_statement(); return 0;
    case T_ENUM_LABEL: enum_label_statement(); return 0;
    case K_ELSE: message(248); return 0;
  }
  if (starts_declaration(t)) {
    message(249);
    push_token(t);
    parse_decl_list(C_AUTO);
    return 0;
  }
  push_token(t);
  expression_statement(nullptr);
  return 0;
}

// ---- the function-information file ----

bool info_wanted() { return !settings.fi_path.empty() && is_directory(settings.fi_path); }

// "<dir>/<base>.fi" for the current source file: its name without directories and
// without the part from its last ".".
std::string info_file_name(std::string *base) {
  std::string name = path_tail(current_file ? current_file : "");
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  *base = name;
  return path_join(settings.fi_path, name + ".fi");
}

bool is_interrupt_function(const sym_entry *s) {
  return s && special.interrupt && (s->type.quals & special.interrupt);
}

}  // namespace

void write_function_info(const char *name) {
  if (!info_wanted()) return;
  std::string base, path = info_file_name(&base);
  if (base.empty()) return;
  bool first = info.bases.insert(base).second;
  FILE *f = fopen(path.c_str(), first ? "w" : "a");
  if (!f) return;
  if (name) {
    fprintf(f, "%s %d\n", name, line_number);
  } else if (!info.end_line) {
    const char *function = fn.function ? fn.function->name : "";
    fprintf(f, "%s%s %ld %u\n", is_interrupt_function(fn.function) ? "!" : "", function, info.start_line,
            static_cast<unsigned>(emit_last_line()));
  } else {
    fprintf(f, "%ld\n", info.end_line);
  }
  fclose(f);
}

void stmt_reset() {
  statement_depth = 0;
  fn = function_state{};
  info = info_state{};
}

void parse_function_body(sym_entry *function, sym_entry *params, bool return_exempt) {
  fn = function_state{};
  fn.function = function;
  fn.return_exempt = return_exempt;
  if (settings.main_exit && is_main(function)) emit_pragma(decl_stream, "mainexit");
  begin_block();
  emit_function_label(function);
  if (settings.shroud) emit_asm_lines("opt nolist");
  parse_local_decls(CTX_OLD_PARAMS);
  begin_function_parameters(function, params);
  bool has_body = expect(T_LBRACE, 315);

  emit_function_start();
  fn.label_level = block_level;
  info.start_line = line_number;
  info.end_line = 0;
  if (has_body) parse_local_decls(C_AUTO);
  write_function_info(nullptr);
  fn.end_label = new_label();
  if (has_body) {
    block_items(stmt_context{});
    if (lex_token() != T_RBRACE) push_token(T_EOF);
    if (!fn.unreachable && !fn.return_exempt) message(343);
  }
  if (settings.shroud) emit_asm_lines("opt list");
  emit_end_label(fn.end_label);
  info.end_line = line_number;
  write_function_info(nullptr);
  end_block();
  fn = function_state{};
}
