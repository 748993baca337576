/*
 * Saves the analysis model and its results as lines of one item each, and reads such a block back.
 * The items carry no keys, so their meaning rests on position: the write and read functions must
 * go through the same fields in the same order, and the counts and solved flags written first tell
 * how many items follow. ReadViewerData gathers the tables in a local ViewerData and moves it to
 * the caller at the end. It needs the joints, members and materials of out.Model loaded
 * beforehand, since the joint count is not in the block and missing settings are inferred from
 * those tables.
 */
#include "frame/files/viewer_block.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "frame/document/frame_model.h"

namespace frame {
namespace {

// kBlockTag is the line ReadViewerData searches for; kAddTag tells a block that holds its settings
// from one whose settings must be inferred.
constexpr char kBlockTag[] = "VIEWER_DATA";
constexpr char kAddTag[] = "VIEWER_DATA_ADD";
constexpr char kEndTag[] = "VIEWER_DATA_END";
constexpr char kBlockTitle[] = "VORMINDゼンク12－立体 ビューワー用計算結果データ";
constexpr char kStandardSeido[] = "標準";

// No analysis of a model within the table bounds comes near this; a larger
// count can only come from a damaged file.
constexpr int kMaxAnalysisCount = 10'000'000;

// These line counts must match the write and read functions, since Require multiplies them by the
// table counts. A node has 3 coordinates, 6 loads and 2 renumbering entries, which makes 11; an
// element has 2 + 1 + 1 + 9 + 1 = 14.
constexpr int kNodeLines = 11;               // coordinates, loads, two renumbering entries
constexpr int kElemLines = 14;               // nodes, section, angle, three axes, input member
constexpr int kNodeResultLines = 13;         // displacements and reactions
// One end takes 6 + 6 + 3 + 3 + 3 + 12 = 33 lines in WriteEnd, so an element with its section row
// takes 67.
constexpr int kElemResultLines = 1 + 2 * 33;  // section row, two ends

// ---- writing ------------------------------------------------------------

// A line holds its text without quotes, so a comma, a double quote or a line
// break would not come back; they are written as characters that do.
std::string LineText(std::string_view text) {
  // Characters are replaced one for one, so a carriage return followed by a line feed becomes two
  // blanks.
  std::string s;
  s.reserve(text.size());
  for (const char c : text) {
    if (c == ',') {
      s += "，";
    } else if (c == '"') {
      s += "”";
    } else if (c == '\r' || c == '\n') {
      s += ' ';
    } else {
      s += c;
    }
  }
  return s;
}

// Number and Text each put out one line, the unit that ItemReader takes back with one call. The
// writer is held by reference and must outlive this object.
class ItemWriter {
 public:
  explicit ItemWriter(basic::SeqWriter& out) : out_(out) {}
  void Number(double v) { out_.PrintLine(basic::PlainNumberText(v) + " "); }
  void Text(std::string_view s) { out_.PrintLine(LineText(s)); }
  void Tag(std::string_view tag) { WriteTag(out_, tag); }

