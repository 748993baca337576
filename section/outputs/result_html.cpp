/*
 * Fills the HTML page template with a section's results and returns the page as lines, writing no
 * file itself. The layout is read first, and a refusal ends the work. The panel's rows are then
 * gathered, and each marker gets a callable that prints its part into the page when the template
 * is expanded.
 */
#include "section/outputs/result_html.h"

#include <filesystem>

#include "common/html/html_files.h"
#include "common/html/html_page.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"

namespace section {

ResultHtml MakeResultHtml(const std::string& workFolder, const std::string& pagePath, const ResultPanel& panel,
                          const OutputHeader& header, const std::string& headerLine) {
  ResultHtml out;
  const std::variant<html::HtmlLayout, std::string> read = html::ReadHtmlLayout({workFolder}, kHtmlLayoutFile, kHtmlTableFile);
  if (const auto* refusal = std::get_if<std::string>(&read)) {
    // The layout reader's text is passed on as the error, with lines and imageName left unset.
    out.error = *refusal;
    return out;
  }
  const html::HtmlLayout& layout = std::get<html::HtmlLayout>(read);
  // Must be set before the template is expanded, since the image marker reads it from out.
  out.imageName = html::HtmlImageName(pagePath);
  std::vector<OutputRow> properties = PropertyRows(panel);
  properties.push_back(OriginRow(panel));  // the origin closes the properties' table
  const std::vector<OutputRow> material = MaterialRows(panel);
  auto table = [](html::HtmlPage& page, const std::vector<OutputRow>& rows) {
    page.OpenTable();
    for (const OutputRow& r : rows) page.Row({r.name, r.value});
    page.CloseTable();
  };
  // The callables capture by reference, so the rows and out must live until the expansion is done.
  const std::vector<html::HtmlMarker> markers{
      {"ファイル名＋日付", [&](html::HtmlPage& p) { if (!headerLine.empty()) p.Text(headerLine); }},
      {"計算タイトル", [&](html::HtmlPage& p) { if (!header.title.empty()) p.Text(header.title); }},
      {"画像ファイル名", [&](html::HtmlPage& p) { p.Raw("<IMG SRC=\"" + html::HtmlEscape(out.imageName) + "\">"); }},
      {"TABLE_断面性能データ", [&](html::HtmlPage& p) { table(p, properties); }},
      {"TABLE_ねじり関係データ", [&](html::HtmlPage& p) { table(p, material); }},
      {"TABLE_コメント",
       [&](html::HtmlPage& p) {
         // Without a comment the marker leaves nothing, not even an empty table.
         if (header.comment.empty()) return;
         p.OpenTable();
         p.OpenRow();
         p.CellHtml(html::HtmlCommentText(header.comment));
         p.CloseRow();
         p.CloseTable();
       }},
  };
  html::HtmlPage page(layout.Parts);
  html::ExpandHtmlTemplate(layout.Page, markers, page);
  out.lines = page.TakeLines();
  return out;
}

}  // namespace section
