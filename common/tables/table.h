#pragma once
// A table described once and written by every output format: its columns,
// each with its heading (the unit inside it), the function that gives a
// record's cell, the heading a format writes in its own words and the
// formats that leave the column out. The description knows nothing of a
// format's file; the renderers beside it (tab_row.h, seq_row.h) and the
// writers of the other formats turn its rows into one format's text.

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

  Column& In(Format f, std::string heading) {
    HeadingIn[static_cast<std::size_t>(f)] = std::move(heading);
    return *this;
  }
};

template <class Record>
class Table {
 public:
  Table() = default;
  explicit Table(std::vector<Column<Record>> columns) : columns_(std::move(columns)) {}

  const std::vector<Column<Record>>& Columns() const { return columns_; }

  // The heading row as format f writes it.
  Row Headings(Format f) const {
    Row row;
    for (const Column<Record>& c : columns_) {
      if (c.LeftOutOf.Has(f)) continue;
      const std::optional<std::string>& own = c.HeadingIn[static_cast<std::size_t>(f)];
      row.push_back(Cell::Of(own ? *own : c.Heading));
    }
    return row;
  }

  // The record's row as format f writes it.
  Row Cells(const Record& record, Format f) const {
    Row row;
    for (const Column<Record>& c : columns_) {
      if (!c.LeftOutOf.Has(f) && c.Value) row.push_back(c.Value(record));
    }
    return row;
  }

 private:
  std::vector<Column<Record>> columns_;
};

}  // namespace tables