 private:
  basic::SeqWriter& out_;
};

// An entry of an analysis-model array; a model whose arrays are shorter than
// its counts is refused rather than read past its end.
template <class V>
const typename V::value_type& Entry(const V& v, std::int32_t i, const char* what) {
  // The arrays are used from index 1, so n nodes need n + 1 entries: with 5 nodes, an array of
  // size 5 is refused at i = 5.
  if (i < 0 || static_cast<std::size_t>(i) >= v.size()) {
    throw std::runtime_error(std::string("解析モデルの") + what + "に番号 " + std::to_string(i) + " がありません");
  }
  return v[static_cast<std::size_t>(i)];
}

// ReadAnalysisModel mirrors this order item by item; a change here needs the same change there and
// in kNodeLines or kElemLines.
void WriteAnalysisModel(const AnalysisModel& an, ItemWriter& w) {
  for (std::int32_t i = 1; i <= an.anNodeTotal; ++i) {
    w.Number(Entry(an.anNodeX, i, "節点座標"));
    w.Number(Entry(an.anNodeY, i, "節点座標"));
    w.Number(Entry(an.anNodeZ, i, "節点座標"));
    for (const double f : Entry(an.anNodeLoad, i, "節点荷重")) w.Number(f);
    w.Number(Entry(an.anRenumOld, i, "節点番号対応"));
    w.Number(Entry(an.anRenumNew, i, "節点番号対応"));
  }
  for (std::int32_t j = 1; j <= an.anElemTotal; ++j) {
    const auto& nodes = Entry(an.anElemNode, j, "要素節点");
    w.Number(nodes[0]);
    w.Number(nodes[1]);
    w.Number(Entry(an.anElemSection, j, "要素断面"));
    w.Number(Entry(an.anElemAngle, j, "コードアングル"));
    for (const auto* axis : {&an.anAxisX, &an.anAxisY, &an.anAxisZ}) {
      for (const double c : Entry(*axis, j, "要素座標軸")) w.Number(c);
    }
    w.Number(Entry(an.anElemSource, j, "入力部材番号"));
  }
}

// ReadEnd takes the values back in exactly this order, and all six groups are indexed from 1.
void WriteEnd(const ElemEndResult& e, ItemWriter& w) {
  for (int i = 1; i <= 6; ++i) w.Number(e.EndForce[i]);
  for (int i = 1; i <= 6; ++i) w.Number(e.Stress[i]);
  for (int i = 1; i <= 3; ++i) w.Number(e.EqMoment[i]);
  for (int i = 1; i <= 3; ++i) w.Number(e.EqStress[i]);
  for (int i = 1; i <= 3; ++i) w.Number(e.CombStress[i]);
  for (int i = 1; i <= 12; ++i) w.Number(e.Safety[i]);
}

void WritePatternResults(const FrameModel& doc, int k, ItemWriter& w) {
  const AnalysisModel& an = doc.Analysis;
  for (std::int32_t m = 1; m <= an.anNodeTotal; ++m) {
    // Results are stored under the renumbered node: if anRenumNew[3] is 7, the third group of
    // lines holds the result of node 7. The plain index is in range because WriteAnalysisModel has
    // already fetched this array up to the same total through Entry.
    const std::int32_t at = an.anRenumNew[static_cast<std::size_t>(m)];
    // The model part lets an entry of 0 pass, but here it has no result to point to. Once a
    // pattern is solved, all allocated nodes therefore need a valid entry, including those beyond
    // anNodeCount.
    if (at < 1 || at > an.anNodeTotal) {
      throw std::runtime_error("解析モデルの節点 " + std::to_string(m) + " の番号対応 " + std::to_string(at) +
                               " が範囲(1～" + std::to_string(an.anNodeTotal) + ")外です");
    }
    const NodeResult& r = doc.Results.NodeAt(k, at);
    for (const double v : {r.Dabs, r.Dx, r.Dy, r.Dz, r.Rx, r.Ry, r.Rz}) w.Number(v);
    for (int dof = 1; dof <= 6; ++dof) w.Number(r.Reaction[dof]);
  }
  for (std::int32_t j = 1; j <= an.anElemTotal; ++j) {
    // The section is kept per load pattern, separately from the one in the model part.
    w.Number(doc.Results.ElemSectionAt(k, j));
    WriteEnd(doc.Results.ElemAt(k, j, 1), w);
    WriteEnd(doc.Results.ElemAt(k, j, 2), w);
  }
}

// ---- reading ------------------------------------------------------------

std::string_view TrimItem(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The texts the number form of the runtime gave values that are not finite.
// Read back by their leading number they would be 1 or -1, a plausible
// result that is not what was computed: the block is refused instead.
bool IsNonFiniteText(std::string_view t) {
  return t == "1.#INF" || t == "-1.#INF" || t == "-1.#IND" || t == "1.#QNAN" || t == "-1.#QNAN";
}

// One item per line, numbers strictly numeric so that a block out of step
// is refused at the first line that shows it.
class ItemReader {
 public:
  explicit ItemReader(LineSource& in) : in_(in) {}

  double Number(const std::string& what) {
    const std::string_view t = TrimItem(in_.Next());
    if (t.empty()) return 0;  // an empty item reads as zero, as the runtime read it
    // Tested before IsNumeric so that the message names the real cause.
    if (IsNonFiniteText(t)) in_.Fail(what + " の値 \"" + std::string(t) + "\" が有限の数値ではありません");
    if (!basic::IsNumeric(t)) in_.Fail(what + " の値 \"" + std::string(t) + "\" が数値ではありません");
    // A number too large for Val becomes a file error here, so the caller sees the same kind of
    // failure as for other damaged items.
    try {
      return basic::Val(t);
    } catch (const std::exception&) {
      in_.Fail(what + " の値 \"" + std::string(t) + "\" が数値の範囲を超えています");
    }
  }
  std::int16_t Int(const std::string& what) {
    const double v = Number(what);
    // The limits apply to the value before rounding: 32767.4 passes and 32767.5 is refused, while
    // -32768.5 is still accepted. Without the test CInt would be handed values outside its range.
    if (!std::isfinite(v) || v < -32768.5 || v >= 32767.5) {
      in_.Fail(what + " " + basic::PlainNumberText(v) + " が整数(-32768～32767)の範囲外です");
    }
    return basic::CInt(v);
  }
  std::int32_t Long(const std::string& what) {
    const double v = Number(what);
    // The same rule as in Int for 32 bits; a double holds these half values exactly.
    if (!std::isfinite(v) || v < -2147483648.5 || v >= 2147483647.5) {
      in_.Fail(what + " " + basic::PlainNumberText(v) + " が整数の範囲外です");
    }
    return basic::CLng(v);
  }
  // A count or index that must lie in lo..hi.
  int Checked(const std::string& what, int lo, int hi) { return in_.Checked(Number(what), lo, hi, what); }
  // A text item: the line without the blanks around it; a text in double
  // quotes (as other writers put it) without its quotes.
  std::string Text() {
    // For a quoted item, whatever follows the closing quote is dropped; without a closing quote
    // the rest of the line is kept.
    std::string_view t = TrimItem(in_.Next());
    if (!t.empty() && t.front() == '"') {
      t.remove_prefix(1);
      const auto close = t.find('"');
      if (close != std::string_view::npos) t = t.substr(0, close);
    }
    return std::string(t);
  }
  // Refuses a block that cannot hold the lines its counts announce, before
  // any table is sized by them.
  void Require(std::int64_t lines, const std::string& what) {
    // The check skips ahead and comes back, so the read position is the same afterwards.
    const std::size_t at = in_.Position();
    try {
      // The cast holds for the counts let in: at 10,000,000 nodes and elements, a pattern takes 13
      // + 67 lines for each pair, 800,000,000 in all, which still fits an int.
      in_.Skip(static_cast<int>(lines));
    } catch (const textfile::FileError&) {
      // Rewinding first makes the error point to the start of the part that is too short, not to
      // the end of the file.
      in_.Rewind(at);
      in_.Fail(what + " に必要な " + std::to_string(lines) + " 行がありません");
    }
    in_.Rewind(at);
  }
  LineSource& Source() { return in_; }

 private:
  LineSource& in_;
};

std::string NodeWhat(std::int32_t i, const char* item) { return "解析節点 " + std::to_string(i) + " の" + item; }
std::string ElemWhat(std::int32_t j, const char* item) { return "解析要素 " + std::to_string(j) + " の" + item; }

// Expects the arrays to be sized for both totals already, as it writes to them by index without a
// check.
void ReadAnalysisModel(ItemReader& r, AnalysisModel& an) {
  const std::int32_t n = an.anNodeTotal;
  const std::int32_t m = an.anElemTotal;
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    an.anNodeX[at] = r.Number(NodeWhat(i, "X座標"));
    an.anNodeY[at] = r.Number(NodeWhat(i, "Y座標"));
    an.anNodeZ[at] = r.Number(NodeWhat(i, "Z座標"));
    for (double& f : an.anNodeLoad[at]) f = r.Number(NodeWhat(i, "節点荷重"));
    // 0 is accepted in both renumbering entries; ReadPatternResults refuses a 0 in the second one
    // if a pattern is solved.
    an.anRenumOld[at] = r.Checked(NodeWhat(i, "番号対応(新→旧)"), 0, n);
    an.anRenumNew[at] = r.Checked(NodeWhat(i, "番号対応(旧→新)"), 0, n);
  }
  for (std::int32_t j = 1; j <= m; ++j) {
    const auto at = static_cast<std::size_t>(j);
    an.anElemNode[at][0] = r.Checked(ElemWhat(j, "始端節点"), 0, n);
    an.anElemNode[at][1] = r.Checked(ElemWhat(j, "終端節点"), 0, n);
    // The section number is taken without a range check, so code that uses it as a material index
    // must test it first, as IsPlainMaterial does.
    an.anElemSection[at] = r.Long(ElemWhat(j, "断面番号"));
    an.anElemAngle[at] = r.Number(ElemWhat(j, "コードアングル"));
    for (auto* axis : {&an.anAxisX, &an.anAxisY, &an.anAxisZ}) {
      for (double& c : (*axis)[at]) c = r.Number(ElemWhat(j, "座標軸ベクトル"));
    }
    // Checked against the size limit of the member table, not against the number of members
    // loaded.
    an.anElemSource[at] = r.Checked(ElemWhat(j, "入力部材番号"), 0, kMaxElems);
  }
}

void ReadEnd(ItemReader& r, std::int32_t j, ElemEndResult& e) {
  const std::string what = ElemWhat(j, "計算結果");
  for (int i = 1; i <= 6; ++i) e.EndForce[i] = r.Number(what);
  for (int i = 1; i <= 6; ++i) e.Stress[i] = r.Number(what);
  for (int i = 1; i <= 3; ++i) e.EqMoment[i] = r.Number(what);
  for (int i = 1; i <= 3; ++i) e.EqStress[i] = r.Number(what);
  for (int i = 1; i <= 3; ++i) e.CombStress[i] = r.Number(what);
  for (int i = 1; i <= 12; ++i) e.Safety[i] = r.Number(what);
}

void ReadPatternResults(ItemReader& r, int k, ViewerData& v) {
  const AnalysisModel& an = v.Analysis;
  const std::int32_t n = an.anNodeTotal;
  const std::int32_t m = an.anElemTotal;
  // Checked before Writable(k) is called, so a block that ends early is refused before this
  // pattern's results are touched.
  r.Require(static_cast<std::int64_t>(kNodeResultLines) * n + static_cast<std::int64_t>(kElemResultLines) * m,
            "荷重ケース " + std::to_string(k) + " の計算結果");
  PatternResults& p = v.Results.Writable(k);
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t at = an.anRenumNew[static_cast<std::size_t>(i)];
    // The number is used as an index into p.Node just below, and the model part let 0 through.
    if (at < 1 || at > n) {
      r.Source().Fail(NodeWhat(i, "番号対応(旧→新)") + " " + std::to_string(at) + " が範囲(1～" +
                      std::to_string(n) + ")外のため結果を格納できません");
    }
    NodeResult& res = p.Node[static_cast<std::size_t>(at)];
    const std::string what = NodeWhat(i, "計算結果");
    for (double* d : {&res.Dabs, &res.Dx, &res.Dy, &res.Dz, &res.Rx, &res.Ry, &res.Rz}) *d = r.Number(what);
    for (int dof = 1; dof <= 6; ++dof) res.Reaction[dof] = r.Number(what);
  }
  for (std::int32_t j = 1; j <= m; ++j) {
    const auto at = static_cast<std::size_t>(j);
    p.ElemSection[at] = r.Long(ElemWhat(j, "荷重ケース別断面番号"));
    ReadEnd(r, j, p.Elem[at][1]);
    ReadEnd(r, j, p.Elem[at][2]);
  }
}

// The range test comes first because it guards the index into the material table.
bool IsPlainMaterial(const ModelTables& model, std::int32_t s) {
  return s >= 1 && s <= kMaxMaterials && model.Materials.Rec[s].TrussKind == 0;
}

// A block without its settings part: the shear-area option shows in the
// first shear stress that is not zero, whether it was the shear force over
// the cross-section area or not.
std::int16_t InferShearOption(const ModelTables& model, const ViewerData& v) {
  // Relies on the solved flags, so the patterns must have been read before. The first stress that
  // is not zero decides and nothing after it is looked at.
  for (int k = 1; k <= kMaxLoadPatterns; ++k) {
    if (model.Patterns.Rec[k].Solved < 1) continue;
    for (std::int32_t j = 1; j <= v.Analysis.anElemCount; ++j) {
      const std::int32_t s = v.Results.ElemSectionAt(k, j);
      if (s < 1 || s > kMaxMaterials) continue;
      const double area = model.Materials.Rec[s].A;
      for (int end = 1; end <= 2; ++end) {
        const ElemEndResult& e = v.Results.ElemAt(k, j, end);
        for (int c : {2, 3}) {
          // A zero stress says nothing about the area and would be a division by zero in the next
          // line.
          if (e.Stress[c] == 0) continue;
          // Force over stress gives back the area that was used. With a force of 100 and a section
          // area of 50, a stress of 2 gives 50 and option 0; a stress of 2.5 gives 40 and option
          // 1.
          return std::fabs(e.EndForce[c] / e.Stress[c] - area) < 1e-6 ? 0 : 1;
        }
      }
    }
  }
  // Without a shear stress to judge by, the option counts as off.
  return 0;
}

// The divisions per member: analysis elements of plain members per plain
// input member.
int InferDivisions(const ModelTables& model, const AnalysisModel& an) {
  // Truss members are left out on both sides of the ratio, so that it is taken over plain members
  // alone.
  int c1 = 0;
  for (int e = 1; e <= model.Elems.Count; ++e) {
    if (IsPlainMaterial(model, model.Elems.Rec[e].Material)) ++c1;
  }
  std::int64_t c2 = 0;
  for (std::int32_t j = 1; j <= an.anElemCount; ++j) {
    if (IsPlainMaterial(model, an.anElemSection[static_cast<std::size_t>(j)])) ++c2;
  }
  // No plain input member means nothing to divide by; one division is assumed.
  if (c1 <= 0) return 1;
  // Rounded to the nearest whole number: 10 members and 41 elements give 4.1 and so 4. With no
  // plain element the result is 0, which ReadViewerData replaces.
  return static_cast<int>(std::floor(static_cast<double>(c2) / c1 + 0.5));
}

}  // namespace

