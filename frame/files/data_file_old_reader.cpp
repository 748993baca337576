#include "frame/files/data_file_old_reader.h"

#include "common/basic/basic_error.h"
#include "common/basic/string_functions.h"
#include "frame/document/unit_factors.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/grade_matching.h"

namespace frame {
namespace {

using namespace data_file;

// The files of these editions hold masses in kg.

// Stops at the rotational-spring tag, or at the forced-displacement tag of
// a file that has no rotational springs; true for the former.
bool SearchRotSpringOrKyousei(LineSource& in) {
  while (!in.Eof()) {
    const std::string& line = in.Next();
    if (IsTagLine(line, "ROTSPR_DATA")) return true;
    if (IsTagLine(line, "KYOUSEI_DATA")) return false;
  }
  in.Fail("\"ROTSPR_DATA\" も \"KYOUSEI_DATA\" も見つかりません");
}

// Patterns 1..20: no comments and no safety class; the accelerations follow
// the loads. Patterns 21..50 stay as reset.
int ReadOldPatterns(LineSource& in, ModelTables& model) {
  in.SearchTag("LOAD_PATTERN_DATA");
  for (int p = 1; p <= kOldLoadPatterns; ++p) {
    LoadPatternRecord& pr = model.Patterns.Rec[p];
    const RecordFields head = NextLabelled(in, "パターンNo", 4);
    pr.Name = head[4];
    ReadPatternLoadRows(in, model.Nodes.Count, model.Elems.Count, pr.Loads);
    pr.InclinedBasis = ReadInclinedBasis(in);
    // Without trapezoid sets the line just read was the acceleration caption.
    if (ReadTrapezoids(in, pr.Loads)) SkipCaption(in, "ＧＸ");
    const RecordFields g = NextCountedRow(in, "ＧＸ", 1, 1);
    in.CheckFields(g, 3, "ＧＸ");
    pr.GX = in.Num(g, 1);
    pr.GY = in.Num(g, 2);
    pr.GZ = in.Num(g, 3);
  }
  return ReadCurrentPatternNo(in);
}

void ReadAll(LineSource& in, const std::string& fileName, LoadedModel& out) {
  ModelTables& m = out.Model;
  const std::string ext = basic::Right(basic::UCase(fileName), 3);
  ReadHeader(in, out.FramePlane, ext == "Z7P" || ext == "Z8P" || ext == "Z9P");
  ReadUnits(in, m.Units);

  in.SearchTag("NODE_DATA");
  SkipCaption(in, "節点");
  ReadNodeRows(in, out.FramePlane, m.Nodes);
  if (m.MassInNewton) {
    for (int n = 1; n <= m.Nodes.Count; ++n) m.Nodes.Rec[n].Mass *= kGravity;
  }
  in.SearchTag("SPR_DATA");
  ReadSpringRows(in, "SPR_DATA_END", "バネ支持", m.Springs);
  if (SearchRotSpringOrKyousei(in)) {
    ReadSpringRows(in, "ROTSPR_DATA_END", "回転バネ支持", m.RotSprings);
    in.SearchTag("KYOUSEI_DATA");
  }
  ReadKyouseiRows(in, m.Kyousei);
  in.SearchTag("SETUGOU_DATA");
  ReadJointRows(in, true, m.Joints);
  ReadElemSection(in, m.Elems);
  ReadMaterialSection(in, false, m.Materials);
  const int current = ReadOldPatterns(in, m);
  ReadClosingSections(in, out.Ryoiki, m);

  SelectCurrentPattern(m, current);
  // Only a group the file names and the program lacks is worth a notice: a
  // file without a group name (as the program writes one while no group is
  // chosen) misses nothing.
  const bool groupFound = ChooseGradeGroup(out.Grades, m.Materials.GradeGroup, true) == GroupFound::ByName;
  if (!groupFound && !m.Materials.GradeGroup.empty()) {
    out.Notices.push_back(platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::Ok,
                                            kGroupChangedTitle, kGroupChangedText));
  }
  MatchGrades(m.Materials, out.Grades, m.Units, in);
  m.SectionOutlineRefresh = 1;
}

}  // namespace

void ReadDataFileOldInto(LineSource& in, const std::string& fileName, LoadedModel& out) {
  try {
    ReadAll(in, fileName, out);
  } catch (const basic::RuntimeError& e) {
    in.Fail(std::string("数値を読めません (") + e.what() + ")");
  }
}

}  // namespace frame
