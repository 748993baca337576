#include "common/report/report_picture_file.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/textfile/text_file.h"

namespace report {
namespace {

using platform::RGB;
using platform::VbColor;

struct KindInfo {
  PictureRecordKind kind;
  std::string_view keyword;
  int numbers;
};

constexpr std::array<KindInfo, 10> kKinds{{
    {PictureRecordKind::Scale, "SCALE", 6},
    {PictureRecordKind::FontSize, "FONTSIZE", 1},
    {PictureRecordKind::PenColor, "PENCOLOR", 1},
    {PictureRecordKind::RgbColor, "RGBCOLOR", 3},
    {PictureRecordKind::PenWidth, "PENWIDTH", 1},
    {PictureRecordKind::Line, "LINE", 4},
    {PictureRecordKind::Circle, "CIRCLE", 3},
    {PictureRecordKind::Point, "POINT", 2},
    {PictureRecordKind::Text, "TEXT", 3},
    {PictureRecordKind::Arc, "ARC", 5},
}};

const KindInfo& InfoOf(PictureRecordKind kind) { return kKinds.at(static_cast<std::size_t>(kind)); }

constexpr std::array<VbColor, 10> kPenColors{RGB(0, 0, 0),       RGB(255, 0, 0),    RGB(255, 255, 0), RGB(0, 255, 0),
                                             RGB(0, 255, 255),   RGB(0, 0, 255),    RGB(255, 0, 255), RGB(0, 0, 0),
                                             RGB(200, 200, 200), RGB(240, 240, 240)};
constexpr int kBlackNumber = 7;

// The largest magnitude whose 15-digit text reads back as a number.
constexpr double kLargestWritable = 1.79769313486231E+308;

// A number as Print # writes it: Str's sign blank or minus, then a blank.
std::string NumberLine(double value) {
  if (!std::isfinite(value)) throw std::invalid_argument("a report picture record holds a number that is not finite");
  return basic::Str(value) + " ";
}

// The number of a value line: the line up to its first comma, blanks
// around it allowed.
double ReadNumber(textfile::LineSource& lines, std::string_view keyword) {
  if (lines.Eof()) lines.Fail(std::string(keyword) + " の値の途中でファイルが終わっています");
  const std::string& line = lines.Next();
  const std::string_view text = std::string_view(line).substr(0, line.find(','));
  if (!basic::IsNumeric(text)) lines.Fail(std::string(keyword) + " の値 \"" + line + "\" は数値ではありません");
  double value = 0;
  try {
    value = basic::Val(text);
  } catch (const basic::RuntimeError&) {
    lines.Fail(std::string(keyword) + " の値 " + line + " は数値の範囲外です");
  }
  // The writer gives 15 digits, and the last doubles below the largest round
  // up beyond it: such a value would be written into a file that cannot be
  // read again.
  if (!std::isfinite(value) || std::fabs(value) > kLargestWritable) {
    lines.Fail(std::string(keyword) + " の値 " + line + " は数値の範囲外です");
  }
  return value;
}

const KindInfo* KindOfKeyword(std::string_view keyword) {
  for (const KindInfo& k : kKinds) {
    if (k.keyword == keyword) return &k;
  }
  return nullptr;
}

}  // namespace

std::string_view Keyword(PictureRecordKind kind) { return InfoOf(kind).keyword; }
int NumberCount(PictureRecordKind kind) { return InfoOf(kind).numbers; }

PictureScale ScaleOf(const ReportPicture& picture) {
  if (picture.Records.empty() || picture.Records.front().Kind != PictureRecordKind::Scale) {
    throw std::invalid_argument("the report picture does not start with its SCALE record");
  }
  const auto& v = picture.Records.front().Values;
  return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

VbColor PenColorToRgb(int number) {
  if (number < 1 || number >= static_cast<int>(kPenColors.size())) return kPenColors[kBlackNumber];
  return kPenColors[static_cast<std::size_t>(number)];
}

int PenColorNumber(VbColor color) {
  if (color == kPenColors[kBlackNumber]) return kBlackNumber;
  for (std::size_t n = 1; n < kPenColors.size(); ++n) {
    if (kPenColors[n] == color) return static_cast<int>(n);
  }
  return 0;
}

std::vector<PictureChord> ArcChords(const PictureRecord& arc) {
  const auto& v = arc.Values;
  const double a1 = v[3];
  double a2 = v[4];
  if (a2 < a1) a2 += 360;
  const double sweep = a2 - a1;
  std::vector<PictureChord> out;
  if (!std::isfinite(sweep) || sweep > 540 || !std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]))
    return out;
  // A sweep of whole degrees computed a hair short still counts them all.
  const int n = static_cast<int>(sweep + 1e-9) + 1;
  const double step = sweep / n;
  constexpr double kRad = 3.14159265358979 / 180;
  const auto at = [&](double t, double& x, double& y) {
    x = v[0] + v[2] * std::cos(t * kRad);
    y = v[1] + v[2] * std::sin(t * kRad);
  };
  out.resize(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    PictureChord& c = out[static_cast<std::size_t>(k)];
    at(a1 + k * step, c.X1, c.Y1);
    at(a1 + (k + 1) * step, c.X2, c.Y2);
  }
  return out;
}

