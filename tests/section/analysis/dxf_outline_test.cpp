// The DXF outline import: strict pairs (a value "0", "8" or "10" is never a
// code), polylines closed by their flag, layers, the move to the origin,
// rounding to the internal unit, and drawings that end early or hold a flag
// that is no int refused at their line.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "common/env/app_env.h"
#include "common/textfile/text_file.h"
#include "platform/core/environment.h"
#include "section/analysis/dxf_import_command.h"
#include "section/analysis/dxf_outline.h"
#include "section/files/section_undo_files.h"
#include "section/analysis/section_properties.h"
#include "section/analysis/shape_topology.h"
#include "section/document/section_doc.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace section {
namespace {

// A drawing of the given entity pairs (code, value, code, value, ...).
std::string Drawing(const std::vector<std::string>& entityPairs, bool withEnd = true) {
  std::string t = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
  for (const std::string& s : entityPairs) t += s + "\r\n";
  if (withEnd) t += "0\r\nENDSEC\r\n0\r\nEOF\r\n";
  return t;
}

std::vector<std::string> LwSquare(const std::string& layer, const std::string& flag, double size = 10) {
  const std::string s = std::to_string(size);
  return {"0", "LWPOLYLINE", "8", layer, "90", "4", "70", flag, "10", "0", "20", "0", "10", s, "20", "0",
          "10", s, "20", s, "10", "0", "20", s};
}

TEST(DxfOutline, PolylineClosedByItsFlagOnly) {
  DxfOutline d = ReadDxfOutline(Drawing(LwSquare("0", "1")), "a.dxf", "");
  EXPECT_EQ(d.shape.lines.size(), 4u);
  // The largest int is still a flag (not 1: the polyline stays open).
  EXPECT_EQ(ReadDxfOutline(Drawing(LwSquare("0", "2147483647")), "a.dxf", "").shape.lines.size(), 3u);
  EXPECT_EQ(TraceOutline(d.shape, 0.001).check.fault, OutlineFault::None);
  d = ReadDxfOutline(Drawing(LwSquare("0", "129")), "a.dxf", "");
  EXPECT_EQ(d.shape.lines.size(), 3u);
  EXPECT_EQ(TraceOutline(d.shape, 0.001).check.fault, OutlineFault::OpenEnd);
}

TEST(DxfOutline, ValuesThatLookLikeCodesStayValues) {
  // A layer named "8", a coordinate "10" and one written "0": each is the
  // value of its pair.
  const std::vector<std::string> e = {"0", "LINE", "8", "8", "10", "10", "20", "0", "11", "0", "21", "10"};
  const DxfOutline d = ReadDxfOutline(Drawing(e), "a.dxf", "8");
  ASSERT_EQ(d.shape.lines.size(), 1u);
  EXPECT_EQ(d.shape.lines[0].x1, 10);
  EXPECT_EQ(d.shape.lines[0].y1, 0);
  EXPECT_EQ(d.shape.lines[0].x2, 0);
  EXPECT_EQ(d.shape.lines[0].y2, 10);
  EXPECT_EQ(ScanDxfLayers(Drawing(e), "a.dxf").layers, std::vector<std::string>{"8"});
}

TEST(DxfOutline, LayersArcsCirclesAndPolylines) {
  std::vector<std::string> e = {"0", "LINE", "8", "A", "10", "0", "20", "0", "11", "5", "21", "0",
                                "0", "LINE", "8", "B", "10", "5", "20", "0", "11", "5", "21", "5",
                                "0", "ARC", "8", "B", "10", "1", "20", "2", "40", "3", "50", "0", "51", "90",
                                "0", "CIRCLE", "8", "C", "10", "7", "20", "8", "40", "2.5",
                                "0", "INSERT", "8", "D", "2", "BLOCK1", "10", "0", "20", "0",
                                "0", "POLYLINE", "8", "P", "66", "1", "70", "1", "10", "0", "20", "0",
                                "0", "VERTEX", "8", "P", "10", "0", "20", "0",
                                "0", "VERTEX", "8", "P", "10", "4", "20", "0",
                                "0", "VERTEX", "8", "P", "42", "0.5", "10", "4", "20", "3",
                                "0", "SEQEND", "8", "P"};
  const DxfLayerScan scan = ScanDxfLayers(Drawing(e), "a.dxf");
  EXPECT_EQ(scan.layers, (std::vector<std::string>{"A", "B", "C", "P"}));
  EXPECT_TRUE(scan.insertFound);
  EXPECT_EQ(ReadDxfOutline(Drawing(e), "a.dxf", "A").shape.lines.size(), 1u);
  const DxfOutline all = ReadDxfOutline(Drawing(e), "a.dxf", "");
  EXPECT_EQ(all.shape.lines.size(), 2u + 3u);  // the polyline's two sides, straight, and its closing side
  ASSERT_EQ(all.shape.arcs.size(), 1u);
  EXPECT_EQ(all.shape.arcs[0].ang1, 0);
  EXPECT_EQ(all.shape.arcs[0].ang2, 90);
  EXPECT_EQ(all.shape.arcs[0].r, 3);
  ASSERT_EQ(all.shape.circles.size(), 1u);
  EXPECT_EQ(all.shape.circles[0].r, 2.5);
  const DxfOutline p = ReadDxfOutline(Drawing(e), "a.dxf", "P");
  ASSERT_EQ(p.shape.lines.size(), 3u);
  EXPECT_EQ(p.shape.lines[1].x2, 4);
  EXPECT_EQ(p.shape.lines[1].y2, 3);
  EXPECT_EQ(ReadDxfOutline(Drawing(e), "a.dxf", "none").shape.lines.size(), 0u);
}

TEST(DxfOutline, MovedToTheOriginAndRoundedToTheInternalUnit) {
  DxfOutline d = ReadDxfOutline(Drawing(LwSquare("0", "1", 20000)), "a.dxf", "");
  EXPECT_FALSE(d.moved);  // it starts at the origin
  std::vector<std::string> far = {"0", "LINE", "8", "0", "10", "20000", "20", "30000", "11", "20012.3456789",
                                  "21", "30000"};
  d = ReadDxfOutline(Drawing(far), "a.dxf", "");
  EXPECT_TRUE(d.moved);
  EXPECT_EQ(d.shape.lines[0].x1, 0);
  EXPECT_EQ(d.shape.lines[0].y1, 0);
  EXPECT_NEAR(d.shape.lines[0].x2, 12.34568, 1e-12);
  std::vector<std::string> wide = {"0", "LINE", "8", "0", "10", "-5", "20", "0", "11", "30000", "21", "100"};
  EXPECT_FALSE(ReadDxfOutline(Drawing(wide), "a.dxf", "").moved);
}

TEST(DxfOutline, DrawingsThatEndEarlyAreRefusedAtTheirLine) {
  struct Case {
    const char* name;
    std::string text;
    int line;
  };
  const std::string cut = Drawing(LwSquare("0", "1"), false);
  const Case cases[] = {
      {"no ENDSEC", cut, 28},
      {"a code without its value", cut + "0\r\n", 30},
      {"a code that is no number", Drawing({"0", "LINE", "eight", "0"}), 7},
      {"a coordinate that is no number", Drawing({"0", "LINE", "8", "0", "10", "1,5"}), 10},
      {"a polyline without SEQEND", Drawing({"0", "POLYLINE", "8", "0", "0", "VERTEX", "10", "1", "20", "1"}), 16},
      // The polyline's flag (line 12) beyond the range of an int, or no
      // whole number.
      {"a flag beyond the integer range", Drawing(LwSquare("0", "1e20")), 12},
      {"a flag one beyond the largest int", Drawing(LwSquare("0", "2147483648")), 12},
      {"a flag that is no whole number", Drawing(LwSquare("0", "1.5")), 12},
      {"a POLYLINE's flag beyond the integer range", Drawing({"0", "POLYLINE", "8", "0", "70", "-3e9"}), 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadDxfOutline(c.text, "cut.dxf", "");
      ADD_FAILURE() << "read";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find("cut.dxf"), std::string::npos);
    }
  }
}

