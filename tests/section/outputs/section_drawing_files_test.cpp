// The outline or the mesh as the CAD drawing file and as DXF: record order,
// arc angles from the end points, the mesh's corner edges, layer and colour.

#include <gtest/gtest.h>

#include "common/basic/seq_file.h"
#include "common/textfile/text_file.h"
#include "section/outputs/section_drawing_files.h"

namespace section {
namespace {

// Checks the CAD text and the DXF text drawn from an outline or from a mesh. DrawShape gives the
// outline: two lines, a quarter arc, an arc with no radius and a circle, so each kind of record
// appears and the empty arc must leave none. The first test compares the records and arc angles of
// the outline, and the second passes the same outline with a mesh to see which of the two is
// drawn.
ShapeElemTable DrawShape() {
  ShapeElemTable s;
  s.AddLine(0, 0, 10, 0);
  s.AddLine(0, 10, 0, 0);
  s.AddArc(CompleteArc(10, 0, 0, 0, 0, 10));  // a quarter about the origin
  s.AddArc(CompleteArc(0, -3, 0, -3, 5, -3));  // its start at the centre: nothing
  s.AddCircle(50, 50, 5);
  return s;
}

TEST(SectionDrawingFiles, OutlineRecordsInTableOrder) {
  const ShapeElemTable s = DrawShape();
  const std::vector<std::string> cad = textfile::SplitLines(SectionCadText({&s, nullptr}, "外形", "3"));
  // Three layer lines come first, then each record: a line has its two end points, an arc its
  // centre, radius, start and end angle, a circle its centre and radius.
  const std::vector<std::string> want{"LAYER", "外形", "3",
                                      "LINE", " 0 ", " 0 ", " 10 ", " 0 ",
                                      "LINE", " 0 ", " 10 ", " 0 ", " 0 ",
                                      "ARC", " 0 ", " 0 ", " 10 ", " 0 ", " 90 ",
                                      "CIRCLE", " 50 ", " 50 ", " 5 "};
  EXPECT_EQ(cad, want);

  const std::string dxf = SectionDxfText({&s, nullptr}, {"外形", "3"});
  const std::vector<std::string> lines = textfile::SplitLines(dxf);
  std::vector<std::string> kinds;
  int colours = 0;
  // DXF text is pairs of lines, a group code and then its value. The padded codes "  0" and " 62"
  // cannot be taken for a value such as "0.000000", so looking at every line is enough.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == "  0") kinds.push_back(lines[i + 1]);
    if (lines[i] == " 62") {
      ++colours;
      EXPECT_EQ(lines[i + 1], "3");
    }
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"SECTION", "ENDSEC", "SECTION", "LINE", "LINE", "ARC", "CIRCLE", "ENDSEC", "EOF"}));
  // One colour for each entity drawn: two lines, the arc and the circle.
  EXPECT_EQ(colours, 4);
  EXPECT_NE(dxf.find(" 50\r\n0.000000\r\n 51\r\n90.000000\r\n"), std::string::npos);
  // The reversed quarter: from 90 to 0 degrees, the long way round.
  ShapeElemTable back;
  back.AddArc(CompleteArc(0, 10, 0, 0, 10, 0));
  const std::vector<std::string> rev = textfile::SplitLines(SectionCadText({&back, nullptr}, "", ""));
  // Skips the three layer lines. CompleteArc takes start, centre and end, so swapping the end
  // points swaps the angles.
  EXPECT_EQ(std::vector<std::string>(rev.begin() + 3, rev.end()),
            (std::vector<std::string>{"ARC", " 0 ", " 0 ", " 10 ", " 90 ", " 0 "}));
  EXPECT_NE(SectionDxfText({&back, nullptr}, {}).find(" 50\r\n90.000000\r\n 51\r\n0.000000\r\n"), std::string::npos);
}

TEST(SectionDrawingFiles, MeshInsteadOfTheOutline) {
  const ShapeElemTable s = DrawShape();
  SectionMesh mesh;
  const std::int32_t xy[][2] = {{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}};
  // Nodes and elements count from 1. Mesh coordinates are whole numbers, 50000 to one drawing
  // unit, so 100000 is written as 2.
  for (int k = 1; k <= 4; ++k) mesh.Nodes[k] = {xy[k - 1][0], xy[k - 1][1], k};
  mesh.NodeCnt = 4;
  // Entry 0 is a filler; the corners are entries 1 to 4.
  mesh.Elems[1].node = {0, 1, 2, 3, 4};
  mesh.ElemCnt = 1;
  const std::vector<std::string> cad = textfile::SplitLines(SectionCadText({&s, &mesh}, "", ""));
  // Each corner is joined to the next and the fourth back to the first, which closes the element.
  const std::vector<std::string> want{"LAYER", "", "",
                                      "LINE", " 0 ", " 0 ", " 2 ", " 0 ",
                                      "LINE", " 2 ", " 0 ", " 2 ", " 1 ",
                                      "LINE", " 2 ", " 1 ", " 0 ", " 1 ",
                                      "LINE", " 0 ", " 1 ", " 0 ", " 0 "};
  EXPECT_EQ(cad, want);
  const std::string dxf = SectionDxfText({&s, &mesh}, {});
  // The outline has an arc, so finding none shows that the mesh replaces it and is not added to
  // it.
  EXPECT_EQ(dxf.find("ARC"), std::string::npos);
  EXPECT_EQ(dxf.find(" 62"), std::string::npos);
  EXPECT_NE(dxf.find("  8\r\n0\r\n"), std::string::npos);  // no layer name: layer 0
  // No mesh elements: the outline.
  mesh.ElemCnt = 0;
  // The mesh is still passed and keeps its nodes; the element count of 0 decides.
  EXPECT_NE(SectionDxfText({&s, &mesh}, {}).find("CIRCLE"), std::string::npos);
}

}  // namespace
}  // namespace section
