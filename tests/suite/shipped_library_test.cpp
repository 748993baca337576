// What a fresh installation offers: the section library of standard rolled
// steel shapes that the section program made and registered at build time,
// checked against the exact outlines of its shapes, offered by the frame's
// and the beam's readers through the path file of the program folder, with
// its display drawings; and the grades of the shipped grade file in both
// programs' grade lists.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "beam/input/material_commands.h"
#include "common/basic/number_text.h"
#include "common/grades/grade_file.h"
#include "common/program_files/path_files.h"
#include "common/sections/builtin_shapes.h"
#include "common/sections/section_library_lists.h"
#include "common/sections/section_outline_dxf.h"
#include "common/sections/section_sizes.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/input/material_grades.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
constexpr double kPi = std::numbers::pi;

// One row of the dimension table the library was made from.
struct RolledSize {
  std::string kind;
  std::vector<double> dims;
  std::vector<std::string> texts;
};

std::vector<RolledSize> RolledSizes() {
  std::ifstream in(testsupport::SourceDir() + "/tools/rolled_steel_sizes.csv", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<RolledSize> sizes;
  for (const std::string& line : textfile::SplitLines(bytes)) {
    if (line.empty() || line[0] == '#') continue;
    const text::SplitFields f = text::SplitToArray(line, ",");
    RolledSize s;
    s.kind = f[1];
    for (int i = 2; i <= 30 && !f[i].empty(); ++i) {
      s.texts.push_back(f[i]);
      s.dims.push_back(basic::Val(f[i]));
    }
    sizes.push_back(s);
  }
  return sizes;
}

// The shape name a size is listed under, and its size text.
std::string ShapeNameOf(const RolledSize& s) {
  if (s.kind == "H") return "H形鋼";
  if (s.kind == "I") return "I形鋼";
  if (s.kind == "C") return "溝形鋼";
  if (s.kind == "L") return s.dims[0] == s.dims[1] ? "等辺山形鋼" : "不等辺山形鋼";
  if (s.kind == "P") return "円形鋼管";
  return "角形鋼管";
}
std::string SizeTextOf(const RolledSize& s) {
  if (s.kind == "P") return "φ" + s.texts[0] + "xt" + s.texts[1];
  std::string text;
  const std::size_t n = s.kind == "L" || s.kind == "S" ? 3 : 4;
  for (std::size_t i = 0; i < n; ++i) text += (i ? "x" : "") + s.texts[i];
  return text;
}

// The exact outline of a shape as pieces of material added or taken away:
// rectangles and quarter discs, each with its own centroidal moments, put
// together with the parallel-axis shifts. Independent of the program's
// line integral: the fillets and rounded corners are the true arcs.
struct Piece {
  double a = 0, cx = 0, cy = 0;     // area and centroid
  double ixx = 0, iyy = 0, ixy = 0; // about its own centroid: of (y - cy)^2, (x - cx)^2, (x - cx)(y - cy)
};
Piece Rect(double x0, double y0, double x1, double y1) {
  const double w = x1 - x0, h = y1 - y0;
  return {w * h, (x0 + x1) / 2, (y0 + y1) / 2, w * h * h * h / 12, h * w * w * w / 12, 0};
}
Piece Disc(double cx, double cy, double r) {
  return {kPi * r * r, cx, cy, kPi * std::pow(r, 4) / 4, kPi * std::pow(r, 4) / 4, 0};
}
// The quarter of the disc about (cx, cy) that lies towards (qx, qy), each
// +1 or -1.
Piece QuarterDisc(double cx, double cy, double r, double qx, double qy) {
  const double arm = 4 * r / (3 * kPi), r4 = std::pow(r, 4);
  const double own = (kPi / 16 - 4 / (9 * kPi)) * r4;
  return {kPi * r * r / 4, cx + qx * arm, cy + qy * arm, own, own, qx * qy * (1.0 / 8 - 4 / (9 * kPi)) * r4};
}

class ExactOutline {
 public:
  ExactOutline& Add(const Piece& p, double sign = 1) {
    pieces_.push_back({p, sign});
    return *this;
  }
  // The spandrel of a corner at (px, py): the r x r square from the corner
  // towards (qx, qy) less the quarter disc of the arc tangent to both of
  // the corner's sides. A root fillet adds it, a rounded outer corner takes
  // it away.
  ExactOutline& Spandrel(double px, double py, double r, double qx, double qy, double sign) {
    Add(Rect(std::min(px, px + qx * r), std::min(py, py + qy * r), std::max(px, px + qx * r), std::max(py, py + qy * r)), sign);
    return Add(QuarterDisc(px + qx * r, py + qy * r, r, -qx, -qy), -sign);
  }
  // A rounded rectangle, its corners of radius r.
  ExactOutline& RoundedRect(double x0, double y0, double x1, double y1, double r, double sign) {
    Add(Rect(x0, y0, x1, y1), sign);
    Spandrel(x0, y0, r, 1, 1, -sign).Spandrel(x1, y0, r, -1, 1, -sign);
    return Spandrel(x1, y1, r, -1, -1, -sign).Spandrel(x0, y1, r, 1, -1, -sign);
  }

  // The properties the library holds of it, given the outline's extent.
  struct Values {
    double A, IyB, IzB, iv, ZyB, ZzB;
  };
  Values Of(double xMin, double yMin, double xMax, double yMax) const {
    double a = 0, sx = 0, sy = 0;
    for (const auto& [p, sign] : pieces_) {
      a += sign * p.a;
      sx += sign * p.a * p.cx;
      sy += sign * p.a * p.cy;
    }
    const double cx = sx / a, cy = sy / a;
    double ixx = 0, iyy = 0, ixy = 0;
    for (const auto& [p, sign] : pieces_) {
      ixx += sign * (p.ixx + p.a * (p.cy - cy) * (p.cy - cy));
      iyy += sign * (p.iyy + p.a * (p.cx - cx) * (p.cx - cx));
      ixy += sign * (p.ixy + p.a * (p.cx - cx) * (p.cy - cy));
    }
    const double iMin = (ixx + iyy) / 2 - std::sqrt((ixx - iyy) * (ixx - iyy) / 4 + ixy * ixy);
    return {a, ixx, iyy, std::sqrt(iMin / a), ixx / std::max(cy - yMin, yMax - cy), iyy / std::max(cx - xMin, xMax - cx)};
  }

 private:
  std::vector<std::pair<Piece, double>> pieces_;
};

// The library's values of a rolled size from its dimensions, laid out as
// the dimension table's comment says.
ExactOutline::Values ExactValuesOf(const RolledSize& s) {
  const std::vector<double>& d = s.dims;
  ExactOutline o;
  if (s.kind == "H" || s.kind == "I" || s.kind == "C") {
    const double h = d[0], b = d[1], tw = d[2], tf = d[3], r = d[4];
    o.Add(Rect(0, 0, b, tf)).Add(Rect(0, h - tf, b, h));
    if (s.kind == "C") {
      o.Add(Rect(0, tf, tw, h - tf)).Spandrel(tw, tf, r, 1, 1, 1).Spandrel(tw, h - tf, r, 1, -1, 1);
    } else {
      const double wl = (b - tw) / 2, wr = (b + tw) / 2;
      o.Add(Rect(wl, tf, wr, h - tf));
      o.Spandrel(wr, tf, r, 1, 1, 1).Spandrel(wl, tf, r, -1, 1, 1);
      o.Spandrel(wr, h - tf, r, 1, -1, 1).Spandrel(wl, h - tf, r, -1, -1, 1);
    }
    return o.Of(0, 0, b, h);
  }
  if (s.kind == "L") {
    const double a = d[0], b = d[1], t = d[2], r = d[3];
    o.Add(Rect(0, 0, b, t)).Add(Rect(0, t, t, a)).Spandrel(t, t, r, 1, 1, 1);
    return o.Of(0, 0, b, a);
  }
  if (s.kind == "P") {
    const double ro = d[0] / 2, ri = ro - d[1];
    o.Add(Disc(0, 0, ro)).Add(Disc(0, 0, ri), -1);
    return o.Of(-ro, -ro, ro, ro);
  }
  const double a = d[0], b = d[1], t = d[2];
  o.RoundedRect(0, 0, b, a, 2 * t, 1).RoundedRect(t, t, b - t, a - t, t, -1);
  return o.Of(0, 0, b, a);
}

// The shipped library as a program finds it: the section folders of the
// program folder's path file.
std::vector<std::string> ShippedSectionFolders(const testsupport::TempFolder& work) {
  const program_files::ZairyoPathList list =
      program_files::ReadZairyoPath(testsupport::ProgramDir(), work.Path().string(), [](const platform::MsgShown&) { return true; });
  return list.ZairyoDirs;
}

TEST(ShippedLibrary, EveryRolledSizeIsRegisteredWithEveryProperty) {
  testsupport::TempFolder work("shipped_library");
  const std::vector<std::string> folders = ShippedSectionFolders(work);
  ASSERT_FALSE(folders.empty());
  std::vector<std::string> skipped;
  const sections::SectionLibrary lib = sections::ReadZaiCsvList(folders, skipped);
  EXPECT_TRUE(skipped.empty());
  std::map<std::string, std::vector<sections::SectionSizeRow>> rows;
  for (const sections::SectionListEntry& e : lib.Entries) {
    if (e.File.empty()) continue;
    const std::string path = folders[static_cast<std::size_t>(std::stoi(e.Folder))] + "/" + e.File;
    rows[e.Name] = sections::ReadSectionSizes(path, 2000, sections::SectionSizeRules::Checked);
  }
  for (const char* kind : {"H形鋼", "I形鋼", "溝形鋼", "等辺山形鋼", "不等辺山形鋼", "円形鋼管", "角形鋼管"})
    EXPECT_TRUE(rows.contains(kind)) << kind;

  const std::vector<RolledSize> sizes = RolledSizes();
  std::map<std::string, int> counts;
  for (const RolledSize& s : sizes) {
    const std::string kind = ShapeNameOf(s);
    const std::string size = SizeTextOf(s);
    ++counts[kind];
    const sections::SectionSizeRow* row = nullptr;
    for (const sections::SectionSizeRow& r : rows[kind])
      if (r.Name == size) row = &r;
    ASSERT_NE(row, nullptr) << kind << " " << size;
    const double Iy = row->Values[1], Iz = row->Values[2], J = row->Values[6];
    // Every property the programs read is there, the torsion ones too.
    for (double v : row->Values) EXPECT_GT(v, 0) << kind << " " << size;
    if (s.kind == "P") {
      // The torsion constant of a pipe is its polar moment; the finite
      // elements take the circles as polygons of many sides.
      const double D = s.dims[0], d = D - 2 * s.dims[1];
      EXPECT_NEAR(J / (kPi / 32 * (std::pow(D, 4) - std::pow(d, 4))), 1, 1e-3) << size;
      EXPECT_NEAR(Iz / Iy, 1, 1e-12) << size;
    }
  }
  for (const auto& [kind, n] : counts) EXPECT_EQ(rows[kind].size(), static_cast<std::size_t>(n)) << kind;
}

// The area, second moments, smallest radius of gyration and moduli of every
// rolled size are those of its exact outline, fillets and rounded corners
// as the arcs they are, to the digits the library holds.
TEST(ShippedLibrary, ThePropertiesAreThoseOfTheExactOutline) {
  testsupport::TempFolder work("shipped_library_exact");
  const std::vector<std::string> folders = ShippedSectionFolders(work);
  std::vector<std::string> skipped;
  const sections::SectionLibrary lib = sections::ReadZaiCsvList(folders, skipped);
  std::map<std::string, std::vector<sections::SectionSizeRow>> rows;
  for (const sections::SectionListEntry& e : lib.Entries) {
    if (e.File.empty()) continue;
    const std::string path = folders[static_cast<std::size_t>(std::stoi(e.Folder))] + "/" + e.File;
    rows[e.Name] = sections::ReadSectionSizes(path, 2000, sections::SectionSizeRules::Checked);
  }
  std::map<std::string, int> checked;
  for (const RolledSize& s : RolledSizes()) {
    const std::string size = SizeTextOf(s);
    const sections::SectionSizeRow* row = nullptr;
    for (const sections::SectionSizeRow& r : rows[ShapeNameOf(s)])
      if (r.Name == size) row = &r;
    ASSERT_NE(row, nullptr) << size;
    const ExactOutline::Values exact = ExactValuesOf(s);
    const double want[] = {exact.A, exact.IyB, exact.IzB, exact.iv, exact.ZyB, exact.ZzB};
    const char* names[] = {"A", "IyB", "IzB", "iv", "ZyB", "ZzB"};
    for (std::size_t k = 0; k < std::size(want); ++k)
      EXPECT_NEAR(row->Values[k] / want[k], 1, 1e-9) << s.kind << " " << size << " " << names[k];
    ++checked[s.kind];
  }
  // Every kind of the table, the unsymmetric angles among them.
  for (const char* kind : {"H", "I", "C", "L", "P", "S"}) EXPECT_GT(checked[kind], 0) << kind;
}

TEST(ShippedLibrary, TheFrameAndTheBeamOfferTheShapesWithTheirDrawings) {
  testsupport::TempFolder work("shipped_library_lists");
  // The frame's reader on the session's folders, as its start-up fills them.
  frame::FrameDoc doc;
  doc.Session.Zairyo = program_files::ReadZairyoPath(testsupport::ProgramDir(), work.Path().string(),
                                             [](const platform::MsgShown&) { return true; });
  EXPECT_TRUE(frame::ReadZaiCsvList(doc.Session).empty());
  // The beam reads the same folders through the common reader.
  std::vector<std::string> skipped;
  const sections::SectionLibrary beamLib = sections::ReadZaiCsvList(ShippedSectionFolders(work), skipped);
  EXPECT_EQ(doc.Session.SecLib, beamLib);
  std::vector<std::string> names;
  for (const sections::SectionListEntry& e : doc.Session.SecLib.Entries) names.push_back(e.Name);
  // The built-in shapes first by their keys, then the rolled shapes, the
  // arbitrary section last.
  const std::vector<std::string> expected = {"鋼管",   "丸鋼",       "平鋼",         "H形鋼", "I形鋼",
                                             "溝形鋼", "等辺山形鋼", "不等辺山形鋼", "円形鋼管", "角形鋼管", "任意"};
  EXPECT_EQ(names, expected);
  // Each rolled shape's display drawing is read by the pictures' reader: a
  // closed outline filling the unit square along its longer side.
  for (const sections::SectionListEntry& e : doc.Session.SecLib.Entries) {
    // The built-in shapes' tables hold dimensions and have no drawing.
    if (e.File.empty() || sections::BuiltInShapeOf(e.Name) != sections::BuiltInShape::None) continue;
    const fs::path dxf = fs::path(doc.Session.Zairyo.ZairyoDirs[std::stoul(e.Folder)]) / fs::path(e.File).replace_extension(".dxf");
    const std::vector<sections::OutlineSegment> segs = sections::ReadOutlineSegments(dxf.string());
    ASSERT_GE(segs.size(), 4u) << dxf;
    double lo = 1e9, hi = -1e9;
    for (const sections::OutlineSegment& s : segs)
      for (double v : {s.X1, s.Y1, s.X2, s.Y2}) lo = std::min(lo, v), hi = std::max(hi, v);
    EXPECT_NEAR(lo, -1, 1e-6) << dxf;
    EXPECT_NEAR(hi, 1, 1e-6) << dxf;
    // The shape's picture shows its outline in black over the grey marks.
    const QImage picture(QString::fromStdString((dxf.parent_path() / fs::path(e.File).replace_extension(".bmp")).string()));
    ASSERT_FALSE(picture.isNull()) << e.File;
    int black = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) black += picture.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    EXPECT_GT(black, 150) << e.File;
  }
}

