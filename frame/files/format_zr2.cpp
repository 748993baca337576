/*
 * Reads and writes the ZR2 value stream, in which a value is known only by its position, so the
 * order of the Number and Text calls is the layout itself. Reading fills the tables from the nodes
 * through to the unit codes, takes the lines that remain as the trailer, and last matches the
 * grades and sets up the load pattern from what was read. Writing sends its values through one
 * StreamOut, which remembers whether a text had to be altered, and returns notices for what the
 * layout could not hold.
 */
#include "frame/files/format_zr2.h"

#include "frame/files/data_file_writer.h"

#include <string>
#include <vector>

#include "common/basic/basic_error.h"
#include "common/basic/string_functions.h"
#include "frame/document/frame_model.h"
#include "frame/files/format_legacy_common.h"

namespace frame {
namespace {

// One value per line; texts lose what this layout cannot hold.
class StreamOut {
 public:
  explicit StreamOut(basic::SeqWriter& out) : out_(out) {}
  void Number(double v) { PrintStreamNumber(out_, v); }
  void Text(std::string_view t) { out_.PrintLine(StreamText(t, replaced_)); }
  // A trailer line: read whole, so only a line break would shift it.
  void Line(std::string_view t) {
    std::string s(t);
    // Each break character becomes one space, so a CR LF pair leaves two spaces and the text still
    // counts as one trailer line.
    for (char& c : s) {
      if (c == '\r' || c == '\n') {
        c = ' ';
        replaced_ = true;
      }
    }
    out_.PrintLine(s);
  }
  bool Replaced() const { return replaced_; }

 private:
  basic::SeqWriter& out_;
  bool replaced_ = false;
};

// ReadNodes takes the values back in exactly this order, so a value added, dropped or moved here
// shifts all that follow unless both change together.
void WriteNodes(StreamOut& w, const ModelTables& m) {
  w.Number(m.Nodes.Count);
  const PatternLoads& loads = m.PLoadWork.Loads;
  for (int i = 1; i <= m.Nodes.Count; ++i) {
    const NodeRecord& n = m.Nodes.Rec[i];
    for (double v : {n.X, n.Y, n.Z}) w.Number(v);
    w.Text(LegacySupportName(n.SupportKind));
    for (double v : loads.PointLoad[i]) w.Number(v);
    for (double v : loads.MomentLoad[i]) w.Number(v);
    // EntryNode is indexed by list position but K by node number, so the two written side by side
    // need not belong to the same node: with a single spring at node 5, EntryNode[1] is 5 and its
    // constants are in K[5].
    w.Number(m.Springs.EntryNode[i]);
    for (double v : m.Springs.K[i]) w.Number(v);
    w.Number(m.Kyousei.EntryNode[i]);
    for (const std::string& v : m.Kyousei.Values[i]) w.Text(v);
  }
}

void WriteMembers(StreamOut& w, const ModelTables& m) {
  w.Number(m.Elems.Count);
  for (int i = 1; i <= m.Elems.Count; ++i) {
    const ElemRecord& e = m.Elems.Rec[i];
    for (double v : {double(e.StartNode), double(e.EndNode), double(e.Material), e.Angle}) w.Number(v);
    for (double v : m.PLoadWork.Loads.DistLoad[i]) w.Number(v);
  }
}

void WriteMaterials(StreamOut& w, const MatTable& mats) {
  for (int i = 1; i <= kLegacyMaterials; ++i) {
    const MaterialRecord& r = mats.Rec[i];
    w.Text(r.SectionName);
    w.Text(r.Size);
    for (double v : {r.A, r.IxB, r.IyB, r.IzB, r.ZxB, r.ZyB, r.ZzB, r.Ie}) w.Number(v);
    w.Number(r.TrussKind);
    w.Text(r.Grade);
    // Only the first of the five strengths goes out, and Ay and Az have no place in the stream.
    for (double v : {r.E, r.Strength[0], r.Density, r.Poisson}) w.Number(v);
  }
}

void ReadNodes(ValueStream& in, ModelTables& m) {
  in.Part("節点");
  // The count is checked before the loop because it bounds the indexes into the node, load, spring
  // and forced-displacement tables.
  const int count = in.Checked(0, kMaxNodes, "節点数");
  PatternLoads& loads = m.PLoadWork.Loads;
  for (int i = 1; i <= count; ++i) {
    NodeRecord& n = m.Nodes.Rec[i];
    n.X = in.Number();
    n.Y = in.Number();
    n.Z = in.Number();
    n.SupportKind = in.Text();
    for (double& v : loads.PointLoad[i]) v = in.Number();
    for (double& v : loads.MomentLoad[i]) v = in.Number();
    // Zero is accepted and means no entry, which is how HasUnplacedEntries takes it.
    m.Springs.EntryNode[i] = static_cast<std::int16_t>(in.Checked(0, kMaxNodes, "バネ支持の節点番号"));
    for (double& v : m.Springs.K[i]) v = in.Number();
    m.Kyousei.EntryNode[i] = static_cast<std::int16_t>(in.Checked(0, kMaxNodes, "強制変位の節点番号"));
    for (std::string& v : m.Kyousei.Values[i]) v = in.Text();
  }
  m.Nodes.Count = static_cast<std::int16_t>(count);
}

void ReadJoints(ValueStream& in, SetugouTable& joints) {
  in.Part("接合");
  const int count = in.Checked(0, kMaxJoints, "接合数");
  for (int i = 1; i <= count; ++i) ApplyJointCondition(in.Text(), joints.Rec[i]);
  joints.Count = static_cast<std::int16_t>(count);
}

// The file gives the spring and forced-displacement entries and the joints
// no node that the tables could list them under.
bool HasUnplacedEntries(const ModelTables& m) {
  // Needs both counts, so it must run after ReadNodes and ReadJoints. Spring constants or
  // displacement texts alone do not count, only a nonzero entry number.
  if (m.Joints.Count > 0) return true;
  for (int i = 1; i <= m.Nodes.Count; ++i) {
    if (m.Springs.EntryNode[i] != 0 || m.Kyousei.EntryNode[i] != 0) return true;
  }
  return false;
}

platform::MsgShown UnplacedEntriesNotice() {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "既存データ読込",
                           "このファイルのバネ支持・強制変位・接合は節点との対応を読み込めません．"
                           "バネ支持・強制変位・接合の入力を確認して下さい．");
}

// Lines L1..Lj: self-weight flag, GX, GY, GZ, title, comment lines; used
// only when there are more than five. Returns the self-weight flag.
int ApplyTrailer(const LineSource& src, const std::vector<std::string>& lines, LoadedModel& out) {
  const int j = static_cast<int>(lines.size());
  // A short trailer leaves title, comment and factors untouched and gives the flag 0.
  if (j <= 5) return 0;
  RequireTrailerNumbers(src, lines, 1, 4);
  RequireTrailerFlag(src, lines, 1);
  // L counts from 1 as the layout does: L(1) is the flag, L(2) to L(4) are the factors, and
  // lines[5] is L(6), the first comment line.
  const auto L = [&](int k) -> const std::string& { return lines[static_cast<std::size_t>(k - 1)]; };
  for (int k = 0; k < 3; ++k) out.Clc.SelfWeightFactors[static_cast<std::size_t>(k)] = FactorText(L(2 + k));
  out.Model.Title = L(5);
  std::string comment = L(6);
  // Eight trailer lines give a comment of three, L(6) to L(8), joined by two line breaks with none
  // at the end.
  for (int k = 7; k <= j; ++k) comment += basic::kCrLf + L(k);
  out.Model.Comment = comment;
  return TrailerInteger(src, L(1));
}

}  // namespace

