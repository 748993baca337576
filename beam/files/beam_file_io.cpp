/*
 * Holds the reading and writing steps that the beam file layouts share. A file is opened into one
 * LineSource, ReadUnitBlock settles how that source cuts its records, and the section readers then
 * work on the same source, so ReadUnitBlock has to run before them. A section reader looks for its
 * opening tag and fills its part of the model, and NumField refuses a bad number at the line being
 * read. Columns are found by position alone, so a reader and its writer have to change together.
 */
#include "beam/files/beam_file_io.h"

#include <cmath>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/textfile/text_file.h"

namespace beam {
namespace {

// The result is a view into the caller's text, so that text must outlive it. Blanks at the front
// stay.
std::string_view WithoutLineEndBlanks(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// One double quote off each end of a line, as the title and comment lines
// are read.
std::string_view StripOneQuotePair(std::string_view line) {
  // Each end is tested on its own, so a line with a quote at one end loses just that one. A line
  // that is a single quote is empty after the first step, which is why the second tests for empty
  // again.
  if (!line.empty() && line.front() == '"') line.remove_prefix(1);
  if (!line.empty() && line.back() == '"') line.remove_suffix(1);
  return line;
}

// The quotes belong to the comparison: COM_DATA_END without them is an ordinary comment line.
bool IsCommentEnd(std::string_view line) { return WithoutLineEndBlanks(line) == "\"COM_DATA_END\""; }

}  // namespace

void RefuseUnreadableText(const std::string& label, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The first bad line stops the check; i + 1 because lines are reported counting from 1.
    if (textfile::HoldsKeptBytes(lines[i])) {
      throw textfile::FileError(label, static_cast<int>(i + 1),
                                "コードページ932の文字として読めないバイトがあります（ファイルが壊れているか、別の種類のファイルです）");
    }
  }
}

LineSource OpenBeamDataFile(const std::string& path) {
  std::vector<std::string> lines = textfile::ReadLines(path);
  // The check needs the lines before they are moved into the LineSource, and it covers the whole
  // file before a single field is parsed.
  RefuseUnreadableText(path, lines);
  return LineSource(path, std::move(lines));
}

// A number field as the runtime reads it (blanks between digits passed
// over, as older writers left them), but only when it is a number: a text
// such as "abc", "NaN" or "12abc" would otherwise read as its leading
// number, 0 or 12, and be shown as a value the file does not hold.
double NumField(const LineSource& in, const RecordFields& r, int field) {
  const std::string& text = r[field];
  std::string packed;
  for (const char c : text) {
    if (c != ' ' && c != '\t') packed += c;
  }
  // The writer writes every number, 0 too: an empty field is a value lost
  // (an edit by hand, a cut line), which would read as 0.
  if (packed.empty()) in.Fail(std::to_string(field) + "番目の値がありません");
  if (!basic::IsNumeric(packed)) in.Fail(std::to_string(field) + "番目の値 " + text + " は数値ではありません");
  // The packed copy serves the two tests above; the conversion gets the field as it stands in the
  // file.
  return in.LeadingNumberOf(text, field);
}

std::int16_t IntField(const LineSource& in, const RecordFields& r, int field) {
  const double v = NumField(in, r, field);
  // The bounds follow rounding halves to even: -32768.5 rounds to -32768 and is let in, while
  // 32767.5 would round to 32768 and is refused. Written as a negated range, the test refuses a
  // NaN too.
  if (!(v >= -32768.5 && v < 32767.5)) {
    in.Fail(std::to_string(field) + "番目の値 " + r[field] + " は整数(-32768～32767)の範囲外です");
  }
  return basic::CInt(v);
}

std::int16_t IntFieldIn(const LineSource& in, const RecordFields& r, int field, int lo, int hi,
                        const std::string& what) {
  // The cast loses nothing, because the value was already a 16-bit integer before the range check.
  return static_cast<std::int16_t>(in.Checked(IntField(in, r, field), lo, hi, what));
}

BeamUnitCodes ReadUnitBlock(LineSource& in) {
  const bool quoted = in.Next().find(kQuotedTextsMark) != std::string::npos;
  // This must be set before the first NextRecord, since a text with a comma would otherwise be cut
  // into two fields.
  in.SetRecordSplit(quoted ? textfile::RecordSplit::Quoted : textfile::RecordSplit::EveryComma);
  in.Next();  // version tag
  if (!textfile::IsTagLine(in.Next(), "TANNI_DATA")) {
    in.Fail("3行目が単位の節 \"TANNI_DATA\" ではありません（はりの計算のデータファイルではありません）");
  }
  in.Next();  // caption row
  const RecordFields r = in.NextRecord();
  in.CheckFields(r, 5, "単位");
  BeamUnitCodes u;
  u.Deflection = IntFieldIn(in, r, 1, 0, 1, "たわみの単位コード");
  u.Angle = IntFieldIn(in, r, 2, 0, 1, "たわみ角の単位コード");
  u.Force = IntFieldIn(in, r, 3, 0, 3, "荷重の単位コード");
  u.Length = IntFieldIn(in, r, 4, 0, 2, "長さの単位コード");
  u.Pascal = IntFieldIn(in, r, 5, 0, 1, "パスカル表示");
  return u;
}

void WriteUnitBlock(basic::SeqWriter& out, std::string_view header, std::string_view versionTag,
                    const BeamUnitCodes& units) {
  // The header decides how the file is read back: without kQuotedTextsMark in it, ReadUnitBlock
  // chooses the split at every comma and doubled quotes stay doubled.
  out.PrintLine(header);
  out.PrintLine(versionTag);
  textfile::WriteTag(out, "TANNI_DATA");
  out.Write({TextField("たわみ"), TextField("たわみ角"), TextField("荷重"), TextField("長さ"),
             TextField("パスカル表示(1=パスカル表示)")});
  out.Write({IntegerField(units.Deflection), IntegerField(units.Angle), IntegerField(units.Force),
             IntegerField(units.Length), IntegerField(units.Pascal)});
  textfile::WriteTag(out, "TANNI_DATA_END");
}

basic::WriteField TextField(std::string_view text) { return basic::WriteField::QuotedText(text); }
basic::WriteField NumberField(double value) { return basic::WriteField::Number(value); }
basic::WriteField IntegerField(std::int32_t value) { return basic::WriteField::Integer(value); }

bool NextRowBefore(LineSource& in, std::string_view endTag) {
  if (in.Eof()) return false;
  // Looks one line ahead. An end tag is consumed, while any other line is given back so that the
  // caller's NextRecord reads it again. End of input gives false as well.
  const std::size_t at = in.Position();
  if (textfile::IsTagLine(in.Next(), endTag)) return false;
  in.Rewind(at);
  return true;
}

// The caller must have checked count against the table, as rows go straight into Rec[1] to
// Rec[count]. The row's position picks the record; the number in field 1 is not read.
void ReadMaterialRows(LineSource& in, BeamMatTable& materials, int count, bool withName,
                      bool withAddedMassAndColour) {
  in.SearchTag("MAT_DATA");
  textfile::SkipCaption(in, "材料");
  for (int j = 1; j <= count; ++j) {
    const RecordFields r = textfile::NextCountedRow(in, "材料", j, count);
    // The bare layout has 20 fields, a name makes 21, and added mass with three colours makes 25.
    in.CheckFields(r, 20 + (withName ? 1 : 0) + (withAddedMassAndColour ? 4 : 0), "材料");
    BeamMaterial& x = materials.Rec[j];
    // A running column number lets optional fields shift the later ones. With both options the
    // grade is field 3, the section values are 12 to 22 and the colours 23 to 25; with neither,
    // the grade is 2 and the values are 10 to 20.
    int f = 2;
    if (withName) x.Name = r[f++];
    x.Grade = r[f++];
    x.E = NumField(in, r, f++);
    x.Density = NumField(in, r, f++);
    x.AddedMass = withAddedMassAndColour ? NumField(in, r, f++) : 0.0;
    x.BendingStrength = NumField(in, r, f++);
    x.ShearStrength = NumField(in, r, f++);
    x.SectionName = r[f++];
    x.Size = r[f++];
    x.Orientation = r[f++];
    // The order of this list is the column order in the file.
    double* const values[] = {&x.A, &x.As, &x.I, &x.Z, &x.Ix, &x.Iy, &x.Zx, &x.Zy, &x.Ie, &x.Ax, &x.Ay};
    for (double* v : values) *v = NumField(in, r, f++);
    if (withAddedMassAndColour) {
      for (std::int16_t& c : x.Color) c = IntFieldIn(in, r, f++, 0, 255, "部材色");
    }
  }
}

void WriteMoveNodes(basic::SeqWriter& out, const MoveNodeTable& move, const BeamUnitCaptions& cap,
                    double massDivisor) {
  textfile::WriteTag(out, "MOVE_NODE_DATA");
  out.Write({TextField("No"), TextField("基準点Ｘ座標"), TextField("ステップ移動量")});
  for (int b = 1; b <= kBasePoints; ++b) {
    // The step is held as text but written as a number, so its original spelling is not kept in
    // the file.
    out.Write({IntegerField(b), NumberField(move.BaseX[b]), NumberField(basic::Val(move.StepText[b]))});
  }
  out.Write({TextField("No"), TextField("基準点番号"), TextField("基準点からの距離" + cap.Length),
             TextField("支持の種類"), TextField("ばね定数" + cap.PerLength), TextField("集中荷重" + cap.Force),
             TextField("ﾓｰﾒﾝﾄ荷重" + cap.Moment), TextField("質量(kg)")});
  for (int c = 1; c <= move.Count; ++c) {
    const MoveNode& x = move.Rec[c];
    // With a divisor of 9.80665, a mass held as 98.0665 N is written as 10 kg.
    out.Write({IntegerField(c), IntegerField(x.BaseNo), NumberField(x.Distance), TextField(x.SupportKind),
               NumberField(x.SpringK), NumberField(x.P), NumberField(x.M), NumberField(x.Mass / massDivisor)});
  }
  textfile::WriteTag(out, "MOVE_NODE_DATA_END");
}

// The nodes must be read first, because the room check counts them, and move.Count must start at
// 0, because rows are appended.
void ReadMoveNodes(LineSource& in, BeamModel& m, bool withSteps, bool withMass) {
  in.SearchTag("MOVE_NODE_DATA");
  textfile::SkipCaption(in, "基準点");
  MoveNodeTable& move = m.MoveNodes;
  for (int b = 1; b <= kBasePoints; ++b) {
    const RecordFields r = textfile::NextCountedRow(in, "基準点", b, kBasePoints);
    in.CheckFields(r, withSteps ? 3 : 2, "基準点");
    move.BaseX[b] = NumField(in, r, 2);
    // withSteps is tested first, so field 3 is not touched in a layout without it. A step of 0.50
    // keeps that text; 0 or -1 becomes "0".
    move.StepText[b] = withSteps && NumField(in, r, 3) > 0 ? r[3] : "0";
  }
  textfile::SkipCaption(in, "可動節点");
  while (NextRowBefore(in, "MOVE_NODE_DATA_END")) {
    const RecordFields r = in.NextRecord();
    // Checked before the row is stored: with 60 nodes, 40 conditions fit and the next row is
    // refused.
    in.CheckRoom(m.Nodes.Count + move.Count, kMaxNodes, "節点と可動節点");
    in.CheckFields(r, withMass ? 8 : 7, "可動節点");
    // Count grows before the fields are parsed, so a refusal in this row leaves a half-filled
    // record and the model has to be discarded.
    MoveNode& x = move.Rec[++move.Count];
    x.BaseNo = IntFieldIn(in, r, 2, 1, kBasePoints, "基準点番号");
    x.Distance = NumField(in, r, 3);
    x.SupportKind = r[4];
    x.SpringK = NumField(in, r, 5);
    x.P = NumField(in, r, 6);
    x.M = NumField(in, r, 7);
    x.Mass = withMass ? NumField(in, r, 8) : 0.0;
  }
}

void WriteTitleAndComment(basic::SeqWriter& out, const BeamDocInfo& info) {
  textfile::WriteTag(out, "TITLE_DATA");
  if (info.Title == "TITLE_DATA_END") {
    // The title would read as the end of its block: its lines are joined
    // without separator, so it is written as two.
    out.PrintLine("\"TITLE_DATA");
    // Each half carries one outer quote, which the reader strips from its own side, giving
    // TITLE_DATA and _END.
    out.PrintLine("_END\"");
  } else {
    out.Write({TextField(info.Title)});
  }
  textfile::WriteTag(out, "TITLE_DATA_END");
  textfile::WriteTag(out, "COM_DATA");
  for (const std::string& line : textfile::SplitLines(info.Comment + "\r\n")) {
    // Quotes in a comment are not doubled as in the title: a"b goes out unchanged, and "a goes out
    // as ""a", from which the reader takes one quote off each end.
    const bool quoteAtAnEnd = !line.empty() && (line.front() == '"' || line.back() == '"');
    out.PrintLine(quoteAtAnEnd ? "\"" + line + "\"" : line);
  }
  textfile::WriteTag(out, "COM_DATA_END");
}

void ReadTitleAndComment(LineSource& in, BeamDocInfo& info) {
  // Every writer closed both blocks: a block without its end tag is a file
  // that was cut short.
  in.SearchTag("TITLE_DATA");
  info.Title.clear();
  for (;;) {
    const std::string& line = in.Next();
    if (textfile::IsTagLine(line, "TITLE_DATA_END")) break;
    // Blanks after the closing quote would hide it from the stripping, so they go first; blanks
    // inside the quotes stay.
    const std::string_view text = StripOneQuotePair(WithoutLineEndBlanks(line));
    // For a title a"b the file holds "a""b", and undoing the doubling gives a"b again. With the
    // split at every comma, two quotes in a row are kept as text.
    info.Title += in.GetRecordSplit() == textfile::RecordSplit::Quoted ? basic::Replace(text, "\"\"", "\"")
                                                                      : std::string(text);
  }
  in.SearchTag("COM_DATA");
  const std::string& first = in.Next();
  info.Comment.clear();
  // The first line is handled apart so that CR LF goes only between lines: a and b give a, CR LF,
  // b. An end tag right here means an empty comment.
  if (IsCommentEnd(first)) return;
  info.Comment = std::string(StripOneQuotePair(first));
  for (;;) {
    const std::string& line = in.Next();
    if (IsCommentEnd(line)) break;
    info.Comment += "\r\n";
    info.Comment += StripOneQuotePair(line);
  }
}

void WriteSelfWeight(basic::SeqWriter& out, double gv) {
  textfile::WriteTag(out, "JIJU_DATA");
  out.Write({TextField("自重の影響を考慮(1=考慮する)"), TextField("Ｇ")});
  out.Write({IntegerField(1), TextField(basic::CStr(gv))});
  textfile::WriteTag(out, "JIJU_DATA_END");
}

double ReadSelfWeight(LineSource& in) {
  in.SearchTag("JIJU_DATA");
  in.Next();  // caption row
  const RecordFields r = in.NextRecord();
  in.CheckFields(r, 2, "自重");
  // The flag in field 1 is not looked at; only the acceleration is returned.
  return NumField(in, r, 2);
}

}  // namespace beam
