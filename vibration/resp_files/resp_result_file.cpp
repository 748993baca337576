/*
 * Writes a response result as the lines of a saved file and opens such a file again by rebuilding
 * its model and reading its report against it. ReadRespResultFile only parses the records;
 * OpenRespResult builds the structure, model and tables from them, each step using what the one
 * before produced. SaveRespResultFile runs that same opening over what it writes, so the writer
 * and the reader have to be changed together.
 */
#include "vibration/resp_files/resp_result_file.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/textfile/read_back_write.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/exchange/vib_numbers.h"
#include "vibration/members/vib_members.h"
#include "vibration/resp_model/vib_model_build.h"

namespace vibration {
namespace {

using basic::WriteField;

WriteField Q(const std::string& text) { return WriteField::QuotedText(text); }


// The item of a list a field names, refused at its line when the list has
// no such item: the writer writes only the list's own.
int ItemOf(const textfile::LineSource& in, const auto& names, const textfile::RecordFields& r, int field,
           const std::string& what) {
  // The text has to match an item exactly, and the index of the first match is returned. Fail does
  // not come back, which is why no value is returned after it.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (r[field] == names[i]) return static_cast<int>(i);
  }
  in.Fail(std::to_string(field) + "番目の値 " + r[field] + " は" + what + "の項目ではありません");
}

// The conditions the boxes show are the ones the report was computed
// with: the analysis time of the page the run took, and on the fixed
// page the step count (a template gives the step time of its own).
void CheckConditionsOfTheRun(const textfile::LineSource& in, const RespConditions& c, const RespResultTables& t,
                             const SavedResultPlaces& places) {
  // The page number is also the index into the analysis times: 0 fixed pattern, 1 force template,
  // 2 acceleration template.
  const auto page = static_cast<std::size_t>(c.Page);
  const double time = basic::Val(c.CalcTime[page]);
  if (!AgreeAsWritten(time, t.TotalTime)) {
    in.FailAt(places.CalcTime[page], "2番目の値 解析時間 " + c.CalcTime[page] + " が計算結果の計算打切り時間 " +
                                         basic::CStr(t.TotalTime) + " と合いません");
  }
  if (c.Page == ForcePage::Fixed && basic::Val(c.StepCount) != t.StepCount) {
    // The step count stands in the same record as the fixed page's time, so the line kept for that
    // time serves for this refusal too.
    in.FailAt(places.CalcTime[0], "4番目の値 解析ステップ数 " + c.StepCount + " が計算結果のステップ数 " +
                                      std::to_string(t.StepCount) + " と合いません");
  }
}

}  // namespace

std::vector<std::string> RespResultFileLines(const RespResultFile& f) {
  const RespConditions& c = f.Conditions;
  basic::SeqWriter w;
  w.Write({Q(kRespResultFileHead)});
  w.Write({Q("構造データファイル名"), Q(f.DataFileName)});
  // An index outside the list is moved to its nearest end before the lookup: a load kind of 7 is
  // written as the third name.
  w.Write({Q("構造解析荷重条件"), Q(kLoadKindNames[static_cast<std::size_t>(std::clamp(c.LoadKind, 0, 2))])});
  for (const auto* g : {&c.StaticG, &c.DynamicG}) {
    w.Write({Q(g == &c.StaticG ? "静加速度条件" : "動加速度条件"), Q("GX"), WriteField::Number(BoxNumber((*g)[1])),
             Q("GY"), WriteField::Number(BoxNumber((*g)[2])), Q("GZ"), WriteField::Number(BoxNumber((*g)[3]))});
  }
  // The divisions come from SettingsOf, as they do when OpenRespResult rebuilds the model, and not
  // straight from the text in c.Divisions.
  w.Write({Q("計算精度"), Q(kAccuracyNames[static_cast<std::size_t>(std::clamp(c.AccuracyIndex, 0, 4))]), Q("精度係数"),
           WriteField::Integer(static_cast<std::int32_t>(SettingsOf(c, {}).Divisions))});
  w.Write({Q("質量比例減衰係数"), Q(SavedBoxText(c.DampMass)), Q("剛性比例減衰係数"), Q(SavedBoxText(c.DampStiff))});
  w.Write({WriteField::Integer(static_cast<std::int32_t>(c.Page))});
  // The records of all three pages are written whichever page the run took, so the entries of the
  // other two come back on opening as well.
  w.Write({Q("固定外力パターン解析時間(sec)"), Q(SavedBoxText(c.CalcTime[0])), Q("解析ステップ数"), Q(SavedBoxText(c.StepCount)),
           Q("外力作用時間割合"), Q(c.ForceRatio), Q("外力パターン"),
           Q(kWaveNames[static_cast<std::size_t>(std::clamp(c.WaveKind, 0, 6))])});
  w.Write({Q("外力テンプレート解析時間(sec)"), Q(SavedBoxText(c.CalcTime[1])), Q("外力テンプレート"), Q(c.LoadPatternName)});
  w.Write({Q("加速度テンプレート解析時間(sec)"), Q(SavedBoxText(c.CalcTime[2])), Q("加速度テンプレート"), Q(c.AccePatternName),
           Q("ＮＳ方向回転角(ﾟ)"), WriteField::Number(BoxNumber(c.NsAngle))});
  WriteSavedResultBody(w, f, kRespReportMarker, Q(f.Title), f.Comment);
  return w.Lines();
}

