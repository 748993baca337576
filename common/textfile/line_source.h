#pragma once
// The one way the programs read their text formats: a LineSource holds the
// lines of a file and numbers them, so that every refusal names the file and
// the line (FileError). Records are fields separated by commas, a text field
// in double quotes, numbers as decimal text; they are written with
// basic::SeqWriter (texts through WriteField::QuotedText, so a quote inside a
// text is doubled). Counts and indexes read from a file are checked against
// their bounds (Checked) before anything is sized or indexed by them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/basic/seq_file.h"
#include "common/textfile/file_error.h"

namespace textfile {

// The fields 1..30 of one record. A field that begins with a double quote
// runs to the double quote that is followed by a comma or the line end; a
// doubled quote inside it is one quote, and a lone quote inside it stays as
// it is (older writers did not double them). Other fields run to the next
// comma. Text after the 30th field is dropped (Count tells that there was
// some); missing fields are empty.
class RecordFields {
 public:
  static constexpr int kLast = 30;
  const std::string& operator[](int field) const;  // field outside 1..30: empty
  // Fields present in the line; kLast + 1 for a line with more than kLast.
  int Count() const { return count_; }

 private:
  friend RecordFields SplitRecord(std::string_view line);
  friend RecordFields SplitRecordAtEveryComma(std::string_view line);
  std::array<std::string, kLast + 1> f_{};
  int count_ = 0;
};

RecordFields SplitRecord(std::string_view line);

// The fields of a record of a writer that put its texts in quotes as they
// stood (no text could hold a comma): the line cut at every comma, each
// field without one double quote at its start and one at its end
// (text::SplitCsvLine), so that a quote inside a text stays whatever
// follows it.
RecordFields SplitRecordAtEveryComma(std::string_view line);

// How a line source cuts its records (NextRecord).
enum class RecordSplit {
  Quoted,      // SplitRecord
  EveryComma,  // SplitRecordAtEveryComma
};

// True when the line is the tag record of tag: the tag in double quotes (or
// bare), blanks around it allowed.
bool IsTagLine(std::string_view line, std::string_view tag);

// Where a run of a source's lines stands in the file they were taken from:
// the source's lines from index From (0 for its first) on are the file's
// lines from FileLine on, up to the next run.
struct LineRun {
  std::size_t From = 0;
  int FileLine = 1;
  bool operator==(const LineRun&) const = default;
};

class LineSource {
 public:
  // label names the file in messages (usually its full path);
  // lastLineEnded as FileLines has it.
  LineSource(std::string label, std::vector<std::string> lines, bool lastLineEnded = true);
  // A source over a block of a file's lines (a part a reader of the whole
  // file handed on): runs say which lines of the file they are, so that a
  // refusal names the line of the file (the first run starts at index 0;
  // none: the lines are the file's from its first).
  LineSource(std::string label, std::vector<std::string> lines, std::vector<LineRun> runs);
  // Reads a code page 932 text file; a file that cannot be opened or read
  // raises FileError at line 0.
  static LineSource Open(const std::string& path);
  // As Open, for a file the programs can do without and fall back to their
  // built-in state: a source without lines when the path names no regular
  // file or the file cannot be read.
  static LineSource OpenOptional(const std::string& path);

  bool Eof() const { return next_ >= lines_.size(); }
  // The next whole line; past the end it raises FileError.
  const std::string& Next();
  RecordFields NextRecord() { return Split(Next()); }
  // The next record, which must hold exactly the `fields` fields its
  // writer writes (CheckFields; `what` names its kind in the refusal).
  RecordFields NextRecord(int fields, const std::string& what) { return Split(Next(), fields, what); }
  // The split NextRecord uses (Quoted unless set), and the record of a line
  // by it.
  void SetRecordSplit(RecordSplit split) { split_ = split; }
  RecordSplit GetRecordSplit() const { return split_; }
  RecordFields Split(std::string_view line) const {
    return split_ == RecordSplit::Quoted ? SplitRecord(line) : SplitRecordAtEveryComma(line);
  }
  // The record of the line read last, which must hold exactly `fields`
  // fields.
  RecordFields Split(std::string_view line, int fields, const std::string& what) const {
    RecordFields r = Split(line);
    CheckFields(r, fields, what);
    return r;
  }
  void Skip(int lines);
  // Reads lines until one is the tag record of tag (that line is consumed);
  // raises FileError naming the tag when the file ends first.
  void SearchTag(std::string_view tag);
  // Reads lines until one contains text anywhere; false at the end of the
  // file (nothing more to read).
  bool SearchContaining(std::string_view text);

