#include "common/ui/commands/key_preview.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <vector>

#include "common/commands/shortcut_keys.h"

namespace commands {
namespace {

// What the window's two handlers saw; the key-down handler takes the keys
// that have a shortcut slot, the key-press handler takes Esc.
struct RecordedKeys {
  std::vector<std::pair<int, int>> Down;
  std::vector<int> Press;
  KeyPreviewHandlers Handlers() {
    return {[this](int& code, int shift) {
              Down.emplace_back(code, shift);
              if (GetShortCutNo(static_cast<std::int16_t>(code), static_cast<std::int16_t>(shift)) != 0) code = 0;
            },
            [this](int& ascii) {
              Press.push_back(ascii);
              if (ascii == 27) ascii = 0;
            }};
  }
};

TEST(KeyPreviewTest, ShortcutKeysAreTakenEditingCharactersReachTheControl) {
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool taken;
    int pressed;  // the character the key-press handler saw; 0 for none
  } cases[] = {
      {"Ctrl+G runs a command", Qt::Key_G, Qt::ControlModifier, "\x07", true, 0},
      {"Ctrl+C copies in the box", Qt::Key_C, Qt::ControlModifier, "\x03", false, 3},
      {"Esc is the window's", Qt::Key_Escape, Qt::NoModifier, "\x1b", true, 27},
      {"a letter is the box's", Qt::Key_A, Qt::NoModifier, "a", false, 'a'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordedKeys keys;
    QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
    EXPECT_EQ(PreviewKey(event, keys.Handlers()), c.taken);
    ASSERT_EQ(keys.Down.size(), 1u) << "every key's down part is offered";
    EXPECT_EQ(keys.Press, c.pressed == 0 ? std::vector<int>{} : std::vector<int>{c.pressed});
  }
}

}  // namespace
}  // namespace commands
