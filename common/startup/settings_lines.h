#pragma once
// The last-run settings files of the programs: one value a line in the work
// folder, found by its line number, written when the program ends and read
// once at start-up over the built-in defaults. A program describes its file
// once, as a function that visits every value in file order; the same
// function drives the writer and the reader, so that the two cannot disagree
// about what stands on which line:
//
//   template <class V> void Layout(Settings& s, V& v) {
//     v(s.Left), v(s.Top);       // one value a line
//     v(s.ShowGrid, kSwitch);    // a number held to its range where read
//     v.Reserved(10);            // ten lines written as 0 and read over
//     v.Marker("PATH_DATA_END");  // a block's end mark
//     v.Comment(s.Comment);      // every line to the end of the file
//   }
//
// Numbers are written as the runtime writes them (Str: a blank before a
// value of 0 or more, no zero before the point of a fraction) and read from
// the whole line; texts take the whole line, so that a text keeps its commas
// and blanks. A line that is not a number of its value's type keeps the
// value as it was, a number beyond its field's range (settings_range.h) is
// held to it, and a file that ends early keeps the values after its end;
// nothing is refused. The same function walked by a SettingsFieldTable
// lists every line's field: its type and its range.

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/basic/seq_file.h"
#include "common/startup/settings_range.h"
#include "common/textfile/line_source.h"
#include "platform/core/message_box.h"

namespace startup {

// A value whose line form is the program's own: how it is written and how a
// line read sets it.
struct CustomLine {
  std::function<std::string()> Write;
  std::function<void(const std::string& line)> Read;
};

// Whether a block end mark that is not where it belongs marks the file as
// damaged (SettingsFileReader::Damaged).
enum class OnMismatch { Warn, Quiet };

class SettingsFileWriter {
 public:
  void operator()(const std::string& text) { out_.PrintLine(text); }
  void operator()(std::int16_t n);
  void operator()(std::int32_t n);
  // A single as the few digits it was typed with ("0.4", not the 15 digits
  // of its double).
  void operator()(float x);
  // Str when it gives the value back exactly, else the shortest text that
  // does (Str keeps 15 digits, a computed double may need 17).
  void operator()(double x);
  void operator()(const CustomLine& line) { out_.PrintLine(line.Write()); }
  template <class T>
  void operator()(T x, const Range<T>&) {
    (*this)(x);
  }
  void Marker(const char* marker, OnMismatch = OnMismatch::Warn) { out_.PrintLine(marker); }
  // Lines kept for values no longer used: written as 0.
  void Reserved(int count);
  // One file line per line of the comment; an empty comment is one empty
  // line.
  void Comment(const std::string& comment);

  const basic::SeqWriter& Out() const { return out_; }

 private:
  basic::SeqWriter out_;
};

// Reads whole lines. The values of a block are held back until the block's
// end mark is read: a block whose mark is not where it belongs came from
// another layout, and its values would land in the wrong settings. A block
// after a mark that does not match is not read at all; from then on each
// mark check takes one line. A file without marks is one block, taken by
// Finish.
class SettingsFileReader {
 public:
  // lineBuf, when given, holds the last line read.
  explicit SettingsFileReader(textfile::LineSource& in, std::string* lineBuf = nullptr)
      : in_(in), lineBuf_(lineBuf) {}

  template <class T>
  void operator()(T& field) {
    if (!blockTaken_) return;
    const std::optional<std::string> line = Next();
    if (!line) return;
    if (std::optional<T> value = Parse(*line, static_cast<T*>(nullptr))) {
      pending_.push_back([&field, v = std::move(*value)] { field = v; });
    }
  }
  // A number held to its range where it is read.
  template <class T>
  void operator()(T& field, const Range<T>& range) {
    if (!blockTaken_) return;
    const std::optional<std::string> line = Next();
    if (!line) return;
    if (const std::optional<T> value = Parse(*line, static_cast<T*>(nullptr))) {
      if (const std::optional<T> held = HeldTo(*value, range)) pending_.push_back([&field, v = *held] { field = v; });
    }
  }
  void operator()(const CustomLine& custom);
  void Marker(const char* marker, OnMismatch onMismatch = OnMismatch::Warn);
  void Reserved(int count);
  // Every line up to the end of the file, joined by CR LF; empty lines at
  // its end are left out.
  void Comment(std::string& comment);
  // The tail has no end mark: what it holds is taken as read.
  void Finish();

  bool Damaged() const { return damaged_; }

 private:
  static std::optional<std::string> Parse(const std::string& line, std::string*) { return line; }
  static std::optional<std::int16_t> Parse(const std::string& line, std::int16_t*);
  static std::optional<std::int32_t> Parse(const std::string& line, std::int32_t*);
  static std::optional<float> Parse(const std::string& line, float*);
  static std::optional<double> Parse(const std::string& line, double*);

  std::optional<std::string> Next();
  void Commit();

