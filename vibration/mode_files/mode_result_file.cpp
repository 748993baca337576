#include "vibration/mode_files/mode_result_file.h"

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/exchange/vib_numbers.h"
#include "vibration/members/vib_members.h"
#include "vibration/mode_files/mode_result_physics.h"

namespace vibration::mode {
namespace {

using basic::WriteField;

WriteField Q(const std::string& text) { return WriteField::QuotedText(text); }


}  // namespace

std::vector<std::string> ModeResultFileLines(const ModeResultFile& f) {
  basic::SeqWriter w;
  w.Write({Q(kResultFileHead)});
  w.Write({Q("構造データファイル名"), Q(f.DataFileName)});
  w.Write({Q("計算方法"), Q(f.CalcMethod)});
  w.Write({Q("計算精度"), Q(f.AccuracyName), Q("精度係数"), WriteField::Integer(f.Divisions)});
  w.Write({Q("質量比例減衰係数"), Q(SavedBoxText(f.DampMass)), Q("剛性比例減衰係数"), Q(SavedBoxText(f.DampStiff))});
  w.Write({Q("質量比例臨界減衰係数"), Q(f.CrDampMass), Q("剛性比例臨界減衰係数"), Q(f.CrDampStiff)});
  w.Write({Q("質量比例減衰比"), Q(SavedBoxText(f.DampMassRate)), Q("剛性比例減衰比"), Q(SavedBoxText(f.DampStiffRate))});
  WriteSavedResultBody(w, f, kReportMarker, WriteField::Text(f.Title), f.Comment);
  return w.Lines();
}

ModeResultFile ReadModeResultFile(textfile::LineSource& in, SavedResultPlaces* places) {
  in.RefuseControlCharacters();
  ModeResultFile f;
  in.Next();
  f.DataFileName = in.NextRecord()[2];
  f.CalcMethod = in.NextRecord()[2];
  {
    const textfile::RecordFields r = in.NextRecord();
    f.AccuracyName = r[2];
    // The model is built with these divisions: a count a member can have.
    f.Divisions = static_cast<std::int16_t>(in.Checked(in.RequiredNum(r, 4), 1, 32767, "精度係数"));
    if (places != nullptr) places->Divisions = in.LineNo();
  }
  // The boxes' texts, which the boxes show again: each a number the box
  // takes (the critical coefficients' labels are empty until computed).
  const auto pair = [&in](std::string& a, std::string& b, bool mayBeEmpty) {
    const textfile::RecordFields r = in.NextRecord();
    for (const int field : {2, 4}) {
      if (!(mayBeEmpty && r[field].empty())) BoxTextNumber(in, r[field], field, BoxRange::NotNegative);
    }
    a = r[2];
    b = r[4];
  };
  pair(f.DampMass, f.DampStiff, false);
  if (places != nullptr) places->Damping = in.LineNo();
  pair(f.CrDampMass, f.CrDampStiff, true);
  pair(f.DampMassRate, f.DampStiffRate, false);
  static_cast<SavedResultBody&>(f) = ReadSavedResultBody(in, kReportMarker, places);
  return f;
}

OpenedModeResult OpenModeResult(textfile::LineSource& in, bool omitSpurious, int requested) {
  OpenedModeResult r;
  SavedResultPlaces places;
  r.File = ReadModeResultFile(in, &places);
  // The structure and the report are read over their own lines, each line
  // named by its place in the file.
  textfile::LineSource exchange(in.Label(), r.File.ExchangeLines, places.Exchange);
  if (ReadVibTmp(exchange, r.Structure, {3.141592653589793}) != VibReadOutcome::Structure) {
    in.FailAt(places.Exchange.front().FileLine, "計算結果に構造データがありません");
  }
  // A member the element cannot take is refused at the row at fault.
  for (const MemberProblem& p : FindMemberProblems(r.Structure, MembersWithoutMaterial::Pass)) in.FailAt(p.Line, p.Text);
  r.File.Title = r.Structure.StructTitle;
  r.File.Comment = r.Structure.StructComment;
  ModeModelSettings settings;
  settings.Divisions = r.File.Divisions;
  if (!r.File.AddedMasses.empty()) {
    settings.NodeMasses.assign(1, 0.0);
    settings.NodeMasses.insert(settings.NodeMasses.end(), r.File.AddedMasses.begin(), r.File.AddedMasses.end());
  }
  r.Model = BuildModeModel(r.Structure, settings);
  // What the structure as a whole lacks belongs to no line.
  switch (r.Model.Status) {
    case ModelStatus::Built: break;
    case ModelStatus::NoSupports: in.FailAt(0, kNoSupportsMessage);
    case ModelStatus::TooLarge: in.FailAt(0, kTooLargeMessage);
    case ModelStatus::BadMembers: in.FailAt(0, r.Model.Messages.front());
  }
  CheckModelCounts(in, r.File, places, r.Model.Model.NodeCount(), r.Model.Model.ElemCount());
  // The model's matrices as the run that wrote the report assembled them,
  // with the damping of the file's boxes: the report's largest terms must
  // be theirs.
  const double massCoef = basic::Val(r.File.DampMass), stiffCoef = basic::Val(r.File.DampStiff);
  r.Rows = RowsOfRun(r.Model.Model, massCoef, stiffCoef);
  textfile::LineSource report(in.Label(), r.File.ReportLines, places.Report);
  ReadModeOptions options;
  options.NodeCount = r.Model.Model.NodeCount();
  options.OmitSpurious = omitSpurious;
  options.Requested = requested;
  options.ModelNote = "解析モデルは構造データと精度係数 " + std::to_string(r.File.Divisions) + "（" +
                      std::to_string(places.Divisions) + "行目）から組み立てた " + std::to_string(options.NodeCount) + " 節点です";
  if (r.Rows.Status == EngineStatus::Solved) {
    options.Model.MassMax = r.Rows.MassMax;
    options.Model.StiffMax = r.Rows.StiffMax;
    if (r.Rows.Damped()) options.Model.DampMax = r.Rows.DampMax;
    options.Model.DampingNote = "（減衰係数は" + std::to_string(places.Damping) + "行目）";
  }
  r.Modes = ReadEigenReport(report, options);
  // A report of damped pairs comes from damping coefficients, one of
  // undamped modes from none: the boxes show what the modes were computed
  // with.
  if (r.Modes.Damped != r.Rows.Damped()) {
    in.FailAt(places.Damping, std::string("減衰係数が計算結果と合いません（計算結果は") +
                                  (r.Modes.Damped ? "減衰のある" : "減衰のない") + "固有値解析のものです）");
  }
  // Every saved mode must be a mode of the model rebuilt from the saved
  // structure, divisions and masses.
  CheckModesOfTheModel(in, r.Model.Model, r.File.ReportLines, places.Report, massCoef, stiffCoef);
  return r;
}

}  // namespace vibration::mode
