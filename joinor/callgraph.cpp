/*
 * Builds the link-time call graph from the FNINFO, FNCONF and FNGROUP records read in pass 0, then
 * lays out every function's argument and local blocks in the compiled-stack psect and defines a
 * symbol for each block. Each function has two nodes, an argument node whose first child is its
 * body node; indirect calls pass through group nodes keyed by index. A callee's block starts where
 * its caller's own block ends, so blocks on one call path never overlap, while callees of the same
 * node start at the same offset. The pass-0 readers must fill the state before lay_out_call_graph
 * runs, and write_call_graph_records writes the graph back out.
 */
#include "callgraph.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "alert.h"
#include "options.h"
#include "output.h"
#include "psect.h"
#include "records.h"

namespace {

// Fixed capacity of the group table: find_group returns null once all 199 slots hold other
// indexes, and the entry that asked is dropped.
constexpr int GROUP_SLOTS = 199;

struct group_entry {
  int index;
  call_node *arg_like;  // flags 0x009; its first child is the group's own node
  call_node *node;      // flags 0x008
};

// Nodes and groups are owned by unique_ptr vectors, so the raw pointers kept in children, groups
// and link_symbol stay valid as the vectors grow.
struct call_graph_state {
  std::vector<std::unique_ptr<call_node>> nodes;
  std::vector<link_symbol *> functions;  // with nodes, in the order met
  group_entry *groups[GROUP_SLOTS] = {};
  std::vector<std::unique_ptr<group_entry>> group_storage;
  // The children of this pseudo node are the roots' argument nodes; a child's position is the root
  // number that walk passes down and that FN_ROOT_OF stores in a function's roots.
  call_node root_list;
  bool have_fninfo = false, have_fnconf = false;
  obj_fnconf conf;
  std::vector<std::pair<int, std::vector<link_symbol *>>> function_groups;  // FNGROUP
  std::vector<obj_fninfo_entry> edges;  // as read, for -R
  bool indeterminate = false;           // a group without members was met
  int max_depth_seen = 0;
};
call_graph_state cg;

call_node *new_node(link_symbol *fn, uint16_t flags) {
  cg.nodes.push_back(std::make_unique<call_node>());
  call_node *n = cg.nodes.back().get();
  n->fn = fn, n->flags = flags;
  return n;
}

// Linear search keeps children unique, so a repeated edge record adds nothing.
void add_child(call_node *from, call_node *to) {
  if (std::find(from->children.begin(), from->children.end(), to) == from->children.end()) from->children.push_back(to);
}

// A function's pair of nodes, made on first use.
void make_nodes(link_symbol *s) {
  // The early return makes this callable any number of times; the body node as first child of the
  // argument node makes walk place the locals after the arguments.
  if (s->arg_node) return;
  s->arg_node = new_node(s, CN_ARG);
  s->fn_node = new_node(s, 0);
  s->arg_node->children.push_back(s->fn_node);
  cg.functions.push_back(s);
}

call_node *arg_node(link_symbol *s) { return make_nodes(s), s->arg_node; }
call_node *fn_node(link_symbol *s) { return make_nodes(s), s->fn_node; }

// The indirect-call group of an index: open addressing over 199 slots.
group_entry *find_group(int index) {
  // Example: index 205 starts at slot 6 (205 % 199) and probes 7, 8 and so on, wrapping to 0,
  // until it finds its own entry or an empty slot.
  int first = index % GROUP_SLOTS, i = first;
  do {
    if (!cg.groups[i]) {
      cg.group_storage.push_back(std::make_unique<group_entry>());
      group_entry *g = cg.group_storage.back().get();
      g->index = index;
      g->node = new_node(nullptr, CN_GROUP);
      g->arg_like = new_node(nullptr, CN_GROUP | CN_ARG);
      g->node->group = g->arg_like->group = index;
      g->arg_like->children.push_back(g->node);
      return cg.groups[i] = g;
    }
    if (cg.groups[i]->index == index) return cg.groups[i];
    i = (i + 1) % GROUP_SLOTS;
  } while (i != first);
  return nullptr;
}

link_symbol *known(const std::string &name, int number) {
  link_symbol *s = link_find_symbol(name, 0);
  if (!s) message(number, name);
  return s;
}

void add_root(link_symbol *s) { add_child(&cg.root_list, arg_node(s)); }

// With no_call_edges set, call, indirect and root records are ignored and every function with a
// FN_SIZES record becomes a root instead.
void fninfo_entry(const obj_fninfo_entry &e) {
  bool edges = !opt.no_call_edges;
  int group = static_cast<int>(e.n1);
  link_symbol *a = nullptr, *b = nullptr;
  group_entry *g = nullptr;
  switch (e.kind) {
    case FN_CALLS:
    case FN_ARG_CALLS:
      if (!edges) return;
      if (!(a = known(e.name1, 468)) || !(b = known(e.name2, 468))) return;
      // FN_CALLS hangs the callee's argument node under the caller's body node, FN_ARG_CALLS under
      // the caller's argument node.
      add_child(e.kind == FN_CALLS ? fn_node(a) : arg_node(a), arg_node(b));
      break;
    case FN_INDIRECT:
    case FN_ARG_INDIRECT:
      if (!edges || !(a = known(e.name1, 466)) || !(g = find_group(group))) return;
      add_child(e.kind == FN_INDIRECT ? fn_node(a) : arg_node(a), g->arg_like);
      break;
    case FN_ADDRESS_TAKEN:
      // A function whose address is taken joins the group whose index is its signature.
      if (!(a = known(e.name1, 467)) || !(g = find_group(a->signature))) return;
      add_child(g->node, arg_node(a));
      break;
    case FN_GROUP_REACHES: {
      group_entry *to = find_group(static_cast<int>(e.n2));
      if (!(g = find_group(group)) || !to) return;
      add_child(g->node, to->arg_like);
      break;
    }
    case FN_SIZES:
      if (!(a = known(e.name1, 470))) return;
      make_nodes(a);
      // The largest size wins when several modules report the same function.
      a->fn_node->size = std::max(a->fn_node->size, e.n1);
      a->arg_node->size = std::max(a->arg_node->size, e.n2);
      // As walk starts each root after the end of the roots before it, functions made roots here
      // never share space.
      if (!edges) add_root(a);
      break;
    case FN_ROOT:
      if (!edges) return;
      if ((a = known(e.name1, 469))) add_root(a);
      break;
    case FN_ROOT_OF:
      if (!(a = known(e.name1, 465)) || !(b = known(e.name2, 469))) return;
      add_root(b);
      {
        auto &roots = cg.root_list.children;
        // add_root has just put b's argument node into the root list, so the search finds it and
        // the index is valid.
        int index = static_cast<int>(std::find(roots.begin(), roots.end(), b->arg_node) - roots.begin());
        a->roots.push_back(index);
      }
      break;
  }
  // Sizes and roots are left out, since write_call_graph_records rebuilds them from the nodes.
  if (e.kind != FN_SIZES && e.kind != FN_ROOT && e.kind != FN_ROOT_OF) cg.edges.push_back(e);
}

// ---- the layout ------------------------------------------------------------------------

bool belongs_to_other(const call_node *n, const call_node *c) { return c->fn != n->fn || (c->flags & CN_GROUP); }

// Prints a cycle as one message line, following parent links from the node.
void show_cycle(call_node *n) {
  // Every node printed is marked CN_IN_CYCLE, so the next walk onto it marks it laid out instead
  // of reporting again; the chain follows parent links and stops at the first node already marked.
  message(471, n->fn ? n->fn->name : "indirect");
  call_node *c = n;
  for (int guard = 0; c && guard < 10000; guard++) {
    if (c->flags & CN_IN_CYCLE) {
      message_append(0, "...");
      break;
    }
    c->flags |= CN_IN_CYCLE;
    if (c->flags & CN_GROUP)
      message_append(0, "indirect(%d) -> ", c->group);
    else if (c->flags & CN_ARG)
      message_append(0, "ARG(%s) -> ", c->fn->name.c_str());
    else
      message_append(0, "%s -> ", c->fn->name.c_str());
    c = c->parent;
  }
  message_append(1, "%s", "");
}

// Returns the end of n's subtree. Example: n at offset 4 with size 3 ends its own block at 7;
// children of sizes 2 and 5 both start at 7 and end at 9 and 12, so n->end is 12.
uint32_t walk(call_node *n, uint32_t start, int root, bool building) {
  if (n->flags & CN_LAID_OUT) return n->end;
  // A function tied by FN_ROOT_OF to other roots takes no room under this one: returning start
  // adds nothing to the caller's end.
  if (n->fn && !n->fn->roots.empty() &&
      std::find(n->fn->roots.begin(), n->fn->roots.end(), root) == n->fn->roots.end())
    return start;
  // Meeting a node already on the current path is recursion; returning 0 keeps the loop from
  // lengthening the path's end.
  if (n->flags & CN_ON_PATH) {
    if ((n->flags & CN_IN_CYCLE) || n->size == 0)
      n->flags |= CN_LAID_OUT;
    else
      show_cycle(n);
    return 0;
  }
  // A node reached from several callers keeps the highest start among them, so its block lies past
  // every caller's block.
  n->offset = std::max(n->offset, start);
  // Reported once a function: on its locals, or on its arguments when it has no locals.
  bool reports = n->fn && (!(n->flags & CN_ARG) || !n->fn->fn_node->size);
  // A block of nonzero size reached again from a different root gets message 472.
  if ((n->flags & CN_REACHED) && n->size && n->root != root && reports) message(472, n->fn->name, n->root, root);
  n->root = root;
  n->flags |= CN_REACHED | CN_ON_PATH;
  if (building) n->flags |= CN_BUILDING_ARGS;
  uint32_t own_end = n->offset + n->size, end = own_end;
  bool root_list = n->flags & CN_ROOT_LIST;
  for (size_t i = 0; i < n->children.size(); i++) {
    call_node *c = n->children[i];
    c->parent = n;
    uint32_t e;
    // Each root starts at the end of everything laid out so far, so the roots' regions follow one
    // another.
    if (root_list) {
      e = walk(c, end, static_cast<int>(i), false);
    } else {
      if ((c->flags & CN_IN_CYCLE) && building) continue;
      // The building flag is true when n is an argument node and c belongs to another function or
      // is a group: a call made while n's arguments are built.
      e = walk(c, own_end, root, (n->flags & CN_ARG) && belongs_to_other(n, c));
    }
    end = std::max(end, e);
  }
  n->end = end;
  n->flags &= ~CN_ON_PATH;
  return end;
}

// The deepest path of each root: from the root, the child whose blocks end last, down
// to a function that calls nothing.
void mark_deepest_path(call_node *n, int depth) {
  // The CN_DEEPEST check stops the descent on a node already on a marked path; the depth limit
  // bounds the recursion.
  if (depth > 10000 || (n->flags & CN_DEEPEST)) return;
  n->flags |= CN_DEEPEST;
  call_node *next = nullptr;
  for (call_node *c : n->children)
    if ((c->flags & CN_REACHED) && !(c->flags & CN_IN_CYCLE) && (!next || c->end > next->end)) next = c;
  if (next) mark_deepest_path(next, depth + 1);
}

// Members of a function group share the place of their argument blocks.
void lay_out_function_groups() {
  // Example: members with argument offsets 4 and 6 and sizes 3 and 1 all move to 6 and end at 9
  // and 7, so the member ending at 7 gets message 1238.
  std::sort(cg.function_groups.begin(), cg.function_groups.end(),
            [](const auto &a, const auto &b) { return a.first < b.first; });
  for (auto &fg : cg.function_groups) {
    uint32_t offset = 0, end = 0;
    for (link_symbol *f : fg.second) offset = std::max(offset, arg_node(f)->offset);
    for (link_symbol *f : fg.second) {
      f->arg_node->offset = offset;
      end = std::max(end, offset + f->arg_node->size);
    }
    for (link_symbol *f : fg.second)
      if (offset + f->arg_node->size != end) message(1238, f->name);
  }
}

void define_block_symbol(call_node *n, link_symbol *stack) {
  if (!n->fn || (n->flags & CN_GROUP)) return;
  // A second attempt on the same node gets message 376.
  if (n->flags & CN_SYMBOL) return (void)message(376, n->fn->name);
  n->flags |= CN_SYMBOL;
  const std::string &prefix = (n->flags & CN_ARG) ? cg.conf.arg_prefix : cg.conf.local_prefix;
  link_symbol *s = global_find(prefix + n->fn->name, 0);
  if (!s || !s->is_undefined()) return;
  // The symbol leaves the undefined count, as it now has a value in the stack psect.
  symtab.undefined--;
  s->flags = (s->flags & ~LS_KIND) | SYM_DEFINED | LS_GLOBAL;
  s->psect = stack, s->value = n->offset;
}

void define_reached_symbols(call_node *n, link_symbol *stack, int depth) {
  if (depth > 10000) return;
  for (call_node *c : n->children) {
    // Nodes already given a symbol are skipped, which also stops the recursion at a node reached
    // twice.
    if (!(c->flags & CN_REACHED) || (c->flags & CN_SYMBOL)) continue;
    define_block_symbol(c, stack);
    define_reached_symbols(c, stack, depth + 1);
  }
}

// ---- printing ------------------------------------------------------------------------------

bool is_root_name(const std::string &name) { return name == "_main" || name.rfind("intlevel", 0) == 0; }

void print_node(call_node *n, int depth, int level, int &deepest) {
  if (opt.call_graph == CG_CRITICAL && !(n->flags & CN_DEEPEST)) return;
  // An argument node whose only child is its own function's body prints as one line: "name size
  // args,locals offset".
  bool merged = (n->flags & CN_ARG) && !(n->flags & CN_GROUP) && n->children.size() == 1 && n->children[0]->fn == n->fn;
  call_node *body = merged ? n->children[0] : n;
  bool counts = !(body->flags & (CN_ARG | CN_GROUP));
  int d = depth + (counts ? 1 : 0);
  deepest = std::max(deepest, d);
  std::string text;
  char buffer[300];
  if (n->flags & CN_GROUP) {
    // A group argument node whose group node has no children means an indirect call with no known
    // target.
    if ((n->flags & CN_ARG) && n->children.size() == 1 && n->children[0]->children.empty()) cg.indeterminate = true;
    snprintf(buffer, sizeof buffer, "INDIRECT %d", n->group);
  } else if (merged) {
    snprintf(buffer, sizeof buffer, "%s size %ld,%ld offset %ld", n->fn->name.c_str(), static_cast<long>(n->size),
             static_cast<long>(body->size), static_cast<long>(n->offset));
  } else {
    snprintf(buffer, sizeof buffer, "%s %ssize %ld offset %ld", n->fn->name.c_str(), (n->flags & CN_ARG) ? "ARG " : "",
             static_cast<long>(n->size), static_cast<long>(n->offset));
  }
  text = buffer;
  bool overdeep = cg.conf.has_depth && cg.conf.depth && counts && d > cg.conf.depth;
  printf("%c%*s%s%s\n", (n->flags & CN_DEEPEST) ? '*' : ' ', 4 * level, "", text.c_str(),
         overdeep ? " *** OVERDEEP ***" : "");
  if (overdeep) message(521, n->fn ? n->fn->name : "");
  // In the short form a body already printed shows as one line without its subtree.
  if (opt.call_graph == CG_SHORT && (body->flags & CN_PRINTED)) return;
  body->flags |= CN_PRINTED;
  n->flags |= CN_PRINTED;
  // A recursion is shown once: a node already on the printed path is not entered again.
  if (level > 200 || (body->flags & CN_ON_PATH)) return;
  body->flags |= CN_ON_PATH;
  for (call_node *c : body->children)
    if (c != body) print_node(c, d, level + 1, deepest);
  body->flags &= ~CN_ON_PATH;
}

void print_call_graph() {
  // Indexed by opt.call_graph, so the order follows that option's values.
  static const char *const headings[] = {"Call graph: (short form)", "Call graph suppressed",
                                         "Call graph: (fully expanded)", "Call graph (critical paths only):"};
  printf("%s\n\n", headings[opt.call_graph]);
  if (opt.call_graph != CG_NONE) {
    for (call_node *root : cg.root_list.children) {
      int deepest = 0;
      // A root not named _main or intlevel… starts counting at depth 1.
      int extra = root->fn && !is_root_name(root->fn->name) ? 1 : 0;
      print_node(root, extra, 0, deepest);
      printf("\nEstimated maximum call depth: %d\n%s\n", deepest,
             cg.indeterminate ? "\tindeterminate indirect call(s) detected -- this may increase call depth" : "");
    }
  }
  printf("\n");
}

}  // namespace

