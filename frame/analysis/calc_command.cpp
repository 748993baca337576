/*
 * Checks the input data before an analysis run and words the messages for what the checks and the
 * run find. CheckCalcData calls its checks in a fixed order and stops at the first refusal; later
 * checks rely on earlier ones for valid node and material numbers and for the member lengths. A
 * passed check hands its lengths and link offset on through MakeCalcInputs. After the run, the
 * state and fault are turned into text by RunStateMessage, ResultWarning and ReSolveWarning, which
 * return nothing when there is nothing to tell.
 */
#include "frame/analysis/calc_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/solver/run_shortage.h"
#include "frame/analysis/run_fault.h"
#include "frame/document/unit_factors.h"

namespace frame {
namespace {

using platform::MakeMsg;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgShown;

constexpr const char* kDataCheck = "データチェック";
constexpr const char* kAccuracyCheck = "計算精度チェック";
constexpr const char* kFemError = "ＦＥＭ計算エラー";
constexpr const char* kGlobalAxes = "全体座標";
constexpr const char* kMemberAxesPrefix = "部材座標:";

// Input pages of TabPre.
constexpr int kNodePage = 0;
constexpr int kSpringPage = 1;
constexpr int kKyouseiPage = 2;
constexpr int kJointPage = 3;
constexpr int kElemPage = 4;
constexpr int kMaterialPage = 5;
constexpr int kPatternPage = 6;
constexpr int kPointLoadPage = 0;      // of TabLoad
constexpr int kDistLoadPage = 1;       // of TabLoad
constexpr int kMomentLoadPage = 2;     // of TabLoad
constexpr int kTrapezoidLoadPage = 3;  // of TabLoad
constexpr int kMassPage = 7;

// The largest magnitude an input value may have. No quantity of a building
// comes near it in any unit of the program, and the analysis multiplies a
// handful of input values together (stiffness, self-weight, loads times
// lengths), so products of values within it stay far inside the range of a
// double; what still leaves that range is caught during the run.
constexpr double kLargestInput = 1e100;

// The comparison is negated on purpose: NaN fails any ordering test, so it ends up as too large,
// while the limit itself still passes.
bool TooLarge(double v) { return !(std::fabs(v) <= kLargestInput); }  // NaN too

// The value of a text the run reads by its leading number; a number beyond
// the range of a double counts as infinite, which TooLarge refuses.
double TextValue(const std::string& text) {
  try {
    return basic::Val(text);
  } catch (const basic::RuntimeError&) {
    return std::numeric_limits<double>::infinity();
  }
}

std::string No(int i) { return std::to_string(i); }

// Takes the check by value, so the refusal carries the lengths and link offset gathered so far and
// the caller's own check stays unchanged.
CalcDataCheck Refuse(CalcDataCheck check, std::string text, CalcCheckPages pages = {}) {
  check.Passed = false;
  check.Refusal = MakeMsg(MsgIcon::Error, MsgButtons::Ok, kDataCheck, std::move(text));
  check.Pages = pages;
  return check;
}

// The -1 stands where the load checks put a page of TabLoad; these refusals name none.
CalcCheckPages InputPage(int tabPre) { return {0, tabPre, -1, false}; }

// The first fault of material z, or an empty text.
std::string MaterialFault(const MaterialRecord& mat, const ClcSettings& clc) {
  // Effective shear areas have to be nonzero and positive only while this switch is 1; the size
  // limit below covers them in either case. The returned texts begin with "の" because the caller
  // puts the material number in front.
  const bool shearAreas = clc.ChkSendanVesnor == 1;
  // All zero tests come before the negative ones, so a material with A = -1 and E = 0 is reported
  // for its modulus first.
  if (mat.A == 0) return "の断面積が０になっています.";
  if (mat.IyB == 0 || mat.IzB == 0) return "の断面２次モーメントが０になっています.";
  if (mat.ZyB == 0 || mat.ZzB == 0 || mat.ZxB == 0) return "の断面係数が０になっています.";
  if (mat.E == 0) return "の弾性係数が０になっています.";
  if (shearAreas && (mat.Ay == 0 || mat.Az == 0)) return "の方向別せん断有効断面積が０になっています.";
  // A negative stiffness or section is as impossible as a zero one; solved,
  // it would give results of the wrong sign without a word.
  if (mat.A < 0) return "の断面積が負になっています.";
  if (mat.IyB < 0 || mat.IzB < 0) return "の断面２次モーメントが負になっています.";
  // A zero IxB is accepted, unlike the other two moments of inertia; only a negative one is
  // refused.
  if (mat.IxB < 0) return "のﾓｰﾒﾝﾄIxB'が負になっています.";
  if (mat.ZyB < 0 || mat.ZzB < 0 || mat.ZxB < 0) return "の断面係数が負になっています.";
  if (mat.E < 0) return "の弾性係数が負になっています.";
  if (shearAreas && (mat.Ay < 0 || mat.Az < 0)) return "の方向別せん断有効断面積が負になっています.";
  // The shear modulus E / (2 (1 + ν)) is infinite or negative from -1 down.
  if (mat.Poisson <= -1) return "のポアソン比が-1以下になっています.";
  const std::pair<double, const char*> values[] = {
      {mat.E, "弾性係数"},      {mat.Poisson, "ポアソン比"},  {mat.Density, "密度"},
      {mat.AddedMass, "付加質量"}, {mat.A, "断面積"},          {mat.Ay, "せん断有効断面積"},
      {mat.Az, "せん断有効断面積"}, {mat.IyB, "断面２次モーメント"}, {mat.IzB, "断面２次モーメント"},
      {mat.IxB, "ﾓｰﾒﾝﾄIxB'"},   {mat.ZyB, "断面係数"},      {mat.ZzB, "断面係数"},
      {mat.ZxB, "断面係数"},     {mat.Strength[0], "基準強さ"}, {mat.Strength[1], "基準強さ"},
      {mat.Strength[2], "基準強さ"}, {mat.Strength[3], "基準強さ"}, {mat.Strength[4], "基準強さ"},
  };
  // This loop also stops NaN, which slips through all the equality and less-than tests above.
  for (const auto& [value, name] : values) {
    if (TooLarge(value)) return std::string("の") + name + "が大きすぎます.";
  }
  return {};
}

// The largest magnitude of the three accelerations the run multiplies the
// masses with, as the pattern page's boxes take them from the settings.
double LargestAcceleration(const ClcSettings& clc) {
  // The sign is dropped, so -9.8 counts as 9.8. With all three accelerations 0 the result is 0,
  // and the weight products built on it are 0 too.
  double g = 0;
  for (const std::string& text : clc.SelfWeightFactors) g = std::max(g, std::fabs(TextValue(text)));
  return g;
}

// Entries are numbered from 1 and name their node, so the table has to be searched; the node
// number is no index into EntryNode.
bool HasEntry(const SpringTable& t, int node) {
  for (int e = 1; e <= t.Count; ++e) {
    if (t.EntryNode[e] == node) return true;
  }
  return false;
}

// A member reference the analysis can follow: "部材座標:" and a whole
// member number in 1..elemCount.
bool ValidReferenceFrame(const std::string& text, int elemCount) {
  if (text == kGlobalAxes) return true;
  const std::string prefix = kMemberAxesPrefix;
  // rfind with position 0 matches at the start of the text only, which makes this a test for the
  // prefix.
  if (text.rfind(prefix, 0) != 0) return false;
  const std::string number = text.substr(prefix.size());
  // Val alone reads a leading number and would take "3abc" as 3, so the whole remainder has to be
  // numeric first.
  if (!basic::IsNumeric(number)) return false;
  const double v = basic::Val(number);
  // The range is tested on the double, before any conversion to an integer. With 5 members "3"
  // passes, while "2.5", "0" and "6" are refused.
  return v == std::floor(v) && v >= 1 && v <= elemCount;
}

constexpr const char* kKyouseiNames[6] = {"DfX", "DfY", "DfZ", "AfX", "AfY", "AfZ"};

bool CoordinatesTooLarge(const NodeRecord& n) { return TooLarge(n.X) || TooLarge(n.Y) || TooLarge(n.Z); }

// What the analysis forms of a member from several inputs at once: its
// stiffness (per segment), its self-weight and its distributed load. Each
// factor may be within bounds and the product still out of them.
std::string MemberProductFault(const ModelTables& m, const ClcSettings& clc, int i, double len) {
  // Needs a material number already checked and a length above zero, since the one is an index and
  // the other a divisor; CheckElements calls this last for that reason.
  const ElemRecord& el = m.Elems.Rec[i];
  const MaterialRecord& mat = m.Materials.Rec[el.Material];
  const bool frame = mat.TrussKind == 0 && m.Materials.AllTruss == 0;
  // Truss members are not subdivided here, so their segment is the full length.
  const double seg = frame ? len / DivisionsInUse(clc.TxtBunkatu) : len;
  const double axial = std::fabs(mat.E * mat.A / seg);
  // The bending term 12EI/L³ grows with the cube of the divisions: 4 divisions make the segment a
  // quarter as long and the term 64 times as large. So a finer accuracy setting can cause a
  // refusal that a coarser one does not.
  const double bending = frame ? 12 * std::fabs(mat.E) * std::max(std::fabs(mat.IyB), std::fabs(mat.IzB)) / (seg * seg * seg) : 0;
  const std::string k = No(i);
  if (TooLarge(axial) || TooLarge(bending)) {
    return "構造要素(" + k + ")の剛性が大きすぎます（材料" + No(el.Material) + "の弾性係数・断面性能と部材の長さを確認してください）.";
  }
  const double g = LargestAcceleration(clc);
  // The mass of the member times the largest acceleration bounds its weight along any one axis.
  if (TooLarge((std::fabs(mat.Density * mat.A) + std::fabs(mat.AddedMass)) * len * g)) {
    return "構造要素(" + k + ")の自重が大きすぎます（材料" + No(el.Material) + "の密度・付加質量と加速度を確認してください）.";
  }
  return {};
}

// Besides looking for faults this fills MemberLengths and lowers LinkOffset in the caller's check,
// which is why that is passed as a plain reference.
std::optional<CalcDataCheck> CheckElements(const ModelTables& m, const ClcSettings& clc, CalcDataCheck& check) {
  const int nodes = m.Nodes.Count;
  for (int i = 1; i <= m.Elems.Count; ++i) {
    const ElemRecord& el = m.Elems.Rec[i];
    const int s = el.StartNode, e = el.EndNode, z = el.Material;
    const std::string k = No(i);
    // Zero means unset and has its own message, so it is tested before the range test that would
    // also catch it.
    if (s == 0 || e == 0) return Refuse(check, "構造要素(" + k + ")で未設定の項目があります.");
    if (s == e) return Refuse(check, "一つの構造要素(" + k + ")で同じ節点番号が使われています.");
    // Has to come before the node records are read, as s and e index them below.
    if (s < 0 || e < 0 || s > nodes || e > nodes) {
      return Refuse(check, "構造要素(" + k + ")で未定義の節点番号が使われています.");
    }
    // Both bounds on z are settled before the material table is indexed with it.
    if (z > kMaxMaterials) {
      return Refuse(check, "構造要素(" + k + ")で設定範囲(200)を越えた材料番号が使われています.");
    }
    if (z < 1) return Refuse(check, "構造要素(" + k + ")で材料番号が設定されていません.");
    const NodeRecord& a = m.Nodes.Rec[s];
    const NodeRecord& b = m.Nodes.Rec[e];
    // Tested before the length is formed: with coordinates up to 1e100 the squared differences
    // stay near 1e200, well within a double.
    for (const int n : {s, e}) {
      if (CoordinatesTooLarge(m.Nodes.Rec[n])) {
        return Refuse(check, "節点(" + No(n) + ")の座標が大きすぎます.", InputPage(kNodePage));
      }
    }
    const double len = std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
    // Stored under the member number, where the distributed load check looks it up later.
    check.MemberLengths[static_cast<std::size_t>(i)] = len;
    // A tolerance instead of a test for exactly 0, because the length is a divisor in the
    // stiffness terms.
    if (len < 1e-10) return Refuse(check, "長さ０の構造要素(" + k + ")があります.");
    // Ends as a tenth of the shortest member, unless the starting value is smaller: lengths 3 and
    // 0.5 give at most 0.05.
    check.LinkOffset = std::min(check.LinkOffset, len / 10);
    // Materials are checked through the members that use them, so a faulty row that no member
    // refers to does not stop the run.
    if (const std::string fault = MaterialFault(m.Materials.Rec[z], clc); !fault.empty()) {
      return Refuse(check, "材料" + No(z) + fault, {-1, kMaterialPage, -1, true});
    }
    // Comes after the single values have passed, so a fault found here lies in their combination.
    if (const std::string fault = MemberProductFault(m, clc, i, len); !fault.empty()) {
      return Refuse(check, fault, InputPage(kElemPage));
    }
  }
  return std::nullopt;
}

// The constants of a spring table: a negative constant pulls where a spring
// pushes, a huge one leaves the range of numbers in the solve.
std::optional<CalcDataCheck> CheckSpringConstants(const SpringTable& t, const char* what, const CalcDataCheck& check) {
  for (int e = 1; e <= t.Count; ++e) {
    const int node = t.EntryNode[e];
    // K is indexed by node number, not by entry, so an entry naming no possible node is skipped
    // before the lookup.
    if (node < 1 || node > kMaxNodes) continue;
    for (const double k : t.K[node]) {
      if (k < 0) {
        return Refuse(check, "節点(" + No(node) + ")の" + what + "が負になっています.", InputPage(kSpringPage));
      }
      if (TooLarge(k)) {
        return Refuse(check, "節点(" + No(node) + ")の" + what + "が大きすぎます.", InputPage(kSpringPage));
      }
    }
  }
  return std::nullopt;
}

std::optional<CalcDataCheck> CheckNodes(const ModelTables& m, const ClcSettings& clc, const CalcDataCheck& check) {
  const double g = LargestAcceleration(clc);
  for (int i = 1; i <= m.Nodes.Count; ++i) {
    const std::string& kind = m.Nodes.Rec[i].SupportKind;
    const std::string k = No(i);
    // Repeats the coordinate test of CheckElements for the sake of nodes that no member touches.
    if (CoordinatesTooLarge(m.Nodes.Rec[i])) return Refuse(check, "節点(" + k + ")の座標が大きすぎます.", InputPage(kNodePage));
    // Both tests are needed: a mass of 1e60 and an acceleration of 1e50 are each within the limit,
    // but their product 1e110 is not.
    if (TooLarge(m.Nodes.Rec[i].Mass) || TooLarge(m.Nodes.Rec[i].Mass * g)) {
      return Refuse(check, "節点(" + k + ")の質量が大きすぎます.", InputPage(kMassPage));
    }
    // An unknown text is stopped here because OrdinarySupportFlags would give it all zeros, and
    // the node would be left free without notice.
    if (!IsKnownSupportKind(kind)) {
      return Refuse(check, "節点(" + k + ")の支持条件「" + kind + "」は使用できない支持条件です.", InputPage(kNodePage));
    }
    if (kind == "バネ支持") {
      // An empty table and a table lacking this node have separate messages. Since each spring
      // node must have an entry here, and each column base one in its own table, the spring rows
      // of BuildSupports cannot outgrow their capacity.
      if (m.Springs.Count == 0) return Refuse(check, "バネ支持条件を設定してください.", InputPage(kSpringPage));
      if (!HasEntry(m.Springs, i)) {
        return Refuse(check, "節点(" + k + ")のバネ支持条件を設定してください.", InputPage(kSpringPage));
      }
    } else if (kind == "柱脚") {
      if (m.RotSprings.Count == 0) {
        return Refuse(check, "柱脚（回転バネ支持）条件を設定してください.", InputPage(kSpringPage));
      }
      if (!HasEntry(m.RotSprings, i)) {
        return Refuse(check, "節点(" + k + ")の柱脚（回転バネ支持）条件を設定してください.", InputPage(kSpringPage));
      }
    } else if (kind == "強制変位") {
      const auto& texts = m.Kyousei.Values[i];
      for (int j = 0; j < 6; ++j) {
        // An empty text is allowed, as it leaves that dof free. Other texts must be numeric before
        // their size is judged, because TextValue would read just the leading number.
        if (!texts[j].empty() && !basic::IsNumeric(texts[j])) {
          return Refuse(check, "節点(" + k + ")の強制変位(" + kKyouseiNames[j] + ")が数値ではありません.",
                        InputPage(kKyouseiPage));
        }
        if (!texts[j].empty() && TooLarge(TextValue(texts[j]))) {
          return Refuse(check, "節点(" + k + ")の強制変位(" + kKyouseiNames[j] + ")が大きすぎます.",
                        InputPage(kKyouseiPage));
        }
      }
    }
  }
  // Covers all entries of both tables, including those of nodes whose present support kind uses no
  // spring.
  if (auto refused = CheckSpringConstants(m.Springs, "バネ定数", check)) return refused;
  return CheckSpringConstants(m.RotSprings, "回転バネ定数", check);
}

std::optional<CalcDataCheck> CheckJoints(const ModelTables& m, const CalcDataCheck& check) {
  const int nodes = m.Nodes.Count;
  for (int j = 1; j <= m.Joints.Count; ++j) {
    const JointRecord& r = m.Joints.Rec[j];
    const std::string k = No(j);
    if (r.Node1 < 1 || r.Node1 > nodes || r.Node2 < 1 || r.Node2 > nodes) {
      return Refuse(check, "接合条件(" + k + ")で未定義の節点番号が使われています.", InputPage(kJointPage));
    }
    // The member count bounds the reference, so a joint whose reference member no longer exists is
    // refused.
    if (!ValidReferenceFrame(r.ReferenceFrame, m.Elems.Count)) {
      return Refuse(check, "接合条件(" + k + ")の基準座標「" + r.ReferenceFrame + "」が正しくありません.",
                    InputPage(kJointPage));
    }
  }
  return std::nullopt;
}

// The accelerations the masses are multiplied with (a setting that the
// member and node checks use).
std::optional<CalcDataCheck> CheckAccelerations(const ClcSettings& clc, const CalcDataCheck& check) {
  const char* const axes[3] = {"ＧＸ", "ＧＹ", "ＧＺ"};
  for (std::size_t a = 0; a < 3; ++a) {
    if (TooLarge(TextValue(clc.SelfWeightFactors[a]))) {
      return Refuse(check, std::string("加速度") + axes[a] + "が大きすぎます.", InputPage(kPatternPage));
    }
  }
  return std::nullopt;
}

// The working loads of the current pattern, each against the largest input
// value (a distributed load also times its member's length).
std::optional<CalcDataCheck> CheckLoadMagnitudes(const ModelTables& m, const CalcDataCheck& check) {
  // Only the working copy of the current pattern is examined here.
  const PatternLoads& loads = m.PLoadWork.Loads;
  // The plain values are tested as well as the products, because a short length can hide a huge
  // load: 1e101 times 1e-5 is 1e96 and would pass.
  auto anyTooLarge = [](const std::array<double, 3>& v, double factor) {
    return TooLarge(v[0] * factor) || TooLarge(v[1] * factor) || TooLarge(v[2] * factor) || TooLarge(v[0]) ||
           TooLarge(v[1]) || TooLarge(v[2]);
  };
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    if (anyTooLarge(loads.PointLoad[n], 1)) {
      return Refuse(check, "節点(" + No(n) + ")の集中荷重が大きすぎます.", {0, kPatternPage, kPointLoadPage, false});
    }
    if (anyTooLarge(loads.MomentLoad[n], 1)) {
      return Refuse(check, "節点(" + No(n) + ")のﾓｰﾒﾝﾄ荷重が大きすぎます.", {0, kPatternPage, kMomentLoadPage, false});
    }
  }
  for (int e = 1; e <= m.Elems.Count; ++e) {
    // A member without a stored length counts as length 0, which leaves just the plain load values
    // to be tested.
    const double len = e < static_cast<int>(check.MemberLengths.size()) ? check.MemberLengths[static_cast<std::size_t>(e)] : 0;
    if (anyTooLarge(loads.DistLoad[e], len)) {
      return Refuse(check, "構造要素(" + No(e) + ")の分布荷重が大きすぎます.", {0, kPatternPage, kDistLoadPage, false});
    }
  }
  for (int t = 1; t <= loads.TrapCount; ++t) {
    for (const double v : loads.TrapValues[t]) {
      if (TooLarge(v)) {
        return Refuse(check, "台形分布荷重(" + No(t) + ")の荷重が大きすぎます.", {0, kPatternPage, kTrapezoidLoadPage, false});
      }
    }
  }
  return std::nullopt;
}

std::optional<CalcDataCheck> CheckTrapezoids(const ModelTables& m, CalcDataCheck check) {
  const PatternLoads& loads = m.PLoadWork.Loads;
  const CalcCheckPages pages{0, kPatternPage, kTrapezoidLoadPage, false};
  // Set on this function's own copy, so a trapezoid refusal carries the flag while a pass leaves
  // the caller's check as it was.
  check.StopFlag = 1;
  for (int t = 1; t <= loads.TrapCount; ++t) {
    const auto& nodes = loads.TrapNodes[t];
    const int s = nodes[0], e = nodes[1];
    // The upper bound is tested first: in a model of 10 nodes a set with nodes 0 and 12 is
    // reported as using an undefined node, not as unset.
    if (s > m.Nodes.Count || e > m.Nodes.Count) {
      return Refuse(check, "台形分布荷重で未設定の節点番号が使われています.", pages);
    }
    if (s < 1 || e < 1) return Refuse(check, "台形分布荷重(" + No(t) + ")で節点番号が設定されていません.", pages);
  }
  return std::nullopt;
}

}  // namespace

