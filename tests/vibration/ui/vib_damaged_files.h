#pragma once
// Files of the vibration programs damaged field by field, as a user's disk,
// an editor or another program may leave them, and what the windows must
// do with each: show it, or refuse it at the line of the file that holds
// the damage, leaving the window as it was.
//
// A damage puts a text in place of one number field of one line (the
// extremes of the doubles, a value beyond them, a value that is no number,
// an empty field, a number with a letter after it), or cuts the file
// before a line. The sweep takes every number field of the first line of
// each shape in each section of a file (the rows after the first of a
// table are the same kind of field).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <QImage>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"

namespace vibtest {

// What a number field is damaged with: ±1E+308, the largest double and its
// neighbours (the one below, and the first text above it, beyond the
// range), a denormal, texts that are no number, nothing, and a number with
// a letter after it.
inline const std::vector<std::string>& ExtremeTexts() {
  static const std::vector<std::string> texts = {"1E+308", "-1E+308", "1.7976931348623157E+308", "1.7976931348623155E+308",
                                                 "1.7976931348623159E+308", "1E-320", "NaN", "abc", "", "9.9x"};
  return texts;
}

// The text that stands for a field taken out with every field after it
// (a line cut after the field before).
inline constexpr char kMissingField[] = "<missing>";

// What a saved result's number fields are damaged with: nothing, a field
// missing, texts that are no number or only begin one, the extremes of the
// doubles and beyond them, a denormal, a hexadecimal float, an exponent
// without digits, two points and a full-width digit.
inline const std::vector<std::string>& SavedResultTexts() {
  static const std::vector<std::string> texts = {
      "", kMissingField, "abc", "NaN", "inf", "-inf", "1E+308", "-1E+308", "1.7976931348623157E+308",
      "1.7976931348623159E+308", "1E-320", "0x1p3", "1e", "1.2.3", "\xEF\xBC\x91", "9.9x"};
  return texts;
}

struct Damage {
  int Line = 0;   // 1 for the file's first line
  int Field = 0;  // 1 for the first field; 0: the file cut before Line
  std::string Text;
  bool Quoted = false;  // a number the file keeps as a text in quotes
};

inline std::string Describe(const Damage& d) {
  if (d.Field == 0) return "cut before line " + std::to_string(d.Line);
  return "line " + std::to_string(d.Line) + " field " + std::to_string(d.Field) + " = " + (d.Quoted ? "quoted " : "") +
         "\"" + d.Text + "\"";
}

// The fields of a line at its commas outside double quotes, as written.
inline std::vector<std::string> FieldTexts(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      fields.emplace_back();
      continue;
    }
    fields.back() += c;
  }
  return fields;
}

inline bool IsNumberText(const std::string& field) {
  const std::size_t a = field.find_first_not_of(' ');
  if (a == std::string::npos || field[a] == '"') return false;
  const std::string t = field.substr(a, field.find_last_not_of(' ') - a + 1);
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return end == t.c_str() + t.size() && t.find_first_of("nNiI") == std::string::npos;
}

// The damages of every number field of lines from..to (1-based, both
// included) by each text, and a cut before each of those lines; a line of
// the same shape (as many fields, the numbers in the same ones) as one
// before it in its section is passed over: the next row of a table. A
// section starts at a line that is one text alone (a tag, a caption), or a
// text and a number (a mode's or a node's head).
inline std::string WithoutQuotes(const std::string& field) {
  const std::size_t a = field.find_first_not_of(' ');
  if (a == std::string::npos || field[a] != '"' || field.size() < a + 2 || field.back() != '"') return {};
  return field.substr(a + 1, field.size() - a - 2);
}

// quotedNumbers: a text in quotes that is a number (a box's text the file
// keeps) is swept too, its damage in quotes.
inline std::vector<Damage> NumberFieldDamages(const std::vector<std::string>& lines, int from, int to,
                                              const std::vector<std::string>& texts = ExtremeTexts(),
                                              bool quotedNumbers = false) {
  std::vector<Damage> damages;
  std::set<std::string> seen;
  std::string section;
  for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
    const std::vector<std::string> fields = FieldTexts(lines[static_cast<std::size_t>(n - 1)]);
    if (fields.size() == 1 && !IsNumberText(fields[0])) {
      section = fields[0];
      continue;
    }
    std::string shape = section + "|";
    std::vector<int> numbers, quoted;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (IsNumberText(fields[f])) {
        numbers.push_back(static_cast<int>(f) + 1);
        shape += "#,";
      } else if (quotedNumbers && IsNumberText(WithoutQuotes(fields[f]))) {
        quoted.push_back(static_cast<int>(f) + 1);
        shape += "q,";
      } else {
        // Labels before their numbers stay part of the shape ("δX=",
        // "Ｍ行列要素の最大値"), a table's texts (names, support kinds) do not.
        const bool label = fields.size() <= 8 && f + 1 < fields.size() && IsNumberText(fields[f + 1]);
        shape += label ? fields[f] + "," : "t,";
      }
    }
    if (n < from || n > to || (numbers.empty() && quoted.empty()) || !seen.insert(shape).second) continue;
    damages.push_back({n, 0, ""});
    for (const int f : numbers) {
      for (const std::string& t : texts) damages.push_back({n, f, t});
    }
    for (const int f : quoted) {
      for (const std::string& t : texts) damages.push_back({n, f, t, true});
    }
  }
  return damages;
}