  textfile::LineSource& in_;
  std::string* lineBuf_;
  std::vector<std::function<void()>> pending_;
  bool blockTaken_ = true;
  bool damaged_ = false;
};

// One line of a settings file as its layout declares it: what the line
// holds, and for a number its range (its type's own for a number the
// program takes whatever its value).
enum class FieldKind { Text, Int16, Int32, Single, Double, Custom, Marker, Reserved, Comment };

struct SettingsField {
  int Line = 0;  // 1-based
  FieldKind Kind = FieldKind::Text;
  double Least = 0, Most = 0;
  bool Ranged = false;  // the layout gives the number a range of its own
  Beyond Rule = Beyond::NearestBound;
  std::string Mark;  // a block's end mark
  bool IsNumber() const {
    return Kind == FieldKind::Int16 || Kind == FieldKind::Int32 || Kind == FieldKind::Single ||
           Kind == FieldKind::Double;
  }
};

// Walks a layout and lists its lines; the comment is one line.
class SettingsFieldTable {
 public:
  void operator()(const std::string&) { Add(FieldKind::Text); }
  template <class T>
    requires std::is_arithmetic_v<T>
  void operator()(const T&) {
    AddNumber<T>(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(), false, Beyond::NearestBound);
  }
  template <class T>
  void operator()(const T&, const Range<T>& range) {
    AddNumber<T>(range.Least, range.Most, true, range.Rule);
  }
  void operator()(const CustomLine&) { Add(FieldKind::Custom); }
  void Marker(const char* marker, OnMismatch = OnMismatch::Warn) { Add(FieldKind::Marker).Mark = marker; }
  void Reserved(int count) {
    for (int i = 0; i < count; ++i) Add(FieldKind::Reserved);
  }
  void Comment(const std::string&) { Add(FieldKind::Comment); }
  void Finish() {}

  const std::vector<SettingsField>& Fields() const { return fields_; }

 private:
  SettingsField& Add(FieldKind kind) {
    SettingsField f;
    f.Line = static_cast<int>(fields_.size()) + 1;
    f.Kind = kind;
    fields_.push_back(f);
    return fields_.back();
  }
  template <class T>
  void AddNumber(T least, T most, bool ranged, Beyond rule) {
    SettingsField& f = Add(std::is_same_v<T, std::int16_t>   ? FieldKind::Int16
                           : std::is_same_v<T, std::int32_t> ? FieldKind::Int32
                           : std::is_same_v<T, float>        ? FieldKind::Single
                                                             : FieldKind::Double);
    f.Least = static_cast<double>(least);
    f.Most = static_cast<double>(most);
    f.Ranged = ranged;
    f.Rule = rule;
  }
  std::vector<SettingsField> fields_;
};

// What a reader does with a last line that has no line end, which the
// writer always writes: the file was cut inside that line. Taken as it
// stands, or left out, so that its value keeps its default rather than the
// start of a text (a torque of 1000 cut to 10).
enum class CutLastLine { Taken, LeftOut };

// The lines of a settings file as the runtime read them: its end of file
// came before a last empty line, so a file that ends with an empty line (as
// one with an empty comment does) reads without it. A file that cannot be
// opened reads as an empty one.
textfile::LineSource OpenSettingsLines(const std::string& path, CutLastLine cut = CutLastLine::Taken);
bool SettingsFileExists(const std::string& path);

// Cuts a text of lines joined by CR LF (a comment read back) after its
// first `lines` lines, without the empty lines that then end it, so that a
// comment read, written and read again is the comment read.
void KeepFirstLines(std::string& text, int lines);

struct SettingsSaveResult {
  bool Ok = false;
  std::string Error;           // why the file could not be written
  platform::MsgShown Message;  // the one message for the user when not Ok
};

// What the user is told when the settings file at path cannot be written.
platform::MsgShown SettingsSaveFailedMessage(const std::string& path);
// The reason of a failed write, as the message's detail gives it.
std::string SettingsSaveError(const std::exception& e);

// Writes the whole file from what layout(writer) visits, through a
// temporary file renamed over the old one: a failed write leaves the
// previous file as it was and is reported.
template <class Layout>
SettingsSaveResult SaveSettingsFile(const std::string& path, Layout&& layout) {
  SettingsSaveResult result;
  try {
    SettingsFileWriter writer;
    layout(writer);
    writer.Out().SaveAs(path);
    result.Ok = true;
  } catch (const std::exception& e) {
    result.Error = SettingsSaveError(e);
    result.Message = SettingsSaveFailedMessage(path);
  }
  return result;
}

struct SettingsReadResult {
  bool FileFound = false;
  bool Damaged = false;  // a block's end mark was not where it belongs
};

// Reads the file, when it exists, through layout(reader) over the values
// it visits, and takes the tail as read. lineBuf, when given, holds the
// last line read; cut says what becomes of a last line cut short.
template <class Layout>
SettingsReadResult ReadSettingsFile(const std::string& path, std::string* lineBuf, Layout&& layout,
                                    CutLastLine cut = CutLastLine::Taken) {
  SettingsReadResult result;
  if (!SettingsFileExists(path)) return result;
  result.FileFound = true;
  textfile::LineSource in = OpenSettingsLines(path, cut);
  SettingsFileReader reader(in, lineBuf);
  layout(reader);
  reader.Finish();
  result.Damaged = reader.Damaged();
  return result;
}

// A value of a program's own line form: write(field) gives its line, and a
// line read sets it through read(field, line). A layout walked for the
// writer visits a const document, where read is never called.
template <class V, class T, class Write, class Read>
void CustomValue(V& v, T& field, Write write, Read read) {
  if constexpr (std::is_const_v<T>) {
    v(CustomLine{[&field, write] { return write(field); }, {}});
  } else {
    v(CustomLine{[&field, write] { return write(field); },
                 [&field, read](const std::string& line) { read(field, line); }});
  }
}

}  // namespace startup
