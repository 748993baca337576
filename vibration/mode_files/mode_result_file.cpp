#include "vibration/mode_files/mode_result_file.h"

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/textfile/read_back_write.h"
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
  in.Next();  // any version's head
  f.DataFileName = NextHeadRecord(in, {"構造データファイル名"}, "構造データファイル名")[2];
  f.CalcMethod = NextHeadRecord(in, {"計算方法"}, "計算方法")[2];
  if (f.CalcMethod != kCalcMethodName) in.Fail("2番目の値 " + f.CalcMethod + " は計算方法の項目ではありません");
  {
    // A name the list does not hold keeps its divisions; a level of the
    // list has its own.
    const SavedAccuracy a = ReadSavedAccuracy(in, OtherAccuracyNames::Keep);
    f.AccuracyName = a.Name;
    f.Divisions = static_cast<std::int16_t>(a.Divisions);
    if (places != nullptr) places->Divisions = in.LineNo();
  }
  // The boxes' texts, which the boxes show again: each a number the box
  // takes (the critical coefficients' labels are empty until computed).
  const auto pair = [&in](const char* first, const char* second, std::string& a, std::string& b, bool mayBeEmpty) {
    const textfile::RecordFields r = NextHeadRecord(in, {first, second}, first);
    for (const int field : {2, 4}) {
      if (!(mayBeEmpty && r[field].empty())) BoxTextNumber(in, r[field], field, BoxRange::NotNegative);
    }
    a = r[2];
    b = r[4];
  };
  pair("質量比例減衰係数", "剛性比例減衰係数", f.DampMass, f.DampStiff, false);
  if (places != nullptr) places->Damping = in.LineNo();
  pair("質量比例臨界減衰係数", "剛性比例臨界減衰係数", f.CrDampMass, f.CrDampStiff, true);
  pair("質量比例減衰比", "剛性比例減衰比", f.DampMassRate, f.DampStiffRate, false);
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
  CheckMassCount(in, r.File, places, r.Structure.NodeCount);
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

void SaveModeResultFile(const std::string& path, const ModeResultFile& file) {
  textfile::WriteLinesReadBack(path, ModeResultFileLines(file), [&path](textfile::LineSource& in) {
    try {
      (void)OpenModeResult(in, false, kRequestedOfTheReport);
    } catch (const textfile::FileError& e) {
      throw textfile::UnopenableSave(path, e);
    }
  });
}

}  // namespace vibration::mode
