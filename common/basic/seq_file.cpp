/*
 * Builds comma-separated records in memory and reads such text back through a single moving
 * position. The writer collects finished lines and leaves line ends and saving to the text file
 * module. On the reading side, line and field reads advance the same position, so they can be
 * mixed, and the numeric reads are conversions layered on the text field read. Both kinds of read
 * check for the end first, then note where they began, which is what the line number is later
 * counted from.
 */
#include "common/basic/seq_file.h"

#include <string>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/textfile/text_file.h"

namespace basic {
namespace {

bool IsFieldBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the line end at pos: 2 for CR LF, 1 for a lone CR or LF, 0 when
// pos holds no line end.
std::size_t LineEndLength(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  // compare stops at the end of the text, so a CR as the last character compares unequal and
  // counts as 1.
  if (text[pos] == '\r') return text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
  return text[pos] == '\n' ? 1 : 0;
}

[[noreturn]] void ThrowInputPastEnd() {
  throw RuntimeError(ErrorCode::InputPastEnd, "ファイルの終わりを越えて読み込もうとしました");
}

}  // namespace

WriteField WriteField::Number(double value) { return WriteField(PlainNumberText(value)); }

WriteField WriteField::Text(std::string_view text) { return WriteField("\"" + std::string(text) + "\""); }

WriteField WriteField::QuotedText(std::string_view text) {
  std::string form = "\"";
  for (char c : text) {
    form += c;
    if (c == '"') form += '"';
  }
  return WriteField(form + "\"");
}

WriteField WriteField::Integer(std::int32_t value) { return WriteField(CStr(value)); }

void SeqWriter::Write(const std::vector<WriteField>& fields) {
  std::string line;
  // An empty field list still adds a line, an empty one.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i].Form();
  }
  lines_.push_back(std::move(line));
}

void SeqWriter::PrintLine(std::string_view line) { lines_.emplace_back(line); }

std::string SeqWriter::Text() const { return textfile::JoinLines(lines_); }

void SeqWriter::SaveAs(const std::string& path) const { textfile::WriteLines(path, lines_); }

SeqReader::SeqReader(std::string text) : text_(std::move(text)) {}

SeqReader SeqReader::Open(const std::string& path) { return SeqReader(textfile::ReadTextFile(path)); }

bool SeqReader::Eof() const {
  return pos_ >= text_.size() || LineEndLength(text_, pos_) == text_.size() - pos_;
}

std::string SeqReader::LineInput() {
  if (Eof()) ThrowInputPastEnd();
  // Set only after the end check, so a read refused at the end leaves LineNo at the previous one.
  readStart_ = pos_;
  std::size_t end = text_.find_first_of("\r\n", pos_);
  if (end == std::string::npos) end = text_.size();
  std::string line = text_.substr(pos_, end - pos_);
  // Without a line end, end is the text size and the length is 0, so pos_ stops exactly at the
  // end.
  pos_ = end + LineEndLength(text_, end);
  return line;
}

std::string SeqReader::InputText() {
  if (Eof()) ThrowInputPastEnd();
  readStart_ = pos_;
  while (pos_ < text_.size() && IsFieldBlank(text_[pos_])) ++pos_;
  std::string field;
  std::size_t delimiter;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    const std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string::npos) {
      // An unclosed quote takes the rest of the text.
      field = text_.substr(pos_ + 1);
      pos_ = text_.size();
      return field;
    }
    field = text_.substr(pos_ + 1, close - pos_ - 1);
    // The search starts behind the closing quote, so commas inside the quotes do not split: from
    // "a,b" x,5 the field is a,b and the next read starts at 5.
    delimiter = text_.find_first_of(",\r\n", close + 1);
  } else {
    delimiter = text_.find_first_of(",\r\n", pos_);
    std::size_t end = delimiter == std::string::npos ? text_.size() : delimiter;
    while (end > pos_ && IsFieldBlank(text_[end - 1])) --end;
    field = text_.substr(pos_, end - pos_);
  }
  if (delimiter == std::string::npos) {
    pos_ = text_.size();
  } else {
    // Just one delimiter is consumed: "1,,2" gives 1, an empty field and 2.
    pos_ = delimiter + (text_[delimiter] == ',' ? 1 : LineEndLength(text_, delimiter));
  }
  return field;
}

double SeqReader::InputNumber() {
  const std::string field = InputText();
  // CDbl raises TypeMismatch for an empty text, so blank fields are answered here, including
  // quoted ones holding only blanks.
  if (field.find_first_not_of(" \t") == std::string::npos) return 0;
  // The field is already consumed when a conversion raises, so the next read goes on behind it.
  return CDbl(field);
}

std::int16_t SeqReader::InputInteger() { return CInt(InputNumber()); }

std::int32_t SeqReader::InputLong() { return CLng(InputNumber()); }

int SeqReader::LineNo() const {
  if (readStart_ == std::string::npos) return 0;
  int line = 1;
  // Counts from the start of the text on each call; CR LF is stepped over as one line end.
  for (std::size_t pos = 0; pos < readStart_;) {
    const std::size_t end = LineEndLength(text_, pos);
    if (end > 0) ++line;
    pos += end > 0 ? end : 1;
  }
  return line;
}

}  // namespace basic
