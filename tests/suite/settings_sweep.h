#pragma once
// A program's settings file, as its own writer writes it, with texts no
// field holds in every line, and cut after every line, each through the
// program's real start-up: every start goes on, the window lies on the
// screen, and what the program then writes back is a file it reads again
// as written; a file cut short gives the defaults of the lines it lost.
//
// The lines take the texts in rotation, twelve files in all: the file of
// round r holds text (line + r) mod 12 on each line, so that every line
// meets every text and the lines around it hold other texts than itself.
// The lines of a block's end mark keep their text (a block whose mark is
// missing is not read at all, and would hide its lines from the sweep);
// each mark is swept on its own.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "common/startup/settings_lines.h"
#include "launcher/ui/zenk_menu.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "platform/qt/screen.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/suite/extreme_files.h"

namespace settingsweep {

namespace fs = std::filesystem;

// Texts at and beyond the edges of every type a settings line holds: the
// doubles, the singles (3E+38 fits one, 1E+308 does not), the 16- and
// 32-bit integers, and texts that are no number at all.
inline const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = {
      "1E+308", "-1E+308", "1E-320", "NaN", "inf", "99999999999999999999", "-99999999999999999999",
      "3E+38",  "-1",      "2147483648", "-2147483649", "abc"};
  return texts;
}

struct Program {
  std::string Name;
  fs::path File;  // the settings file the start-up reads
  // The real start-up of a new window on the files as they stand; false
  // when the program did not start.
  std::function<bool()> Start;
  std::function<const QWidget&()> Window;
  // Writes the settings file as the program's end writes it.
  std::function<void()> Save;
  // Lines the program rewrites from the window's state, not from the line
  // read (none when empty).
  std::vector<int> Derived = {};
  // The file ends with a comment, of one line by default: a file cut
  // before it has an empty comment, as one the user emptied, or (where
  // the cut also lost a block's end mark) the default.
  bool EndsWithComment = false;
  // Which halves of the sweep run: the texts in every line (and the marks
  // replaced), the cuts after every line.
  bool Texts = true;
  bool Cuts = true;
};

// The window's outer rectangle (its frame, where it has one) lies whole in
// the free area of its screen.
inline ::testing::AssertionResult OnTheScreen(const QWidget& window) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return ::testing::AssertionFailure() << "no screen";
  const QRect area = screen->availableGeometry();
  const QRect outer = window.geometry().marginsAdded(platform::FrameMarginsOf(window));
  if (area.contains(outer)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "window (" << outer.x() << ", " << outer.y() << ") " << outer.width() << " x "
                                       << outer.height() << " beyond the free area (" << area.x() << ", " << area.y()
                                       << ") " << area.width() << " x " << area.height();
}

inline bool IsMark(const std::string& line) { return std::regex_match(line, std::regex("[A-Z][A-Z0-9_]*_END")); }

// Starts the program on the lines given; what it writes back, or nothing
// (with a failure) when it did not start or left its window off the screen.
inline std::vector<std::string> StartAndSave(const Program& p, const std::vector<std::string>& lines,
                                             const std::string& what) {
  if (lines.empty()) {
    fs::remove(p.File);
  } else {
    extremes::WriteFileLines(p.File.string(), lines);
  }
  if (!p.Start()) {
    ADD_FAILURE() << p.Name << ": " << what << ": the program did not start";
    return {};
  }
  // What the program's windows do once they show and take their frames.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(OnTheScreen(p.Window())) << p.Name << ": " << what;
  fs::remove(p.File);
  p.Save();
  std::vector<std::string> saved = extremes::ReadFileLines(p.File.string());
  if (saved.empty()) ADD_FAILURE() << p.Name << ": " << what << ": no settings written";
  return saved;
}

inline std::string Show(const std::vector<std::string>& lines, std::size_t at) {
  return at < lines.size() ? "\"" + lines[at] + "\"" : std::string("(none)");
}

inline bool IsDerived(const Program& p, std::size_t at) {
  for (int line : p.Derived) {
    if (static_cast<std::size_t>(line - 1) == at) return true;
  }
  return false;
}

