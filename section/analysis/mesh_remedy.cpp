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

std::vector<GridType> OtherTypes(GridType type) {
  std::vector<GridType> others;
  for (GridType t : {GridType::Standard, GridType::B, GridType::A})
    if (t != type) others.push_back(t);
  return others;
}

MeshRemedy FindMeshRemedy(MeshRefusal refusal, int accuracy, GridType type,
                          const std::function<bool(const MeshSetting&)>& meshes) {
  if (refusal == MeshRefusal::MesherFault) {
    // The grid laid afresh: the lines moved or deleted by hand may be
    // what the mesher met.
    if (meshes({accuracy, type})) return {true, {accuracy, type}};
    for (GridType t : OtherTypes(type))
      if (meshes({accuracy, t})) return {true, {accuracy, t}};
    std::vector<GridType> types = {type};
    for (GridType t : OtherTypes(type)) types.push_back(t);
    for (GridType t : types)
      for (int d = 1; d < kMaxGridAccuracy; ++d)
        for (int a : {accuracy + d, accuracy - d})
          if (a >= kMinGridAccuracy && a <= kMaxGridAccuracy && meshes({a, t})) return {true, {a, t}};
    return {};
  }
  // A limit: a lower accuracy has fewer cells, so the highest of a type
  // below one that meets the limit is found by halving, from the lowest
  // (which must mesh for any to) up; each one named has meshed.
  auto highest = [&](GridType t, int above) -> MeshRemedy {
    if (above <= kMinGridAccuracy || !meshes({kMinGridAccuracy, t})) return {};
    int lo = kMinGridAccuracy, hi = above;  // lo meshes, hi does not (or is the refused setting)
    while (hi - lo > 1) {
      const int mid = lo + (hi - lo) / 2;
      (meshes({mid, t}) ? lo : hi) = mid;
    }
    return {true, {lo, t}};
  };
  if (MeshRemedy r = highest(type, accuracy); r.found) return r;
  for (GridType t : OtherTypes(type)) {
    if (meshes({accuracy, t})) return {true, {accuracy, t}};
    if (MeshRemedy r = highest(t, accuracy); r.found) return r;
  }
  // An outline of many lines puts many of its points into one cell of a
  // coarse grid, each cut there with nodes of its own: a finer grid may
  // need fewer nodes.
  if (refusal == MeshRefusal::NodeLimit)
    for (int a = accuracy + 1; a <= kMaxGridAccuracy; ++a)
      if (meshes({a, type})) return {true, {a, type}};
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
  if (s.accuracy == chosen.accuracy && s.type == chosen.type) return head + "グリッド線を初期化するとメッシュを作成できます．";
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
