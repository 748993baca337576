// The outline reader over drawings written here: every group is a code line
// and a value line, so values that look like codes stay values, the segment
// limit is the program's, and a file that ends early, has a group code that
// is none or a value that is no number is refused naming its line.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/sections/section_outline_dxf.h"
#include "common/textfile/file_error.h"
#include "tests/common/sections/outline_segment_expect.h"
#include "tests/support/outline_dxf_text.h"
#include "tests/support/temp_folder.h"

namespace sections {
namespace {

using testsupport::kOutlineCircle;
using testsupport::OutlineArc;
using testsupport::OutlineDxf;
using testsupport::OutlineLine;
using testsupport::OutlineLines;
using testsupport::OutlineSquare;

// The beam program's limit, below the library's.
constexpr int kFigureLimit = 200;

class OutlinePairsTest : public ::testing::Test {
 protected:
  std::vector<OutlineSegment> Read(const std::string& text) {
    return ReadOutlineSegments(testsupport::WriteOutlineFile(dir_.Path(), "p.dxf", text), kFigureLimit);
  }
  // The line a text is refused at, with its cause; -1 when it is read.
  int RefusedAt(const std::string& text, std::string* cause = nullptr) {
    try {
      Read(text);
    } catch (const textfile::FileError& e) {
      if (cause != nullptr) *cause = e.Cause();
      return e.Line();
    }
    return -1;
  }
  testsupport::TempFolder dir_{"outline_pairs"};
};

TEST_F(OutlinePairsTest, ValuesThatLookLikeCodesStayValues) {
  // A line on layer "10" of colour number 10 (group 62) from (5, 20) to
  // (30, 40): neither value is taken for the X code, nor the X code for X.
  const std::string line = "  0\nLINE\n  8\n10\n 62\n10\n 10\n5\n 20\n20\n 11\n30\n 21\n40\n";
  const std::vector<OutlineSegment> segs = Read(OutlineDxf(line + OutlineLine(0, 0, 40, 40)));
  ASSERT_EQ(segs.size(), 2u);
  ExpectOutlineSegment(segs[0], -0.75, 0, 0.5, 1);

  // A polyline vertex whose X is written "0" does not end the vertex list.
  const std::string zeroX = "  0\nLWPOLYLINE\n  8\n0\n 70\n1\n 10\n0\n 20\n0\n 10\n10\n 20\n0\n 10\n10\n 20\n10\n"
                            " 10\n0\n 20\n10\n";
  EXPECT_EQ(Read(OutlineDxf(zeroX)).size(), 4u);
}

TEST_F(OutlinePairsTest, ClosedPolylinesOfBothKinds) {
  for (const auto& [flag, count] : std::vector<std::pair<int, std::size_t>>{{1, 4}, {0, 3}, {129, 3}}) {
    SCOPED_TRACE(flag);
    EXPECT_EQ(Read(OutlineDxf(OutlineSquare(flag))).size(), count);
  }
  // An old-style polyline: its vertices as entities up to SEQEND.
  std::string polyline = "  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n1\n";
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {200, 0}, {200, 100}, {0, 100}}) {
    polyline += "  0\nVERTEX\n  8\n0\n 10\n" + std::to_string(x) + "\n 20\n" + std::to_string(y) + "\n";
  }
  polyline += "  0\nSEQEND\n  8\n0\n";
  const std::vector<OutlineSegment> segs = Read(OutlineDxf(polyline));
  ASSERT_EQ(segs.size(), 4u);
  ExpectOutlineSegment(segs[0], -1, -1, 1, -1);
  ExpectOutlineSegment(segs[3], -1, 1, -1, -1);
}

TEST_F(OutlinePairsTest, ArcsAcrossZeroAndCircles) {
  struct Case {
    double start, end;
    std::size_t chords;
  };
  for (const Case& c : std::vector<Case>{{350, 10, 1}, {300, 30, 6}, {0, 90, 6}, {45, 45, 1}}) {
    SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
    EXPECT_EQ(Read(OutlineDxf(OutlineLine(-20, -20, 20, 20) + OutlineArc(c.start, c.end))).size(), c.chords + 1);
  }
  // An arc from 300 to 30 degrees runs through 0: its chords pass (10, 0).
  const std::vector<OutlineSegment> arc = Read(OutlineDxf(OutlineArc(300, 30)));
  ASSERT_EQ(arc.size(), 6u);
  EXPECT_NEAR(arc[4].X1, 1, 1e-12) << "the chords meet at 0 degrees, the box's right edge";
  const std::vector<OutlineSegment> circle = Read(OutlineDxf(kOutlineCircle));
  ASSERT_EQ(circle.size(), 24u);
  EXPECT_NEAR(circle[5].Y2, 1, 1e-12);
  EXPECT_NEAR(circle[23].X2, 1, 1e-12);
}

TEST_F(OutlinePairsTest, TheProgramsLimitOfSegments) {
  struct Case {
    const char* what;
    std::string entities;
    std::size_t count;
  };
  const std::vector<Case> cases = {
      {"a line after 200", OutlineLines(200) + OutlineLine(0, 0, 1, 1), 200},
      {"a polyline cut at 200, not closed", OutlineLines(198) + OutlineSquare(1), 200},
      {"a circle at 176 left out", OutlineLines(176) + kOutlineCircle, 176},
      {"a circle at 175 read", OutlineLines(175) + kOutlineCircle, 199},
      {"an arc of 6 at 194 left out", OutlineLines(194) + OutlineArc(0, 90), 194},
      {"an arc of 6 at 193 read", OutlineLines(193) + OutlineArc(0, 90), 199},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Read(OutlineDxf(c.entities)).size(), c.count);
  }
}

TEST_F(OutlinePairsTest, DrawingsThatEndEarlyOrHoldNoNumbersAreRefusedAtTheirLine) {
  const std::string square = OutlineDxf(OutlineSquare(1));
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* cause;
  };
  const std::vector<Case> cases = {
      {"no ENTITIES section", "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n", 8, "\"ENTITIES\" が見つかりません"},
      {"a code without its value", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n", 8,
       "図形の途中でファイルが終わっています"},
      {"the end inside an entity", "  0\nSECTION\n  2\nENTITIES\n" + OutlineLine(0, 0, 1, 1), 17,
       "図形の途中でファイルが終わっています"},
      {"cut after the section's last entity", square.substr(0, square.find("  0\nENDSEC")), 29,
       "図形の途中でファイルが終わっています"},
      {"a value that is no number", OutlineDxf("  0\nCIRCLE\n  8\n0\n 10\nabc\n 20\n0\n 40\n1\n"), 10,
       "数値を読めません (abc)"},
      {"a group code that is none", OutlineDxf("  0\nLINE\n  x\n0\n"), 7, "グループコード x を読めません"},
      {"a group code beyond a number's range", OutlineDxf("  0\nLINE\n1E+1000.0\n0\n"), 7,
       "グループコード 1E+1000.0 を読めません"},
      {"an outline of no height", OutlineDxf(OutlineLine(0, 5, 100, 5)), 18, "断面形状の幅または高さが0です"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string cause;
    EXPECT_EQ(RefusedAt(c.text, &cause), c.line);
    EXPECT_EQ(cause, c.cause);
  }
  // A drawing without an outline entity gives nothing, and other entities
  // (points, texts, block references) are passed over.
  EXPECT_TRUE(Read(OutlineDxf("  0\nPOINT\n  8\n0\n 10\n1\n 20\n2\n  0\nTEXT\n  8\n0\n  1\nH\n")).empty());
}

}  // namespace
}  // namespace sections
