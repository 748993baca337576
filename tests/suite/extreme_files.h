#pragma once
// Data files with values at the edges of the range of doubles, made from a
// program's shipped sample: every kind of number field the sample holds
// (a column of a table, a labelled value, a value on a line of its own)
// replaced in turn, at its first place in the file, by each text of the
// table below. A program's sweep opens each through its ways in and checks
// that the window shows what the reader took or the reader refused it at
// the field's line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/textfile/text_file.h"
#include "platform/core/message_box.h"

namespace extremes {

namespace fs = std::filesystem;

// The texts put into a field: the largest and smallest magnitudes a reader
// may take, their neighbours and the zeros of both signs.
struct ExtremeValue {
  const char* Text;
  const char* What;
};

inline const std::vector<ExtremeValue>& ExtremeValues() {
  static const std::vector<ExtremeValue> values = {
      {"1E+308", "1E+308"},
      {"-1E+308", "-1E+308"},
      {"1.7976931348623157E+308", "the largest double"},
      {"-1.7976931348623157E+308", "the largest double, negative"},
      {"1.7976931348623155E+308", "the double below the largest"},
      {"1.797693134862316E+308", "a text beyond the largest double"},
      {"2.2250738585072014E-308", "the smallest normal double"},
      {"1E-320", "a subnormal double"},
      {"4.9406564584124654E-324", "the smallest subnormal double"},
      {"-0", "minus zero"},
  };
  return values;
}

// A file's lines as its bytes stand (code page 932), without their CR LF.
inline std::vector<std::string> ReadFileLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::size_t stop = end;
    if (stop > at && bytes[stop - 1] == '\r') --stop;
    lines.emplace_back(bytes, at, stop - at);
    at = end + 1;
  }
  return lines;
}

inline void WriteFileLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << "\r\n";
}

// One field of a line: its text (quotes removed), whether it was quoted,
// and where its bytes stand in the line.
struct Field {
  std::string Text;
  bool Quoted = false;
  std::size_t Begin = 0, End = 0;
};

// The comma-separated fields of a line; a quoted field may hold commas and
// doubled quotes. The second byte of a code page 932 character is never a
// comma or a quote, so the bytes can be split as they stand.
inline std::vector<Field> SplitFields(const std::string& line) {
  std::vector<Field> out;
  Field f;
  bool inQuotes = false;
  for (std::size_t i = 0;;) {
    if (inQuotes) {
      const std::size_t q = line.find('"', i);
      if (q == std::string::npos) {
        f.Text.append(line, i, std::string::npos);
        f.End = line.size();
        out.push_back(std::move(f));
        return out;
      }
      f.Text.append(line, i, q - i);
      if (q + 1 < line.size() && line[q + 1] == '"') {
        f.Text += '"';
        i = q + 2;
      } else {
        inQuotes = false;
        i = q + 1;
      }
      continue;
    }
    const std::size_t p = line.find_first_of(",\"", i);
    if (p == std::string::npos) {
      f.Text.append(line, i, std::string::npos);
      f.End = line.size();
      out.push_back(std::move(f));
      return out;
    }
    f.Text.append(line, i, p - i);
    if (line[p] == ',') {
      f.End = p;
      out.push_back(std::move(f));
      f = Field{};
      f.Begin = p + 1;
    } else {
      inQuotes = true;
      f.Quoted = true;
    }
    i = p + 1;
  }
}