RespResultFile ReadRespResultFile(textfile::LineSource& in, SavedResultPlaces* places) {
  in.RefuseControlCharacters();
  RespResultFile f;
  RespConditions& c = f.Conditions;
  in.Next();  // any version's head
  // Fields count from 1 and labels alternate with values, so the value of the first label is field
  // 2; a record with four labels has its values in fields 2, 4, 6 and 8.
  f.DataFileName = NextHeadRecord(in, {"構造データファイル名"}, "構造データファイル名")[2];
  c.LoadKind = ItemOf(in, kLoadKindNames, NextHeadRecord(in, {"構造解析荷重条件"}, "構造解析荷重条件"), 2, "構造解析荷重条件");
  for (auto* g : {&c.StaticG, &c.DynamicG}) {
    const char* what = g == &c.StaticG ? "静加速度条件" : "動加速度条件";
    // The record's name, then each direction's label and value.
    const textfile::RecordFields r = in.NextRecord(7, what);
    // This record has one name before its pairs, which shifts the values to odd fields: GX is the
    // label in field 2 with its value in field 3, GZ is in field 6 with its value in field 7.
    if (r[1] != what) in.Fail("1番目の値 " + r[1] + " は " + what + " のはずです");
    for (int k = 1; k <= 3; ++k) {
      const std::string label = std::string("G") + "XYZ"[k - 1];
      if (r[2 * k] != label) in.Fail(std::to_string(2 * k) + "番目の値 " + r[2 * k] + " は " + label + " のはずです");
      (*g)[static_cast<std::size_t>(k)] = basic::CStr(BoxTextNumber(in, r[2 * k + 1], 2 * k + 1, BoxRange::Any));
    }
  }
  {
    const SavedAccuracy a = ReadSavedAccuracy(in, OtherAccuracyNames::Refuse);
    c.AccuracyIndex = a.Level;
    c.Divisions = basic::CStr(a.Divisions);
    // The line is kept because the note OpenRespResult passes to the report's reading names where
    // the divisions came from.
    if (places != nullptr) places->Divisions = in.LineNo();
  }
  // The boxes' texts, which the boxes show again and the result was
  // computed with: each a number its box takes.
  const auto boxText = [&in](const textfile::RecordFields& r, int field, BoxRange range) {
    // The number is only checked here and then dropped; the text is returned exactly as it stood
    // in the file, unlike the accelerations and the angle, which are formed anew from their
    // numbers.
    BoxTextNumber(in, r[field], field, range);
    return r[field];
  };
  {
    const textfile::RecordFields r = NextHeadRecord(in, {"質量比例減衰係数", "剛性比例減衰係数"}, "減衰係数");
    c.DampMass = boxText(r, 2, BoxRange::NotNegative);
    c.DampStiff = boxText(r, 4, BoxRange::NotNegative);
  }
  // The range is checked before the cast because CheckConditionsOfTheRun later uses the page as an
  // array index.
  c.Page = static_cast<ForcePage>(in.Checked(in.RequiredNum(in.NextRecord(1, "解析条件のページ"), 1), 0, 2, "解析条件のページ"));
  {
    const textfile::RecordFields r =
        NextHeadRecord(in, {"固定外力パターン解析時間(sec)", "解析ステップ数", "外力作用時間割合", "外力パターン"}, "固定外力パターン");
    c.CalcTime[0] = boxText(r, 2, BoxRange::NotNegative);
    if (places != nullptr) places->CalcTime[0] = in.LineNo();
    c.StepCount = boxText(r, 4, BoxRange::Whole);
    // The ratio is one of the list's items.
    c.ForceRatio = kForceRatioItems[static_cast<std::size_t>(ItemOf(in, kForceRatioItems, r, 6, "外力作用時間割合"))];
    c.WaveKind = ItemOf(in, kWaveNames, r, 8, "外力パターン");
  }
  {
    const textfile::RecordFields r = NextHeadRecord(in, {"外力テンプレート解析時間(sec)", "外力テンプレート"}, "外力テンプレート");
    c.CalcTime[1] = boxText(r, 2, BoxRange::NotNegative);
    if (places != nullptr) places->CalcTime[1] = in.LineNo();
    c.LoadPatternName = r[4];
  }
  {
    const textfile::RecordFields r = NextHeadRecord(
        in, {"加速度テンプレート解析時間(sec)", "加速度テンプレート", "ＮＳ方向回転角(ﾟ)"}, "加速度テンプレート");
    c.CalcTime[2] = boxText(r, 2, BoxRange::NotNegative);
    if (places != nullptr) places->CalcTime[2] = in.LineNo();
    c.AccePatternName = r[4];
    c.NsAngle = basic::CStr(BoxTextNumber(in, r[6], 6, BoxRange::Any));
  }
  // Only the base part is assigned, so the conditions read above stay. Title and Comment are still
  // empty after this; OpenRespResult takes them from the structure.
  static_cast<SavedResultBody&>(f) = ReadSavedResultBody(in, kRespReportMarker, places);
  // The file has no field for this switch; it follows from whether there are any added masses.
  c.LumpedMasses = !f.AddedMasses.empty();
  return f;
}