// IsKnownSupportKind accepts these texts, so they have to match what BuildSupports decodes. An
// ordinary kind added here without a row in kOrdinaryKinds would pass the check and hold nothing.
const std::vector<std::string>& SupportKindNames() {
  static const std::vector<std::string> names = {
      "自由",   "全固定", "ピン支持", "バネ支持", "強制変位", "Ｚ解除",   "Ｙ解除",   "Ｘ解除",   "Ｘ固定",   "Ｙ固定",
      "Ｚ固定", "Ｘ回転", "Ｙ回転",   "Ｚ回転",   "ＸＹ回転", "ＸＺ回転", "ＹＺ回転", "柱脚",     "Ｚ＋自由", "Ｚ－自由",
      "Ｙ＋自由", "Ｙ－自由", "Ｘ＋自由", "Ｘ－自由", "Ｚ－固定", "Ｚ＋固定", "Ｙ－固定", "Ｙ＋固定", "Ｘ－固定", "Ｘ＋固定"};
  return names;
}

// The half-width pin spelling is accepted although the list of names lacks it.
bool IsKnownSupportKind(const std::string& kind) {
  if (kind == "ﾋﾟﾝ支持") return true;
  const auto& names = SupportKindNames();
  return std::find(names.begin(), names.end(), kind) != names.end();
}

