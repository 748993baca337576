/*
 * Lays the result out as one flat list of records, in which marker records open and close the
 * sections. MakeRespReportData fills the list in a fixed order and notes which sections have no
 * data; a section without data still keeps its markers. RespReportKind then pairs the same section
 * names with column widths and those notes, so it needs the data made first. Lines turns the
 * records into the text of the file.
 */
#include "vibration/resp_results/resp_report.h"

#include <algorithm>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace vibration {
namespace {

using report::IntField;
using report::RealField;
using report::ReportRow;
using report::TextField;
using report::TextRow;

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// As in the other outputs, a[1] to a[3] are the axes and a[0] is not used.
ReportRow GRow(const char* head, const std::array<std::string, 4>& a) {
  return TextRow({head, "GX=" + SignedNumText(BoxNumber(a[1])), "GY=" + SignedNumText(BoxNumber(a[2])),
                  "GZ=" + SignedNumText(BoxNumber(a[3]))});
}

// Records of this section are filled up to four fields with empty texts. Their number varies: the
// dynamic acceleration is missing with the acceleration template, and the fixed pattern and that
// template take two records where the load template takes one.
void BaseRows(const RespOutputValues& v, std::vector<ReportRow>& out) {
  const RespConditions& c = v.Conditions;
  out.push_back(TextRow({"構造データファイル名", v.DataFileName, "", ""}));
  out.push_back(TextRow({"構造解析荷重条件", kLoadKindNames[U(std::clamp(c.LoadKind, 0, 2))], "", ""}));
  out.push_back(GRow("静加速度条件", c.StaticG));
  if (c.Page != ForcePage::AccelTemplate) out.push_back(GRow("動加速度条件", c.DynamicG));
  out.push_back({TextField("計算精度"), TextField(kAccuracyNames[U(std::clamp(c.AccuracyIndex, 0, 4))]),
                 TextField("精度係数"), IntField(basic::CInt(BoxNumber(c.Divisions)))});
  out.push_back({TextField("質量比例減衰係数"), RealField(BoxNumber(c.DampMass)), TextField("剛性比例減衰係数"),
                 RealField(BoxNumber(c.DampStiff))});
  out.push_back({TextField("解析時間(sec)"), RealField(v.TotalTime), TextField("解析ステップ数"), IntField(v.StepCount)});
  out.push_back({TextField("解析ステップ時間(sec)"), RealField(v.TimeStep), TextField(""), TextField("")});
  if (c.Page == ForcePage::Fixed) {
    out.push_back(TextRow({"外力設定条件", "固定外力パターン", "", ""}));
    out.push_back(TextRow({"外力作用時間割合", c.ForceRatio, "外力パターン", kWaveNames[U(std::clamp(c.WaveKind, 0, 6))]}));
  } else if (c.Page == ForcePage::LoadTemplate) {
    out.push_back(TextRow({"外力設定条件", "外力テンプレート", "テンプレート名", c.LoadPatternName}));
  } else {
    out.push_back(TextRow({"外力設定条件", "加速度テンプレート", "テンプレート名", c.AccePatternName}));
    out.push_back({TextField("ＮＳ方向回転角(ﾟ)"), RealField(BoxNumber(c.NsAngle)), TextField(""), TextField("")});
  }
}

}  // namespace

// One line a record, in the same order.
std::vector<std::string> RespReportData::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(Records.size());
  for (const ReportRow& r : Records) lines.push_back(report::RecordLine(r));
  return lines;
}

