// The frame's shortcut commands as it declares them: their names, default
// keys and key file, and the shortcut key dialog without its window over
// them (one key per command, the set name, the key file it writes and
// reads, and the checks of OK).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "common/commands/shortcut_key_form.h"
#include "common/textfile/line_source.h"
#include "frame/ui/commands/frame_command_table.h"

namespace frame {
namespace {

using commands::ShortCutKeyForm;
using commands::ShortCutSlotByName;
using commands::ShortCutTable;

// Commands are numbered from 1 in the order of the key file's lines, which start after the header
// and the set name. Command 3 is therefore lines[2 + 3 - 1] = lines[4].
constexpr int kSave = 3, kPrint = 7, kUndo = 5;

const commands::ShortCutScheme& Scheme() { return FrameShortCutScheme(); }
ShortCutTable DefaultShortCuts() { return Scheme().Defaults(); }
ShortCutKeyForm FormOn(const ShortCutTable& table) { return ShortCutKeyForm(Scheme(), table); }
textfile::LineSource Lines(std::vector<std::string> lines) { return textfile::LineSource("test", std::move(lines)); }
// The table is changed in place, so a test starts from DefaultShortCuts() and then sees what the
// file laid over it.
void ApplyShortCutFile(ShortCutTable& table, std::vector<std::string> lines) {
  textfile::LineSource file = Lines(std::move(lines));
  Scheme().ApplyFile(table, file);
}

// OpenRow stands for the start of an edit. It replaces only the default set's name, so a name the
// user has typed survives a second call.
TEST(ShortCutKeyForm, OpensOnTheDefaultKeysAndTurnsTheSetIntoTheUsersOnEdit) {
  ShortCutKeyForm form = FormOn(DefaultShortCuts());
  EXPECT_EQ(form.SetName, "デフォルト設定");
  EXPECT_EQ(form.KeyText(kSave), "Ctrl+S");
  EXPECT_EQ(form.KeyText(45), "Ctrl+→");
  EXPECT_EQ(form.KeyText(72), "Alt+F12");
  form.OpenRow();
  EXPECT_EQ(form.SetName, "ユーザー設定");
  form.SetName = "私の設定";
  form.OpenRow();
  EXPECT_EQ(form.SetName, "私の設定");
}

TEST(ShortCutKeyForm, TwoKeysOfOneCommandShowTheHigherAndOkDropsTheOther) {
  ShortCutTable table = DefaultShortCuts();
  const int f11 = ShortCutSlotByName("F11");
  // KeyCmd is indexed by key slot and holds a command number, 0 for none, so two slots can carry
  // one command. The form keeps one key per command: Ctrl+Z in slot 74 wins over F11 in slot 11,
  // and Table() writes F11 back as 0.
  table.KeyCmd[static_cast<std::size_t>(f11)] = kUndo;  // Ctrl+Z (74) stays too
  ShortCutKeyForm form = FormOn(table);
  EXPECT_EQ(form.KeyText(kUndo), "Ctrl+Z");
  const ShortCutTable applied = form.Table();
  EXPECT_EQ(applied.KeyCmd[static_cast<std::size_t>(f11)], 0);
  EXPECT_EQ(applied.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("Ctrl+Z"))], kUndo);
}