CalcDataCheck CheckCalcData(const ModelTables& m, const ClcSettings& clc) {
  CalcDataCheck check;
  if (m.Nodes.Count < 1) return Refuse(check, "節点がありませんので節点を設定してください.", InputPage(kNodePage));
  if (m.Elems.Count < 1) {
    return Refuse(check, "要素がありませんので構造要素を設定してください.", InputPage(kElemPage));
  }
  // One slot more than there are members, so that the member number is the index and slot 0 stays
  // unused.
  check.MemberLengths.assign(static_cast<std::size_t>(m.Elems.Count) + 1, 0.0);
  // Comes first because the member and node checks multiply by these accelerations and expect them
  // within the limit.
  if (auto refused = CheckAccelerations(clc, check)) return *refused;
  if (auto refused = CheckElements(m, clc, check)) return *refused;
  if (auto refused = CheckNodes(m, clc, check)) return *refused;
  if (auto refused = CheckJoints(m, check)) return *refused;
  // Settles the node numbers of the trapezoid sets before the next check looks at their values.
  if (auto refused = CheckTrapezoids(m, check)) return *refused;
  // Has to follow CheckElements, which fills the member lengths used for the distributed loads.
  if (auto refused = CheckLoadMagnitudes(m, check)) return *refused;
  check.Passed = true;
  return check;
}

