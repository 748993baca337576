#include "vibration/mode_files/mode_result_file.h"

#include "common/basic/seq_file.h"
#include "vibration/exchange/vib_exchange_reader.h"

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
  w.Write({Q("質量比例減衰係数"), Q(f.DampMass), Q("剛性比例減衰係数"), Q(f.DampStiff)});
  w.Write({Q("質量比例臨界減衰係数"), Q(f.CrDampMass), Q("剛性比例臨界減衰係数"), Q(f.CrDampStiff)});
  w.Write({Q("質量比例減衰比"), Q(f.DampMassRate), Q("剛性比例減衰比"), Q(f.DampStiffRate)});
  WriteSavedResultBody(w, f, kReportMarker, WriteField::Text(f.Title), f.Comment);
  return w.Lines();
}

ModeResultFile ReadModeResultFile(textfile::LineSource& in) {
  in.RefuseControlCharacters();
  ModeResultFile f;
  in.Next();
  f.DataFileName = in.NextRecord()[2];
  f.CalcMethod = in.NextRecord()[2];
  {
    const textfile::RecordFields r = in.NextRecord();
    f.AccuracyName = r[2];
    f.Divisions = in.Int(r, 4);
  }
  const auto pair = [&in](std::string& a, std::string& b) {
    const textfile::RecordFields r = in.NextRecord();
    a = r[2];
    b = r[4];
  };
  pair(f.DampMass, f.DampStiff);
  pair(f.CrDampMass, f.CrDampStiff);
  pair(f.DampMassRate, f.DampStiffRate);
  static_cast<SavedResultBody&>(f) = ReadSavedResultBody(in, kReportMarker);
  return f;
}

OpenedModeResult OpenModeResult(textfile::LineSource& in, bool omitSpurious, int requested) {
  OpenedModeResult r;
  r.File = ReadModeResultFile(in);
  textfile::LineSource exchange(in.Label(), r.File.ExchangeLines);
  if (ReadVibTmp(exchange, r.Structure, {3.141592653589793}) != VibReadOutcome::Structure) {
    in.Fail("計算結果に構造データがありません");
  }
  r.File.Title = r.Structure.StructTitle;
  r.File.Comment = r.Structure.StructComment;
  ModeModelSettings settings;
  settings.Divisions = r.File.Divisions;
  if (!r.File.AddedMasses.empty()) {
    settings.NodeMasses.assign(1, 0.0);
    settings.NodeMasses.insert(settings.NodeMasses.end(), r.File.AddedMasses.begin(), r.File.AddedMasses.end());
  }
  r.Model = BuildModeModel(r.Structure, settings);
  switch (r.Model.Status) {
    case ModelStatus::Built: break;
    case ModelStatus::NoSupports: in.Fail(kNoSupportsMessage);
    case ModelStatus::TooLarge: in.Fail(kTooLargeMessage);
    case ModelStatus::BadMembers: in.Fail(r.Model.Messages.front());
  }
  textfile::LineSource report(in.Label(), r.File.ReportLines);
  ReadModeOptions options;
  options.NodeCount = r.Model.Model.NodeCount();
  options.OmitSpurious = omitSpurious;
  options.Requested = requested;
  r.Modes = ReadEigenReport(report, options);
  return r;
}

}  // namespace vibration::mode
