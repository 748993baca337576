/*
 * Finds and repairs doubtful members and node coordinates. The two duplicate functions share one
 * grouping of members by their end nodes, so the list shown and the members removed rest on the
 * same rule. The coordinate repair likewise starts from the finder's own list and writes back the
 * values found there.
 */
#include "frame/input/model_checks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/geometry/space_geometry.h"
#include "frame/document/unit_factors.h"
#include "frame/input/renumbering.h"

namespace frame {
namespace {

// The members of each unordered pair of end nodes, in ascending order.
std::map<std::pair<int, int>, std::vector<int>> MembersByEnds(const ModelTables& model) {
  std::map<std::pair<int, int>, std::vector<int>> byEnds;
  for (int e = 1; e <= model.Elems.Count; ++e) {
    const int a = model.Elems.Rec[e].StartNode, b = model.Elems.Rec[e].EndNode;
    // Putting the smaller node first makes direction irrelevant: members 2 to 5 and 5 to 2 both
    // fall under {2, 5}.
    byEnds[{std::min(a, b), std::max(a, b)}].push_back(e);
  }
  return byEnds;
}

double& CoordinateOf(NodeRecord& r, int axis) { return axis == 0 ? r.X : axis == 1 ? r.Y : r.Z; }

// Magnitudes below this show as 0.
constexpr double kShownAsZero = 1e-8;

}  // namespace

std::vector<DuplicatePair> DuplicatePairs(const ModelTables& model) {
  std::vector<DuplicatePair> pairs;
  for (const auto& [ends, members] : MembersByEnds(model)) {
    // Members 4, 7 and 9 on the same nodes give (4, 7), (4, 9) and (7, 9).
    for (std::size_t i = 0; i < members.size(); ++i) {
      for (std::size_t j = i + 1; j < members.size(); ++j) pairs.push_back({members[i], members[j]});
    }
  }
  // The map runs in order of node numbers, not member numbers, so the pairs need sorting before
  // they are returned.
  std::sort(pairs.begin(), pairs.end(),
            [](const DuplicatePair& x, const DuplicatePair& y) { return std::pair(x.First, x.Second) < std::pair(y.First, y.Second); });
  return pairs;
}

int RemoveDuplicateMembers(ModelTables& model, ViewState& view) {
  std::vector<bool> repeated(static_cast<std::size_t>(model.Elems.Count) + 1, false);
  int removed = 0;
  for (const auto& [ends, members] : MembersByEnds(model)) {
    // Starting at 1 spares the first entry, the lowest number of its set.
    for (std::size_t i = 1; i < members.size(); ++i) {
      repeated[static_cast<std::size_t>(members[i])] = true;
      ++removed;
    }
  }
  // The predicate answers true for members to keep. All removals go in one call because the marks
  // use the numbering from before any member is removed.
  if (removed > 0) DelElems(model, view, [&repeated](int e) { return !repeated[static_cast<std::size_t>(e)]; });
  return removed;
}

std::vector<TinyMember> TinyMembers(const ModelTables& model) {
  const double oneMillimetre = LengthFactor(model.Units.Length);
  std::vector<TinyMember> tiny;
  for (int e = 1; e <= model.Elems.Count; ++e) {
    const NodeRecord& s = model.Nodes.Rec[model.Elems.Rec[e].StartNode];
    const NodeRecord& t = model.Nodes.Rec[model.Elems.Rec[e].EndNode];
    const double length = geometry::Dist3(s.X, s.Y, s.Z, t.X, t.Y, t.Z);
    if (length < oneMillimetre) tiny.push_back({e, length});
  }
  return tiny;
}

std::vector<RoundedCoordinate> RoundedCoordinates(const ModelTables& model) {
  std::vector<RoundedCoordinate> found;
  for (int n = 1; n <= model.Nodes.Count; ++n) {
    NodeRecord r = model.Nodes.Rec[n];  // a copy: finding never writes the model
    for (int axis = 0; axis < 3; ++axis) {
      const double c = CoordinateOf(r, axis);
      std::string exact = format::FormatFixedTrim(c, 12);
      std::string displayed = format::FormatAutoTrim(c);
      const double shown = basic::Val(displayed);
      // Both sides are read back from text, so digits beyond the twelfth decimal do not count as a
      // difference. The texts are moved away only after both have been read.
      if (basic::Val(exact) != shown) found.push_back({n, axis, std::move(displayed), std::move(exact), shown});
    }
  }
  return found;
}

int CorrectRoundedCoordinates(ModelTables& model) {
  // Gathered before anything is written, so the returned count describes the coordinates as they
  // were stored.
  const std::vector<RoundedCoordinate> found = RoundedCoordinates(model);
  for (int n = 1; n <= model.Nodes.Count; ++n) {
    for (int axis = 0; axis < 3; ++axis) {
      double& c = CoordinateOf(model.Nodes.Rec[n], axis);
      // This also turns a negative zero into a plain 0.
      if (std::fabs(c) < kShownAsZero) c = 0;
    }
  }
  for (const RoundedCoordinate& f : found) CoordinateOf(model.Nodes.Rec[f.Node], f.Axis) = f.DisplayedValue;
  return static_cast<int>(found.size());
}

}  // namespace frame
