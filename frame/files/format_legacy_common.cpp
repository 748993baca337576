/*
 * Turns the text of older frame data files into a LoadedModel along two paths. Tagged files go
 * through ReadZ6Layout, which walks the sections front to back; untagged ones go through
 * ValueStream, which hands values to the ReadStream functions strictly in file order. Both paths
 * put member loads into PLoadWork.Loads and the 24 materials into Materials.Rec, with tables
 * filled from index 1. SetUpLegacyPattern takes over those working loads, so it belongs after the
 * reading. Refusals mostly go through the LineSource, whose current line they name, which is why
 * values are checked before the next line is read.
 */
#include "frame/files/format_legacy_common.h"

#include "frame/files/data_file_writer.h"

#include <cmath>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"

namespace frame {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The values of one line as `Input #` takes them.
std::vector<std::string> SplitValues(std::string_view line) {
  std::vector<std::string> values;
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    std::size_t comma;
    if (pos < line.size() && line[pos] == '"') {
      const std::size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) {  // an unclosed quote takes the rest of the line
        values.emplace_back(line.substr(pos + 1));
        return values;
      }
      values.emplace_back(line.substr(pos + 1, close - pos - 1));
      // The search starts behind the closing quote, so commas inside the quotes do not split the
      // value.
      comma = line.find(',', close + 1);
    } else {
      comma = line.find(',', pos);
      std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      while (end > pos && IsBlank(line[end - 1])) --end;
      values.emplace_back(line.substr(pos, end - pos));
    }
    if (comma == std::string_view::npos) return values;
    pos = comma + 1;
  }
}

}  // namespace

UnitCodes CheckedUnitCodes(const LineSource& src, double deflection, double force, double length,
                           double pascal) {
  UnitCodes u;
  u.Deflection = static_cast<std::int16_t>(src.Checked(deflection, 0, 3, "たわみの単位コード"));
  u.Force = static_cast<std::int16_t>(src.Checked(force, 0, 3, "荷重の単位コード"));
  u.Length = static_cast<std::int16_t>(src.Checked(length, 0, 2, "長さの単位コード"));
  u.Pascal = static_cast<std::int16_t>(src.Checked(pascal, 0, 1, "パスカル表示"));
  return u;
}

UnitCodes ReadUnitRecord(const LineSource& src, const RecordFields& r) {
  src.CheckFields(r, 4, "単位");
  return CheckedUnitCodes(src, src.Int(r, 1), src.Int(r, 2), src.Int(r, 3), src.Int(r, 4));
}

// Every condition other than "剛接合" is taken as a pin: position held, rotation free. The text is
// not checked here.
void ApplyJointCondition(std::string_view condition, JointRecord& joint) {
  joint.PositionConstraint = "全拘束";
  joint.RotationConstraint = condition == "剛接合" ? "全拘束" : "全回転";
  joint.ReferenceFrame = "全体座標";
}

// The three condition texts shrink to two choices, so a joint that is not fully held in both
// position and rotation is reported as a pin, and ReferenceFrame has no influence.
std::string JointConditionOf(const JointRecord& joint) {
  const bool rigid = joint.PositionConstraint == "全拘束" && joint.RotationConstraint == "全拘束";
  return rigid ? "剛接合" : "ピン接合";
}

std::string LegacySupportName(const std::string& kind) {
  if (kind == "柱脚") return "ピン支持";
  if (basic::Len(kind) == 4 && basic::Right(kind, 2) == "自由") return "ピン支持";
  return kind;
}

std::array<double, 5> StrengthsFromBase(double base, const ClcSettings& clc) {
  std::array<double, 5> s{};
  for (std::size_t k = 0; k < s.size(); ++k) s[k] = base * clc.StrengthRatios[k];
  return s;
}

void MatchLegacyGrades(const LineSource& src, LoadedModel& out) {
  MatchGrades(out.Model.Materials, out.Grades, out.Model.Units, src, kLegacyMaterials);
}

