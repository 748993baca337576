/*
 * Reads section outlines from DXF drawings and checks the line segments that come out, after the
 * drawing is stretched so that its bounding box fills the square from -1 to 1 on both axes.
 * Drawings come either from fixture files or from text put together here and written to a
 * temporary folder. Lines, polylines, circles and arcs all end up as segments in one list with a
 * size limit, and a malformed drawing raises an error carrying file, line and cause. The last
 * tests cover finding a drawing by name and deriving its name from a library file.
 */
#include "common/sections/section_outline_dxf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "tests/common/sections/outline_segment_expect.h"
#include "tests/support/outline_dxf_text.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace sections {
namespace {

namespace fs = std::filesystem;

// Ends in a slash, so a file name can be appended directly; the error test compares the reported
// path with exactly this joined text.
const std::string kFixtures = testsupport::TestDataDir() + "/model_files/dxf/";

using testsupport::kOutlineCircle;
using testsupport::OutlineArc;
using testsupport::OutlineDxf;
using testsupport::OutlineLine;
using testsupport::OutlineLines;
using testsupport::OutlineSquare;

// Holds the temporary folder for one test; drawings written into it do not reach the next one.
class SectionDxfTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text, const fs::path& folder) {
    return testsupport::WriteOutlineFile(folder, name, text);
  }
  // Each call overwrites the same t.dxf, so the segments must be taken before the next text is
  // read; they are returned by value and stay valid.
  std::vector<OutlineSegment> ReadText(const std::string& text) {
    return ReadOutlineSegments(Write("t.dxf", text, dir_.Path()));
  }
  testsupport::TempFolder dir_{"section_dxf"};
};

// Each axis is scaled on its own: x by 2/200 and y by 2/100. The proportions of the drawing are
// therefore lost, and a 2:1 rectangle becomes a square.
TEST_F(SectionDxfTest, ClosedLwPolylineOf200By100IsStretchedOntoTheSquare) {
  const std::vector<OutlineSegment> segs = ReadOutlineSegments(kFixtures + "lwpolyline_rect.dxf");
  ASSERT_EQ(segs.size(), 4u);
  ExpectOutlineSegment(segs[0], -1, -1, 1, -1);
  ExpectOutlineSegment(segs[1], 1, -1, 1, 1);
  ExpectOutlineSegment(segs[2], 1, 1, -1, 1);
  ExpectOutlineSegment(segs[3], -1, 1, -1, -1);  // the closing segment back to the first vertex
}

// The flag is compared as a whole number, not bit by bit: 129 contains bit 1 but leaves the
// polyline open. Four vertices give 4 segments when closed and 3 when open.
TEST_F(SectionDxfTest, OnlyThePlainClosedFlagClosesAPolyline) {
  for (const auto& [flag, count] : std::vector<std::pair<int, std::size_t>>{{1, 4}, {0, 3}, {129, 3}}) {
    SCOPED_TRACE(flag);
    EXPECT_EQ(ReadText(OutlineDxf(OutlineSquare(flag))).size(), count);
  }
}

// Three segments mean that four vertices were read and the polyline stayed open. Stopping at a
// value of 0 would lose vertices and change the count.
TEST_F(SectionDxfTest, PolylineVerticesRunToSeqendAndAZeroCodeDoesNotEndThem) {
  const std::vector<OutlineSegment> segs = ReadOutlineSegments(kFixtures + "polyline_vertex.dxf");
  ASSERT_EQ(segs.size(), 3u);
  ExpectOutlineSegment(segs[2], 1, 1, -1, 1);
}

TEST_F(SectionDxfTest, ABulgeOfZeroDoesNotEndTheVertexListOfALwPolyline) {
  // The bulge value 0 after the third vertex is the value of its group 42,
  // not the start of an entity: the fourth vertex is read, the open
  // polyline gives three segments, the last back along the top edge.
  const std::vector<OutlineSegment> segs = ReadOutlineSegments(kFixtures + "lwpolyline_bare_zero.dxf");
  ASSERT_EQ(segs.size(), 3u);
  ExpectOutlineSegment(segs[1], 1, -1, 1, 1);
  ExpectOutlineSegment(segs[2], 1, 1, -1, 1);
}

