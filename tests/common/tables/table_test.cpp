// A table described once, written by each format: the columns a format
// leaves out, the headings it words its own way, a column that only heads
// the table; then each renderer's rules for texts and numbers.

#include "common/tables/table.h"

#include <gtest/gtest.h>

#include <string>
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