std::optional<MsgShown> AccuracyQuestion(const ClcSettings& clc, int elemCount) {
  // The question is asked for models of up to 299 members; from 300 on the lowest accuracy is
  // accepted without asking.
  if (clc.SeidoName != "最低" || elemCount > 299) return std::nullopt;
  return MakeMsg(MsgIcon::Warning, MsgButtons::YesNo, kAccuracyCheck,
                 "計算精度が最低になっています。計算結果の信頼性が落ちますが計算を実行してもよろしいですか？");
}

SubdivisionOutcome CheckSubdivision(int divisions, int elemCount, const AnalysisRunState& run) {
  // Widened before multiplying so that the product cannot overflow an int. For 600 members, 8
  // divisions give 4800 and are refused, while 4 give 2400 and lead to the question below.
  const long long k = static_cast<long long>(divisions) * elemCount;
  if (k > 4000) {
    return {SubdivisionCheck::Refuse,
            MakeMsg(MsgIcon::Warning, MsgButtons::Ok, kAccuracyCheck,
                    "計算精度が高いか要素数が多いのでメモリ不足を起こすおそれがあります。計算精度を下げてください。")};
  }
  // In a batch the question comes at step 1 only, so the later runs are not held up by it; the
  // refusal above applies at any step.
  if (k > 1000 && (run.batchMode == 0 || run.batchStep == 1)) {
    return {SubdivisionCheck::Ask,
            MakeMsg(MsgIcon::Question, MsgButtons::YesNo, kAccuracyCheck,
                    std::string("計算精度が高いか要素数が多いので計算時間がかかります。") + basic::kCrLf +
                        "計算を開始してもよろしいですか？")};
  }
  return {};
}

