/*
 * Turns a saved response result into text lines and back again. The writer lays down the
 * conditions, the added masses, the model's exchange lines, the calculation report and last the
 * title and comment blocks. The reader takes the head records by position, not by caption, so a
 * change to a record's order or fields in one must be made in the other. Opening a result goes
 * further: it rebuilds the analysis model from the exchange lines and reads the report against
 * that model.
 */
#include "vibration/resp_results/resp_result_file.h"

#include <algorithm>

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/resp_model/vib_model_build.h"

namespace vibration {
namespace {

using basic::WriteField;

WriteField Q(const std::string& text) { return WriteField::QuotedText(text); }

bool Contains(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

// The first match wins. A name not in the list gives the caller's fallback instead of a refusal,
// so an unknown accuracy name reads as index 2 and an unknown load kind or wave as 0.
int IndexOf(const auto& names, const std::string& name, int otherwise) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (name == names[i]) return static_cast<int>(i);
  }
  return otherwise;
}

}  // namespace

std::vector<std::string> RespResultFileLines(const RespResultFile& f) {
  const RespConditions& c = f.Conditions;
  basic::SeqWriter w;
  w.Write({Q(kRespResultFileHead)});
  w.Write({Q("構造データファイル名"), Q(f.DataFileName)});
  // The clamp keeps the array index in range: a load kind of 5 is written under the name of kind
  // 2.
  w.Write({Q("構造解析荷重条件"), Q(kLoadKindNames[static_cast<std::size_t>(std::clamp(c.LoadKind, 0, 2))])});
  for (const auto* g : {&c.StaticG, &c.DynamicG}) {
    // The box texts go out as numbers and the reader turns them back with CStr, so the value is
    // kept but not necessarily its typed form. The damping and time boxes below are written as
    // quoted text instead.
    w.Write({Q(g == &c.StaticG ? "静加速度条件" : "動加速度条件"), Q("GX"), WriteField::Number(BoxNumber((*g)[1])),
             Q("GY"), WriteField::Number(BoxNumber((*g)[2])), Q("GZ"), WriteField::Number(BoxNumber((*g)[3]))});
  }
  w.Write({Q("計算精度"), Q(kAccuracyNames[static_cast<std::size_t>(std::clamp(c.AccuracyIndex, 0, 4))]), Q("精度係数"),
           WriteField::Integer(basic::CInt(BoxNumber(c.Divisions)))});
  w.Write({Q("質量比例減衰係数"), Q(c.DampMass), Q("剛性比例減衰係数"), Q(c.DampStiff)});
  w.Write({WriteField::Integer(static_cast<std::int32_t>(c.Page))});
  w.Write({Q("固定外力パターン解析時間(sec)"), Q(c.CalcTime[0]), Q("解析ステップ数"), Q(c.StepCount),
           Q("外力作用時間割合"), Q(c.ForceRatio), Q("外力パターン"),
           Q(kWaveNames[static_cast<std::size_t>(std::clamp(c.WaveKind, 0, 6))])});
  w.Write({Q("外力テンプレート解析時間(sec)"), Q(c.CalcTime[1]), Q("外力テンプレート"), Q(c.LoadPatternName)});
  w.Write({Q("加速度テンプレート解析時間(sec)"), Q(c.CalcTime[2]), Q("加速度テンプレート"), Q(c.AccePatternName),
           Q("ＮＳ方向回転角(ﾟ)"), WriteField::Number(BoxNumber(c.NsAngle))});
  // The count comes first because the reader takes exactly that many mass records after it.
  w.Write({Q("集中質量設定数"), WriteField::Integer(static_cast<std::int32_t>(f.AddedMasses.size()))});
  for (std::size_t i = 0; i < f.AddedMasses.size(); ++i) {
    w.Write({Q("節点No"), WriteField::Integer(static_cast<std::int32_t>(i + 1)), Q("集中質量(kg)"),
             WriteField::Number(f.AddedMasses[i])});
  }
  w.Write({Q("立体構造データ")});
  w.Write({Q("全節点数"), Q("全要素数")});
  w.Write({WriteField::Integer(f.ModelNodeCount), WriteField::Integer(f.ModelElemCount)});
  for (const std::string& line : f.ExchangeLines) {
    // The title and comment are written afresh after the report, so the copy is cut here;
    // otherwise they would stand in the file twice.
    if (Contains(line, "TITLE_DATA")) break;
    w.PrintLine(line);
  }
  w.Write({Q(kRespReportMarker)});
  for (const std::string& line : f.ReportLines) w.PrintLine(line);
  // The title and comment blocks as the exchange file holds them: its
  // reader takes one double quote off each end of their lines.
  w.Write({Q("TITLE_DATA")});
  w.Write({Q(f.Title)});
  w.Write({Q("TITLE_DATA_END")});
  w.Write({Q("COM_DATA")});
  std::size_t start = 0;
  // An empty comment still gives one empty line, and a comment ending in a line break gives an
  // empty last line, so the breaks can be restored on reading.
  while (true) {
    const std::size_t end = f.Comment.find("\r\n", start);
    const std::string line = f.Comment.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const bool quoteAtEdge = !line.empty() && (line.front() == '"' || line.back() == '"');
    // A line such as "abc with a quote only at its front is written as ""abc", which loses one
    // quote at each end on reading and is "abc again.
    w.PrintLine(quoteAtEdge ? "\"" + line + "\"" : line);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  w.Write({Q("COM_DATA_END")});
  return w.Lines();
}

// Fields count from 1 and include the captions, so a record's first value is usually field 2.
// Title and Comment stay unset here; OpenRespResult fills them from the parsed exchange lines.
RespResultFile ReadRespResultFile(textfile::LineSource& in) {
  RespResultFile f;
  RespConditions& c = f.Conditions;
  in.Next();  // any version's head
  f.DataFileName = in.NextRecord()[2];
  c.LoadKind = IndexOf(kLoadKindNames, in.NextRecord()[2], 0);
  for (auto* g : {&c.StaticG, &c.DynamicG}) {
    const textfile::RecordFields r = in.NextRecord();
    // Axes 1, 2 and 3 take fields 3, 5 and 7, each standing after its GX, GY or GZ caption.
    for (int k = 1; k <= 3; ++k) (*g)[static_cast<std::size_t>(k)] = basic::CStr(in.Num(r, 2 * k + 1));
  }
  {
    const textfile::RecordFields r = in.NextRecord();
    c.AccuracyIndex = IndexOf(kAccuracyNames, r[2], 2);
    c.Divisions = basic::CStr(static_cast<std::int32_t>(in.Int(r, 4)));
  }
  {
    const textfile::RecordFields r = in.NextRecord();
    c.DampMass = r[2];
    c.DampStiff = r[4];
  }
  // The range is checked before the cast, so that the number becomes a page from 0 to 2.
  c.Page = static_cast<ForcePage>(in.Checked(in.Num(in.NextRecord(), 1), 0, 2, "解析条件のページ"));
  {
    const textfile::RecordFields r = in.NextRecord();
    c.CalcTime[0] = r[2];
    c.StepCount = r[4];
    c.ForceRatio = r[6];
    c.WaveKind = IndexOf(kWaveNames, r[8], 0);
  }
  {
    const textfile::RecordFields r = in.NextRecord();
    c.CalcTime[1] = r[2];
    c.LoadPatternName = r[4];
  }
  {
    const textfile::RecordFields r = in.NextRecord();
    c.CalcTime[2] = r[2];
    c.AccePatternName = r[4];
    c.NsAngle = basic::CStr(in.Num(r, 6));
  }
  const int masses = in.Checked(in.Num(in.NextRecord(), 2), 0, kMaxVibNodes, "集中質量設定数");
  for (int i = 1; i <= masses; ++i) f.AddedMasses.push_back(in.Num(in.NextRecord(), 4));
  // The file holds no flag of its own for this; one mass record or more switches it on.
  c.LumpedMasses = masses >= 1;
  // Passes over the section heading and the caption row that stand before the two model counts.
  in.Skip(2);
  {
    const textfile::RecordFields r = in.NextRecord();
    f.ModelNodeCount = in.Long(r, 1);
    f.ModelElemCount = in.Long(r, 2);
  }
  while (true) {
    if (in.Eof()) in.Fail("計算結果の区分 " + std::string(kRespReportMarker) + " がありません");
    const std::string& line = in.Next();
    if (Contains(line, kRespReportMarker)) break;
    f.ExchangeLines.push_back(line);
  }
  // Report lines run up to the title block. From there on the lines join ExchangeLines, which then
  // again form a complete exchange text without the report in its middle.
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

// The steps depend on each other: the exchange lines give the structure, the structure gives the
// model, and the model tells the report reader which nodes and elements to expect. The inner
// sources carry the label of the outer one.
OpenedRespResult OpenRespResult(textfile::LineSource& in, const RespResultTables& previous) {
  OpenedRespResult r;
  r.File = ReadRespResultFile(in);
  textfile::LineSource exchange(in.Label(), r.File.ExchangeLines);
  if (ReadVibTmp(exchange, r.Structure) != VibReadOutcome::Structure) in.Fail("計算結果に構造データがありません");
  r.File.Title = r.Structure.StructTitle;
  r.File.Comment = r.Structure.StructComment;
  VibModelConditions conditions;
  // The divisions saved with the result go into the build, since the report is refused if its
  // blocks do not fit the model built here.
  conditions.Divisions = SettingsOf(r.File.Conditions, {}).Divisions;
  const VibModelBuild build = BuildVibModel(r.Structure, conditions);
  if (build.Status != VibModelStatus::Ok) {
    // Only the first build message is reported, and the text on missing supports stands in when
    // the build gives none.
    in.Fail(build.Messages.empty() ? std::string(kNoSupportsMessage) : build.Messages.front());
  }
  r.Model = ReaderModelOf(MakeRespCalcInput(build.Model), r.Structure);
  r.Analysis = build.Model;
  textfile::LineSource report(in.Label(), r.File.ReportLines);
  r.Tables = previous;
  ReadRespReport(report, r.Model, r.Tables);
  return r;
}

}  // namespace vibration
