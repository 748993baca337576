/*
 * Calls the CadPut and DxfPut writers on in-memory basic::SeqWriter objects and compares the
 * collected lines with literal text, so nothing is saved to disk. The Cad records name the entity
 * and then give one bare value per line. The DXF entities are pairs of lines, a group code and
 * then its value, which is why tests that pick out single values use odd indexes. Both formats are
 * held to the same size limit, and the DXF side also to its colour, angle, number and failure
 * rules. Each test makes its own writers, so no state passes between tests.
 */
#include "common/cad/cad_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/basic/basic_error.h"

namespace cad {
namespace {

using Lines = std::vector<std::string>;

// Non-negative numbers have a blank where the minus sign would stand, each number ends in a blank,
// and a fraction has no zero before its point, while text goes out bare. 0.00002 and 1e15 bring
// out the exponent form. All four calls share one writer, which also pins that records are
// appended in call order.
TEST(CadLinkRecordsTest, RecordsLineByLine) {
  basic::SeqWriter file;
  CadPutCircle(file, 12.5, -0.25, 3);
  CadPutPoint(file, 0, 0);
  CadPutText(file, 1, 2, 0.5, "柱 C1");
  CadPutLine(file, -1200, 0.5, 0.00002, 1e15);
  const Lines expected = {
      "CIRCLE", " 12.5 ", "-.25 ", " 3 ",
      "POINT", " 0 ", " 0 ",
      "TEXT", " 1 ", " 2 ", " .5 ", "柱 C1",
      "LINE", "-1200 ", " .5 ", " 2E-05 ", " 1E+15 ",
  };
  EXPECT_EQ(file.Lines(), expected);
}

// The smallest circles and lines are left out in both formats; the limit
// itself is drawn.
TEST(CadAndDxfRecordsTest, TooSmallCirclesAndLinesWriteNothing) {
  // For a circle a, b and c are the centre and radius and d is unused; for a line the four are x1,
  // y1, x2, y2.
  struct Case { const char* name; bool is_circle; double a, b, c, d; bool written; };
  // The limit applies to the length, not to each coordinate difference: 0.00006 and 0.00008 give
  // exactly 0.0001 and are drawn, while 0.00006 and 0.0000799 give about 0.00009992 and are not.
  const Case cases[] = {
      {"radius 0.00005", true, 0, 0, 0.00005, 0, false},
      {"radius exactly 0.0001", true, 0, 0, 0.0001, 0, true},
      {"negative radius", true, 5, 5, -2, 0, false},
      {"line 0.00005 long", false, 1, 1, 1, 1.00005, false},
      {"line of zero length", false, 3, 4, 3, 4, false},
      {"diagonal line 0.0001 long", false, 0, 0, 0.00006, 0.00008, true},
      {"diagonal line just short", false, 0, 0, 0.00006, 0.0000799, false},
  };
  for (const Case& c : cases) {
    basic::SeqWriter cad, dxf;
    if (c.is_circle) {
      CadPutCircle(cad, c.a, c.b, c.c);
      DxfPutCircle(dxf, {}, c.a, c.b, c.c);
    } else {
      CadPutLine(cad, c.a, c.b, c.c, c.d);
      DxfPutLine(dxf, {}, c.a, c.b, c.c, c.d);
    }
    // The whole writer must be empty, so a skipped entity may not leave even its name or layer
    // lines behind.
    EXPECT_EQ(cad.Lines().empty(), !c.written) << c.name;
    EXPECT_EQ(dxf.Lines().empty(), !c.written) << c.name;
  }
}

TEST(DxfEntitiesTest, CircleWithAndWithoutColour) {
  basic::SeqWriter file;
  DxfPutCircle(file, {}, 10, -3.25, 2.5);
  EXPECT_EQ(file.Lines(), (Lines{"  0", "CIRCLE", "  8", "0", " 10", "10.000000", " 20", "-3.250000",
                                 " 40", "2.500000"}));

  // The layer is empty here too and still comes out as 0. Group 62 belongs between the layer and
  // the coordinates.
  basic::SeqWriter coloured;
  DxfPutCircle(coloured, {"", "1"}, 10, -3.25, 2.5);
  EXPECT_EQ(coloured.Lines(), (Lines{"  0", "CIRCLE", "  8", "0", " 62", "1", " 10", "10.000000", " 20",
                                     "-3.250000", " 40", "2.500000"}));
}

// Arcs run counter-clockwise with their angles in degrees within 0..360,
// as a drawing program reads groups 50 and 51.
TEST(DxfEntitiesTest, ArcAnglesWithinOneTurn) {
  basic::SeqWriter quarter;
  DxfPutArc(quarter, {}, 0, 0, 10, 0, 90);
  EXPECT_EQ(quarter.Lines(), (Lines{"  0", "ARC", "  8", "0", " 10", "0.000000", " 20", "0.000000", " 40",
                                    "10.000000", " 50", "0.000000", " 51", "90.000000"}));
  // Whole turns are added or removed per angle: -90 becomes 270 and 420 becomes 60. The end may be
  // smaller than the start, as in 270 to 60, because the arc then passes through 0.
  const struct {
    double a1, a2;
    const char *w1, *w2;
  } cases[] = {{-90, 60, "270.000000", "60.000000"}, {270, 420, "270.000000", "60.000000"},
               {180, -90, "180.000000", "270.000000"}, {-180, 0, "180.000000", "0.000000"}};
  for (const auto& c : cases) {
    basic::SeqWriter arc;
    DxfPutArc(arc, {}, 1, 2, 3, c.a1, c.a2);
    // Seven pairs make 14 lines, with the value of group 50 at index 11 and that of group 51 at
    // 13. The size is asserted so that a short result stops the test before it is indexed.
    ASSERT_EQ(arc.Lines().size(), 14u);
    EXPECT_EQ(arc.Lines()[11], c.w1) << c.a1;
    EXPECT_EQ(arc.Lines()[13], c.w2) << c.a2;
  }
  basic::SeqWriter dot;
  DxfPutArc(dot, {}, 1, 2, 0.00005, 0, 90);
  EXPECT_TRUE(dot.Lines().empty());
  basic::SeqWriter cad;
  // The Cad record keeps its angles as given: -.5 is not turned into 359.5. The tiny arc after it
  // must add nothing.
  CadPutArc(cad, 0, 0, 10, 90, -.5);
  CadPutArc(cad, 0, 0, 0.00005, 0, 90);
  EXPECT_EQ(cad.Lines(), (Lines{"ARC", " 0 ", " 0 ", " 10 ", " 90 ", "-.5 "}));
}

// The colour group holds a colour number or is left out: a reader refuses
// the whole file over a group 62 that is not a number.
TEST(DxfEntitiesTest, ColourGroupOnlyForAColourNumber) {
  // Numbers from 0 to 256 are accepted and written in plain form, so blanks around them and
  // leading zeros disappear. Signs, fractions, exponents, full-width digits and a number too long
  // for an integer type drop the group instead of being converted in part.
  const struct {
    const char* colour;
    const char* written;  // nullptr: no colour group
  } cases[] = {
      {"", nullptr},      {"0", "0"},        {"7", "7"},        {"256", "256"},     {" 12 ", "12"},
      {"007", "7"},       {"赤", nullptr},   {"-1", nullptr},   {"257", nullptr},   {"7.5", nullptr},
      {"1e2", nullptr},   {"７", nullptr},   {" ", nullptr},    {"7 8", nullptr},   {"99999999999999999999", nullptr},
      {"+7", nullptr},
  };
  for (const auto& c : cases) {
    basic::SeqWriter file;
    DxfPutPoint(file, {"柱", c.colour}, 1, 2);
    Lines expected = {"  0", "POINT", "  8", "柱"};
    if (c.written) expected.insert(expected.end(), {" 62", c.written});
    expected.insert(expected.end(), {" 10", "1.000000", " 20", "2.000000"});
    EXPECT_EQ(file.Lines(), expected) << "colour \"" << c.colour << "\"";
  }
}

// The text's empty colour leaves out group 62 although the two entities before it had one, so a
// style must not carry over between calls on the same writer.
TEST(DxfEntitiesTest, LinePointAndTextLayout) {
  const DxfStyle style{"柱", "3"};
  basic::SeqWriter file;
  DxfPutLine(file, style, 0, 0, 1234567.891, -0.5);
  DxfPutPoint(file, style, 0, 0);
  DxfPutText(file, {"通り芯", ""}, -1.5, 2, 0.35, "X1 通り");
  const Lines expected = {
      "  0", "LINE", "  8", "柱", " 62", "3",
      " 10", "0.000000", " 20", "0.000000", " 11", "1234567.891000", " 21", "-0.500000",
      "  0", "POINT", "  8", "柱", " 62", "3", " 10", "0.000000", " 20", "0.000000",
      "  0", "TEXT", "  8", "通り芯",
      " 10", "-1.500000", " 20", "2.000000", " 40", "0.350000", "  1", "X1 通り",
  };
  EXPECT_EQ(file.Lines(), expected);
}

// Values have six decimals, with halves going away from zero. 0.0078125 is exactly halfway and
// must give 0.007813, where rounding halves to even would give 0.007812. 0.0000005 has no exact
// binary form and must still round up.
TEST(DxfEntitiesTest, NumberForms) {
  struct Case { double value; const char* text; };
  const Case cases[] = {
      {1234567.891, "1234567.891000"},
      {0.0078125, "0.007813"},       // an exact binary half: away from zero
      {-0.0078125, "-0.007813"},
      {2.675, "2.675000"},
      {0.0000005, "0.000001"},
      {0.00000049, "0.000000"},
      {-0.0000004, "0.000000"},      // rounds to zero: no minus sign
      {-0.0, "0.000000"},
      {999999.9999996, "1000000.000000"},
      {1e20, "100000000000000000000.000000"},
  };
  for (const Case& c : cases) {
    basic::SeqWriter file;
    DxfPutPoint(file, {}, c.value, 0);
    // A point without colour is four pairs; index 5 holds the value of group 10, the x coordinate.
    ASSERT_EQ(file.Lines().size(), 8u);
    EXPECT_EQ(file.Lines()[5], c.text) << c.value;
  }
}

TEST(DxfEntitiesTest, ValueThatIsNotANumberWritesNoPartOfTheEntity) {
  basic::SeqWriter file;
  // This point gives the writer earlier content, so the final count shows both that it survives
  // and that the failed calls added nothing. In each failing call a valid number precedes the bad
  // one, so a writer that checked values only as it printed them would leave half an entity.
  DxfPutPoint(file, {}, 1, 1);
  const std::size_t before = file.Lines().size();
  EXPECT_THROW(DxfPutCircle(file, {}, 0, 0, std::numeric_limits<double>::infinity()),
               basic::RuntimeError);
  EXPECT_THROW(DxfPutText(file, {}, 0, std::nan(""), 1, "A"), basic::RuntimeError);
  EXPECT_THROW(DxfPutLine(file, {}, 0, 0, 1, std::numeric_limits<double>::infinity()),
               basic::RuntimeError);
  EXPECT_EQ(file.Lines().size(), before);
}

}  // namespace
}  // namespace cad
