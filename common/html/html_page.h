#pragma once
// The pieces every HTML page is made of: the six fragment lines of the
// table file from which each table is assembled, the page being written
// (its lines, tables, rows and cells, every text escaped for HTML while the
// fragments are written as the user keeps them) and the expansion of a page
// template, line by line, through a table of markers.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace html {

// A table file holds this many fragment lines, no more, no fewer.
inline constexpr std::size_t kHtmlTablePartCount = 6;

// The table file's fragments: 1 table opening, 2 row opening, 3 cell
// opening, 4 cell closing, 5 row closing, 6 table closing.
struct HtmlTableParts {
  std::array<std::string, kHtmlTablePartCount> Lines;
};

// The table parts of a table file's lines; nothing unless there are exactly
// six fragment lines (every line that does not begin with "//", empty lines
// included).
std::optional<HtmlTableParts> ReadHtmlTableParts(const std::vector<std::string>& fileLines);

// A text with & < > and " written as character references, so that a name
// in the model always shows as its text.
std::string HtmlEscape(std::string_view text);
// A comment as one cell: escaped, each line break written as <BR>.
std::string HtmlCommentText(std::string_view text);

// The page being written, one item per line.
class HtmlPage {
 public:
  explicit HtmlPage(HtmlTableParts parts) : parts_(std::move(parts)) {}

  // A line of the template, as it stands.
  void Raw(std::string line) { lines_.push_back(std::move(line)); }
  // A line of text of the model or the results.
  void Text(std::string_view text) { lines_.push_back(HtmlEscape(text)); }
  // The heading line of a section, unless its heading is switched off.
  void Heading(bool shown, std::string_view text) {
    if (shown) Text(text);
  }

  void OpenTable() { Raw(parts_.Lines[0]); }
  void CloseTable() { Raw(parts_.Lines[5]); }
  void OpenRow() { Raw(parts_.Lines[1]); }
  void CloseRow() { Raw(parts_.Lines[4]); }
  // A cell of text; a mark follows the text directly.
  void Cell(std::string_view text, std::string_view mark = {});
  // A cell whose content is HTML already (the comment with its <BR>).
  void CellHtml(std::string_view html);
  // A row of plain cells.
  void Row(const std::vector<std::string>& cells);

  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> TakeLines() { return std::move(lines_); }

 private:
  HtmlTableParts parts_;
  std::vector<std::string> lines_;
};

// One marker of a page: the handler writes its section; a marker without a
// handler is taken from the template and writes nothing.
struct HtmlMarker {
  std::string_view Text;
  std::function<void(HtmlPage&)> Write;
};

// The comment as a table of one cell, each line break written as <BR>; an
// empty comment as the line "無し" without a table.
void CommentTable(HtmlPage& page, std::string_view comment);

// Copies the template into the page: a line equal to a marker (the whole
// line, exactly) is replaced by what its handler writes; empty lines and
// lines beginning with "//" are the template's own comments and dropped;
// every other line is copied as it stands.
void ExpandHtmlTemplate(const std::vector<std::string>& templateLines, const std::vector<HtmlMarker>& markers,
                        HtmlPage& page);

}  // namespace html
