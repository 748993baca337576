// A program's commands declared once: running them by identifier and by key,
// what the registry refuses, and the shortcut scheme a program hands in (its
// default keys and the assignment file read over them).

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/commands/command_registry.h"
#include "common/commands/shortcut_keys.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "platform/core/message_text.h"
#include "tests/support/temp_folder.h"

namespace commands {
namespace {

Command Declared(const char* id, int number, std::vector<std::string>& calls, const bool* enabled = nullptr) {
  Command c;
  c.Id = id;
  c.ShortCutNo = number;
  c.ShortCutName = std::string("name of ") + id;
  if (enabled != nullptr) c.Enabled = [enabled] { return *enabled; };
  c.Run = [&calls, id] { calls.push_back(id); };
  return c;
}

TEST(CommandRegistry, RunsEachCommandOnceByIdentifierAndByKeyWhileEnabled) {
  std::vector<std::string> calls;
  bool saveEnabled = true;
  Registry r;
  r.Add(Declared("open", 1, calls));
  r.Add(Declared("save", 2, calls, &saveEnabled));
  r.Add(Declared("about", 0, calls));
  ShortCutTable keys;
  keys.KeyCmd[5] = 2;  // F5: save
  keys.KeyCmd[6] = 1;  // F6: open

  EXPECT_TRUE(r.Execute("save"));
  EXPECT_TRUE(r.ExecuteShortCut(keys, 6));
  EXPECT_TRUE(r.Execute("about"));
  EXPECT_EQ(calls, (std::vector<std::string>{"save", "open", "about"}));

  calls.clear();
  saveEnabled = false;
  EXPECT_FALSE(r.Execute("save"));
  EXPECT_FALSE(r.ExecuteShortCut(keys, 5));
  EXPECT_FALSE(r.Execute("unknown"));
  for (int slot : {0, 7, -1, kShortCutSlotCount + 1}) EXPECT_FALSE(r.ExecuteShortCut(keys, slot)) << slot;
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(r.IsEnabled("save"));
  EXPECT_TRUE(r.IsEnabled("open"));
  EXPECT_FALSE(r.IsEnabled("unknown"));
}

// A replaced handler runs by every way in place of the declared one, under
// the same enabled rule; an unknown command or an empty handler is refused.
TEST(CommandRegistry, ReplacedHandlerRunsInPlaceOfTheDeclaredOne) {
  std::vector<std::string> calls;
  bool saveEnabled = true;
  Registry r;
  r.Add(Declared("save", 1, calls, &saveEnabled));
  r.Replace("save", [&calls] { calls.push_back("recorded"); });
  ShortCutTable keys;
  keys.KeyCmd[3] = 1;
  EXPECT_TRUE(r.Execute("save"));
  EXPECT_TRUE(r.ExecuteShortCut(keys, 3));
  saveEnabled = false;
  EXPECT_FALSE(r.Execute("save"));
  EXPECT_EQ(calls, (std::vector<std::string>{"recorded", "recorded"}));
  EXPECT_THROW(r.Replace("open", [] {}), std::invalid_argument);
  EXPECT_THROW(r.Replace("save", nullptr), std::invalid_argument);
}

TEST(CommandRegistry, RefusesDeclarationsThatWouldRunTheWrongCommand) {
  std::vector<std::string> calls;
  Registry r;
  r.Add(Declared("open", 1, calls));
  EXPECT_THROW(r.Add(Declared("open", 2, calls)), std::invalid_argument);
  EXPECT_THROW(r.Add(Declared("save", 1, calls)), std::invalid_argument);
  EXPECT_THROW(r.Add(Declared("", 2, calls)), std::invalid_argument);
  Command noHandler = Declared("save", 2, calls);
  noHandler.Run = nullptr;
  EXPECT_THROW(r.Add(noHandler), std::invalid_argument);
  EXPECT_EQ(r.All().size(), 1u);

  // Added out of order, listed by number; a gap in the numbers is refused.
  r.Add(Declared("print", 3, calls));
  r.Add(Declared("save", 2, calls));
  const std::vector<ShortCutCommand> list = r.ShortCutCommands();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].Name, "name of save");
  EXPECT_EQ(list[2].Name, "name of print");
  r.Add(Declared("close", 5, calls));
  EXPECT_THROW(r.ShortCutCommands(), std::invalid_argument);
}