// A decimal number as the writers write it, blanks around it allowed.
inline bool IsNumberText(const std::string& text) {
  const std::size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  const std::size_t e = text.find_last_not_of(' ') + 1;
  std::size_t i = b;
  if (text[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < e && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < e && text[i] == '.') {
    ++i;
    while (i < e && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < e && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == e) return false;
    while (i < e && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  }
  return i == e;
}

// A kind of number field and its first place in the file.
struct FieldKind {
  int Line = 0;   // 1 for the first line
  int Column = 0; // 0 for the first field
  std::string Name;  // block, table heading, label, column (for the test's messages)
};

// Every kind of number field of a file. A line that is one quoted name of
// capitals ("NODE_DATA", "KEIJO_END") begins a block; a line of quoted
// texts only is a table's heading; a field is of the kind of its block,
// the heading above it, its line's label (a quoted first field), its
// column and, on a line of one field, its line within the block.
inline std::vector<FieldKind> FieldKinds(const std::vector<std::string>& lines) {
  std::vector<FieldKind> kinds;
  std::map<std::tuple<std::string, std::string, std::string, int, int>, bool> seen;
  std::string block, heading;
  int offset = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::vector<Field> fields = SplitFields(lines[n]);
    bool allQuoted = true;
    for (const Field& f : fields) allQuoted = allQuoted && f.Quoted;
    if (fields.size() == 1 && fields[0].Quoted && !fields[0].Text.empty() &&
        fields[0].Text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos) {
      block = fields[0].Text;
      heading.clear();
      offset = 0;
      continue;
    }
    ++offset;
    if (fields.size() >= 2 && allQuoted) {
      heading = fields[0].Text;
      continue;
    }
    const std::string label = fields[0].Quoted ? fields[0].Text : "#";
    for (std::size_t c = 0; c < fields.size(); ++c) {
      if (fields[c].Quoted || !IsNumberText(fields[c].Text)) continue;
      const int place = fields.size() == 1 ? offset : -1;
      if (!seen.emplace(std::make_tuple(block, heading, label, static_cast<int>(c), place), true).second) continue;
      std::string name = textfile::FromCp932(block + " / " + heading + " / " + label) + " / column " + std::to_string(c + 1);
      if (place > 0) name += " / line " + std::to_string(place) + " of the block";
      kinds.push_back({static_cast<int>(n) + 1, static_cast<int>(c), name});
    }
  }
  return kinds;
}

// The lines with the field of kind k replaced by text.
inline std::vector<std::string> WithField(std::vector<std::string> lines, const FieldKind& k, const std::string& text) {
  std::string& line = lines.at(static_cast<std::size_t>(k.Line - 1));
  const Field f = SplitFields(line).at(static_cast<std::size_t>(k.Column));
  line.replace(f.Begin, f.End - f.Begin, text);
  return lines;
}

// The value a field's text stands for, as the readers take it; false for a
// text beyond the range of a double.
inline bool ValueOf(const std::string& text, double& value) {
  try {
    value = basic::Val(text);
    return true;
  } catch (const basic::RuntimeError&) {
    return false;
  }
}

// "(12行目)": how a refusal names its line.
inline std::string LineMark(int line) { return "(" + std::to_string(line) + "行目)"; }

// What an open through one way in did with a file: the window holds it,
// or it was refused with one message naming the file and a line.
struct Opened {
  bool Shown = false;
  bool Refused = false;
  int RefusedLine = 0;
  std::string Said;  // every message, for a failure's report
};

// Judges an open of the file `name` from the messages shown and whether
// the window holds the file afterwards (held) or still the one before
// (kept). A refusal is one error message naming the file's line; a file
// shown raises no error message at all.
inline Opened Judge(const std::vector<platform::MsgShown>& shown, const std::string& name, bool held, bool kept) {
  Opened o;
  int errors = 0;
  for (const platform::MsgShown& m : shown) {
    o.Said += "[" + m.title + "] " + m.text + "\n";
    if (m.icon != platform::MsgIcon::Error) continue;
    ++errors;
    const std::size_t at = m.text.find(name + " (");
    if (at != std::string::npos) o.RefusedLine = std::atoi(m.text.c_str() + at + name.size() + 2);
  }
  o.Shown = held && errors == 0;
  o.Refused = kept && errors == 1 && o.RefusedLine > 0;
  return o;
}

// The writer's side of a file shown: the window saves what it holds and
// gives the saved file's path (empty when the save failed); readBack reads
// a file as the program opens it and throws as its reader refuses.
struct SaveShown {
  std::function<std::string()> Save;
  std::function<void(const std::string& path)> ReadBack;
};

// A file the program saved from what it read is a file it reads again:
// every number it wrote is a number within the range of doubles (none
// beyond it, no infinity or NaN text), but for a text it keeps as it was
// read (the box texts of a section file), and its reader takes the file.
inline void ExpectSavedFileReadsBack(const std::string& saved, const SaveShown& save, const std::string& text,
                                     const std::string& what) {
  const std::vector<std::string> lines = ReadFileLines(saved);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    for (const Field& f : SplitFields(lines[n])) {
      if (f.Quoted || f.Text.find_first_not_of(' ') == std::string::npos) continue;
      const std::size_t b = f.Text.find_first_not_of(' '), e = f.Text.find_last_not_of(' ');
      if (f.Text.substr(b, e - b + 1) == text) continue;
      const bool looksNumeric = f.Text.find("#INF") != std::string::npos || f.Text.find("#IND") != std::string::npos ||
                                IsNumberText(f.Text);
      double v = 0;
      if (looksNumeric && !(IsNumberText(f.Text) && ValueOf(f.Text, v))) {
        ADD_FAILURE() << what << ": the saved file's line " << n + 1 << " holds " << f.Text << ", no number read back";
      }
    }
  }
  try {
    save.ReadBack(saved);
  } catch (const std::exception& e) {
    ADD_FAILURE() << what << ": the saved file is refused: " << e.what();
  }
}