  // Number of the line read last (1 for the first line; 0 before any), in
  // the file the lines were taken from.
  int LineNo() const { return next_ == 0 ? FileLineOf(0) - 1 : FileLineOf(next_ - 1); }
  // The file's number of the source's line at index (0 for its first).
  int FileLineOf(std::size_t index) const;
  int LineCount() const { return static_cast<int>(lines_.size()); }
  // False when the file's last line stops without its line end: the file
  // was cut inside that line (FileLines).
  bool LastLineEnded() const { return lastLineEnded_; }
  const std::string& Label() const { return label_; }
  // Where the source stands, to go back to it (a reader that looks ahead).
  std::size_t Position() const { return next_; }
  void Rewind(std::size_t position) { next_ = position; }
  // The lines given back, for a caller that keeps them after they were read
  // (a report of a million lines is not copied for its reading); the source
  // then holds none.
  std::vector<std::string> TakeLines() && { return std::move(lines_); }

  // Refuses the file at the line read last.
  [[noreturn]] void Fail(const std::string& cause) const;
  // Refuses the file at a line read before (a number LineNo gave), for a
  // value found wrong only once the lines after it were read; line 0 for
  // the file as a whole.
  [[noreturn]] void FailAt(int line, const std::string& cause) const;
  // Refuses, at the first line that holds one, a control character other
  // than the tab, which no text file of the programs holds (a picture, a
  // program, a compressed file, or a damaged one). The refusal says so in
  // words: a line's bytes are never quoted in a message.
  void RefuseControlCharacters() const;

  // A numeric field: the number its text holds (blanks around it allowed);
  // an empty field is 0. A field that is anything but one number ("NaN",
  // "abc", "6000abc") or a number beyond the range of a double, above it or
  // so near 0 that it would read as 0 ("1E-400"), is refused at the
  // current line; the refusal quotes the field's text, or says in words
  // that it holds bytes that are no characters.
  double Num(const RecordFields& r, int field) const;
  // Num of a field that must hold a number (a count, a value that has no
  // default): an empty or blank one is refused too.
  double RequiredNum(const RecordFields& r, int field) const;
  // A text field that the programs read by its leading number wherever they
  // use it: the lenient scan, a text without a leading number gives 0.
  static double LeadingNumber(const RecordFields& r, int field);
  // The same scan of a field a reader cut itself (field numbers it in the
  // message); only a number beyond the range of a double is refused, at the
  // current line.
  double LeadingNumberOf(const std::string& text, int field) const;
  // Field as a 16-bit integer (halves to even): a numeric field (Num) whose
  // value outside the 16-bit range is refused at the current line.
  std::int16_t Int(const RecordFields& r, int field) const;
  std::int32_t Long(const RecordFields& r, int field) const;
  // A count or index read from the file that must lie in lo..hi; the
  // refusal names what it is and the bound.
  int Checked(double value, int lo, int hi, const std::string& what) const;
  // Before one more row of a table is taken: refuses the file, at the row
  // that does not fit, when the table already holds `bound` rows. Rows are
  // never dropped silently, as that would lose what the file holds.
  void CheckRoom(int rows, int bound, const std::string& table) const;
  // Refuses, at the current line, a record that does not hold exactly the
  // `count` fields of its kind (`what` names it): a field missing would be
  // read as an empty one, and one too many holds a value no field takes.
  void CheckFields(const RecordFields& r, int count, const std::string& what) const;

 private:
  std::string label_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  RecordSplit split_ = RecordSplit::Quoted;
  bool lastLineEnded_ = true;
  std::vector<LineRun> runs_;  // empty: the file's lines from its first
};

// A record whose first field is a text (a caption, a labelled value, a
// tag) rather than a number.
bool IsLabelRecord(const RecordFields& r);
// The refusal of a line of `what` that holds `found` values where its kind
// holds `count` (found beyond RecordFields::kLast: more than it can hold).
std::string FieldCountMismatch(const std::string& what, int count, int found);

// The next record, which must be a labelled one; a number in its place
// means that the table before it held more rows than its count said.
RecordFields NextLabelled(LineSource& in, const std::string& what);
// The same record, which must hold the `fields` fields of its kind
// (LineSource::CheckFields).
RecordFields NextLabelled(LineSource& in, const std::string& what, int fields);
void SkipCaption(LineSource& in, const std::string& what);
// Row index of count rows read by count: a caption or tag in its place
// means that the file holds fewer rows than its count.
RecordFields NextCountedRow(LineSource& in, const std::string& what, int index, int count);

// Writes the tag record of a section ("NODE_DATA" in quotes).
void WriteTag(basic::SeqWriter& out, std::string_view tag);

}  // namespace textfile
