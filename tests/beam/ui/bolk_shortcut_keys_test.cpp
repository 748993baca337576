/*
 * Checks the beam window's shortcut commands: their fixed order and default keys, the table that
 * maps key slots to commands, and the key file that is laid over it. A command is known by its
 * number from 1 to 44, which ties together the list of names, the slots of the table and the
 * registry. The tests need no window, as the registry is built with none and is only looked up in.
 * Since the key file keeps the commands in this order, the expected list is part of the file's
 * format.
 */
#include "beam/ui/commands/beam_command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/textfile/line_source.h"

namespace beam {
namespace {

// The command list with its names and default keys, in the order the key
// file keeps them.
TEST(BeamShortCutCommands, NamesOrderAndDefaultKeys) {
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"新規（現データの削除）", "Ctrl+N"},
      {"既存データを開く", "Ctrl+O"},
      {"現データを保存", "Ctrl+S"},
      {"UNDO", "Ctrl+Z"},
      {"REDO", "Ctrl+Y"},
      {"印刷設定", "Ctrl+Shift+P"},
      {"プレビュー", "Ctrl+P"},
      {"計算実行", "Ctrl+G"},
      {"連続計算", "Ctrl+Shift+G"},
      {"計算履歴", "Ctrl+H"},
      {"出力：ダイレクト印刷", "Ctrl+Shift+D"},
      {"出力：PDF形式", "Ctrl+F1"},
      {"出力：BMP形式", "Ctrl+F2"},
      {"出力：CSV形式", "Ctrl+F3"},
      {"出力：HTML形式", "Ctrl+F4"},
      {"出力：DXF形式", "Ctrl+F5"},
      {"出力：CAD作図", "Ctrl+F6"},
      {"出力：エクセル貼り付け", "Ctrl+F7"},
      {"出力：クリップコピー", "Ctrl+F8"},
      {"表示切替：節点番号", "F1"},
      {"表示切替：材料番号", "F2"},
      {"表示切替：荷重イメージ", "F3"},
      {"表示切替：断面形状", "F4"},
      {"表示切替：質量点", "F5"},
      {"表示切替：注目フラグ", "F6"},
      {"表示切替：［Rf］支持点反力", "F7"},
      {"表示切替：［δ］たわみ", "F8"},
      {"表示切替：［Bm］モーメント", "F9"},
      {"表示切替：［Sf］せん断力", "F10"},
      {"表示切替：［Mk］記号表示", "F11"},
      {"表示切替：［Ac］結果表示クリア", "F12"},
      {"環境設定：計算条件・単位設定", "Shift+F1"},
      {"環境設定：イメージ表示条件設定", "Shift+F2"},
      {"アニメーション切替", "Ctrl+F11"},
      {"アニメーション実行／停止", "Ctrl+F12"},
      {"連続計算結果切替［>］", "Ctrl+→"},
      {"連続計算結果切替［<］", "Ctrl+←"},
      {"ステップ計算：＋ステップ", "Ctrl+＋"},
      {"ステップ計算：－ステップ", "Ctrl+－"},
      {"画面操作：拡縮モード", "Ctrl+Q"},
      {"画面操作：移動", "Ctrl+M"},
      {"画面操作：拡縮", "Ctrl+W"},
      {"画面操作：前画面", "Ctrl+B"},
      {"画面操作：全表示", "Ctrl+A"},
  };
  const commands::ShortCutScheme& scheme = BeamShortCutScheme();
  // Asserted before the loop, which indexes the expected list by command number. Commands count
  // from 1 and the list from 0, so command 8 is compared with expected[7], Ctrl+G.
  ASSERT_EQ(scheme.CommandCount(), 44);
  for (int c = 1; c <= 44; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(scheme.Command(c).Name, expected[static_cast<std::size_t>(c - 1)].first);
    EXPECT_EQ(scheme.Command(c).DefaultKey, expected[static_cast<std::size_t>(c - 1)].second);
    EXPECT_NE(BeamCommands(nullptr).ByShortCut(c), nullptr);
  }
}