// A command that needs a result runs by no way while the program's result
// rule says none is shown, whatever its own rule says, and none runs
// before a rule is given; the check-mark rule is read as it stands.
TEST(CommandRegistry, ResultAndCheckMarkRules) {
  std::vector<std::string> calls;
  Registry r;
  Command csv = Declared("output.csv", 1, calls);
  csv.NeedsResult = true;
  r.Add(csv);
  bool marked = false;
  Command mark = Declared("view.mark", 0, calls);
  mark.Checkable = true;
  mark.Checked = [&marked] { return marked; };
  r.Add(mark);
  ShortCutTable keys;
  keys.KeyCmd[3] = 1;

  EXPECT_FALSE(r.Execute("output.csv")) << "no result rule yet";
  bool shown = false;
  r.SetResultRule([&shown] { return shown; });
  EXPECT_FALSE(r.IsEnabled("output.csv"));
  EXPECT_FALSE(r.ExecuteShortCut(keys, 3));
  shown = true;
  EXPECT_TRUE(r.ExecuteShortCut(keys, 3));
  EXPECT_EQ(calls, std::vector<std::string>{"output.csv"});

  EXPECT_EQ(r.IsChecked("view.mark"), false);
  marked = true;
  EXPECT_EQ(r.IsChecked("view.mark"), true);
  EXPECT_EQ(r.IsChecked("output.csv"), std::nullopt) << "no check-mark rule";
  EXPECT_EQ(r.IsChecked("unknown"), std::nullopt);
  Command wrongMark = Declared("view.other", 0, calls);
  wrongMark.Checked = [] { return true; };
  EXPECT_THROW(r.Add(wrongMark), std::invalid_argument) << "a mark on an entry without one";
}

// The one catch holds for a handler replaced after it was set, and reports
// the message; without it the failure leaves Execute.
TEST(CommandRegistry, FailureHandlerCatchesEveryHandlerAlsoAReplacedOne) {
  std::vector<std::string> calls;
  Registry r;
  r.Add(Declared("save", 0, calls));
  r.Replace("save", [] { throw std::runtime_error("保存できません"); });
  EXPECT_THROW(r.Execute("save"), std::runtime_error);
  std::vector<std::string> failures;
  r.SetFailureHandler([&failures](const std::string& message) { failures.push_back(message); });
  EXPECT_TRUE(r.Execute("save"));
  r.Replace("save", [] { throw 3; });
  EXPECT_TRUE(r.Execute("save"));
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0], "保存できません");
  EXPECT_EQ(failures[1], platform::kInternalErrorText);
  // A start-up step run as a command runs goes to the same catch.
  r.RunCaught([] { throw std::runtime_error("開けません"); });
  ASSERT_EQ(failures.size(), 3u);
  EXPECT_EQ(failures[2], "開けません");
  bool ran = false;
  r.RunCaught([&ran] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(failures.size(), 3u);
}

ShortCutScheme SmallScheme() {
  ShortCutFileFormat file;
  file.FileName = "keys.csv";
  file.Title = "試験 ショートカットキー設定";
  file.Tag = "TEST2";
  file.Accepted = {{"TEST2", "試験 ショートカットキー設定"}, {"TEST1", "旧試験"}};
  return ShortCutScheme({{"開く", "Ctrl+O"}, {"保存", "Ctrl+S"}, {"印刷", ""}}, file);
}

ShortCutTable Applied(std::vector<std::string> lines) {
  ShortCutTable t = SmallScheme().Defaults();
  textfile::LineSource file("keys.csv", std::move(lines));
  SmallScheme().ApplyFile(t, file);
  return t;
}

