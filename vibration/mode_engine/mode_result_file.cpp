/*
 * Writes a calculation's conditions, structure and report lines as one result file and reads them
 * back. The reader goes by position, record after record and field after field, so a change to the
 * order in ModeResultFileLines needs the same change in ReadModeResultFile. OpenModeResult goes
 * further: it parses the structure out of the lines read, rebuilds the analysis model from it and
 * then reads the modes from the report lines.
 */
#include "vibration/mode_engine/mode_result_file.h"

#include "common/basic/seq_file.h"
#include "vibration/exchange/vib_exchange_reader.h"

namespace vibration::mode {
namespace {

using basic::WriteField;

WriteField Q(const std::string& text) { return WriteField::QuotedText(text); }

bool Contains(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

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
  w.Write({Q("集中質量設定数"), WriteField::Integer(static_cast<std::int32_t>(f.AddedMasses.size()))});
  for (std::size_t i = 0; i < f.AddedMasses.size(); ++i) {
    w.Write({Q("節点No"), WriteField::Integer(static_cast<std::int32_t>(i + 1)), Q("集中質量(kg)"),
             WriteField::Number(f.AddedMasses[i])});
  }
  w.Write({Q("立体構造データ")});
  w.Write({Q("全節点数"), Q("全要素数")});
  w.Write({WriteField::Integer(f.ModelNodeCount), WriteField::Integer(f.ModelElemCount)});
  for (const std::string& line : f.ExchangeLines) {
    // The exchange lines are copied only up to their title block, because the title and comment
    // are written anew from f at the end of the file.
    if (Contains(line, "TITLE_DATA")) break;
    w.PrintLine(line);
  }
  w.Write({Q(kReportMarker)});
  for (const std::string& line : f.ReportLines) w.PrintLine(line);
  // The title and comment blocks as the exchange file holds them: its
  // reader takes one double quote off each end of their lines.
  w.Write({Q("TITLE_DATA")});
  w.Write({WriteField::Text(f.Title)});
  w.Write({Q("TITLE_DATA_END")});
  w.Write({Q("COM_DATA")});
  std::size_t start = 0;
  // Runs once even for an empty comment, which gives one empty line; "A", CR LF, "B" gives two
  // lines, the second starting at end + 2.
  while (true) {
    const std::size_t end = f.Comment.find("\r\n", start);
    const std::string line = f.Comment.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // A line with a quote at either edge gets an extra pair, which the reader takes off again: "A"
    // x is written as ""A" x" and comes back as "A" x. Other lines need none.
    const bool quoteAtEdge = !line.empty() && (line.front() == '"' || line.back() == '"');
    w.PrintLine(quoteAtEdge ? "\"" + line + "\"" : line);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  w.Write({Q("COM_DATA_END")});
  return w.Lines();
}

// Leaves Title and Comment unset: their blocks go back into ExchangeLines, and OpenModeResult
// fills both once these are parsed.
ModeResultFile ReadModeResultFile(textfile::LineSource& in) {
  ModeResultFile f;
  in.Next();
  // Fields count from 1 and the first holds the label, so the value is field 2.
  f.DataFileName = in.NextRecord()[2];
  f.CalcMethod = in.NextRecord()[2];
  {
    const textfile::RecordFields r = in.NextRecord();
    f.AccuracyName = r[2];
    f.Divisions = in.Int(r, 4);
  }
  // Reads a record of two labelled values: the labels are fields 1 and 3, the values 2 and 4.
  const auto pair = [&in](std::string& a, std::string& b) {
    const textfile::RecordFields r = in.NextRecord();
    a = r[2];
    b = r[4];
  };
  pair(f.DampMass, f.DampStiff);
  pair(f.CrDampMass, f.CrDampStiff);
  pair(f.DampMassRate, f.DampStiffRate);
  const int masses = in.Checked(in.Num(in.NextRecord(), 2), 0, kMaxVibNodes, "集中質量設定数");
  // The node number in field 2 is not used; the place in the list gives the node.
  for (int i = 1; i <= masses; ++i) f.AddedMasses.push_back(in.Num(in.NextRecord(), 4));
  // Passes over the structure heading and the line naming the two counts.
  in.Skip(2);
  {
    const textfile::RecordFields r = in.NextRecord();
    f.ModelNodeCount = in.Long(r, 1);
    f.ModelElemCount = in.Long(r, 2);
  }
  while (true) {
    // The marker is what ends this loop, so a file without it is reported here before a read past
    // its last line.
    if (in.Eof()) in.Fail("計算結果の区分 " + std::string(kReportMarker) + " がありません");
    const std::string& line = in.Next();
    if (Contains(line, kReportMarker)) break;
    f.ExchangeLines.push_back(line);
  }
  while (!in.Eof()) {
    const std::string& line = in.Next();
    if (Contains(line, "TITLE_DATA")) {
      // The title and comment blocks belong to the exchange lines again.
      f.ExchangeLines.push_back(line);
      while (!in.Eof()) f.ExchangeLines.push_back(in.Next());
      break;
    }
    f.ReportLines.push_back(line);
  }
  return f;
}

OpenedModeResult OpenModeResult(textfile::LineSource& in, bool omitSpurious, int requested) {
  OpenedModeResult r;
  r.File = ReadModeResultFile(in);
  // Both inner sources carry the label of the result file, so that what they report names the file
  // the user opened.
  textfile::LineSource exchange(in.Label(), r.File.ExchangeLines);
  if (ReadVibTmp(exchange, r.Structure, {3.141592653589793}) != VibReadOutcome::Structure) {
    in.Fail("計算結果に構造データがありません");
  }
  r.File.Title = r.Structure.StructTitle;
  r.File.Comment = r.Structure.StructComment;
  ModeModelSettings settings;
  settings.Divisions = r.File.Divisions;
  if (!r.File.AddedMasses.empty()) {
    // Index 0 is a filler, as nodes count from 1: masses {5, 7} become {0, 5, 7}.
    settings.NodeMasses.assign(1, 0.0);
    settings.NodeMasses.insert(settings.NodeMasses.end(), r.File.AddedMasses.begin(), r.File.AddedMasses.end());
  }
  r.Model = BuildModeModel(r.Structure, settings);
  if (r.Model.Status != ModelStatus::Built) {
    in.Fail(r.Model.Status == ModelStatus::NoSupports ? kNoSupportsMessage : kTooLargeMessage);
  }
  textfile::LineSource report(in.Label(), r.File.ReportLines);
  ReadModeOptions options;
  // The node count comes from the rebuilt model, so the report can only be read after
  // BuildModeModel has succeeded.
  options.NodeCount = r.Model.Model.NodeCount();
  options.OmitSpurious = omitSpurious;
  options.Requested = requested;
  r.Modes = ReadEigenReport(report, options);
  return r;
}

}  // namespace vibration::mode
