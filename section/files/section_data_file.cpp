#include "section/files/section_data_file.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <stdexcept>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/textfile/text_file.h"

namespace section {
namespace {

using basic::WriteField;
using textfile::LineSource;
using textfile::RecordFields;

bool EndsWith(const std::string& upper, std::string_view tail) {
  return upper.size() >= tail.size() && upper.compare(upper.size() - tail.size(), tail.size(), tail) == 0;
}

// A printed number: a blank for the sign of a value not below 0, the value,
// a trailing blank.
std::string Printed(std::int32_t v) { return basic::Str(v) + " "; }
std::string Printed(bool v) { return Printed(std::int32_t{v ? 1 : 0}); }

struct KindLines {
  const char* type;
  const char* third;
};

KindLines LinesOf(SectionFileKind kind) {
  switch (kind) {
    case SectionFileKind::ZC12: return {"ZC12", ""};
    case SectionFileKind::ZC11: return {"ZC11", ""};
    case SectionFileKind::ZC10: return {"ZC10", ""};
    case SectionFileKind::Z9C: return {"Z9C", ""};
    case SectionFileKind::Z8C: return {"Z8C", ""};
    case SectionFileKind::ZC3: return {"ZC3", "ゼンク３"};
    case SectionFileKind::ZC2: return {"ZC2", "ゼンク６データ"};
    case SectionFileKind::Snapshot: return {"ct$", ""};
    case SectionFileKind::None: break;
  }
  throw std::invalid_argument("no section file kind");
}

bool KindHasMesh(SectionFileKind kind) {
  return kind == SectionFileKind::ZC12 || kind == SectionFileKind::ZC11 || kind == SectionFileKind::Snapshot;
}

// The lines of a comment as the file holds them, one a line.
std::vector<std::string> CommentLines(const std::string& comment) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = comment.find("\r\n", from);
    if (at == std::string::npos) break;
    lines.push_back(comment.substr(from, at - from));
    from = at + 2;
  }
  lines.push_back(comment.substr(from));
  return lines;
}

// A printed text stands on one line: a line break inside it would move every
// later value to the wrong line.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) out += (c == '\r' || c == '\n') ? ' ' : c;
  return out;
}

// A number on a line of its own (a printed count or flag, or a written
// record of one number).
double LineNumber(LineSource& in, const std::string& what) {
  const RecordFields r = in.Split(in.Next());
  in.CheckFields(r, 1, what);
  if (r[1].empty() || basic::Trim(r[1]).empty()) in.Fail(what + "の数値がありません．");
  return in.Num(r, 1);
}

std::int32_t InternalOfFileValue(LineSource& in, double thousandths) {
  const double v = std::nearbyint(thousandths * kIntScale / 1000);
  if (!(std::fabs(v) <= 2147483647.0)) in.Fail("格子線の位置が扱える範囲を越えています．");
  return static_cast<std::int32_t>(v);
}

constexpr char kCutShort[] = "ファイルが途中で切れています．";
constexpr char kCutInLine[] = "最後の行が行末の改行のないまま終わっています．ファイルがこの行の途中で切れています．";

// A last line without its line end: the writer ends every line, so the
// file was cut inside it, and what that line holds may be only its start
// (a torque of 1000 cut to 10).
[[noreturn]] void FailCutInLine(const LineSource& in) {
  throw textfile::FileError(in.Label(), in.LineCount(), kCutInLine);
}

void RefuseCutLastLine(const LineSource& in) {
  if (!in.LastLineEnded()) FailCutInLine(in);
}

// A refusal of a file that ends before what must follow: it names the
// first line the file lacks, or the last one when the cut is inside it.
[[noreturn]] void FailAtEnd(const LineSource& in, const std::string& cause) {
  if (!in.LastLineEnded()) FailCutInLine(in);
  throw textfile::FileError(in.Label(), in.LineNo() + 1, cause);
}

