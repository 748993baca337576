/*
 * Defines the numbered key slots and the commands with their default keys, and converts between
 * key presses, slot names and slot numbers. The slot table is built once, and both GetShortCutNo
 * and ShortCutSlotByName search it, so a pressed key and a key name in a file lead to the same
 * number. DefaultShortCuts and ApplyShortCutFile resolve names to slots and store the command
 * number under the slot. A key press is then answered by taking its slot number as the index into
 * KeyCmd.
 */
#include "frame/shell/shortcut_keys.h"

#include <utility>

#include "common/text/split_fields.h"

namespace frame {

namespace {

// The order of the add calls is the slot numbering: 48 function keys, 78 letters, 10 digits, 4
// arrows, then plus and minus, 142 in all. Ctrl+Shift+O, for example, is 75 + 14 = 89. Inserting a
// key in the middle would renumber the slots after it, and the array has no room for more adds
// than kShortCutSlotCount.
std::array<ShortCutKeySlot, kShortCutSlotCount + 1> BuildSlots() {
  std::array<ShortCutKeySlot, kShortCutSlotCount + 1> t{};
  int n = 1;
  const auto add = [&](std::string name, std::int16_t shift, int key, int other = 0) {
    t[static_cast<std::size_t>(n++)] = {std::move(name), shift, static_cast<std::int16_t>(key),
                                        static_cast<std::int16_t>(other)};
  };
  const std::pair<const char*, std::int16_t> fnShifts[] = {
      {"", 0}, {"Shift+", kShiftBit}, {"Ctrl+", kCtrlBit}, {"Alt+", kAltBit}};
  for (const auto& [prefix, shift] : fnShifts) {
    for (int i = 0; i < 12; ++i) add(std::string(prefix) + "F" + std::to_string(i + 1), shift, vk::F1 + i);
  }
  const std::pair<const char*, std::int16_t> letterShifts[] = {
      {"Ctrl+", kCtrlBit}, {"Ctrl+Shift+", kCtrlBit | kShiftBit}, {"Ctrl+Alt+", kCtrlBit | kAltBit}};
  for (const auto& [prefix, shift] : letterShifts) {
    for (int i = 0; i < 26; ++i) {
      const char letter = static_cast<char>('A' + i);
      std::string name = std::string(prefix) + letter;
      // The editing keys of the input boxes, and two that the system keeps.
      const bool reserved = (shift == kCtrlBit && (letter == 'C' || letter == 'V' || letter == 'X')) ||
                            (shift == (kCtrlBit | kAltBit) && (letter == 'D' || letter == 'I'));
      // The suffix is part of the name that lookups compare, so a file that says plain "Ctrl+C"
      // finds no slot, although slot 51 exists and GetShortCutNo returns it.
      if (reserved) name += "(使用不可)";
      add(std::move(name), static_cast<std::int16_t>(shift), vk::A + i);
    }
  }
  for (int i = 0; i < 10; ++i) add("Ctrl+" + std::to_string(i), kCtrlBit, vk::Digit0 + i, vk::Numpad0 + i);
  add("Ctrl+←", kCtrlBit, vk::Left);
  add("Ctrl+↑", kCtrlBit, vk::Up);
  add("Ctrl+→", kCtrlBit, vk::Right);
  add("Ctrl+↓", kCtrlBit, vk::Down);
  add("Ctrl+＋", kCtrlBit, vk::Add, vk::OemPlus);
  add("Ctrl+－", kCtrlBit, vk::Subtract, vk::OemMinus);
  return t;
}

// The row index is the command number, and assignment files store keys by that position, so moving
// or inserting a row would give existing files' keys to other commands. The default key must match
// a name from BuildSlots to the character, including the full-width ＋ and －; a mismatch leaves the
// command without a default key.
constexpr std::array<ShortCutCommand, kShortCutCommandCount + 1> kCommands{{
    {"", ""},
    {"新規（現データの削除）", "Ctrl+N"},
    {"既存データを開く", "Ctrl+O"},
    {"現データを保存", "Ctrl+S"},
    {"DXFデータの取込", "Ctrl+Shift+O"},
    {"UNDO", "Ctrl+Z"},
    {"REDO", "Ctrl+Y"},
    {"印刷設定", "Ctrl+Shift+P"},
    {"プレビュー", "Ctrl+P"},
    {"計算実行", "Ctrl+G"},
    {"連続計算", "Ctrl+Shift+G"},
    {"計算履歴", "Ctrl+H"},
    {"出力：ダイレクト印刷", "Ctrl+Shift+D"},
    {"出力:PDF形式", "Ctrl+F1"},
    {"出力:BMP形式", "Ctrl+F2"},
    {"出力:CSV形式", "Ctrl+F3"},
    {"出力:HTML形式", "Ctrl+F4"},
    {"出力:DXF形式", "Ctrl+F5"},
    {"出力:CAD作図", "Ctrl+F6"},
    {"出力:エクセル貼り付け", "Ctrl+F7"},
    {"出力:クリップコピー", "Ctrl+F8"},
    {"表示切替：節点番号", "F1"},
    {"表示切替：要素番号", "F2"},
    {"表示切替：材料番号", "F3"},
    {"表示切替：荷重イメージ", "F4"},
    {"表示切替：全体座標", "F5"},
    {"表示切替：部材座標", "F6"},
    {"表示切替：断面形状", "F7"},
    {"表示切替：質量点", "F8"},
    {"表示切替：注目フラグ", "F9"},
    {"表示切替：寸法線", "F10"},
    {"表示切替：［Rf］支持点反力", "Shift+F3"},
    {"表示切替：［Rm］支持点反モーメント", "Shift+F4"},
    {"表示切替：［δ］変位", "Shift+F5"},
    {"表示切替：［Fx］軸力", "Shift+F6"},
    {"表示切替：［My］部材Ｙ軸モーメント線図", "Shift+F7"},
    {"表示切替：［Mz］部材Ｚ軸モーメント線図", "Shift+F8"},
    {"表示切替：［Sy］部材Ｙ軸せん断力線図", "Shift+F9"},
    {"表示切替：［Sz］部材Ｚ軸せん断力線図", "Shift+F10"},
    {"表示切替：［Mk］記号表示", "Shift+F11"},
    {"表示切替：［Ac］結果表示クリア", "Shift+F12"},
    {"環境設定：計算条件・単位設定", "Shift+F1"},
    {"環境設定：イメージ表示条件設定", "Shift+F2"},
    {"アニメーション切替", "Ctrl+F11"},
    {"アニメーション実行／停止", "Ctrl+F12"},
    {"連続計算結果切替［>］", "Ctrl+→"},
    {"連続計算結果切替［<］", "Ctrl+←"},
    {"視点プリセット：順送り", "Ctrl+↓"},
    {"視点プリセット：アイソメ", "Ctrl+5"},
    {"視点プリセット：逆アイソメ", "Ctrl+0"},
    {"視点プリセット：正面", "Ctrl+2"},
    {"視点プリセット：右側面", "Ctrl+6"},
    {"視点プリセット：左側面", "Ctrl+4"},
    {"視点プリセット：上面", "Ctrl+8"},
    {"視点プリセット：20ﾟアイソメ", "Ctrl+3"},
    {"視点プリセット：逆20ﾟアイソメ", "Ctrl+1"},
    {"視点プリセット：40ﾟアイソメ", "Ctrl+9"},
    {"視点プリセット：逆40ﾟアイソメ", "Ctrl+7"},
    {"視点プリセット：40-20アイソメ", "Ctrl+＋"},
    {"視点プリセット：20-40アイソメ", "Ctrl+－"},
    {"視点プリセット：逆順送り", "Ctrl+↑"},
    {"画面操作：拡縮モード", "Ctrl+Q"},
    {"画面操作：移動", "Ctrl+M"},
    {"画面操作：拡縮", "Ctrl+W"},
    {"画面操作：回転", "Ctrl+R"},
    {"画面操作：前画面", "Ctrl+B"},
    {"画面操作：全表示", "Ctrl+A"},
    {"寸法線：長さ寸法記入", "Alt+F7"},
    {"寸法線：平行寸法記入", "Alt+F8"},
    {"寸法線：寸法線個別削除", "Alt+F9"},
    {"寸法線：寸法線全削除", "Alt+F10"},
    {"寸法線：寸法線を元に戻す", "Alt+F11"},
    {"寸法線：やり直し", "Alt+F12"},
}};

}  // namespace

const std::array<ShortCutKeySlot, kShortCutSlotCount + 1>& ShortCutKeySlots() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const auto keySlots = BuildSlots();
  return keySlots;
}