// Keeps the count at 1 or more, since MemberProductFault divides the member length by it.
int DivisionsInUse(std::int16_t setting) { return setting < 1 ? 1 : setting; }

std::int32_t DisplacementLimit(std::int16_t lengthCode) {
  // Rounds instead of truncating, so a product that falls just short of a whole number in floating
  // point does not lose one.
  return static_cast<std::int32_t>(std::lround(LengthFactor(lengthCode) * 100000));
}

// Meant for a check that has passed: after a refusal the lengths may be filled in part only. The
// divisions are taken as given, so the caller must already have applied any lower bound.
CalcInputs MakeCalcInputs(const ModelTables& m, const CalcDataCheck& check, int divisions) {
  CalcInputs in;
  in.curPattern = m.Patterns.Current;
  in.divisions = divisions;
  in.linkOffset = check.LinkOffset;
  in.memberLengths = check.MemberLengths;
  return in;
}

SignSwitches SignSwitchesOf(const FrameSettings& settings) {
  SignSwitches signs;
  signs.axial = settings.OptionSet.ChkForceXSet[0];
  signs.axialColour = settings.OptionSet.ChkForceXSet[1];
  signs.momentY = settings.ImgSet.ChkMoYFlg;
  signs.momentZ = settings.ImgSet.ChkMoZFlg;
  return signs;
}