std::string SeidoNameOfDivisions(int divisions) {
  switch (divisions) {
    case 1: return "最低";
    case 2: return "低";
    case 4: return kStandardSeido;
    case 8: return "高";
    default: return "任意";
  }
}

void WriteViewerData(const FrameModel& doc, basic::SeqWriter& out) {
  const AnalysisModel& an = doc.Analysis;
  // Refused before the first line goes out; negative totals would pass through the loops below as
  // if the model were empty.
  if (an.anNodeTotal < 0 || an.anElemTotal < 0) {
    throw std::runtime_error("解析モデルの節点数または要素数が負です");
  }
  ItemWriter w(out);
  w.Tag(kBlockTag);
  out.PrintLine(kBlockTitle);
  w.Number(an.anNodeCount);
  w.Number(an.anNodeTotal);
  w.Number(an.anElemCount);
  w.Number(an.anElemTotal);
  // Must run before the patterns, since it checks the length of anRenumNew that
  // WritePatternResults then indexes directly.
  WriteAnalysisModel(an, w);

  for (int k = 1; k <= kMaxLoadPatterns; ++k) {
    const std::int16_t solved = doc.Model.Patterns.Rec[k].Solved;
    // The flag is written for unsolved patterns too, so the reader knows for each one whether
    // results follow.
    w.Number(solved);
    if (solved >= 1) WritePatternResults(doc, k, w);
  }
  // No count precedes these lines; the reader takes it from the joints it has already loaded.
  for (int i = 1; i <= doc.Model.Joints.Count; ++i) w.Number(doc.Model.Joints.Rec[i].FirstLinkElem);

  w.Number(doc.Juusin.Valid);
  w.Number(doc.Juusin.Show);
  w.Number(doc.Juusin.X);
  w.Number(doc.Juusin.Y);
  w.Number(doc.Juusin.Z);

  w.Number(doc.Batch.Flag);
  // The log texts are present only when the flag is exactly 1, and the reader tests for the same
  // value.
  if (doc.Batch.Flag == 1) {
    for (int k = 1; k <= kMaxLoadPatterns; ++k) {
      for (const std::string& t : doc.Batch.Texts[static_cast<std::size_t>(k)]) w.Text(t);
    }
  }

  const ClcSettings& clc = doc.ClcSet;
  w.Tag(kAddTag);
  w.Number(clc.ChkSendanVesnor);
  w.Text(clc.SeidoName);
  w.Number(clc.TxtBunkatu);
  w.Tag(kEndTag);
}