// The first three lines: the title, the type line of a kind of section
// file and the third line of that kind. Anything else (a picture, a beam
// data file, bytes of no text) is no section file, and nothing of it is
// taken for a section. True when the title is the one this program's
// writer puts on every kind: the file then holds every line that writer
// writes.
bool ReadHeaderLines(LineSource& in) {
  auto next = [&in](const char* missing) -> const std::string& {
    if (in.Eof()) FailAtEnd(in, missing);
    return in.Next();
  };
  const std::string title = basic::Trim(next("断面性能計算のデータファイルではありません（1行目の表題がありません）．"));
  if (title.find("断面性能計算") == std::string::npos) {
    in.Fail("断面性能計算のデータファイルではありません（1行目が表題「" + std::string(kSectionFileTitle) + "」ではありません）．");
  }
  const std::string type = basic::UCase(basic::Trim(next("断面性能計算のデータファイルではありません（2行目の種類がありません）．")));
  static constexpr const char* kTypes[] = {"ZC12", "ZC11", "ZC10", "Z9C", "Z8C", "Z7C", "ZC3", "ZC2", "CT$"};
  if (std::find(std::begin(kTypes), std::end(kTypes), type) == std::end(kTypes)) {
    in.Fail("断面性能計算のデータファイルではありません（2行目がデータの種類 ZC12、ZC11、ZC10、Z9C、Z8C、Z7C、ZC3、ZC2 のどれでもありません）．");
  }
  const std::string third = basic::Trim(next("断面性能計算のデータファイルではありません（3行目がありません）．"));
  if (!third.empty() && third != "ゼンク３" && third != "ゼンク６データ") {
    in.Fail("断面性能計算のデータファイルではありません（3行目は空の行か「ゼンク３」「ゼンク６データ」です）．");
  }
  return title == kSectionFileTitle;
}

// An arc's or circle's points and length come from its centre and radius:
// a circle reaching beyond the largest double (its centre plus its radius,
// or its circumference) would give points and lengths no number holds.
bool CircleWithinRange(double cx, double cy, double r) {
  return std::isfinite(std::fabs(cx) + r) && std::isfinite(std::fabs(cy) + r) && std::isfinite(2 * std::numbers::pi * r);
}

// The shape records up to the block's closing line. Records of other tags
// are passed over, as the older writers' own lines in the block were; a
// file that ends before the closing line is refused, for the shape would
// be only what was read of it.
void ReadShapeBlock(LineSource& in, ShapeElemTable& shape) {
  while (!in.Eof()) {
    const std::string& line = in.Next();
    if (textfile::IsTagLine(line, "KEIJO_END")) return;
    const RecordFields r = in.Split(line);
    const std::string tag = basic::Trim(r[1]);
    if (tag == "L") {
      in.CheckFields(r, 5, "直線要素");
      in.CheckRoom(shape.LineCount, kMaxShapeElems, "直線要素");
      shape.AddLine(in.Num(r, 2), in.Num(r, 3), in.Num(r, 4), in.Num(r, 5));
    } else if (tag == "C") {
      in.CheckFields(r, 4, "円要素");
      in.CheckRoom(shape.CircleCount, kMaxShapeElems, "円要素");
      const double cx = in.Num(r, 2), cy = in.Num(r, 3), radius = in.Num(r, 4);
      if (!CircleWithinRange(cx, cy, std::fabs(radius))) in.Fail("円要素の中心と半径が大きすぎます（円周が数値の範囲を超えます）．");
      shape.AddCircle(cx, cy, radius);
    } else if (tag == "A") {
      in.CheckFields(r, 7, "円弧要素");
      in.CheckRoom(shape.ArcCount, kMaxShapeElems, "円弧要素");
      const ShapeArc arc = CompleteArc(in.Num(r, 2), in.Num(r, 3), in.Num(r, 4), in.Num(r, 5), in.Num(r, 6), in.Num(r, 7));
      if (!CircleWithinRange(arc.cx, arc.cy, arc.r)) in.Fail("円弧要素の中心と半径が大きすぎます（円周が数値の範囲を超えます）．");
      shape.AddArc(arc);
    }
  }
  FailAtEnd(in, std::string("形状データの終わり（\"KEIJO_END\"）がないままファイルが終わっています．") + kCutShort);
}

