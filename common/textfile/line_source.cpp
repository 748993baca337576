/*
 * Holds a file's lines in memory with one cursor, cuts them into records and turns their fields
 * into checked numbers. Next, Skip and the searches move the cursor past the lines they take.
 * LineNo is derived from that cursor, so a check that ends in Fail must run before another line is
 * read, or the refusal names a later line. Int and Long take their value from Num and narrow it
 * only after a range test. The row helpers near the end compare the kind of record found with the
 * kind expected.
 */
#include "common/textfile/line_source.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"

namespace textfile {
namespace {

// The result is a view into the caller's bytes. A CR is cut at the back only, so one left over
// from a line end does not spoil a comparison.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Reads a quoted field starting after its opening quote at pos; returns the
// position after the closing quote.
std::size_t ReadQuoted(std::string_view line, std::size_t pos, std::string& out) {
  while (pos < line.size()) {
    const char c = line[pos];
    if (c != '"') {
      out += c;
      ++pos;
      continue;
    }
    const bool atEnd = pos + 1 >= line.size();
    if (atEnd || line[pos + 1] == ',') return pos + 1;
    // Both quotes are passed at once. In "x"",y" the second of the pair stands before a comma and
    // would otherwise close the field; as it is, the field becomes x",y.
    if (line[pos + 1] == '"') {
      out += '"';
      pos += 2;
      continue;
    }
    out += '"';  // a lone quote inside a text of an older writer
    ++pos;
  }
  return pos;  // no closing quote: the rest of the line
}

}  // namespace

const std::string& RecordFields::operator[](int field) const {
  // Static because a reference to it is returned.
  static const std::string kEmpty;
  if (field < 1 || field > kLast) return kEmpty;
  return f_[static_cast<std::size_t>(field)];
}

// Traced on "a,b",5, the first field ends at position 5, the second is 5, and the last comma
// leaves pos at the line's end, where substr gives an empty third field: count_ is 3. An empty
// line has no fields at all.
RecordFields SplitRecord(std::string_view line) {
  RecordFields r;
  if (line.empty()) return r;
  std::size_t pos = 0;
  for (int i = 1;; ++i) {
    std::string& field = r.f_[static_cast<std::size_t>(i)];
    r.count_ = i;
    std::size_t comma;
    if (pos < line.size() && line[pos] == '"') {
      pos = ReadQuoted(line, pos + 1, field);
      comma = line.find(',', pos);  // text between the closing quote and the comma is dropped
    } else {
      comma = line.find(',', pos);
      field.assign(line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
    }
    if (comma == std::string_view::npos) break;
    if (i == RecordFields::kLast) {
      // f_ has no slot 31, so the loop must end here. The count of 31 makes CheckFields refuse the
      // record for any expected count up to 30.
      r.count_ = RecordFields::kLast + 1;
      break;
    }
    pos = comma + 1;
  }
  return r;
}

RecordFields SplitRecordAtEveryComma(std::string_view line) {
  RecordFields r;
  if (line.empty()) return r;
  const text::SplitFields f = text::SplitCsvLine(line, ",");
  // Counted from the line itself: "a,b",5 has two commas and so 3 fields here, where SplitRecord
  // finds 2.
  const std::size_t commas = static_cast<std::size_t>(std::count(line.begin(), line.end(), ','));
  r.count_ = static_cast<int>(std::min<std::size_t>(commas + 1, RecordFields::kLast + 1));
  for (int i = 1; i <= std::min(r.count_, RecordFields::kLast); ++i) r.f_[static_cast<std::size_t>(i)] = f[i];
  return r;
}

bool IsTagLine(std::string_view line, std::string_view tag) {
  std::string_view s = TrimBlanks(line);
  // The size test keeps a single quote character from being taken for both ends of a pair.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s == tag;
}

LineSource::LineSource(std::string label, std::vector<std::string> lines, bool lastLineEnded)
    : label_(std::move(label)), lines_(std::move(lines)), lastLineEnded_(lastLineEnded) {}

LineSource::LineSource(std::string label, std::vector<std::string> lines, std::vector<LineRun> runs)
    : label_(std::move(label)), lines_(std::move(lines)), runs_(std::move(runs)) {
  // FileLineOf subtracts a run's From from an unsigned index, so the first run has to start at 0.
  // Lines before the given runs are numbered from 1.
  if (!runs_.empty() && runs_.front().From != 0) runs_.insert(runs_.begin(), LineRun{0, 1});
}

// With runs {0, 1} and {10, 50}, index 12 falls in the second and gives 50 + 2 = 52. The early
// break needs the runs in ascending order of From.
int LineSource::FileLineOf(std::size_t index) const {
  if (runs_.empty()) return static_cast<int>(index) + 1;
  // The last run that starts at or before the index (runs are few: the
  // blocks of a file a reader handed on).
  const LineRun* run = &runs_.front();
  for (const LineRun& r : runs_) {
    if (r.From > index) break;
    run = &r;
  }
  return run->FileLine + static_cast<int>(index - run->From);
}

LineSource LineSource::Open(const std::string& path) {
  FileLines read = ReadFileLines(path);
  return LineSource(path, std::move(read.Lines), read.LastLineEnded);
}

LineSource LineSource::OpenOptional(const std::string& path) {
  std::error_code ec;
  // The overload with an error code reports a failed lookup as false instead of throwing. The
  // catch covers a file that passes this test and still cannot be read or decoded.
  if (std::filesystem::is_regular_file(path, ec)) {
    try {
      return Open(path);
    } catch (const FileError&) {
      // unreadable: read as a file without lines
    }
  }
  return LineSource(path, {});
}

const std::string& LineSource::Next() {
  if (Eof()) {
    // Names the line that would have come next: without runs, 1 for an empty source and 4 after
    // three lines.
    throw FileError(label_, next_ == 0 ? FileLineOf(0) : FileLineOf(next_ - 1) + 1, "ファイルが途中で終わっています");
  }
  return lines_[next_++];
}

void LineSource::Skip(int lines) {
  for (int i = 0; i < lines; ++i) Next();
}

void LineSource::SearchTag(std::string_view tag) {
  while (!Eof()) {
    // The cursor moves before the test, so the next read starts after the tag, and a failed search
    // leaves the source at its end.
    if (IsTagLine(lines_[next_++], tag)) return;
  }
  throw FileError(label_, LineNo(), "\"" + std::string(tag) + "\" が見つかりません");
}

bool LineSource::SearchContaining(std::string_view text) {
  while (!Eof()) {
    if (lines_[next_++].find(text) != std::string::npos) return true;
  }
  return false;
}

void LineSource::Fail(const std::string& cause) const { throw FileError(label_, LineNo(), cause); }

void LineSource::FailAt(int line, const std::string& cause) const { throw FileError(label_, line, cause); }

namespace {

// The parameter is unsigned because a UTF-8 byte from 0x80 up would be negative as a signed char
// and count as a control character.
bool IsControl(unsigned char c) { return c < 0x20 && c != '\t'; }

// A byte the code page 932 reading kept as a character of its own:
// U+F700 + the byte, whose UTF-8 form is EF 9C..9F and one more byte (EF
// is always a lead byte).
bool IsKeptByteAt(std::string_view text, std::size_t i) {
  // Byte 0x85, kept as U+F785, is EF 9E 85 and matches on its first two bytes.
  return static_cast<unsigned char>(text[i]) == 0xEF && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x9C && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

// A field's text as a refusal quotes it: as it stands when it is text, in
// words when it holds bytes that are none.
std::string FieldShown(int field, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsControl(static_cast<unsigned char>(text[i])) || IsKeptByteAt(text, i)) {
      return std::to_string(field) + "番目の値（文字として読めないバイトを含みます）";
    }
  }
  return std::to_string(field) + "番目の値 " + text + " ";
}

}  // namespace

// Goes through the lines from the first, wherever the cursor stands, and leaves it there; the line
// number therefore comes from the index, not from LineNo.
void LineSource::RefuseControlCharacters() const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string& line = lines_[i];
    if (std::any_of(line.begin(), line.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); })) {
      throw FileError(label_, FileLineOf(i),
                      "文字でない制御コードがあります（ファイルが壊れているか、別の種類のファイルです）");
    }
  }
}