// Call it once the loads are in PLoadWork and the self-weight texts are in Clc, because pattern 1
// takes both as they stand at that moment. A flag other than 1 counts as no self-weight.
void SetUpLegacyPattern(LoadedModel& out, int selfWeightFlag, const std::string& name) {
  ModelTables& model = out.Model;
  model.Patterns.Current = 1;
  model.PLoadWork.InclinedBasis = out.Clc.InclinedLengthOption;
  LoadPatternRecord& p = model.Patterns.Rec[1];
  p.Loads = model.PLoadWork.Loads;
  if (selfWeightFlag == 1) {
    p.GX = basic::Val(out.Clc.SelfWeightFactors[0]);
    p.GY = basic::Val(out.Clc.SelfWeightFactors[1]);
    p.GZ = basic::Val(out.Clc.SelfWeightFactors[2]);
  } else {
    p.GX = p.GY = p.GZ = 0;
  }
  p.InclinedBasis = out.Clc.InclinedLengthOption;
  p.Name = name;
}

// Plain negation would make 0 a negative zero, which can be printed with a minus sign. The
// comparison also holds for -0.0, so that comes out as 0.0 too.
double SignTurned(double value) { return value == 0 ? 0.0 : -value; }

// Val reads the number at the start of the text and gives 0 when there is none, so an empty factor
// becomes "0" and ".50" becomes "0.5".
std::string FactorText(std::string_view text) { return basic::CStr(basic::Val(text)); }

// The search runs forward from the current position, so sections have to be asked for in the order
// in which they stand in the file.
void FindSection(LineSource& src, std::string_view tag) {
  if (!src.SearchContaining(tag)) src.Fail("\"" + std::string(tag) + "\" が見つかりません");
}

bool IsSectionEnd(std::string_view line, std::string_view tag) {
  return line.find(std::string(tag) + "_END") != std::string_view::npos;
}

std::string UnquoteLine(std::string_view line) {
  if (!line.empty() && line.front() == '"') line.remove_prefix(1);
  // The second emptiness test is needed for a line that is a single quote: the first step has
  // already removed its only character.
  if (!line.empty() && line.back() == '"') line.remove_suffix(1);
  return std::string(line);
}

std::string ReadTitleLines(LineSource& src) {
  std::string title;
  for (;;) {
    const std::string& line = src.Next();
    if (IsSectionEnd(line, "TITLE_DATA")) return title;
    // The size test keeps a line of one lone quote out of this branch, where front and back would
    // be the same character. A line "a ""b""" in its outer quotes becomes a "b".
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
      title += basic::Replace(line.substr(1, line.size() - 2), "\"\"", "\"");
    } else {
      title += UnquoteLine(line);
    }
  }
}

std::string ReadCommentLines(LineSource& src) {
  std::string comment;
  for (bool first = true;; first = false) {
    const std::string& line = src.Next();
    if (IsSectionEnd(line, "COM_DATA")) return comment;
    // The separator goes before every line but the first, so the comment gets no line break of its
    // own at the end, while empty lines inside it survive. A single empty line gives an empty
    // comment.
    if (!first) comment += basic::kCrLf;
    comment += UnquoteLine(line);
  }
}

void WriteTitleAndComment(basic::SeqWriter& out, const std::string& title, const std::string& comment) {
  data_sections::WriteTitleSection(out, title);
  data_sections::WriteCommentSection(out, comment);
}

void WriteTextRecord(basic::SeqWriter& out, const std::vector<std::string>& texts) {
  std::vector<basic::WriteField> fields;
  fields.reserve(texts.size());
  for (const std::string& t : texts) fields.push_back(basic::WriteField::QuotedText(t));
  out.Write(fields);
}

// The flag is only ever set, not cleared, so one variable can collect the result over many texts;
// the caller starts it at false. A CR LF pair becomes two blanks.
std::string StreamText(std::string_view text, bool& replaced) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case ',': s += "，"; replaced = true; break;
      case '"': s += "”"; replaced = true; break;
      case '\r':
      case '\n': s += ' '; replaced = true; break;
      default: s += c;
    }
  }
  return s;
}

platform::MsgShown StreamTextNotice() {
  return platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::Ok, "データ保存",
                           "この形式では文字列にカンマ(,)・二重引用符(\")・改行を書けないため，"
                           "全角の「，」「”」と空白に置き換えて保存しました．");
}

std::string ValueStream::Text() {
  // A new line is read only when the previous one is used up. The source therefore still stands on
  // the line of the value handed out, and a refusal of that value names the right line.
  while (pending_.empty()) {
    std::vector<std::string> values = SplitValues(src_.Next());
    if (oneValueALine_ && values.size() != 1) src_.Fail(textfile::FieldCountMismatch(part_, 1, static_cast<int>(values.size())));
    for (std::string& v : values) pending_.push_back(std::move(v));
  }
  std::string v = std::move(pending_.front());
  pending_.pop_front();
  return v;
}

