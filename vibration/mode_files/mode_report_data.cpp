/*
 * Builds the report data file's lines in memory; writing them to disk is left to the caller.
 * MakeModeReportData sends the table rows through one SeqWriter, each section between its tag and
 * the same tag with _END. The comment goes last, already split by CutCommentLines, and its
 * COM_DATA section has no end record.
 */
#include "vibration/mode_files/mode_report_data.h"

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/basic/string_functions.h"
#include "vibration/mode_outputs/mode_tables.h"

namespace vibration::mode {
namespace {

using basic::WriteField;

WriteField Q(std::string_view text) { return WriteField::QuotedText(text); }

}  // namespace

std::vector<std::string> CutCommentLines(const std::string& comment, double availableMm, const TextWidthMm& width) {
  // Each pass measures ever longer prefixes of the rest and takes the last that fits. At 2 mm a
  // character and 5 mm available, "abcde" gives "ab", "cd" and "e".
  std::vector<std::string> lines;
  std::string s = comment;
  while (!s.empty()) {
    const std::size_t length = basic::Len(s);
    std::size_t take = 0;  // characters of this line
    std::size_t drop = 0;  // characters after them that end it (CR LF)
    for (std::size_t i = 1; i <= 1000; ++i) {
      if (i > length) {
        take = length;
        break;
      }
      if (width(basic::Left(s, i)) > availableMm) {
        // Taking one character even when it is too wide shortens the rest; with none taken the
        // outer loop would not end.
        take = i > 1 ? i - 1 : 1;
        break;
      }
      if (basic::Mid(s, i, 1) == "\r") {
        // A break at the very start takes nothing and gives a blank line, but drop is at least 1,
        // so the text still shrinks. For "ab", CR LF, "cd", take and drop are both 2 and the rest
        // starts at character 5.
        take = i - 1;
        drop = basic::Mid(s, i + 1, 1) == "\n" ? 2 : 1;
        break;
      }
      take = i;
    }
    lines.push_back(basic::Left(s, take));
    s = basic::Mid(s, take + drop + 1);
  }
  return lines;
}

ModeReportData MakeModeReportData(const ModeOutputValues& v, int structureNodes, double leftMarginMm,
                                  double rightMarginMm, const TextWidthMm& width) {
  ModeReportData out;
  if (structureNodes < 2) return out;
  out.Written = true;
  basic::SeqWriter w;
  // A row of a section of `values` values: texts quoted, numbers bare, the
  // rest filled with empty texts.
  const auto row = [&w](const tables::Row& cells, std::size_t values) {
    std::vector<WriteField> fields;
    for (const tables::Cell& c : cells) {
      switch (c.Kind) {
        case tables::CellKind::Text: fields.push_back(Q(c.Text)); break;
        case tables::CellKind::Integer: fields.push_back(WriteField::Integer(static_cast<std::int32_t>(c.Number))); break;
        case tables::CellKind::Real: fields.push_back(WriteField::Number(c.Number)); break;
      }
    }
    while (fields.size() < values) fields.push_back(Q(""));
    w.Write(fields);
  };
  row(HeadRow(v), 4);
  const auto section = [&](const char* tag, const std::vector<tables::Row>& rows, std::size_t values) {
    w.Write({Q(tag)});
    for (const tables::Row& r : rows) row(r, values);
    w.Write({Q(std::string(tag) + "_END")});
  };
  section("BASE_DATA", ConditionRows(v), 4);
  const std::vector<tables::Row> masses = MassRows(v, tables::Format::Report);
  // Kept as a flag because the section's two tags are written even when there are no rows between
  // them.
  out.MassSectionEmpty = masses.empty();
  section("MASS_DATA", masses, 2);
  section("RES_DATA", ModeRows(v, tables::Format::Report), 3);
  w.Write({Q("COM_DATA")});
  for (const std::string& line : CutCommentLines(v.Comment, 297 - leftMarginMm - rightMarginMm, width)) {
    w.Write({Q(line)});
    // Counts printed lines after cutting, so one long line of the comment can count several times.
    ++out.CommentLines;
  }
  out.Lines = w.Lines();
  return out;
}

}  // namespace vibration::mode
