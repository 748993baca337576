#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/drawing/layers.h"

namespace frame {
namespace {

using platform::RGB;

// Two nodes closer than this in every axis stand at one point.
constexpr double kCoincidence = 1e-10;

constexpr const char* kOverflowTitle = "接合条件取得処理";
constexpr const char* kOverflowText = "同一座標の節点が多すぎます。節点座標を見直してください。";
constexpr std::int16_t kNodePage = 0;  // 節点･支持

int CheckedCount(int count, int last, const char* what) {
  if (count < 0 || count > last) {
    throw std::out_of_range(std::string(what) + " count " + std::to_string(count) + " outside 0.." +
                            std::to_string(last));
  }
  return count;
}

bool Coincide(const NodeRecord& a, const NodeRecord& b) {
  return std::fabs(a.X - b.X) < kCoincidence && std::fabs(a.Y - b.Y) < kCoincidence &&
         std::fabs(a.Z - b.Z) < kCoincidence;
}

// A pair is the joint of the same two nodes in either order: renumbering
// keeps each joint's two nodes but may turn their order round.
bool SamePair(const JointRecord& joint, int a, int b) {
  return (joint.Node1 == a && joint.Node2 == b) || (joint.Node1 == b && joint.Node2 == a);
}

// The pairs of coincident nodes in the order (1, 2), (1, 3), …, (2, 3), …,
// at most kMaxJoints of them; `overflow` tells that there were more.
std::vector<JointRecord> CoincidentPairs(const NodeTable& nodes, bool& overflow) {
  const int count = CheckedCount(nodes.Count, kMaxNodes, "node");
  // The nodes in the order of X: only nodes closer than kCoincidence in X
  // can coincide, so each node is compared with its few neighbours in that
  // order instead of with every other node. A node whose X is no number
  // coincides with none.
  std::vector<int> byX;
  byX.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) {
    if (!std::isnan(nodes.Rec[n].X)) byX.push_back(n);
  }
  std::stable_sort(byX.begin(), byX.end(), [&](int a, int b) { return nodes.Rec[a].X < nodes.Rec[b].X; });
  std::vector<std::pair<int, int>> found;
  for (std::size_t k = 0; k < byX.size(); ++k) {
    const NodeRecord& a = nodes.Rec[byX[k]];
    for (std::size_t l = k + 1; l < byX.size() && nodes.Rec[byX[l]].X - a.X < kCoincidence; ++l) {
      if (Coincide(a, nodes.Rec[byX[l]])) found.emplace_back(std::minmax(byX[k], byX[l]));
    }
  }
  // In the order of a walk over the pairs (i, j), i < j, up to the table's
  // bound; one more pair is an overflow.
  std::sort(found.begin(), found.end());
  overflow = found.size() > static_cast<std::size_t>(kMaxJoints);
  if (overflow) found.resize(static_cast<std::size_t>(kMaxJoints));
  std::vector<JointRecord> pairs;
  pairs.reserve(found.size());
  for (const auto& [i, j] : found) {
    JointRecord joint;  // the default conditions
    joint.Node1 = static_cast<std::int16_t>(i);
    joint.Node2 = static_cast<std::int16_t>(j);
    joint.X = nodes.Rec[i].X;
    joint.Y = nodes.Rec[i].Y;
    joint.Z = nodes.Rec[i].Z;
    pairs.push_back(std::move(joint));
  }
  return pairs;
}

// The link elements of the last analysis name the joints by their rows:
// they stay valid only while the rows name the same pairs as before.
bool SamePairsInOrder(const std::vector<JointRecord>& before, const std::vector<JointRecord>& after) {
  if (before.size() != after.size()) return false;
  for (std::size_t k = 0; k < before.size(); ++k) {
    if (before[k].Node1 != after[k].Node1 || before[k].Node2 != after[k].Node2) return false;
  }
  return true;
}

}  // namespace