void fninfo_pass0(const object_record &r) {
  obj_decoded d;
  if (!decode_record(r, records.map, d)) {
    // A record that does not decode gets 375 when its kind byte is 0 or beyond FN_ROOT_OF, else
    // the malformed-record report.
    if (r.data.empty() || r.data[0] == 0 || r.data[0] > FN_ROOT_OF) return (void)message(375, r.data.empty() ? 0 : r.data[0]);
    return malformed_record(r);
  }
  cg.have_fninfo = true;
  for (const obj_fninfo_entry &e : std::get<obj_fninfo>(d.body).entries) fninfo_entry(e);
}

// The stack's configuration: every module must give the same names.
void fnconf_pass0(const object_record &r) {
  obj_decoded d;
  if (!decode_record(r, records.map, d)) return malformed_record(r);
  const obj_fnconf &c = std::get<obj_fnconf>(d.body);
  if (!cg.have_fnconf) {
    cg.have_fnconf = true;
    cg.conf = c;
    return;
  }
  const std::string *old[] = {&cg.conf.psect, &cg.conf.local_prefix, &cg.conf.arg_prefix};
  const std::string *now[] = {&c.psect, &c.local_prefix, &c.arg_prefix};
  for (int i = 0; i < 3; i++)
    if (*old[i] != *now[i]) message(475, *now[i], *old[i]);
  // Across modules, the smallest depth limit given is kept.
  if (c.has_depth && (!cg.conf.has_depth || c.depth < cg.conf.depth)) cg.conf.has_depth = true, cg.conf.depth = c.depth;
}

