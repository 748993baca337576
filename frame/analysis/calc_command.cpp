#include "frame/analysis/calc_command.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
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
constexpr int kTrapezoidLoadPage = 3;  // of TabLoad

std::string No(int i) { return std::to_string(i); }

CalcDataCheck Refuse(CalcDataCheck check, std::string text, CalcCheckPages pages = {}) {
  check.Passed = false;
  check.Refusal = MakeMsg(MsgIcon::Error, MsgButtons::Ok, kDataCheck, std::move(text));
  check.Pages = pages;
  return check;
}

CalcCheckPages InputPage(int tabPre) { return {0, tabPre, -1, false}; }

// The first fault of material z, or an empty text.
std::string MaterialFault(const MaterialRecord& mat, const ClcSettings& clc) {
  if (mat.A == 0) return "の断面積が０になっています.";
  if (mat.IyB == 0 || mat.IzB == 0) return "の断面２次モーメントが０になっています.";
  if (mat.ZyB == 0 || mat.ZzB == 0 || mat.ZxB == 0) return "の断面係数が０になっています.";
  if (mat.E == 0) return "の弾性係数が０になっています.";
  if (clc.ChkSendanVesnor == 1 && (mat.Ay == 0 || mat.Az == 0)) {
    return "の方向別せん断有効断面積が０になっています.";
  }
  return {};
}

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
  if (text.rfind(prefix, 0) != 0) return false;
  const std::string number = text.substr(prefix.size());
  if (!basic::IsNumeric(number)) return false;
  const double v = basic::Val(number);
  return v == std::floor(v) && v >= 1 && v <= elemCount;
}

constexpr const char* kKyouseiNames[6] = {"DfX", "DfY", "DfZ", "AfX", "AfY", "AfZ"};

std::optional<CalcDataCheck> CheckElements(const ModelTables& m, const ClcSettings& clc, CalcDataCheck& check) {
  const int nodes = m.Nodes.Count;
  for (int i = 1; i <= m.Elems.Count; ++i) {
    const ElemRecord& el = m.Elems.Rec[i];
    const int s = el.StartNode, e = el.EndNode, z = el.Material;
    const std::string k = No(i);
    if (s == 0 || e == 0) return Refuse(check, "構造要素(" + k + ")で未設定の項目があります.");
    if (s == e) return Refuse(check, "一つの構造要素(" + k + ")で同じ節点番号が使われています.");
    if (s < 0 || e < 0 || s > nodes || e > nodes) {
      return Refuse(check, "構造要素(" + k + ")で未定義の節点番号が使われています.");
    }
    if (z > kMaxMaterials) {
      return Refuse(check, "構造要素(" + k + ")で設定範囲(200)を越えた材料番号が使われています.");
    }
    if (z < 1) return Refuse(check, "構造要素(" + k + ")で材料番号が設定されていません.");
    const NodeRecord& a = m.Nodes.Rec[s];
    const NodeRecord& b = m.Nodes.Rec[e];
    const double len = std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
    check.MemberLengths[static_cast<std::size_t>(i)] = len;
    if (len < 1e-10) return Refuse(check, "長さ０の構造要素(" + k + ")があります.");
    check.LinkOffset = std::min(check.LinkOffset, len / 10);
    if (const std::string fault = MaterialFault(m.Materials.Rec[z], clc); !fault.empty()) {
      return Refuse(check, "材料" + No(z) + fault, {-1, kMaterialPage, -1, true});
    }
  }
  return std::nullopt;
}

