#include "frame/files/format_zn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "frame/files/format_legacy_common.h"

namespace frame {
namespace {

constexpr const char* kEnded = "ファイルが途中で終わっています";

// The values of a ZN file as `Input #` read them, one after another across
// the lines. A value may stand in double quotes (and then hold commas, even
// line ends); an unquoted value runs to the next comma or line end without
// the blanks around it; a blank line is one empty value. Lines are taken
// from the source as the values need them, so the source's line number is
// always that of the last value read and every refusal names it.
class ZnValues {
 public:
  explicit ZnValues(LineSource& src) : src_(src) {}

  // Nothing left but, at most, the end of the last line.
  bool Eof() const {
    if (inLine_) return col_ >= cur_.size() && src_.Eof();
    if (src_.Eof()) return true;
    const std::size_t at = src_.Position();
    const bool lastEmpty = src_.Next().empty() && src_.Eof();
    src_.Rewind(at);
    return lastEmpty;
  }

  std::string Text() {
    if (Eof()) Ended();
    Fetch();
    while (col_ < cur_.size() && (cur_[col_] == ' ' || cur_[col_] == '\t')) ++col_;
    if (col_ < cur_.size() && cur_[col_] == '"') return Quoted();
    const std::size_t comma = cur_.find(',', col_);
    std::size_t end = comma == std::string::npos ? cur_.size() : comma;
    while (end > col_ && (cur_[end - 1] == ' ' || cur_[end - 1] == '\t')) --end;
    std::string value = cur_.substr(col_, end - col_);
    After(comma);
    return value;
  }

  // A value where the file must hold a number; an empty value is 0.
  double Number(const std::string& what) {
    const std::string v = Text();
    if (v.find_first_not_of(" \t") == std::string::npos) return 0;
    if (!basic::IsNumeric(v)) src_.Fail(what + "に数値でない値「" + v + "」があります");
    try {
      return basic::CDbl(v);
    } catch (const basic::RuntimeError&) {
      src_.Fail(what + "の数値「" + v + "」が大きすぎます");
    }
  }

  std::int16_t Integer(const std::string& what) {
    const double v = Number(what);
    if (!(v >= -32768.5 && v < 32767.5)) {
      src_.Fail(what + " " + basic::PlainNumberText(v) + " は整数(-32768～32767)の範囲外です");
    }
    return basic::CInt(v);
  }

  // An integer that counts or numbers entries of a table bounded by lo..hi.
  int Index(const std::string& what, int lo, int hi) { return src_.Checked(Integer(what), lo, hi, what); }

  void Drop(int count) {
    for (int i = 0; i < count; ++i) Text();
  }

  // `Line Input #`: the rest of the current line, or the next line.
  std::string LineInput() {
    if (Eof()) Ended();
    if (!inLine_) return src_.Next();
    inLine_ = false;
    return cur_.substr(col_);
  }

  LineSource& Source() { return src_; }

 private:
  // The file ends where a value is still needed: the refusal names the line
  // that is missing, as LineSource::Next does.
  [[noreturn]] void Ended() const { throw textfile::FileError(src_.Label(), src_.LineNo() + 1, kEnded); }

  void Fetch() {
    if (inLine_) return;
    cur_ = src_.Next();
    col_ = 0;
    inLine_ = true;
  }

  std::string Quoted() {
    std::string value;
    std::size_t from = col_ + 1;
    for (;;) {
      const std::size_t close = cur_.find('"', from);
      if (close != std::string::npos) {
        value += cur_.substr(from, close - from);
        After(cur_.find(',', close + 1));  // anything between the quote and the comma is dropped
        return value;
      }
      value += cur_.substr(from);
      if (src_.Eof()) {  // an unclosed quote takes the rest of the file
        inLine_ = false;
        return value;
      }
      value += "\r\n";
      cur_ = src_.Next();
      from = 0;
    }
  }

  // Steps past the comma at comma, or past the end of the current line.
  void After(std::size_t comma) {
    if (comma == std::string::npos) {
      inLine_ = false;
    } else {
      col_ = comma + 1;
    }
  }