void fngroup_pass0(const object_record &r) {
  obj_decoded d;
  if (!decode_record(r, records.map, d)) return malformed_record(r);
  const obj_fngroup &g = std::get<obj_fngroup>(d.body);
  auto it = std::find_if(cg.function_groups.begin(), cg.function_groups.end(),
                         [&](const auto &fg) { return fg.first == g.group; });
  if (it == cg.function_groups.end()) it = cg.function_groups.insert(cg.function_groups.end(), {g.group, {}});
  for (const std::string &name : g.names) {
    link_symbol *s = link_find_symbol(name, 0);
    // A name not yet known is created as a global symbol, so the group holds no null entries.
    if (!s) s = link_lookup_symbol(name, LS_GLOBAL);
    if (std::find(it->second.begin(), it->second.end(), s) == it->second.end()) it->second.push_back(s);
  }
}

// The order matters: walk sets offsets, the deepest paths need the ends it found, function groups
// then move argument blocks, and symbols are defined only after that.
void lay_out_call_graph() {
  if (!cg.have_fninfo || opt.relocatable) return;
  link_symbol *stack = cg.have_fnconf && !cg.conf.psect.empty() ? link_find_symbol(cg.conf.psect, NS_PSECT) : nullptr;
  if (!stack) {
    // The code generator writes no stack configuration: the graph has nowhere to go.
    message(474);
    return;
  }
  cg.root_list.flags = CN_ROOT_LIST | CN_SYMBOL;
  walk(&cg.root_list, 0, 0, false);
  for (call_node *root : cg.root_list.children) mark_deepest_path(root, 0);
  lay_out_function_groups();
  if (opt.map) print_call_graph();
  link_psect *p = psect_of(stack);
  // The psect's current size is rounded up to a multiple of boundary times delta: boundary 2,
  // delta 2 and size 6 give 8.
  uint32_t boundary = p->boundary * p->delta;
  if (boundary > 1 && p->size % boundary) p->size += boundary - p->size % boundary;
  define_reached_symbols(&cg.root_list, stack, 0);
  uint32_t largest = 0;
  for (link_symbol *f : cg.functions) {
    for (call_node *n : {f->arg_node, f->fn_node}) {
      // Blocks no root reaches still get their symbols, at the offset the node holds.
      if (!(n->flags & CN_REACHED)) define_block_symbol(n, stack);
      largest = std::max(largest, n->offset + n->size);
      largest = std::max(largest, n->end);
    }
    bool is_root = std::find(cg.root_list.children.begin(), cg.root_list.children.end(), f->arg_node) !=
                   cg.root_list.children.end();
    if (!(f->arg_node->flags & CN_REACHED) && !is_root) {
      if (!f->roots.empty())
        message(473, f->name);
      else
        message(520, f->name);
    }
  }
  // The psect grows by the furthest end of any block.
  p->size += largest;
}

// Writes FNCONF, a FN_SIZES entry for each function with a nonzero block, the edges as read, and a
// FN_ROOT for each root that is a function.
void write_call_graph_records() {
  if (!cg.have_fnconf && !cg.have_fninfo) return;
  if (cg.have_fnconf) output_record(encode_record({REC_FNCONF, cg.conf}, records.map));
  std::vector<obj_fninfo_entry> entries;
  for (link_symbol *f : cg.functions)
    if (f->fn_node->size || f->arg_node->size)
      entries.push_back({FN_SIZES, f->name, "", f->fn_node->size, f->arg_node->size});
  entries.insert(entries.end(), cg.edges.begin(), cg.edges.end());
  for (call_node *root : cg.root_list.children)
    if (root->fn) entries.push_back({FN_ROOT, root->fn->name, "", 0, 0});
  for (const obj_fninfo_entry &e : entries) output_entry(REC_FNINFO, encode_fninfo_entry(e, records.map));
  flush_output_record();
}