std::optional<CalcDataCheck> CheckNodes(const ModelTables& m, const CalcDataCheck& check) {
  for (int i = 1; i <= m.Nodes.Count; ++i) {
    const std::string& kind = m.Nodes.Rec[i].SupportKind;
    const std::string k = No(i);
    if (!IsKnownSupportKind(kind)) {
      return Refuse(check, "節点(" + k + ")の支持条件「" + kind + "」は使用できない支持条件です.", InputPage(kNodePage));
    }
    if (kind == "バネ支持") {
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
        if (!texts[j].empty() && !basic::IsNumeric(texts[j])) {
          return Refuse(check, "節点(" + k + ")の強制変位(" + kKyouseiNames[j] + ")が数値ではありません.",
                        InputPage(kKyouseiPage));
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<CalcDataCheck> CheckJoints(const ModelTables& m, const CalcDataCheck& check) {
  const int nodes = m.Nodes.Count;
  for (int j = 1; j <= m.Joints.Count; ++j) {
    const JointRecord& r = m.Joints.Rec[j];
    const std::string k = No(j);
    if (r.Node1 < 1 || r.Node1 > nodes || r.Node2 < 1 || r.Node2 > nodes) {
      return Refuse(check, "接合条件(" + k + ")で未定義の節点番号が使われています.", InputPage(kJointPage));
    }
    if (!ValidReferenceFrame(r.ReferenceFrame, m.Elems.Count)) {
      return Refuse(check, "接合条件(" + k + ")の基準座標「" + r.ReferenceFrame + "」が正しくありません.",
                    InputPage(kJointPage));
    }
  }
  return std::nullopt;
}

std::optional<CalcDataCheck> CheckTrapezoids(const ModelTables& m, CalcDataCheck check) {
  const PatternLoads& loads = m.PLoadWork.Loads;
  const CalcCheckPages pages{0, kPatternPage, kTrapezoidLoadPage, false};
  check.StopFlag = 1;
  for (int t = 1; t <= loads.TrapCount; ++t) {
    const auto& nodes = loads.TrapNodes[t];
    const int s = nodes[0], e = nodes[1];
    if (s > m.Nodes.Count || e > m.Nodes.Count) {
      return Refuse(check, "台形分布荷重で未設定の節点番号が使われています.", pages);
    }
    if (s < 1 || e < 1) return Refuse(check, "台形分布荷重(" + No(t) + ")で節点番号が設定されていません.", pages);
  }
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& SupportKindNames() {
  static const std::vector<std::string> names = {
      "自由",   "全固定", "ピン支持", "バネ支持", "強制変位", "Ｚ解除",   "Ｙ解除",   "Ｘ解除",   "Ｘ固定",   "Ｙ固定",
      "Ｚ固定", "Ｘ回転", "Ｙ回転",   "Ｚ回転",   "ＸＹ回転", "ＸＺ回転", "ＹＺ回転", "柱脚",     "Ｚ＋自由", "Ｚ－自由",
      "Ｙ＋自由", "Ｙ－自由", "Ｘ＋自由", "Ｘ－自由", "Ｚ－固定", "Ｚ＋固定", "Ｙ－固定", "Ｙ＋固定", "Ｘ－固定", "Ｘ＋固定"};
  return names;
}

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
  check.MemberLengths.assign(static_cast<std::size_t>(m.Elems.Count) + 1, 0.0);
  if (auto refused = CheckElements(m, clc, check)) return *refused;
  if (auto refused = CheckNodes(m, check)) return *refused;
  if (auto refused = CheckJoints(m, check)) return *refused;
  if (auto refused = CheckTrapezoids(m, check)) return *refused;
  check.Passed = true;
  return check;
}

std::optional<MsgShown> AccuracyQuestion(const ClcSettings& clc, int elemCount) {
  if (clc.SeidoName != "最低" || elemCount > 299) return std::nullopt;
  return MakeMsg(MsgIcon::Warning, MsgButtons::YesNo, kAccuracyCheck,
                 "計算精度が最低になっています。計算結果の信頼性が落ちますが計算を実行してもよろしいですか？");
}

SubdivisionOutcome CheckSubdivision(int divisions, int elemCount, const AnalysisRunState& run) {
  const long long k = static_cast<long long>(divisions) * elemCount;
  if (k > 4000) {
    return {SubdivisionCheck::Refuse,
            MakeMsg(MsgIcon::Warning, MsgButtons::Ok, kAccuracyCheck,
                    "計算精度が高いか要素数が多いのでメモリ不足を起こすおそれがあります。計算精度を下げてください。")};
  }
  if (k > 1000 && (run.batchMode == 0 || run.batchStep == 1)) {
    return {SubdivisionCheck::Ask,
            MakeMsg(MsgIcon::Question, MsgButtons::YesNo, kAccuracyCheck,
                    std::string("計算精度が高いか要素数が多いので計算時間がかかります。") + basic::kCrLf +
                        "計算を開始してもよろしいですか？")};
  }
  return {};
}

int DivisionsInUse(std::int16_t setting) { return setting < 1 ? 1 : setting; }

std::int32_t DisplacementLimit(std::int16_t lengthCode) {
  return static_cast<std::int32_t>(std::lround(LengthFactor(lengthCode) * 100000));
}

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

std::optional<MsgShown> RunStateMessage(RunStateCode runState, const std::string& error, std::int32_t badNode) {
  const std::string crlf = basic::kCrLf;
  switch (runState) {
    case RunStateCode::Success:
    case RunStateCode::DispOverLimit:
    case RunStateCode::RotationOverLimit:
    case RunStateCode::Stopped: return std::nullopt;
    case RunStateCode::Singular:
      return MakeMsg(MsgIcon::Error, MsgButtons::Ok, kFemError,
                     "剛性マトリックスに異常がありましたので計算を中止します．" + crlf +
                         "支持条件か構造要素に問題があると思われますのでチェックしてみてください．" +
                         (badNode >= 1 ? crlf + "剛性マトリックスの異常は節点No" + No(badNode) + "で見つかりました．" : ""));
    case RunStateCode::ZeroLength:
      return MakeMsg(MsgIcon::Error, MsgButtons::Ok, kDataCheck, "要素の長さが０のものがありましたので計算を中止します．");
    case RunStateCode::NoSupports: return MakeMsg(MsgIcon::Error, MsgButtons::Ok, "支持条件チェック", "支持条件がありません。");
    default:  // RunStateCode::Error, and any state that no step of this program sets
      return MakeMsg(MsgIcon::Error, MsgButtons::Ok, kFemError,
                     "メモリ不足で計算を中止します．" + crlf + "計算精度の精度係数の値を小さくして計算してみてください．" +
                         (error.empty() ? "" : crlf + error));
  }
}

// Only a completed run leaves results: a displacement or rotation over its
// limit leaves none to show.
bool RunHasResults(RunStateCode runState) { return runState == RunStateCode::Success; }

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
