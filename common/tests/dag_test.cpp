#include "dag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

namespace {
// A graph written as "a>b b>c": nodes named by one letter, edges with mask 1 unless a
// digit follows ("a>b2": mask 2).
struct graph {
  dag_universe *u = dag_new();
  std::map<char, dag_node *> nodes;
  explicit graph(const std::string &edges) {
    std::istringstream in(edges);
    for (std::string t; in >> t;) dag_add_edge(node(t[0]), node(t[2]), 0, t.size() > 3 ? t[3] - '0' : 1);
  }
  // Every test's graph goes with its nodes, their cached lists included.
  ~graph() { dag_free_with_nodes(u); }
  dag_node *node(char name) {
    dag_node *&n = nodes[name];
    if (!n) n = dag_add_node(u, reinterpret_cast<void *>(static_cast<intptr_t>(name)));
    return n;
  }
  static char name(const void *n) { return static_cast<char>(reinterpret_cast<intptr_t>(static_cast<const dag_node *>(n)->data)); }
  // "a1 b2 c3": the reachable nodes in order with their depths.
  std::string reachable(char root, int order, uint32_t mask) {
    vector *v = dag_reachable(node(root), order, mask);
    std::string out;
    for (uint32_t i = 0; i < vector_count(v); i++) {
      dag_node *n = vector_at<dag_node>(v, i);
      out += (out.empty() ? "" : " ") + std::string(1, name(n)) + std::to_string(n->depth);
    }
    vector_free(v);
    return out;
  }
  std::string cycles() {
    std::string out;
    for (auto &[name, n] : nodes)
      if (n->flags & DAG_CYCLE) out += name;
    return out;
  }
};
}  // namespace

TEST(Dag, DepthIsTheLongestPathAndTheOrderFollowsIt) {
  graph g("a>b a>c b>c");
  EXPECT_EQ(g.reachable('a', 1, 1), "a1 b2 c3");
  EXPECT_EQ(g.reachable('a', 2, 1), "c3 b2 a1");
  EXPECT_EQ(g.reachable('b', 1, 1), "b1 c2");
  EXPECT_EQ(g.cycles(), "");
}

TEST(Dag, SharedNodesAppearOnceWithTheirDeepestPath) {
  // Two diamonds in a row and a long way round to the last node.
  graph g("a>b a>c b>d c>d d>e d>f e>g f>g a>g c>h h>i i>g");
  EXPECT_EQ(g.reachable('a', 1, 1).substr(0, 2), "a1");
  vector *v = dag_reachable(g.node('a'), 1, 1);
  EXPECT_EQ(vector_count(v), 9u);
  for (uint32_t i = 1; i < vector_count(v); i++)
    EXPECT_LE(vector_at<dag_node>(v, i - 1)->depth, vector_at<dag_node>(v, i)->depth);
  vector_free(v);
  EXPECT_EQ(g.node('d')->depth, 3);
  EXPECT_EQ(g.node('g')->depth, 5);
  EXPECT_EQ(g.node('i')->depth, 4);
  EXPECT_EQ(g.node('d')->in_degree, 2u);
  EXPECT_EQ(g.cycles(), "");
}

TEST(Dag, CyclesAreMarkedAndWalksEndOnThem) {
  graph g("a>b b>a");
  EXPECT_EQ(g.reachable('a', 1, 1), "a1 b2");
  EXPECT_EQ(g.cycles(), "ab");

  // A loop below a shared node: only the loop's nodes get the bit.
  graph h("r>s s>t r>t s>u t>u u>v v>w w>u w>x");
  EXPECT_EQ(h.reachable('r', 1, 1), "r1 s2 t3 u4 v5 w6 x7");
  EXPECT_EQ(h.cycles(), "uvw");
  for (auto &[name, n] : h.nodes) EXPECT_EQ(n->visit, 0u) << name;  // every path bit cleared
}

