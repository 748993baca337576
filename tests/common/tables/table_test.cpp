// A table described once, written by each format: the columns a format
// leaves out, the headings it words its own way, a column that only heads
// the table; then each renderer's rules for texts and numbers.

#include "common/tables/table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/tables/seq_row.h"
#include "common/tables/tab_row.h"

namespace tables {
namespace {

struct Point {
  int No;
  double X;
  std::string Name;
};

Table<Point> PointTable() {
  Column<Point> no{"No", [](const Point& p) { return Cell::Integer(p.No); }};
  Column<Point> x{"X(mm)", [](const Point& p) { return Cell::Real(p.X); }};
  x.In(Format::Html, "X 座標(mm)");
  Column<Point> name{"名称", [](const Point& p) { return Cell::Of(p.Name); }, {Format::Report}};
  Column<Point> note{"備考", nullptr, {Format::Html}};
  return Table<Point>({no, x, name, note});
}

TEST(TablesDescription, EachFormatGetsItsColumnsAndHeadings) {
  const Table<Point> t = PointTable();
  const Point p{3, -0.5, "柱"};
  struct Case {
    Format format;
    std::vector<std::string> headings, cells;
  } cases[] = {
      {Format::Report, {"No", "X(mm)", "備考"}, {"3", "-0.5"}},
      {Format::Csv, {"No", "X(mm)", "名称", "備考"}, {"3", "-0.5", "柱"}},
      {Format::TabText, {"No", "X(mm)", "名称", "備考"}, {"3", "-0.5", "柱"}},
      {Format::Html, {"No", "X 座標(mm)", "名称"}, {"3", "-0.5", "柱"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.format));
    EXPECT_EQ(Texts(t.Headings(c.format)), c.headings);
    EXPECT_EQ(Texts(t.Cells(p, c.format)), c.cells);
  }
  EXPECT_EQ(t.Cells(p, Format::Csv).at(0).Kind, CellKind::Integer);
  EXPECT_EQ(t.Cells(p, Format::Csv).at(1).Number, -0.5);
}

// A result table copied from a source: the node, then two values, the
// first marked and cut in two heading lines after three characters, the
// second heading whole over a text of its own.
Table<Point> MarkedTable() {
  Column<Point> no{"節点No", [](const Point& p) { return Cell::Integer(p.No); }};
  Column<Point> x{"変位量(mm)", [](const Point& p) { return Cell::Real(p.X); }};
  x.Marks().From(7).Cut(3);
  Column<Point> name{"名称", [](const Point& p) { return Cell::Of(p.Name); }};
  name.Over("(記号)");
  return Table<Point>({no, x, name});
}

TEST(TablesMarks, EachFormatPlacesTheMarkOfAMarkedColumn) {
  const Table<Point> t = MarkedTable();
  const Point p{3, 2.5, "柱"};
  int asked = 0;
  const auto mark = [&asked](const Column<Point>& c, const Point& row) {
    ++asked;
    return c.Source == 7 && row.X > 2 ? std::string("*") : std::string();
  };
  const MarkedRow row = t.MarkedCells(p, Format::Csv, mark);
  EXPECT_EQ(asked, 1) << "only the marked column is asked for its mark";
  EXPECT_EQ(Texts(MarksAppended(row)), (std::vector<std::string>{"3", "2.5*", "柱"}));
  EXPECT_EQ(Texts(MarksInCells(row)), (std::vector<std::string>{"3", "2.5", "*", "柱"}));
  EXPECT_EQ(Texts(t.Headings(Format::Csv, true)), (std::vector<std::string>{"節点No", "変位量(mm)", "", "名称"}));

  // Without a mark the marked column still gets its (empty) cell.
  const MarkedRow plain = t.MarkedCells(Point{4, 1, "梁"}, Format::Csv, nullptr);
  EXPECT_EQ(Texts(MarksInCells(plain)), (std::vector<std::string>{"4", "1", "", "梁"}));
  EXPECT_EQ(MarksAppended(plain), t.Cells(Point{4, 1, "梁"}, Format::Csv));
}

TEST(TablesMarks, TwoHeadingLinesCutWhereTheColumnSays) {
  const std::array<Row, 2> lines = MarkedTable().HeadingLines(Format::Report);
  EXPECT_EQ(Texts(lines[0]), (std::vector<std::string>{"節点No", "変位量", "名称"}));
  EXPECT_EQ(Texts(lines[1]), (std::vector<std::string>{"", "(mm)", "(記号)"}));
  EXPECT_EQ(CutHeading("ab", 5), (std::pair<std::string, std::string>{"ab", ""}));
}

// A format that copies a column from a place of its own, and one whose row
// ends before the last column for the last record.
TEST(TablesDescription, AFormatsOwnCellsAndRowsThatEndEarly) {
  Column<Point> x{"X(mm)", [](const Point& p) { return Cell::Real(p.X); }};
  x.CellIn({Format::Html, Format::Report}, [](const Point& p) { return Cell::Of(p.Name); });
  Column<Point> next{"次", [](const Point& p) { return Cell::Integer(p.No + 1); }};
  next.MissingIn({Format::Csv}, [](const Point& p) { return p.No == 9; });
  const Table<Point> t({x, next});
  EXPECT_EQ(Texts(t.Cells(Point{3, 2.5, "二"}, Format::Csv)), (std::vector<std::string>{"2.5", "4"}));
  EXPECT_EQ(Texts(t.Cells(Point{3, 2.5, "二"}, Format::Html)), (std::vector<std::string>{"二", "4"}));
  EXPECT_EQ(Texts(t.Cells(Point{9, 2.5, "二"}, Format::Csv)), (std::vector<std::string>{"2.5"}));
  EXPECT_EQ(Texts(t.Cells(Point{9, 2.5, "二"}, Format::TabText)), (std::vector<std::string>{"2.5", "10"}));
  const MarkedRow marked = t.MarkedCells(Point{9, 2.5, "二"}, Format::Report, nullptr);
  ASSERT_EQ(marked.size(), 2u);
  EXPECT_EQ(marked[0].Value.Text, "二");
}

// Labelled values: each heading beside its value, or joined to it in the
// format's own words.
TEST(TablesDescription, LabelledValuesArePairedOrJoined) {
  Column<Point> count{"節点数", [](const Point& p) { return Cell::Integer(p.No); }};
  count.In(Format::Report, "節点数=");
  Column<Point> name{"名称", [](const Point& p) { return Cell::Of(p.Name); }, {Format::Html}};
  name.In(Format::Report, "名称= ");
  const Table<Point> t({count, name});
  const Point p{7, 0, "梁"};
  EXPECT_EQ(Texts(t.Paired(p, Format::Csv)), (std::vector<std::string>{"節点数", "7", "名称", "梁"}));
  EXPECT_EQ(t.Paired(p, Format::Csv)[1].Kind, CellKind::Integer);
  EXPECT_EQ(Texts(t.Paired(p, Format::Html)), (std::vector<std::string>{"節点数", "7"}));
  EXPECT_EQ(Texts(t.Joined(p, Format::Report)), (std::vector<std::string>{"節点数=7", "名称= 梁"}));
}

TEST(TablesRenderers, TextsAndNumbersInEachFormatsForm) {
  const Row row{Cell::Integer(-12), Cell::Real(0.25), Cell::Real(1e15), Cell::Of("a\t\"b\"\r\nc"), Cell::Of("")};

  std::string tab = "x";
  AppendTabRow(tab, row);
  EXPECT_EQ(tab, "x-12\t0.25\t1E+15\ta \"b\"  c\t\r\n");

  const std::vector<SeqField> seq = SeqFields(row);
  ASSERT_EQ(seq.size(), row.size());
  EXPECT_EQ(seq[0].Text, "-12");
  EXPECT_EQ(seq[1].Text, ".25") << "Write # drops the zero before the point";
  EXPECT_TRUE(seq[1].Bare);
  EXPECT_EQ(seq[2].Text, "1E+15");
  EXPECT_EQ(seq[3].Text, "a\t\"b\"\r\nc");
  EXPECT_FALSE(seq[3].Bare);
}

}  // namespace
}  // namespace tables