void ReadGridLines(LineSource& in, basic::BoundedTable<std::int32_t, kMaxGridIndex>& pos, std::int32_t& last,
                   const std::string& what) {
  last = in.Checked(LineNumber(in, what + "の本数"), 0, kMaxGridIndex, what + "の番号");
  for (int i = 0; i <= last; ++i) pos[i] = InternalOfFileValue(in, LineNumber(in, what + "の位置"));
}

DimTable ReadDimRows(LineSource& in) {
  DimTable dims;
  dims.DimCount = static_cast<std::int16_t>(in.Checked(LineNumber(in, "寸法線の数"), 0, kDimRows, "寸法線の数"));
  for (int t = 1; t <= dims.DimCount; ++t) {
    const RecordFields r = in.NextRecord();
    in.CheckFields(r, 11, "寸法線");
    DimLine& d = dims.Rows[t];
    double* v[] = {&d.x1, &d.y1, &d.x2, &d.y2, &d.x3, &d.y3, &d.x4, &d.y4};
    for (int k = 0; k < 8; ++k) *v[k] = in.Num(r, 2 + k);
    d.kind = r[10];
    d.text = r[11];
  }
  if (in.Eof()) FailAtEnd(in, "寸法線のデータの終わり（\"DIM_DATA_END\"）がないままファイルが終わっています．");
  in.Next();  // DIM_DATA_END
  return dims;
}

// The settings block, one value a line, in file order: the writer and the
// reader walk this one list.
template <class S, class V>
void VisitSettingsBlock(S& s, V& v) {
  v.Int(s.TanniSys, 0, 1, "単位系");
  v.NumberText(s.SeidoText, "格子の精度");
  v.NumberText(s.BunKText, "円・円弧の分割係数");
  v.Text(s.MaterialName, "材料名");
  v.Text(s.YoungText, "せん断弾性係数");
  v.Trimmed(s.TrqText, "ねじりモーメント");
  v.Trimmed(s.LenText, "ねじれ角の長さ");
  v.Flag(s.DspZusin, "図心位置の表示");
  v.Flag(s.GentenMode, "図心原点");
  v.Int(s.DanTanni, 0, 2, "長さの単位");
  v.Text(s.DataReserve, "予備の値");
  v.Flag(s.ExpDsp, "指数表示");
  v.Trimmed(s.ContourDivText, "等高線の分割数");
  v.Flag(s.DspMaxStress, "最大せん断応力の表示");
  v.Flag(s.DspNodeElem, "節点数・要素数の表示");
  v.Flag(s.DspMesh, "メッシュの表示");
  v.Flag(s.DspElemNo, "要素番号の表示");
  v.Flag(s.DspNodeNo, "節点番号の表示");
  v.Text(s.DataTitle, "表題");
  v.Comment(s.DataComment, "コメント");
}

// Prints the values: numbers with the blanks of a printed number, texts as
// they stand on one line, the comment one line of the file per line.
struct SettingsBlockWriter {
  basic::SeqWriter& out;
  void Int(const std::int16_t& v, int, int, const char*) { out.PrintLine(Printed(std::int32_t{v})); }
  void Flag(const bool& v, const char*) { out.PrintLine(Printed(v)); }
  void Trimmed(const std::string& v, const char*) { out.PrintLine(OneLine(v)); }
  void NumberText(const std::string& v, const char*) { out.PrintLine(OneLine(v)); }
  void Text(const std::string& v, const char*) { out.PrintLine(OneLine(v)); }
  void Comment(const std::string& v, const char*) {
    for (const std::string& line : CommentLines(v)) out.PrintLine(line);
  }
};

