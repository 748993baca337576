/*
 * Renumbers members and nodes by first building a sorted order and then applying it to the tables.
 * The order maps new numbers to old ones, which is what moving rows needs; NewNumbers inverts it
 * to map old to new, which is what references need. Both maps are complete before the first row
 * moves, because the sort keys are read from the rows themselves. Table slots count from 1, while
 * the order vector counts from 0.
 */
#include "frame/input/sorting.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "common/basic/number_text.h"
#include "frame/document/member_compaction.h"

namespace frame {
namespace {

constexpr std::array<std::array<int, 3>, kNodeSortModes> kAxes{{
    {0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};

double Coordinate(const NodeRecord& n, int axis) { return axis == 0 ? n.X : axis == 1 ? n.Y : n.Z; }

// newNo[old] from the order (order[k-1] = old number of new item k).
std::vector<int> NewNumbers(const std::vector<int>& order) {
  // Slot 0 is unused and stays 0. The order {3, 1, 2} gives newNo[3] = 1, newNo[1] = 2 and
  // newNo[2] = 3.
  std::vector<int> newNo(order.size() + 1, 0);
  for (std::size_t k = 0; k < order.size(); ++k) newNo[static_cast<std::size_t>(order[k])] = static_cast<int>(k) + 1;
  return newNo;
}

// Moves the values of slots 1..order.size() of a table into their new
// places: slot k takes what slot order[k-1] held.
template <class Table>
void Permute(Table& table, const std::vector<int>& order) {
  // All rows are gathered before any is written, since moving in place would overwrite rows still
  // to be read. With the order {3, 1, 2} slot 1 receives old row 3. Slot 0 and the slots past the
  // count are not touched.
  std::vector<std::decay_t<decltype(table[0])>> old;
  old.reserve(order.size());
  for (int o : order) old.push_back(table[o]);
  for (std::size_t k = 0; k < order.size(); ++k) table[static_cast<std::ptrdiff_t>(k) + 1] = std::move(old[k]);
}

// The same two-pass move for containers reached through at(), with the values held as 16-bit
// integers.
template <class Flags>
void PermuteFlags(Flags& flags, const std::vector<int>& order) {
  std::vector<std::int16_t> old;
  old.reserve(order.size());
  for (int o : order) old.push_back(flags.at(static_cast<std::size_t>(o)));
  for (std::size_t k = 0; k < order.size(); ++k) flags.at(k + 1) = old[k];
}

// newNo has one slot more than there are nodes, so with 5 nodes its size is 6 and a reference to
// node 6 is left alone.
std::int16_t Renumbered(const std::vector<int>& newNo, std::int16_t node) {
  // A reference outside the table (0, or a number beyond the count) has no
  // node to follow and stays as it is.
  if (node < 1 || static_cast<std::size_t>(node) >= newNo.size()) return node;
  return static_cast<std::int16_t>(newNo[static_cast<std::size_t>(node)]);
}

// Only the node numbers in the entry list change, and the entries keep their order. The constants
// are indexed by node, not by entry, so SortNodes permutes them separately; doing one without the
// other would give nodes the wrong constants.
void RenumberEntries(SpringTable& t, const std::vector<int>& newNo) {
  for (int i = 1; i <= t.Count; ++i) t.EntryNode[i] = Renumbered(newNo, t.EntryNode[i]);
}

// The member a joint's reference frame names, or 0 for the global axes and
// for a text that names no member number.
int FrameMember(const std::string& frame) {
  const std::string_view prefix = kMemberFramePrefix;
  if (frame.size() <= prefix.size() || frame.compare(0, prefix.size(), prefix) != 0) return 0;
  const double n = basic::Val(std::string_view(frame).substr(prefix.size()));
  // A fraction such as 2.5 names no member. The range is tested before the cast, so a number too
  // large for int is never converted.
  return n >= 1 && n <= kMaxElems && n == std::floor(n) ? static_cast<int>(n) : 0;
}

}  // namespace

std::array<int, 3> NodeSortAxes(int mode) {
  // SortNodes reaches this check before it changes anything, so a bad mode leaves the model as it
  // was.
  if (mode < 0 || mode >= kNodeSortModes) throw std::out_of_range("node sort mode " + std::to_string(mode));
  return kAxes[static_cast<std::size_t>(mode)];
}

std::array<const char*, 3> NodeSortAxisLetters(int mode) {
  constexpr const char* kLetters[] = {"X", "Y", "Z"};
  const std::array<int, 3> axes = NodeSortAxes(mode);
  return {kLetters[axes[0]], kLetters[axes[1]], kLetters[axes[2]]};
}

std::vector<int> ElemSortOrder(const ModelTables& model) {
  std::vector<int> order(static_cast<std::size_t>(model.Elems.Count));
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k) + 1;
  const auto key = [&model](int e) {
    const ElemRecord& r = model.Elems.Rec[e];
    // The old number as last key makes every key distinct, so std::sort, which is not stable,
    // still has just one possible result. Two members with equal material and ends keep their
    // relative order.
    return std::tuple(r.Material, r.StartNode, r.EndNode, e);
  };
  std::sort(order.begin(), order.end(), [&key](int a, int b) { return key(a) < key(b); });
  return order;
}

std::vector<int> NodeSortOrder(const ModelTables& model, int mode) {
  const std::array<int, 3> axes = NodeSortAxes(mode);
  std::vector<int> order(static_cast<std::size_t>(model.Nodes.Count));
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k) + 1;
  const auto key = [&model, &axes](int n) {
    const NodeRecord& r = model.Nodes.Rec[n];
    // Mode 2 compares Y, then X, then Z. The key holds no node number, so ties are left to the
    // stable sort below.
    return std::tuple(Coordinate(r, axes[0]), Coordinate(r, axes[1]), Coordinate(r, axes[2]));
  };
  std::stable_sort(order.begin(), order.end(), [&key](int a, int b) { return key(a) < key(b); });
  return order;
}

void SortElems(ModelTables& model, ViewState& view) {
  const std::vector<int> order = ElemSortOrder(model);
  const std::vector<int> newNo = NewNumbers(order);
  Permute(model.Elems.Rec, order);
  // Distributed loads are indexed by member number, so they take the same permutation as the
  // member rows.
  ForEachPatternLoads(model, [&order](PatternLoads& loads) { Permute(loads.DistLoad, order); });
  for (int j = 1; j <= model.Joints.Count; ++j) {
    std::string& frame = model.Joints.Rec[j].ReferenceFrame;
    const int old = FrameMember(frame);
    // The name still carries the old number here, so it is looked up in newNo. Global axes (0) and
    // numbers beyond the member count keep their text; a renamed frame is rebuilt from the prefix
    // and the new number alone.
    if (old >= 1 && old <= model.Elems.Count) {
      frame = kMemberFramePrefix + std::to_string(newNo[static_cast<std::size_t>(old)]);
    }
  }
  PermuteFlags(view.GroupElemIn, order);
}

void SortNodes(ModelTables& model, ViewState& view, int mode) {
  const std::vector<int> order = NodeSortOrder(model, mode);
  const std::vector<int> newNo = NewNumbers(order);

  // What is held per node moves with its node.
  Permute(model.Nodes.Rec, order);
  Permute(model.Springs.K, order);
  Permute(model.RotSprings.K, order);
  Permute(model.Kyousei.Values, order);
  ForEachPatternLoads(model, [&order](PatternLoads& loads) {
    Permute(loads.PointLoad, order);
    Permute(loads.MomentLoad, order);
  });
  PermuteFlags(view.GroupNodeIn, order);

  // Every reference to a node follows it.
  for (int e = 1; e <= model.Elems.Count; ++e) {
    ElemRecord& r = model.Elems.Rec[e];
    r.StartNode = Renumbered(newNo, r.StartNode);
    r.EndNode = Renumbered(newNo, r.EndNode);
  }
  RenumberEntries(model.Springs, newNo);
  RenumberEntries(model.RotSprings, newNo);
  for (int i = 1; i <= model.Kyousei.Count; ++i) {
    model.Kyousei.EntryNode[i] = Renumbered(newNo, model.Kyousei.EntryNode[i]);
  }
  for (int j = 1; j <= model.Joints.Count; ++j) {
    JointRecord& r = model.Joints.Rec[j];
    // Renumbering can reverse the pair, so the smaller node is put first again: a joint 2-5 whose
    // nodes become 7 and 3 is stored as 3-7.
    const std::int16_t a = Renumbered(newNo, r.Node1), b = Renumbered(newNo, r.Node2);
    r.Node1 = std::min(a, b);
    r.Node2 = std::max(a, b);
  }
  ForEachPatternLoads(model, [&newNo](PatternLoads& loads) {
    // Trapezoid sets name nodes instead of being indexed by them, so the sets stay in place and
    // only their numbers change.
    for (int t = 1; t <= loads.TrapCount; ++t) {
      for (std::int16_t& node : loads.TrapNodes[t]) node = Renumbered(newNo, node);
    }
  });
}

}  // namespace frame