TEST(DxfOutline, ImportReplacesTheShape) {
  auto m = std::make_unique<SectionModel>();
  m->Shape.AddCircle(0, 0, 99);
  m->Mesh.GridNX = 4;
  m->Mesh.ElemCnt = 3;
  m->Result.Valid = true;
  ApplyDxfOutline(*m, ReadDxfOutline(Drawing(LwSquare("0", "1")), "a.dxf", ""));
  EXPECT_EQ(m->Shape.LineCount, 4);
  EXPECT_EQ(m->Shape.CircleCount, 0);
  EXPECT_EQ(m->Mesh.GridNX, 0);
  EXPECT_EQ(m->Mesh.ElemCnt, 0);
  EXPECT_FALSE(m->Result.Valid);
  RunTopologyPass(*m, 0);
  EXPECT_NEAR(m->Scan.KeijoArea, 100, 1e-9);
}

TEST(DxfOutline, ImportCommandRecordsAnUndoStepAndMarksTheChange) {
  testsupport::TempFolder dir("section_dxf_cmd");
  auto doc = std::make_unique<SectionDoc>();
  doc->Session.Paths.WorkDir = dir.Path().string();
  doc->Session.Process.ProcessId = platform::ProcessId();
  doc->Session.Process.TempPrefix = kSectionTempPrefix;
  doc->Session.Process.ProcessPrefix = kSectionTempPrefix + env::HexProcessId(doc->Session.Process.ProcessId);
  InitSectionUndo(doc->Session);
  doc->Model.Shape.AddCircle(0, 0, 5);
  EXPECT_FALSE(DxfImportAsks(doc->Session));
  doc->Session.DataChanged = true;
  EXPECT_TRUE(DxfImportAsks(doc->Session));
  doc->Session.DataChanged = false;

  const std::string good = (dir.Path() / "square.dxf").string();
  textfile::WriteTextFile(good, Drawing(LwSquare("0", "1")));
  DxfImportResult r = ImportDxfOutline(doc->Model, doc->Session, good, "");
  ASSERT_EQ(r.status, DxfImportStatus::Imported) << r.message;
  EXPECT_TRUE(doc->Session.DataChanged);
  EXPECT_EQ(doc->Model.Shape.LineCount, 4);
  EXPECT_EQ(doc->Session.ShapeErrState, 0);
  EXPECT_TRUE(undo::SetUndoRedoBtn(doc->Session.Undo).Undo);
  // Undo brings the circle back.
  const undo::UndoReplay back = SectionUndoRedo(doc->Model, doc->Session, doc->View.ViewState, "U", AdoptSteps{[](SectionModel&) {}, {}});
  ASSERT_TRUE(back.Done);
  undo::FinishUndoRedo(doc->Session.Undo);
  EXPECT_EQ(doc->Model.Shape.CircleCount, 1);
  EXPECT_EQ(doc->Model.Shape.LineCount, 0);

  // A layer without elements and a drawing cut short change nothing.
  doc->Session.DataChanged = false;
  r = ImportDxfOutline(doc->Model, doc->Session, good, "none");
  EXPECT_EQ(r.status, DxfImportStatus::NoElements);
  const std::string cut = (dir.Path() / "cut.dxf").string();
  textfile::WriteTextFile(cut, Drawing(LwSquare("0", "1"), false));
  r = ImportDxfOutline(doc->Model, doc->Session, cut, "");
  EXPECT_EQ(r.status, DxfImportStatus::Unreadable);
  EXPECT_NE(r.message.find("cut.dxf"), std::string::npos);
  EXPECT_EQ(doc->Model.Shape.CircleCount, 1);
  EXPECT_FALSE(doc->Session.DataChanged);

  // An open polyline: imported as drawn, the check's message, no finite
  // elements until it is repaired.
  const std::string open = (dir.Path() / "open.dxf").string();
  textfile::WriteTextFile(open, Drawing(LwSquare("0", "129")));
  r = ImportDxfOutline(doc->Model, doc->Session, open, "");
  EXPECT_EQ(r.status, DxfImportStatus::BadOutline);
  EXPECT_TRUE(r.warn);
  EXPECT_EQ(doc->Model.Shape.LineCount, 3);
  EXPECT_EQ(doc->Session.ShapeErrState, 1);
  EXPECT_TRUE(doc->Session.FemUnavailable);
}