// Reads the values. A file of this program's writer holds every line of
// the block and at least one of the comment; one that ends before them was
// cut and is refused at the first line it lacks. A file of an older
// edition may end after any line of the block: the lines after its end
// keep their defaults. A number that is none, or a code outside its list,
// is refused at its line.
struct SettingsBlockReader {
  LineSource& in;
  bool whole;
  bool Ended(const char* what) {
    if (!ended && in.Eof() && whole) {
      FailAtEnd(in, std::string("設定の「") + what + "」の行がないままファイルが終わっています．" + kCutShort);
    }
    ended = ended || in.Eof();
    return ended;
  }
  void Int(std::int16_t& v, int lo, int hi, const char* what) {
    if (!Ended(what)) v = static_cast<std::int16_t>(in.Checked(LineNumber(in, what), lo, hi, what));
  }
  void Flag(bool& v, const char* what) {
    if (!Ended(what)) v = LineNumber(in, what) != 0;
  }
  // A value's text, without the blanks a printed number has around it.
  void Trimmed(std::string& v, const char* what) {
    if (!Ended(what)) v = OneValue(what);
  }
  // The text of a scroll bar's value, which the window takes as a number:
  // a number beyond the range of a double is refused at its line.
  void NumberText(std::string& v, const char* what) {
    if (Ended(what)) return;
    v = OneValue(what);
    (void)in.LeadingNumberOf(v, 1);
  }
  // A free text: the whole line, as it was typed.
  void Text(std::string& v, const char* what) {
    if (!Ended(what)) v = in.Next();
  }
  void Comment(std::string& v, const char* what) {
    if (Ended(what)) return;
    v = in.Next();
    while (!in.Eof()) v += basic::kCrLf + in.Next();
  }
  // The line of one value: a second value after a comma is no line of the
  // writer's.
  // A line of blanks holds no value, as an empty line holds none: taken
  // as an empty value it would be written back as an empty line, which no
  // read takes.
  std::string OneValue(const char* what) {
    const std::string& line = in.Next();
    const std::string value = basic::Trim(line);
    in.CheckFields(value.empty() ? in.Split(value) : in.Split(line), 1, what);
    return value;
  }
  bool ended = false;
};

// Nodes and elements, found by their opening words before the dimension
// block at `dimLine` (a block that is missing leaves the mesh empty).
void ReadMeshBlocks(LineSource& in, std::size_t from, std::size_t dimLine, SectionMesh& mesh) {
  auto find = [&](std::string_view word) {
    in.Rewind(from);
    while (in.Position() < dimLine) {
      if (in.Next().find(word) != std::string::npos) return true;
    }
    return false;
  };
  if (find("NODE_DATA")) {
    while (in.Position() < dimLine) {
      const std::string& line = in.Next();
      if (line.find("NODE_DATA_END") != std::string::npos) break;
      const RecordFields r = in.Split(line);
      in.CheckRoom(mesh.NodeCnt, kMaxMeshNodes, "節点");
      in.CheckFields(r, 4, "節点");
      ++mesh.NodeCnt;
      MeshNode& n = mesh.Nodes[mesh.NodeCnt];
      n.no = in.Long(r, 2);
      n.x = in.Long(r, 3);
      n.y = in.Long(r, 4);
      if (in.Num(r, 1) > 0) mesh.BndNodeCnt = mesh.NodeCnt;
    }
  }
  if (find("ELEM_DATA")) {
    while (in.Position() < dimLine) {
      const std::string& line = in.Next();
      if (line.find("ELEM_DATA_END") != std::string::npos) break;
      const RecordFields r = in.Split(line);
      in.CheckRoom(mesh.ElemCnt, kMaxMeshElems, "要素");
      in.CheckFields(r, 5, "要素");
      ++mesh.ElemCnt;
      MeshElem& e = mesh.Elems[mesh.ElemCnt];
      for (int c = 1; c <= 4; ++c) {
        e.node[c] = in.Checked(in.Num(r, 1 + c), c < 4 ? 1 : 0, mesh.NodeCnt, "要素の節点番号");
      }
      mesh.SetElemCentre(mesh.ElemCnt);
    }
  }
}

}  // namespace

SectionFileKind SectionFileKindOf(const std::string& fileName) {
  const std::string u = basic::UCase(fileName);
  if (EndsWith(u, ".ZC2")) return SectionFileKind::ZC2;
  if (EndsWith(u, ".ZC3")) return SectionFileKind::ZC3;
  if (EndsWith(u, ".Z8C")) return SectionFileKind::Z8C;
  if (EndsWith(u, ".Z9C")) return SectionFileKind::Z9C;
  if (EndsWith(u, ".ZC10")) return SectionFileKind::ZC10;
  if (EndsWith(u, ".ZC11")) return SectionFileKind::ZC11;
  if (EndsWith(u, ".ZC12")) return SectionFileKind::ZC12;
  if (EndsWith(u, ".CT$")) return SectionFileKind::Snapshot;
  return SectionFileKind::None;
}