// Every line of written other than the derived ones is the default's; a
// file cut before its comment has an empty one.
inline void ExpectDefaults(const Program& p, const std::vector<std::string>& defaults,
                           const std::vector<std::string>& written, const std::string& what, std::size_t kept) {
  const bool commentCut = p.EndsWithComment && kept < defaults.size();
  const std::size_t compared = commentCut ? defaults.size() - 1 : defaults.size();
  if (commentCut) {
    EXPECT_EQ(written.size(), compared + 1) << p.Name << ": " << what;
    if (written.size() > compared) {
      EXPECT_TRUE(written[compared].empty() || written[compared] == defaults.back())
          << p.Name << ": " << what << ": the comment " << Show(written, compared);
    }
  } else {
    EXPECT_EQ(written.size(), defaults.size()) << p.Name << ": " << what;
  }
  for (std::size_t n = 0; n < compared && n < written.size(); ++n) {
    if (IsDerived(p, n)) continue;
    EXPECT_EQ(written[n], defaults[n]) << p.Name << ": " << what << ": line " << n + 1;
  }
}

// Windows kept whole on the screen while it lives, as each program's main
// has it, and let go however the sweep ends.
struct WindowsKeptWhole {
  WindowsKeptWhole() { platform::KeepWindowsWholeOnScreen(); }
  ~WindowsKeptWhole() { platform::KeepWindowsWholeOnScreen(false); }
  WindowsKeptWhole(const WindowsKeptWhole&) = delete;
  WindowsKeptWhole& operator=(const WindowsKeptWhole&) = delete;
};

inline void Sweep(const Program& p) {
  const WindowsKeptWhole whole;
  // The defaults, as the program writes them after a start without a file.
  const std::vector<std::string> defaults = StartAndSave(p, {}, "no settings file");
  ASSERT_GT(defaults.size(), 3u) << p.Name;
  // The defaults read back are the defaults.
  ExpectDefaults(p, defaults, StartAndSave(p, defaults, "the defaults' file"), "the defaults' file",
                 defaults.size());

  const std::vector<std::string>& texts = Texts();
  for (std::size_t round = 0; p.Texts && round < texts.size(); ++round) {
    std::vector<std::string> lines = defaults;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      if (!IsMark(lines[n])) lines[n] = texts[(n + round) % texts.size()];
    }
    const std::string what = "round " + std::to_string(round) + " (line 1 = " + lines[0] + ")";
    const std::vector<std::string> written = StartAndSave(p, lines, what);
    if (written.empty()) continue;
    // What was taken is a file the program reads as written: no text it
    // refuses, no number beyond its type, no value its start changes again.
    const std::vector<std::string> again = StartAndSave(p, written, what + ", written back");
    for (std::size_t n = 0; n < written.size(); ++n) {
      if (IsDerived(p, n)) continue;
      EXPECT_EQ(Show(again, n), Show(written, n))
          << p.Name << ": " << what << ": line " << n + 1 << " (the file held " << Show(lines, n) << ")";
    }
  }
  for (std::size_t n = 0; p.Texts && n < defaults.size(); ++n) {
    if (!IsMark(defaults[n])) continue;
    std::vector<std::string> lines = defaults;
    lines[n] = "abc";
    (void)StartAndSave(p, lines, "the mark of line " + std::to_string(n + 1) + " replaced");
  }
  // Cut after every line: the lines kept are read, the rest keep their
  // defaults.
  for (std::size_t keep = 1; p.Cuts && keep < defaults.size(); ++keep) {
    const std::vector<std::string> cut(defaults.begin(), defaults.begin() + static_cast<std::ptrdiff_t>(keep));
    const std::string what = "cut after line " + std::to_string(keep);
    ExpectDefaults(p, defaults, StartAndSave(p, cut, what), what, keep);
  }
}

// ---- Every number at its range's edges -------------------------------------
//
// The fields a settings file's layout declares (its SettingsFieldTable):
// every number of the file at once at one edge in each round: the least and
// the most of its range, one beyond each, and its type's own edges. The
// program starts each time with its window on the screen (an abort ends the
// test program), and what it writes back holds each number within its
// range. By hand, ZENK_RANGE_SWEEP_EACH=1 also gives each number the edges
// alone.

enum class Edge { Least, Most, BelowLeast, AboveMost, TypeLowest, TypeHighest };
inline constexpr Edge kEdges[] = {Edge::Least,      Edge::Most,       Edge::BelowLeast,
                                  Edge::AboveMost,  Edge::TypeLowest, Edge::TypeHighest};

