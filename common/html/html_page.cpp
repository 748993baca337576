#include "common/html/html_page.h"

#include <algorithm>

namespace html {

namespace {

bool IsCommentLine(std::string_view line) { return line.substr(0, 2) == "//"; }

std::vector<std::string> HtmlFragmentLines(const std::vector<std::string>& fileLines) {
  std::vector<std::string> out;
  for (const std::string& line : fileLines) {
    if (!IsCommentLine(line)) out.push_back(line);
  }
  return out;
}

}  // namespace

std::optional<HtmlTableParts> ReadHtmlTableParts(const std::vector<std::string>& fileLines) {
  const std::vector<std::string> fragments = HtmlFragmentLines(fileLines);
  if (fragments.size() != kHtmlTablePartCount) return std::nullopt;
  HtmlTableParts parts;
  std::copy(fragments.begin(), fragments.end(), parts.Lines.begin());
  return parts;
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string HtmlCommentText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // A line break of the comment box is CR LF; a lone CR or LF breaks too.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "<BR>";
      continue;
    }
    const std::size_t next = text.find_first_of("\r\n", i);
    const std::size_t end = next == std::string_view::npos ? text.size() : next;
    out += HtmlEscape(text.substr(i, end - i));
    i = end - 1;
  }
  return out;
}

void HtmlPage::Cell(std::string_view text, std::string_view mark) {
  CellHtml(HtmlEscape(text) + HtmlEscape(mark));
}

void HtmlPage::CellHtml(std::string_view html) {
  std::string line = parts_.Lines[2];
  line += html;
  line += parts_.Lines[3];
  lines_.push_back(std::move(line));
}

void HtmlPage::Row(const std::vector<std::string>& cells) {
  OpenRow();
  for (const std::string& c : cells) Cell(c);
  CloseRow();
}

void ExpandHtmlTemplate(const std::vector<std::string>& templateLines, const std::vector<HtmlMarker>& markers,
                        HtmlPage& page) {
  for (const std::string& line : templateLines) {
    const auto marker =
        std::find_if(markers.begin(), markers.end(), [&](const HtmlMarker& m) { return m.Text == line; });
    if (marker != markers.end()) {
      if (marker->Write) marker->Write(page);
      continue;
    }
    if (line.empty() || IsCommentLine(line)) continue;
    page.Raw(line);
  }
}

void CommentTable(HtmlPage& page, std::string_view comment) {
  if (comment.empty()) {
    page.Raw("無し");
    return;
  }
  page.OpenTable();
  page.OpenRow();
  page.CellHtml(HtmlCommentText(comment));
  page.CloseRow();
  page.CloseTable();
}

}  // namespace html
