#include "dag.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "alert.h"
#include "alloc.h"
#include "osdep.h"

// A node that calls many others (main calling every function of a program) would make
// the test for a repeated edge quadratic if it scanned the node's edges: the universe
// keeps its edges in a hash set instead.
struct dag_edge_index {
  struct key {
    const dag_node *from, *to;
    uint32_t key, mask;
    bool operator==(const struct key &o) const { return from == o.from && to == o.to && key == o.key && mask == o.mask; }
  };
  struct hash {
    size_t operator()(const struct key &k) const {
      size_t h = std::hash<const void *>()(k.from) * 31 + std::hash<const void *>()(k.to);
      return h * 31 + (static_cast<size_t>(k.key) << 8 ^ k.mask);
    }
  };
  std::unordered_set<key, hash> edges;
};

namespace {
dag_edge_index::key key_of(const dag_edge *e) { return {e->from, e->to, e->key, e->mask}; }

void forget_edge(const dag_edge *e) {
  if (dag_edge_index *x = e->from->universe->edge_index) x->edges.erase(key_of(e));
}

bool matches(const dag_edge *e, uint32_t mask) { return (e->mask & mask) == mask; }

dag_edge *edge_at(const dag_node *n, uint32_t i) { return vector_at<dag_edge>(n->edges, i); }

// The first matching edge from a to b (the one a walk took).
dag_edge *entering_edge(const dag_node *a, const dag_node *b, uint32_t mask) {
  for (uint32_t i = 0; i < vector_count(a->edges); i++)
    if (edge_at(a, i)->to == b && matches(edge_at(a, i), mask)) return edge_at(a, i);
  return nullptr;
}

// The nodes reachable from root along matching edges, each once, in postorder of a
// depth-first walk that keeps its own stack (a long chain of calls cannot overflow the
// program's stack).
std::vector<dag_node *> postorder(dag_node *root, uint32_t mask) {
  struct frame {
    dag_node *n;
    uint32_t next;
  };
  std::vector<dag_node *> post;
  std::vector<frame> stack{{root, 0}};
  root->visit |= DAG_DONE;
  while (!stack.empty()) {
    frame &f = stack.back();
    if (f.next == vector_count(f.n->edges)) {
      post.push_back(f.n);
      stack.pop_back();
      continue;
    }
    dag_edge *e = edge_at(f.n, f.next++);
    if (!matches(e, mask) || (e->to->visit & DAG_DONE)) continue;
    e->to->visit |= DAG_DONE;
    stack.push_back({e->to, 0});
  }
  for (dag_node *n : post) n->visit &= ~DAG_DONE;
  return post;
}

// The strongly connected components among the nodes reachable from the starts along
// matching edges (Tarjan's method, with its own stack), each handed to `found` as it is
// completed: a component comes after every component it reaches. Linear in nodes and
// edges.
template <class F> void each_component(const std::vector<dag_node *> &starts, uint32_t mask, F found) {
  std::unordered_map<const dag_node *, uint32_t> index, low;
  std::unordered_map<const dag_node *, bool> on_stack;
  std::vector<dag_node *> component;
  uint32_t counter = 0;
  struct frame {
    dag_node *n;
    uint32_t next;
  };
  for (dag_node *start : starts) {
    if (index.count(start)) continue;
    std::vector<frame> stack{{start, 0}};
    index[start] = low[start] = counter++;
    component.push_back(start);
    on_stack[start] = true;
    while (!stack.empty()) {
      frame &f = stack.back();
      dag_node *n = f.n;
      if (f.next < vector_count(n->edges)) {
        dag_edge *e = edge_at(n, f.next++);
        if (!matches(e, mask)) continue;
        dag_node *to = e->to;
        if (!index.count(to)) {
          index[to] = low[to] = counter++;
          component.push_back(to);
          on_stack[to] = true;
          stack.push_back({to, 0});
        } else if (on_stack[to] && index[to] < low[n]) {
          low[n] = index[to];
        }
        continue;
      }
      stack.pop_back();
      if (!stack.empty() && low[n] < low[stack.back().n]) low[stack.back().n] = low[n];
      if (low[n] != index[n]) continue;
      size_t first = component.size();
      while (component[first - 1] != n) first--;
      first--;
      std::vector<dag_node *> members(component.begin() + static_cast<std::ptrdiff_t>(first), component.end());
      for (dag_node *m : members) on_stack[m] = false;
      component.resize(first);
      found(members);
    }
  }
}

// Marks every node of the list that lies on a cycle among the list's nodes: the strongly
// connected components of more than one node, and nodes with an edge to themselves.
void mark_cycle_components(const std::vector<dag_node *> &nodes, uint32_t mask) {
  each_component(nodes, mask, [mask](const std::vector<dag_node *> &members) {
    for (dag_node *m : members) {
      if (members.size() > 1) m->flags |= DAG_CYCLE;
      for (uint32_t i = 0; i < vector_count(m->edges); i++)
        if (edge_at(m, i)->to == m && matches(edge_at(m, i), mask)) m->flags |= DAG_CYCLE;
    }
  });
}

// Adding edges one by one to a large graph would be quadratic if every addition walked
// all nodes: the universe counts its cached lists and the walk runs only when there are some.
void drop_cached_lists(dag_universe *u) {
  if (u->cached == 0) return;
  u->cached = 0;
  for (uint32_t i = 0; i < vector_count(u->nodes); i++) {
    dag_node *n = vector_at<dag_node>(u->nodes, i);
    n->reachable = vector_free(n->reachable);
  }
}

// Removes from n's edges those that satisfy drop, freeing them and fixing in-degrees.
template <class F> void remove_edges(dag_node *n, F drop) {
  for (uint32_t i = vector_count(n->edges); i-- > 0;) {
    dag_edge *e = edge_at(n, i);
    if (!drop(e)) continue;
    forget_edge(e);
    e->to->in_degree--;
    vector_remove_at(n->edges, i);
    free(e);
  }
}
}  // namespace

