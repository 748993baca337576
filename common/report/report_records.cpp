/*
 * Builds the text of report data records. The field makers settle whether a field stands bare or
 * quoted, and RecordLine later relies on that flag alone. CommentLines works apart from them,
 * cutting a long text into printable lines by adding up character widths.
 */
#include "common/report/report_records.h"

#include <string_view>
#include <utility>

#include "common/basic/seq_file.h"
#include "common/basic/string_functions.h"

namespace report {
namespace {

// Every line break of a text as CR LF, the line end the reader puts back.
std::string WithCrLfBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      // Skips the LF of a CR LF pair, which would otherwise count as a second break.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

ReportField TextField(std::string text) { return {std::move(text), false}; }
ReportField IntField(int value) { return {basic::WriteField::Integer(value).Form(), true}; }
ReportField RealField(double value) { return {basic::WriteField::Number(value).Form(), true}; }

ReportRow TextRow(std::initializer_list<std::string> texts) {
  ReportRow row;
  row.reserve(texts.size());
  for (const std::string& t : texts) row.push_back(TextField(t));
  return row;
}

// The count must not be negative: the cast would make it a huge size.
ReportRow EmptyRow(int columns) { return ReportRow(static_cast<std::size_t>(columns), TextField("")); }

std::string RecordLine(const ReportRow& record) {
  std::string line;
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (i > 0) line += ',';
    const ReportField& f = record[i];
    line += f.Bare ? f.Text : basic::WriteField::QuotedText(WithCrLfBreaks(f.Text)).Form();
  }
  return line;
}

double FixedPitchWidthMm(std::string_view character, double points) {
  // At 10 points a two-byte character is 2 * 10 * 0.3528 / 2 = 3.528 mm wide, a one-byte one 1.764
  // mm.
  return static_cast<double>(basic::SjisByteLen(character)) * points * 0.3528 / 2;
}

std::vector<std::string> CommentLines(const std::string& text, double widthMm, double points,
                                      const CharWidthMm& widthOf) {
  std::vector<std::string> lines;
  std::size_t start = 0;  // first byte of the line being measured
  std::size_t pos = 0;
  double used = 0;
  auto emit = [&](std::size_t end) { lines.push_back(text.substr(start, end - start)); };
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '\r' || c == '\n') {
      emit(pos);
      pos += c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
      start = pos;
      used = 0;
      continue;
    }
    const std::size_t length = basic::Utf8CharLength(text, pos);
    const std::string_view character(text.data() + pos, length);
    const double w = widthOf ? widthOf(character, points) : FixedPitchWidthMm(character, points);
    // In 10 mm, two characters of 3.528 mm fit; the third would reach 10.584, so the line is cut
    // before it and its width opens the next line.
    if (used + w > widthMm && pos > start) {
      emit(pos);
      start = pos;
      used = 0;
    }
    used += w;
    pos += length;
  }
  // A break at the very end adds no empty line: "a" and LF give one line, and an empty text gives
  // none.
  if (pos > start) emit(pos);
  return lines;
}

}  // namespace report
