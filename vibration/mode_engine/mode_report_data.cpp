/*
 * Builds the record lines of the printed report: a title record, then the conditions, the masses,
 * the modes and the comment, each section opened by its own marker record. MakeModeReportData
 * writes them in that order through one SeqWriter and takes the lines at the end. CutCommentLines
 * serves its last section by breaking the comment to the width left between the margins.
 */
#include "vibration/mode_engine/mode_report_data.h"

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"

namespace vibration::mode {
namespace {

using basic::WriteField;

WriteField Q(std::string_view text) { return WriteField::QuotedText(text); }

}  // namespace

// Takes one line off the front of the text per pass, ended by a line break, by the width or by the
// 1000 characters the inner loop allows. An empty line inside the comment is kept, but a break at
// the very end adds none: "A", CR LF gives just "A".
std::vector<std::string> CutCommentLines(const std::string& comment, double availableMm, const TextWidthMm& width) {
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
        // A first character that is already too wide is taken all the same; with nothing taken the
        // text would not shrink and the outer loop would not end.
        take = i > 1 ? i - 1 : 1;
        break;
      }
      if (basic::Mid(s, i, 1) == "\r") {
        // The break is dropped, not kept in the line. For "AB", CR LF, "C" the CR is met at i = 3:
        // take is 2, drop is 2, and the rest starts at character 5 with "C".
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
  // With fewer than two nodes the result goes back with no lines.
  if (structureNodes < 2) return out;
  out.Written = true;
  basic::SeqWriter w;
  w.Write({Q("計算タイトル"), Q(v.Title), Q("ファイル名，作成日付"), Q(v.HeaderText)});
  w.Write({Q("BASE_DATA")});
  w.Write({Q("構造データファイル名"), Q(v.DataFileName), Q(""), Q("")});
  w.Write({Q("計算方法"), Q(v.CalcMethod), Q(""), Q("")});
  w.Write({Q("計算精度"), Q(v.AccuracyName), Q("精度係数"), WriteField::Integer(v.Divisions)});
  w.Write({Q("質量比例減衰係数"), WriteField::Number(v.MassCoef), Q("剛性比例減衰係数"), WriteField::Number(v.StiffCoef)});
  if (basic::Val(v.CrMassText) > 0) {
    w.Write({Q("質量比例臨界減衰係数"), WriteField::Number(v.CrMassCoef), Q("剛性比例臨界減衰係数"),
             WriteField::Number(v.CrStiffCoef)});
  }
  w.Write({Q("BASE_DATA_END")});
  w.Write({Q("MASS_DATA")});
  const std::vector<double>& m = v.Masses;
  // The section's two markers are written even when there are no masses; this flag tells the
  // caller that nothing stands between them.
  out.MassSectionEmpty = m.empty();
  if (!m.empty()) {
    bool uniform = true;
    for (std::size_t i = 1; i < m.size() && uniform; ++i) uniform = !(m[i] > 0 && m[i] != m[0]);
    if (uniform) {
      w.Write({Q("全節点集中質量(kg)"), WriteField::Number(m[0])});
    } else {
      w.Write({Q("節点No"), Q("集中質量(kg)")});
      for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] > 0) w.Write({WriteField::Integer(static_cast<std::int32_t>(i + 1)), WriteField::Number(m[i])});
      }
    }
  }
  w.Write({Q("MASS_DATA_END")});
  w.Write({Q("RES_DATA")});
  w.Write({Q("振動モードＮｏ"), Q("固有振動数(Hz)"), Q("固有周期(sec)")});
  for (std::size_t k = 1; k < v.Freq.size(); ++k) {
    w.Write({Q(std::to_string(k)), Q(format::FormatSig(v.Freq[k], v.SignificantDigits)),
             Q(format::FormatSig(v.Period[k], v.SignificantDigits))});
  }
  w.Write({Q("RES_DATA_END")});
  w.Write({Q("COM_DATA")});
  // The room is 297 mm less both margins: margins of 20 and 15 leave 262. CommentLines counts the
  // lines after cutting, so one long comment line can count as several.
  for (const std::string& line : CutCommentLines(v.Comment, 297 - leftMarginMm - rightMarginMm, width)) {
    w.Write({Q(line)});
    ++out.CommentLines;
  }
  out.Lines = w.Lines();
  return out;
}

}  // namespace vibration::mode