double LineSource::Num(const RecordFields& r, int field) const {
  const std::string& text = r[field];
  if (TrimBlanks(text).empty()) return 0;
  if (!basic::IsNumeric(text)) Fail(FieldShown(field, text) + "は数値ではありません");
  double v = 0;
  try {
    v = basic::Val(text);
  } catch (const basic::RuntimeError&) {
    // Fail does not return, so the 0 that v started with cannot pass for the value after an
    // overflow.
    Fail(std::to_string(field) + "番目の値 " + text + " は数値の範囲を超えています");
  }
  // A number nearer to 0 than any double is not the 0 it would read as.
  if (v == 0 && basic::UnderflowsToZero(text)) {
    Fail(std::to_string(field) + "番目の値 " + text + " は 0 に近すぎて数値の範囲を超えています");
  }
  return v;
}

double LineSource::RequiredNum(const RecordFields& r, int field) const {
  // Num would turn the blank into 0, so it has to be caught first.
  if (TrimBlanks(r[field]).empty()) Fail(std::to_string(field) + "番目の値がありません");
  return Num(r, field);
}

double LineSource::LeadingNumber(const RecordFields& r, int field) { return basic::Val(r[field]); }

double LineSource::LeadingNumberOf(const std::string& text, int field) const {
  try {
    return basic::Val(text);
  } catch (const basic::RuntimeError&) {
    Fail(std::to_string(field) + "番目の値 " + text + " は数値の範囲を超えています");
  }
}

