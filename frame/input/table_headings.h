#pragma once
// The heading lines of the input-table copies. The paste of the input
// tables reads a copy back and tells the table by words of this line, so
// both sides take the words from here.

#include <string>
#include <vector>

#include "frame/document/unit_labels.h"

namespace frame::heading {

inline constexpr char kNodeNo[] = "節点No";
inline constexpr char kSupportKind[] = "支持の種類";
inline constexpr char kRotationAngle[] = "回転角(deg)";
inline constexpr char kRotationWord[] = "回転角";
inline constexpr char kAlongZ[] = "Ｚ軸方向";
inline constexpr char kDistLoadElem[] = "分布荷重要素No";
inline constexpr char kDistLoadWord[] = "分布荷重";
inline constexpr char kTwistZ[] = "Ｚ軸ねじり";
inline constexpr char kSpringNode[] = "バネ支持節点No";
inline constexpr char kSpringWord[] = "バネ支持";
inline constexpr char kDfx[] = "Ｄｆｘ";
inline constexpr char kReferenceAxes[] = "基準座標:要素No";
inline constexpr char kPatternNo[] = "荷重パターンNo";
inline constexpr char kInclinedLength[] = "傾斜要素対象長さ(分布荷重)";
inline constexpr char kInclinedWord[] = "傾斜要素";
inline constexpr char kMaterialName[] = "材料名称";
inline constexpr char kRotSpringNode[] = "回転バネ支持節点No";
inline constexpr char kRotSpringWord[] = "回転バネ";
inline constexpr char kTrapezoidSet[] = "台形分布荷重設定No";
inline constexpr char kTrapezoidWord[] = "台形分布";
inline constexpr char kAttentionFlag[] = "注目フラグ";
inline constexpr char kPointLoadNode[] = "集中荷重節点No";
inline constexpr char kPointLoadWord[] = "集中荷重節点";
inline constexpr char kMomentLoadNode[] = "モーメント荷重節点No";
inline constexpr char kMomentLoadWord[] = "モーメント荷重節点";
// The words of the pattern row that name the two settings.
inline constexpr char kLongTerm[] = "長期";
inline constexpr char kShortTerm[] = "短期";
inline constexpr char kTrueLength[] = "実長";
inline constexpr char kProjectedLength[] = "基準軸投影長";
inline constexpr char kProjectedWord[] = "投影";
// The cells before the node numbers of a trapezoid set's two rows.
inline constexpr char kSetStart[] = "始点=";
inline constexpr char kSetEnd[] = "終点=";

using Line = std::vector<std::string>;

// The heading line of each input table, with the unit texts of u.
inline Line Nodes(const UnitLabels& u) {
  return {kNodeNo, "X座標" + u.Length, "Y座標" + u.Length, "Z座標" + u.Length, kSupportKind};
}
inline Line Elems() { return {"要素No", "始点節点", "終点節点", "材料No", kRotationAngle}; }
inline Line PointLoads(const UnitLabels& u) {
  return {kNodeNo, "Ｘ軸方向" + u.Force, "Ｙ軸方向" + u.Force, kAlongZ + u.Force};
}
inline Line DistLoads(const UnitLabels& u) {
  return {kDistLoadElem,           "始点節点",
          "終点節点",              "Ｘ軸方向" + u.PerLength,
          "Ｙ軸方向" + u.PerLength, kAlongZ + u.PerLength,
          "材料No"};
}
inline Line Moments(const UnitLabels& u) {
  return {kNodeNo, "Ｘ軸ねじり" + u.Moment, "Ｙ軸ねじり" + u.Moment, kTwistZ + u.Moment};
}
inline Line Springs(const UnitLabels& u) {
  return {kSpringNode, "Ｘ軸バネ定数" + u.PerLength, "Ｙ軸バネ定数" + u.PerLength, "Ｚ軸バネ定数" + u.PerLength};
}
inline Line Kyousei() { return {kNodeNo, kDfx, "Ｄｆｙ", "Ｄｆｚ", "Ａｆｘ", "Ａｆｙ", "Ａｆｚ"}; }
inline Line Joints() { return {"接合節点No1", "接合節点No2", "位置拘束", "回転拘束", kReferenceAxes}; }
inline Line MaterialNames() { return {"材料No", kMaterialName}; }
inline Line RotSprings(const UnitLabels& u) {
  return {kRotSpringNode, "Ｘ軸バネ定数" + u.RotSpring, "Ｙ軸バネ定数" + u.RotSpring, "Ｚ軸バネ定数" + u.RotSpring};
}
inline Line Trapezoids(const UnitLabels& u) {
  return {kTrapezoidSet, kNodeNo, "Ｘ軸方向" + u.PerLength, "Ｙ軸方向" + u.PerLength, kAlongZ + u.PerLength};
}
inline Line MassFlags(const UnitLabels& u) {
  return {kNodeNo, "Ｘ座標", "Ｙ座標", "Ｚ座標", "質量" + u.Mass, kAttentionFlag};
}
inline Line Pattern() {
  return {kPatternNo, "荷重パターン名称", "コメント１", "コメント２", "コメント３",
          "ＧＸ",     "ＧＹ",             "ＧＺ",       "安全率算出区分", kInclinedLength};
}
inline Line PatternPointLoads(const UnitLabels& u) {
  return {kPointLoadNode, "Ｘ軸方向" + u.Force, "Ｙ軸方向" + u.Force, kAlongZ + u.Force};
}
inline Line PatternMoments(const UnitLabels& u) {
  return {kMomentLoadNode, "Ｘ軸ねじり" + u.Moment, "Ｙ軸ねじり" + u.Moment, kTwistZ + u.Moment};
}

}  // namespace frame::heading
