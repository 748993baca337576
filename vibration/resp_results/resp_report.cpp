#include "vibration/resp_results/resp_report.h"

#include <algorithm>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/report/report_settings.h"

namespace vibration {
namespace {

using report::IntField;
using report::RealField;
using report::ReportRow;
using report::TextField;
using report::TextRow;

std::size_t U(int i) { return static_cast<std::size_t>(i); }

ReportRow GRow(const char* head, const std::array<std::string, 4>& a) {
  return TextRow({head, "GX=" + SignedNumText(BoxNumber(a[1])), "GY=" + SignedNumText(BoxNumber(a[2])),
                  "GZ=" + SignedNumText(BoxNumber(a[3]))});
}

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

// The records of a section: those after its tag up to its closing tag
// (the comment, which has none, to the end).
std::vector<ReportRow> SectionRows(const std::vector<ReportRow>& records, const std::string& tag, bool closed = true) {
  std::vector<ReportRow> rows;
  std::size_t i = 0;
  while (i < records.size() && !(records[i].size() == 1 && records[i][0].Text == tag)) ++i;
  const std::string end = tag + "_END";
  for (++i; i < records.size(); ++i) {
    if (closed && records[i].size() == 1 && records[i][0].Text == end) break;
    rows.push_back(records[i]);
  }
  return rows;
}

std::vector<std::string> Texts(const ReportRow& row) {
  std::vector<std::string> texts;
  for (const report::ReportField& f : row) texts.push_back(f.Text);
  return texts;
}

template <std::size_t N>
report::ColumnGeometry Columns(const std::array<std::int16_t, N>& widths) {
  report::ColumnGeometry g;
  g.Width.assign(N + 1, 0);
  g.Left.assign(N + 2, 0);
  for (std::size_t k = 0; k < N; ++k) g.Width[k + 1] = widths[k] > 0 ? widths[k] : 20;
  report::PlaceColumns(g, static_cast<int>(N));
  return g;
}

report::PageTable TableOf(int columns, report::ColumnGeometry g, std::optional<std::string> heading) {
  report::PageTable t;
  t.Columns = columns;
  t.Geometry = std::move(g);
  t.Heading = std::move(heading);
  return t;
}

}  // namespace

std::vector<std::string> RespReportData::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(Records.size());
  for (const ReportRow& r : Records) lines.push_back(report::RecordLine(r));
  return lines;
}

RespReportData MakeRespReportData(const RespOutputValues& v, int structureNodes, const RespReportOptions& o) {
  RespReportData d;
  if (structureNodes < 2) return d;
  d.Written = true;
  std::vector<ReportRow>& out = d.Records;
  out.push_back(TextRow({"計算タイトル", v.Title, "ファイル名，作成日付", v.FileDateLine}));

  out.push_back(TextRow({"BASE_DATA"}));
  BaseRows(v, out);
  out.push_back(TextRow({"BASE_DATA_END"}));

  out.push_back(TextRow({"MASS_DATA"}));
  if (v.Masses.empty()) {
    d.NoData[0] = true;
  } else if (MassesUniform(v.Masses)) {
    out.push_back({TextField("全節点集中質量(kg)"), RealField(v.Masses.front())});
  } else {
    out.push_back(TextRow({"節点No", "集中質量(kg)"}));
    for (std::size_t i = 0; i < v.Masses.size(); ++i) {
      if (v.Masses[i] > 0) out.push_back({IntField(static_cast<int>(i + 1)), RealField(v.Masses[i])});
    }
  }
  out.push_back(TextRow({"MASS_DATA_END"}));

  out.push_back(TextRow({"MAX_DATA"}));
  out.push_back(TextRow({"発生事象", "最大値(N,mm単位系)", "発生時間(sec)"}));
  for (std::size_t k = 0; k < kMaxKinds; ++k) out.push_back(TextRow({kMaxKindCaptions[k], v.MaxValue[k], v.MaxTime[k]}));
  out.push_back(TextRow({"MAX_DATA_END"}));

  out.push_back(TextRow({"RES_DATA"}));
  if (o.NoDispOutput) {
    d.NoData[1] = true;
  } else {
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
    for (std::size_t k = 0; k < 6; ++k) {
      const std::size_t a = 2 * k + 3, b = 2 * k + 4;
      out.push_back(TextRow({kForceGridCaptions[0], kForceGridCaptions[1], kForceGridCaptions[2], kForceGridCaptions[a],
                             kForceGridCaptions[b]}));
      for (const auto& row : v.ForceRows) out.push_back(TextRow({row[0], row[1], row[2], row[a], row[b]}));
    }
  }
  out.push_back(TextRow({"STRESS_DATA_END"}));

  out.push_back(TextRow({"COM_DATA"}));
  const double width = 297.0 - o.MarginLeftMm - o.MarginRightMm;
  for (const std::string& line : report::CommentLines(v.Comment, width, o.FontPoints, o.WidthOf)) {
    out.push_back(TextRow({line}));
    ++d.CommentLines;
  }
  return d;
}