TEST(Dag, MarkCyclesGivesThePathIntoTheCycle) {
  graph g("a>x a>b b>c c>d d>b");
  vector *edges = vector_new();
  EXPECT_TRUE(dag_mark_cycles(g.node('a'), 1, edges));
  std::string path;
  for (uint32_t i = 0; i < vector_count(edges); i++) {
    dag_edge *e = vector_at<dag_edge>(edges, i);
    path += std::string(1, graph::name(e->from)) + ">" + graph::name(e->to) + " ";
  }
  EXPECT_EQ(path, "a>b b>c c>d d>b ");
  EXPECT_EQ(g.cycles(), "b");  // from a, only the node met again is marked
  vector_clear(edges);
  EXPECT_FALSE(dag_mark_cycles(g.node('x'), 1, edges));
  EXPECT_EQ(vector_count(edges), 0u);
  vector_free(edges);
}

TEST(Dag, MasksChooseTheEdgesAWalkFollows) {
  graph g("a>b1 a>c2 c>d3 b>e1");
  EXPECT_EQ(g.reachable('a', 1, 1), "a1 b2 e3");
  EXPECT_EQ(g.reachable('a', 1, 2), "a1 c2 d3");
  EXPECT_EQ(g.reachable('a', 1, 3), "a1");  // only c>d holds both bits, and a does not reach c
  EXPECT_EQ(g.reachable('c', 1, 3), "c1 d2");
  std::string all = g.reachable('a', 2, 0);  // mask 0 follows every edge; b, c and d, e tie
  EXPECT_TRUE(all == "d3 e3 b2 c2 a1" || all == "e3 d3 b2 c2 a1" || all == "d3 e3 c2 b2 a1" || all == "e3 d3 c2 b2 a1") << all;
}

TEST(Dag, EdgesAreAddedOnceAndReachesSeesNewOnes) {
  graph g("a>b");
  dag_node *a = g.node('a'), *b = g.node('b'), *c = g.node('c');
  EXPECT_EQ(dag_add_edge(a, b, 0, 1), 0);
  EXPECT_EQ(b->in_degree, 1u);
  EXPECT_EQ(dag_add_edge(a, b, 5, 1), 1);  // another key is another edge
  EXPECT_EQ(b->in_degree, 2u);
  EXPECT_TRUE(dag_reaches(a, b, 1));
  EXPECT_FALSE(dag_reaches(a, c, 1));
  EXPECT_NE(a->reachable, nullptr);
  dag_add_edge(b, c, 0, 1);
  EXPECT_TRUE(dag_reaches(a, c, 1));
  EXPECT_FALSE(dag_reaches(a, c, 2));  // another mask makes the list again
  EXPECT_EQ(a->reachable_mask, 2u);
  dag_clear_edges(g.u);
  EXPECT_EQ(vector_count(a->edges), 0u);
  EXPECT_EQ(b->in_degree, 0u);
  EXPECT_FALSE(dag_reaches(a, b, 1));
}

TEST(Dag, FreeingANodeTakesTheEdgesIntoItAway) {
  graph g("a>b b>c a>c");
  dag_node *b = g.node('b');
  g.nodes.erase('b');
  dag_free_node(b);
  EXPECT_EQ(g.reachable('a', 1, 1), "a1 c2");
  EXPECT_EQ(g.node('c')->in_degree, 1u);
  EXPECT_EQ(vector_count(g.u->nodes), 2u);
}

TEST(Dag, MixingUniversesIsReported) {
  graph g("a>b"), h("x>y");
  testing::internal::CaptureStderr();
  dag_add_edge(g.node('a'), h.node('x'), 0, 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("attempt to mix DAG universes"), std::string::npos);
}

