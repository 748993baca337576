/*
 * Turns the support kind text of the input nodes into rows of the solver's support and spring
 * tables, and adds rows that keep a plane frame in its plane. BuildSupports empties the tables,
 * then walks the nodes in ascending order and appends to them. HoldOutOfPlane reads the support
 * rows already there and fills in what they leave free, so it has to run after BuildSupports,
 * which would wipe its rows. Flags counts the dofs 0..5 while the table rows count them 1..6; the
 * append helpers do the shift.
 */
#include "frame/analysis/analysis_supports.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/geometry/plane_geometry.h"
#include "frame/document/unit_factors.h"

namespace frame {
namespace {

using Flags = std::array<std::int32_t, 6>;

// The two-way kinds and the dofs they hold (X, Y, Z, rX, rY, rZ).
const std::pair<const char*, Flags> kOrdinaryKinds[] = {
    {"全固定", {1, 1, 1, 1, 1, 1}},   {"ピン支持", {1, 1, 1, 0, 0, 0}}, {"Ｚ解除", {1, 1, 0, 0, 0, 0}},
    {"Ｙ解除", {1, 0, 1, 0, 0, 0}},   {"Ｘ解除", {0, 1, 1, 0, 0, 0}},   {"Ｘ固定", {1, 0, 0, 0, 0, 0}},
    {"Ｙ固定", {0, 1, 0, 0, 0, 0}},   {"Ｚ固定", {0, 0, 1, 0, 0, 0}},   {"Ｘ回転", {1, 1, 1, 0, 1, 1}},
    {"Ｙ回転", {1, 1, 1, 1, 0, 1}},   {"Ｚ回転", {1, 1, 1, 1, 1, 0}},   {"ＸＹ回転", {1, 1, 1, 0, 0, 1}},
    {"ＸＺ回転", {1, 1, 1, 0, 1, 0}}, {"ＹＺ回転", {1, 1, 1, 1, 0, 0}}, {"柱脚", {1, 1, 1, 0, 0, 0}},
};

constexpr const char* kFree = "自由";
constexpr const char* kSpring = "バネ支持";
constexpr const char* kForced = "強制変位";
constexpr const char* kColumnBase = "柱脚";
constexpr const char* kPin = "ピン支持";
constexpr const char* kPinHalfWidth = "ﾋﾟﾝ支持";

// Entries are appended after slot 0, which holds no entry.
void StartEntries(AnalysisModel& an, std::size_t supports, std::size_t springs) {
  // Resetting to one dummy row drops the rows of an earlier run and lets rows be numbered from 1.
  an.anSupportNode.assign(1, 0);
  an.anSupportFlag.assign(1, {});
  an.anSupportValue.assign(1, {});
  an.anSupportNode.reserve(supports + 1);
  an.anSupportFlag.reserve(supports + 1);
  an.anSupportValue.reserve(supports + 1);
  an.anSpringNode.assign(1, 0);
  an.anSpringK.assign(1, {});
  an.anSpringRhs.assign(1, {});
  an.anSpringNode.reserve(springs + 1);
  an.anSpringK.reserve(springs + 1);
  an.anSpringRhs.reserve(springs + 1);
}

// The three tables grow together, so one row number addresses node, flags and values. Without
// values the flagged dofs are held at 0.
void AppendSupport(AnalysisModel& an, int node, const Flags& flags, const std::array<double, 6>& values = {}) {
  std::array<std::int32_t, 7> f{};
  std::array<double, 7> v{};
  for (std::size_t j = 0; j < 6; ++j) {
    f[j + 1] = flags[j];
    v[j + 1] = values[j];
  }
  an.anSupportNode.push_back(node);
  an.anSupportFlag.push_back(f);
  an.anSupportValue.push_back(v);
}

// k holds the constants of the node's dofs first..first+2, stored negated.
void AppendSpring(AnalysisModel& an, int node, std::size_t first, const std::array<double, 3>& k,
                  std::size_t capacity) {
  // The capacity is the number of rows the input spring tables hold, so with one row in them a
  // second spring node throws here.
  if (static_cast<std::size_t>(an.SpringCount()) >= capacity) {
    throw std::out_of_range("node " + std::to_string(node) +
                            ": spring support without a row in the spring tables");
  }
  std::array<double, 7> terms{};
  // first is 1 for translation springs and 4 for rotation springs; with 4 the constants land in
  // slots 4, 5 and 6.
  for (std::size_t j = 0; j < 3; ++j) terms[first + j] = -k[j];
  an.anSpringNode.push_back(node);
  an.anSpringK.push_back(terms);
  an.anSpringRhs.push_back({});
}

// The texts DfX, DfY, DfZ, AfX, AfY, AfZ in display units: an empty text
// leaves its dof free, any other prescribes its leading number.
void AppendForcedDisplacement(const ModelTables& m, int node, AnalysisModel& an) {
  const std::array<std::string, 6>& texts = m.Kyousei.Values[node];
  const double disp = DispFactor(m.Units);
  const double rot = RotFactor(m.Units);
  Flags flags{};
  std::array<double, 6> values{};
  for (std::size_t j = 0; j < 6; ++j) {
    // An empty text and "0" differ: the first leaves the dof free, the second holds it at 0.
    if (texts[j].empty()) continue;
    flags[j] = 1;
    values[j] = basic::Val(texts[j]) / (j < 3 ? disp : rot);
  }
  AppendSupport(an, node, flags, values);
}

// Any text other than "自由" counts, so a model standing on springs alone passes.
bool HasSupport(const NodeTable& nodes) {
  for (int i = 1; i <= nodes.Count; ++i) {
    if (nodes.Rec[i].SupportKind != kFree) return true;
  }
  return false;
}

}  // namespace


bool IsPinSupportKind(const std::string& kind) { return kind == kPin || kind == kPinHalfWidth; }

int NormalizePinSupportNames(NodeTable& nodes) {
  int changed = 0;
  for (int i = 1; i <= nodes.Count; ++i) {
    if (nodes.Rec[i].SupportKind == kPinHalfWidth) {
      nodes.Rec[i].SupportKind = kPin;
      ++changed;
    }
  }
  return changed;
}

std::array<std::int32_t, 6> OrdinarySupportFlags(const std::string& kind) {
  // Both branches yield a temporary string, and binding it to the reference keeps it alive to the
  // end of the function.
  const std::string& k = kind == kPinHalfWidth ? std::string(kPin) : kind;
  for (const auto& [name, flags] : kOrdinaryKinds) {
    if (k == name) return flags;
  }
  return {};
}

bool BuildSupports(const ModelTables& m, CalcRun& state, AnalysisModel& an, AnalysisRunState& run) {
  const NodeTable& nodes = m.Nodes;
  // This return comes before StartEntries, so the tables keep their former contents when the run
  // ends here.
  if (!HasSupport(nodes)) {
    run.runState = RunStateCode::NoSupports;
    return false;
  }
  const std::size_t springCapacity = static_cast<std::size_t>(m.Springs.Count) + m.RotSprings.Count;
  StartEntries(an, static_cast<std::size_t>(nodes.Count) + state.pinList.size(), springCapacity);
  // Cleared first, so that one-way supports of an earlier run do not trigger a re-solve in this
  // one.
  state.reSolveNeeded = false;

  for (int i = 1; i <= nodes.Count; ++i) {
    const std::string& k = nodes.Rec[i].SupportKind;
    // The second character tells one-way kinds from ordinary ones: "Ｚ＋固定" has a full-width sign
    // there, "Ｚ固定" does not.
    const std::string second = basic::Mid(k, 2, 1);
    const bool signedKind = second == "＋" || second == "－";
    if (k != kSpring && k != kFree && !signedKind) {
      if (k == kForced) {
        AppendForcedDisplacement(m, i, an);
      } else {
        AppendSupport(an, i, OrdinarySupportFlags(k));
      }
      // A column base gets two rows: its translations are held by the support row above, and its
      // three rotations are sprung from dof 4 on.
      if (k == kColumnBase) AppendSpring(an, i, 4, m.RotSprings.K[i], springCapacity);
    } else if (k == kSpring) {
      AppendSpring(an, i, 1, m.Springs.K[i], springCapacity);
    } else if (basic::Len(k) == 4 && basic::Right(k, 2) == "自由") {
      // One-way support, first solve: held in all three translations.
      AppendSupport(an, i, {1, 1, 1, 0, 0, 0});
      state.reSolveNeeded = true;
    } else if (basic::Len(k) == 4 && basic::Right(k, 2) == "固定") {
      // One-way support, first solve: held along its own axis only.
      const std::string axis = basic::Left(k, 1);
      // The sign plays no part in this step: "Ｚ＋固定" and "Ｚ－固定" both give {0, 0, 1, 0, 0, 0}.
      Flags flags{};
      if (axis == "Ｘ") flags[0] = 1;
      if (axis == "Ｙ") flags[1] = 1;
      if (axis == "Ｚ") flags[2] = 1;
      AppendSupport(an, i, flags);
      state.reSolveNeeded = true;
    }
  }
  return true;
}

int HoldOutOfPlane(AnalysisModel& an, const std::string& framePlane) {
  if (framePlane != "XY" && framePlane != "XZ" && framePlane != "YZ") return 0;
  // The axis across the plane: its translation, and the rotations about
  // the two axes in the plane.
  const std::size_t across = framePlane.find('X') == std::string::npos ? 0 : framePlane.find('Y') == std::string::npos ? 1 : 2;
  // For "XZ" the axis across is Y (1), so Y, rX and rZ are flagged, at indices 1, 3 and 5.
  Flags outOfPlane{};
  outOfPlane[across] = 1;
  for (std::size_t axis = 0; axis < 3; ++axis)
    if (axis != across) outOfPlane[3 + axis] = 1;

  const auto nodes = static_cast<std::size_t>(std::max(an.anNodeCount, 0));
  // Merges the flags of all support rows of a node, since a node may have more than one. Spring
  // rows are not looked at.
  std::vector<Flags> held(nodes + 1, Flags{});
  for (std::int32_t s = 1; s <= an.SupportCount(); ++s) {
    const auto node = static_cast<std::size_t>(an.anSupportNode.at(static_cast<std::size_t>(s)));
    if (node < 1 || node > nodes) continue;
    for (std::size_t j = 0; j < 6; ++j) held[node][j] = held[node][j] || an.anSupportFlag[static_cast<std::size_t>(s)][j + 1] > 0;
  }
  int added = 0;
  for (std::size_t n = 1; n <= nodes; ++n) {
    // A link node of a joint has its equations in the axes of its link.
    if (n < an.anNodeFrame.size() && an.anNodeFrame[n] != 0) continue;
    Flags flags{};
    bool any = false;
    for (std::size_t j = 0; j < 6; ++j) {
      // In "XZ" a pin support already holds Y and gets a row for rX and rZ alone; a fully fixed
      // node gets no row.
      flags[j] = outOfPlane[j] == 1 && held[n][j] == 0 ? 1 : 0;
      any = any || flags[j] == 1;
    }
    if (!any) continue;
    AppendSupport(an, static_cast<int>(n), flags);
    ++added;
  }
  return added;
}

}  // namespace frame