bool HasMeshBlock(const std::string& fileName) {
  const std::string u = basic::UCase(fileName);
  return EndsWith(u, "CT$") || EndsWith(u, "ZC11") || EndsWith(u, "ZC12");
}

SectionFileContent ContentOf(const SectionModel& model) {
  SectionFileContent c;
  c.Shape = model.Shape;
  c.Dims = model.Dims;
  c.Mesh = model.Mesh;
  c.Settings = model.FileSettings;
  return c;
}

basic::SeqWriter SectionFileText(const SectionFileContent& content, SectionFileKind kind) {
  const KindLines head = LinesOf(kind);
  basic::SeqWriter out;
  out.PrintLine(kSectionFileTitle);
  out.PrintLine(head.type);
  out.PrintLine(head.third);

  const ShapeElemTable& shape = content.Shape;
  for (int i = 1; i <= shape.LineCount; ++i) {
    const ShapeLine& l = shape.Lines[i];
    out.Write({WriteField::Text("L"), WriteField::Number(l.x1), WriteField::Number(l.y1), WriteField::Number(l.x2),
               WriteField::Number(l.y2)});
  }
  for (int i = 1; i <= shape.CircleCount; ++i) {
    const ShapeCircle& c = shape.Circles[i];
    out.Write({WriteField::Text("C"), WriteField::Number(c.cx), WriteField::Number(c.cy), WriteField::Number(c.r)});
  }
  for (int i = 1; i <= shape.ArcCount; ++i) {
    const ShapeArc& a = shape.Arcs[i];
    out.Write({WriteField::Text("A"), WriteField::Number(a.x1), WriteField::Number(a.y1), WriteField::Number(a.cx),
               WriteField::Number(a.cy), WriteField::Number(a.x2), WriteField::Number(a.y2)});
  }
  out.Write({WriteField::Text("KEIJO_END")});

  const SectionMesh& mesh = content.Mesh;
  out.PrintLine(Printed(mesh.GridNX));
  for (int i = 0; i <= mesh.GridNX; ++i) out.Write({WriteField::Number(GridFileValue(mesh.GridX[i]))});
  out.PrintLine(Printed(mesh.GridNY));
  for (int i = 0; i <= mesh.GridNY; ++i) out.Write({WriteField::Number(GridFileValue(mesh.GridY[i]))});

  if (KindHasMesh(kind)) {
    out.Write({WriteField::Text("NODE_DATA")});
    for (int i = 1; i <= mesh.NodeCnt; ++i) {
      const MeshNode& n = mesh.Nodes[i];
      out.Write({WriteField::Integer(i <= mesh.BndNodeCnt ? i : -i), WriteField::Integer(n.no), WriteField::Integer(n.x),
                 WriteField::Integer(n.y)});
    }
    out.Write({WriteField::Text("NODE_DATA_END")});
    out.Write({WriteField::Text("ELEM_DATA")});
    for (int e = 1; e <= mesh.ElemCnt; ++e) {
      const MeshElem& el = mesh.Elems[e];
      out.Write({WriteField::Integer(e), WriteField::Integer(el.node[1]), WriteField::Integer(el.node[2]),
                 WriteField::Integer(el.node[3]), WriteField::Integer(el.node[4])});
    }
    out.Write({WriteField::Text("ELEM_DATA_END")});
    out.Write({WriteField::Text("DIM_DATA")});
    const DimTable& dims = content.Dims;
    out.PrintLine(Printed(std::int32_t{dims.DimCount}));
    for (int t = 1; t <= dims.DimCount; ++t) {
      const DimLine& d = dims.Rows[t];
      out.Write({WriteField::Integer(t), WriteField::Number(d.x1), WriteField::Number(d.y1), WriteField::Number(d.x2),
                 WriteField::Number(d.y2), WriteField::Number(d.x3), WriteField::Number(d.y3), WriteField::Number(d.x4),
                 WriteField::Number(d.y4), WriteField::QuotedText(d.kind), WriteField::QuotedText(d.text)});
    }
    out.Write({WriteField::Text("DIM_DATA_END")});
  }

  SettingsBlockWriter writer{out};
  VisitSettingsBlock(content.Settings, writer);
  return out;
}