OpenedRespResult OpenRespResult(textfile::LineSource& in, const RespResultTables& previous) {
  OpenedRespResult r;
  SavedResultPlaces places;
  r.File = ReadRespResultFile(in, &places);
  // The structure and the report are read over their own lines, each line
  // named by its place in the file.
  textfile::LineSource exchange(in.Label(), r.File.ExchangeLines, places.Exchange);
  if (ReadVibTmp(exchange, r.Structure) != VibReadOutcome::Structure) {
    in.FailAt(places.Exchange.front().FileLine, "計算結果に構造データがありません");
  }
  // A member the element cannot take is refused at the row at fault.
  for (const MemberProblem& p : FindMemberProblems(r.Structure, MembersWithoutMaterial::Refuse)) in.FailAt(p.Line, p.Text);
  CheckMassCount(in, r.File, places, r.Structure.NodeCount);
  r.File.Title = r.Structure.StructTitle;
  r.File.Comment = r.Structure.StructComment;
  VibModelConditions conditions;
  // The model has to be divided as it was for the run, otherwise its node and element counts would
  // not fit those saved with the report.
  conditions.Divisions = SettingsOf(r.File.Conditions, {}).Divisions;
  const VibModelBuild build = BuildVibModel(r.Structure, conditions);
  // What the structure as a whole lacks belongs to no line.
  if (build.Status != VibModelStatus::Ok) {
    in.FailAt(0, build.Messages.empty() ? std::string(kNoSupportsMessage) : build.Messages.front());
  }
  r.Model = ReaderModelOf(MakeRespCalcInput(build.Model), r.Structure);
  CheckModelCounts(in, r.File, places, r.Model.NodeCount, r.Model.ElemCount);
  r.Analysis = build.Model;
  // The report's lines lent to its reading, not copied.
  textfile::LineSource report(in.Label(), std::move(r.File.ReportLines), places.Report);
  r.Tables = previous;
  const std::string note = "解析モデルは構造データと精度係数 " + r.File.Conditions.Divisions + "（" +
                           std::to_string(places.Divisions) + "行目）から組み立てた " + std::to_string(r.Model.NodeCount) +
                           " 節点 " + std::to_string(r.Model.ElemCount) + " 要素です";
  ReadRespReport(report, r.Model, r.Tables, note);
  // Takes back the lines moved into the report source above. Between the two moves
  // r.File.ReportLines must not be used, and without this step the opened result would have no
  // report to save again.
  r.File.ReportLines = std::move(report).TakeLines();
  // This has to follow ReadRespReport, which fills in the total time and step count compared here.
  CheckConditionsOfTheRun(in, r.File.Conditions, r.Tables, places);
  return r;
}

void SaveRespResultFile(const std::string& path, const RespResultFile& file) {
  // The opened result is thrown away; what counts is whether opening throws. A FileError is turned
  // into an UnopenableSave that carries the path, while any other exception passes through
  // unchanged.
  textfile::WriteLinesReadBack(path, RespResultFileLines(file), [&path](textfile::LineSource& in) {
    try {
      (void)OpenRespResult(in, RespResultTables{});
    } catch (const textfile::FileError& e) {
      throw textfile::UnopenableSave(path, e);
    }
  });
}

}  // namespace vibration
