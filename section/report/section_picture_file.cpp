/*
 * Turns a section's outline into drawing records, and those records into the lines of a picture
 * file and back. SectionPictureOf checks the shape and fills the records through Writer;
 * SectionPictureLines puts the header in front as a SCALE record. ReadSectionPicture takes it off
 * again, so both must keep the same order of the six header values.
 */
#include "section/report/section_picture_file.h"

#include <cmath>
#include <stdexcept>

#include "common/geometry/plane_geometry.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"

namespace section {
namespace {

using report::PictureRecord;
using K = report::PictureRecordKind;

constexpr double kShortest = 0.0001;  // mm: shorter elements leave no record

// Fills Values from index 0 in the order given; the list must fit into Values, and the longest one
// here is the six of SCALE.
PictureRecord Record(K kind, std::initializer_list<double> values) {
  PictureRecord r;
  r.Kind = kind;
  std::size_t i = 0;
  for (double v : values) r.Values[i++] = v;
  return r;
}

class Writer {
 public:
  explicit Writer(std::vector<PictureRecord>& out) : out_(out) {}
  void Pen(int colour) { out_.push_back(Record(K::PenColor, {static_cast<double>(colour)})); }
  void Width(int width) { out_.push_back(Record(K::PenWidth, {static_cast<double>(width)})); }
  void Line(double x1, double y1, double x2, double y2) {
    if (std::hypot(x2 - x1, y2 - y1) >= kShortest) out_.push_back(Record(K::Line, {x1, y1, x2, y2}));
  }
  // The radius comes from the first end point alone; the second gives only its direction. Centre
  // (10, 10) with ends (15, 10) and (10, 15) gives radius 5 and directions 0 and 90.
  void Arc(const ShapeArc& a) {
    const double r = std::hypot(a.x1 - a.cx, a.y1 - a.cy);
    // Written as a negation so that a NaN radius is dropped too.
    if (!(r >= kShortest)) return;
    out_.push_back(Record(K::Arc, {a.cx, a.cy, r, geometry::GetAngleXY2(a.x1 - a.cx, a.y1 - a.cy),
                                   geometry::GetAngleXY2(a.x2 - a.cx, a.y2 - a.cy)}));
  }
  void Circle(const ShapeCircle& c) {
    if (c.r >= kShortest) out_.push_back(Record(K::Circle, {c.cx, c.cy, c.r}));
  }

 private:
  std::vector<PictureRecord>& out_;
};

// Never returns, so the code after each check in ReadSectionPicture may rely on what was checked.
[[noreturn]] void Refuse(const std::string& path, const std::string& cause) {
  throw textfile::FileError(path, 0, cause);
}

}  // namespace

SectionPicture SectionPictureOf(const ShapeElemTable& shape, const std::optional<std::pair<double, double>>& centroid,
                                double pictureWidth, double pictureHeight) {
  const ShapeExtent& e = shape.Extent;
  // An extent with equal limits passes, so a single horizontal line has a picture; the negated
  // comparisons also refuse NaN limits.
  if (shape.Empty() || !(e.XMax >= e.XMin) || !(e.YMax >= e.YMin))
    throw std::invalid_argument("the section has no shape to draw");
  if (!(pictureWidth > 0) || !(pictureHeight > 0)) throw std::invalid_argument("the main picture has no area");
  SectionPicture p;
  p.Header = {pictureHeight, pictureWidth, e.XMin, e.XMax, e.YMin, e.YMax};
  Writer w(p.Records);
  w.Pen(kOutlinePen);
  w.Width(1);
  // The element tables count from 1, so the loops run up to and including the count.
  for (int i = 1; i <= shape.LineCount; ++i) {
    const ShapeLine& l = shape.Lines[i];
    w.Line(l.x1, l.y1, l.x2, l.y2);
  }
  for (int i = 1; i <= shape.ArcCount; ++i) w.Arc(shape.Arcs[i]);
  for (int i = 1; i <= shape.CircleCount; ++i) w.Circle(shape.Circles[i]);
  // A centroid at (50, 30) gives strokes from 48 to 52 in x and from 28 to 32 in y.
  if (centroid) {
    const auto [cx, cy] = *centroid;
    w.Pen(kCentroidPen);
    w.Line(cx - 2, cy, cx + 2, cy);
    w.Line(cx, cy - 2, cx, cy + 2);
    w.Pen(kOutlinePen);
  }
  return p;
}

std::vector<std::string> SectionPictureLines(const SectionPicture& picture) {
  const SectionPictureHeader& h = picture.Header;
  report::ReportPicture all;
  all.Records.push_back(Record(K::Scale, {h.PictureHeight, h.PictureWidth, h.XMin, h.XMax, h.YMin, h.YMax}));
  all.Records.insert(all.Records.end(), picture.Records.begin(), picture.Records.end());
  return report::ReportPictureLines(all);
}

void WriteSectionPicture(const std::string& path, const SectionPicture& picture) {
  textfile::WriteLines(path, SectionPictureLines(picture));
}

SectionPicture ReadSectionPicture(const std::string& path) {
  textfile::LineSource lines = textfile::LineSource::Open(path);
  std::vector<PictureRecord> records = report::ReadPictureRecords(lines);
  if (records.empty() || records.front().Kind != K::Scale) Refuse(path, "図のファイルが SCALE レコードで始まっていません");
  const auto& v = records.front().Values;
  SectionPicture p;
  p.Header = {v[0], v[1], v[2], v[3], v[4], v[5]};
  if (!(p.Header.PictureHeight > 0 && p.Header.PictureWidth > 0)) Refuse(path, "SCALE の図の大きさが正しくありません");
  if (!(p.Header.XMax >= p.Header.XMin && p.Header.YMax >= p.Header.YMin))
    Refuse(path, "SCALE の形状の範囲が正しくありません");
  // Record 0 became the header; a second SCALE further on is refused like any other kind not
  // listed.
  for (std::size_t i = 1; i < records.size(); ++i) {
    const K k = records[i].Kind;
    if (k != K::PenColor && k != K::PenWidth && k != K::Line && k != K::Arc && k != K::Circle)
      Refuse(path, std::string("図のファイルに ") + std::string(report::Keyword(k)) + " レコードがあります");
    p.Records.push_back(std::move(records[i]));
  }
  return p;
}

}  // namespace section
