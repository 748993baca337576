/*
 * Reads a model data file from a LineSource into a LoadedModel, section by section in the order of
 * the file. Each section reader starts where the one before it stopped, and the load tables take
 * their row counts from the nodes and members already read, so the order in ReadAll cannot be
 * changed freely. The readers in data_file also serve the reader of the older editions, which
 * passes flags for its shorter records. After the last section the current pattern is copied to
 * the working loads and the material grades are matched. The list texts at the end only format
 * names.
 */
#include "frame/files/data_file_reader.h"

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "frame/files/format_legacy_common.h"
#include "frame/files/grade_matching.h"

namespace frame {
namespace data_file {
namespace {

double Coordinate(const std::string& framePlane, char axis, double value) {
  // An empty plane means a space model, which keeps all three coordinates. With "XZ", X and Z pass
  // and a Y of 3.5 becomes 0.
  if (framePlane.empty() || framePlane.find(axis) != std::string::npos) return value;
  return 0.0;  // off the plane of a plane-frame model
}

// A node named by an entry of a support table or a joint.
std::int16_t EntryNode(const LineSource& in, const RecordFields& r, int field, const std::string& what) {
  // The range is tested on the full int before it is narrowed. 0 is accepted.
  return static_cast<std::int16_t>(in.Checked(in.Int(r, field), 0, kMaxNodes, what));
}

// Reads the line after a section tag: true when it is the end tag (an empty
// section); otherwise it must be the caption, which is consumed.
bool EmptySection(LineSource& in, std::string_view endTag, const std::string& what) {
  // Testing for the end tag consumes the line, so the position is kept to give a caption back to
  // SkipCaption.
  const std::size_t at = in.Position();
  if (IsTagLine(in.Next(), endTag)) return true;
  in.Rewind(at);
  SkipCaption(in, what);
  return false;
}

// One line of the title or comment blocks: one leading and one trailing
// double quote removed.
std::string StripQuotes(std::string_view line) {
  if (!line.empty() && line.front() == '"') line.remove_prefix(1);
  // Tests for empty again because a line of one lone quote has already been used up by the first
  // removal.
  if (!line.empty() && line.back() == '"') line.remove_suffix(1);
  return std::string(line);
}

// The fields from 2 on of a material record: name, grade, E, Poisson ratio,
// density, [added mass,] strengths, section, values, truss kind[, colours].
void ReadMaterialFields(const LineSource& in, const RecordFields& r, bool withMassAndColour, MaterialRecord& m) {
  // Without the added mass the strengths are fields 7 to 11, the section 12 and 13, the values 14
  // to 23 and the truss kind 24. With it they are 8 to 12, 13 and 14, 15 to 24 and 25, and the
  // colours follow in 26 to 28.
  const int s = withMassAndColour ? 1 : 0;  // the added mass shifts every later field
  in.CheckFields(r, withMassAndColour ? 28 : 24, "材料");
  m.Name = r[2];
  m.Grade = r[3];
  m.E = in.Num(r, 4);
  m.Poisson = in.Num(r, 5);
  m.Density = in.Num(r, 6);
  m.AddedMass = withMassAndColour ? in.Num(r, 7) : 0.0;
  for (int i = 0; i < 5; ++i) m.Strength[static_cast<std::size_t>(i)] = in.Num(r, 7 + s + i);
  m.SectionName = r[12 + s];
  m.Size = r[13 + s];
  // The order of these pointers is the column order of the file; swapping two would load figures
  // into the wrong property without any error.
  double* const values[] = {&m.A, &m.Ay, &m.Az, &m.IyB, &m.IzB, &m.IxB, &m.ZyB, &m.ZzB, &m.ZxB, &m.Ie};
  for (int i = 0; i < 10; ++i) *values[i] = in.Num(r, 14 + s + i);
  m.TrussKind = in.Int(r, 24 + s);
  if (withMassAndColour) {
    for (int i = 0; i < 3; ++i) m.Color[static_cast<std::size_t>(i)] = in.Int(r, 26 + i);
  }
}

// The materials' trailer: group name, the two flags, the current material.
void ReadMaterialTrailer(LineSource& in, MatTable& materials) {
  const RecordFields r = NextLabelled(in, "材質グループ名", 8);
  materials.GradeGroup = r[2];
  materials.AllTruss = in.Int(r, 4);
  materials.AngleReversal = in.Int(r, 6);
  const int current = in.Checked(in.Int(r, 8), 0, kMaxMaterials, "カレント材料No");
  // 0 in the file selects material 1, so Current always names a material.
  materials.Current = static_cast<std::int16_t>(current == 0 ? 1 : current);
}

}  // namespace

void ReadHeader(LineSource& in, std::string& framePlane, bool spacePlaneLine) {
  in.Skip(2);
  // framePlane is input as well as output: empty on entry means a space model and stays empty,
  // anything else is replaced by the plane the file names.
  if (framePlane.empty()) {
    if (spacePlaneLine) in.Skip(1);
    return;
  }
  const std::size_t at = in.Position();
  const std::string& plane = in.Next();
  if (plane == "XY" || plane == "YZ") {
    framePlane = plane;
    return;
  }
  // Any line other than "XY" and "YZ" means XZ, "XZ" itself included. Only the unit tag is given
  // back, because ReadUnits still has to find it.
  framePlane = "XZ";
  // A space file has no plane line: its unit block starts here.
  if (IsTagLine(plane, "TANNI_DATA")) in.Rewind(at);
}

void ReadUnits(LineSource& in, UnitCodes& units) {
  in.SearchTag("TANNI_DATA");
  SkipCaption(in, "単位");
  const RecordFields r = in.NextRecord();
  in.CheckFields(r, 4, "単位");
  // The codes choose labels and factors: a code outside its list is refused.
  units.Deflection = static_cast<std::int16_t>(in.Checked(in.Int(r, 1), 0, 3, "たわみ表示コード"));
  units.Force = static_cast<std::int16_t>(in.Checked(in.Int(r, 2), 0, 3, "荷重単位コード"));
  units.Length = static_cast<std::int16_t>(in.Checked(in.Int(r, 3), 0, 2, "長さ単位コード"));
  units.Pascal = static_cast<std::int16_t>(in.Checked(in.Int(r, 4), 0, 1, "パスカル表示"));
}

void ReadNodeRows(LineSource& in, const std::string& framePlane, NodeTable& nodes) {
  nodes.Count = 0;
  while (!in.Eof()) {
    const std::string& line = in.Next();
    if (IsTagLine(line, "NODE_DATA_END")) return;
    in.CheckRoom(nodes.Count, kMaxNodes, "節点");
    const RecordFields r = SplitRecord(line);
    in.CheckFields(r, 7, "節点");
    // A node's number is its position in the table; field 1 of the row is not read.
    NodeRecord& n = nodes.Rec[++nodes.Count];
    // Clears what an earlier model may have left in the record.
    n = NodeRecord{};
    n.X = Coordinate(framePlane, 'X', in.Num(r, 2));
    n.Y = Coordinate(framePlane, 'Y', in.Num(r, 3));
    n.Z = Coordinate(framePlane, 'Z', in.Num(r, 4));
    n.SupportKind = r[5];
    n.Mass = in.Num(r, 6);
    n.Flag = r[7];
  }
}

void ReadSpringRows(LineSource& in, std::string_view endTag, const std::string& what, SpringTable& springs) {
  springs.Count = 0;
  if (EmptySection(in, endTag, what)) return;
  while (!in.Eof()) {
    const std::string& line = in.Next();
    if (IsTagLine(line, endTag)) return;
    in.CheckRoom(springs.Count, kMaxNodes, what);
    const RecordFields r = SplitRecord(line);
    in.CheckFields(r, 4, what);
    const std::int16_t node = EntryNode(in, r, 1, what + "節点No");
    // EntryNode lists the nodes in file order, while K is indexed by node number. A node named
    // twice therefore has two entries, and both lead to the constants of the later row.
    springs.EntryNode[++springs.Count] = node;
    springs.K[node] = {in.Num(r, 2), in.Num(r, 3), in.Num(r, 4)};
  }
}

void ReadKyouseiRows(LineSource& in, KyouseiTable& kyousei) {
  const std::string what = "強制変位";
  kyousei.Count = 0;
  if (EmptySection(in, "KYOUSEI_DATA_END", what)) return;
  while (!in.Eof()) {
    const std::string& line = in.Next();
    if (IsTagLine(line, "KYOUSEI_DATA_END")) return;
    in.CheckRoom(kyousei.Count, kMaxNodes, what);
    const RecordFields r = SplitRecord(line);
    in.CheckFields(r, 7, what);
    const std::int16_t node = EntryNode(in, r, 1, what + "節点No");
    kyousei.EntryNode[++kyousei.Count] = node;
    // An empty field prescribes nothing; any other text is taken as its number.
    for (int c = 0; c < 6; ++c) {
      const std::string& field = r[c + 2];
      // The values are kept as text so that an empty one, which prescribes nothing, stays distinct
      // from a prescribed 0.
      kyousei.Values[node][static_cast<std::size_t>(c)] = field.empty() ? "" : basic::CStr(LineSource::LeadingNumber(r, c + 2));
    }
  }
}

void ReadElemSection(LineSource& in, ElemTable& elems) {
  // Finds its own tag, unlike the spring, forced-displacement and joint readers, whose callers
  // search for the tag first.
  in.SearchTag("ELEM_DATA");
  elems.Count = 0;
  if (EmptySection(in, "ELEM_DATA_END", "要素")) return;
  while (!in.Eof()) {
    const std::string& line = in.Next();
    if (IsTagLine(line, "ELEM_DATA_END")) return;
    in.CheckRoom(elems.Count, kMaxElems, "構造要素");
    const RecordFields r = SplitRecord(line);
    in.CheckFields(r, 5, "構造要素");
    ElemRecord& e = elems.Rec[++elems.Count];
    // Node numbers that name no node are kept for the Save command to drop
    // the member; beyond the table they are refused.
    e.StartNode = static_cast<std::int16_t>(in.Checked(in.Int(r, 2), 0, kMaxNodes, "始点節点番号"));
    e.EndNode = static_cast<std::int16_t>(in.Checked(in.Int(r, 3), 0, kMaxNodes, "終点節点番号"));
    e.Material = static_cast<std::int16_t>(in.Checked(in.Int(r, 4), 0, kMaxMaterials, "材料番号"));
    e.Angle = in.Num(r, 5);
  }
}

void ReadJointRows(LineSource& in, bool conditionOnly, SetugouTable& joints) {
  joints.Count = 0;
  if (EmptySection(in, "SETUGOU_DATA_END", "接合")) return;
  while (!in.Eof()) {
    const std::string& line = in.Next();
    if (IsTagLine(line, "SETUGOU_DATA_END")) return;
    in.CheckRoom(joints.Count, kMaxJoints, "接合");
    const RecordFields r = SplitRecord(line);
    in.CheckFields(r, conditionOnly ? 6 : 8, "接合");
    JointRecord& j = joints.Rec[++joints.Count];
    j.Node1 = EntryNode(in, r, 1, "接合節点No1");
    j.Node2 = EntryNode(in, r, 2, "接合節点No2");
    j.X = in.Num(r, 3);
    j.Y = in.Num(r, 4);
    j.Z = in.Num(r, 5);
    if (conditionOnly) {
      // Both layouts share fields 1 to 5. The shorter one has a single condition in field 6, from
      // which the joint's settings are made; the longer one names position, rotation and reference
      // frame separately in 6 to 8.
      ApplyJointCondition(r[6], j);
    } else {
      j.PositionConstraint = r[6];
      j.RotationConstraint = r[7];
      j.ReferenceFrame = r[8];
    }
  }
}

void ReadMaterialSection(LineSource& in, bool withMassAndColour, MatTable& materials) {
  in.SearchTag("MAT_DATA");
  SkipCaption(in, "材料");
  // The table has neither a count nor an end tag: it always holds kMaxMaterials rows, and the
  // trailer follows directly after the last one.
  for (int m = 1; m <= kMaxMaterials; ++m) {
    ReadMaterialFields(in, NextCountedRow(in, "材料", m, kMaxMaterials), withMassAndColour, materials.Rec[m]);
  }
  ReadMaterialTrailer(in, materials);
}

void ReadPatternLoadRows(LineSource& in, int nodeCount, int elemCount, PatternLoads& loads) {
  SkipCaption(in, "節点荷重");
  // The number of rows comes from the tables already read and not from this section, so nodes and
  // members must be complete before any pattern is read.
  for (int n = 1; n <= nodeCount; ++n) {
    const RecordFields r = NextCountedRow(in, "節点荷重", n, nodeCount);
    in.CheckFields(r, 7, "節点荷重");
    // Fields 2 to 4 are the forces and 5 to 7 the moments about the same three axes.
    loads.PointLoad[n] = {in.Num(r, 2), in.Num(r, 3), in.Num(r, 4)};
    loads.MomentLoad[n] = {in.Num(r, 5), in.Num(r, 6), in.Num(r, 7)};
  }
  SkipCaption(in, "分布荷重");
  for (int e = 1; e <= elemCount; ++e) {
    const RecordFields r = NextCountedRow(in, "分布荷重", e, elemCount);
    in.CheckFields(r, 4, "分布荷重");
    loads.DistLoad[e] = {in.Num(r, 2), in.Num(r, 3), in.Num(r, 4)};
  }
}

bool ReadTrapezoids(LineSource& in, PatternLoads& loads) {
  // The count stays 0 until all rows are in, so a pattern without sets, or one whose reading fails
  // midway, shows none.
  loads.TrapCount = 0;
  const std::string& line = in.Next();
  const RecordFields head = SplitRecord(line);
  if (!IsLabelRecord(head)) in.Fail("傾斜要素対象長さの次の行に数値の行があります（前の表の行数が合いません）");
  // The line stays consumed when the result is false. The reader of the older editions relies on
  // this: it then takes the line as the acceleration caption and skips no other.
  if (line.find("台形") == std::string::npos) return false;
  in.CheckFields(head, 2, "台形分布荷重設定数");
  const int count = in.Checked(in.Int(head, 2), 0, kMaxTrapezoids, "台形分布荷重設定数");
  SkipCaption(in, "台形分布荷重");
  for (int k = 1; k <= count; ++k) {
    const RecordFields r = NextCountedRow(in, "台形分布荷重", k, count);
    in.CheckFields(r, 9, "台形分布荷重");
    loads.TrapNodes[k] = {EntryNode(in, r, 2, "台形分布荷重の始点節点No"),
                          EntryNode(in, r, 3, "台形分布荷重の終点節点No")};
    // Fields 4 to 6 are the X, Y and Z values at the start node and 7 to 9 those at the end node,
    // the split that DrawVectorTrapezoids expects.
    for (int i = 0; i < 6; ++i) loads.TrapValues[k][static_cast<std::size_t>(i)] = in.Num(r, 4 + i);
  }
  loads.TrapCount = static_cast<std::int16_t>(count);
  return true;
}

int ReadCurrentPatternNo(LineSource& in) {
  const RecordFields r = NextLabelled(in, "カレントパターンNo", 2);
  // 0 passes this check; SelectCurrentPattern turns it into pattern 1.
  return in.Checked(in.Int(r, 2), 0, kMaxLoadPatterns, "カレントパターンNo");
}

std::int16_t ReadInclinedBasis(LineSource& in) {
  const RecordFields r = NextLabelled(in, "傾斜要素対象長さ", 2);
  return static_cast<std::int16_t>(in.Checked(in.Int(r, 2), 0, 1, "傾斜要素対象長さ"));
}

void ReadClosingSections(LineSource& in, RyoikiRecord& ryoiki, ModelTables& model) {
  in.SearchTag("RYOIKI_DATA");
  RecordFields r = NextLabelled(in, "基点座標", 4);
  ryoiki.Kijun = {in.Num(r, 2), in.Num(r, 3), in.Num(r, 4)};
  r = NextLabelled(in, "領域寸法", 4);
  ryoiki.Len = {in.Num(r, 2), in.Num(r, 3), in.Num(r, 4)};
  r = NextLabelled(in, "スナップピッチ", 2);
  ryoiki.SnapPit = in.Num(r, 2);

  // The title is one quoted text; a quote inside it was written doubled.
  // Title and comment run to their end tags, which every writer writes: a
  // file that ends before one was cut short, and the rest of its text is
  // lost, so it is refused at the line after its end.
  in.SearchTag("TITLE_DATA");
  model.Title.clear();
  for (;;) {
    const std::string& line = in.Next();
    if (IsTagLine(line, "TITLE_DATA_END")) break;
    // Lines are joined without a break. The outer quotes go first and the doubled ones are halved
    // afterwards, so "A ""B""" becomes A "B".
    model.Title += basic::Replace(StripQuotes(line), "\"\"", "\"");
  }

  // The comment is plain lines, one per comment line.
  in.SearchTag("COM_DATA");
  model.Comment.clear();
  for (bool first = true;; first = false) {
    const std::string& line = in.Next();
    if (IsTagLine(line, "COM_DATA_END")) break;
    // The break goes before every line but the first, so an empty block gives an empty comment and
    // the text never ends in an added break.
    if (!first) model.Comment += basic::kCrLf;
    model.Comment += StripQuotes(line);
  }
}

void SelectCurrentPattern(ModelTables& model, int pattern) {
  const int p = pattern > 0 ? pattern : 1;
  model.Patterns.Current = static_cast<std::int16_t>(p);
  // The vector drawing reads its loads from PLoadWork and not from the pattern table, so the
  // patterns must be filled before this copy is made.
  model.PLoadWork.Loads = model.Patterns.Rec[p].Loads;
  model.PLoadWork.InclinedBasis = model.Patterns.Rec[p].InclinedBasis;
}

}  // namespace data_file

namespace {

using namespace data_file;

// A comment record: the comment is the fields from 2 on up to the first
// empty one, joined with commas, so that a comment with commas written
// without quotes by older writers is rebuilt.
std::string JoinComment(const RecordFields& r) {
  std::string text;
  // Fields "roof", "snow" and an empty one give "roof,snow". Anything after the first empty field
  // is dropped.
  for (int f = 2; f <= RecordFields::kLast && !r[f].empty(); ++f) {
    if (f > 2) text += ',';
    text += r[f];
  }
  return text;
}

int ReadPatterns(LineSource& in, ModelTables& model) {
  in.SearchTag("LOAD_PATTERN_DATA");
  // Every pattern has its block in the file, used or not; the loop does not look for an early end.
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    LoadPatternRecord& pr = model.Patterns.Rec[p];
    const RecordFields head = NextLabelled(in, "パターンNo", 4);
    pr.Name = head[4];
    for (std::string& comment : pr.Comments) comment = JoinComment(NextLabelled(in, "コメント"));
    const RecordFields safety = NextLabelled(in, "安全率算出区分", 2);
    pr.SafetyClass = in.Int(safety, 2);
    const RecordFields g = NextLabelled(in, "ＧＸ", 6);
    // Labels and values alternate in this row, hence fields 2, 4 and 6.
    pr.GX = in.Num(g, 2);
    pr.GY = in.Num(g, 4);
    pr.GZ = in.Num(g, 6);
    ReadPatternLoadRows(in, model.Nodes.Count, model.Elems.Count, pr.Loads);
    pr.InclinedBasis = ReadInclinedBasis(in);
    ReadTrapezoids(in, pr.Loads);
  }
  return ReadCurrentPatternNo(in);
}

void ReadDimLines(LineSource& in, DimLineSet& lines) {
  in.SearchTag("DIM_DATA");
  const RecordFields head = NextLabelled(in, "寸法線設定数", 2);
  const int count = in.Checked(in.Int(head, 2), 0, kMaxDimLines, "寸法線設定数");
  SkipCaption(in, "寸法線");
  for (int i = 1; i <= count; ++i) {
    const RecordFields r = NextCountedRow(in, "寸法線", i, count);
    in.CheckFields(r, 16, "寸法線");
    DimLineRecord& d = lines.Rec[i];
    // The twelve coordinates take fields 2 to 13.
    for (int k = 0; k < 12; ++k) d.P[static_cast<std::size_t>(k)] = in.Num(r, 2 + k);
    d.Len = in.Num(r, 14);
    d.Type = in.Int(r, 15);
    d.Val = in.Num(r, 16);
  }
  // Set last, so that the count covers only rows that were read completely.
  lines.Count = static_cast<std::int16_t>(count);
}

void ReadAll(LineSource& in, const std::string& fileName, LoadedModel& out) {
  ModelTables& m = out.Model;
  // Four characters cover these extensions without the dot: "frame.zp11" gives "ZP11".
  const std::string ext = basic::Right(basic::UCase(fileName), 4);
  ReadHeader(in, out.FramePlane, ext == "ZP10" || ext == "ZP11" || ext == "ZP12");
  ReadUnits(in, m.Units);

  in.SearchTag("NODE_DATA");
  // The mass caption tells the unit the masses were written in.
  m.MassInNewton = NextLabelled(in, "節点の見出し")[6].find("(kg)") == std::string::npos ? 1 : 0;
  // The heading row was already consumed for the mass unit, so no caption is skipped here.
  ReadNodeRows(in, out.FramePlane, m.Nodes);
  in.SearchTag("SPR_DATA");
  ReadSpringRows(in, "SPR_DATA_END", "バネ支持", m.Springs);
  in.SearchTag("ROTSPR_DATA");
  ReadSpringRows(in, "ROTSPR_DATA_END", "回転バネ支持", m.RotSprings);
  in.SearchTag("KYOUSEI_DATA");
  ReadKyouseiRows(in, m.Kyousei);
  in.SearchTag("SETUGOU_DATA");
  ReadJointRows(in, false, m.Joints);
  ReadElemSection(in, m.Elems);
  ReadMaterialSection(in, true, m.Materials);
  const int current = ReadPatterns(in, m);
  ReadDimLines(in, m.DimLines.Lines);
  ReadClosingSections(in, out.Ryoiki, m);

  SelectCurrentPattern(m, current);
  // The group has to be chosen before MatchGrades, which works with the grades it leaves in
  // out.Grades.
  ChooseGradeGroup(out.Grades, m.Materials.GradeGroup, false);
  MatchGrades(m.Materials, out.Grades, m.Units, in);
  // The lines as loaded become the first history entry, the one HistoryLevel then points to.
  m.DimLines.History[1] = m.DimLines.Lines;
  m.DimLines.HistoryLevel = 1;
  m.SectionOutlineRefresh = 1;
}

}  // namespace

void ReadDataFileInto(LineSource& in, const std::string& fileName, LoadedModel& out) {
  try {
    ReadAll(in, fileName, out);
  } catch (const basic::RuntimeError& e) {
    // Turns a failed number conversion into the source's own kind of failure, so callers need not
    // handle it separately; other exceptions pass through unchanged.
    in.Fail(std::string("数値を読めません (") + e.what() + ")");
  }
}

std::string NumberedItemText(int number, const std::string& name) {
  std::string digits = std::to_string(number);
  // Pads to three characters: 7 becomes "  7". The test is needed because 3 - size() is unsigned
  // and would wrap for four digits.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), ' ');
  return digits + " " + name;
}

std::vector<std::string> MaterialListTexts(const MatTable& materials) {
  std::vector<std::string> items;
  // Unnamed materials are listed too, so the item at index i always stands for material i + 1.
  for (int m = 1; m <= kMaxMaterials; ++m) items.push_back(NumberedItemText(m, materials.Rec[m].Name));
  return items;
}

std::vector<std::string> PatternListTexts(const LoadPatternTable& patterns) {
  std::vector<std::string> items;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) items.push_back(NumberedItemText(p, patterns.Rec[p].Name));
  return items;
}

}  // namespace frame