dag_universe *dag_new() {
  dag_universe *u = zalloc_of<dag_universe>();
  u->nodes = vector_new();
  return u;
}

dag_node *dag_add_node(dag_universe *u, void *data) {
  dag_node *n = zalloc_of<dag_node>();
  n->data = data;
  n->edges = vector_new();
  n->universe = u;
  vector_push(u->nodes, n);
  return n;
}

void dag_free_node(dag_node *n) {
  if (!n) return;
  dag_universe *u = n->universe;
  // Edges into the node would be left pointing at freed memory.
  for (uint32_t i = 0; i < vector_count(u->nodes); i++) {
    dag_node *other = vector_at<dag_node>(u->nodes, i);
    if (other != n) remove_edges(other, [n](const dag_edge *e) { return e->to == n; });
  }
  remove_edges(n, [](const dag_edge *) { return true; });
  vector_remove(u->nodes, n);
  drop_cached_lists(u);
  vector_free(n->edges);
  vector_free(n->reachable);
  free(n);
}

int dag_add_edge(dag_node *from, dag_node *to, uint32_t key, uint32_t mask) {
  if (from->universe != to->universe) message_printf("attempt to mix DAG universes\n");
  dag_universe *u = from->universe;
  if (!u->edge_index) u->edge_index = new dag_edge_index;
  if (!u->edge_index->edges.insert({from, to, key, mask}).second) return 0;
  dag_edge *e = zalloc_of<dag_edge>();
  *e = dag_edge{to, from, mask, key};
  vector_push(from->edges, e);
  to->in_degree++;
  drop_cached_lists(from->universe);
  if (to->universe != from->universe) drop_cached_lists(to->universe);
  return 1;
}

void dag_clear_edges(dag_universe *u) {
  for (uint32_t i = 0; i < vector_count(u->nodes); i++) {
    dag_node *n = vector_at<dag_node>(u->nodes, i);
    for (uint32_t j = 0; j < vector_count(n->edges); j++) free(edge_at(n, j));
    vector_clear(n->edges);
    n->in_degree = 0;
  }
  if (u->edge_index) u->edge_index->edges.clear();
  drop_cached_lists(u);
}

void dag_free(dag_universe *u) {
  if (!u) return;
  dag_clear_edges(u);
  delete u->edge_index;
  vector_free(u->nodes);
  free(u);
}