RespReportData MakeRespReportData(const RespOutputValues& v, int structureNodes, const RespReportOptions& o) {
  RespReportData d;
  // A structure of fewer than two nodes gets no records, not even markers, and Written is not set.
  if (structureNodes < 2) return d;
  d.Written = true;
  // Another name for d.Records: what is pushed to out is already in the result.
  std::vector<ReportRow>& out = d.Records;
  out.push_back(TextRow({"計算タイトル", v.Title, "ファイル名，作成日付", v.FileDateLine}));

  // The marker texts must match the section names given in RespReportKind.
  out.push_back(TextRow({"BASE_DATA"}));
  BaseRows(v, out);
  out.push_back(TextRow({"BASE_DATA_END"}));

  out.push_back(TextRow({"MASS_DATA"}));
  if (v.Masses.empty()) {
    // NoData holds the masses at 0, the displacements at 1 and the forces at 2; RespReportKind
    // reads them by these positions.
    d.NoData[0] = true;
  } else if (MassesUniform(v.Masses)) {
    out.push_back({TextField("全節点集中質量(kg)"), RealField(v.Masses.front())});
  } else {
    out.push_back(TextRow({"節点No", "集中質量(kg)"}));
    for (std::size_t i = 0; i < v.Masses.size(); ++i) {
      // Numbered before the skipping, so a node keeps its own number when earlier ones have no
      // mass.
      if (v.Masses[i] > 0) out.push_back({IntField(static_cast<int>(i + 1)), RealField(v.Masses[i])});
    }
  }
  out.push_back(TextRow({"MASS_DATA_END"}));

  out.push_back(TextRow({"MAX_DATA"}));
  out.push_back(TextRow({"発生事象", "最大値(N,mm単位系)", "発生時間(sec)"}));
  for (std::size_t k = 0; k < kMaxKinds; ++k) out.push_back(TextRow({kMaxKindCaptions[k], v.MaxValue[k], v.MaxTime[k]}));
  out.push_back(TextRow({"MAX_DATA_END"}));

  out.push_back(TextRow({"RES_DATA"}));
  // The option alone decides: without it the head and captions are written even if NodeRows is
  // empty.
  if (o.NoDispOutput) {
    d.NoData[1] = true;
  } else {
    // Filled up to five fields, the width of the node grid below.
    out.push_back(TextRow({"応答表示節点番号", v.Node, "", "", ""}));
    out.push_back(TextRow({"最大変位(mm)", v.NodeMax, "発生時間(sec)", v.NodeMaxTime, ""}));
    out.push_back(TextRow({kNodeGridCaptions[0], kNodeGridCaptions[1], kNodeGridCaptions[2], kNodeGridCaptions[3],
                           kNodeGridCaptions[4]}));
    for (const auto& row : v.NodeRows) out.push_back(TextRow({row[0], row[1], row[2], row[3], row[4]}));
  }
  out.push_back(TextRow({"RES_DATA_END"}));

  out.push_back(TextRow({"STRESS_DATA"}));
  if (o.NoStressOutput) {
    d.NoData[2] = true;
  } else {
    out.push_back(TextRow({"応力データ", "", "",
                           "時間(sec) " + format::FormatSig(v.ShownTime, static_cast<std::int16_t>(v.SigDigits)), ""}));
    // Splits the twelve value columns into six tables of five: element, node and material again,
    // then a force and its stress. k = 0 takes columns 3 and 4, k = 5 takes 13 and 14. Each table
    // repeats its captions and every row, so 10 rows make 66 records.
    for (std::size_t k = 0; k < 6; ++k) {
      const std::size_t a = 2 * k + 3, b = 2 * k + 4;
      out.push_back(TextRow({kForceGridCaptions[0], kForceGridCaptions[1], kForceGridCaptions[2], kForceGridCaptions[a],
                             kForceGridCaptions[b]}));
      for (const auto& row : v.ForceRows) out.push_back(TextRow({row[0], row[1], row[2], row[a], row[b]}));
    }
  }
  out.push_back(TextRow({"STRESS_DATA_END"}));

  out.push_back(TextRow({"COM_DATA"}));
  // The line width left for the comment in mm: margins of 10 and 15 leave 272.
  const double width = 297.0 - o.MarginLeftMm - o.MarginRightMm;
  // The comment is broken into lines here, by measured text width, and each line is a record of
  // its own. The section has no end marker and must stay last.
  for (const std::string& line : report::CommentLines(v.Comment, width, o.FontPoints, o.WidthOf)) {
    out.push_back(TextRow({line}));
    // Counts the lines after breaking, which may differ from those typed.
    ++d.CommentLines;
  }
  return d;
}

picture::VibReportKind RespReportKind(const RespSettings& s, const RespReportData& d) {
  // Copies a settings array of any length or number type into the vector the description takes.
  const auto mm = [](const auto& widths) { return std::vector<double>(widths.begin(), widths.end()); };
  // The conditions and the extremes are written in every report, so their no-data mark is fixed at
  // false; the other three follow the data.
  return {"立体振動応答解析",
          {{"BASE_DATA", mm(s.BaseWidths), false},
           {"MASS_DATA", mm(s.MassWidths), d.NoData[0]},
           {"MAX_DATA", mm(s.MaxWidths), false},
           {"RES_DATA", mm(s.ResWidths), d.NoData[1]},
           {"STRESS_DATA", mm(s.StressWidths), d.NoData[2]}},
          1843};
}

}  // namespace vibration