// The sweep of one way in over every field kind of a sample and the
// extreme values given: open(path, name) opens the file at path in the
// window through that way and returns what it did. A refusal must name the
// field's line; for the count fields (a table's row count, whose wrong
// value shows where the rows do not fit) a line within the next
// `countReach` lines. When save is given, every file shown is saved and
// the saved file must read back.
template <class Open>
void SweepFieldKinds(const std::string& sample, const fs::path& folder, const std::string& extension, Open open,
                     const std::vector<ExtremeValue>& values, const SaveShown& save = {},
                     const std::vector<std::string>& countKinds = {}, int countReach = 0) {
  const std::vector<std::string> lines = ReadFileLines(sample);
  const std::vector<FieldKind> kinds = FieldKinds(lines);
  ASSERT_GT(kinds.size(), 20u) << sample;
  int faults = 0, shown = 0, refused = 0;
  for (std::size_t k = 0; k < kinds.size() && faults < 40; ++k) {
    bool isCount = false;
    for (const std::string& c : countKinds) isCount = isCount || kinds[k].Name.find(c) != std::string::npos;
    for (std::size_t v = 0; v < values.size(); ++v) {
      const ExtremeValue& value = values[v];
      const std::string name = "k" + std::to_string(k) + "v" + std::to_string(v) + "." + extension;
      const std::string path = (folder / name).string();
      WriteFileLines(path, WithField(lines, kinds[k], value.Text));
      const Opened o = open(path, name);
      const int reach = isCount ? countReach : 0;
      const bool atItsLine = o.Refused && o.RefusedLine >= kinds[k].Line && o.RefusedLine <= kinds[k].Line + reach;
      if (o.Shown) {
        ++shown;
        if (save.Save) {
          const std::string what = sample + ": " + kinds[k].Name + " = " + value.Text;
          const std::string saved = save.Save();
          if (saved.empty()) {
            ++faults;
            ADD_FAILURE() << what << ": shown but not saved";
          } else {
            ExpectSavedFileReadsBack(saved, save, value.Text, what);
          }
        }
      } else if (atItsLine) {
        ++refused;
      } else {
        ++faults;
        ADD_FAILURE() << sample << ": " << kinds[k].Name << " (line " << kinds[k].Line << ") = " << value.Text << " ("
                      << value.What << "): "
                      << (o.Refused ? "refused at line " + std::to_string(o.RefusedLine) : "neither shown nor refused")
                      << "\n" << o.Said;
      }
    }
  }
  std::printf("%s: %zu field kinds x %zu values: %d shown, %d refused at their line\n", sample.c_str(), kinds.size(),
              values.size(), shown, refused);
}

// The values of the sweeps through the ways in that start a window for
// each file: the largest double, a negative magnitude the display rounds,
// the smallest subnormal and a text beyond the range.
inline const std::vector<ExtremeValue>& StartValues() {
  static const std::vector<ExtremeValue> values = {ExtremeValues()[2], ExtremeValues()[1], ExtremeValues()[8],
                                                   ExtremeValues()[5]};
  return values;
}

}  // namespace extremes
