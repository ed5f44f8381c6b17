/*
 * Builds, on first use, a table indexed by operator code that holds each operator's spelling,
 * precedence, flags, operand-rule word and result rule, and op_info reads rows from it. rows lists
 * only the codes that have entries. table copies them into a dense array for codes from T_END_MARK
 * up to T_OP_LIMIT, and op_info maps codes outside that range to an empty row, so op_is_leaf and
 * op_is_binary always get a row to test.
 */
#include "optab.h"

#include "tokens.h"

namespace {

// Short aliases for the op_flag bits, combined with | in the rows below.
constexpr uint8_t L = OF_LEAF, B = OF_BINARY, BI = OF_BIT_TO_INT, RI = OF_RIGHT_INT, KB = OF_KEEP_BIT;

// Pairing each row with its code lets the list be written in any order.
struct row_init {
  int code;
  op_row row;
};

// Spelling, precedence, flags, operand-rule word, result rule.
const row_init rows[] = {
    {T_END_MARK, {"", 0, 0, 0, 0}},
    {T_LPAREN, {"(", 30, B, 0x0200, 3}},
    {T_IDENT, {"", 0, L, 0, 0}},
    {T_ICONST, {"", 0, L, 0, 0}},
    {T_FCONST, {"", 0, L, 0, 0}},
    {T_STRING, {"", 0, L, 0, 0}},
    {T_TYPE, {"", 0, L, 0, 0}},
    {T_DOT, {".", 30, B, 0x0A00, 2}},
    {T_NUMBER, {"", 0, L, 0, 0}},
    {T_DEREF, {"*U", 28, BI, 0x3200, 3}},
    {T_ADDR, {"&U", 28, BI, 0x2200, 4}},
    {T_NEG, {"-U", 28, BI, 0x4030, 1}},
    {T_PLUS_U, {"+U", 28, BI, 0x4030, 1}},
    {T_NOT, {"!", 28, BI | KB, 0x0002, 6}},
    {T_TILDE, {"~", 28, BI, 0x4020, 1}},
    {T_INTERNAL1, {"", 0, L, 0, 0}},
    {T_INTERNAL2, {"", 0, L, 0, 0}},
    {T_SIZEOF, {"#", 28, 0, 0x0300, 8}},
    {T_CAST, {"", 28, 0, 0, 0}},
    {T_STAR, {"*", 26, B, 0x0070, 1}},
    {T_AMP, {"&", 17, B | KB, 0x0060, 1}},
    {T_MINUS, {"-", 24, B, 0x007C, 1}},
    {T_PLUS, {"+", 24, B, 0x0074, 1}},
    {T_SLASH, {"/", 26, B, 0x0070, 1}},
    {T_PERCENT, {"%", 26, B, 0x0060, 1}},
    {T_SHR, {">>", 22, B | RI, 0x4020, 1}},
    {T_SHL, {"<<", 22, B | RI, 0x4020, 1}},
    {T_LT, {"<", 20, B, 0x10F8, 6}},
    {T_GT, {">", 20, B, 0x10F8, 6}},
    {T_LE, {"<=", 20, B, 0x10F8, 6}},
    {T_GE, {">=", 20, B, 0x10F8, 6}},
    {T_EQ, {"==", 18, B | KB, 0x90F8, 6}},
    {T_NE, {"!=", 18, B | KB, 0x90F8, 6}},
    {T_XOR, {"^", 16, B | KB, 0x0060, 1}},
    {T_OR, {"|", 15, B | KB, 0x0060, 1}},
    {T_ANDAND, {"&&", 14, B | KB, 0x0003, 6}},
    {T_OROR, {"||", 13, B | KB, 0x0003, 6}},
    {T_QUEST, {"?", 12, B | BI, 0x0002, 2}},
    {T_COLON, {":", 6, B, 0x92F8, 9}},
    {T_ASSIGN, {"=", 10, B | BI | KB, 0x2600, 1}},
    {T_ADD_ASSIGN, {"=+", 10, B | BI, 0x2434, 1}},
    {T_INC, {"++", 0, B | BI, 0x2434, 1}},
    {T_SUB_ASSIGN, {"=-", 10, B | BI, 0x2434, 1}},
    {T_DEC, {"--", 0, B | BI, 0x2434, 1}},
    {T_MUL_ASSIGN, {"=*", 10, B | BI, 0x2430, 1}},
    {T_DIV_ASSIGN, {"=/", 10, B | BI, 0x2030, 1}},
    {T_MOD_ASSIGN, {"=%", 10, B | BI, 0x2020, 1}},
    {T_SHR_ASSIGN, {"=>>", 10, B | BI | RI, 0x2020, 1}},
    {T_SHL_ASSIGN, {"=<<", 10, B | BI | RI, 0x2020, 1}},
    {T_AND_ASSIGN, {"=&", 10, B | BI | KB, 0x2420, 1}},
    {T_XOR_ASSIGN, {"=^", 10, B | BI | KB, 0x2420, 1}},
    {T_OR_ASSIGN, {"=|", 10, B | BI | KB, 0x2420, 1}},
    {T_COMMA, {",", 7, B, 0x0200, 7}},
    {T_SEQ, {";", 7, B, 0x0200, 2}},
    {T_ARROW, {"", 30, B, 0, 0}},
    {T_LBRACKET, {"", 30, B, 0, 0}},
    {T_RBRACKET, {"", 0, 0, 0, 0}},
    {T_RPAREN, {"", 0, 0, 0, 0}},
    {T_NOARGS, {"..", 0, 0, 0, 0}},
    {T_RETURN, {")", 0, 0, 0x0200, 7}},
    {T_JUMP, {"$U", 0, 0, 0x0200, 7}},
    {T_CJUMP, {"$", 0, B, 0x0002, 7}},
    {T_CONVERT, {"->", 0, B, 0x0880, 2}},
    {T_AT, {"@", 0, B, 0x0480, 7}},
    {T_VARARGS, {"(.", 0, 0, 0x0200, 3}},
    {T_CALL1, {"(1", 30, 0, 0x0200, 3}},
    {T_CALL2, {"(2", 30, 0, 0x0200, 3}},
    {T_CALL3, {"(3", 30, 0, 0x0200, 3}},
    {T_CALL4, {"(4", 30, 0, 0x0200, 3}},
    {T_END_JUMP, {"$UE", 0, 0, 0x0200, 7}},
    {T_COPY, {":=", 10, B | KB, 0x0F00, 1}},
    {T_ITTYPE, {"#T", 28, 0, 0x0300, 8}},
};

struct table {
  // One slot for each code from T_END_MARK up to, but not including, T_OP_LIMIT.
  op_row by_code[T_OP_LIMIT - T_END_MARK];
  table() {
    // Every slot starts empty, so a code without a listed row has spelling "", precedence 0 and no
    // flags. If a code were listed twice, the later row would win.
    for (op_row &r : by_code) r = {"", 0, 0, 0, 0};
    for (const row_init &r : rows) by_code[r.code - T_END_MARK] = r.row;
  }
};

}  // namespace

const op_row &op_info(uint32_t code) {
  // The table is built once, on the first call; C++ makes the initialization of a function-local
  // static thread-safe.
  static const table t;
  static const op_row none = {"", 0, 0, 0, 0};
  // Codes outside the table get the shared empty row instead of an index outside the array.
  if (code < T_END_MARK || code >= T_OP_LIMIT) return none;
  return t.by_code[code - T_END_MARK];
}