// The number (1-based) of the first line from `from` on that holds text;
// a test's failure and 0 when none does.
inline int LineWith(const std::vector<std::string>& lines, const std::string& text, int from = 1) {
  for (int n = from; n <= static_cast<int>(lines.size()); ++n) {
    if (lines[static_cast<std::size_t>(n - 1)].find(text) != std::string::npos) return n;
  }
  ADD_FAILURE() << "no line holds " << text;
  return 0;
}

// A saved result's lines with a mass added at each of the structure's
// nodes (a file as one saved with the masses checked), so that a sweep
// reaches the mass rows.
// perNode: the mass of node i is perNode × i kg (0 for a result whose
// report is checked against the masses of its model).
inline std::vector<std::string> WithAddedMasses(std::vector<std::string> lines, int nodes, int perNode = 250) {
  const int count = LineWith(lines, "\"集中質量設定数\"");
  lines[static_cast<std::size_t>(count - 1)] = "\"集中質量設定数\"," + std::to_string(nodes);
  for (int i = nodes; i >= 1; --i) {
    lines.insert(lines.begin() + count,
                 "\"節点No\"," + std::to_string(i) + ",\"集中質量(kg)\"," + std::to_string(perNode * i));
  }
  return lines;
}

inline std::vector<std::string> Damaged(const std::vector<std::string>& lines, const Damage& d) {
  if (d.Field == 0) return {lines.begin(), lines.begin() + (d.Line - 1)};
  std::vector<std::string> out = lines;
  std::vector<std::string> fields = FieldTexts(out[static_cast<std::size_t>(d.Line - 1)]);
  if (d.Text == kMissingField) {
    fields.resize(static_cast<std::size_t>(d.Field - 1));
  } else {
    fields[static_cast<std::size_t>(d.Field - 1)] = d.Quoted ? "\"" + d.Text + "\"" : d.Text;
  }
  std::string line;
  for (std::size_t f = 0; f < fields.size(); ++f) line += (f == 0 ? "" : ",") + fields[f];
  out[static_cast<std::size_t>(d.Line - 1)] = line;
  return out;
}

// Everything the window shows in its controls: the caption, each named
// control's state and text, the tab controls' pages and every grid cell.
inline std::vector<std::string> WindowState(const QWidget& window) {
  std::vector<std::string> s{window.windowTitle().toStdString()};
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;
    std::string v = w->objectName().toStdString() + (w->isEnabled() ? " on" : " off");
    if (const auto* l = qobject_cast<const QLabel*>(w)) v += " " + l->text().toStdString();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) v += " " + e->text().toStdString();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
      v += " " + b->text().toStdString() + (b->isChecked() ? " [x]" : " [ ]");
    }
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
      v += " " + std::to_string(c->currentIndex()) + "/" + std::to_string(c->count()) + " " + c->currentText().toStdString();
    }
    if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
      v += " page " + std::to_string(t->currentIndex());
      for (int i = 0; i < t->count(); ++i) v += t->isTabEnabled(i) ? " +" : " -";
    }
    if (const auto* g = dynamic_cast<const platform::FlexGrid*>(w)) {
      const platform::FlexGridModel& m = g->Model();
      for (int r = 0; r < m.Rows(); ++r) {
        for (int c = 0; c < m.Cols(); ++c) v += "|" + m.TextMatrix(r, c);
      }
    }
    s.push_back(v);
  }
  return s;
}

// The refusal's words when a damage leaves a value its field may hold but
// the parts of the file no longer fit together (a member without a
// material: the report was computed for a model of more nodes).
inline constexpr char kPartsMisfit[] = "が解析モデルと違います";

// A refusal of path under the title of a failed open, naming the damaged
// line: as its place, or in its cause (a member's length refused at the
// member's row names its nodes' rows), or, for a value its field may hold,
// where the file's parts stop fitting together; for a cut file where it
// ends (its last line, or the first one missing; or none: the file as a
// whole).
// A saved result's refusal is told under this title, its text led by
// this sentence.
inline constexpr char kOpenFailedTitle[] = "既存計算結果の読込";
inline constexpr char kOpenFailedText[] = "既存計算結果の読込に失敗しました．";

