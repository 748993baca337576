/*
 * Takes a report's records one at a time and refuses a wrong one at its own line, naming the text
 * expected there. The fixed-value check builds on the labelled-number read, so a wrong label is
 * refused before the value is compared.
 */
#include "vibration/exchange/report_records.h"

#include "common/basic/number_text.h"

namespace vibration {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

void ExpectText(textfile::LineSource& in, const std::string& text) {
  const textfile::RecordFields f = in.NextRecord();
  if (f.Count() != 1 || f[1] != text) in.Fail("この行は " + Quoted(text) + " のはずです");
}

double LabelledNumber(textfile::LineSource& in, const std::string& label) {
  const textfile::RecordFields f = in.NextRecord(2, Quoted(label));
  if (f[1] != label) in.Fail("1番目の値 " + f[1] + " は " + label + " のはずです");
  return in.RequiredNum(f, 2);
}

void ExpectLabelledValue(textfile::LineSource& in, const std::string& label, double value) {
  const double v = LabelledNumber(in, label);
  if (v != value) in.Fail("2番目の値 " + basic::CStr(v) + " は " + basic::CStr(value) + " のはずです");
}

void ExpectQuotedText(textfile::LineSource& in, std::string_view caption) {
  std::string_view line = in.Next();
  if (!caption.empty()) {
    // With a caption, the line "題名","a,b" is cut to "a,b" here; the comma inside the text never
    // splits it.
    const std::string head = Quoted(caption) + ",";
    if (!line.starts_with(head)) in.Fail("この行は " + Quoted(caption) + " の行のはずです");
    line.remove_prefix(head.size());
  }
  // The length test refuses a lone quote, which would otherwise count as both the opening and the
  // closing one.
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') in.Fail("この行は引用符で囲んだ文字列のはずです");
}

}  // namespace vibration