TEST(ShortCutKeyForm, NoneAndReservedKeysLeaveTheCommandWithoutAKey) {
  // Slot 0 means no key; 51, 70, 104 and 109 are the reserved keys; -1 and 143 lie outside the
  // slots. 2 and 142 show that ordinary keys still pass.
  const struct {
    int slot;
    const char* shown;
  } cases[] = {{0, ""}, {51, ""}, {70, ""}, {104, ""}, {109, ""}, {143, ""}, {-1, ""}, {2, "F2"}, {142, "Ctrl+－"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    // Each case starts from a form where the command has Ctrl+S, so an empty text means the old
    // key was taken away, not just that the new one was refused.
    ShortCutKeyForm form = FormOn(DefaultShortCuts());
    form.CommitKey(kSave, c.slot);
    EXPECT_EQ(form.KeyText(kSave), c.shown);
  }
}

TEST(ShortCutKeyForm, DuplicateNamesTheLowestCommandFirst) {
  ShortCutKeyForm form = FormOn(DefaultShortCuts());
  EXPECT_EQ(form.DuplicateMessage(), "");
  // CommitKey accepts a key that another command already holds; the clash is reported only by
  // DuplicateMessage. Command 3 is named before command 7 although 7 was the one edited.
  form.CommitKey(kPrint, ShortCutSlotByName("Ctrl+S"));
  EXPECT_EQ(form.DuplicateMessage(),
            "[現データを保存] と [印刷設定] のショートカットキーが重複していますので確定できません。\r\n"
            "どちらかのショートカットキーを重複しないように変更してください。");
}

TEST(ShortCutKeyForm, KeyFileRoundTripsByteForByte) {
  ShortCutKeyForm form = FormOn(DefaultShortCuts());
  form.SetName = "現場用";
  form.CommitKey(kSave, 0);
  form.CommitKey(kPrint, ShortCutSlotByName("Ctrl+Shift+Q"));
  const std::vector<std::string> lines = form.FileLines();
  // 74 lines are the header, the set name and 72 commands. A command without a key still has its
  // line, with an empty second field, because the reader goes by position.
  ASSERT_EQ(lines.size(), 74u);
  EXPECT_EQ(lines[0], "\"ゼンク構造解析12 ショートカットキー設定\",\"ZENK3D12\"");
  EXPECT_EQ(lines[1], "\"セット名称\",\"現場用\"");
  EXPECT_EQ(lines[2 + kSave - 1], "\"現データを保存\",\"\"");
  EXPECT_EQ(lines[2 + kPrint - 1], "\"印刷設定\",\"Ctrl+Shift+Q\"");
  // Command 12 was not touched and is written with its default key.
  EXPECT_EQ(lines[2 + 12 - 1], "\"出力：ダイレクト印刷\",\"Ctrl+Shift+D\"");
  const std::string bytes = textfile::ToCp932(textfile::JoinLines(lines));
  // "ゼ" of the header in Shift-JIS, and CR LF after the last line.
  EXPECT_EQ(bytes.substr(1, 2), "\x83\x5B");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

  // The second form starts on the defaults, where command 3 has Ctrl+S. Equal keys afterwards show
  // that the file's empty field cleared it.
  ShortCutKeyForm back = FormOn(DefaultShortCuts());
  // Reading starts from the encoded bytes, so the code page conversion is part of the round trip.
  textfile::LineSource read = Lines(textfile::SplitLines(textfile::FromCp932(bytes)));
  ASSERT_TRUE(back.Import(read));
  EXPECT_EQ(back.SetName, "現場用");
  EXPECT_EQ(back.KeyOfCommand, form.KeyOfCommand);
  EXPECT_EQ(textfile::ToCp932(textfile::JoinLines(back.FileLines())), bytes);
}

TEST(ShortCutKeyForm, ImportTakesTheHeaderOfOneVersionAndTheLinesByPosition) {
  const struct {
    const char* header;
    bool accepted;
  } headers[] = {
      {"\"ゼンク構造解析12 ショートカットキー設定\",\"ZENK3D12\"", true},
      {"\"ゼンク構造解析10 ショートカットキー設定\",\"ZENK3D10\"", true},
      {"\"ゼンク構造解析11 ショートカットキー設定\",\"ZENK3D12\"", false},
      {"\"ゼンク構造解析12 ショートカットキー設定\",\"zenk3d12\"", false},
      {"\"ゼンク構造解析12 ショートカットキー設定\",\"BOLK12\"", false},
  };
  for (const auto& h : headers) {
    SCOPED_TRACE(h.header);
    ShortCutKeyForm form = FormOn(DefaultShortCuts());
    // The name and the keys are noted beforehand so that a refused file can be shown to have
    // changed neither.
    form.SetName = "前";
    const auto before = form.KeyOfCommand;
    // The three command lines give F5, a reserved key and F5 again. The first fields "x", "y" and
    // "z" match no command name on purpose.
    const std::vector<std::string> lines{h.header, "\"セット名称\",\"読込\"", "\"x\",\"F5\"", "\"y\",\"Ctrl+C(使用不可)\"",
                                         "\"z\",\"F5\""};
    textfile::LineSource file = Lines(lines);
    EXPECT_EQ(form.Import(file), h.accepted);
    if (!h.accepted) {
      EXPECT_EQ(form.SetName, "前");
      EXPECT_EQ(form.KeyOfCommand, before);
      continue;
    }
    EXPECT_EQ(form.SetName, "読込");
    // Line 3 is command 1 whatever its first field says; a reserved key
    // gives no key; the commands the file does not reach have none.
    EXPECT_EQ(form.KeyText(1), "F5");
    // Commands 2 and 4 both lose their default keys: Import replaces the whole assignment, where
    // ApplyFile lays the file over the table.
    EXPECT_EQ(form.KeyText(2), "");
    EXPECT_EQ(form.KeyText(3), "F5");
    EXPECT_EQ(form.KeyText(4), "");
    // Commands 1 and 3 both hold F5. Import takes the clash over and leaves it to
    // DuplicateMessage.
    EXPECT_NE(form.DuplicateMessage(), "");
  }
}

TEST(ShortCutKeyForm, InitialiseRestoresTheDefaultsInTheFormOnly) {
  ShortCutTable table = DefaultShortCuts();
  table.SetName = "A";
  // With no slot assigned, the form opens with every command empty, so the keys seen after
  // Initialise can come only from the defaults.
  table.KeyCmd.fill(0);
  ShortCutKeyForm form = FormOn(table);
  EXPECT_EQ(form.KeyText(kSave), "");
  form.Initialise();
  EXPECT_EQ(form.SetName, "デフォルト設定");
  EXPECT_EQ(form.KeyText(kSave), "Ctrl+S");
  EXPECT_EQ(form.Table().KeyCmd, DefaultShortCuts().KeyCmd);
  // The form works on its own copy; the caller's table keeps its name until the result of Table()
  // is taken over.
  EXPECT_EQ(table.SetName, "A");
}

TEST(ShortCutKeyForm, SetNamesTheFileCannotHoldAreRefused) {
  // A comma, a quote and a line break are what divide the fields and lines of the key file. Their
  // full-width counterparts are ordinary characters and pass.
  for (const char* name : {"a,b", "a\"b", "a\r\nb"}) {
    SCOPED_TRACE(name);
    ShortCutKeyForm form = FormOn(DefaultShortCuts());
    form.SetName = name;
    EXPECT_NE(form.SetNameRefusal(), "");
  }
  ShortCutKeyForm form = FormOn(DefaultShortCuts());
  form.SetName = "全角，読点、は可";
  EXPECT_EQ(form.SetNameRefusal(), "");
}

TEST(ShortCutKeys, StartUpFileGivesReservedKeysToNoCommand) {
  ShortCutTable table = DefaultShortCuts();
  ApplyShortCutFile(table, {"\"ゼンク構造解析12 ショートカットキー設定\",\"ZENK3D12\"", "\"セット名称\",\"x\"",
                            "\"新規\",\"Ctrl+C(使用不可)\""});
  // The file names slot 51 for command 1, yet the slot stays 0. Slot 52, right after it, is an
  // ordinary key.
  EXPECT_EQ(table.KeyCmd[51], 0);
  EXPECT_TRUE(commands::IsReservedShortCutSlot(51));
  EXPECT_FALSE(commands::IsReservedShortCutSlot(52));
}

TEST(ShortCutTables, SlotNamesAndTheDefaultAssignment) {
  const auto& keySlots = commands::ShortCutKeySlots();
  struct Case {
    int slot;
    const char* name;
    int command;  // by default
  };
  // Slots run in blocks: F1 to F12 plain from 1, with Shift from 13, Ctrl from 25 and Alt from 37;
  // then the letters with Ctrl from 49, Ctrl+Shift from 75 and Ctrl+Alt from 101. Ctrl+Shift+O is
  // 75 + 14 = 89.
  const Case cases[] = {
      {1, "F1", 21},           {13, "Shift+F1", 41},     {25, "Ctrl+F1", 13},
      {43, "Alt+F7", 67},      {48, "Alt+F12", 72},      {49, "Ctrl+A", 66},
      {51, "Ctrl+C(使用不可)", 0}, {70, "Ctrl+V(使用不可)", 0}, {72, "Ctrl+X(使用不可)", 0},
      {74, "Ctrl+Z", 5},       {89, "Ctrl+Shift+O", 4},  {104, "Ctrl+Alt+D(使用不可)", 0},
      {109, "Ctrl+Alt+I(使用不可)", 0}, {127, "Ctrl+0", 49}, {132, "Ctrl+5", 48},
      {137, "Ctrl+←", 46},     {140, "Ctrl+↓", 47},      {141, "Ctrl+＋", 58},
      {142, "Ctrl+－", 59},    {100, "Ctrl+Shift+Z", 0},
  };
  const ShortCutTable defaults = DefaultShortCuts();
  EXPECT_EQ(defaults.SetName, "デフォルト設定");
  for (const Case& c : cases) {
    EXPECT_EQ(keySlots[static_cast<std::size_t>(c.slot)].Name, c.name) << c.slot;
    EXPECT_EQ(defaults.KeyCmd[static_cast<std::size_t>(c.slot)], c.command) << c.name;
  }
  // Every command has its default key, and no two share one.
  int assigned = 0;
  // The comparison adds 1 for each slot that has a command.
  for (int s = 1; s <= commands::kShortCutSlotCount; ++s) assigned += defaults.KeyCmd[static_cast<std::size_t>(s)] > 0;
  EXPECT_EQ(assigned, 72);
  EXPECT_EQ(Scheme().CommandCount(), 72);
}

TEST(ShortCutTables, TheUserFileAssignsOverTheDefaults) {
  // This header has the program tag first and no quotes, the reverse of the form's own file;
  // ApplyFile accepts both layouts.
  std::vector<std::string> file = {"ZENK3D11,ゼンク構造解析11 ショートカットキー設定", "設定名,私の設定"};
  file.push_back("新規,Ctrl+Shift+N");  // command 1
  file.push_back("開く,存在しないキー");  // command 2: no such slot
  file.push_back("保存,F12");            // command 3
  ShortCutTable t = DefaultShortCuts();
  ApplyShortCutFile(t, file);
  EXPECT_EQ(t.SetName, "私の設定");
  EXPECT_EQ(t.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("Ctrl+Shift+N"))], 1);
  EXPECT_EQ(t.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("F12"))], 3);
  // Command 1 now answers to Ctrl+N and Ctrl+Shift+N. Command 2 named an unknown key, so its line
  // changes nothing and Ctrl+O stays.
  EXPECT_EQ(t.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("Ctrl+N"))], 1) << "defaults stay";
  EXPECT_EQ(t.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("Ctrl+O"))], 2);

  for (const char* head : {"ZENK2D12,ゼンク平面解析12 ショートカットキー設定", "ZENK3D12,別の設定", ""}) {
    ShortCutTable other = DefaultShortCuts();
    std::vector<std::string> f = file;
    // Only the header differs from the file accepted above, so the header alone makes ApplyFile
    // leave the name and all keys at their defaults.
    f[0] = head;
    ApplyShortCutFile(other, f);
    EXPECT_EQ(other.SetName, "デフォルト設定") << head;
    EXPECT_EQ(other.KeyCmd, DefaultShortCuts().KeyCmd) << head;
  }
}

}  // namespace
}  // namespace frame
