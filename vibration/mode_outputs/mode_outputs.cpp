/*
 * Renders one set of mode results as a CSV file, as HTML lines and as tab-separated text. The rows
 * come from the builders in mode_tables, and the functions here choose which rows go in and how
 * the cells become text. For HTML and tab text the cells are worded by CellText, while the CSV
 * records are made from the cells by CsvRecordOf.
 */
#include "vibration/mode_outputs/mode_outputs.h"

#include "common/tables/csv_row.h"
#include "common/tables/tab_row.h"
#include "vibration/mode_outputs/mode_tables.h"

namespace vibration::mode {
namespace {

using tables::Format;
using tables::Row;

csv::CsvRecord CsvOf(const Row& row) { return tables::CsvRecordOf(row, tables::CsvReals::Shortest); }

// The rows' cells as the texts format f words them.
std::vector<std::vector<std::string>> TextsOf(const std::vector<Row>& rows, Format f) {
  std::vector<std::vector<std::string>> out;
  for (const Row& row : rows) {
    std::vector<std::string> cells;
    for (const tables::Cell& c : row) cells.push_back(CellText(c, f));
    out.push_back(std::move(cells));
  }
  return out;
}

}  // namespace

// The order of the records is fixed: head, conditions, masses, modes, comment. Without node masses
// MassRows still gives one row saying so, and the comment is written even when empty.
csv::CsvFile ModeCsv(const ModeOutputValues& v) {
  csv::CsvFile f;
  f.Add(CsvOf(HeadRow(v)));
  for (const Row& row : ConditionRows(v)) f.Add(CsvOf(row));
  for (const Row& row : MassRows(v, Format::Csv)) f.Add(CsvOf(row));
  for (const Row& row : ModeRows(v, Format::Csv)) f.Add(CsvOf(row));
  f.Add(csv::CsvRecord{kCommentLabel, v.Comment});
  return f;
}

std::vector<std::string> ModeHtmlLines(const ModeOutputValues& v, const std::vector<std::string>& templateLines,
                                       const html::HtmlTableParts& parts, const std::string& imageName) {
  html::HtmlPage page(parts);
  const auto table = [](html::HtmlPage& p, const std::vector<Row>& rows) {
    p.OpenTable();
    for (const auto& row : TextsOf(rows, Format::Html)) p.Row(row);
    p.CloseTable();
  };
  // The actions hold references to the values, the image name and the table helper, so they may
  // run only while this call lasts; the expansion below is done before it returns. An empty header
  // text or title adds nothing to the page.
  const std::vector<html::HtmlMarker> markers = {
      {"ファイル名＋日付", [&v](html::HtmlPage& p) { if (!v.HeaderText.empty()) p.Text(v.HeaderText); }},
      {"計算タイトル", [&v](html::HtmlPage& p) { if (!v.Title.empty()) p.Text(v.Title); }},
      {"画像ファイル名", [&imageName](html::HtmlPage& p) { p.Raw("<IMG SRC=\"" + html::HtmlEscape(imageName) + "\">"); }},
      {"TABLE_基本データ", [&](html::HtmlPage& p) { table(p, ConditionRows(v)); }},
      {"TABLE_集中質量データ", [&](html::HtmlPage& p) { table(p, MassRows(v, Format::Html)); }},
      {"TABLE_振動モードデータ", [&](html::HtmlPage& p) { table(p, ModeRows(v, Format::Html)); }},
      {"TABLE_コメント", [&v](html::HtmlPage& p) { html::CommentTable(p, v.Comment); }},
  };
  html::ExpandHtmlTemplate(templateLines, markers, page);
  return page.TakeLines();
}

std::string ModeResultText(const ModeOutputValues& v) {
  std::string text;
  const auto line = [&text](const Row& row) {
    Row words;
    // Numbers are turned into text cells first, so that AppendTabRow receives the wording CellText
    // gives for this format.
    for (const tables::Cell& c : row) words.push_back(tables::Cell::Of(CellText(c, Format::TabText)));
    tables::AppendTabRow(text, words);
  };
  line(HeadRow(v));
  for (const Row& row : ConditionRows(v)) line(row);
  for (const Row& row : ModeRows(v, Format::TabText)) line(row);
  // The comment keeps its own line breaks.
  text += std::string(kCommentLabel) + "\t" + v.Comment + "\r\n";
  return text;
}

}  // namespace vibration::mode
