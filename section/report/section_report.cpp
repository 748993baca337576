#include "section/report/section_report.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/basic/format_pattern.h"
#include "common/textfile/text_file.h"

namespace section {
namespace {

constexpr double kTwipsPerMm = 56.7;
constexpr double kDeg = std::numbers::pi / 180;

std::string Trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The rows of the JIS layout: the name and the panel row it shows; the
// panel's y and z axes are the x and y axes of the JIS names.
struct JisRow {
  const char* name;
  int row;
  int unit;  // 0 length, 1 area, 2 second moment, 3 radius, 4 modulus
};
constexpr JisRow kJisRows[] = {
    {"断面積 ａ", 2, 1},           {"重心位置 Ｃx", 1, 0},       {"重心位置 Ｃy", 0, 0},
    {"断面２次ﾓｰﾒﾝﾄ Ｉx", 3, 2},   {"断面２次ﾓｰﾒﾝﾄ Ｉy", 4, 2},  {"断面２次半径 ｉx", 5, 3},
    {"断面２次半径 ｉy", 6, 3},    {"断面係数 Ｚx", 7, 4},       {"断面係数 Ｚy", 8, 4},
    {"断面係数 Ｚx'", 9, 4},       {"断面係数 Ｚy'", 10, 4},     {"有効断面２次極ﾓｰﾒﾝﾄ Ｉp'", 11, 2},
    {"有効極断面係数 Ｚp'", 12, 4}, {"Ｘ方向せん断有効断面積", 16, 1}, {"Ｙ方向せん断有効断面積", 17, 1},
};

const std::string& UnitOf(const ResultPanel& p, int unit) {
  switch (unit) {
    case 0: return p.unitL;
    case 1: return p.unitS;
    case 2: return p.unitI;
    case 3: return p.unitR;
    default: return p.unitZ;
  }
}

report::ReportRow Pair(const std::string& name, const std::string& value) { return report::TextRow({name, value}); }

}  // namespace

std::vector<report::ReportRow> SectionReportRecords(const ResultPanel& panel, const OutputHeader& header,
                                                    const std::string& headerLine, const SectionReportOptions& o) {
  std::vector<report::ReportRow> out;
  out.push_back(report::TextRow({"計算タイトル", header.title, "ファイル名，作成日付", headerLine}));
  out.push_back(report::TextRow({"RES_DATA"}));
  ResultPanel p = panel;
  p.principal = panel.principal && o.principalAngle != 0;
  if (o.jis && panel.fromCorner) {
    for (const JisRow& r : kJisRows) {
      const std::size_t k = static_cast<std::size_t>(r.row);
      if (r.row <= 12 && !p.visible[k]) continue;
      out.push_back(Pair(r.name + UnitOf(p, r.unit), p.values[k]));
    }
    if (p.principal) {
      out.push_back(Pair("最大断面２次半径iuB" + p.unitR, p.iu));
      out.push_back(Pair("最小断面２次半径ivB" + p.unitR, p.iv));
      out.push_back(Pair("主軸の傾き（°）", p.angle));
    }
  } else {
    for (const OutputRow& r : PropertyRows(p)) out.push_back(Pair(r.name, r.value));
  }
  out.push_back(report::EmptyRow(2));
  if (o.finiteElements)
    for (const OutputRow& r : MaterialRows(p)) out.push_back(Pair(r.name, r.value));
  const OutputRow origin = OriginRow(p);
  out.push_back(Pair(origin.name, origin.value));
  out.push_back(report::TextRow({"RES_DATA_END"}));
  out.push_back(report::TextRow({"COM_DATA"}));
  for (const std::string& line : report::CommentLines(header.comment, o.printWidthMm, o.fontPoints, {}))
    out.push_back(report::TextRow({line}));
  return out;
}

void WriteSectionReportData(const std::string& path, const std::vector<report::ReportRow>& records) {
  std::vector<std::string> lines;
  lines.reserve(records.size());
  for (const report::ReportRow& r : records) lines.push_back(report::RecordLine(r));
  textfile::WriteLines(path, lines);
}

std::string ReportScaleText(double scale) {
  std::string t = basic::Format(scale, "#.##");
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

std::optional<SectionReportPicture> SectionPictureForReport(const SectionPicture& file, double printWidthTwips,
                                                            int imageScale, double maxScale, double fontPoints) {
  const SectionPictureHeader& e = file.Header;
  if (!(e.PictureWidth > 0) || !(e.PictureHeight > 0) || !(printWidthTwips > 0) || imageScale <= 0 ||
      !(e.XMax >= e.XMin) || !(e.YMax >= e.YMin))
    return std::nullopt;
  // The area the composer gives the picture, in twips.
  const double hw = printWidthTwips / 2 * imageScale / 100;
  const double hh = hw * e.PictureHeight / e.PictureWidth;
  const double xs = (e.XMin + e.XMax) / 2, ys = (e.YMin + e.YMax) / 2;
  const double dx = (e.XMax - e.XMin) / 2, dy = (e.YMax - e.YMin) / 2;
  double s = 0;
  if (dx > 0 && dy > 0) s = std::min(hh / (dy * kTwipsPerMm), hw / (dx * kTwipsPerMm));
  else if (dx > 0) s = hw / (dx * kTwipsPerMm);
  else if (dy > 0) s = hh / (dy * kTwipsPerMm);
  if (!(s > 0) || !std::isfinite(s)) return std::nullopt;
  // Two decimals, cut rather than rounded: a scale rounded up would draw the
  // shape beyond its area, where the edge of the area cuts it off.
  s = std::floor(s * 100 * (1 + 1e-12)) / 100;
  if (maxScale > 0 && s > maxScale) s = maxScale;
  if (!(s > 0)) s = 0.01;  // a shape too large for two decimals still shows
  const double wx = hw / (s * kTwipsPerMm), wy = hh / (s * kTwipsPerMm);

  SectionReportPicture out;
  out.scale = s;
  out.label = "作図倍率=" + ReportScaleText(s);
  using K = report::PictureRecordKind;
  auto& rec = out.picture.Records;
  auto add = [&rec](K kind, std::initializer_list<double> values, std::string text = {}) {
    report::PictureRecord r;
    r.Kind = kind;
    std::size_t i = 0;
    for (double v : values) r.Values[i++] = v;
    r.Text = std::move(text);
    rec.push_back(std::move(r));
  };
  add(K::Scale, {e.PictureWidth, e.PictureHeight, xs - wx, ys + wy, xs + wx, ys - wy});
  add(K::FontSize, {fontPoints});
  for (const report::PictureRecord& r : file.Records) {
    if (r.Kind != K::Circle) {
      rec.push_back(r);
      continue;
    }
    // A circle as the 361 chords of a degree, as the page draws it.
    const double cx = r.Values[0], cy = r.Values[1], radius = r.Values[2];
    for (int k = 0; k <= 360; ++k)
      add(K::Line, {cx + radius * std::sin(k * kDeg), cy - radius * std::cos(k * kDeg),
                    cx + radius * std::sin((k + 1) * kDeg), cy - radius * std::cos((k + 1) * kDeg)});
  }
  // The scale at the top left of the area, on a line of its own.
  add(K::PenColor, {7});
  add(K::Text, {xs - wx, ys + wy, fontPoints * kTwipsPerMm * 0.3528}, out.label);
  return out;
}

namespace {

// The result rows and the comment below the report header.
report::ReportPages LayoutBody(report::PageComposer& composer, const std::vector<report::ReportRow>& records,
                               double nameWidthMm, double valueWidthMm) {
  const auto tag = [](const report::ReportRow& r, const char* t) { return r.size() == 1 && r[0].Text == t; };
  report::PageTable rows;
  // The item and value columns side by side from the left margin; the
  // filler after them carries the row shading on to the 210 mm edge. The
  // widths are mm of the 210 mm layout, which the page scales onto the
  // printed width.
  rows.Columns = 2;
  rows.Geometry.Width = {0, nameWidthMm, valueWidthMm};
  rows.Geometry.Left = {0, 0, nameWidthMm, nameWidthMm + valueWidthMm};
  report::PageTable comment;
  comment.Columns = 1;
  comment.Geometry.Width = {0, 210};
  comment.Geometry.Left = {0, 0, 210};
  comment.Plain = true;
  std::size_t i = 1;
  while (i < records.size() && !tag(records[i], "RES_DATA")) ++i;
  for (++i; i < records.size() && !tag(records[i], "RES_DATA_END"); ++i) {
    std::vector<std::string> cells;
    for (const report::ReportField& f : records[i]) cells.push_back(Trimmed(f.Text));
    cells.resize(2);
    rows.Rows.push_back(std::move(cells));
  }
  while (i < records.size() && !tag(records[i], "COM_DATA")) ++i;
  for (++i; i < records.size(); ++i) comment.Rows.push_back({records[i].empty() ? std::string() : records[i][0].Text});
  composer.Table(rows);
  if (!comment.Rows.empty()) composer.Table(comment);
  return composer.Finish();
}

report::ReportHeading HeadingOf(const std::vector<report::ReportRow>& records) {
  if (!records.empty() && records[0].size() >= 4) return {records[0][1].Text, records[0][3].Text};
  return {};
}

}  // namespace

report::ReportPages LayoutSectionReport(const std::vector<report::ReportRow>& records,
                                        const report::PageSettings& settings,
                                        const std::optional<report::ReportPicture>& picture, double nameWidthMm,
                                        double valueWidthMm) {
  report::PageComposer composer(settings);
  composer.Begin(HeadingOf(records), picture, 0);
  return LayoutBody(composer, records, nameWidthMm, valueWidthMm);
}

report::ReportPages LayoutSectionReport(const std::vector<report::ReportRow>& records,
                                        const report::PageSettings& settings, const report::ReportBitmap& bitmap,
                                        double nameWidthMm, double valueWidthMm) {
  report::PageComposer composer(settings);
  composer.Begin(HeadingOf(records), bitmap);
  return LayoutBody(composer, records, nameWidthMm, valueWidthMm);
}

}  // namespace section
