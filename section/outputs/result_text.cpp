/*
 * Forms name and value rows from a result panel and writes them out as tab-separated text or as
 * CSV records. PropertyRows and MaterialRows pick panel rows by fixed index, ResultOutputRows
 * joins them, and both writers add the origin row and the comment after that. The header line is
 * made separately by HeaderLine and passed in as finished text. All functions work on their
 * arguments alone and keep no state.
 */
#include "section/outputs/result_text.h"

#include <cmath>

#include "common/basic/format_pattern.h"
#include "common/basic/number_text.h"

namespace section {
namespace {

std::string Trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  // A text of blanks only has no first character to cut from, so it ends here as an empty text.
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

std::array<std::string, kPanelRows> DefaultResultHeadings() {
  // The position is the panel row number that the row functions and the panel's values use, so the
  // order may not change. The wide gaps in entries 11 and 13 are what PanelItemName looks for when
  // it joins the two halves.
  return {"図心座標 Ｘ",
          "図心座標 Ｙ",
          "断面積 Ａ",
          "断面２次ﾓｰﾒﾝﾄ IyB",
          "断面２次ﾓｰﾒﾝﾄ IzB",
          "断面２次半径 iyB",
          "断面２次半径 izB",
          "断面係数 ZyB",
          "断面係数 ZzB",
          "断面係数 ZyB’",
          "断面係数 ZzB’",
          "有効断面２次                極ﾓｰﾒﾝﾄ IxB’",
          "有効極断面係数 ZxB’",
          "最大せん断応力          τmax",
          "ねじり角（L=1000000)",
          "回転半径 ｒ ",
          "Ｙ方向せん断有効断面積",
          "Ｚ方向せん断有効断面積",
          "最小断面２次半径"};
}

std::string PanelItemName(const std::string& heading, const std::string& unit) {
  const std::size_t pair = heading.find("  ");
  if (pair == std::string::npos) return heading + unit;
  // Only the first gap is closed: "最大せん断応力          τmax" with "(N/mm2)" becomes
  // "最大せん断応力τmax(N/mm2)". A single blank, as in "断面積 Ａ", is kept.
  return heading.substr(0, pair) + Trimmed(heading.substr(pair + 2)) + unit;
}

std::string PrincipalAngleText(double degrees) { return basic::Format(degrees, "0.##"); }

namespace {

void PanelRow(const ResultPanel& p, int i, const std::string& unit, std::vector<OutputRow>& rows) {
  rows.push_back({PanelItemName(p.headings[static_cast<std::size_t>(i)], unit), p.values[static_cast<std::size_t>(i)]});
}

}  // namespace

std::vector<OutputRow> PropertyRows(const ResultPanel& p) {
  // Entry i is the unit of panel row i, for rows 0 to 12. The entries point into p and are used
  // only during this call.
  const std::array<const std::string*, 13> units{&p.unitL, &p.unitL, &p.unitS, &p.unitI, &p.unitI, &p.unitR, &p.unitR,
                                                 &p.unitZ, &p.unitZ, &p.unitZ, &p.unitZ, &p.unitI, &p.unitZ};
  std::vector<OutputRow> rows;
  auto panelRow = [&p, &rows](int i, const std::string& unit) { PanelRow(p, i, unit, rows); };
  for (int i = 0; i <= 12; ++i)
    if (p.visible[static_cast<std::size_t>(i)]) panelRow(i, *units[static_cast<std::size_t>(i)]);
  // The shear areas are listed whether or not their visible flag is set, unlike the rows above.
  panelRow(16, p.unitS);
  panelRow(17, p.unitS);
  if (p.principal) {
    rows.push_back({"最大断面２次半径iuB" + p.unitR, p.iu});
    rows.push_back({"最小断面２次半径ivB" + p.unitR, p.iv});
    rows.push_back({"主軸の傾き（°）", p.angle});
  }
  return rows;
}

std::vector<OutputRow> MaterialRows(const ResultPanel& p) {
  std::vector<OutputRow> rows;
  auto panelRow = [&p, &rows](int i, const std::string& unit) { PanelRow(p, i, unit, rows); };
  rows.push_back({"材質", p.material});
  rows.push_back({"横弾性係数" + p.unitYoung, p.young});
  rows.push_back({"ねじりモーメント" + p.unitTorque, p.torque});
  rows.push_back({"ねじり角算出用長さ(mm)", p.length});
  // The three torsion rows are listed even when their values are empty, so the output keeps the
  // same rows without a torsion result.
  panelRow(13, p.unitTau);
  panelRow(14, "(ﾟ)");
  panelRow(15, "(mm)");
  if (!p.torsionNote.empty()) rows.push_back({"注意", p.torsionNote});
  return rows;
}

std::vector<OutputRow> ResultOutputRows(const ResultPanel& p) {
  std::vector<OutputRow> rows = PropertyRows(p);
  const std::vector<OutputRow> material = MaterialRows(p);
  rows.insert(rows.end(), material.begin(), material.end());
  return rows;
}

OutputRow OriginRow(const ResultPanel& p) {
  return {"図心座標基準", p.fromCorner ? "図形左下を原点" : "元図形の座標原点"};
}

std::string HeaderLine(const OutputHeader& h, const OutputDate& date) {
  std::string line;
  if (h.withFileName && !h.fileName.empty()) line = h.delimiter1 + h.fileName + h.delimiter2;
  if (h.withDate) {
    // Delimiter 3 is written only after a file name: "beam" on 5 March 2024 gives [beam]-2024/3/5
    // with the default marks, an unnamed section just 2024/3/5. Month and day are not padded.
    if (!line.empty()) line += h.delimiter3;
    line += std::to_string(date.year) + "/" + std::to_string(date.month) + "/" + std::to_string(date.day);
  }
  return line;
}

std::string DataNameFromCaption(const std::string& caption) {
  const std::size_t at = caption.find("- [");
  if (at == std::string::npos) return {};
  std::string name = caption.substr(at + 3);
  // The last character is taken to be the closing bracket: "X - [beam]" leaves "beam]" after the
  // cut, then "beam".
  if (!name.empty()) name.pop_back();
  return name;
}

std::string ResultText(const ResultPanel& panel, const OutputHeader& header, const std::string& headerLine) {
  std::string text = "計算タイトル\t" + header.title + "\r\n";
  text += "ファイル名, 作成日付\t" + headerLine + "\r\n";
  for (const OutputRow& r : ResultOutputRows(panel)) text += r.name + "\t" + r.value + "\r\n";
  const OutputRow origin = OriginRow(panel);
  text += origin.name + "\t" + origin.value + "\r\n";
  // The comment goes last and without an item name; line breaks within it pass through as they
  // are.
  text += header.comment + "\r\n";
  return text;
}

csv::CsvFile ResultCsv(const ResultPanel& panel, const OutputHeader& header, const std::string& headerLine) {
  csv::CsvFile file;
  // The title and the header line share one record of four fields here, where ResultText gives
  // them a line each.
  file.Add(csv::CsvRecord{"計算タイトル", header.title, "ファイル名，作成日付", headerLine});
  for (const OutputRow& r : ResultOutputRows(panel)) file.Add(csv::CsvRecord{r.name, r.value});
  const OutputRow origin = OriginRow(panel);
  file.Add(csv::CsvRecord{origin.name, origin.value});
  file.Add(csv::CsvRecord{"コメント", header.comment});
  return file;
}

}  // namespace section
