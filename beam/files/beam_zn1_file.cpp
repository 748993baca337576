/*
 * Reads the oldest data layout in two phases. A ValueReader first takes the values in file order,
 * level by level; the remaining whole lines then go into a RestLines, where the settings are found
 * by their distance from the last line. Both classes turn number errors into textfile::FileError
 * with the label and the line concerned. Node loads are gathered in the model's LoadWork, and
 * FinishLegacyRead completes the model once the gravitational acceleration is known.
 */
#include "beam/files/beam_zn1_file.h"

#include <algorithm>
#include <vector>

#include "beam/document/beam_units.h"
#include "beam/files/beam_file_io.h"
#include "beam/files/beam_old_files.h"
#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"

namespace beam {
namespace {

// The value sequence of the file, refusing at the line of the value.
class ValueReader {
 public:
  ValueReader(const std::string& label, const std::string& text) : label_(label), in_(text) {}

  // Reports the line the reader stands at, so a value has to be refused before the next one is
  // read.
  [[noreturn]] void Fail(const std::string& cause) const { throw textfile::FileError(label_, in_.LineNo(), cause); }
  bool Eof() const { return in_.Eof(); }
  int LineNo() const { return in_.LineNo(); }

  std::string Text(const char* what) {
    return Guard(what, [&] { return in_.InputText(); });
  }
  double Number(const char* what) {
    return Guard(what, [&] { return in_.InputNumber(); });
  }
  std::int16_t Integer(const char* what) {
    return Guard(what, [&] { return in_.InputInteger(); });
  }
  int IntegerIn(const char* what, int lo, int hi) {
    const int v = Integer(what);
    if (v < lo || v > hi) {
      Fail(std::string(what) + " " + std::to_string(v) + " が範囲(" + std::to_string(lo) + "～" +
           std::to_string(hi) + ")を超えています");
    }
    return v;
  }
  std::string Line() {
    return Guard("行", [&] { return in_.LineInput(); });
  }

 private:
  // Each read passes through here, so a basic::RuntimeError leaves as a FileError that names the
  // value. Reading past the end gets its own wording. Fail does not return, so the handler needs
  // no result.
  template <class F>
  auto Guard(const char* what, F read) -> decltype(read()) {
    try {
      return read();
    } catch (const basic::RuntimeError& e) {
      if (e.code() == basic::ErrorCode::InputPastEnd) Fail(std::string(what) + "の前でファイルが終わっています");
      Fail(std::string(what) + "の値が読めません（" + e.what() + "）");
    }
  }

  std::string label_;
  basic::SeqReader in_;
};

// The load of a node record: a key ("なし", "集中荷重", "ﾓｰﾒﾝﾄ" or a number)
// and its value.
void NodeLoad(ValueReader& in, const std::string& key, const std::string& value, double& p, double& m) {
  // Blank text counts as 0. Other text must be numeric, and a number CDbl cannot hold is refused
  // separately.
  auto number = [&](const std::string& text) {
    const std::string t = basic::Trim(text);
    if (t.empty()) return 0.0;
    if (!basic::IsNumeric(t)) in.Fail("荷重の値 " + text + " は数値ではありません");
    try {
      return basic::CDbl(t);
    } catch (const basic::RuntimeError&) {
      in.Fail("荷重の値 " + text + " は数値の範囲を超えています");
    }
  };
  const std::string k = basic::Trim(key);
  // p and m keep what they held, and the value text is not looked at.
  if (k == "なし") return;
  if (k == "集中荷重") {
    p = number(value);
  } else if (k == "ﾓｰﾒﾝﾄ") {
    m = number(value);
  } else if (basic::IsNumeric(k)) {
    // A numeric key is itself the force, and the value field is then the moment: key "5" with
    // value "2" gives p = 5 and m = 2.
    p = number(k);
    m = number(value);
  } else {
    in.Fail("荷重の種類 " + key + " が読めません");
  }
}

bool IsLine(const std::string& line, const char* tag) { return textfile::IsTagLine(line, tag); }

// Indexes count from 0 and include both ends, unlike RestLines::At, which counts from 1: from 1 to
// 3 joins L2, L3 and L4. An end beyond the last line is cut to it.
std::string JoinLines(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i <= to && i < lines.size(); ++i) {
    if (i > from) text += "\r\n";
    text += lines[i];
  }
  return text;
}

// The rest of the file, lines L1..Lm, with the line number of L1.
class RestLines {
 public:
  RestLines(const std::string& label, std::vector<std::string> lines, int firstLine)
      : label_(label), lines_(std::move(lines)), firstLine_(firstLine) {}