std::int16_t LineSource::Int(const RecordFields& r, int field) const {
  const double v = Num(r, field);
  // The limits follow rounding of halves to even: -32768.5 becomes -32768 and passes, 32767.5
  // would become 32768 and is refused. NaN fails neither comparison, hence isfinite.
  if (!std::isfinite(v) || v < -32768.5 || v >= 32767.5) {
    Fail(std::to_string(field) + "番目の値 " + r[field] + " は整数(-32768～32767)の範囲外です");
  }
  return basic::CInt(v);
}

std::int32_t LineSource::Long(const RecordFields& r, int field) const {
  const double v = Num(r, field);
  // Same limits as in Int, one size up; a double holds both of these halves exactly.
  if (!std::isfinite(v) || v < -2147483648.5 || v >= 2147483647.5) {
    Fail(std::to_string(field) + "番目の値 " + r[field] + " は整数の範囲外です");
  }
  return basic::CLng(v);
}

int LineSource::Checked(double value, int lo, int hi, const std::string& what) const {
  // The cast below is defined only for a finite value that fits an int, so these tests come first.
  // With 1 to 10, 10 passes, while 2.5 differs from its floor 2 and is refused.
  if (!std::isfinite(value) || value < lo || value > hi || value != std::floor(value)) {
    Fail(what + " " + basic::PlainNumberText(value) + " が範囲(" + std::to_string(lo) + "～" +
         std::to_string(hi) + ")を超えています");
  }
  return static_cast<int>(value);
}

void LineSource::CheckRoom(int rows, int bound, const std::string& table) const {
  // rows counts those already held: with a bound of 100, 99 lets one more in and 100 does not.
  if (rows >= bound) Fail(table + "の行数が上限" + std::to_string(bound) + "を超えています");
}

std::string FieldCountMismatch(const std::string& what, int count, int found) {
  const std::string held = found > RecordFields::kLast ? std::to_string(RecordFields::kLast) + "個を超えて"
                                                       : std::to_string(found) + "個";
  return what + "の行の値の数が合いません（" + std::to_string(count) + "個のところ" + held + "あります）";
}

void LineSource::CheckFields(const RecordFields& r, int count, const std::string& what) const {
  if (r.Count() != count) Fail(FieldCountMismatch(what, count, r.Count()));
}

// An empty first field is no label, so a blank line is refused by NextLabelled but accepted by
// NextCountedRow.
bool IsLabelRecord(const RecordFields& r) { return !r[1].empty() && !basic::IsNumeric(r[1]); }

RecordFields NextLabelled(LineSource& in, const std::string& what) {
  RecordFields r = in.NextRecord();
  if (!IsLabelRecord(r)) {
    in.Fail(what + "の行の位置に数値の行があります（前の表の行数が合いません）");
  }
  return r;
}

RecordFields NextLabelled(LineSource& in, const std::string& what, int fields) {
  // The label is tested before the field count, so a surplus row of the previous table is reported
  // as that and not as a wrong number of fields.
  RecordFields r = NextLabelled(in, what);
  in.CheckFields(r, fields, what);
  return r;
}

void SkipCaption(LineSource& in, const std::string& what) {
  if (!IsLabelRecord(in.NextRecord())) {
    in.Fail(what + "の見出しの位置に数値の行があります（前の表の行数が合いません）");
  }
}

RecordFields NextCountedRow(LineSource& in, const std::string& what, int index, int count) {
  RecordFields r = in.NextRecord();
  // index and count serve the message only; the caller keeps the loop.
  if (IsLabelRecord(r)) {
    in.Fail(what + "の行数が合いません: " + std::to_string(count) + "行のうち" + std::to_string(index) +
            "行目の位置に見出しかタグがあります");
  }
  return r;
}

void WriteTag(basic::SeqWriter& out, std::string_view tag) { out.Write({basic::WriteField::Text(tag)}); }

}  // namespace textfile
