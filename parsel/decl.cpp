// Declaration specifiers: storage classes, type words and their combinations, qualifier
// words, typedef names, and the struct, union and enum specifiers with their bodies.
#include "decl.h"

#include "alert.h"
#include "emit.h"
#include "expr.h"
#include "lex.h"
#include "qual.h"
#include "settings.h"
#include "sym.h"
#include "tokens.h"

namespace {

struct spec_state {
  uint32_t code = 0;
  int longs = 0, shorts = 0;
  bool is_unsigned = false, is_signed = false;
  int sclass = 0;
  bool register_kw = false;
  type_desc quals;  // collects the qualifier words (type_add_qualifiers reports repeats)
  type_desc typedef_type;
  bool from_typedef = false;
  sym_entry *typedef_sym = nullptr;
};

bool is_storage_class(int t) {
  return t == K_AUTO || t == K_EXTERN || t == K_REGISTER || t == K_STATIC || t == K_TYPEDEF;
}

bool is_type_word(int t) {
  switch (t) {
    case K_CHAR: case K_INT: case K_FLOAT: case K_DOUBLE: case K_VOID: case K_BIT: case K_LONG: case K_SHORT:
    case K_SIGNED: case K_UNSIGNED: case K_STRUCT: case K_UNION: case K_ENUM: case K_SFR: case K_SFR16:
    case K_SBIT: case K_BOOL:
      return true;
  }
  return false;
}

// After a type word, `bit` is the name being declared ("unsigned char i, bit;"), as C
// reads a typedef name there; signed and unsigned count, since "unsigned bit" names no
// other type.
bool type_word_seen(const spec_state &s) {
  return s.code || s.longs || s.shorts || s.is_signed || s.is_unsigned;
}

void set_code(spec_state &s, uint32_t code) {
  if (s.code) message(269);
  s.code = code;
  s.from_typedef = false;
}

// The message for a tag of one kind used as another: by the kind it already is.
int other_kind_message(const sym_entry *tag) {
  return tag->sclass == C_UNION ? 980 : tag->sclass == C_STRUCT ? 979 : 978;
}

// Reads a tag name (or none) in tag mode; the token after it is left unread.
sym_entry *read_tag(bool *named) {
  tag_mode = true;
  int t = lex_token();
  sym_entry *tag = t == T_IDENT ? tok.sym : nullptr;
  // A name that is only used so far (the function being declared in
  // "struct s *s(struct s *p)") hides no tag of its name.
  if (tag && tag->sclass == C_NONE) {
    if (sym_entry *declared = sym_find_declared(ident)) tag = declared;
  }
  tag_mode = false;
  *named = t == T_IDENT;
  if (!tag) push_token(t);
  return tag;
}

// A tag for a definition at this level: the one found, or a new one hiding an outer tag.
sym_entry *declare_tag(sym_entry *tag, int sclass) {
  tag_mode = true;
  sym_entry *s = sym_declare(tag, sclass, nullptr, nullptr);
  tag_mode = false;
  return s;
}

// The token after a tag's name is read before a new tag is declared: when it is the same
// name ("typedef struct s s;"), it was given the record that has just become the tag.
// Tags are a name space of their own, so the identifier is looked up again.
void lookup_again(int t, const sym_entry *tag) {
  if (t != T_IDENT || tok.sym != tag) return;
  sym_entry *s = sym_find_symbol(ident);
  tok.sym = s ? s : sym_enter(ident);
}

sym_entry *anonymous_tag(int sclass) {
  sym_entry *s = new_anon_symbol();
  return sym_declare(s, sclass, nullptr, nullptr);
}

void skip_to_member_end() {
  int t;
  while ((t = lex_token()) != T_SEMI && t != T_RBRACE && t != T_EOF) {
  }
  if (t != T_SEMI) push_token(t);
}

// A bit-field after a member declarator (or alone). A plain int field is unsigned; one
// written `signed` holds negative values.
void make_bit_field(sym_entry *member, bool signed_kw) {
  type_desc &t = member->type;
  bool anonymous = sym_is_anonymous(member);
  bool keep_sign = signed_kw && !t.ptr_levels && t.kind == KIND_PLAIN && (t.code == TY_INT || t.code == TY_CHAR);
  if (!keep_sign && !t.ptr_levels && t.kind == KIND_PLAIN && t.code < TY_FLOAT && t.code != TY_BIT && !(t.code & 1)) {
    if (!anonymous) message(369);
    t.code |= 1;
  }
  int32_t width = 0;
  if (!parse_int_constant(&width, 265)) width = 0;
  member->flags |= SF_BITFIELD;
  member->width = static_cast<uint16_t>(width < 0 ? 0 : width);
  bool plain = !t.ptr_levels && t.kind == KIND_PLAIN;
  uint32_t mode = settings.byte_bitfields;
  if (mode == 1 || (mode == 2 && width < 9)) {
    if (plain && (t.code == TY_UCHAR || t.code == TY_UINT))
      t.code = TY_UCHAR;
    else if (keep_sign)
      t.code = TY_CHAR;
    else
      message(264);
  } else if (!plain || (t.code != TY_UINT && !keep_sign)) {
    message(264);
  }
}

// The member declarations of a struct or union body, after "{".
void parse_members(sym_entry *tag, bool link) {
  sym_entry *last = tag;
  uint16_t position = 0;
  for (;;) {
    int t = lex_token();
    if (t == T_RBRACE || t == T_EOF) {
      if (t == T_EOF) message(316);
      break;
    }
    push_token(t);
    specifiers spec = parse_specifiers(CTX_MEMBER);
    for (;;) {
      t = lex_token();
      sym_entry *m = nullptr;
      push_token(t);
      if (t != T_COLON) {
        m = complete_declarator(spec, CTX_MEMBER, tag, 0).sym;
      } else {
        sym_entry *anon = new_anon_symbol();
        m = sym_declare(anon, C_MEMBER, &spec.type, tag);
      }
      if (m && is_function(m->type)) message(263);
      t = lex_token();
      if (m && t == T_COLON) {
        make_bit_field(m, spec.signed_kw);
        t = lex_token();
      }
      if (m && link) {
        sym_define(m);
        member_list_check(tag->next, m);
        m->position = position++;
        last->next = m;
        last = m;
      }
      if (t != T_COMMA) break;
    }
    if (t == T_SEMI) continue;
    message(314);
    push_token(t);
    skip_to_member_end();
  }
  if (link) last->next = tag;
}

sym_entry *parse_struct_body(int sclass) {
  bool named;
  sym_entry *tag = read_tag(&named);
  int t = lex_token();
  if (!named) {
    if (t != T_LBRACE) {
      message(323);
      push_token(t);
      return nullptr;
    }
    tag = anonymous_tag(sclass);
  } else if (tag->sclass != C_NONE && tag->sclass != sclass) {
    // A tag of another kind: this specifier gets a tag of its own.
    message(other_kind_message(tag));
    tag = anonymous_tag(sclass);
  } else if (tag->sclass == C_NONE || (tag->level != block_level && (t == T_LBRACE || t == T_SEMI))) {
    bool fresh = tag->sclass == C_NONE;
    tag = declare_tag(tag, sclass);
    if (fresh && t != T_LBRACE) emit_struct(tag, sclass == C_UNION);
    lookup_again(t, tag);
  }
  tag->flags |= SF_REFERENCED;
  if (t != T_LBRACE) {
    push_token(t);
    return tag;
  }
  bool link = true;
  if ((tag->flags & SF_DEFINED) && !(tag->flags & SF_NEVER_DEFINED)) {
    message(262, tag->name);
    link = false;
  }
  parse_members(tag, link);
  if (link) sym_define(tag);
  return tag;
}

// The enumerators of an enum tag, after "{".
void parse_enumerators(sym_entry *tag) {
  sym_entry *last = tag;
  int32_t value = 0;
  uint16_t position = 0;
  type_desc t = basic_type(TY_ENUM);
  t.base = tag;
  for (;;) {
    int tk = bit_as_identifier(lex_token());
    if (tk == T_RBRACE) break;
    if (tk != T_IDENT) {
      message(321);
      message(316);
      push_token(tk);
      skip_to_semicolon();
      break;
    }
    sym_entry *c = sym_declare(tok.sym, C_ENUM_CONST, &t, tag);
    tk = lex_token();
    if (tk == T_ASSIGN) {
      int32_t v;
      if (parse_int_constant(&v, 991)) value = v;
      tk = lex_token();
    }
    c->value = value;
    c->position = position++;
    c->owner = tag;
    sym_define(c);
    last->next = c;
    last = c;
    if (tk == T_COMMA) {
      value = static_cast<int32_t>(static_cast<uint32_t>(value) + 1);
      continue;
    }
    if (tk == T_RBRACE) break;
    message(316);
    push_token(tk);
    skip_to_semicolon();
    break;
  }
  last->next = tag;
  emit_enum(tag);
}

sym_entry *parse_enum() {
  bool named;
  sym_entry *tag = read_tag(&named);
  int t = lex_token();
  if (t != T_LBRACE) {
    push_token(t);
    if (!named) {
      message(322);
      return nullptr;
    }
    if (tag->sclass != C_ENUM || !(tag->flags & SF_DEFINED)) {
      message(260, tag->name);
      if (tag->sclass == C_NONE) {
        tag = declare_tag(tag, C_ENUM);
        lookup_again(t, tag);
      }
    }
    if (tag->sclass != C_ENUM) tag = anonymous_tag(C_ENUM);
    tag->flags |= SF_REFERENCED;
    return tag;
  }
  if (!named) {
    tag = anonymous_tag(C_ENUM);
  } else if (tag->sclass == C_STRUCT || tag->sclass == C_UNION) {
    message(other_kind_message(tag));
    tag = anonymous_tag(C_ENUM);
  } else if (tag->sclass == C_ENUM && (tag->flags & SF_DEFINED) && tag->level == block_level) {
    message(1348, tag->name, tag->file ? tag->file : "", static_cast<unsigned>(tag->line));
    tag = anonymous_tag(C_ENUM);
  } else {
    tag = declare_tag(tag, C_ENUM);
  }
  sym_define(tag);
  tag->flags |= SF_REFERENCED;
  parse_enumerators(tag);
  return tag;
}

// A typedef name in the specifiers.
void typedef_name(spec_state &s, sym_entry *td) {
  td->flags |= SF_REFERENCED;
  const type_desc &t = td->type;
  bool derived = t.kind != KIND_PLAIN;
  if ((s.quals.quals && derived) || t.ptr_levels) {
    s.typedef_type = type_desc{};
    s.typedef_type.code = TY_TYPEDEF;
    s.typedef_type.base = td;
  } else {
    type_copy(&t, &s.typedef_type);
    if (!(t.code & 1) && !s.is_unsigned) s.is_signed = true;
  }
  s.code = s.typedef_type.code;
  s.from_typedef = true;
  s.typedef_sym = td;
}

void storage_class(spec_state &s, int t, int context) {
  bool allowed = context != CTX_MEMBER;
  if (!allowed) {
    message(266);
    return;
  }
  if (t == K_AUTO && block_level == 0 && context != CTX_PROTO && context != CTX_PROTO_OLD) message(267);
  if (t == K_REGISTER) {
    s.register_kw = true;
    return;
  }
  if (s.sclass && s.sclass != t) message(268);
  s.sclass = t;
}

// Long, short, signed and unsigned applied to the type code.
uint32_t combine_words(spec_state &s) {
  uint32_t code = s.code ? s.code : TY_INT;
  if (s.from_typedef && !s.longs && !s.shorts && !s.is_unsigned) return code;
  if (s.longs && s.shorts && !settings.int24) message(269);
  if (s.longs) {
    if (code == TY_FLOAT) {
      if (settings.strict) message(271); else code = TY_DOUBLE;
    } else if (code == TY_INT) {
      if (settings.long_long && (s.longs >= 2 || s.shorts)) code = TY_LLONG;
      else if (s.shorts) code = TY_INT24;
      else code = TY_LONG;
    } else if (code != TY_DOUBLE) {
      message(271);
    }
  } else if (s.shorts) {
    if (code == TY_INT) code = TY_SHORT; else message(272);
  }
  if (s.is_signed && s.is_unsigned && !s.from_typedef) message(273);
  if (s.is_unsigned) {
    if (code > TY_UINDEX) message(274);
    else if (code != TY_BIT) code |= 1;
  } else if (!s.is_signed && code == TY_CHAR && settings.unsigned_char) {
    code = TY_UCHAR;
  }
  return code;
}

bool is_parameter_context(int context) {
  return context == CTX_OLD_PARAMS || context == CTX_PROTO || context == CTX_PROTO_OLD || context == CTX_PARAM;
}

}  // namespace

