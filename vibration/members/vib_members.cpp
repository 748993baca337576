/*
 * Converts members to newtons and metres and lists those that cannot be calculated with, each with
 * a message and the file line to correct. FindMemberProblems first takes the longest finite
 * length, then checks each member's material number, converts its values and has them judged
 * against that length. The material check must come first, since the conversion indexes the
 * material table with that number. The other two functions reduce the list to plain texts or to
 * one joined message.
 */
#include "vibration/members/vib_members.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/basic/number_text.h"
#include "common/textfile/file_error.h"
#include "vibration/exchange/vib_support_kinds.h"

namespace vibration {
namespace {

double Distance(const VibNodeRow& a, const VibNodeRow& b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Each text starts with a particle because it continues a sentence: "部材3 の材料2 " followed by
// "の断面積Aが0以下です。".
std::string FaultText(MemberFault f) {
  switch (f) {
    case MemberFault::NoLength: return "の始点と終点が同じ位置にあります（部材長さが0です）。";
    case MemberFault::TooShort: return "が短すぎます（最も長い部材の100万分の1未満です）。";
    case MemberFault::AreaNotPositive: return "の断面積Aが0以下です。";
    case MemberFault::ENotPositive: return "のヤング係数Eが0以下です。";
    case MemberFault::PoissonTooLow: return "のポアソン比が-1以下です。";
    case MemberFault::NegativeSection: return "の断面２次モーメントかねじり定数が負です。";
    case MemberFault::OutOfRange: return "の値が大きすぎて計算できません（ヤング係数・断面の値・密度を確認してください）。";
    case MemberFault::LengthOutOfRange: return "の長さが大きすぎて計算できません（節点の座標を確認してください）。";
    case MemberFault::TooSmall: return "の値が小さすぎて計算できません（ヤング係数・断面の値を確認してください）。";
  }
  return "";
}

// The material's value that lies below the numbers' normal range, as the
// file gives it: what makes a stiffness too small to be calculated with.
std::string TinyValueOf(const VibMaterialRow& m) {
  const struct {
    const char* Name;
    double Value;
  } values[] = {{"ヤング係数", m.E}, {"断面積A", m.A}, {"IyB", m.IyB}, {"IzB", m.IzB}, {"ﾓｰﾒﾝﾄIxB'", m.IxB}};
  for (const auto& v : values) {
    // A true 0 is passed over here; only a nonzero value below the normal range counts, and the
    // first one in the list's order is named.
    if (v.Value != 0 && std::fabs(v.Value) < std::numeric_limits<double>::min()) {
      return v.Name + std::string(" ") + basic::CStr(v.Value);
    }
  }
  return "";
}

}  // namespace

MemberValues MemberValuesOf(const VibStructTables& t, int e) {
  const double F = ForceToNewton(t.ForceUnitCode), L = LengthToMetre(t.LengthUnitCode);
  const VibElemRow& el = t.Elems[e];
  const VibMaterialRow& mat = t.Mats[el.Mat];
  const bool truss = mat.TrussKind != 0 || t.AllTrussFlag != 0;
  MemberValues v;
  v.Length = Distance(t.Nodes[el.Node1], t.Nodes[el.Node2]) * L;
  // E is a force per squared length, so the length factor divides twice: with kN and cm, 20500
  // becomes 20500 × 1000 / 0.01² = 2.05E11 N/m².
  v.E = mat.E * F / (L * L);
  v.Nu = mat.Nu;
  // Section values are in mm whatever the length unit code says, hence fixed factors: 100 mm²
  // gives 1E-4 m².
  v.A = mat.A * 1e-6;
  // A truss member or brace keeps only its axial stiffness, and AllTrussFlag makes every member
  // one.
  v.Iy = truss ? 0 : mat.IyB * 1e-12;
  v.Iz = truss ? 0 : mat.IzB * 1e-12;
  v.J = truss ? 0 : mat.IxB * 1e-12;
  v.Density = WholeMassDensity(WholeWeightDensity(mat.Density));
  return v;
}

std::vector<std::string> MemberProblems(const VibStructTables& t, MembersWithoutMaterial withoutMaterial) {
  std::vector<std::string> texts;
  for (MemberProblem& p : FindMemberProblems(t, withoutMaterial)) texts.push_back(std::move(p.Text));
  return texts;
}

std::vector<MemberProblem> FindMemberProblems(const VibStructTables& t, MembersWithoutMaterial withoutMaterial) {
  const double L = LengthToMetre(t.LengthUnitCode);
  double longest = 0;
  for (int e = 1; e <= t.ElemCount; ++e) {
    const double l = Distance(t.Nodes[t.Elems[e].Node1], t.Nodes[t.Elems[e].Node2]) * L;
    // An infinite length taken as the longest would make every ordinary member count as too short.
    if (std::isfinite(l)) longest = std::max(longest, l);
  }
  std::vector<MemberProblem> problems;
  for (int e = 1; e <= t.ElemCount; ++e) {
    const VibElemRow& el = t.Elems[e];
    const std::string who = "部材" + std::to_string(e);
    if (el.Mat < 1) {
      if (withoutMaterial == MembersWithoutMaterial::Refuse) problems.push_back({who + " に材料が指定されていません。", t.ElemLine[e]});
      // Under either option the member skips the remaining checks, though its length has already
      // counted towards the longest.
      continue;
    }
    if (el.Mat > t.MatCount) {
      problems.push_back({who + " の材料番号" + std::to_string(el.Mat) + " の材料データがありません。", t.ElemLine[e]});
      continue;
    }
    const std::optional<MemberFault> fault = MemberFaultOf(MemberValuesOf(t, e), longest);
    if (!fault) continue;
    // The kind of fault decides the line reported: the member's row for a length, the material's
    // row for anything else.
    const bool ofLength =
        *fault == MemberFault::NoLength || *fault == MemberFault::TooShort || *fault == MemberFault::LengthOutOfRange;
    const std::string tiny = *fault == MemberFault::TooSmall ? TinyValueOf(t.Mats[el.Mat]) : "";
    std::string text =
        who + " " + (ofLength ? "" : "の材料" + std::to_string(el.Mat) + " ") +
        (tiny.empty() ? FaultText(*fault) : "の" + tiny + " が小さすぎて計算できません（剛性が数値の範囲を下回ります）。");
    // A length is made of its end nodes' rows: where they stand.
    if (ofLength && t.NodeLine[el.Node1] > 0 && t.NodeLine[el.Node2] > 0) {
      text += "（節点" + std::to_string(el.Node1) + "：" + std::to_string(t.NodeLine[el.Node1]) + "行目、節点" +
              std::to_string(el.Node2) + "：" + std::to_string(t.NodeLine[el.Node2]) + "行目）";
    }
    problems.push_back({std::move(text), ofLength ? t.ElemLine[e] : t.MatLine[el.Mat]});
  }
  return problems;
}

std::string MemberProblemsText(const std::vector<MemberProblem>& problems, const std::string& file, std::size_t most) {
  std::string text;
  for (std::size_t i = 0; i < problems.size() && i < most; ++i) {
    if (!text.empty()) text += "\r\n";
    text += file.empty() ? problems[i].Text : textfile::FileError(file, problems[i].Line, problems[i].Text).what();
  }
  // With 5 problems and a limit of 3, three texts are followed by "ほか 2 件".
  if (problems.size() > most) text += "\r\nほか " + std::to_string(problems.size() - most) + " 件";
  return text;
}

}  // namespace vibration