  std::size_t Count() const { return lines_.size(); }
  const std::vector<std::string>& Lines() const { return lines_; }
  // k must lie in 1..Count(); the callers test the line count first.
  const std::string& At(std::size_t k) const { return lines_[k - 1]; }
  [[noreturn]] void Fail(std::size_t k, const std::string& cause) const {
    throw textfile::FileError(label_, firstLine_ + static_cast<int>(k) - 1, cause);
  }
  // Line k, which holds one number (a setting or the gravitational
  // acceleration) or nothing (0): a line of any other text comes of a rest shifted by a
  // cut or of another variant, whose texts would otherwise be read as 0.
  double Number(std::size_t k, const char* what) const {
    if (!basic::Trim(At(k)).empty() && !basic::IsNumeric(At(k))) Fail(k, std::string(what) + "の行「" + At(k) + "」が数値ではありません");
    try {
      return basic::Val(At(k));
    } catch (const basic::RuntimeError& e) {
      Fail(k, std::string(what) + "の値が範囲を超えています（" + e.what() + "）");
    }
  }
  std::int16_t Integer(std::size_t k, const char* what) const {
    const double v = Number(k, what);
    try {
      return basic::CInt(v);
    } catch (const basic::RuntimeError& e) {
      Fail(k, std::string(what) + "の値が範囲を超えています（" + e.what() + "）");
    }
  }
  // A marker closer to the end than its variant puts it, offset lines
  // before the last, ends a rest cut short, which would otherwise be read
  // as another variant with its lines shifted: refused at the marker.
  void RefuseMarkerCloserThan(const char* marker, std::size_t offset) const {
    // The place the variant itself uses is left out of the scan. With 30 lines and offset 18 the
    // marker belongs on L12, so L13 to L30 are searched; with no more lines than the offset, all
    // are.
    const std::size_t m = lines_.size();
    for (std::size_t k = m > offset ? m - offset + 1 : 1; k <= m; ++k) {
      if (IsLine(At(k), marker)) Fail(k, std::string(marker) + " のあとの行が足りません（ファイルが途中で終わっています）");
    }
  }

 private:
  // A reference, so the label must outlive this object.
  const std::string& label_;
  std::vector<std::string> lines_;
  int firstLine_;
};

}  // namespace