  LineSource& src_;
  std::string cur_;
  std::size_t col_ = 0;
  bool inLine_ = false;
};

// What the fixed part and the optional blocks hold for the materials.
struct OldMaterialValues {
  std::array<double, kLegacyMaterials + 1> E{};
  std::array<double, kLegacyMaterials + 1> BaseStrength{};
  std::array<double, kLegacyMaterials + 1> Density{};
  bool HasStrengths = false;
  bool HasDensities = false;
};

void ReadNodes(ZnValues& in, ModelTables& m) {
  const int n = in.Index("節点数", 0, kMaxNodes);
  m.Nodes.Count = static_cast<std::int16_t>(n);
  for (int i = 1; i <= n; ++i) {
    NodeRecord& node = m.Nodes.Rec[i];
    node.X = in.Number("X座標");
    node.Y = 0;
    node.Z = in.Number("Y座標");
    node.SupportKind = PlaneSupportKind(in.Text());
    const double v = in.Number("垂直荷重");
    const double h = in.Number("水平荷重");
    m.PLoadWork.Loads.PointLoad[i] = {h, 0, SignTurned(v)};
  }
}

void ReadMembers(ZnValues& in, bool truss, ModelTables& m) {
  const int count = in.Index("要素数", 0, kMaxElems);
  m.Elems.Count = static_cast<std::int16_t>(count);
  for (int j = 1; j <= count; ++j) {
    ElemRecord& e = m.Elems.Rec[j];
    e.StartNode = static_cast<std::int16_t>(in.Index("始点節点番号", 1, kMaxNodes));
    e.EndNode = static_cast<std::int16_t>(in.Index("終点節点番号", 1, kMaxNodes));
    e.Material = static_cast<std::int16_t>(in.Index("材料番号", 0, kMaxMaterials));
    if (!truss) {
      const double q = in.Number("垂直分布荷重");
      const double p = in.Number("水平分布荷重");
      m.PLoadWork.Loads.DistLoad[j] = {p, 0, SignTurned(q)};
    }
  }
}

// Section name and size, values the program does not take over, grade and
// E; a rigid-frame record holds one value more than a truss record.
void ReadMaterials(ZnValues& in, bool truss, MatTable& mats, OldMaterialValues& v) {
  for (int k = 1; k <= kLegacyMaterials; ++k) {
    MaterialRecord& mat = mats.Rec[k];
    mat.SectionName = in.Text();
    mat.Size = in.Text();
    in.Drop(2);
    mat.A = 0;
    in.Drop(truss ? 3 : 4);
    mat.Grade = in.Text();
    v.E[static_cast<std::size_t>(k)] = in.Number("縦弾性係数");
  }
}

void ReadUnitCodes(ZnValues& in, UnitCodes& u) {
  const double deflection = in.Integer("たわみの単位コード");
  const double force = in.Integer("荷重の単位コード");
  const double length = in.Integer("長さの単位コード");
  const double pascal = in.Integer("パスカル表示");
  u = CheckedUnitCodes(in.Source(), deflection, force, length, pascal);
}

// 24 base strengths, or with the pairs that follow them, (base strength,
// density) of all 24 materials.
void ReadStrengthBlocks(ZnValues& in, OldMaterialValues& v) {
  if (in.Eof()) return;
  std::array<double, kLegacyMaterials + 1> s{};
  for (std::size_t k = 1; k <= kLegacyMaterials; ++k) s[k] = in.Number("基準強さ");
  v.BaseStrength = s;
  v.HasStrengths = true;
  if (in.Eof()) return;
  for (std::size_t k = 1; k <= kLegacyMaterials / 2; ++k) {
    v.BaseStrength[k] = s[2 * k - 1];
    v.Density[k] = s[2 * k];
  }
  for (std::size_t k = kLegacyMaterials / 2 + 1; k <= kLegacyMaterials; ++k) {
    v.BaseStrength[k] = in.Number("基準強さ");
    v.Density[k] = in.Number("密度");
  }
  v.HasDensities = true;
}

// The trailer lines with the number of the first one in the file.
struct TrailerLines {
  const LineSource* Src = nullptr;
  std::vector<std::string> L;  // L[0] is line L1
  int FirstLineNo = 0;
  const std::string& At(int k) const { return L[static_cast<std::size_t>(k - 1)]; }
  [[noreturn]] void Fail(int k, const std::string& cause) const {
    throw textfile::FileError(Src->Label(), FirstLineNo + k - 1, cause);
  }
  double Number(int k, std::string_view text) const {
    try {
      return basic::Val(text);
    } catch (const basic::RuntimeError&) {
      Fail(k, "数値「" + std::string(text) + "」が大きすぎます");
    }
  }
  // Line k, which holds one number (a setting or a factor) or nothing (0):
  // a line of any other text means a trailer shifted by a cut or of another layout,
  // whose texts would otherwise be read as 0.
  double NumberLine(int k, const std::string& what) const {
    if (!basic::Trim(At(k)).empty() && !basic::IsNumeric(At(k))) Fail(k, what + "の行「" + At(k) + "」が数値ではありません");
    return Number(k, At(k));
  }
  // The whole number of line k, which must lie in lo..hi.
  int Integer(int k, int lo, int hi, const std::string& what) const {
    const double r = std::nearbyint(NumberLine(k, what));
    if (!(r >= lo && r <= hi)) {
      Fail(k, what + " " + At(k) + " が範囲(" + std::to_string(lo) + "～" + std::to_string(hi) +
                  ")を超えています");
    }
    return static_cast<int>(r);
  }
};

TrailerLines ReadTrailerLines(ZnValues& in) {
  TrailerLines t;
  t.Src = &in.Source();
  while (!in.Eof()) {
    if (static_cast<int>(t.L.size()) == kLegacyTrailerLines) {
      in.LineInput();
      in.Source().Fail("末尾の行数が上限(" + std::to_string(kLegacyTrailerLines) + "行)を超えています");
    }
    t.L.push_back(in.LineInput());
    if (t.L.size() == 1) t.FirstLineNo = in.Source().LineNo();
  }
  return t;
}

struct SelfWeightFromTrailer {
  bool Present = false;
  int Flag = 0;
  std::string Horizontal;
  double Vertical = 0;
};

void TitleAndComment(const TrailerLines& t, int lastCommentLine, ModelTables& m) {
  m.Title = t.At(1);
  std::string comment = t.At(2);
  for (int k = 3; k <= lastCommentLine; ++k) comment += basic::kCrLf + t.At(k);
  m.Comment = std::move(comment);
}

// Accuracy index, accuracy name and divisions per member at lines k..k+2.
void CalculationSettings(const TrailerLines& t, int k, ClcSettings& clc) {
  clc.ComboSeido = static_cast<std::int16_t>(t.Integer(k, 0, 4, "計算精度"));
  clc.SeidoName = t.At(k + 1);
  clc.TxtBunkatu = static_cast<std::int16_t>(t.Integer(k + 2, -32768, 32767, "部材分割数"));
}

// Self-weight flag, vertical and horizontal factor at lines k..k+2.
SelfWeightFromTrailer SelfWeightLines(const TrailerLines& t, int k) {
  SelfWeightFromTrailer w;
  w.Present = true;
  w.Flag = t.Integer(k, -32768, 32767, "自重考慮フラグ");
  w.Vertical = t.NumberLine(k + 1, "鉛直方向の自重係数");
  w.Horizontal = t.At(k + 2);
  t.NumberLine(k + 2, "水平方向の自重係数");  // pattern 1 takes its acceleration from this text
  return w;
}

// IxB', IyB, ZxB', ZyB of materials 1 to 24 on lines k..k+23, four numbers
// a line separated by commas.
void SectionLines(const TrailerLines& t, int k, MatTable& mats) {
  for (int i = 1; i <= kLegacyMaterials; ++i) {
    const int line = k + i - 1;
    const std::string_view s = t.At(line);
    const int fields = static_cast<int>(std::count(s.begin(), s.end(), ',')) + 1;
    if (fields != 4) t.Fail(line, textfile::FieldCountMismatch("断面性能", 4, fields));
    std::array<std::string_view, 4> part;
    std::size_t from = 0;
    for (std::size_t p = 0; p < 3; ++p) {
      const std::size_t comma = s.find(',', from);
      part[p] = s.substr(from, comma - from);
      from = comma + 1;
    }
    part[3] = s.substr(from);
    MaterialRecord& mat = mats.Rec[i];
    mat.IxB = t.Number(line, part[0]);
    mat.IyB = t.Number(line, part[1]);
    mat.ZxB = t.Number(line, part[2]);
    mat.ZyB = t.Number(line, part[3]);
  }
}

// The three trailer layouts: version 5.1, version 5 and plain; four lines
// or fewer are not read.
SelfWeightFromTrailer ApplyTrailer(const TrailerLines& t, LoadedModel& out) {
  const int j = static_cast<int>(t.L.size());
  if (j <= 4) return {};
  // A marker closer to the end than its layout puts it ends a trailer cut
  // short, which would otherwise be read in another layout with its lines
  // shifted: refused at the marker.
  for (int k = std::max(1, j - 23); k <= j; ++k) {
    if (t.At(k) == "V5.1_DATA") t.Fail(k, "V5.1_DATA のあとの行が足りません（ファイルが途中で終わっています）");
  }
  for (int k = std::max(1, j - 5); k <= j; ++k) {
    if (t.At(k) == "V5_DATA") t.Fail(k, "V5_DATA のあとの行が足りません（ファイルが途中で終わっています）");
  }
  if (j >= 34 && t.At(j - 24) == "V5.1_DATA") {
    TitleAndComment(t, j - 32, out.Model);
    CalculationSettings(t, j - 30, out.Clc);
    const SelfWeightFromTrailer w = SelfWeightLines(t, j - 27);
    SectionLines(t, j - 23, out.Model.Materials);
    return w;
  }
  if (j >= 9 && j <= 33 && t.At(j - 6) == "V5_DATA") {
    TitleAndComment(t, j - 7, out.Model);
    CalculationSettings(t, j - 5, out.Clc);
    return SelfWeightLines(t, j - 2);
  }
  TitleAndComment(t, j - 3, out.Model);
  return SelfWeightLines(t, j - 2);
}

void StoreMaterials(const LineSource& src, const OldMaterialValues& v, const ClcSettings& clc, MatTable& mats) {
  for (std::size_t k = 1; k <= kLegacyMaterials; ++k) {
    MaterialRecord& mat = mats.Rec[static_cast<std::ptrdiff_t>(k)];
    mat.E = v.E[k];
    if (v.HasStrengths) {
      mat.Strength = StrengthsFromBase(v.BaseStrength[k], clc);
      for (double s : mat.Strength) {
        if (!std::isfinite(s)) src.Fail("材料 " + std::to_string(k) + " の基準強さが大きすぎます");
      }
    }
    if (v.HasDensities) mat.Density = v.Density[k];
    mat.AddedMass = 0;
  }
}

// The self-weight texts. The old program counted the vertical factor
// upwards, so it comes in with its sign reversed. A file without these
// lines gets the built-in texts, never those an earlier read left.
void SetSelfWeightTexts(const SelfWeightFromTrailer& w, ClcSettings& clc) {
  if (!w.Present) {
    clc.SelfWeightFactors = {"0", "0", "-1"};
    return;
  }
  clc.SelfWeightFactors = {w.Horizontal, "0", basic::CStr(SignTurned(w.Vertical))};
}

}  // namespace

std::string PlaneSupportKind(const std::string& oldName) {
  if (oldName == "XY固定") return "ピン支持";
  if (oldName == "Ｙ固定") return "Ｘ解除";
  if (oldName == "Ｘ固定") return "Ｚ解除";
  return oldName;
}

platform::MsgShown PlaneReadDoneMessage(bool truss) {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok,
                           truss ? "トラスデータ読込" : "ラーメンデータ読込",
                           "データ読込が完了しました．断面形状は再選択してください．");
}

