/*
 * Writes and reads back the common end of a saved result and checks its counts against the
 * structure. Reading is a single pass: mass rows, model counts, structure lines up to the report's
 * marker, report lines up to TITLE_DATA, then the rest of the file, which joins the structure
 * lines. Writing gives the same order but takes the title and comment from its arguments. The line
 * numbers noted while reading let the count checks, which need the finished body, point at the
 * line concerned.
 */
#include "vibration/exchange/saved_result_body.h"

#include <cmath>
#include <limits>

#include "common/basic/number_text.h"
#include "vibration/exchange/vib_numbers.h"
#include "vibration/exchange/vib_struct_tables.h"

namespace vibration {
namespace {

using basic::WriteField;

WriteField Q(std::string_view text) { return WriteField::QuotedText(std::string(text)); }

bool Contains(const std::string& line, std::string_view text) { return line.find(text) != std::string::npos; }

}  // namespace

// Tests run from the general to the special, so that each bad text gets its own message: blank,
// not a finite number, too near 0, too large, negative, not whole. The field number serves the
// message only; the text is the one passed in.
double BoxTextNumber(const textfile::LineSource& in, const std::string& text, int field, BoxRange range) {
  const std::string what = std::to_string(field) + "番目の値";
  if (text.find_first_not_of(" \t") == std::string::npos) in.Fail(what + "がありません");
  double v = 0;
  if (!basic::ParsePlainNumber(text, v) || !std::isfinite(v)) in.Fail(what + " " + text + " は数値ではありません");
  // Refuses values below the smallest normal double, about 2.2e-308, such as 1e-310; an exact 0
  // passes.
  if (v != 0 && std::fabs(v) < std::numeric_limits<double>::min()) {
    in.Fail(what + " " + text + " は 0 に近すぎて計算に使えません");
  }
  if (!IsShown(v)) in.Fail(what + " " + text + " は大きすぎて扱えません");
  if (range != BoxRange::Any && v < 0) in.Fail(what + " " + text + " が負です");
  // A negative value was refused just above for this range too, so only fractions and the 32-bit
  // upper limit are left to test: 3.0 passes, 2.5 does not.
  if (range == BoxRange::Whole && (v != std::floor(v) || v > 2147483647)) {
    in.Fail(what + " " + text + " は整数(0～2147483647)ではありません");
  }
  return v;
}

// Fails at the noted line of the counts, as the source has read on past it by now.
void CheckModelCounts(const textfile::LineSource& in, const SavedResultBody& b, const SavedResultPlaces& places,
                      int nodes, int elems) {
  if (b.ModelNodeCount != nodes || b.ModelElemCount != elems) {
    in.FailAt(places.Counts, "全節点数 " + std::to_string(b.ModelNodeCount) + "、全要素数 " + std::to_string(b.ModelElemCount) +
                                 " が構造データから組み立てた解析モデルの " + std::to_string(nodes) + " 節点 " +
                                 std::to_string(elems) + " 要素と合いません");
  }
}

// For a structure of 12 nodes, 0 or 12 masses pass and 5 are refused.
void CheckMassCount(const textfile::LineSource& in, const SavedResultBody& b, const SavedResultPlaces& places,
                    int structureNodes) {
  const auto masses = static_cast<int>(b.AddedMasses.size());
  if (masses != 0 && masses != structureNodes) {
    in.FailAt(places.MassCount, "集中質量設定数 " + std::to_string(masses) + " が構造データの節点数 " +
                                    std::to_string(structureNodes) + " と合いません");
  }
}

textfile::RecordFields NextHeadRecord(textfile::LineSource& in, std::initializer_list<const char*> labels,
                                      const std::string& what) {
  // Each label brings one value, so two labels demand exactly 4 fields: labels at 1 and 3, values
  // at 2 and 4.
  const textfile::RecordFields r = in.NextRecord(static_cast<int>(2 * labels.size()), what);
  int field = 1;
  for (const char* label : labels) {
    if (r[field] != label) in.Fail(std::to_string(field) + "番目の値 " + r[field] + " は " + label + " のはずです");
    field += 2;
  }
  return r;
}

SavedAccuracy ReadSavedAccuracy(textfile::LineSource& in, OtherAccuracyNames otherNames) {
  const textfile::RecordFields r = NextHeadRecord(in, {"計算精度", "精度係数"}, "計算精度");
  SavedAccuracy a;
  a.Name = r[2];
  // The model is built with these divisions: a count a member can have.
  a.Divisions = in.Checked(in.RequiredNum(r, 4), 1, 32767, "精度係数");
  // The level is the index of the matching name; without a match it stays -1, which the tests
  // below rely on.
  for (std::size_t i = 0; i < kAccuracyLevels.size(); ++i) {
    if (a.Name == kAccuracyLevels[i]) a.Level = static_cast<int>(i);
  }
  if (a.Level < 0 && otherNames == OtherAccuracyNames::Refuse) in.Fail("2番目の値 " + a.Name + " は計算精度の項目ではありません");
  // "標準" has index 2 and so needs 4 divisions. "任意" has index 4, past the end of the four fixed
  // counts, so any count within the range above stands. The size test also keeps the index inside
  // the array.
  if (a.Level >= 0 && a.Level < static_cast<int>(kLevelDivisions.size()) &&
      a.Divisions != kLevelDivisions[static_cast<std::size_t>(a.Level)]) {
    in.Fail("4番目の値 精度係数 " + std::to_string(a.Divisions) + " が計算精度 " + a.Name + " の精度係数 " +
            std::to_string(kLevelDivisions[static_cast<std::size_t>(a.Level)]) + " と合いません");
  }
  return a;
}

// A text that already parses as a finite number is returned unchanged, not reformatted. Anything
// else is replaced by the text of the number ValOrZero gets from it, or of 0 if that is not
// finite.
std::string SavedBoxText(const std::string& text) {
  double v = 0;
  if (basic::ParsePlainNumber(text, v) && std::isfinite(v)) return text;
  v = basic::ValOrZero(text);
  return basic::PlainNumberText(std::isfinite(v) ? v : 0);
}

void WriteSavedResultBody(basic::SeqWriter& w, const SavedResultBody& b, std::string_view reportMarker,
                          const WriteField& title, const std::string& comment) {
  w.Write({Q("集中質量設定数"), WriteField::Integer(static_cast<std::int32_t>(b.AddedMasses.size()))});
  // Rows are numbered from 1 while the vector starts at 0; the reader insists on this unbroken
  // order.
  for (std::size_t i = 0; i < b.AddedMasses.size(); ++i) {
    w.Write({Q("節点No"), WriteField::Integer(static_cast<std::int32_t>(i + 1)), Q("集中質量(kg)"),
             WriteField::Number(b.AddedMasses[i])});
  }
  w.Write({Q("立体構造データ")});
  w.Write({Q("全節点数"), Q("全要素数")});
  w.Write({WriteField::Integer(b.ModelNodeCount), WriteField::Integer(b.ModelElemCount)});
  for (const std::string& line : b.ExchangeLines) {
    // A body that was read holds its old title and comment blocks at the end of these lines.
    // Stopping here keeps them from being written before the report; the blocks below take their
    // place.
    if (Contains(line, "TITLE_DATA")) break;
    w.PrintLine(line);
  }
  w.Write({Q(reportMarker)});
  for (const std::string& line : b.ReportLines) w.PrintLine(line);
  // The title and comment blocks as the exchange file holds them: its
  // reader takes one double quote off each end of their lines.
  w.Write({Q("TITLE_DATA")});
  w.Write({title});
  w.Write({Q("TITLE_DATA_END")});
  w.Write({Q("COM_DATA")});
  std::size_t start = 0;
  // Splits the comment at each CR LF: "a\r\nb" is cut at 1 and goes on from 3. The end is tested
  // after printing, so an empty comment still gives one empty line.
  while (true) {
    const std::size_t end = comment.find("\r\n", start);
    const std::string line = comment.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // A line with a quote at either end gets an extra pair: "x goes out as ""x" and comes back as
    // "x. Without the pair the reader would strip the line's own quote. Quotes further inside need
    // nothing.
    const bool quoteAtEdge = !line.empty() && (line.front() == '"' || line.back() == '"');
    w.PrintLine(quoteAtEdge ? "\"" + line + "\"" : line);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  w.Write({Q("COM_DATA_END")});
}

SavedResultBody ReadSavedResultBody(textfile::LineSource& in, std::string_view reportMarker,
                                    SavedResultPlaces* places) {
  SavedResultBody b;
  SavedResultPlaces where;
  // The count is held to 0..kMaxVibNodes before it drives the loop, and its line is noted at once,
  // before the next record moves the source on.
  const int masses = in.Checked(in.RequiredNum(NextHeadRecord(in, {"集中質量設定数"}, "集中質量設定数"), 2), 0,
                                kMaxVibNodes, "集中質量設定数");
  where.MassCount = in.LineNo();
  // As many mass rows as the count says, each of its node in order, then
  // the structure's tag.
  for (int i = 1; i <= masses; ++i) {
    // Read without a field count, so that a missing mass row, where the structure's tag comes
    // early, is reported as too few rows and not as a wrong number of fields.
    const textfile::RecordFields r = in.NextRecord();
    if (r[1] != "節点No") in.Fail("集中質量の行が集中質量設定数 " + std::to_string(masses) + " より少なくあります");
    in.CheckFields(r, 4, "集中質量");
    if (r[3] != "集中質量(kg)") in.Fail("3番目の値 " + r[3] + " は 集中質量(kg) のはずです");
    if (in.RequiredNum(r, 2) != i) in.Fail("2番目の値 " + r[2] + " は節点番号 " + std::to_string(i) + " のはずです（行が順番どおりではありません）");
    b.AddedMasses.push_back(BoxTextNumber(in, r[4], 4, BoxRange::NotNegative));
  }
  // After the counted rows only the tag may follow; a surplus mass row lands here and is refused.
  if (!textfile::IsTagLine(in.Next(), "立体構造データ")) {
    in.Fail("集中質量の行が集中質量設定数 " + std::to_string(masses) + " より多くあるか、立体構造データの区分がありません");
  }
  {
    const textfile::RecordFields r = in.NextRecord(2, "全節点数と全要素数の見出し");
    if (r[1] != "全節点数" || r[2] != "全要素数") in.Fail("この行は \"全節点数\",\"全要素数\" のはずです");
  }
  {
    const textfile::RecordFields r = in.NextRecord(2, "全節点数と全要素数");
    b.ModelNodeCount = in.Long(r, 1);
    b.ModelElemCount = in.Long(r, 2);
    where.Counts = in.LineNo();
  }
  where.Exchange = {{0, in.LineNo() + 1}};
  while (true) {
    if (in.Eof()) in.Fail("計算結果の区分 " + std::string(reportMarker) + " がありません");
    const std::string& line = in.Next();
    // Any line containing the marker ends the structure, and the marker line itself is kept in
    // neither list.
    if (Contains(line, reportMarker)) break;
    // The title block follows the report; a structure's line that holds
    // its tag would end the structure where a save writes it.
    if (Contains(line, "TITLE_DATA")) in.Fail("構造データの行に TITLE_DATA があります（題名の区分は計算結果の後にあるはずです）");
    b.ExchangeLines.push_back(line);
  }
  where.Report = {{0, in.LineNo() + 1}};
  while (true) {
    // The title and comment blocks always follow the report: a file that
    // ends before them was cut.
    const std::string& line = in.Next();
    if (Contains(line, "TITLE_DATA")) {
      // The title and comment blocks belong to the exchange lines again.
      where.Exchange.push_back({b.ExchangeLines.size(), in.LineNo()});
      b.ExchangeLines.push_back(line);
      while (!in.Eof()) b.ExchangeLines.push_back(in.Next());
      break;
    }
    b.ReportLines.push_back(line);
  }
  // Filled only once the whole body has been read. Just the four members found here are set; the
  // division, damping and time lines stay as the caller has them, so assigning the whole struct
  // would wipe them.
  if (places != nullptr) {
    places->Exchange = std::move(where.Exchange);
    places->Report = std::move(where.Report);
    places->Counts = where.Counts;
    places->MassCount = where.MassCount;
  }
  return b;
}

}  // namespace vibration
