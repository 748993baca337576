#include "frame/analysis/node_order.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace frame {
namespace {

std::size_t Idx(std::int32_t i) { return static_cast<std::size_t>(i); }

using Neighbours = std::vector<std::vector<std::int32_t>>;  // per node 1..n, ascending, each once

Neighbours NeighboursOf(std::int32_t nodeCount, const ElemEnds& elemNode, std::int32_t elemCount) {
  if (elemNode.size() < Idx(elemCount) + 1)
    throw std::out_of_range("the element ends hold " + std::to_string(elemNode.size()) + " entries, " +
                            std::to_string(elemCount) + " + 1 needed");
  Neighbours next(Idx(nodeCount) + 1);
  for (std::int32_t e = 1; e <= elemCount; ++e) {
    const auto [a, b] = elemNode[Idx(e)];
    if (a < 1 || a > nodeCount || b < 1 || b > nodeCount)
      throw std::out_of_range("element " + std::to_string(e) + " joins a node outside 1.." + std::to_string(nodeCount));
    if (a == b) continue;
    next[Idx(a)].push_back(b);
    next[Idx(b)].push_back(a);
  }
  for (auto& list : next) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  return next;
}

// Breadth-first levels of the part of the graph that holds `root`.
class Levels {
 public:
  explicit Levels(const Neighbours& next) : next_(next), seenIn_(next.size(), 0) {}

  // The nodes by level from root; the level of each starts at start[level].
  struct Structure {
    std::vector<std::int32_t> nodes;
    std::vector<std::size_t> start;
    std::size_t Depth() const { return start.size(); }
  };

  Structure From(std::int32_t root) {
    ++pass_;
    Structure s;
    s.nodes.push_back(root);
    seenIn_[Idx(root)] = pass_;
    for (std::size_t begin = 0; begin < s.nodes.size();) {
      const std::size_t end = s.nodes.size();
      s.start.push_back(begin);
      for (std::size_t k = begin; k < end; ++k)
        for (std::int32_t w : next_[Idx(s.nodes[k])])
          if (seenIn_[Idx(w)] != pass_) {
            seenIn_[Idx(w)] = pass_;
            s.nodes.push_back(w);
          }
      begin = end;
    }
    return s;
  }

 private:
  const Neighbours& next_;
  std::vector<std::uint32_t> seenIn_;  // the pass that reached each node
  std::uint32_t pass_ = 0;
};

// Fewest neighbours first, and among equals the lowest number.
bool ComesFirst(const Neighbours& next, std::int32_t a, std::int32_t b) {
  const std::size_t na = next[Idx(a)].size(), nb = next[Idx(b)].size();
  return na != nb ? na < nb : a < b;
}

// The node of the last level that comes first.
std::int32_t NarrowestOfLastLevel(const Levels::Structure& s, const Neighbours& next) {
  return *std::min_element(s.nodes.begin() + static_cast<std::ptrdiff_t>(s.start.back()), s.nodes.end(),
                           [&next](std::int32_t a, std::int32_t b) { return ComesFirst(next, a, b); });
}

// A node at the edge of the part that holds `start`: from the far end of
// the levels, as long as that end has more levels than the node before.
std::int32_t EdgeNode(std::int32_t start, const Neighbours& next, Levels& levels) {
  std::int32_t root = start;
  Levels::Structure s = levels.From(root);
  for (;;) {
    const std::int32_t far = NarrowestOfLastLevel(s, next);
    Levels::Structure t = levels.From(far);
    if (t.Depth() <= s.Depth()) return root;
    root = far;
    s = std::move(t);
  }
}

}  // namespace

std::int32_t LargestNodeSpan(const ElemEnds& elemNode, std::int32_t elemCount, const std::vector<std::int32_t>& number) {
  std::int32_t span = 0;
  for (std::int32_t e = 1; e <= elemCount; ++e) {
    const auto [a, b] = elemNode.at(Idx(e));
    span = std::max(span, std::abs(number.at(Idx(a)) - number.at(Idx(b))));
  }
  return span;
}

std::vector<std::int32_t> ReverseCuthillMcKee(std::int32_t nodeCount, const ElemEnds& elemNode,
                                              std::int32_t elemCount) {
  const Neighbours next = NeighboursOf(nodeCount, elemNode, elemCount);
  Levels levels(next);
  std::vector<bool> numbered(Idx(nodeCount) + 1, false);
  std::vector<std::int32_t> order;
  order.reserve(Idx(nodeCount));
  auto comesFirst = [&next](std::int32_t a, std::int32_t b) { return ComesFirst(next, a, b); };
  std::vector<std::int32_t> waiting;
  for (std::int32_t start = 1; start <= nodeCount; ++start) {
    if (numbered[Idx(start)]) continue;
    const std::int32_t root = EdgeNode(start, next, levels);
    numbered[Idx(root)] = true;
    order.push_back(root);
    // The order itself is the queue: each node numbered brings its
    // neighbours not yet numbered.
    for (std::size_t k = order.size() - 1; k < order.size(); ++k) {
      waiting.clear();
      for (std::int32_t w : next[Idx(order[k])])
        if (!numbered[Idx(w)]) waiting.push_back(w);
      std::sort(waiting.begin(), waiting.end(), comesFirst);
      for (std::int32_t w : waiting) {
        numbered[Idx(w)] = true;
        order.push_back(w);
      }
    }
  }
  std::reverse(order.begin(), order.end());
  return order;
}

}  // namespace frame