bool IsZNTruss(const std::string& fileName) {
  const std::string type = basic::UCase(basic::Right(fileName, 3));
  if (type == "ZN2") return true;
  if (type == "ZN3") return false;
  throw textfile::FileError(fileName, 0, "ZN3/ZN2 形式のファイル名ではありません");
}

void ReadDataFileZNInto(LineSource& src, const std::string& fileName, LoadedModel& out) {
  const bool truss = IsZNTruss(fileName);
  ModelTables& m = out.Model;
  out.FramePlane = "XZ";

  src.Skip(3);  // header lines, not interpreted
  ZnValues in(src);
  const std::int16_t unitFlag = in.Integer("単位フラグ");
  m.Units.Deflection = 0;
  m.Units.Length = 0;
  m.Units.Force = unitFlag != 0 ? 0 : 2;

  ReadNodes(in, m);
  ReadMembers(in, truss, m);
  in.Drop(1);
  OldMaterialValues values;
  ReadMaterials(in, truss, m.Materials, values);

  if (!in.Eof()) ReadUnitCodes(in, m.Units);
  if (!truss && !in.Eof()) in.Drop(m.Elems.Count);
  ReadStrengthBlocks(in, values);

  const TrailerLines trailer = ReadTrailerLines(in);
  const SelfWeightFromTrailer selfWeight = ApplyTrailer(trailer, out);
  StoreMaterials(src, values, out.Clc, m.Materials);
  SetSelfWeightTexts(selfWeight, out.Clc);

  SetUpLegacyPattern(out, selfWeight.Present ? selfWeight.Flag : 0, "V5_Data");
  if (truss) m.Materials.AllTruss = 1;
}

}  // namespace frame