namespace {
// A ladder of `layers` layers of `width` nodes, each joined to every node of the next
// layer: width^layers paths from the top, so a walk that explored paths would never end.
struct ladder {
  dag_universe *u = dag_new();
  std::vector<dag_node *> nodes;
  ladder(int layers, int width) {
    for (int i = 0; i < layers * width; i++) nodes.push_back(dag_add_node(u, nullptr));
    for (int l = 0; l + 1 < layers; l++)
      for (int a = 0; a < width; a++)
        for (int b = 0; b < width; b++) dag_add_edge(nodes[l * width + a], nodes[(l + 1) * width + b], 1, 1);
  }
  ~ladder() { dag_free_with_nodes(u); }
};
}  // namespace

TEST(Dag, DeepWideGraphsAreWalkedOncePerNode) {
  ladder g(200, 3);  // 3^199 paths
  vector *v = dag_reachable(g.nodes[0], 1, 1);
  EXPECT_EQ(vector_count(v), 1u + 199 * 3);
  EXPECT_EQ(g.nodes.back()->depth, 200);
  vector_free(v);
  EXPECT_FALSE(dag_mark_cycles(g.nodes[0], 1, nullptr));
  // An edge from the bottom back to the top closes cycles through every node.
  dag_add_edge(g.nodes.back(), g.nodes[0], 1, 1);
  v = dag_reachable(g.nodes[0], 2, 1);
  EXPECT_EQ(vector_at<dag_node>(v, 0)->depth, 200);
  vector_free(v);
  uint32_t marked = 0;
  for (dag_node *n : g.nodes) marked += (n->flags & DAG_CYCLE) != 0;
  // The last layer's other nodes lead nowhere; every other node lies on a cycle.
  EXPECT_EQ(marked, 1u + 198 * 3 + 1);
  vector *edges = vector_new();
  EXPECT_TRUE(dag_mark_cycles(g.nodes[0], 1, edges));
  EXPECT_EQ(vector_count(edges), 200u);  // down the ladder and back up
  EXPECT_EQ(vector_at<dag_edge>(edges, 199)->to, g.nodes[0]);
  vector_free(edges);
  EXPECT_TRUE(dag_reaches(g.nodes[5], g.nodes[0], 1));
  EXPECT_FALSE(dag_reaches(g.nodes[5], g.nodes[1], 1));  // beside the top, not below it
}

TEST(Dag, AVeryLongChainDoesNotExhaustTheStack) {
  ladder g(100000, 1);
  vector *v = dag_reachable(g.nodes[0], 2, 1);
  EXPECT_EQ(vector_count(v), 100000u);
  EXPECT_EQ(vector_at<dag_node>(v, 0)->depth, 100000);
  vector_free(v);
  dag_add_edge(g.nodes.back(), g.nodes[0], 1, 1);
  EXPECT_TRUE(dag_mark_cycles(g.nodes[0], 1, nullptr));
  EXPECT_NE(g.nodes[0]->flags & DAG_CYCLE, 0u);
}

TEST(Dag, ComponentsComeAfterEverythingTheyReach) {
  // a -> b <-> c -> d, a -> e; f alone; the edge a>d with mask 2 is not followed.
  graph g("a>b b>c c>b c>d a>e a>d2");
  g.node('f');
  std::vector<std::vector<dag_node *>> parts = dag_components(g.u, 1);
  std::map<char, size_t> at;
  std::string shapes;
  for (size_t i = 0; i < parts.size(); i++) {
    std::string names;
    for (dag_node *n : parts[i]) names += graph::name(n), at[graph::name(n)] = i;
    std::sort(names.begin(), names.end());
    shapes += names + " ";
  }
  EXPECT_EQ(parts.size(), 5u) << shapes;
  EXPECT_EQ(at['b'], at['c']);
  for (auto [from, to] : std::vector<std::pair<char, char>>{{'a', 'b'}, {'c', 'd'}, {'a', 'e'}})
    EXPECT_LT(at[to], at[from]) << from << to;
}