bool starts_declaration(int t) {
  if (is_storage_class(t) || is_type_word(t) || t == T_QUALIFIER || t == T_USERQUAL) return true;
  return t == T_IDENT && tok.sym && tok.sym->sclass == C_TYPEDEF;
}

specifiers parse_specifiers(int context) {
  spec_state s;
  specifiers out;
  sym_entry *base = nullptr;
  bool named_type = false;
  int t;
  for (;;) {
    t = lex_token();
    if (is_storage_class(t)) {
      storage_class(s, t, context);
      continue;
    }
    switch (t) {
      case K_CHAR: set_code(s, TY_CHAR); named_type = true; continue;
      case K_INT: set_code(s, TY_INT); named_type = true; continue;
      case K_FLOAT: set_code(s, TY_FLOAT); named_type = true; continue;
      case K_DOUBLE: set_code(s, TY_DOUBLE); named_type = true; continue;
      case K_VOID: set_code(s, TY_VOID); named_type = true; continue;
      case K_BOOL:
        set_code(s, TY_CHAR);
        s.is_unsigned = out.boolean = true;
        named_type = true;
        continue;
      case K_BIT:
        if (!type_word_seen(s)) {
          set_code(s, TY_BIT);
          named_type = true;
          continue;
        }
        t = bit_as_identifier(t);
        break;
      case K_LONG: s.longs++; named_type = true; continue;
      case K_SHORT: s.shorts++; named_type = true; continue;
      case K_SIGNED: s.is_signed = out.signed_kw = true; named_type = true; continue;
      case K_UNSIGNED: s.is_unsigned = true; named_type = true; continue;
      case K_STRUCT: case K_UNION:
        base = parse_struct_body(t == K_STRUCT ? C_STRUCT : C_UNION);
        set_code(s, t == K_STRUCT ? TY_STRUCT : TY_UNION);
        named_type = true;
        continue;
      case K_ENUM:
        base = parse_enum();
        set_code(s, TY_ENUM);
        named_type = true;
        continue;
      case K_SBIT: case K_SFR: case K_SFR16:
        set_code(s, t == K_SBIT ? TY_BIT : t == K_SFR ? TY_CHAR : TY_INT);
        if (t != K_SBIT) s.is_unsigned = true;
        type_add_qualifiers(&s.quals, special.sfr);
        named_type = true;
        continue;
      case T_QUALIFIER: case T_USERQUAL:
        type_add_qualifiers(&s.quals, tok.bits);
        continue;
      case T_IDENT:
        if (tok.sym && tok.sym->sclass == C_TYPEDEF && !s.code && !s.longs && !s.shorts) {
          typedef_name(s, tok.sym);
          named_type = true;
          continue;
        }
        break;
    }
    break;
  }
  push_token(t);
  if (t == T_IDENT && !named_type && (context == CTX_PARAM || context == CTX_PROTO)) message(370);

  uint32_t code = combine_words(s);
  if (s.from_typedef) {
    out.type = s.typedef_type;
    if (!s.longs && !s.shorts && !s.is_unsigned) code = out.type.code;
    out.type.code = code;
  } else {
    out.type.code = code;
    out.type.base = base;
  }
  if (s.quals.quals) type_add_qualifiers(&out.type, s.quals.quals);
  if (out.boolean) out.type.boolean = true;
  out.implicit_int = !named_type && !is_parameter_context(context);
  out.register_kw = s.register_kw;
  if (s.from_typedef) out.typedef_sym = s.typedef_sym;
  out.class_given = s.sclass != 0;
  if (context == CTX_MEMBER) {
    out.sclass = C_MEMBER;
  } else if (s.sclass) {
    out.sclass = s.sclass;
  } else if (is_parameter_context(context)) {
    out.sclass = C_PARAM;
  } else {
    out.sclass = block_level == 0 ? C_EXTERN : context;
  }
  if (s.register_kw && out.sclass != C_AUTO && !is_parameter_context(context)) message(270);
  return out;
}