// 360 / 24 = 15 degrees a chord, so chord i ends at 15 * (i + 1) degrees: chord 5 at 90, chord 11
// at 180, chord 17 at 270. The box of a circle touches it on the axes, so the scaled radius is 1.
TEST_F(SectionDxfTest, CircleGivesTwentyFourChordsThroughTheAxes) {
  const std::vector<OutlineSegment> segs = ReadOutlineSegments(kFixtures + "circle.dxf");
  ASSERT_EQ(segs.size(), 24u);
  ExpectOutlineSegment(segs[0], 1, 0, segs[1].X1, segs[1].Y1);
  EXPECT_NEAR(segs[5].X2, 0, 1e-12);   // 90 degrees
  EXPECT_NEAR(segs[5].Y2, 1, 1e-12);
  EXPECT_NEAR(segs[11].X2, -1, 1e-12);  // 180 degrees
  EXPECT_NEAR(segs[17].Y2, -1, 1e-12);  // 270 degrees
  EXPECT_NEAR(segs[23].X2, 1, 1e-12);   // closed at 360
  EXPECT_NEAR(segs[23].Y2, 0, 1e-12);
}

TEST_F(SectionDxfTest, ArcChordCountFollowsFifteenDegreeSteps) {
  struct Case {
    double start, end;
    std::size_t chords;
  };
  // The count is the span divided by 15, rounded, and at least 1: 22 / 15 = 1.47 gives 1, 23 / 15
  // = 1.53 gives 2, and 5 / 15 = 0.33 is raised to 1. An arc from 350 to 10 passes through 0, so
  // its span is 20, not -340.
  for (const Case& c : std::vector<Case>{{0, 90, 6}, {350, 10, 1}, {0, 5, 1}, {0, 22, 1}, {0, 23, 2}}) {
    SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
    // A line keeps the outline from collapsing for the short arcs.
    EXPECT_EQ(ReadText(OutlineDxf(OutlineLine(-20, -20, 20, 20) + OutlineArc(c.start, c.end))).size(), c.chords + 1);
  }
  // The quarter arc's chords join at 15-degree points: the end of the third
  // lies at 45 degrees on the circle through (1, 0) and (0, 1) after scaling.
  const std::vector<OutlineSegment> q = ReadText(OutlineDxf(OutlineArc(0, 90)));
  ASSERT_EQ(q.size(), 6u);
  // The arc's box runs from 0 to 1 on both axes, so a coordinate v maps to 2v - 1. At 45 degrees v
  // is √0.5 ≈ 0.7071, which gives 0.4142.
  EXPECT_NEAR(q[2].X2, 2 * std::sqrt(0.5) - 1, 1e-12);
  EXPECT_NEAR(q[2].Y2, 2 * std::sqrt(0.5) - 1, 1e-12);
  ExpectOutlineSegment(q[0], 1, -1, q[1].X1, q[1].Y1);
}

TEST_F(SectionDxfTest, AllLayersAreReadAndEndsecEndsTheReading) {
  // The LINE of the later section would widen the box to -50..50.
  const std::vector<OutlineSegment> segs = ReadOutlineSegments(kFixtures + "layers_then_endsec.dxf");
  ASSERT_EQ(segs.size(), 2u);
  ExpectOutlineSegment(segs[0], -1, -1, 1, -1);
  ExpectOutlineSegment(segs[1], 1, -1, 1, 1);
}

// The list holds at most 999 segments. Lines and polylines fill it to the last place, and a
// polyline is cut where it is full: 997 + 2 = 999. Circles and arcs are taken whole or not at all,
// and must leave the total below 999: 974 + 24 = 998 is read, 975 + 24 = 999 is skipped. Skipping
// one does not end the reading, so a later line still counts.
TEST_F(SectionDxfTest, SegmentLimits) {
  struct Case {
    const char* what;
    std::string entities;
    std::size_t count;
  };
  const std::vector<Case> cases = {
      {"line and polyline after 999", OutlineLines(999) + OutlineLine(0, 0, 1, 1) + OutlineSquare(1), 999},
      {"polyline cut at 999, not closed", OutlineLines(997) + OutlineSquare(1), 999},
      {"circle at 975 skipped", OutlineLines(975) + kOutlineCircle, 975},
      {"circle at 974 read", OutlineLines(974) + kOutlineCircle, 998},
      {"arc of 6 at 993 skipped", OutlineLines(993) + OutlineArc(0, 90), 993},
      {"arc of 6 at 992 read", OutlineLines(992) + OutlineArc(0, 90), 998},
      {"line after a skipped circle", OutlineLines(975) + kOutlineCircle + OutlineLine(0, 0, 1, 1), 976},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadText(OutlineDxf(c.entities)).size(), c.count);
  }
}

