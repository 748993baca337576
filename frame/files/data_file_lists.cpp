/*
 * Derives display data from the model tables without changing them: member lengths, the materials
 * in use, and the question asked before a save that turns supports into pins.
 */
#include "frame/files/data_file_lists.h"

#include <algorithm>
#include <cmath>

#include "frame/files/data_file_v9_writer.h"

namespace frame {
namespace {

bool IsNode(const ModelTables& m, int n) { return n >= 1 && n <= m.Nodes.Count; }

}  // namespace

std::vector<double> MemberLengths(const ModelTables& model) {
  // Entry 0 stays 0 so that member numbers index the list directly; a negative count is treated as
  // 0.
  std::vector<double> lengths(static_cast<std::size_t>(std::max<int>(model.Elems.Count, 0)) + 1, 0.0);
  for (int i = 1; i <= model.Elems.Count; ++i) {
    const ElemRecord& e = model.Elems.Rec[i];
    if (!IsNode(model, e.StartNode) || !IsNode(model, e.EndNode)) continue;
    const NodeRecord& a = model.Nodes.Rec[e.StartNode];
    const NodeRecord& b = model.Nodes.Rec[e.EndNode];
    lengths[static_cast<std::size_t>(i)] = std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) +
                                                     (b.Z - a.Z) * (b.Z - a.Z));
  }
  return lengths;
}

std::vector<int> MaterialsInUse(const ModelTables& model) {
  std::vector<int> used;
  for (int i = 1; i <= model.Elems.Count; ++i) {
    const int z = model.Elems.Rec[i].Material;
    // The search keeps the order of first use: materials 3, 1, 0, 3 give 3, 1.
    if (z > 0 && std::find(used.begin(), used.end(), z) == used.end()) used.push_back(z);
  }
  return used;
}

platform::MsgShown PinWarning(const ModelTables& model, const std::string& fileName) {
  platform::MsgShown msg;
  const std::vector<int> nodes = NodesBecomingPins(model, V9TargetVersion(fileName));
  if (nodes.empty()) return msg;
  std::string list;
  // At most ten nodes are named, while the message gives the full count: twelve nodes show ten
  // numbers and " ...".
  for (std::size_t i = 0; i < nodes.size() && i < 10; ++i) list += (i ? ", " : "") + std::to_string(nodes[i]);
  if (nodes.size() > 10) list += " ...";
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::OkCancel, "下位バージョンの形式で保存",
                           "この形式では一方向支持と柱脚を表せないため、次の節点(" + std::to_string(nodes.size()) +
                               "箇所)はピン支持として保存されます。\r\n節点 " + list +
                               "\r\n下位バージョンの形式で保存してもよろしいですか？");
}

}  // namespace frame
