#pragma once
// A table described once and written by every output format: its columns,
// each with its heading (the unit inside it), the function that gives a
// record's cell, the heading a format writes in its own words and the
// formats that leave the column out. The description knows nothing of a
// format's file; the renderers beside it (tab_row.h, seq_row.h) and the
// writers of the other formats turn its rows into one format's text.
//
// A column may be marked: a writer that marks large values gives each of
// its cells a mark, which one format appends to the cell's text, another
// writes in a cell of its own after it, a third beside the cell. A format
// that heads a table in two lines cuts each heading where its column says.
//
// Where formats copy a value from different places (one the stored value,
// another the text a grid shows), a column gives a format a cell of its
// own; where a row of one format ends early (the last node has no span to
// its right), the column says for which records that format has no cell.
// A table of labelled values (a caption and its value side by side) is
// written as heading and cell pairs in one row, or as each heading joined
// to its value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tables {

// The output formats that write tables.
enum class Format : std::uint8_t {
  Report,   // the report data file (sequential records)
  Csv,      // the CSV export
  TabText,  // the tab-separated page texts
  Html,     // the web pages
};
inline constexpr std::size_t kFormats = 4;

// A set of formats.
class Formats {
 public:
  constexpr Formats() = default;
  constexpr Formats(std::initializer_list<Format> formats) {
    for (const Format f : formats) bits_ |= Bit(f);
  }
  constexpr bool Has(Format f) const { return (bits_ & Bit(f)) != 0; }

 private:
  static constexpr unsigned Bit(Format f) { return 1u << static_cast<unsigned>(f); }
  unsigned bits_ = 0;
};

// What a cell holds: a text is written as it stands (quoted where the
// format quotes texts); an integer or a real is written in the format's
// own number form.
enum class CellKind : std::uint8_t { Text, Integer, Real };

struct Cell {
  CellKind Kind = CellKind::Text;
  std::string Text;   // the text; for a number its general form ("12", "0.5")
  double Number = 0;  // the value of a number

  static Cell Of(std::string text);
  static Cell Integer(std::int32_t value);
  static Cell Real(double value);
  bool operator==(const Cell&) const = default;
};

using Row = std::vector<Cell>;

// A cell of a marked row: its value, and for a marked column its mark
// (empty for none).
struct MarkedCell {
  Cell Value;
  std::string Mark;
  bool Marked = false;  // the column is marked, whether or not this cell has a mark
};
using MarkedRow = std::vector<MarkedCell>;

// The row with each mark appended to its cell's text.
Row MarksAppended(const MarkedRow& row);
// The row with a cell of its own after each cell of a marked column, the
// mark's text as it stands (empty for none).
Row MarksInCells(const MarkedRow& row);

// A heading cut into two lines: its first `at` characters and the rest;
// at 0 keeps the heading whole over an empty second line.
std::pair<std::string, std::string> CutHeading(const std::string& heading, int at);

// A row of texts.
Row TextRow(std::initializer_list<std::string> texts);
// The texts of a row's cells (numbers in their general form).
std::vector<std::string> Texts(const Row& row);

template <class Record>
struct Column {
  Column(std::string heading, std::function<Cell(const Record&)> value, Formats leftOutOf = Formats())
      : Heading(std::move(heading)), Value(std::move(value)), LeftOutOf(leftOutOf) {}

  std::string Heading;
  // The record's cell; none for a column that only heads the table (a
  // caption after the last column of values).
  std::function<Cell(const Record&)> Value;
  // Formats that do not write the column at all.
  Formats LeftOutOf;
  // Headings a format writes in its own words instead of Heading.
  std::array<std::optional<std::string>, kFormats> HeadingIn;
  // Cells a format copies from a place of its own instead of Value.
  std::array<std::function<Cell(const Record&)>, kFormats> ValueIn;
  // The records whose row ends before this column in the formats given.
  Formats MissingFrom;
  std::function<bool(const Record&)> Missing;

  // The writers that mark values may mark this column's cells.
  bool Marked = false;
  // The column of the source a cell is copied from (a grid's column), by
  // which a writer tests or marks the cell; -1 for none.
  int Source = -1;
  // In two heading lines: cut after CutAt characters (CutHeading), or, at
  // 0, the heading whole over the text Under.
  int CutAt = 0;
  std::string Under;
  // Second lines a format writes in its own words instead of Under.
  std::array<std::optional<std::string>, kFormats> UnderIn;