// True when a refusal's text names the damaged line of path: as its place,
// or in its cause (a member's length refused at the member's row names its
// nodes' rows); for a cut file where it ends (its last line, or the first
// one missing; or none: the file as a whole).
inline bool NamesTheDamagedLine(const std::string& text, const std::string& path, const Damage& d) {
  const std::size_t place = text.find(path + " (");
  if (d.Field != 0) {
    const std::string line = std::to_string(d.Line) + "行目";
    if (text.find(path + " (" + line + "): ") != std::string::npos) return true;
    return place != std::string::npos && text.find(line, text.find("): ", place)) != std::string::npos;
  }
  if (place == std::string::npos) return text.find(path + ": ") != std::string::npos;
  const int named = std::atoi(text.c_str() + place + path.size() + 2);
  return named >= d.Line - 1 && named <= d.Line;
}

// The damage of a line's damages (its fields' texts and the cut before it)
// that a generated sweep takes through a window as well as through the
// reader: one in turn, chosen by the line's number, so that every kind of
// row and, over the rows, every text meets the window. The reader's
// checks hold every value the window is given.
inline bool TurnOfItsLine(const std::vector<Damage>& damages, std::size_t i) {
  std::size_t first = i, last = i;
  while (first > 0 && damages[first - 1].Line == damages[i].Line) --first;
  while (last + 1 < damages.size() && damages[last + 1].Line == damages[i].Line) ++last;
  return i - first == static_cast<std::size_t>(damages[i].Line * 7) % (last - first + 1);
}

inline void ExpectRefusedAt(const platform::ScriptedMessageBoxes& boxes, const std::string& path, const Damage& d,
                            const std::string& title = kOpenFailedTitle, const std::string& lead = kOpenFailedText) {
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const platform::MsgShown& m = boxes.Shown()[0];
  EXPECT_EQ(m.title, title);
  EXPECT_EQ(m.text.rfind(lead, 0), 0u) << m.text;
  if (d.Field != 0) {
    const std::string line = std::to_string(d.Line) + "行目";
    const bool atItsLine = m.text.find(path + " (" + line + "): ") != std::string::npos;
    const std::size_t place = m.text.find(path + " (");
    const bool namedInCause = place != std::string::npos && m.text.find(line, m.text.find("): ", place)) != std::string::npos;
    const bool misfit = m.text.find(kPartsMisfit) != std::string::npos;
    EXPECT_TRUE(atItsLine || namedInCause || misfit) << m.text;
    return;
  }
  const std::size_t at = m.text.find(path + " (");
  if (at == std::string::npos) {
    EXPECT_NE(m.text.find(path + ": "), std::string::npos) << m.text;
    return;
  }
  // Where the file ends: its last line, or the first one missing.
  const int named = std::atoi(m.text.c_str() + at + path.size() + 2);
  EXPECT_GE(named, d.Line - 1) << m.text;
  EXPECT_LE(named, d.Line) << m.text;
}

// The sweep of a saved result's damages: each read by `readToTheWhole`
// (the program's reader over the damaged lines, its values expected to be
// exactly those of the whole file; a refusal raises textfile::FileError) is
// refused at the damaged line or read to the whole file's values. Through
// the window's open command over the result shown too, for one damage of
// each line in turn and the first of each line that the reader takes, the
// file written at `damaged`: refused at its line, or read ("既存データ読込"),
// and every control and the picture (`picture`) as the window showed them.
template <typename Window>
void ExpectEachDamageRefusedOrReadToTheWhole(Window& w, const std::vector<std::string>& lines,
                                             const std::vector<Damage>& damages, const std::string& damaged,
                                             const std::function<void(textfile::LineSource&)>& readToTheWhole,
                                             const std::function<QImage()>& picture) {
  const std::vector<std::string> shown = WindowState(w);
  const QImage shownPicture = picture();
  std::set<int> takenLines;
  for (std::size_t i = 0; i < damages.size(); ++i) {
    const Damage& d = damages[i];
    SCOPED_TRACE(Describe(d));
    textfile::LineSource in(damaged, Damaged(lines, d));
    bool read = false;
    try {
      readToTheWhole(in);
      read = true;
    } catch (const textfile::FileError& e) {
      EXPECT_TRUE(NamesTheDamagedLine(e.what(), damaged, d)) << e.what();
    }
    if (!TurnOfItsLine(damages, i) && !(read && takenLines.insert(d.Line).second)) continue;
    const std::vector<std::string> bad = std::move(in).TakeLines();
    // The test's own file, not flushed to the disk at every damage.
    textfile::WriteLines(damaged, bad, textfile::Durability::WorkFile);
    platform::ScriptedFileDialogs files;
    files.QueuePath(damaged);
    platform::ScriptedMessageBoxes boxes;
    w.RunCommand("file.open");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    if (read) {
      EXPECT_EQ(boxes.Shown()[0].title, "既存データ読込");
    } else {
      ExpectRefusedAt(boxes, damaged, d);
    }
    EXPECT_EQ(WindowState(w), shown);
    EXPECT_TRUE(picture() == shownPicture);
  }
}

}  // namespace vibtest