inline const char* EdgeName(Edge e) {
  switch (e) {
    case Edge::Least: return "the least of each range";
    case Edge::Most: return "the most of each range";
    case Edge::BelowLeast: return "one below each range";
    case Edge::AboveMost: return "one above each range";
    case Edge::TypeLowest: return "each type's lowest";
    case Edge::TypeHighest: return "each type's highest";
  }
  return "";
}

// A number as a settings line holds it: a whole number in digits, a single
// or double with the digits that give it back.
inline std::string NumberLine(const startup::SettingsField& f, long double x) {
  char text[64];
  switch (f.Kind) {
    case startup::FieldKind::Int16:
    case startup::FieldKind::Int32: std::snprintf(text, sizeof text, "%lld", static_cast<long long>(x)); break;
    case startup::FieldKind::Single: std::snprintf(text, sizeof text, "%.9G", static_cast<double>(x)); break;
    default: std::snprintf(text, sizeof text, "%.17G", static_cast<double>(x)); break;
  }
  return text;
}

inline long double TypeLowest(startup::FieldKind kind) {
  switch (kind) {
    case startup::FieldKind::Int16: return std::numeric_limits<std::int16_t>::lowest();
    case startup::FieldKind::Int32: return std::numeric_limits<std::int32_t>::lowest();
    case startup::FieldKind::Single: return std::numeric_limits<float>::lowest();
    default: return std::numeric_limits<double>::lowest();
  }
}

inline std::string EdgeLine(const startup::SettingsField& f, Edge e) {
  switch (e) {
    case Edge::Least: return NumberLine(f, f.Least);
    case Edge::Most: return NumberLine(f, f.Most);
    case Edge::BelowLeast: return NumberLine(f, static_cast<long double>(f.Least) - 1);
    case Edge::AboveMost: return NumberLine(f, static_cast<long double>(f.Most) + 1);
    case Edge::TypeLowest: return NumberLine(f, TypeLowest(f.Kind));
    case Edge::TypeHighest: return NumberLine(f, -TypeLowest(f.Kind) - (f.Kind == startup::FieldKind::Int16 ||
                                                                        f.Kind == startup::FieldKind::Int32));
  }
  return {};
}

