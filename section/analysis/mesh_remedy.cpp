#include "section/analysis/mesh_remedy.h"

#include <vector>

#include "section/analysis/section_calculation.h"

namespace section {

const char* GridTypeCaption(GridType type) {
  switch (type) {
    case GridType::A: return "A";
    case GridType::B: return "Ｂ";
    case GridType::Standard: break;
  }
  return "標準";
}

std::vector<MeshSetting> RemedyOrder(MeshRefusal refusal, int accuracy, GridType type) {
  std::vector<MeshSetting> order;
  std::vector<GridType> others;
  for (GridType t : {GridType::Standard, GridType::B, GridType::A})
    if (t != type) others.push_back(t);
  if (refusal == MeshRefusal::MesherFault) {
    for (GridType t : others) order.push_back({accuracy, t});
    for (int d = 1; d < kMaxGridAccuracy; ++d)
      for (int a : {accuracy + d, accuracy - d})
        if (a >= 1 && a <= kMaxGridAccuracy) order.push_back({a, type});
    return order;
  }
  for (int a = accuracy - 1; a >= 1; --a) order.push_back({a, type});
  for (GridType t : others)
    for (int a = accuracy; a >= 1; --a) order.push_back({a, t});
  // An outline of many lines puts many of its points into one cell of a
  // coarse grid, each cut there with nodes of its own: a finer grid may
  // need fewer nodes.
  if (refusal == MeshRefusal::NodeLimit)
    for (int a = accuracy + 1; a <= kMaxGridAccuracy; ++a) order.push_back({a, type});
  return order;
}

MeshRemedy FindMeshRemedy(MeshRefusal refusal, int accuracy, GridType type,
                          const std::function<bool(const MeshSetting&)>& meshes) {
  for (const MeshSetting& s : RemedyOrder(refusal, accuracy, type))
    if (meshes(s)) return {true, s};
  return {};
}

std::string MeshRefusalText(MeshRefusal refusal, const std::string& opening, const MeshSetting& chosen,
                            const MeshRemedy& remedy) {
  const bool fault = refusal == MeshRefusal::MesherFault;
  // The fault's text ends in its place, on a line of its own.
  const std::string head = fault ? opening + "\n" : opening;
  if (!remedy.found) {
    const std::string none = "どのグリッドピッチ精度と特異点タイプでもメッシュを作成できません．";
    if (fault) return head + none + "同一点許容値か形状を見直してください．";
    return head + none + "外形線の線分の数を減らしてやり直してください．";
  }
  const MeshSetting& s = remedy.setting;
  std::string change;
  if (s.type != chosen.type) change = std::string("特異点タイプを「") + GridTypeCaption(s.type) + "」に";
  if (s.accuracy != chosen.accuracy) {
    if (!change.empty()) change += "し，";
    change += "グリッドピッチ精度を" + std::to_string(s.accuracy) + (s.accuracy < chosen.accuracy ? "に下げ" : "に");
  }
  if (fault) return head + change + (s.accuracy < chosen.accuracy ? "る" : "する") + "とメッシュを作成できます．";
  return head + change + (s.accuracy < chosen.accuracy ? "て" : "して") + "やり直してください．";
}

}  // namespace section
