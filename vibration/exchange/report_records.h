#pragma once
// The records both vibration programs' calculation reports are made of, as
// their readers take them: every line in its place as the report's writer
// writes it, with its texts and as many fields as it writes, refused at its
// line otherwise (a line of another report, a line moved, a field more or
// less).

#include <string>
#include <string_view>

#include "common/textfile/line_source.h"

namespace vibration {

// A text in double quotes, as a refusal names the text a line should hold.
std::string Quoted(std::string_view text);

// The record read next must be the text alone.
void ExpectText(textfile::LineSource& in, const std::string& text);

// A record of a label and its number (never left empty); the number of a
// record of fixed value must be that value.
double LabelledNumber(textfile::LineSource& in, const std::string& label);
void ExpectLabelledValue(textfile::LineSource& in, const std::string& label, double value);

// A line that is one text in double quotes (a title, a path: read whole,
// as it may hold a comma), after a caption in quotes and a comma when
// caption is not empty.
void ExpectQuotedText(textfile::LineSource& in, std::string_view caption);

}  // namespace vibration
