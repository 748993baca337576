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
  const auto layout = html::ReadFirstTemplate({workFolder}, kHtmlLayoutFile);
  if (!layout) {
    out.error = "HTML設定ファイルが見つかりません．";
    return out;
  }
  const auto tableLines = html::ReadFirstTemplate({workFolder}, kHtmlTableFile);
  if (!tableLines) {
    out.error = "HTML表設定ファイルが見つかりません．";
    return out;
  }
  const std::optional<html::HtmlTableParts> parts = html::ReadHtmlTableParts(*tableLines);
  if (!parts) {
    out.error = "HTML表設定ファイルに異常（行数が６行以外）があります。";
    return out;
  }
  out.imageName = html::HtmlImageName(pagePath);
  std::vector<OutputRow> properties = PropertyRows(panel);
  properties.push_back(OriginRow(panel));  // the origin closes the properties' table
  const std::vector<OutputRow> material = MaterialRows(panel);
  auto table = [](html::HtmlPage& page, const std::vector<OutputRow>& rows) {
    page.OpenTable();
    for (const OutputRow& r : rows) page.Row({r.name, r.value});
    page.CloseTable();
  };
  const std::vector<html::HtmlMarker> markers{
      {"ファイル名＋日付", [&](html::HtmlPage& p) { if (!headerLine.empty()) p.Text(headerLine); }},
      {"計算タイトル", [&](html::HtmlPage& p) { if (!header.title.empty()) p.Text(header.title); }},
      {"画像ファイル名", [&](html::HtmlPage& p) { p.Raw("<IMG SRC=\"" + html::HtmlEscape(out.imageName) + "\">"); }},
      {"TABLE_断面性能データ", [&](html::HtmlPage& p) { table(p, properties); }},
      {"TABLE_ねじり関係データ", [&](html::HtmlPage& p) { table(p, material); }},
      {"TABLE_コメント",
       [&](html::HtmlPage& p) {
         if (header.comment.empty()) return;
         p.OpenTable();
         p.OpenRow();
         p.CellHtml(html::HtmlCommentText(header.comment));
         p.CloseRow();
         p.CloseTable();
       }},
  };
  html::HtmlPage page(*parts);
  html::ExpandHtmlTemplate(*layout, markers, page);
  out.lines = page.TakeLines();
  return out;
}

}  // namespace section