  Column& In(Format f, std::string heading) {
    HeadingIn[static_cast<std::size_t>(f)] = std::move(heading);
    return *this;
  }
  Column& CellIn(Format f, std::function<Cell(const Record&)> value) {
    ValueIn[static_cast<std::size_t>(f)] = std::move(value);
    return *this;
  }
  Column& CellIn(std::initializer_list<Format> formats, const std::function<Cell(const Record&)>& value) {
    for (const Format f : formats) CellIn(f, value);
    return *this;
  }
  Column& MissingIn(Formats formats, std::function<bool(const Record&)> missing) {
    MissingFrom = formats;
    Missing = std::move(missing);
    return *this;
  }
  // The record's cell as format f writes it; none when the format has no
  // cell of this column for the record.
  std::optional<Cell> CellOf(const Record& record, Format f) const {
    if (MissingFrom.Has(f) && Missing && Missing(record)) return std::nullopt;
    const std::function<Cell(const Record&)>& own = ValueIn[static_cast<std::size_t>(f)];
    if (own) return own(record);
    if (Value) return Value(record);
    return std::nullopt;
  }
  Column& Marks() {
    Marked = true;
    return *this;
  }
  Column& From(int source) {
    Source = source;
    return *this;
  }
  Column& Cut(int at) {
    CutAt = at;
    return *this;
  }
  Column& Over(std::string under) {
    Under = std::move(under);
    return *this;
  }
  Column& Over(Format f, std::string under) {
    UnderIn[static_cast<std::size_t>(f)] = std::move(under);
    return *this;
  }
};

template <class Record>
class Table {
 public:
  Table() = default;
  explicit Table(std::vector<Column<Record>> columns) : columns_(std::move(columns)) {}

  const std::vector<Column<Record>>& Columns() const { return columns_; }

  // The heading row as format f writes it; with markCells an empty
  // heading after each marked column, over the cells of MarksInCells.
  Row Headings(Format f, bool markCells = false) const {
    Row row;
    for (const Column<Record>& c : columns_) {
      if (c.LeftOutOf.Has(f)) continue;
      row.push_back(Cell::Of(HeadingOf(c, f)));
      if (markCells && c.Marked) row.push_back(Cell::Of(""));
    }
    return row;
  }

  // The two heading lines as format f writes them.
  std::array<Row, 2> HeadingLines(Format f) const {
    std::array<Row, 2> lines;
    for (const Column<Record>& c : columns_) {
      if (c.LeftOutOf.Has(f)) continue;
      const std::optional<std::string>& under = c.UnderIn[static_cast<std::size_t>(f)];
      auto [first, second] =
          c.CutAt > 0 ? CutHeading(HeadingOf(c, f), c.CutAt) : std::pair{HeadingOf(c, f), under ? *under : c.Under};
      lines[0].push_back(Cell::Of(std::move(first)));
      lines[1].push_back(Cell::Of(std::move(second)));
    }
    return lines;
  }

  // The record's row as format f writes it, each cell of a marked column
  // with the mark that mark(column, record) gives it (none without mark).
  using MarkOf = std::function<std::string(const Column<Record>&, const Record&)>;
  MarkedRow MarkedCells(const Record& record, Format f, const MarkOf& mark) const {
    MarkedRow row;
    for (const Column<Record>& c : columns_) {
      if (c.LeftOutOf.Has(f)) continue;
      std::optional<Cell> value = c.CellOf(record, f);
      if (!value) continue;
      MarkedCell cell{std::move(*value), {}, c.Marked};
      if (c.Marked && mark) cell.Mark = mark(c, record);
      row.push_back(std::move(cell));
    }
    return row;
  }

  // The record's row as format f writes it.
  Row Cells(const Record& record, Format f) const {
    Row row;
    for (const Column<Record>& c : columns_) {
      if (c.LeftOutOf.Has(f)) continue;
      if (std::optional<Cell> value = c.CellOf(record, f)) row.push_back(std::move(*value));
    }
    return row;
  }

  // A table of labelled values as one row: each heading followed by the
  // record's cell.
  Row Paired(const Record& record, Format f) const {
    Row row;
    for (const Column<Record>& c : columns_) {
      if (c.LeftOutOf.Has(f)) continue;
      std::optional<Cell> value = c.CellOf(record, f);
      if (!value) continue;
      row.push_back(Cell::Of(HeadingOf(c, f)));
      row.push_back(std::move(*value));
    }
    return row;
  }

  // A table of labelled values as one row of texts: each heading with the
  // text of the record's cell joined to it.
  Row Joined(const Record& record, Format f) const {
    Row row;
    for (const Column<Record>& c : columns_) {
      if (c.LeftOutOf.Has(f)) continue;
      if (std::optional<Cell> value = c.CellOf(record, f)) row.push_back(Cell::Of(HeadingOf(c, f) + value->Text));
    }
    return row;
  }

 private:
  static const std::string& HeadingOf(const Column<Record>& c, Format f) {
    const std::optional<std::string>& own = c.HeadingIn[static_cast<std::size_t>(f)];
    return own ? *own : c.Heading;
  }

  std::vector<Column<Record>> columns_;
};

}  // namespace tables