double ValueStream::Number() {
  const std::string v = Text();
  // This test comes before IsNumeric so that a blank value, also one from a quoted text of blanks,
  // is treated as missing and not as bad text.
  if (v.find_first_not_of(" \t") == std::string::npos) {
    if (oneValueALine_) src_.Fail(textfile::FieldCountMismatch(part_, 1, 0));
    return 0;
  }
  if (!basic::IsNumeric(v)) src_.Fail("数値が必要な所に「" + v + "」があります");
  double d = 0;
  // A number too large for a double may surface as an exception or as an infinity; both end as a
  // refusal that names the line.
  try {
    d = basic::CDbl(v);
  } catch (const basic::RuntimeError&) {
    src_.Fail("数値「" + v + "」が大きすぎます");
  }
  if (!std::isfinite(d)) src_.Fail("数値「" + v + "」が大きすぎます");
  return d;
}

std::int16_t ValueStream::Integer() {
  const double d = Number();
  // The bounds follow CInt, which rounds halves to the even neighbour: -32768.5 becomes -32768 and
  // fits, whereas 32767.5 would become 32768, so the upper bound is excluded.
  if (d < -32768.5 || d >= 32767.5) {
    src_.Fail("値 " + basic::PlainNumberText(d) + " は整数(-32768～32767)の範囲外です");
  }
  return basic::CInt(d);
}

// The range is tested after rounding, so 3.4 passes a 0..3 check as 3.
int ValueStream::Checked(int lo, int hi, const std::string& what) {
  return src_.Checked(Integer(), lo, hi, what);
}

std::vector<std::string> ValueStream::TrailerLines(int max) {
  // Drops values still waiting from the last line read, so the trailer starts on the line after
  // it.
  pending_.clear();
  std::vector<std::string> lines;
  while (!src_.Eof()) {
    if (static_cast<int>(lines.size()) >= max) {
      // The surplus line is consumed first so that the refusal names it. With max 100, a hundred
      // lines are accepted and the next one is refused.
      src_.Next();
      src_.Fail("末尾の行数が上限(" + std::to_string(max) + "行)を超えています");
    }
    lines.push_back(src_.Next());
  }
  return lines;
}

// The codes may stand on four lines, so each is checked before the next is read. Separate
// statements also fix the reading order, which C++ leaves open for the arguments of one call.
UnitCodes ReadStreamUnits(ValueStream& in) {
  in.Part("単位");
  UnitCodes u;
  u.Deflection = static_cast<std::int16_t>(in.Checked(0, 3, "たわみの単位コード"));
  u.Force = static_cast<std::int16_t>(in.Checked(0, 3, "荷重の単位コード"));
  u.Length = static_cast<std::int16_t>(in.Checked(0, 2, "長さの単位コード"));
  u.Pascal = static_cast<std::int16_t>(in.Checked(0, 1, "パスカル表示"));
  return u;
}

void ReadStreamMembers(ValueStream& in, ModelTables& m) {
  in.Part("構造要素");
  // Checked before the loop because the count decides how far Elems.Rec and DistLoad are indexed.
  const int count = in.Checked(0, kMaxElems, "要素数");
  for (int i = 1; i <= count; ++i) {
    ElemRecord& e = m.Elems.Rec[i];
    e.StartNode = static_cast<std::int16_t>(in.Checked(1, kMaxNodes, "始点節点番号"));
    e.EndNode = static_cast<std::int16_t>(in.Checked(1, kMaxNodes, "終点節点番号"));
    e.Material = static_cast<std::int16_t>(in.Checked(0, kMaxMaterials, "材料番号"));
    e.Angle = in.Number();
    for (double& w : m.PLoadWork.Loads.DistLoad[i]) w = in.Number();
  }
  m.Elems.Count = static_cast<std::int16_t>(count);
}

void ReadStreamMaterials(ValueStream& in, MatTable& mats, const ClcSettings& clc) {
  in.Part("材料");
  // The stream carries no material count: all 24 records must be present, used or not, or the
  // values behind them shift.
  for (int i = 1; i <= kLegacyMaterials; ++i) {
    MaterialRecord& m = mats.Rec[i];
    m.SectionName = in.Text();
    m.Size = in.Text();
    // The order of this list is the order of the values in the file; changing it would put numbers
    // into the wrong properties without any refusal.
    for (double* v : {&m.A, &m.IxB, &m.IyB, &m.IzB, &m.ZxB, &m.ZyB, &m.ZzB, &m.Ie}) *v = in.Number();
    m.TrussKind = static_cast<std::int16_t>(in.Checked(0, 2, "トラス部材の種類"));
    m.Grade = in.Text();
    m.E = in.Number();
    m.Strength = StrengthsFromBase(in.Number(), clc);
    m.Density = in.Number();
    m.Poisson = in.Number();
    // The stream has no value for this, so it is set here and does not keep what the record held
    // before.
    m.AddedMass = 0;
  }
}