namespace {

// Where the structure is a mechanism: the place, and the displacement or
// turn there that nothing holds.
std::string SingularPlace(const RunFault& fault) {
  // Without a known place nothing is added, and the general message stands alone.
  const std::string place = FaultPlaceText(fault);
  if (place.empty()) return {};
  const std::string direction = DirectionText(fault.Direction);
  // Directions 1 to 3 are displacements and get that word appended; higher ones use the direction
  // text as it is, and an unknown one becomes a plain "動き".
  const std::string what = direction.empty() ? "動き" : fault.Direction <= 3 ? direction + "の変位" : direction;
  return std::string(basic::kCrLf) + place + "の" + what + "を拘束するものがありません（不安定な構造です）．";
}

// "Ｘ方向の力", "Ｙ軸回りのモーメント", ... for 1..6; "力" otherwise.
std::string ForceText(int dof) {
  static const std::array<const char*, 6> kNames{"Ｘ方向の力", "Ｙ方向の力", "Ｚ方向の力",
                                                 "Ｘ軸回りのモーメント", "Ｙ軸回りのモーメント", "Ｚ軸回りのモーメント"};
  // Directions count from 1, hence the shift. Any number outside 1..6 falls back to the general
  // word instead of reading past the table.
  return dof >= 1 && dof <= 6 ? kNames[static_cast<std::size_t>(dof - 1)] : "力";
}

// What failed: the balance of the whole, the solve, or the forces at a place.
std::string WhatFailed(const RunFault& fault) {
  // An imbalance of the whole structure outranks anything known about a single place.
  if (fault.TotalDirection >= 1) return "構造全体で支点反力と荷重の" + ForceText(fault.TotalDirection) + "がつり合っていません．";
  const std::string place = FaultPlaceText(fault);
  // ShownDigits above 0 means the displacements fall short of the digits to be displayed, so the
  // text names that number; otherwise the next branch blames the difference in stiffness.
  if (fault.Unfinished && fault.ShownDigits > 0) {
    return (place.empty() ? std::string() : place + "のまわりで") + "変位を有効数字" + No(fault.ShownDigits) +
           "桁の表示に必要な精度まで求められません．";
  }
  if (fault.Unfinished) {
    return (place.empty() ? std::string() : place + "のまわりで") + "剛性の差が大きく、変位を必要な桁数まで求められません．";
  }
  // An empty text means the failure cannot be located; UnbalancedCause then leaves out its line
  // break as well.
  return place.empty() ? std::string() : place + "で" + ForceText(fault.Direction) + "がつり合っていません．";
}

// What results that did not balance tell the user: the member whose
// stiffness stands out against those it joins, and what failed; or, when
// no member does, what failed and that none does.
std::string UnbalancedCause(const RunFault& fault) {
  const std::string crlf = basic::kCrLf;
  const std::string failed = WhatFailed(fault);
  // Member numbers start at 1, so a smaller value means that no member stands out. With one found,
  // the cause and the advice come first and the failure last; without one the order is reversed.
  if (fault.StiffMember >= 1) {
    const std::string member = "構造要素(" + No(fault.StiffMember) + ")";
    return crlf + member + "の剛性が他の部材に比べて大きすぎ(つながる部材の約" +
           basic::Trim(format::FormatSigDigits(fault.StiffnessRatio, 3, 1)) + "倍)、計算の精度が保てません．" + crlf +
           member + "の断面性能と長さ、計算精度の分割数をチェックしてみてください．" + (failed.empty() ? "" : crlf + failed);
  }
  const std::string none = crlf + "剛性がつながる部材に比べて特に大きい部材はありません．" + crlf;
  // When displayed digits were the trouble, the advice is to ask for fewer of them instead of
  // checking joints and springs.
  if (fault.ShownDigits > 0) return (failed.empty() ? "" : crlf + failed) + none + "計算条件の有効数字の桁数を減らしてみてください．";
  return (failed.empty() ? "" : crlf + failed) + none + "接合部・バネ支持の剛性と、部材の数・計算精度の分割数をチェックしてみてください．";
}

}  // namespace