TEST(ShippedLibrary, TheShippedGradesAreInTheFramesAndTheBeamsGradeLists) {
  testsupport::TempFolder work("shipped_grades");
  const program_files::ZaisituPathList list = program_files::ReadZaisituPath(
      testsupport::ProgramDir(), work.Path().string(), "", [](const platform::MsgShown&) { return true; });
  ASSERT_FALSE(list.ZaisituFiles.empty());
  const std::string path = list.ZaisituFiles[static_cast<std::size_t>(list.SelectedIndex)];
  const grades::GradeFile file = grades::ReadGradeFile(path, grades::GradeFileRules::Checked);
  ASSERT_FALSE(file.Groups.empty());
  std::vector<std::string> names;
  for (const grades::GradeEntry& g : file.Groups[0].Grades) names.push_back(g.Name);
  for (const char* common : {"SS400", "SM490A", "SN400B", "SN490B", "STK400", "STKR400", "STKN490B"})
    EXPECT_NE(std::find(names.begin(), names.end(), common), names.end()) << common;

  const frame::GradeFileRead frameRead = frame::ReadGradeFileChecked(path);
  EXPECT_TRUE(frameRead.Faults.empty());
  const beam::MatGradeTable beamRead = beam::ReadBeamGradeFile(path);
  ASSERT_EQ(frameRead.Groups.Groups.size(), file.Groups.size());
  ASSERT_EQ(beamRead.Groups.size(), file.Groups.size());
  const std::vector<std::string> beamItems = beam::GradeListItems(beamRead.Groups[0]);
  for (std::size_t i = 0; i < file.Groups[0].Grades.size(); ++i) {
    const grades::GradeEntry& g = file.Groups[0].Grades[i];
    EXPECT_NE(frameRead.Groups.Groups[0].Grades[i].Grade.find(g.Name), std::string::npos) << g.Name;
    EXPECT_EQ(beamItems[i], g.ListText);
    EXPECT_EQ(beamRead.Groups[0].Grades[i].Strengths, g.Strengths);
  }
}

}  // namespace