void ReadStreamMembersAndMaterials(ValueStream& in, LoadedModel& out) {
  ReadStreamMembers(in, out.Model);
  ReadStreamMaterials(in, out.Model.Materials, out.Clc);
  in.Part("全トラス部材の指定");
  out.Model.Materials.AllTruss = static_cast<std::int16_t>(in.Checked(0, 1, "全トラス部材の指定"));
}

void PrintStreamNumber(basic::SeqWriter& out, double value) { out.PrintLine(basic::Str(value) + " "); }

void RequireTrailerNumbers(const LineSource& src, const std::vector<std::string>& lines, int first, int last) {
  const int firstLine = src.LineNo() - static_cast<int>(lines.size()) + 1;
  for (int k = first; k <= last; ++k) {
    const std::string& line = lines[static_cast<std::size_t>(k - 1)];
    if (!basic::Trim(line).empty() && !basic::IsNumeric(line)) {
      throw textfile::FileError(src.Label(), firstLine + k - 1, "末尾の数値の行「" + line + "」が数値ではありません");
    }
  }
}

void RequireTrailerFlag(const LineSource& src, const std::vector<std::string>& lines, int k) {
  // RequireTrailerNumbers lets a blank line pass as 0, so the flag needs this test of its own.
  if (!basic::Trim(lines[static_cast<std::size_t>(k - 1)]).empty()) return;
  const int firstLine = src.LineNo() - static_cast<int>(lines.size()) + 1;
  throw textfile::FileError(src.Label(), firstLine + k - 1, textfile::FieldCountMismatch("自重考慮フラグ", 1, 0));
}

int TrailerInteger(const LineSource& src, std::string_view line) {
  const double v = basic::Val(line);
  // Same bounds as ValueStream::Integer. The finiteness test is separate because a NaN would pass
  // both comparisons.
  if (!std::isfinite(v) || v < -32768.5 || v >= 32767.5) {
    src.Fail("値 " + std::string(line) + " は整数(-32768～32767)の範囲外です");
  }
  return basic::CInt(v);
}