void RebuildJointTable(DrawContext& ctx) {
  if (!ctx.Keeps) return;  // a report labels the joints as the screen found them
  SetugouTable& table = ctx.Keeps->Model.Joints;
  const int oldCount = CheckedCount(table.Count, kMaxJoints, "joint");
  std::vector<JointRecord> old;
  old.reserve(static_cast<std::size_t>(oldCount));
  for (int k = 1; k <= oldCount; ++k) old.push_back(table.Rec[k]);

  bool overflow = false;
  std::vector<JointRecord> joints = CoincidentPairs(ctx.Doc.Model.Nodes, overflow);
  // The conditions are matched also on overflow, so that the rows kept then
  // never carry the conditions of another pair.
  for (JointRecord& joint : joints) {
    for (const JointRecord& before : old) {
      if (!SamePair(before, joint.Node1, joint.Node2)) continue;
      joint.PositionConstraint = before.PositionConstraint;
      joint.RotationConstraint = before.RotationConstraint;
      joint.ReferenceFrame = before.ReferenceFrame;
    }
  }
  if (SamePairsInOrder(old, joints)) {
    for (std::size_t k = 0; k < joints.size(); ++k) joints[k].FirstLinkElem = old[k].FirstLinkElem;
  }

  const int count = static_cast<int>(joints.size());
  for (int k = 1; k <= count; ++k) table.Rec[k] = std::move(joints[static_cast<std::size_t>(k - 1)]);
  for (int k = count + 1; k <= oldCount; ++k) table.Rec[k] = JointRecord{};
  table.Count = static_cast<std::int16_t>(count);

  if (overflow) {
    throw PassStop(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kOverflowTitle,
                                     kOverflowText),
                   kNodePage);
  }
}

namespace {

// One letter for the joint's conditions: p pin, r rigid, blank free, s any
// other combination.
std::string JointMark(const JointRecord& joint) {
  const std::string& p = joint.PositionConstraint;
  const std::string& r = joint.RotationConstraint;
  if (p == "全拘束" && r == "全回転") return "p";
  if (p == "全拘束" && r == "全拘束") return "r";
  if (p == "全可動" && r == "全回転") return " ";
  return "s";
}

}  // namespace

std::vector<std::string> JointLabelTexts(const SetugouTable& table) {
  const int count = CheckedCount(table.Count, kMaxJoints, "joint");
  std::vector<std::string> label(static_cast<std::size_t>(count) + 1);
  for (int j = 1; j <= count; ++j) {
    const JointRecord& joint = table.Rec[j];
    label[static_cast<std::size_t>(j)] = std::to_string(joint.Node1) + JointMark(joint) + std::to_string(joint.Node2);
  }
  // Joints at one place share one label, printed at the first of them.
  for (int j = 1; j <= count; ++j) {
    const JointRecord& a = table.Rec[j];
    std::string& first = label[static_cast<std::size_t>(j)];
    for (int k = j + 1; k <= count; ++k) {
      const JointRecord& b = table.Rec[k];
      std::string& other = label[static_cast<std::size_t>(k)];
      if (a.X != b.X || a.Y != b.Y || a.Z != b.Z || first.empty() || other.empty()) continue;
      first += ":" + other;
      other.clear();
    }
  }
  return label;
}

void DrawJointLabels(DrawContext& ctx) {
  if (ctx.Img().ChkNodeNo != 1) return;
  const SetugouTable& table = ctx.Doc.Model.Joints;
  const std::vector<std::string> label = JointLabelTexts(table);
  const int count = static_cast<int>(label.size()) - 1;

  platform::Canvas& pic = ctx.Pic;
  const double step = 0.3 * ctx.Zoom() * ctx.View().ViewSymbolUnit;
  pic.SetForeColor(kBlack);
  pic.SetDrawWidth(ctx.LineWidth());
  for (int j = 1; j <= count; ++j) {
    const std::string& text = label[static_cast<std::size_t>(j)];
    const int node = table.Rec[j].Node1;
    if (text.empty() || !ctx.NodeShown(node)) continue;
    const PicturePoint n = ctx.NodePic(node);
    // The white dot also moves the text position to the anchor.
    pic.PSet(n.X - step, n.Y + step * pic.FontSize(), kWhite);
    pic.Print(" " + text);
  }
}

}  // namespace frame