TEST_F(SectionDxfTest, MalformedDrawingsAreRefusedNamingTheFileAndLine) {
  struct Case {
    const char* name;
    int line;
    const char* cause;
  };
  // A drawing of zero width has to be refused, as stretching it onto the square would divide by
  // zero.
  const Case cases[] = {
      {"no_entities.dxf", 7, "\"ENTITIES\" が見つかりません"},  // at the end of the file
      {"ends_inside_line.dxf", 14, "図形の途中でファイルが終わっています"},  // the missing line
      {"vertical_line.dxf", 18, "断面形状の幅または高さが0です"},  // where the entities end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadOutlineSegments(kFixtures + c.name);
      // Reached only when nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "no error";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), kFixtures + c.name);
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_EQ(e.Cause(), c.cause);
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos);
    }
  }
  // Numbers that are none, or too large for their field, at their own line
  // (the entities begin on line 5).
  const std::string notANumber = OutlineDxf("  0\nCIRCLE\n  8\n0\n 10\nabc\n 20\n0\n 40\n1\n");
  const std::string tooLarge = OutlineDxf("  0\nLWPOLYLINE\n  8\n0\n 70\n99999\n 10\n0\n 20\n0\n 10\n1\n 20\n1\n");
  for (const std::string& text : {notANumber, tooLarge}) {
    try {
      ReadText(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), 10) << e.what();
      EXPECT_NE(e.Cause().find("数値を読めません"), std::string::npos) << e.what();
    }
  }
}

// The current folder is searched first, then the list in its order; a listed folder that does not
// exist is passed over. The square and the circle stand in different folders, but only the
// returned path is checked.
TEST_F(SectionDxfTest, CurrentFolderIsPreferredAndANameMayDifferInCase) {
  const fs::path current = dir_.Path() / "current", listed = dir_.Path() / "listed", other = dir_.Path() / "other";
  Write("H.dxf", OutlineDxf(OutlineSquare(1)), current);
  Write("H.dxf", OutlineDxf(kOutlineCircle), listed);
  Write("P.DXF", OutlineDxf(kOutlineCircle), other);
  const std::vector<std::string> folders = {(dir_.Path() / "missing").string(), listed.string(), other.string()};
  EXPECT_EQ(FindSectionFile("H.dxf", current.string(), folders), (current / "H.dxf").string());
  EXPECT_EQ(FindSectionFile("H.dxf", "", folders), (listed / "H.dxf").string());
  // The result carries the spelling on disk, P.DXF, so it can be opened where file names are
  // case-sensitive.
  EXPECT_EQ(FindSectionFile("P.dxf", current.string(), folders), (other / "P.DXF").string());
  EXPECT_EQ(FindSectionFile("Q.dxf", current.string(), folders), "");
  // An empty name finds nothing, although joined to a folder it would name the folder itself.
  EXPECT_EQ(FindSectionFile("", current.string(), folders), "");
}

// The last three characters are replaced without looking for a dot, which stays because it stands
// before them. A name shorter than three is replaced entirely: "ab" gives "dxf".
TEST(SectionDxfName, TheLastThreeLettersOfTheLibraryFileBecomeDxf) {
  struct Case {
    const char* file;
    const char* dxf;
  };
  const Case cases[] = {
      {"H1.CSV", "H1.dxf"}, {"pipe.csv", "pipe.dxf"}, {"断面.CSV", "断面.dxf"}, {"ab", "dxf"}, {"", "dxf"},
  };
  for (const Case& c : cases) EXPECT_EQ(SectionDxfNameFor(c.file), c.dxf) << c.file;
}

}  // namespace
}  // namespace sections