report::ReportPages LayoutRespReport(const RespReportData& d, const RespSettings& s, const report::PageSettings& page,
                                     const std::optional<report::ReportPicture>& picture) {
  report::PageComposer composer(page);
  report::ReportHeading heading;
  if (!d.Records.empty() && d.Records[0].size() >= 4) heading = {d.Records[0][1].Text, d.Records[0][3].Text};
  composer.Begin(heading, picture, 0);
  if (!d.Written) return composer.Finish();

  report::PageTable base = TableOf(4, Columns(s.BaseWidths), "解析条件");
  for (const ReportRow& r : SectionRows(d.Records, "BASE_DATA")) base.Rows.push_back(Texts(r));
  base.Plain = true;
  composer.Table(base);

  if (!d.NoData[0]) {
    report::PageTable mass = TableOf(2, Columns(s.MassWidths), "集中質量");
    for (const ReportRow& r : SectionRows(d.Records, "MASS_DATA")) mass.Rows.push_back(Texts(r));
    if (mass.Rows.size() > 1) {
      mass.Captions.push_back(mass.Rows.front());
      mass.Rows.erase(mass.Rows.begin());
    }
    composer.Table(mass);
  }

  report::PageTable max = TableOf(3, Columns(s.MaxWidths), "最大値発生タイミングデータ");
  for (const ReportRow& r : SectionRows(d.Records, "MAX_DATA")) max.Rows.push_back(Texts(r));
  if (!max.Rows.empty()) {
    max.Captions.push_back(max.Rows.front());
    max.Rows.erase(max.Rows.begin());
  }
  composer.Table(max);

  if (!d.NoData[1]) {
    const std::vector<ReportRow> rows = SectionRows(d.Records, "RES_DATA");
    report::PageTable head = TableOf(5, Columns(s.ResWidths), "変位応答データ");
    report::PageTable grid = TableOf(5, Columns(s.ResWidths), std::nullopt);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (i < 2) {
        head.Rows.push_back(Texts(rows[i]));
      } else if (i == 2) {
        grid.Captions.push_back(Texts(rows[i]));
      } else {
        grid.Rows.push_back(Texts(rows[i]));
      }
    }
    head.Plain = true;
    composer.Table(head);
    composer.Table(grid);
  }

  if (!d.NoData[2]) {
    const std::vector<ReportRow> rows = SectionRows(d.Records, "STRESS_DATA");
    if (!rows.empty()) {
      const std::vector<std::string> first = Texts(rows.front());
      // The shown instant on a line of its own, as wide as the page.
      report::PageTable head = TableOf(1, Columns(std::array<std::int16_t, 1>{200}), "応力データ");
      head.Rows.push_back({first.size() > 3 ? first[3] : std::string()});
      head.Plain = true;
      composer.Table(head);
      // Six blocks of equal length, each headed by its caption row.
      const std::size_t block = (rows.size() - 1) / 6;
      for (std::size_t k = 0; k < 6 && block > 0; ++k) {
        report::PageTable t = TableOf(5, Columns(s.StressWidths), std::nullopt);
        for (std::size_t i = 0; i < block; ++i) {
          const std::vector<std::string> texts = Texts(rows[1 + k * block + i]);
          (i == 0 ? t.Captions : t.Rows).push_back(texts);
        }
        composer.Table(t);
      }
    }
  }

  if (d.CommentLines > 0) {
    report::PageTable com = TableOf(1, Columns(std::array<std::int16_t, 1>{200}), "コメント");
    const std::vector<ReportRow> rows = SectionRows(d.Records, "COM_DATA", false);
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) < d.CommentLines; ++i) com.Rows.push_back(Texts(rows[i]));
    com.Plain = true;
    composer.Table(com);
  }
  return composer.Finish();
}

void ReportSettingsFromResp(const RespSettings& s, report::ReportSettings& r) {
  r.ChkFile = s.HeaderFile;
  r.Chkdate = s.HeaderDate;
  r.TxtDeli = s.Delimiters;
  r.OptImgColor = s.ImageColour;
  r.OptGyoCol = s.RowShading;
  r.ComboFontSize = s.FontSize;
  r.ComboGyoukan = s.LineSpacing;
  r.MarginLeft = s.Margins[0];
  r.MarginRight = s.Margins[1];
  r.MarginTop = s.Margins[2];
  r.MarginBottom = s.Margins[3];
  r.ComboImgScale = s.ImageScale;
  r.OptPrintMode = s.PrintMode;
  r.ChkPageOut = s.PageOut;
  r.PageStart = s.FirstPage;
  r.ChkPageSum = s.PageSum;
  r.ChkPageInpSum = s.PageInputSum;
  r.PageSum = s.TotalPages;
  r.OptPagePos = s.PagePosition;
}

void RespFromReportSettings(const report::ReportSettings& r, RespSettings& s) {
  s.HeaderFile = r.ChkFile;
  s.HeaderDate = r.Chkdate;
  s.Delimiters = r.TxtDeli;
  s.ImageColour = r.OptImgColor;
  s.RowShading = r.OptGyoCol;
  s.FontSize = r.ComboFontSize;
  s.LineSpacing = r.ComboGyoukan;
  s.Margins = {r.MarginLeft, r.MarginRight, r.MarginTop, r.MarginBottom};
  s.ImageScale = r.ComboImgScale;
  s.PrintMode = r.OptPrintMode;
  s.PageOut = r.ChkPageOut;
  s.FirstPage = r.PageStart;
  s.PageSum = r.ChkPageSum;
  s.PageInputSum = r.ChkPageInpSum;
  s.TotalPages = r.PageSum;
  s.PagePosition = r.OptPagePos;
}

}  // namespace vibration