// The number a line written back holds, or none.
inline std::optional<double> NumberIn(const std::string& line) {
  try {
    std::size_t used = 0;
    const double x = std::stod(line, &used);
    while (used < line.size() && line[used] == ' ') ++used;
    if (used == line.size()) return x;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// Starts the program on lines; what it writes back holds every number
// within its range.
inline void ExpectHeld(const Program& p, const std::vector<startup::SettingsField>& fields,
                       const std::vector<std::string>& lines, const std::string& what) {
  const std::vector<std::string> written = StartAndSave(p, lines, what);
  if (written.empty()) return;
  for (const startup::SettingsField& f : fields) {
    const std::size_t at = static_cast<std::size_t>(f.Line - 1);
    if (!f.IsNumber() || IsDerived(p, at) || at >= written.size()) continue;
    const std::optional<double> x = NumberIn(written[at]);
    EXPECT_TRUE(x.has_value() && *x >= f.Least && *x <= f.Most)
        << p.Name << ": " << what << ": line " << f.Line << " read " << lines[at] << ", written back "
        << Show(written, at) << ", beyond [" << f.Least << ", " << f.Most << "]";
  }
}

inline void SweepRanges(const Program& p, const std::vector<startup::SettingsField>& fields) {
  const WindowsKeptWhole whole;
  const std::vector<std::string> defaults = StartAndSave(p, {}, "no settings file");
  ASSERT_GE(defaults.size(), fields.size() - 1) << p.Name << ": the file's lines and its layout's";
  std::size_t numbers = 0;
  for (const startup::SettingsField& f : fields) {
    if (!f.IsNumber()) continue;
    ++numbers;
    // The default lies in the field's range.
    if (IsDerived(p, static_cast<std::size_t>(f.Line - 1))) continue;
    const std::optional<double> x = NumberIn(defaults[static_cast<std::size_t>(f.Line - 1)]);
    ASSERT_TRUE(x.has_value()) << p.Name << ": line " << f.Line << " holds no number by default";
    EXPECT_TRUE(*x >= f.Least && *x <= f.Most)
        << p.Name << ": line " << f.Line << "'s default " << *x << " lies beyond [" << f.Least << ", " << f.Most << "]";
  }
  ASSERT_GT(numbers, 0u) << p.Name;
  for (const Edge e : kEdges) {
    std::vector<std::string> lines = defaults;
    for (const startup::SettingsField& f : fields) {
      if (f.IsNumber()) lines[static_cast<std::size_t>(f.Line - 1)] = EdgeLine(f, e);
    }
    ExpectHeld(p, fields, lines, std::string("every number at ") + EdgeName(e));
  }
  // By hand (ZENK_RANGE_SWEEP_EACH=1): each number alone at each edge, the
  // others at their defaults.
  if (std::getenv("ZENK_RANGE_SWEEP_EACH") == nullptr) return;
  for (const startup::SettingsField& f : fields) {
    if (!f.IsNumber()) continue;
    for (const Edge e : kEdges) {
      std::vector<std::string> lines = defaults;
      lines[static_cast<std::size_t>(f.Line - 1)] = EdgeLine(f, e);
      ExpectHeld(p, fields, lines, "line " + std::to_string(f.Line) + " alone at " + EdgeName(e));
    }
  }
}

// ---- Files a program reads at start or when a command uses them ----------
//
// A file the program may not write at the moment it reads it (a path file,
// a template, the key assignment, the CAD list): its lines as its writer
// or the installation writes them, every field of every line holding each
// text in rotation (round r puts text (line + r) mod 12 in every field of
// each line; a line of several fields also once whole), and the file cut
// after every line (none kept: an empty file) and missing, each read
// through the program's real reading path. Every read goes on, the fields
// taken lie within their ranges, the window stays whole on the screen, and
// where the program writes the file again, what it writes reads back as
// written.
struct ReadFile {
  std::string Name;
  fs::path File;
  std::vector<std::string> Lines;
  // The real reading: a start of the program or the command that reads the
  // file; false when the program did not start or the command did not run.
  std::function<bool()> Read;
  // The window to keep on the screen; none when empty.
  std::function<const QWidget&()> Window = {};
  // Adds a failure for a field taken beyond its range.
  std::function<void(const std::string& what)> Check = [](const std::string&) {};
  // Writes the file again from what the program took, as the program's
  // own command writes it; false where the program rightly writes nothing
  // (a file it keeps as it is). None when empty.
  std::function<bool()> Write = {};
  // What a file cut after `kept` lines gives (checked beside Check); none
  // when empty.
  std::function<void(const std::string& what, std::size_t kept)> CheckCut = {};
  // Lines (1-based) that keep their text in the rounds, as the block marks
  // do: a header without which nothing after it is read. Each is swept on
  // its own.
  std::vector<int> Kept = {};
};

// The fields of a line as the suite's files cut them: at each comma outside
// double quotes.
inline std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The line with every field holding text.
inline std::string EveryField(const std::string& line, const std::string& text) {
  std::string out = text;
  for (std::size_t n = 1; n < Fields(line).size(); ++n) out += "," + text;
  return out;
}

inline bool IsKept(const ReadFile& f, std::size_t at) {
  for (int line : f.Kept) {
    if (static_cast<std::size_t>(line - 1) == at) return true;
  }
  return IsMark(f.Lines[at]);
}

// Reads the file as `lines` give it (none: the file missing) and checks
// what was taken; true when the program went on.
inline bool ReadAndCheck(const ReadFile& f, const std::vector<std::string>* lines, const std::string& what) {
  if (lines == nullptr) {
    fs::remove(f.File);
  } else {
    extremes::WriteFileLines(f.File.string(), *lines);
  }
  if (!f.Read()) {
    ADD_FAILURE() << f.Name << ": " << what << ": the program did not go on";
    return false;
  }
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  if (f.Window) {
    EXPECT_TRUE(OnTheScreen(f.Window())) << f.Name << ": " << what;
  }
  f.Check(what);
  return true;
}

// What the program writes from what it took; read again, it is taken as
// written.
inline void ExpectWrittenReadsBack(const ReadFile& f, const std::vector<std::string>& lines, const std::string& what) {
  if (!f.Write || !f.Write()) return;
  const std::vector<std::string> written = extremes::ReadFileLines(f.File.string());
  if (written.empty()) {
    ADD_FAILURE() << f.Name << ": " << what << ": nothing written";
    return;
  }
  if (!ReadAndCheck(f, &written, what + ", written back")) return;
  if (!f.Write()) {
    ADD_FAILURE() << f.Name << ": " << what << ": the file written back is not written again";
    return;
  }
  const std::vector<std::string> again = extremes::ReadFileLines(f.File.string());
  for (std::size_t n = 0; n < written.size() || n < again.size(); ++n) {
    EXPECT_EQ(Show(again, n), Show(written, n))
        << f.Name << ": " << what << ": line " << n + 1 << " (the file held " << Show(lines, n) << ")";
  }
}

inline void ReadWriteAndCheck(const ReadFile& f, const std::vector<std::string>& lines, const std::string& what) {
  if (ReadAndCheck(f, &lines, what)) ExpectWrittenReadsBack(f, lines, what);
}

inline void SweepFile(const ReadFile& f) {
  const WindowsKeptWhole whole;
  ASSERT_FALSE(f.Lines.empty()) << f.Name;
  ReadWriteAndCheck(f, f.Lines, "the file as written");
  const std::vector<std::string>& texts = Texts();
  bool severalFields = false;
  for (const std::string& line : f.Lines) severalFields = severalFields || Fields(line).size() > 1;
  for (int whole = 0; whole < (severalFields ? 2 : 1); ++whole) {
    for (std::size_t round = 0; round < texts.size(); ++round) {
      std::vector<std::string> lines = f.Lines;
      for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& text = texts[(n + round) % texts.size()];
        if (!IsKept(f, n)) lines[n] = whole == 1 ? text : EveryField(lines[n], text);
      }
      const std::string what = std::string(whole == 1 ? "whole lines, " : "every field, ") + "round " +
                               std::to_string(round) + " (line 1 = " + lines[0] + ")";
      ReadWriteAndCheck(f, lines, what);
    }
  }
  for (std::size_t n = 0; n < f.Lines.size(); ++n) {
    if (!IsKept(f, n)) continue;
    std::vector<std::string> lines = f.Lines;
    lines[n] = "abc";
    ReadWriteAndCheck(f, lines, "line " + std::to_string(n + 1) + " replaced");
  }
  (void)ReadAndCheck(f, nullptr, "no file");
  for (std::size_t keep = 0; keep < f.Lines.size(); ++keep) {
    const std::vector<std::string> cut(f.Lines.begin(), f.Lines.begin() + static_cast<std::ptrdiff_t>(keep));
    const std::string what = "cut after line " + std::to_string(keep);
    if (ReadAndCheck(f, &cut, what) && f.CheckCut) f.CheckCut(what, keep);
  }
}

// The program's file as it lies, named "program file-name", its lines
// those it holds; the lines kept (1-based) keep their text in the rounds.
inline ReadFile WrittenFile(const std::string& program, const fs::path& file, std::vector<int> kept = {}) {
  ReadFile f;
  f.Name = program + " " + file.filename().string();
  f.File = file;
  f.Lines = extremes::ReadFileLines(file.string());
  f.Kept = std::move(kept);
  return f;
}

// The beam program's window, started on a new model through its start-up
// chooser with no message shown.
class QuietBeamWindowTest : public beam::BolkWindowTest {
 protected:
  bool StartQuietly() {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(beam::PressStartButton(0));
    platform::ScriptedMessageBoxes boxes;
    return Start();
  }
};

// The launcher's inputs for a program folder root/app and a home root/home
// on the least screen, on a fixed day, with no splash and no pause.
inline launcher::ZenkMenuInputs LauncherInputs(const fs::path& root) {
  launcher::ZenkMenuInputs inputs;
  inputs.Env.AppDir = (root / "app").string();
  inputs.Env.ProcessId = 4242;
  inputs.Env.FallbackBase = (root / "home").string() + "/";
  inputs.ScreenWidthTwips = 28800;
  inputs.ScreenHeightTwips = 16200;
  inputs.Today = launcher::Date{std::chrono::year{2024}, std::chrono::month{11}, std::chrono::day{20}};
  inputs.ShowSplash = false;
  inputs.PauseMs = 0;
  return inputs;
}

// The launcher's window made anew and started as the program's main starts
// and shows it, its dialogs closed and its messages answered; false when
// it did not start.
inline bool StartLauncher(std::unique_ptr<launcher::ZenkMenu>& window, const launcher::ZenkMenuInputs& inputs) {
  window.reset();
  window = std::make_unique<launcher::ZenkMenu>();
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  if (!window->Form_Load(inputs)) return false;
  window->show();
  return true;
}

}  // namespace settingsweep
