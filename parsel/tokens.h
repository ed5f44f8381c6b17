// Token codes of the lexer. The punctuators carry the operator codes of the intermediate
// code (the operator table), so an operator token needs no translation; the identifier and
// constant tokens are leaf rows of the same table. Keywords are numbered alphabetically
// from `asm`, which puts the storage-class keywords on the symbol class values
// (auto 21, extern 31, register 38, static 43, typedef 46).
#pragma once

enum token_code : int {
  T_NONE = 0,
  T_EOF = 1,
  T_SEMI = 2,
  T_LBRACE = 3,
  T_RBRACE = 4,
  T_ELLIPSIS = 5,
  T_QUALIFIER = 16,   // a qualifier word; value: its bit
  T_USERQUAL = 17,    // a user qualifier (inside __attribute__); value: its bits and row
  T_UNIQUE_ID = 18,   // __builtin_unique_id (-RI)
  T_ENUM_LABEL = 19,  // __builtin_enum_label (-RI)

  // Keywords, alphabetical.
  K_ASM = 20, K_AUTO, K_BREAK, K_CASE, K_CHAR, K_CONTINUE, K_DEFAULT, K_DO, K_DOUBLE,
  K_ELSE, K_ENUM, K_EXTERN, K_FLOAT, K_FOR, K_GOTO, K_IF, K_INT, K_LONG, K_REGISTER,
  K_RETURN, K_SHORT, K_SIGNED, K_SIZEOF, K_STATIC, K_STRUCT, K_SWITCH, K_TYPEDEF,
  K_UNION, K_UNSIGNED, K_VOID, K_WHILE,
  K_BIT = 51,    // with -B
  K_SFR = 52,    // sfr, sfr16, sbit: when the __sfr qualifier is defined
  K_SFR16 = 53,
  K_SBIT = 54,
  K_BOOL = 55,   // _Bool: an unsigned char that every value is converted to 0 or 1 for

  // Operator-table rows (60..139): leaves and operators.
  T_END_MARK = 60,
  T_LPAREN = 61,     // "(" call
  T_IDENT = 62,      // identifier leaf; value: its symbol
  T_ICONST = 63,     // integer constant leaf
  T_FCONST = 64,     // floating constant leaf
  T_STRING = 65,     // string literal leaf
  T_TYPE = 66,       // type leaf
  T_DOT = 67,
  T_NUMBER = 68,     // plain number leaf (member positions, label numbers)
  T_DEREF = 69, T_ADDR = 70, T_NEG = 71, T_PLUS_U = 72, T_NOT = 73, T_TILDE = 74,
  T_INTERNAL1 = 77, T_INTERNAL2 = 78,  // internal leaves, never written
  T_SIZEOF = 79,     // "#"
  T_CAST = 80,
  T_STAR = 81, T_AMP = 82, T_MINUS = 83, T_PLUS = 84, T_SLASH = 85, T_PERCENT = 86,
  T_SHR = 87, T_SHL = 88, T_LT = 89, T_GT = 90, T_LE = 91, T_GE = 92, T_EQ = 93,
  T_NE = 94, T_XOR = 95, T_OR = 96, T_ANDAND = 97, T_OROR = 98, T_QUEST = 99,
  T_COLON = 100, T_ASSIGN = 101,
  T_ADD_ASSIGN = 102,  // "=+" (also prefix increment)
  T_INC = 103,         // "++" (postfix increment)
  T_SUB_ASSIGN = 104,  // "=-" (also prefix decrement)
  T_DEC = 105,         // "--" (postfix decrement)
  T_MUL_ASSIGN = 106, T_DIV_ASSIGN = 107, T_MOD_ASSIGN = 108, T_SHR_ASSIGN = 109,
  T_SHL_ASSIGN = 110, T_AND_ASSIGN = 111, T_XOR_ASSIGN = 112, T_OR_ASSIGN = 113,
  T_COMMA = 114,       // "," argument separator
  T_SEQ = 115,         // ";" comma operator
  T_ARROW = 116,       // "->" member through a pointer (rewritten by the parser)
  T_LBRACKET = 117,
  T_RBRACKET = 118,
  T_RPAREN = 119,
  T_NOARGS = 121,      // ".."
  T_RETURN = 122,      // ")"
  T_JUMP = 123,        // "$U"
  T_CJUMP = 124,       // "$"
  T_CONVERT = 125,     // "->"
  T_AT = 126,          // "@"
  T_VARARGS = 129,     // "(."
  T_CALL1 = 130, T_CALL2, T_CALL3, T_CALL4,  // "(1".."(4"
  T_END_JUMP = 134,    // "$UE"
  T_COPY = 135,        // ":="
  T_ITTYPE = 136,      // "#T" (__builtin_ittype)
  T_OP_LIMIT = 140,
};

inline bool is_operator_row(int code) { return code >= T_END_MARK && code < T_OP_LIMIT; }
