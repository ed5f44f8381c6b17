#include "structalias.h"

#include <cstdio>
#include <string>
#include <vector>

#include "hash.h"
#include "symbols.h"
#include "types.h"

namespace {

constexpr uint32_t ALIAS_BUCKETS = 100;
std::vector<cg_symbol *> buckets[ALIAS_BUCKETS];

// The key leaves the tag's generated name (which holds its serial number) out, so that
// the same struct declared by the headers of two inputs is found equal.
std::string alias_key(const cg_symbol *tag) {
  std::string key = tag->c_name.empty() ? "." : tag->c_name.str();
  for (const cg_symbol *m : tag->type->members) key += m->c_name.empty() ? '.' : m->c_name[0];
  return key;
}

bool members_equal(const cg_symbol *a, const cg_symbol *b) {
  if (a->c_name != b->c_name || a->bitfield != b->bitfield) return false;
  if (a->bitfield && (a->rare().bit_width != b->rare().bit_width || a->rare().bit_offset != b->rare().bit_offset)) return false;
  return types_match(a->type, b->type);
}

bool tags_equal(const cg_symbol *a, const cg_symbol *b) {
  const cg_type *ta = a->type, *tb = b->type;
  if (a->c_name != b->c_name || ta->members.size() != tb->members.size()) return false;
  if (!types_match(const_cast<cg_type *>(ta), const_cast<cg_type *>(tb))) return false;
  for (size_t i = 0; i < ta->members.size(); i++)
    if (!members_equal(ta->members[i], tb->members[i])) return false;
  return true;
}

}  // namespace

void enter_struct_alias(cg_symbol *tag) {
  if (!tag || !tag->type || tag->type->kind != TK_STRUCT) return;
  std::string key = alias_key(tag);
  std::vector<cg_symbol *> &bucket = buckets[string_hash(key.c_str()) % ALIAS_BUCKETS];
  for (cg_symbol *earlier : bucket) {
    if (earlier == tag || !tags_equal(earlier, tag)) continue;
    if (tag->rare().alias) fprintf(stderr, "alias redefined: %s!\n", tag->c_name.c_str());
    tag->make_rare().alias = earlier;
    return;
  }
  // Read again and no longer equal to an earlier tag: it stands for itself.
  tag->make_rare().alias = nullptr;
  for (cg_symbol *earlier : bucket)
    if (earlier == tag) return;
  bucket.push_back(tag);
}