TEST(ShortCutScheme, DefaultsAndTheFileWrittenAndReadBack) {
  const ShortCutScheme scheme = SmallScheme();
  const ShortCutTable defaults = scheme.Defaults();
  EXPECT_EQ(defaults.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("Ctrl+O"))], 1);
  EXPECT_EQ(defaults.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("Ctrl+S"))], 2);

  const std::vector<std::int16_t> keys{0, 0, static_cast<std::int16_t>(ShortCutSlotByName("F9")), 142};
  const std::vector<std::string> lines = scheme.FileLines("現場", keys);
  EXPECT_EQ(lines, (std::vector<std::string>{"\"試験 ショートカットキー設定\",\"TEST2\"", "\"セット名称\",\"現場\"",
                                             "\"開く\",\"\"", "\"保存\",\"F9\"", "\"印刷\",\"Ctrl+－\""}));
  const ShortCutTable back = Applied(lines);
  EXPECT_EQ(back.SetName, "現場");
  EXPECT_EQ(back.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("F9"))], 2);
  EXPECT_EQ(back.KeyCmd[142], 3);
  // Read over the defaults: the old key of a moved command stays.
  EXPECT_EQ(back.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("Ctrl+S"))], 2);
}

// The table a program starts with: its built-in keys, with the file of the
// work folder over them when there is one.
TEST(ShortCutScheme, LoadedFromTheWorkFolder) {
  const ShortCutScheme scheme = SmallScheme();
  testsupport::TempFolder work("shortcut_load");
  std::string error;
  EXPECT_EQ(LoadShortCutTable(scheme, work.Path().string(), &error).KeyCmd, scheme.Defaults().KeyCmd);
  EXPECT_TRUE(error.empty()) << "no file is no fault";
  EXPECT_EQ(LoadShortCutTable(scheme, "", &error).KeyCmd, scheme.Defaults().KeyCmd);

  const std::vector<std::int16_t> keys{0, 0, static_cast<std::int16_t>(ShortCutSlotByName("F9")), 0};
  textfile::WriteLines((work.Path() / "keys.csv").string(), scheme.FileLines("現場", keys));
  const ShortCutTable loaded = LoadShortCutTable(scheme, work.Path().string(), &error);
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(loaded.SetName, "現場");
  EXPECT_EQ(loaded.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("F9"))], 2);
}

// A damaged or foreign file never throws: what it cannot name is skipped.
TEST(ShortCutScheme, DamagedFilesChangeOnlyWhatTheyName) {
  const ShortCutTable defaults = SmallScheme().Defaults();
  for (const std::vector<std::string>& foreign :
       {std::vector<std::string>{}, {"\"別の設定\",\"TEST2\"", "\"セット名称\",\"x\"", "\"開く\",\"F1\""}, {""}}) {
    const ShortCutTable t = Applied(foreign);
    EXPECT_EQ(t.SetName, defaults.SetName);
    EXPECT_EQ(t.KeyCmd, defaults.KeyCmd);
  }
  // An older version's header, then only the header: the set name is kept.
  EXPECT_EQ(Applied({"TEST1 旧試験"}).SetName, defaults.SetName);
  const ShortCutTable shortLines =
      Applied({"TEST1,旧試験", "", "\"開く\"", "x,F2,y", "\"印刷\",\"Ctrl+C(使用不可)\"", "\"余り\",\"F4\""});
  EXPECT_EQ(shortLines.SetName, "");
  EXPECT_EQ(shortLines.KeyCmd[2], 2) << "field 2 of a line cut at every comma";
  EXPECT_EQ(shortLines.KeyCmd[51], 0) << "a reserved key gives no key";
  EXPECT_EQ(shortLines.KeyCmd[4], 0) << "a line past the commands is not read";
  EXPECT_EQ(shortLines.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("Ctrl+O"))], 1);
}

}  // namespace
}  // namespace commands