// The error text is used only for NotFinite and the general error, and the fault only for Singular
// and Unbalanced; the other states ignore both.
std::optional<MsgShown> RunStateMessage(RunStateCode runState, const std::string& error, const RunFault& fault) {
  const std::string crlf = basic::kCrLf;
  switch (runState) {
    // These four need no message from here: the two over-limit states are worded by ResultWarning
    // and a stopped run by StoppedMessage.
    case RunStateCode::Success:
    case RunStateCode::DispOverLimit:
    case RunStateCode::RotationOverLimit:
    case RunStateCode::Stopped: return std::nullopt;
    case RunStateCode::Singular:
      return MakeMsg(MsgIcon::Error, MsgButtons::Ok, kFemError,
                     "剛性マトリックスに異常がありましたので計算を中止します．" + crlf +
                         "支持条件か構造要素に問題があると思われますのでチェックしてみてください．" + SingularPlace(fault));
    case RunStateCode::Unbalanced:
      return MakeMsg(MsgIcon::Error, MsgButtons::Ok, kFemError,
                     "計算結果の力のつり合いが取れませんでしたので計算を中止します．" + UnbalancedCause(fault));
    case RunStateCode::ZeroLength:
      return MakeMsg(MsgIcon::Error, MsgButtons::Ok, kDataCheck, "要素の長さが０のものがありましたので計算を中止します．");
    case RunStateCode::NoSupports: return MakeMsg(MsgIcon::Error, MsgButtons::Ok, "支持条件チェック", "支持条件がありません。");
    // Only a failed allocation is reported as a lack of memory.
    case RunStateCode::OutOfMemory:
      return MakeMsg(MsgIcon::Error, MsgButtons::Ok, kFemError,
                     solver::ShortOfResourcesText("計算精度の精度係数の値を小さくするか、"));
    case RunStateCode::NotFinite:
      return MakeMsg(MsgIcon::Error, MsgButtons::Ok, kFemError,
                     "計算中に数値の範囲を超える値がありましたので計算を中止します．" + (error.empty() ? "" : crlf + error));
    default:  // RunStateCode::Error, and any state that no step of this program sets
      return MakeMsg(MsgIcon::Error, MsgButtons::Ok, kFemError,
                     "計算中にエラーが発生しましたので計算を中止します．" + (error.empty() ? "" : crlf + error));
  }
}