std::vector<std::string> ReportPictureLines(const ReportPicture& picture) {
  std::vector<std::string> out;
  for (const PictureRecord& r : picture.Records) {
    const KindInfo& info = InfoOf(r.Kind);
    out.emplace_back(info.keyword);
    for (int i = 0; i < info.numbers; ++i) out.push_back(NumberLine(r.Values[static_cast<std::size_t>(i)]));
    if (r.Kind == PictureRecordKind::Text) out.push_back(r.Text);
  }
  return out;
}

void WriteReportPicture(const std::string& path, const ReportPicture& picture) {
  textfile::WriteLines(path, ReportPictureLines(picture));
}

namespace {

// The kind of the record whose keyword line is next.
const KindInfo& ReadKind(textfile::LineSource& lines) {
  const std::string keyword = basic::Trim(lines.Next());
  const KindInfo* info = KindOfKeyword(keyword);
  if (info == nullptr) lines.Fail("\"" + keyword + "\" は報告図のレコードではありません");
  return *info;
}

// The numbers and the text of a record of that kind.
PictureRecord ReadValues(textfile::LineSource& lines, const KindInfo& info) {
  PictureRecord r;
  r.Kind = info.kind;
  for (int i = 0; i < info.numbers; ++i) r.Values[static_cast<std::size_t>(i)] = ReadNumber(lines, info.keyword);
  if (r.Kind == PictureRecordKind::Text) {
    if (lines.Eof()) lines.Fail("TEXT の文字列の前でファイルが終わっています");
    r.Text = lines.Next();
  }
  return r;
}

}  // namespace

ReportPicture ReadReportPicture(textfile::LineSource& lines) {
  ReportPicture picture;
  while (!lines.Eof()) {
    const KindInfo& info = ReadKind(lines);
    // Arcs belong to the section program's picture file only.
    if (info.kind == PictureRecordKind::Arc) lines.Fail("\"ARC\" は報告図のレコードではありません");
    if (picture.Records.empty() && info.kind != PictureRecordKind::Scale) {
      lines.Fail("報告図が SCALE レコードで始まっていません");
    }
    PictureRecord r = ReadValues(lines, info);
    if (r.Kind == PictureRecordKind::Scale) {
      if (!picture.Records.empty()) lines.Fail("SCALE レコードが二つあります");
      const auto& v = r.Values;
      // Every point of the picture is placed by its share of the window and
      // the box by the ratio of its sides.
      if (!(v[0] > 0 && v[1] > 0)) lines.Fail("SCALE の図の大きさが正しくありません");
      if (!(v[4] > v[2] && v[3] > v[5])) lines.Fail("SCALE の表示範囲が正しくありません");
    }
    picture.Records.push_back(std::move(r));
  }
  if (picture.Records.empty()) throw textfile::FileError(lines.Label(), 0, "報告図のレコードがありません");
  return picture;
}

std::vector<PictureRecord> ReadPictureRecords(textfile::LineSource& lines) {
  std::vector<PictureRecord> records;
  while (!lines.Eof()) records.push_back(ReadValues(lines, ReadKind(lines)));
  return records;
}

ReportPicture ReadReportPicture(const std::string& path) {
  textfile::LineSource lines = textfile::LineSource::Open(path);
  return ReadReportPicture(lines);
}

}  // namespace report
