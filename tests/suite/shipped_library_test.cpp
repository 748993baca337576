// What a fresh installation offers: the section library of standard rolled
// steel shapes that the section program made and registered at build time,
// checked against the closed forms of its shapes, offered by the frame's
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

// Area and second moment about the horizontal centroidal axis of the
// piece of a rounded corner that a quarter circle of radius r leaves of the
// r x r square whose lower edge is at y0 above the axis (the disc's centre
// on that edge): the spandrel that a rounded outer corner cuts away and a
// root fillet adds.
struct AreaInertia {
  double a = 0, i = 0;
};
AreaInertia Spandrel(double y0, double r) {
  const double squareA = r * r, squareI = r * r * r * r / 12 + squareA * std::pow(y0 + r / 2, 2);
  const double discA = kPi * r * r / 4, arm = 4 * r / (3 * kPi);
  const double discI = kPi * std::pow(r, 4) / 16 - discA * arm * arm + discA * std::pow(y0 + arm, 2);
  return {squareA - discA, squareI - discI};
}

// Closed forms, mm2 and mm4 about the axis of bending in the depth.
AreaInertia HShape(double h, double b, double tw, double tf, double r) {
  const AreaInertia f = Spandrel(h / 2 - tf - r, r);
  return {2 * b * tf + (h - 2 * tf) * tw + 4 * f.a,
          b * h * h * h / 12 - (b - tw) * std::pow(h - 2 * tf, 3) / 12 + 4 * f.i};
}
AreaInertia RoundedRectangle(double a, double b, double r) {
  const AreaInertia c = Spandrel(a / 2 - r, r);
  return {a * b - 4 * c.a, b * a * a * a / 12 - 4 * c.i};
}
AreaInertia Tube(double a, double b, double t) {
  const AreaInertia outer = RoundedRectangle(a, b, 2 * t), inner = RoundedRectangle(a - 2 * t, b - 2 * t, t);
  return {outer.a - inner.a, outer.i - inner.i};
}
AreaInertia Pipe(double d, double t) {
  const double di = d - 2 * t;
  return {kPi / 4 * (d * d - di * di), kPi / 64 * (std::pow(d, 4) - std::pow(di, 4))};
}

// The shipped library as a program finds it: the section folders of the
// program folder's path file.
std::vector<std::string> ShippedSectionFolders(const testsupport::TempFolder& work) {
  const program_files::ZairyoPathList list =
      program_files::ReadZairyoPath(testsupport::ProgramDir(), work.Path().string(), [](const platform::MsgShown&) { return true; });
  return list.ZairyoDirs;
}

TEST(ShippedLibrary, EveryRolledSizeIsRegisteredWithTheClosedFormsOfItsShape) {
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
  int checked = 0;
  for (const RolledSize& s : sizes) {
    const std::string kind = ShapeNameOf(s);
    const std::string size = SizeTextOf(s);
    ++counts[kind];
    const sections::SectionSizeRow* row = nullptr;
    for (const sections::SectionSizeRow& r : rows[kind])
      if (r.Name == size) row = &r;
    ASSERT_NE(row, nullptr) << kind << " " << size;
    const double A = row->Values[0], Iy = row->Values[1], Iz = row->Values[2], J = row->Values[6];
    // Every property the programs read is there, the torsion ones too.
    for (double v : row->Values) EXPECT_GT(v, 0) << kind << " " << size;
    const std::vector<double>& d = s.dims;
    // The closed form of the shape, and the area of its rounded pieces: the
    // calculation takes an arc as chords (at the finest division the tool
    // asks for, four to six to a fillet's quarter turn), which misses up to
    // a tenth of a rounded piece (and two parts in a thousand of the second
    // moment), and a circle as a polygon of many sides,
    // within a part in ten thousand of its area and second moment.
    std::optional<AreaInertia> exact;
    double rounded = 0;
    if (s.kind == "H") {
      exact = HShape(d[0], d[1], d[2], d[3], d[4]);
      rounded = 4 * Spandrel(0, d[4]).a;
    }
    if (s.kind == "P") exact = Pipe(d[0], d[1]);
    if (s.kind == "S") {
      exact = Tube(d[0], d[1], d[2]);
      rounded = 4 * (Spandrel(0, 2 * d[2]).a + Spandrel(0, d[2]).a);
    }
    if (exact) {
      EXPECT_NEAR(A, exact->a, rounded > 0 ? 0.1 * rounded : 1e-4 * A) << size;
      EXPECT_NEAR(Iy / exact->i, 1, rounded > 0 ? 2e-3 : 5e-4) << size;
      ++checked;
    }
    if (s.kind == "P") {
      // The torsion of a pipe is its polar moment; the finite elements come
      // within a part in ten thousand of the polygon's.
      EXPECT_NEAR(Iz / Iy, 1, 1e-9) << size;
      EXPECT_NEAR(J / (2 * Iy), 1, 1e-4) << size;
    }
    if (s.kind == "L") {
      // An angle: the plates with the root fillet's spandrel.
      const double t = d[2], r = d[3];
      EXPECT_NEAR(A, (d[0] + d[1] - t) * t + Spandrel(0, r).a, 0.1 * Spandrel(0, r).a) << size;
      // The smallest radius of gyration is the principal one, below both
      // axis radii.
      EXPECT_LT(row->Values[3], std::sqrt(std::min(Iy, Iz) / A)) << size;
    }
  }
  EXPECT_GT(checked, 30);
  for (const auto& [kind, n] : counts) EXPECT_EQ(rows[kind].size(), static_cast<std::size_t>(n)) << kind;
}

TEST(ShippedLibrary, TheFrameAndTheBeamOfferTheShapesWithTheirDrawings) {
  testsupport::TempFolder work("shipped_library_lists");
  // The frame's reader on the session's folders, as its start-up fills them.
  frame::FrameDoc doc;
  doc.Zairyo = program_files::ReadZairyoPath(testsupport::ProgramDir(), work.Path().string(),
                                             [](const platform::MsgShown&) { return true; });
  EXPECT_TRUE(frame::ReadZaiCsvList(doc).empty());
  // The beam reads the same folders through the common reader.
  std::vector<std::string> skipped;
  const sections::SectionLibrary beamLib = sections::ReadZaiCsvList(ShippedSectionFolders(work), skipped);
  EXPECT_EQ(doc.SecLib, beamLib);
  std::vector<std::string> names;
  for (const sections::SectionListEntry& e : doc.SecLib.Entries) names.push_back(e.Name);
  // The built-in shapes first by their keys, then the rolled shapes, the
  // arbitrary section last.
  const std::vector<std::string> expected = {"鋼管",   "丸鋼",       "平鋼",         "H形鋼", "I形鋼",
                                             "溝形鋼", "等辺山形鋼", "不等辺山形鋼", "円形鋼管", "角形鋼管", "任意"};
  EXPECT_EQ(names, expected);
  // Each rolled shape's display drawing is read by the pictures' reader: a
  // closed outline filling the unit square along its longer side.
  for (const sections::SectionListEntry& e : doc.SecLib.Entries) {
    // The built-in shapes' tables hold dimensions and have no drawing.
    if (e.File.empty() || sections::BuiltInShapeOf(e.Name) != sections::BuiltInShape::None) continue;
    const fs::path dxf = fs::path(doc.Zairyo.ZairyoDirs[std::stoul(e.Folder)]) / fs::path(e.File).replace_extension(".dxf");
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