namespace {

// Records up to the line that holds the end tag of tag, or up to max
// records; what follows the last record read is left to the next search.
// Returns the number of records read.
template <class Store>
int ReadUpToEnd(LineSource& src, std::string_view tag, int max, const std::string& table, Store store) {
  int count = 0;
  while (!src.Eof()) {
    const std::string& line = src.Next();
    if (IsSectionEnd(line, tag)) break;
    src.CheckRoom(count, max, table);
    // Raised before store is called, so records are numbered from 1 like the tables. A file that
    // ends without the end tag simply ends the loop, and the next FindSection refuses it.
    ++count;
    store(count, SplitRecord(line));
  }
  return count;
}

void ReadZ6Nodes(LineSource& src, std::string (*supportKind)(const std::string&), ModelTables& m) {
  FindSection(src, "NODE_DATA");
  src.Skip(1);  // caption
  // The first field is not read: a node's number is its place in the section. Fields 5 and 6 are
  // the vertical and horizontal load, so 10 and 3 are stored as {3, 0, -10}.
  const int n = ReadUpToEnd(src, "NODE_DATA", kMaxNodes, "節点", [&](int i, const RecordFields& r) {
    src.CheckFields(r, 6, "節点");
    NodeRecord& node = m.Nodes.Rec[i];
    node.X = src.Num(r, 2);
    node.Y = 0;
    node.Z = src.Num(r, 3);
    node.SupportKind = supportKind(r[4]);
    m.PLoadWork.Loads.PointLoad[i] = {src.Num(r, 6), 0, SignTurned(src.Num(r, 5))};
  });
  m.Nodes.Count = static_cast<std::int16_t>(n);
}

// A rigid-frame member record is written with seven fields (the load
// normal to the member, always 0, last) and is also found with six; a truss
// member record holds four, or six where it carries loads it does not take.
void CheckMemberFields(const LineSource& src, const RecordFields& r, bool withLoads) {
  const int n = r.Count();
  if (n == 6 || (withLoads ? n == 7 : n == 4)) return;
  // Reached only with a count that does not fit, so this call serves to refuse the record with the
  // expected number of fields.
  src.CheckFields(r, withLoads ? 7 : 4, "構造要素");
}

void ReadZ6Members(LineSource& src, bool withLoads, ModelTables& m) {
  FindSection(src, "ELEM_DATA");
  src.Skip(1);
  const int count = ReadUpToEnd(src, "ELEM_DATA", kMaxElems, "構造要素", [&](int j, const RecordFields& r) {
    CheckMemberFields(src, r, withLoads);
    ElemRecord& e = m.Elems.Rec[j];
    e.StartNode = static_cast<std::int16_t>(src.Checked(src.Int(r, 2), 1, kMaxNodes, "始点節点番号"));
    e.EndNode = static_cast<std::int16_t>(src.Checked(src.Int(r, 3), 1, kMaxNodes, "終点節点番号"));
    e.Material = static_cast<std::int16_t>(src.Checked(src.Int(r, 4), 0, kMaxMaterials, "材料番号"));
    // Swapped and turned round like the node loads; a seventh field is ignored. Without loads
    // DistLoad keeps its contents.
    if (withLoads) m.PLoadWork.Loads.DistLoad[j] = {src.Num(r, 6), 0, SignTurned(src.Num(r, 5))};
  });
  m.Elems.Count = static_cast<std::int16_t>(count);
}

// Exactly 24 records; an end tag before them, or a further record after
// them, is a count that does not match.
void ReadZ6Materials(LineSource& src, const std::function<void(const RecordFields&, MaterialRecord&)>& store,
                     MatTable& mats) {
  FindSection(src, "MAT_DATA");
  src.Skip(1);
  const std::string need = "(" + std::to_string(kLegacyMaterials) + "件必要です)";
  for (int k = 1; k <= kLegacyMaterials; ++k) {
    const std::string& line = src.Next();
    if (IsSectionEnd(line, "MAT_DATA")) {
      // The record in hand is the end tag itself, hence k - 1: a tag met at k = 10 reports 9
      // records.
      src.Fail("材料データが " + std::to_string(k - 1) + " 件しかありません" + need);
    }
    store(SplitRecord(line), mats.Rec[k]);
  }
  // Consumes one line after the last record. The end of the file is accepted in place of the end
  // tag.
  if (!src.Eof() && !IsSectionEnd(src.Next(), "MAT_DATA")) {
    src.Fail("材料データが " + std::to_string(kLegacyMaterials) + " 件を超えています");
  }
}

// The vertical factor goes into GZ as it stands. Returns the flag.
int ReadZ6SelfWeight(LineSource& src, ClcSettings& clc) {
  FindSection(src, "JIJU_DATA");
  src.Skip(1);
  const RecordFields r = src.NextRecord();
  src.CheckFields(r, 3, "自重");
  const int flag = src.Int(r, 1);
  // The factors are held in X, Y, Z order, while the record has the vertical one first: the record
  // 1, -1, 0.2 gives "0.2", "0", "-1".
  clc.SelfWeightFactors = {FactorText(r[3]), "0", FactorText(r[2])};
  return flag;
}

}  // namespace

// The calls follow the order of the sections in the file, and moving one would let a forward
// search run past a section still to be read. Loads stay in PLoadWork: building pattern 1 and
// matching the grades are not done here, and the flag is returned in the form SetUpLegacyPattern
// takes.
int ReadZ6Layout(LineSource& src, std::string (*supportKind)(const std::string&), bool withLoads,
                 const std::function<void(const RecordFields&, MaterialRecord&)>& storeMaterial, LoadedModel& out) {
  ModelTables& m = out.Model;
  src.Skip(4);
  m.Units = ReadUnitRecord(src, src.NextRecord());
  ReadZ6Nodes(src, supportKind, m);
  ReadZ6Members(src, withLoads, m);
  ReadZ6Materials(src, storeMaterial, m.Materials);
  const int selfWeight = ReadZ6SelfWeight(src, out.Clc);
  FindSection(src, "TITLE_DATA");
  m.Title = ReadTitleLines(src);
  FindSection(src, "COM_DATA");
  m.Comment = ReadCommentLines(src);
  return selfWeight;
}

}  // namespace frame
