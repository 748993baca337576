#pragma once
// The records of a report data file: comma-separated fields, one record a
// line. Texts are written in double quotes with every double quote inside
// them doubled, the way the runtime's own `Write #` writes them, so that a
// quote or a comma in a title, comment, name or flag comes back unchanged;
// a line break inside a text is written as CR LF inside the quotes.
// Numbers stand bare in the runtime's `Write #` form. Which sections a
// program's file has is the program's.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace report {

struct ReportField {
  std::string Text;
  bool Bare = false;  // written without quotes: a number
  bool operator==(const ReportField&) const = default;
};

// A text field; an integer or real field in the form `Write #` gives it.
ReportField TextField(std::string text);
ReportField IntField(int value);
ReportField RealField(double value);

using ReportRow = std::vector<ReportField>;

// A row of texts.
ReportRow TextRow(std::initializer_list<std::string> texts);
// The spacer row of a section: its column count of empty texts.
ReportRow EmptyRow(int columns);

// The record as its line: fields joined by commas, texts quoted.
std::string RecordLine(const ReportRow& record);

// Printed width in millimetres of one character at a font size (points).
using CharWidthMm = std::function<double(std::string_view character, double points)>;
// The report's table font is fixed-pitch: a character that takes one byte
// in code page 932 is half an em wide, any other a whole em; one point is
// 0.3528 mm.
double FixedPitchWidthMm(std::string_view character, double points);

// A comment cut into lines that fit a printed width: a line ends where the
// next character would pass the width, and at each line break of the
// comment (CR LF, CR or LF). Every line takes at least one character, so a
// character wider than the page still makes progress, and no line length
// is capped. An empty width function measures the fixed-pitch font.
std::vector<std::string> CommentLines(const std::string& text, double widthMm, double points,
                                      const CharWidthMm& widthOf);

}  // namespace report