const std::array<ShortCutCommand, kShortCutCommandCount + 1>& ShortCutCommands() { return kCommands; }

std::int16_t GetShortCutNo(std::int16_t keyCode, std::int16_t shift) {
  // Slots without a second key store 0 in OtherKey, so a key code of 0 would match the first slot
  // with the same shift state, such as slot 25 for Ctrl.
  if (keyCode == 0) return 0;
  const auto& keySlots = ShortCutKeySlots();
  for (int n = 1; n <= kShortCutSlotCount; ++n) {
    const ShortCutKeySlot& s = keySlots[static_cast<std::size_t>(n)];
    // The shift state must be equal as a whole: Ctrl+Shift+F1 matches neither the Ctrl nor the
    // Shift slot and gives 0. Ctrl+5 on either the main keys or the numeric pad gives 132.
    if (s.Shift == shift && (s.Key == keyCode || s.OtherKey == keyCode)) return static_cast<std::int16_t>(n);
  }
  return 0;
}

int ShortCutSlotByName(std::string_view name) {
  const auto& keySlots = ShortCutKeySlots();
  for (int n = 1; n <= kShortCutSlotCount; ++n) {
    if (keySlots[static_cast<std::size_t>(n)].Name == name) return n;
  }
  return 0;
}

ShortCutTable DefaultShortCuts() {
  ShortCutTable t;
  for (int c = 1; c <= kShortCutCommandCount; ++c) {
    // Command 1 has "Ctrl+N", which is slot 49 + 13 = 62, so KeyCmd[62] becomes 1.
    const int slot = ShortCutSlotByName(kCommands[static_cast<std::size_t>(c)].DefaultKey);
    if (slot > 0) t.KeyCmd[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(c);
  }
  return t;
}

void ApplyShortCutFile(ShortCutTable& table, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const std::string& head = lines[0];
  bool known = false;
  // Program name and title must carry the same version; a line that mixes 11 and 12 is not
  // accepted.
  for (const char* version : {"12", "11", "10"}) {
    const std::string program = std::string("ZENK3D") + version;
    const std::string title = std::string("ゼンク構造解析") + version + " ショートカットキー設定";
    known = known || (head.find(program) != std::string::npos && head.find(title) != std::string::npos);
  }
  if (!known) return;
  if (lines.size() > 1) table.SetName = text::SplitCsvLine(lines[1], ",")[2];
  for (int c = 1; c <= kShortCutCommandCount && static_cast<std::size_t>(c) + 1 < lines.size(); ++c) {
    const int slot = ShortCutSlotByName(text::SplitCsvLine(lines[static_cast<std::size_t>(c) + 1], ",")[2]);
    // The table is not cleared beforehand. A command that the file moves to another key also keeps
    // its old slot, unless another line takes that slot over, and an empty or unknown key name
    // changes nothing. When two lines name the same key, the later command gets it.
    if (slot > 0) table.KeyCmd[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(c);
  }
}

bool KeyCharacterReachesControl(std::int16_t keyCode, std::int16_t shift) {
  // The comparison is exact, so Ctrl+Shift+C gives false.
  return shift == kCtrlBit && (keyCode == vk::C || keyCode == vk::V || keyCode == vk::X);
}

}  // namespace frame
