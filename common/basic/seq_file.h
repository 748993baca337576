#pragma once
// Sequential text files as the BASIC runtime wrote and read them with
// `Write #`, `Print #`, `Input #` and `Line Input #`. The text in memory is
// UTF-8; files on disk are code page 932 (see textfile/text_file.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace basic {

// One field of a `Write #` record.
class WriteField {
 public:
  static WriteField Number(double value);
  static WriteField Text(std::string_view text);
  // A text in double quotes with every double quote inside it doubled, so
  // that a reader that honours quotes gets it back whole; a text without
  // quotes is written as Text writes it.
  static WriteField QuotedText(std::string_view text);
  static WriteField Integer(std::int32_t value);
  // The field as `Write #` puts it into the line: a number in the trimmed
  // plain form (".5", "-3", "1E+15"), a text in double quotes as it stands.
  const std::string& Form() const { return form_; }

 private:
  explicit WriteField(std::string form) : form_(std::move(form)) {}
  std::string form_;
};

// Builds a text file line by line; every line ends with CR LF on disk.
// Writers that "append lines to an open file" take a SeqWriter&.
class SeqWriter {
 public:
  // `Write #`: the fields joined by commas as one line.
  void Write(const std::vector<WriteField>& fields);
  // `Print #` of one whole line (no quotes added).
  void PrintLine(std::string_view line);

  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines given over to a caller that keeps them (the writer then holds
  // none).
  std::vector<std::string> TakeLines() && { return std::move(lines_); }
  // The whole text with CR LF after every line (UTF-8).
  std::string Text() const;
  // Writes the text as code page 932 to path through a temporary file in the
  // same folder and a rename; throws textfile::FileError when the file
  // cannot be written, basic::RuntimeError when the text cannot be
  // converted.
  void SaveAs(const std::string& path) const;

 private:
  std::vector<std::string> lines_;
};

// Reads a text the way `Input #` and `Line Input #` did. Construct it from the
// UTF-8 text of a whole file (see Open); CR LF, LF and a lone CR all end a
// line.
class SeqReader {
 public:
  explicit SeqReader(std::string text);
  // Reads a code page 932 file; throws textfile::FileError at line 0 when it
  // cannot be opened.
  static SeqReader Open(const std::string& path);

  // EOF: nothing but an optional final line end is left (a text that ends
  // with an empty line is at its end before that line).
  bool Eof() const;

  // `Line Input #`: the rest of the current line, without its line end.
  // Raises InputPastEnd at the end of the text.
  std::string LineInput();

  // `Input #` of one field into a text variable: leading blanks are skipped;
  // a field that begins with a double quote runs to the next double quote
  // (commas, blanks and line ends inside are kept; an unclosed quote takes
  // the rest of the text) and whatever follows up to the next comma or line
  // end is dropped; any other field runs to the next comma or line end and
  // loses its trailing blanks. A comma or a line end after the field is
  // consumed. Raises InputPastEnd at the end of the text.
  //
  // Line ends before a field are not skipped: a blank line, like a comma
  // with nothing before it, is one empty field, as the runtime read it. So a
  // file of one value per line whose text value was written as an empty line
  // reads back in step, and a line ending in a comma holds one more, empty,
  // field. Blanks and tabs are the blanks.
  std::string InputText();
  // `Input #` into a numeric variable: the field as InputText reads it, as a
  // number; an empty field is 0; a field that is not a number raises
  // TypeMismatch.
  double InputNumber();
  std::int16_t InputInteger();  // InputNumber, then CInt
  std::int32_t InputLong();     // InputNumber, then CLng

  // The line on which the field or line read last began (1 for the first
  // line, 0 before any read), for a refusal that names the line.
  int LineNo() const;

 private:
  std::string text_;
  std::size_t pos_ = 0;
  std::size_t readStart_ = std::string::npos;  // where the last read began
};

}  // namespace basic
