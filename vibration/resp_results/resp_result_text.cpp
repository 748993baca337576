/*
 * Puts the result's row sets into two forms: tab-separated text and an HTML page built from a
 * template. Both take their rows from the same row functions and differ in the format they ask
 * for, so a change to a row set can reach both outputs.
 */
#include "vibration/resp_results/resp_result_text.h"

#include "common/tables/tab_row.h"

namespace vibration {
namespace {

using tables::Format;

// Tabs stand between cells only, so a row does not end in one, and each row closes with CR LF.
void AppendRows(std::string& text, const RespOutputRows& rows) {
  for (const tables::Row& row : RowsIn(rows, Format::TabText)) {
    const std::vector<std::string> cells = CellTexts(row, Format::TabText);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) text += '\t';
      tables::AppendTabCell(text, cells[i]);
    }
    text += "\r\n";
  }
}

void Table(html::HtmlPage& p, const RespOutputRows& rows) {
  p.OpenTable();
  for (const tables::Row& r : RowsIn(rows, Format::Html)) p.Row(CellTexts(r, Format::Html));
  p.CloseTable();
}

}  // namespace

// The displacement and stress blocks are left out whole, head and grid, when their flag is off;
// the other blocks are written regardless.
std::string RespResultText(const RespOutputValues& v) {
  std::string text;
  AppendRows(text, RespTitleRows(v));
  AppendRows(text, RespConditionRows(v));
  AppendRows(text, RespMassRows(v));
  AppendRows(text, RespMaxRows(v));
  if (v.WithDisp) {
    AppendRows(text, RespNodeHeadRows(v));
    AppendRows(text, RespNodeGridRows(v));
  }
  if (v.WithStress) {
    AppendRows(text, RespStressHeadRows(v));
    AppendRows(text, RespForceGridRows(v));
  }
  // The comment as it stands: its own line breaks start further rows.
  text += "コメント\t" + v.Comment + "\r\n";
  return text;
}

// Pairs each marker name with a function that writes its content. These functions hold references
// to the arguments and to locals here, so they must be run before this function returns, as the
// expansion at the end does.
std::vector<std::string> RespHtmlLines(const RespOutputValues& v, const std::vector<std::string>& templateLines,
                                       const html::HtmlTableParts& parts, const std::string& imageName,
                                       const RespHtmlAsk& ask) {
  html::HtmlPage page(parts);
  std::vector<html::HtmlMarker> markers;
  markers.push_back({"ファイル名＋日付", [&](html::HtmlPage& p) {
                       if (!v.FileDateLine.empty()) p.Text(v.FileDateLine);
                     }});
  markers.push_back({"計算タイトル", [&](html::HtmlPage& p) {
                       if (!v.Title.empty()) p.Text(v.Title);
                     }});
  // Raw is used so that the tag itself gets through, which is why the image name is escaped by
  // hand.
  markers.push_back({"画像ファイル名", [&](html::HtmlPage& p) { p.Raw("<IMG SRC=\"" + html::HtmlEscape(imageName) + "\">"); }});
  markers.push_back({"TABLE_基本データ", [&](html::HtmlPage& p) { Table(p, RespConditionRows(v)); }});
  markers.push_back({"TABLE_集中質量データ", [&](html::HtmlPage& p) { Table(p, RespMassRows(v)); }});
  markers.push_back({"TABLE_最大値データ", [&](html::HtmlPage& p) { Table(p, RespMaxRows(v)); }});
  // A block asked for at its marker: its head table and its grid, or a
  // table saying there is none.
  auto asked = [&](html::HtmlPage& p, bool disp, const RespOutputRows& head, const RespOutputRows& grid) {
    p.OpenTable();
    // The caller's answer decides here, not WithDisp or WithStress: disp is true for displacements
    // and false for stresses. On a refusal the table already opened takes the single row and the
    // grid is dropped. The head and grid rows are arguments, so they are built before the question
    // is put.
    if (!ask(disp)) {
      p.Row({"出力なし"});
      p.CloseTable();
      return;
    }
    for (const tables::Row& r : RowsIn(head, Format::Html)) p.Row(CellTexts(r, Format::Html));
    p.CloseTable();
    Table(p, grid);
  };
  markers.push_back({"TABLE_変位応答データ",
                     [&](html::HtmlPage& p) { asked(p, true, RespNodeHeadRows(v), RespNodeGridRows(v)); }});
  markers.push_back({"TABLE_応力データ",
                     [&](html::HtmlPage& p) { asked(p, false, RespStressHeadRows(v), RespForceGridRows(v)); }});
  markers.push_back({"TABLE_コメント", [&](html::HtmlPage& p) { html::CommentTable(p, v.Comment); }});
  html::ExpandHtmlTemplate(templateLines, markers, page);
  return page.TakeLines();
}

}  // namespace vibration