// Only a completed run leaves results: a displacement or rotation over its
// limit leaves none to show.
bool RunHasResults(RunStateCode runState) { return runState == RunStateCode::Success; }

// Answers only for the two over-limit states, which RunStateMessage passes over, so a caller needs
// both functions to cover all outcomes. runBadNode is the node named in the text.
std::optional<MsgShown> ResultWarning(const AnalysisRunState& run) {
  const std::string crlf = basic::kCrLf;
  const std::string node = "節点No" + No(run.runBadNode);
  if (run.runState == RunStateCode::DispOverLimit) {
    return MakeMsg(MsgIcon::Error, MsgButtons::Ok, kFemError,
                   node + "で異常な変位がありました。この計算結果は使用できないため表示しません。" + crlf +
                       "赤で描いた変形図で異常な変位を確認して下さい。" + crlf +
                       "また荷重が過大か材料の強度が弱すぎると思われますのでチェックしてみてください．");
  }
  if (run.runState == RunStateCode::RotationOverLimit) {
    return MakeMsg(MsgIcon::Error, MsgButtons::Ok, kFemError,
                   node + "で異常な変位角がありました。この計算結果は使用できないため表示しません。" + crlf +
                       "赤で描いた変形図で異常な変位角を確認して下さい。" + crlf +
                       "また回転方向の拘束不足が考えられるので支持条件をチェックしてみてください．");
  }
  return std::nullopt;
}

std::optional<MsgShown> ReSolveWarning(const CalcRun& state) {
  // Looks at the converged flag alone, so a run that needed no re-solve must leave it true to
  // avoid this warning.
  if (state.reSolveConverged) return std::nullopt;
  return MakeMsg(MsgIcon::Error, MsgButtons::Ok, kFemError,
                 "片側支持・ブレースの再計算が" + No(state.reSolvePasses) +
                     "回で収束しませんでした。" + basic::kCrLf +
                     "計算結果は収束していない状態の値ですので支持条件と部材を確認してください．");
}

MsgShown StoppedMessage() {
  return MakeMsg(MsgIcon::Information, MsgButtons::Ok, "計算中止処理", "計算が中止されました。");
}

}  // namespace frame
