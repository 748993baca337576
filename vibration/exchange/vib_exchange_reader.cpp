#include "vibration/exchange/vib_exchange_reader.h"

#include <memory>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "vibration/exchange/vib_numbers.h"
#include "vibration/exchange/vib_support_kinds.h"

namespace vibration {

using textfile::LineSource;
using textfile::RecordFields;

namespace {

bool Contains(const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; }

std::string WithoutEdgeQuotes(std::string s) {
  if (!s.empty() && s.front() == '"') s.erase(0, 1);
  if (!s.empty() && s.back() == '"') s.pop_back();
  return s;
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// A material row: number, name, grade, E, ν, density, five strengths, the
// section's name and size, ten section values, the truss kind, the
// outline's file and three colours.
constexpr int kMaterialFields = 28;

// The next line is the section's tag (the sections follow each other
// without a line between them); a file that ends first is cut short.
void FindSection(LineSource& in, const std::string& tag) {
  if (in.Eof()) in.Fail("構造データの " + tag + " の区分がありません（ファイルが途中で終わっています）");
  if (!textfile::IsTagLine(in.Next(), tag)) in.Fail("この行は構造データの " + tag + " の区分の始まりのはずです");
}

// The end line of a section whose rows the reader counted itself.
void ExpectSectionEnd(LineSource& in, const std::string& tag, const std::string& what) {
  if (!textfile::IsTagLine(in.Next(), exchange::EndTag(tag))) {
    in.Fail(what + "の行が多すぎるか、" + exchange::EndTag(tag) + " の行がありません");
  }
}

// The caption of a section: its column names, as many as its rows have
// fields.
void CheckCaption(LineSource& in, const std::string& line, int fields, const std::string& what) {
  const RecordFields r = in.Split(line, fields, what + "の見出し");
  if (!textfile::IsLabelRecord(r)) in.Fail(what + "の見出しの位置に数値の行があります");
}

// The line after a tag of a section that may be empty: true when it is
// already the end line (no caption, no rows); otherwise it was the caption.
bool EmptySection(LineSource& in, const std::string& tag, int fields, const std::string& what) {
  const std::string& line = in.Next();
  if (Contains(line, exchange::EndTag(tag))) return true;
  CheckCaption(in, line, fields, what);
  return false;
}

// A row's own number (its node, member or material), which must be the
// row's place in its table: a row moved with its number is refused.
void CheckRowNumber(const LineSource& in, const RecordFields& r, int row, const std::string& what) {
  const double v = in.RequiredNum(r, 1);
  if (v != row) {
    in.Fail("1番目の値 " + r[1] + " は" + what + "の番号 " + std::to_string(row) + " のはずです（行が順番どおりではありません）");
  }
}

// How a section's rows are laid out: the fields of each, and whether the
// first is the row's own number.
struct RowLayout {
  int Fields = 0;
  bool Numbered = false;
};

// The rows of a section up to its end line, each of the layout's fields,
// handed to take with its running number from 1; at most bound rows.
template <class Take>
void ReadRowsToEnd(LineSource& in, const std::string& tag, int bound, const std::string& what, RowLayout layout,
                   int& count, Take take) {
  count = 0;
  if (EmptySection(in, tag, layout.Fields, what)) return;
  const std::string end = exchange::EndTag(tag);
  while (true) {
    const std::string& line = in.Next();
    if (Contains(line, end)) return;
    in.CheckRoom(count, bound, what);
    ++count;
    const RecordFields r = in.Split(line, layout.Fields, what);
    if (layout.Numbered) CheckRowNumber(in, r, count, what);
    take(r, count);
  }
}

// The next row of a table of one row per node or member, numbered by it.
RecordFields NextNumberedRow(LineSource& in, const std::string& what, int index, int count, int fields) {
  const RecordFields r = textfile::NextCountedRow(in, what, index, count);
  in.CheckFields(r, fields, what);
  CheckRowNumber(in, r, index, what);
  return r;
}

// A whole-number field of the structure (a unit code, a flag, a colour):
// the writer always gives it, so an empty one is refused as no number.
std::int16_t RequiredInt(const LineSource& in, const RecordFields& r, int field) {
  const double v = in.RequiredNum(r, field);
  if (v != std::floor(v)) in.Fail(std::to_string(field) + "番目の値 " + r[field] + " は整数ではありません");
  return in.Int(r, field);
}

int NodeNumber(const LineSource& in, const RecordFields& r, int field, int nodeCount, const std::string& what) {
  return in.Checked(StructureNumber(in, r, field), 1, nodeCount, what + "の節点番号");
}

void ReadUnits(LineSource& in, VibStructTables& t, const VibReadOptions& options) {
  FindSection(in, exchange::kUnitSection);
  CheckCaption(in, in.Next(), 4, "単位");
  const RecordFields r = in.NextRecord(4, "単位");
  t.DispUnitCode = RequiredInt(in, r, 1);
  t.ForceUnitCode = RequiredInt(in, r, 2);
  t.LengthUnitCode = RequiredInt(in, r, 3);
  t.PaDisplayFlag = RequiredInt(in, r, 4);
  in.Checked(t.DispUnitCode, 0, 3, "たわみの単位");
  in.Checked(t.ForceUnitCode, 0, 3, "荷重の単位");
  in.Checked(t.LengthUnitCode, 0, 2, "長さの単位");
  ExpectSectionEnd(in, exchange::kUnitSection, "単位");
  const bool cm = t.DispUnitCode == 1 || t.DispUnitCode == 3;
  t.DispFactor = cm ? 0.1 : 1;
  t.DispUnitText = cm ? "(cm)" : "(mm)";
  const bool degrees = t.DispUnitCode == 0 || t.DispUnitCode == 1;
  t.RotFactor = degrees ? 180 / options.Pi : 1;
  t.RotUnitText = degrees ? "(deg)" : "(rad)";
}

void ReadNodes(LineSource& in, VibStructTables& t) {
  FindSection(in, exchange::kNodeSection);
  ReadRowsToEnd(in, exchange::kNodeSection, kMaxVibNodes, "節点", {5, true}, t.NodeCount, [&](const RecordFields& r, int i) {
    VibNodeRow& n = t.Nodes[i];
    t.NodeLine[i] = in.LineNo();
    n.X = StructureNumber(in, r, 2);
    n.Y = StructureNumber(in, r, 3);
    n.Z = StructureNumber(in, r, 4);
    n.Support = r[5];
    // A kind the frame program does not write would be read as a free node.
    if (!IsSupportKind(n.Support)) in.Fail("5番目の値 " + n.Support + " は支持の種類ではありません");
  });
}

void ReadSprings(LineSource& in, const std::string& tag, const std::string& what, int nodeCount, int& count,
                 basic::BoundedTable<std::int16_t, kMaxVibRows>& rowNode,
                 basic::BoundedTable<std::array<double, 4>, kMaxVibNodes>& k) {
  FindSection(in, tag);
  ReadRowsToEnd(in, tag, kMaxVibRows, what, {4, false}, count, [&](const RecordFields& r, int i) {
    const int node = NodeNumber(in, r, 1, nodeCount, what);
    rowNode[i] = static_cast<std::int16_t>(node);
    for (int d = 1; d <= 3; ++d) k[node][d] = StructureNumber(in, r, d + 1);
  });
}

void ReadKyousei(LineSource& in, VibStructTables& t) {
  FindSection(in, exchange::kForcedSection);
  ReadRowsToEnd(in, exchange::kForcedSection, kMaxVibRows, "強制変位", {7, false}, t.KyouseiCount, [&](const RecordFields& r, int i) {
    const int node = NodeNumber(in, r, 1, t.NodeCount, "強制変位");
    t.KyouseiNode[i] = static_cast<std::int16_t>(node);
    for (int d = 1; d <= 6; ++d) {
      // A component given keeps its number's own text (1.50 as 1.5); one
      // left empty is not prescribed.
      if (!IsBlank(r[d + 1])) t.KyouseiText[node][d] = basic::CStr(StructureNumber(in, r, d + 1));
    }
  });
}

void ReadJoints(LineSource& in, VibStructTables& t) {
  FindSection(in, exchange::kJointSection);
  ReadRowsToEnd(in, exchange::kJointSection, kMaxVibRows, "接合", {6, false}, t.SetugouCount, [&](const RecordFields& r, int i) {
    VibJointRow& j = t.Setugou[i];
    j.Node1 = static_cast<std::int16_t>(NodeNumber(in, r, 1, t.NodeCount, "接合"));
    j.Node2 = static_cast<std::int16_t>(NodeNumber(in, r, 2, t.NodeCount, "接合"));
    j.X = StructureNumber(in, r, 3);
    j.Y = StructureNumber(in, r, 4);
    j.Z = StructureNumber(in, r, 5);
    j.Cond = r[6];
  });
}

void ReadElems(LineSource& in, VibStructTables& t) {
  FindSection(in, exchange::kMemberSection);
  ReadRowsToEnd(in, exchange::kMemberSection, kMaxVibElems, "部材", {5, true}, t.ElemCount, [&](const RecordFields& r, int i) {
    VibElemRow& e = t.Elems[i];
    t.ElemLine[i] = in.LineNo();
    e.Node1 = static_cast<std::int16_t>(NodeNumber(in, r, 2, t.NodeCount, "部材"));
    e.Node2 = static_cast<std::int16_t>(NodeNumber(in, r, 3, t.NodeCount, "部材"));
    // Material 0 (no material) is kept: the model build reports it.
    e.Mat = static_cast<std::int16_t>(in.Checked(StructureNumber(in, r, 4), 0, kMaxVibMaterials, "部材の材料番号"));
    e.Angle = StructureNumber(in, r, 5);
  });
}

void ReadMaterials(LineSource& in, VibStructTables& t) {
  FindSection(in, exchange::kMaterialSection);
  CheckCaption(in, in.Next(), kMaterialFields, "材料");
  t.MatCount = 0;
  while (true) {
    const std::string& line = in.Next();
    if (Contains(line, exchange::kAllTrussMark)) {
      const RecordFields r = in.Split(line, 4, exchange::kAllTrussMark);
      if (r[3] != exchange::kAngleReversalLabel) in.Fail("3番目の値 " + r[3] + " は " + exchange::kAngleReversalLabel + " のはずです");
      t.AllTrussFlag = RequiredInt(in, r, 2);
      t.AngleReverseFlag = RequiredInt(in, r, 4);
      // The writer writes every row of the table, used or not.
      if (t.MatCount != exchange::kVibMaterialRows) {
        in.Fail("材料の行が " + std::to_string(t.MatCount) + " 行しかありません（" + std::to_string(exchange::kVibMaterialRows) +
                " 行のはずです）");
      }
      ExpectSectionEnd(in, exchange::kMaterialSection, "材料");
      return;
    }
    in.CheckRoom(t.MatCount, kMaxVibMaterials, "材料");
    const RecordFields r = in.Split(line, kMaterialFields, "材料");
    CheckRowNumber(in, r, t.MatCount + 1, "材料");
    VibMaterialRow& m = t.Mats[++t.MatCount];
    t.MatLine[t.MatCount] = in.LineNo();
    m.Name = r[2];
    m.Grade = r[3];
    m.E = StructureNumber(in, r, 4);
    m.Nu = StructureNumber(in, r, 5);
    m.Density = StructureNumber(in, r, 6);
    for (int k = 1; k <= 5; ++k) m.Strength[k] = StructureNumber(in, r, 6 + k);
    m.SecName = r[12];
    m.SecSize = r[13];
    m.A = StructureNumber(in, r, 14);
    m.Ay = StructureNumber(in, r, 15);
    m.Az = StructureNumber(in, r, 16);
    m.IyB = StructureNumber(in, r, 17);
    m.IzB = StructureNumber(in, r, 18);
    m.IxB = StructureNumber(in, r, 19);
    m.ZyB = StructureNumber(in, r, 20);
    m.ZzB = StructureNumber(in, r, 21);
    m.ZxB = StructureNumber(in, r, 22);
    m.Ie = StructureNumber(in, r, 23);
    m.TrussKind = RequiredInt(in, r, 24);
    m.DxfName = r[25];
    for (int c = 0; c < 3; ++c) m.Color[c] = RequiredInt(in, r, 26 + c);
  }
}

void ReadLoads(LineSource& in, VibStructTables& t) {
  FindSection(in, exchange::kNodeLoadSection);
  CheckCaption(in, in.Next(), 7, "節点荷重");
  for (int i = 1; i <= t.NodeCount; ++i) {
    const RecordFields r = NextNumberedRow(in, "節点荷重", i, t.NodeCount, 7);
    for (int d = 1; d <= 3; ++d) {
      t.LoadF[i][d] = StructureNumber(in, r, d + 1);
      t.LoadM[i][d] = StructureNumber(in, r, d + 4);
    }
  }
  ExpectSectionEnd(in, exchange::kNodeLoadSection, "節点荷重");
  FindSection(in, exchange::kMemberLoadSection);
  CheckCaption(in, in.Next(), 4, "部材分布荷重");
  for (int i = 1; i <= t.ElemCount; ++i) {
    const RecordFields r = NextNumberedRow(in, "部材分布荷重", i, t.ElemCount, 4);
    for (int d = 1; d <= 3; ++d) t.LoadD[i][d] = StructureNumber(in, r, d + 1);
  }
  const RecordFields basis = textfile::NextLabelled(in, "傾斜要素対象長さ", 2);
  if (basis[1] != exchange::kInclinedBasisLabel) in.Fail("1番目の値 " + basis[1] + " は " + exchange::kInclinedBasisLabel + " のはずです");
  t.InclinedLengthBasis = RequiredInt(in, basis, 2);
  ExpectSectionEnd(in, exchange::kMemberLoadSection, "部材分布荷重");

  FindSection(in, exchange::kTrapezoidSection);
  ReadRowsToEnd(in, exchange::kTrapezoidSection, kMaxVibRows, "台形分布荷重", {8, false}, t.TdCount, [&](const RecordFields& r, int i) {
    VibTrapRow& td = t.Td[i];
    td.Node1 = static_cast<std::int16_t>(NodeNumber(in, r, 1, t.NodeCount, "台形分布荷重"));
    td.Node2 = static_cast<std::int16_t>(NodeNumber(in, r, 2, t.NodeCount, "台形分布荷重"));
    for (int k = 1; k <= 6; ++k) td.Load[k] = StructureNumber(in, r, k + 2);
  });
}

void ReadMassesAndTexts(LineSource& in, VibStructTables& t) {
  FindSection(in, exchange::kMassSection);
  CheckCaption(in, in.Next(), 3, "節点質量");
  for (int i = 1; i <= t.NodeCount; ++i) {
    const RecordFields r = NextNumberedRow(in, "節点質量", i, t.NodeCount, 3);
    t.NodeMass[i] = StructureNumber(in, r, 2);
    t.NodeFlag[i] = r[3];
  }
  ExpectSectionEnd(in, exchange::kMassSection, "節点質量");
  FindSection(in, exchange::kSelfWeightSection);
  CheckCaption(in, in.Next(), 4, "自重");
  const RecordFields r = in.NextRecord(4, "自重");
  t.JijuFlag = RequiredInt(in, r, 1);
  for (int k = 1; k <= 3; ++k) {
    // Kept as the frame program's box texts: empty (no factor, 0) or one
    // number, as the calculation takes them.
    if (!IsBlank(r[k + 1])) BoxTextNumber(in, r[k + 1], k + 1, BoxRange::Any);
    t.JijuFactor[k] = r[k + 1];
  }
  ExpectSectionEnd(in, exchange::kSelfWeightSection, "自重");

  FindSection(in, exchange::kTitleSection);
  t.StructTitle.clear();
  while (true) {
    const std::string& line = in.Next();
    if (Contains(line, exchange::EndTag(exchange::kTitleSection))) break;
    // The title was written as one quoted text, a quote inside it doubled.
    t.StructTitle += basic::Replace(WithoutEdgeQuotes(line), "\"\"", "\"");
  }
  FindSection(in, exchange::kCommentSection);
  t.StructComment.clear();
  bool first = true;
  while (true) {
    const std::string& line = in.Next();
    if (Contains(line, exchange::EndTag(exchange::kCommentSection))) break;
    if (!first) t.StructComment += "\r\n";
    t.StructComment += WithoutEdgeQuotes(line);
    first = false;
  }
}

}  // namespace

VibReadOutcome ReadVibTmp(LineSource& in, VibStructTables& tables, const VibReadOptions& options) {
  in.RefuseControlCharacters();
  if (in.Eof()) return VibReadOutcome::OpenCommand;
  const std::size_t start = in.Position();
  if (in.Next() == kVibOpenCommand) return VibReadOutcome::OpenCommand;
  in.Rewind(start);

  auto t = std::make_unique<VibStructTables>();
  in.Next();  // the program's heading
  t->SourceDataName = in.Next();
  ReadUnits(in, *t, options);
  ReadNodes(in, *t);
  ReadSprings(in, exchange::kSpringSection, "バネ支持", t->NodeCount, t->SprCount, t->SprNode, t->SprK);
  ReadSprings(in, exchange::kRotSpringSection, "回転バネ支持", t->NodeCount, t->RotSprCount, t->RotSprNode, t->RotSprK);
  ReadKyousei(in, *t);
  ReadJoints(in, *t);
  ReadElems(in, *t);
  ReadMaterials(in, *t);
  ReadLoads(in, *t);
  ReadMassesAndTexts(in, *t);
  tables = std::move(*t);
  return VibReadOutcome::Structure;
}

VibReadOutcome ReadVibTmpFile(const std::string& path, VibStructTables& tables, const VibReadOptions& options) {
  LineSource in = LineSource::Open(path);
  return ReadVibTmp(in, tables, options);
}

bool HasNodeMasses(const VibStructTables& tables) {
  for (int i = 1; i <= tables.NodeCount; ++i) {
    if (tables.NodeMass[i] > 0) return true;
  }
  return false;
}

}  // namespace vibration