void dag_free_with_nodes(dag_universe *u) {
  if (!u) return;
  dag_clear_edges(u);
  for (uint32_t i = 0; i < vector_count(u->nodes); i++) {
    dag_node *n = vector_at<dag_node>(u->nodes, i);
    vector_free(n->edges);
    vector_free(n->reachable);
    free(n);
  }
  vector_clear(u->nodes);
  dag_free(u);
}

int dag_depth_ascending(const void *a, const void *b) {
  int32_t x = (*static_cast<dag_node *const *>(a))->depth, y = (*static_cast<dag_node *const *>(b))->depth;
  return x < y ? -1 : x > y ? 1 : 0;
}

int dag_depth_descending(const void *a, const void *b) { return dag_depth_ascending(b, a); }

vector *dag_reachable(dag_node *root, int order, uint32_t mask) {
  // Only the nodes reached are touched: a walk from a small root in a large universe
  // costs what it reaches (the walks leave their visit marks clear).
  std::vector<dag_node *> post = postorder(root, mask);
  std::unordered_map<const dag_node *, size_t> number;
  for (size_t i = 0; i < post.size(); i++) {
    number[post[i]] = i;
    post[i]->depth = 0;
  }
  // Reverse postorder is a topological order once the edges back into the current path
  // are left out, so one pass gives every node its longest path from the root.
  root->depth = 1;
  for (size_t i = post.size(); i-- > 0;) {
    dag_node *n = post[i];
    for (uint32_t j = 0; j < vector_count(n->edges); j++) {
      dag_edge *e = edge_at(n, j);
      if (!matches(e, mask) || number[e->to] >= i) continue;  // an edge back along the path
      if (e->to->depth < n->depth + 1) e->to->depth = n->depth + 1;
    }
  }
  vector *result = vector_new();
  for (size_t i = post.size(); i-- > 0;) vector_push(result, post[i]);
  sort_items(result->items, result->count, sizeof(void *), order == 1 ? dag_depth_ascending : dag_depth_descending);
  mark_cycle_components(post, mask);
  return result;
}

bool dag_reaches(dag_node *node, dag_node *target, uint32_t mask) {
  if (!node->reachable || node->reachable_mask != mask) {
    vector_free(node->reachable);
    node->reachable = dag_reachable(node, 1, mask);
    node->universe->cached++;
    node->reachable_mask = mask;
  }
  return vector_index(node->reachable, target) >= 0;
}

bool dag_mark_cycles(dag_node *node, uint32_t mask, vector *edges) {
  // Each node is entered once: a node met again while on the path closes a cycle, one
  // already finished adds nothing new. The walk keeps its own stack, so a deep graph
  // cannot exhaust the program's.
  struct frame {
    dag_node *n;
    uint32_t next;
  };
  std::vector<frame> stack{{node, 0}};
  std::vector<dag_node *> seen{node};
  node->visit |= DAG_ON_PATH;
  bool found = false;
  while (!stack.empty()) {
    frame &f = stack.back();
    if (f.next == vector_count(f.n->edges)) {
      f.n->visit = (f.n->visit & ~DAG_ON_PATH) | DAG_DONE;
      stack.pop_back();
      continue;
    }
    dag_edge *e = edge_at(f.n, f.next++);
    if (!matches(e, mask)) continue;
    dag_node *to = e->to;
    if (to->visit & DAG_ON_PATH) {
      to->flags |= DAG_CYCLE;
      if (!found && edges) {
        // The path of edges from the start into the cycle: the edge that entered each
        // frame but the first, then the edge that closes the cycle.
        for (size_t i = 1; i < stack.size(); i++) vector_push(edges, entering_edge(stack[i - 1].n, stack[i].n, mask));
        vector_push(edges, e);
      }
      found = true;
    } else if (!(to->visit & DAG_DONE)) {
      to->visit |= DAG_ON_PATH;
      seen.push_back(to);
      stack.push_back({to, 0});
    }
  }
  for (dag_node *n : seen) n->visit &= ~(DAG_ON_PATH | DAG_DONE);
  return found;
}

std::vector<std::vector<dag_node *>> dag_components(dag_universe *u, uint32_t mask) {
  std::vector<dag_node *> all;
  for (uint32_t i = 0; i < vector_count(u->nodes); i++) all.push_back(vector_at<dag_node>(u->nodes, i));
  std::vector<std::vector<dag_node *>> out;
  each_component(all, mask, [&out](const std::vector<dag_node *> &members) { out.push_back(members); });
  return out;
}