ZN1Read ParseZN1Data(const std::string& label, const std::string& text, const ZN1StrengthFactors& factors) {
  RefuseUnreadableText(label, textfile::SplitLines(text));
  ZN1Read result;
  BeamModel& m = result.Model;
  ValueReader in(label, text);
  for (int i = 0; i < 3; ++i) in.Line();

  const std::int16_t flag = in.Integer("単位フラグ");
  m.Units = flag == 0 ? BeamUnitCodes{0, 1, 2, 0, 0} : BeamUnitCodes{0, 0, 0, 0, 0};

  // The range check comes before the loop because n bounds the indexes into Nodes.Rec and the work
  // loads.
  const int n = in.IntegerIn("節点数", 0, kMaxNodes);
  m.Nodes.Count = static_cast<std::int16_t>(n);
  for (int i = 1; i <= n; ++i) {
    BeamNode& node = m.Nodes.Rec[i];
    node.X = in.Number("Ｘ座標");
    node.SupportKind = in.Text("支持の種類");
    // The older spelling is replaced at once, so the model holds only the current one.
    if (node.SupportKind == kSupportSpringOld) node.SupportKind = kSupportSpring;
    node.MaterialNo = static_cast<std::int16_t>(in.IntegerIn("材料番号", 0, kMaxMaterials));
    const std::string key = in.Text("荷重の種類");
    const std::string value = in.Text("荷重の値");
    NodeLoad(in, key, value, m.LoadWork.P[i], m.LoadWork.M[i]);
    node.LegacyNodeLoad = in.Number("分布荷重");
  }
  // The text is dropped but must be consumed, or every material field after it would be read one
  // place early.
  in.Text("区切り");
  for (int j = 1; j <= kZN1Materials; ++j) {
    BeamMaterial& x = m.Materials.Rec[j];
    x.SectionName = in.Text("断面名称");
    x.Size = in.Text("サイズ");
    x.Orientation = in.Text("向き");
    x.A = in.Number("断面積");
    x.I = in.Number("断面２次モーメント");
    x.Z = in.Number("断面係数");
    x.Grade = in.Text("材質");
    x.E = in.Number("縦弾性係数");
    x.Ix = x.Iy = x.I;
    x.Zx = x.Zy = x.Z;
    x.AddedMass = 0;
  }
  if (!in.Eof()) {  // level 2: the unit codes
    BeamUnitCodes u;
    // The order of the pointers is the order of the codes in the file.
    std::int16_t* const codes[] = {&u.Deflection, &u.Angle, &u.Force, &u.Length, &u.Pascal};
    for (std::int16_t* c : codes) *c = in.Integer("単位コード");
    if (!ValidUnitCodes(u)) in.Fail("単位コードが範囲外です");
    m.Units = u;
  }
  if (!in.Eof()) {  // level 3: the base strengths
    for (int j = 1; j <= kZN1Materials; ++j) {
      // One strength per material serves both kinds: with the default factors 1 and 0.78, an f of
      // 100 gives 100 for bending and 78 for shear.
      const double f = in.Number("基準強さ");
      m.Materials.Rec[j].BendingStrength = f * factors.Bending;
      m.Materials.Rec[j].ShearStrength = f * factors.Shear;
    }
  }
  if (!in.Eof()) {  // level 4: springs, span loads, densities
    // Three separate runs, not one record per node: all n spring constants, then all n span loads,
    // then the densities.
    for (int i = 1; i <= n; ++i) m.Nodes.Rec[i].SpringK = in.Number("ばね定数");
    for (int i = 1; i <= n; ++i) m.Nodes.Rec[i].LegacySpanLoad = in.Number("節点間分布荷重");
    for (int j = 1; j <= kZN1Materials; ++j) m.Materials.Rec[j].Density = in.Number("密度");
  }
  std::vector<std::string> restLines;
  int firstRestLine = 0;
  while (!in.Eof()) {
    restLines.push_back(in.Line());
    // Taken after the first of these lines is read, so that RestLines can turn its own numbering
    // into file lines.
    if (restLines.size() == 1) firstRestLine = in.LineNo();
  }
  const RestLines rest(label, std::move(restLines), firstRestLine);

  // The rest by its variant, lines L1..Lm.
  const std::size_t lines = rest.Count();
  // Stays 1 when fewer than four lines are left; title and comment are then not read either.
  double gv = 1;
  if (lines >= 4) {
    // Both checks must precede the choice of variant, which looks for each marker at one place
    // only.
    rest.RefuseMarkerCloserThan("V5.1_DATA", 18);
    rest.RefuseMarkerCloserThan("V5_DATA", 5);
  }
  // With 27 lines: title L1, comment L2, accuracy L4 and L5, division count L6, gravity L8, marker
  // L9 and the 18 section lines L10 to L27. Extra lines lengthen the comment, so 30 lines give it
  // L2 to L5.
  if (lines >= 27 && IsLine(rest.At(lines - 18), "V5.1_DATA")) {
    m.Info.Title = rest.At(1);
    m.Info.Comment = lines - 25 >= 2 ? JoinLines(rest.Lines(), 1, lines - 26) : "";
    result.ClcSet = ZN1CalcSettings{rest.Integer(lines - 23, "計算精度"), rest.At(lines - 22),
                                    rest.Integer(lines - 21, "分割数")};
    gv = rest.Number(lines - 19, "重力加速度");
    for (int j = 1; j <= kZN1Materials; ++j) {
      const std::size_t k = lines - 18 + static_cast<std::size_t>(j);
      const std::string& line = rest.At(k);
      // Fields are counted by commas before the split: "1,2,3,4,5" has four commas and passes. The
      // split result is indexed from 1.
      const int fields = static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1;
      if (fields != 5) rest.Fail(k, textfile::FieldCountMismatch("断面性能", 5, fields));
      const text::SplitFields f = text::SplitToArray(line, ",");
      BeamMaterial& x = m.Materials.Rec[j];
      double* const values[] = {&x.Ix, &x.Iy, &x.Zx, &x.Zy, &x.Ie};
      try {
        for (int v = 0; v < 5; ++v) *values[v] = basic::Val(f[v + 1]);
      } catch (const basic::RuntimeError& e) {
        rest.Fail(k, std::string("断面性能の値が範囲を超えています（") + e.what() + "）");
      }
    }
  } else if (lines >= 8 && lines <= 26 && IsLine(rest.At(lines - 5), "V5_DATA")) {
    m.Info.Title = rest.At(1);
    m.Info.Comment = lines - 6 >= 2 ? JoinLines(rest.Lines(), 1, lines - 7) : "";
    result.ClcSet = ZN1CalcSettings{rest.Integer(lines - 4, "計算精度"), rest.At(lines - 3),
                                    rest.Integer(lines - 2, "分割数")};
    gv = rest.Number(lines, "重力加速度");
  } else if (lines >= 4) {
    m.Info.Title = rest.At(1);
    m.Info.Comment = lines - 2 >= 2 ? JoinLines(rest.Lines(), 1, lines - 3) : "";
    gv = rest.Number(lines, "重力加速度");
  }
  // Has to come last, since it needs gv and the loads already read.
  FinishLegacyRead(label, m, gv, "Bolk5_Data");
  return result;
}

ZN1Read ReadZN1Data(const std::string& path, const ZN1StrengthFactors& factors) {
  // The path serves as label, so refusals name the file.
  return ParseZN1Data(path, textfile::ReadTextFile(path), factors);
}

}  // namespace beam