void ReadViewerData(LineSource& in, LoadedModel& out) {
  // Kept because the settings in out.Clc are overwritten further down and the notices compare old
  // with new.
  const std::int16_t keptShear = out.Clc.ChkSendanVesnor;
  const std::string keptName = out.Clc.SeidoName;

  in.SearchTag(kBlockTag);
  in.Next();  // the block's title
  ItemReader r(in);

  // Filled locally, so out.Viewer keeps its former content if a later line fails. The solved flags
  // and the joint link elements go straight into out.Model and do not have this protection.
  ViewerData v;
  AnalysisModel& an = v.Analysis;
  const std::int32_t nodeCount = r.Checked("解析節点数", 0, kMaxAnalysisCount);
  // The allocated count may not be smaller than the count in use, so loops up to anNodeCount or
  // anElemCount stay inside arrays sized by the totals.
  const std::int32_t n = r.Checked("解析節点の確保数", nodeCount, kMaxAnalysisCount);
  const std::int32_t elemCount = r.Checked("解析要素数", 0, kMaxAnalysisCount);
  const std::int32_t m = r.Checked("解析要素の確保数", elemCount, kMaxAnalysisCount);
  r.Require(static_cast<std::int64_t>(kNodeLines) * n + static_cast<std::int64_t>(kElemLines) * m, "解析モデル");
  an.Resize(n, m);
  an.anNodeCount = nodeCount;
  an.anNodeTotal = n;
  an.anElemCount = elemCount;
  an.anElemTotal = m;
  ReadAnalysisModel(r, an);

  v.Results.Redim(n, m);
  for (int k = 1; k <= kMaxLoadPatterns; ++k) {
    const std::int16_t solved = r.Int("荷重ケース " + std::to_string(k) + " の計算済みフラグ");
    out.Model.Patterns.Rec[k].Solved = solved;
    if (solved >= 1) {
      ReadPatternResults(r, k, v);
      // The block keeps no record of the axial sign the results were
      // computed with; 0 lets the result pages take the current option.
      v.Results.Writable(k).Basis = ResultBasis{out.Model.Units, 0};
    }
  }

  // Checks the joint count already loaded, not an item of the block, because it bounds the index
  // into the joint table below.
  const int joints = in.Checked(out.Model.Joints.Count, 0, kMaxJoints, "接合部数");
  for (int i = 1; i <= joints; ++i) {
    out.Model.Joints.Rec[i].FirstLinkElem = r.Checked("接合部 " + std::to_string(i) + " のリンク要素番号", 0, m);
  }

  v.Juusin.Valid = r.Int("重心計算結果の有効フラグ");
  v.Juusin.Show = r.Int("重心計算結果の表示フラグ");
  v.Juusin.X = r.Number("重心のX座標");
  v.Juusin.Y = r.Number("重心のY座標");
  v.Juusin.Z = r.Number("重心のZ座標");

  v.Batch.Flag = r.Int("連続計算ログのフラグ");
  if (v.Batch.Flag == 1) {
    for (int k = 1; k <= kMaxLoadPatterns; ++k) {
      for (std::string& t : v.Batch.Texts[static_cast<std::size_t>(k)]) t = r.Text();
    }
  }

  std::int16_t shear = 0;
  std::string name;
  int divisions = 0;
  // The line after the log decides: with the settings tag the three settings follow, otherwise
  // they are inferred from the results read above.
  if (IsTagLine(in.Next(), kAddTag)) {
    shear = r.Int("せん断有効断面積の設定");
    name = r.Text();
    divisions = r.Int("部材分割数");
    in.Next();  // the end tag
  } else {
    shear = InferShearOption(out.Model, v);
    divisions = InferDivisions(out.Model, an);
    // The number is stored as a 16-bit value below. The other branch needs no such test because
    // Int has already applied it.
    if (divisions > 32767) in.Fail("推定した部材分割数 " + std::to_string(divisions) + " が範囲外です");
    name = SeidoNameOfDivisions(divisions);
  }
  // Covers both a stored number below 1 and an inferred 0; number and name are set together so
  // that they agree.
  if (divisions < 1) {
    divisions = 4;
    name = kStandardSeido;
  }

  out.Clc.ChkSendanVesnor = shear;
  out.Clc.SeidoName = name;
  out.Clc.TxtBunkatu = static_cast<std::int16_t>(divisions);
  // The reference an points into v, so it must not be used after this move.
  out.Viewer = std::move(v);

  using platform::MsgButtons;
  using platform::MsgIcon;
  // A changed setting does not stop the load; the new value is in place and the user is told of
  // it.
  if (shear != keptShear) {
    out.Notices.push_back(platform::MakeMsg(
        MsgIcon::Warning, MsgButtons::Ok, "せん断有効断面積設定チェック",
        shear == 0 ? "せん断応力算出にせん断有効断面積を[使用しない]に変更されました。"
                   : "せん断応力算出にせん断有効断面積を[使用する]に変更されました。"));
  }
  if (name != keptName) {
    out.Notices.push_back(platform::MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "計算精度チェック",
                                            "計算精度が[" + keptName + "]から[" + name + "]に変更されました。"));
  }
}

}  // namespace frame