// Goes through the slots from 1 and collects the commands found there; 0 means that a slot has
// none. The multiset keeps duplicates, so a command on two keys counts 2. A total of 44 with each
// of 1 to 44 found once leaves no room for another number.
TEST(BeamShortCutCommands, EveryCommandHasExactlyOneDefaultKeyAndNoOtherSlotIsMapped) {
  const commands::ShortCutTable t = BeamShortCutScheme().Defaults();
  EXPECT_EQ(t.SetName, "デフォルト設定");
  std::multiset<int> commandsMapped;
  for (int slot = 1; slot <= commands::kShortCutSlotCount; ++slot) {
    if (t.KeyCmd[static_cast<std::size_t>(slot)] != 0) commandsMapped.insert(t.KeyCmd[static_cast<std::size_t>(slot)]);
  }
  EXPECT_EQ(commandsMapped.size(), 44u);
  for (int c = 1; c <= 44; ++c) EXPECT_EQ(commandsMapped.count(c), 1u) << c;
  // Ctrl+G calculates, F1 switches the node numbers, Ctrl+F9 (slot 33) has
  // no command.
  EXPECT_EQ(t.KeyCmd[static_cast<std::size_t>(commands::ShortCutSlotByName("Ctrl+G"))], 8);
  // Slot 1 is F1, and command 20 in the list above is the switch of the node numbers.
  EXPECT_EQ(t.KeyCmd[1], 20);
  EXPECT_EQ(commands::ShortCutSlotByName("Ctrl+F9"), 33);
  EXPECT_EQ(t.KeyCmd[33], 0);
}

TEST(BeamShortCutCommands, TheKeyFileAddsAssignmentsOverTheDefaults) {
  const commands::ShortCutScheme& scheme = BeamShortCutScheme();
  EXPECT_EQ(scheme.File().FileName, "Bolk_ShortCutKey.csv");
  // A heading tagged BOLK11 is accepted here, although FileLines below writes BOLK12.
  std::vector<std::string> lines = {"\"ゼンク構造解析11 ショートカットキー設定\",\"BOLK11\"", "\"セット名称\",\"私の設定\""};
  // Only command 8 is given a key; the others have an empty one, which leaves their defaults
  // alone.
  for (int c = 1; c <= 44; ++c) lines.push_back("\"" + scheme.Command(c).Name + "\",\"" + (c == 8 ? "F5" : "") + "\"");
  textfile::LineSource file("Bolk_ShortCutKey.csv", lines);
  commands::ShortCutTable t = scheme.Defaults();
  scheme.ApplyFile(t, file);
  EXPECT_EQ(t.SetName, "私の設定");
  // By default slot 5 holds command 24, the mass points. The file puts 8 there, while Ctrl+G keeps
  // 8 too, so one command can end up on two keys.
  EXPECT_EQ(t.KeyCmd[5], 8);  // F5 calculates now, and no longer shows the mass points
  EXPECT_EQ(t.KeyCmd[static_cast<std::size_t>(commands::ShortCutSlotByName("Ctrl+G"))], 8);

  // The frame program's file is not read.
  textfile::LineSource other("x", {"\"ゼンク構造解析12 ショートカットキー設定\",\"ZENK3D12\"", "\"セット名称\",\"他\""});
  // Starts again from the defaults, so the name checked below cannot come from the file applied
  // before.
  commands::ShortCutTable u = scheme.Defaults();
  scheme.ApplyFile(u, other);
  EXPECT_EQ(u.SetName, "デフォルト設定");

  // The 45 entries are one for each command and an unused one at index 0. The 46 lines are two of
  // heading followed by 44 of commands.
  const std::vector<std::string> written = scheme.FileLines("名前", std::vector<std::int16_t>(45, 0));
  ASSERT_EQ(written.size(), 46u);
  EXPECT_EQ(written[0], "\"ゼンク構造解析12 ショートカットキー設定\",\"BOLK12\"");
  EXPECT_EQ(written[1], "\"セット名称\",\"名前\"");
}

TEST(BeamShortCutCommands, TheKeysOfTheSpreadsheetOutputAndTheClipCopyDoWhatTheyAreNamedFor) {
  const commands::Registry registry = BeamCommands(nullptr);
  const commands::ShortCutTable t = BeamShortCutScheme().Defaults();
  // Follows a key the way a key press does: key name to slot, slot to command number, number to
  // command. A key without a command gives an empty id, so the comparison fails instead of a null
  // pointer being read.
  const auto commandOfKey = [&](const char* key) {
    const commands::Command* c = registry.ByShortCut(t.KeyCmd[static_cast<std::size_t>(commands::ShortCutSlotByName(key))]);
    return c != nullptr ? c->Id : std::string();
  };
  EXPECT_EQ(commandOfKey("Ctrl+F7"), "output.excel");
  EXPECT_EQ(commandOfKey("Ctrl+F8"), "output.clip_copy");
  EXPECT_EQ(registry.Find("output.excel")->Button, "BtnExcelOut");
  EXPECT_EQ(registry.Find("output.clip_copy")->Button, "BtnClipOut");
  EXPECT_EQ(registry.ShortCutCommands().size(), 44u);
  EXPECT_EQ(registry.Find("view_switch.flags")->Button, "BtnView(5)");
  // Without a window the declarations run nothing.
  EXPECT_FALSE(registry.Execute("calc.run"));
}

}  // namespace
}  // namespace beam