void ReadDataFileZR2Into(LineSource& src, LoadedModel& out) {
  try {
    ModelTables& m = out.Model;
    src.Skip(3);
    ValueStream in(src);
    in.OneValueALine();
    ReadNodes(in, m);
    ReadStreamMembersAndMaterials(in, out);
    ReadJoints(in, m.Joints);
    m.Units = ReadStreamUnits(in);
    if (HasUnplacedEntries(m)) out.Notices.push_back(UnplacedEntriesNotice());
    // The trailer has no mark of its own, so it can be taken only after the unit codes, the last
    // values of the stream.
    const int selfWeight = ApplyTrailer(src, in.TrailerLines(kLegacyTrailerLines), out);
    MatchLegacyGrades(src, out);
    SetUpLegacyPattern(out, selfWeight, "V2_Data");
  } catch (const basic::RuntimeError& e) {
    // Passes the text on through src.Fail, so the caller meets the same kind of error as for a bad
    // line.
    src.Fail(e.what());
  }
}

std::vector<platform::MsgShown> WriteDataFileZR2Text(const FrameModel& doc, basic::SeqWriter& out) {
  const ModelTables& m = doc.Model;
  out.PrintLine("VORMIND立体ドルカンV2");
  out.PrintLine("ZR2");
  out.PrintLine("ゼンク構造７－立体データ");
  StreamOut w(out);
  WriteNodes(w, m);
  WriteMembers(w, m);
  WriteMaterials(w, m.Materials);
  w.Number(m.Materials.AllTruss);
  w.Number(m.Joints.Count);
  for (int i = 1; i <= m.Joints.Count; ++i) w.Text(JointConditionOf(m.Joints.Rec[i]));
  for (double v : {m.Units.Deflection, m.Units.Force, m.Units.Length, m.Units.Pascal}) w.Number(v);
  w.Number(1);  // self weight always considered
  for (const std::string& g : doc.ClcSet.SelfWeightFactors) w.Line(g);
  w.Line(m.Title);
  // The trailer holds at most kLegacyTrailerLines lines: the flag, three
  // factors, the title and the comment. A longer comment is cut so that the
  // file can be read again, and the user is told.
  const std::vector<std::string> comment = data_sections::CommentLines(m.Comment);
  const std::size_t room = static_cast<std::size_t>(kLegacyTrailerLines - 5);
  for (std::size_t i = 0; i < comment.size() && i < room; ++i) w.Line(comment[i]);
  std::vector<platform::MsgShown> notices;
  if (w.Replaced()) notices.push_back(StreamTextNotice());
  if (comment.size() > room) {
    notices.push_back(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "下位バージョンの形式で保存",
                                        "この形式ではコメントは" + std::to_string(room) + "行までしか保存できないため、" +
                                            std::to_string(room + 1) + "行目以降は保存しませんでした。"));
  }
  return notices;
}

}  // namespace frame
