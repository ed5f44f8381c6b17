#include "dag.h"

#include <cstdlib>

#include "alert.h"
#include "alloc.h"
#include "osdep.h"

namespace {
bool matches(const dag_edge *e, uint32_t mask) { return (e->mask & mask) == mask; }

dag_edge *edge_at(const dag_node *n, uint32_t i) { return vector_at<dag_edge>(n->edges, i); }

void drop_cached_lists(dag_universe *u) {
  for (uint32_t i = 0; i < vector_count(u->nodes); i++) {
    dag_node *n = vector_at<dag_node>(u->nodes, i);
    n->reachable = vector_free(n->reachable);
  }
}

// Offers depth to n: a node on the current path, or one already as deep, is passed by.
void visit(dag_node *n, int32_t depth, uint32_t mask, vector *result) {
  if ((n->visit & DAG_ON_PATH) || n->depth >= depth) return;
  if (n->depth == 0) vector_push(result, n);  // depths start at 0: first time met
  n->visit |= DAG_ON_PATH;
  n->depth = depth;
  for (uint32_t i = 0; i < vector_count(n->edges); i++)
    if (matches(edge_at(n, i), mask)) visit(edge_at(n, i)->to, depth + 1, mask, result);
  n->visit &= ~DAG_ON_PATH;
}

// Removes from n's edges those that satisfy drop, freeing them and fixing in-degrees.
template <class F> void remove_edges(dag_node *n, F drop) {
  for (uint32_t i = vector_count(n->edges); i-- > 0;) {
    dag_edge *e = edge_at(n, i);
    if (!drop(e)) continue;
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
  for (uint32_t i = 0; i < vector_count(from->edges); i++) {
    const dag_edge *e = edge_at(from, i);
    if (e->to == to && e->key == key && e->mask == mask) return 0;
  }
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
  drop_cached_lists(u);
}

void dag_free(dag_universe *u) {
  if (!u) return;
  dag_clear_edges(u);
  vector_free(u->nodes);
  free(u);
}

int dag_depth_ascending(const void *a, const void *b) {
  int32_t x = (*static_cast<dag_node *const *>(a))->depth, y = (*static_cast<dag_node *const *>(b))->depth;
  return x < y ? -1 : x > y ? 1 : 0;
}

int dag_depth_descending(const void *a, const void *b) { return dag_depth_ascending(b, a); }

vector *dag_reachable(dag_node *root, int order, uint32_t mask) {
  dag_universe *u = root->universe;
  for (uint32_t i = 0; i < vector_count(u->nodes); i++) {
    dag_node *n = vector_at<dag_node>(u->nodes, i);
    n->depth = 0;
    n->visit = 0;
  }
  vector *result = vector_new();
  visit(root, 1, mask, result);
  sort_items(result->items, result->count, sizeof(void *), order == 1 ? dag_depth_ascending : dag_depth_descending);
  for (uint32_t i = 0; i < vector_count(result); i++) dag_mark_cycles(vector_at<dag_node>(result, i), mask, nullptr);
  return result;
}

bool dag_reaches(dag_node *node, dag_node *target, uint32_t mask) {
  if (!node->reachable || node->reachable_mask != mask) {
    vector_free(node->reachable);
    node->reachable = dag_reachable(node, 1, mask);
    node->reachable_mask = mask;
  }
  return vector_index(node->reachable, target) >= 0;
}

bool dag_mark_cycles(dag_node *node, uint32_t mask, vector *edges) {
  if (node->visit & DAG_ON_PATH) {
    node->flags |= DAG_CYCLE;
    return true;
  }
  node->visit |= DAG_ON_PATH;
  bool result = false;
  for (uint32_t i = 0; i < vector_count(node->edges); i++) {
    dag_edge *e = edge_at(node, i);
    if (!matches(e, mask) || !dag_mark_cycles(e->to, mask, edges)) continue;
    if (!result && edges) vector_insert(edges, e, 0);
    result = true;
  }
  node->visit &= ~DAG_ON_PATH;
  return result;
}
