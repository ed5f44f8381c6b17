// Directed graphs whose edges carry a key and a mask. Answers which nodes are reachable
// from a node along the edges that hold given mask bits, sorted by depth, and marks the
// nodes that lie on cycles. Every walk enters each node once and keeps its own stack, so
// its time is linear in the nodes and edges however deep or wide the graph. The code generator keeps its call graph and block flow graphs
// in it; the driver its graph of object modules.
//
// A walk with mask m follows an edge when the edge's mask holds every bit of m (mask 0
// follows every edge). Nodes and their user data belong to the caller; edges to the graph.
#pragma once
#include <cstdint>
#include <vector>

#include "vector.h"

enum : uint32_t {
  DAG_MARK = 0x0001,   // node flags: free for the caller (the driver's object scanner marks with it)
  DAG_CYCLE = 0x8000,  // node flags: the node lies on a cycle
  DAG_ON_PATH = 0x8000, // visit flags: the node is on the current walk's path
  DAG_DONE = 0x4000     // visit flags: the walk has entered the node (cleared when it ends)
};

struct dag_universe;
struct dag_edge;

struct dag_node {
  void *data;
  vector *edges;          // outgoing dag_edges, in the order they were added
  int32_t depth;          // set by dag_reachable: longest path from the root, root 1, edges
                          // back into the walk's path left out
  uint32_t flags;         // DAG_CYCLE, DAG_MARK
  uint32_t in_degree;
  dag_universe *universe;
  uint32_t visit;         // DAG_ON_PATH during walks
  vector *reachable;      // cached dag_reachable list for reachable_mask; null when none
  uint32_t reachable_mask;
};

struct dag_edge {
  dag_node *to;
  dag_node *from;
  uint32_t mask;
  uint32_t key;
};

struct dag_edge_index;
struct dag_universe {
  vector *nodes;    // every dag_node that belongs together
  uint32_t cached;  // nodes that may hold a cached reachable list
  dag_edge_index *edge_index;  // the edges by their ends, key and mask (made on first use)
};

dag_universe *dag_new();
dag_node *dag_add_node(dag_universe *u, void *data);
// Takes the node out of its universe with its edges, those that lead to it included.
void dag_free_node(dag_node *n);
// 1 when added; 0 when from already has an edge with the same target, key and mask.
int dag_add_edge(dag_node *from, dag_node *to, uint32_t key, uint32_t mask);
void dag_clear_edges(dag_universe *u);
void dag_free(dag_universe *u);  // the edges and the universe; the nodes are the caller's
// The edges, the universe and its nodes too, for a graph whose nodes nothing else keeps
// (their user data stays the caller's).
void dag_free_with_nodes(dag_universe *u);

// New vector of the nodes reachable from root (root included) along edges matching mask,
// sorted by depth: order 1 smallest first, any other value greatest first (the order of
// equal depths is not defined). Also marks the cycles below every node of the result.
vector *dag_reachable(dag_node *root, int order, uint32_t mask);
// Whether target is reachable from node for mask (the list is cached in the node).
bool dag_reaches(dag_node *node, dag_node *target, uint32_t mask);
// Sets DAG_CYCLE on the node that closes each cycle met below node (dag_reachable marks
// every node of a cycle). With edges, one path of edges from node into a cycle and
// around it is appended. True when a cycle was met.
bool dag_mark_cycles(dag_node *node, uint32_t mask, vector *edges);

// The strongly connected components of the whole universe along edges matching mask,
// each component after every component it reaches (so a walk over the list meets what a
// node reaches before the node). Linear in nodes and edges: the way to give every node
// its reachable set without a walk per node.
std::vector<std::vector<dag_node *>> dag_components(dag_universe *u, uint32_t mask);

// Whether one node reaches another along edges matching mask, for many questions about
// one graph: a set of reachable nodes per node would grow with the square of a long
// chain. Built in time linear in nodes and edges; each question is answered from interval
// labels of the graph of components when they settle it (always in a tree or a chain),
// else by a walk that those labels prune. The index sees the edges of the moment it is
// built: nodes added later reach only themselves.
struct dag_reach_index;
dag_reach_index *dag_reach_index_new(dag_universe *u, uint32_t mask);
bool dag_reach_query(dag_reach_index *x, const dag_node *from, const dag_node *to);  // a node reaches itself
void dag_reach_index_free(dag_reach_index *x);

int dag_depth_ascending(const void *a, const void *b);   // sort compares over dag_node pointers
int dag_depth_descending(const void *a, const void *b);