TEST(DxfOutline, DrawingOfAnIndependentWriter) {
  // ezdxf (Debian's python3-ezdxf) writes the drawing in two DXF versions;
  // the import finds its layers, moves it to the origin and traces a plate
  // with a round hole and a rounded slot of the exact area.
  testsupport::TempFolder dir("section_dxf");
  for (const char* version : {"R12", "R2000"}) {
    SCOPED_TRACE(version);
    const std::string path = (dir.Path() / (std::string(version) + ".dxf")).string();
    QProcess python;
    python.start("/usr/bin/python3",
                 {QString::fromStdString(testsupport::SourceDir() + "/tests/section/analysis/write_section_dxf.py"),
                  QString::fromStdString(path), version});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << "is python3-ezdxf installed? " << python.readAllStandardError().toStdString();
    const DxfLayerScan scan = ScanDxfLayerFile(path);
    EXPECT_EQ(scan.layers, (std::vector<std::string>{"OUTER", "HOLES", "OTHER"}));
    const DxfOutline outer = ReadDxfOutlineFile(path, "OUTER");
    EXPECT_TRUE(outer.moved);
    EXPECT_EQ(outer.shape.lines.size(), 4u);
    const DxfOutline all = ReadDxfOutlineFile(path, "");
    EXPECT_FALSE(all.moved);  // the line at the origin keeps the whole drawing in place
    // Each layer read alone is moved by its own lower-left corner, taken
    // over line ends and the centres of arcs and circles: the holes' by
    // (30, 32) from the plate's.
    const DxfOutline holes = ReadDxfOutlineFile(path, "HOLES");
    ASSERT_TRUE(holes.moved);
    ASSERT_EQ(holes.shape.lines.size(), 2u);
    ASSERT_EQ(holes.shape.arcs.size(), 2u);
    ASSERT_EQ(holes.shape.circles.size(), 1u);
    EXPECT_NEAR(holes.shape.circles[0].cx, 0, 1e-9);
    EXPECT_NEAR(holes.shape.circles[0].cy, 8, 1e-9);
    DxfOutline plate = outer;
    for (const OutlineLine& l : holes.shape.lines) plate.shape.lines.push_back({l.x1 + 30, l.y1 + 32, l.x2 + 30, l.y2 + 32});
    for (const OutlineArc& a : holes.shape.arcs) plate.shape.arcs.push_back({a.cx + 30, a.cy + 32, a.r, a.ang1, a.ang2});
    for (const OutlineCircle& c : holes.shape.circles) plate.shape.circles.push_back({c.cx + 30, c.cy + 32, c.r});
    auto m = std::make_unique<SectionModel>();
    ApplyDxfOutline(*m, plate);
    const TopologyOutcome t = RunTopologyPass(*m, 0);
    ASSERT_EQ(t.trace.check.fault, OutlineFault::None) << t.trace.check.message;
    const double area = 120 * 80 - 3.14159265358979323846 * 100 - (25 * 16 + 3.14159265358979323846 * 64);
    EXPECT_NEAR(m->Scan.KeijoArea, area, 1e-6);
  }
}

}  // namespace
}  // namespace section