textfile::FileError UnknownKindError(const std::string& path) {
  return textfile::FileError(path, 0,
                             "この種類のファイルには保存できません．拡張子を .ZC12、.ZC11、.ZC10、.Z9C、.Z8C、.ZC3 "
                             "または .ZC2 として下さい．");
}

void WriteSectionFile(const SectionFileContent& content, const std::string& path) {
  const SectionFileKind kind = SectionFileKindOf(path);
  if (kind == SectionFileKind::None) throw UnknownKindError(path);
  SectionFileText(content, kind).SaveAs(path);
}

SectionFileContent ParseSectionFile(LineSource& in, bool withMesh) {
  SectionFileContent c;
  c.Settings.DataReserve = "4";
  const bool whole = ReadHeaderLines(in);
  RefuseCutLastLine(in);
  ReadShapeBlock(in, c.Shape);
  if (in.Eof()) {
    // An older edition's file of the shape alone; this program's writer
    // always writes the grid and what follows it.
    if (whole) FailAtEnd(in, std::string("格子線のデータがないままファイルが終わっています．") + kCutShort);
    return c;
  }

  SectionMesh grid;
  ReadGridLines(in, grid.GridX, grid.GridNX, "縦の格子線");
  ReadGridLines(in, grid.GridY, grid.GridNY, "横の格子線");
  if (grid.GridNX > 0 && grid.GridNY > 0) {
    c.Mesh.GridNX = grid.GridNX;
    c.Mesh.GridNY = grid.GridNY;
    c.Mesh.GridX = grid.GridX;
    c.Mesh.GridY = grid.GridY;
  }

  if (withMesh) {
    const std::size_t meshFrom = in.Position();
    bool found = false;
    while (!in.Eof()) {
      if (in.Next().find("DIM_DATA") != std::string::npos) {
        found = true;
        break;
      }
    }
    if (!found) FailAtEnd(in, "寸法線のデータ（\"DIM_DATA\"）がないままファイルが終わっています．");
    const std::size_t dimLine = in.Position() - 1;
    c.Dims = ReadDimRows(in);
    const std::size_t settingsFrom = in.Position();
    ReadMeshBlocks(in, meshFrom, dimLine, c.Mesh);
    in.Rewind(settingsFrom);
  }
  SettingsBlockReader reader{in, whole};
  VisitSettingsBlock(c.Settings, reader);
  return c;
}

SectionFileContent ReadSectionFile(const std::string& path) {
  LineSource in = LineSource::Open(path);
  return ParseSectionFile(in, HasMeshBlock(path));
}

DimTable ReadDimData(const std::string& path) {
  LineSource in = LineSource::Open(path);
  if (!in.SearchContaining("DIM_DATA")) in.Fail("寸法線のデータ（DIM_DATA）がありません．");
  return ReadDimRows(in);
}

void RoundShapeForSave(ShapeElemTable& shape) {
  // From 2^52 thousandths on, doubles are no finer than a thousandth:
  // there is nothing to round, and the product would leave the range of
  // doubles near its edge.
  auto round = [](double& v) {
    if (std::fabs(v) * 1000 < 0x1p52) v = std::floor(v * 1000 + 0.5) / 1000;
  };
  for (int i = 1; i <= shape.LineCount; ++i) {
    ShapeLine& l = shape.Lines[i];
    for (double* v : {&l.x1, &l.y1, &l.x2, &l.y2}) round(*v);
  }
  for (int i = 1; i <= shape.CircleCount; ++i) {
    ShapeCircle& c = shape.Circles[i];
    for (double* v : {&c.cx, &c.cy, &c.r}) round(*v);
  }
  for (int i = 1; i <= shape.ArcCount; ++i) {
    ShapeArc& a = shape.Arcs[i];
    for (double* v : {&a.x1, &a.y1, &a.cx, &a.cy, &a.x2, &a.y2}) round(*v);
  }
}

}  // namespace section