TEST(Dag, ANodeWithManyEdgesAddsEachOnce) {
  // main calling every function of a large program: each repeated edge is found without
  // a scan of the node's edges, and freeing a target forgets its edges.
  graph g("");
  dag_node *hub = g.node('h');
  std::vector<dag_node *> targets;
  for (int i = 0; i < 20000; i++) targets.push_back(dag_add_node(g.u, nullptr));
  for (int round = 0; round < 2; round++)
    for (dag_node *t : targets) EXPECT_EQ(dag_add_edge(hub, t, 1, 1), round == 0 ? 1 : 0);
  EXPECT_EQ(dag_add_edge(hub, targets[0], 1, 2), 1);  // another mask is another edge
  EXPECT_EQ(vector_count(hub->edges), 20001u);
  dag_node *last = targets.back();
  targets.pop_back();
  dag_free_node(last);
  EXPECT_EQ(vector_count(hub->edges), 20000u);
  dag_clear_edges(g.u);
  EXPECT_EQ(dag_add_edge(hub, targets[1], 1, 1), 1);  // cleared edges may be added again
  dag_clear_edges(g.u);
  for (dag_node *t : targets) {
    vector_free(t->edges);
    free(t);
  }
  for (uint32_t i = vector_count(g.u->nodes); i-- > 0;)
    if (vector_at<dag_node>(g.u->nodes, i) != hub) vector_remove_at(g.u->nodes, i);
}

TEST(Dag, TheReachIndexAgreesWithTheWalksOnGraphsWithCyclesAndSharedNodes) {
  // Graphs of 40 nodes with random edges of two masks (fixed seeds): every pair is asked
  // of the index and of a walk, before and after more edges make cycles.
  for (uint32_t seed = 1; seed <= 30; seed++) {
    ladder g(40, 1);
    dag_clear_edges(g.u);  // the nodes without the chain
    uint32_t r = seed;
    auto next = [&r]() { return r = r * 1103515245u + 12345u, (r >> 16) & 0x7fff; };
    for (int round = 0; round < 2; round++) {
      for (int k = 0; k < 50; k++) {
        uint32_t a = next() % 40, b = next() % 40;
        // The first round goes downward only (no cycle); the second adds any edge.
        if (round == 0 && a >= b) continue;
        dag_add_edge(g.nodes[a], g.nodes[b], 1, next() % 3 == 0 ? 2 : 1);
      }
      dag_reach_index *x = dag_reach_index_new(g.u, 1);
      for (dag_node *a : g.nodes)
        for (dag_node *b : g.nodes) ASSERT_EQ(dag_reach_query(x, a, b), dag_reaches(a, b, 1)) << "seed " << seed;
      dag_reach_index_free(x);
    }
  }
}

TEST(Dag, TheReachIndexOfAVeryLongChainIsLinear) {
  // A set of reachable nodes per node would take 100000^2 bits; the index answers from
  // its labels. Side branches and an edge across keep some questions off the tree.
  ladder g(100000, 1);
  std::vector<dag_node *> side;
  for (int i = 0; i < 1000; i++) {
    side.push_back(dag_add_node(g.u, nullptr));
    dag_add_edge(g.nodes[static_cast<size_t>(i) * 100], side.back(), 1, 1);
    dag_add_edge(side.back(), g.nodes[static_cast<size_t>(i) * 100 + 50], 1, 1);
  }
  dag_reach_index *x = dag_reach_index_new(g.u, 1);
  EXPECT_TRUE(dag_reach_query(x, g.nodes[0], g.nodes.back()));
  EXPECT_FALSE(dag_reach_query(x, g.nodes.back(), g.nodes[0]));
  for (int i = 0; i < 1000; i++) {
    size_t at = static_cast<size_t>(i) * 100;
    EXPECT_TRUE(dag_reach_query(x, side[i], g.nodes.back()));
    EXPECT_TRUE(dag_reach_query(x, g.nodes[at], side[i]));
    EXPECT_FALSE(dag_reach_query(x, side[i], g.nodes[at + 49]));
    EXPECT_FALSE(dag_reach_query(x, g.nodes[at + 1], side[i]));
  }
  dag_reach_index_free(x);
  for (dag_node *n : side) g.nodes.push_back(n);
}