// Per component: its successors, the interval of the walk's tree below it (pre..post)
// and the lowest post number among everything it reaches (low..post contains the
// interval of every component it reaches). Components are numbered as dag_components
// lists them, so an edge always goes to a lower number.
struct dag_reach_index {
  std::unordered_map<const dag_node *, uint32_t> component;
  std::vector<std::vector<uint32_t>> successors;
  std::vector<uint32_t> pre, post, low;
  std::vector<uint32_t> seen;  // query number that last entered the component
  uint32_t queries = 0;
  bool in_tree(uint32_t c, uint32_t d) const { return pre[c] <= pre[d] && post[d] <= post[c]; }
  bool may_reach(uint32_t c, uint32_t d) const { return d <= c && low[c] <= low[d] && post[d] <= post[c]; }
};

dag_reach_index *dag_reach_index_new(dag_universe *u, uint32_t mask) {
  dag_reach_index *x = new dag_reach_index;
  std::vector<std::vector<dag_node *>> parts = dag_components(u, mask);
  uint32_t n = static_cast<uint32_t>(parts.size());
  for (uint32_t c = 0; c < n; c++)
    for (dag_node *m : parts[c]) x->component[m] = c;
  x->successors.resize(n);
  std::vector<uint32_t> last(n, UINT32_MAX);
  for (uint32_t c = 0; c < n; c++)
    for (dag_node *m : parts[c])
      for (uint32_t i = 0; i < vector_count(m->edges); i++) {
        dag_edge *e = edge_at(m, i);
        if (!matches(e, mask)) continue;
        uint32_t d = x->component[e->to];
        if (d == c || last[d] == c) continue;
        last[d] = c;
        x->successors[c].push_back(d);
      }
  // One depth-first walk over the components, those that nothing reaches first (the
  // highest numbers), with its own stack.
  x->pre.assign(n, UINT32_MAX);
  x->post.assign(n, 0);
  uint32_t pre_counter = 0, post_counter = 0;
  struct frame {
    uint32_t c, next;
  };
  std::vector<frame> stack;
  for (uint32_t start = n; start-- > 0;) {
    if (x->pre[start] != UINT32_MAX) continue;
    x->pre[start] = pre_counter++;
    stack.push_back({start, 0});
    while (!stack.empty()) {
      frame &f = stack.back();
      if (f.next == x->successors[f.c].size()) {
        x->post[f.c] = post_counter++;
        stack.pop_back();
        continue;
      }
      uint32_t d = x->successors[f.c][f.next++];
      if (x->pre[d] != UINT32_MAX) continue;
      x->pre[d] = pre_counter++;
      stack.push_back({d, 0});
    }
  }
  // Successors have lower numbers: in increasing order each low is final when it is read.
  x->low.assign(n, 0);
  for (uint32_t c = 0; c < n; c++) {
    x->low[c] = x->post[c];
    for (uint32_t d : x->successors[c]) x->low[c] = std::min(x->low[c], x->low[d]);
  }
  x->seen.assign(n, 0);
  return x;
}

bool dag_reach_query(dag_reach_index *x, const dag_node *from, const dag_node *to) {
  if (from == to) return true;
  if (!x) return false;
  auto a = x->component.find(from), b = x->component.find(to);
  if (a == x->component.end() || b == x->component.end()) return false;
  uint32_t c = a->second, d = b->second;
  if (c == d || x->in_tree(c, d)) return true;
  if (!x->may_reach(c, d)) return false;
  // Neither label settles it: a walk that enters only components whose labels allow d.
  if (++x->queries == 0) {
    std::fill(x->seen.begin(), x->seen.end(), 0);
    x->queries = 1;
  }
  std::vector<uint32_t> work{c};
  x->seen[c] = x->queries;
  while (!work.empty()) {
    uint32_t k = work.back();
    work.pop_back();
    for (uint32_t s : x->successors[k]) {
      if (s == d || x->in_tree(s, d)) return true;
      if (x->seen[s] == x->queries || !x->may_reach(s, d)) continue;
      x->seen[s] = x->queries;
      work.push_back(s);
    }
  }
  return false;
}

void dag_reach_index_free(dag_reach_index *x) { delete x; }
