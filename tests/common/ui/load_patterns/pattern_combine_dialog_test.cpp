// The combination dialog worked through the scripted modal mode: what it
// shows on opening, the name it builds from the lists, signs and the
// number-append box, the refusals of the name box and what it hands back.

#include "common/ui/load_patterns/pattern_combine_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "platform/core/message_box.h"
#include "platform/qt/modal.h"

namespace load_patterns {
namespace {

// Each test adjusts inputs_ if it needs to, then hands Run an action that works the open dialog. A
// source entry carries its pattern number in front of its name, and that number is not its place
// in the list.
class PLoadCopyTest : public ::testing::Test {
 protected:
  PLoadCopyTest() {
    // Patterns 1, 3 and 5 leave gaps, so number and position differ: with the empty entry at index
    // 0, "  5 B" stands at index 3, and a test can tell which of the two is handed back.
    inputs_.SourceItems = {"  1 A", "  3 風X", "  5 B"};
    inputs_.DestinationNumber = "  2";
    inputs_.DestinationName = "旧名";
  }

  // The action has to be queued before ShowPLoadCopy, which runs the dialog modally and returns
  // only once the action is through. The cast holds because this call is the only one that opens a
  // dialog, which the count of one confirms.
  std::optional<CombineChoice> Run(const std::function<void(PatternCombineDialog&)>& action) {
    platform::ScriptedModalDialogs script;
    script.Queue([&](QDialog& d) { action(static_cast<PatternCombineDialog&>(d)); });
    std::optional<CombineChoice> result = ShowPLoadCopy(inputs_, nullptr);
    EXPECT_EQ(script.Shown().size(), 1u);
    return result;
  }

  // Sends one key press per character instead of setting the text, so the box can refuse
  // characters singly. The key code is 0; the character travels only in the event's text.
  static void Type(QLineEdit* box, const QString& keys) {
    for (QChar ch : keys) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &press);
    }
  }
  static QString Name(const PatternCombineDialog& d) { return d.TxtPLoadName->text(); }

  CombineDialogInputs inputs_;
};

TEST_F(PLoadCopyTest, OpensWithEmptyListsPlusSignsAndTheDestination) {
  Run([](PatternCombineDialog& d) {
    EXPECT_EQ(d.windowTitle(), "荷重パターンのコピー・合成");
    EXPECT_EQ(d.LblPLoadNo->text(), "  2");
    EXPECT_EQ(Name(d), "旧名");
    EXPECT_FALSE(d.ChkPLoadNameAdd->isChecked());
    for (int i = 0; i < PatternCombineDialog::kRows; ++i) {
      // Four entries are the empty one and the three sources. ASSERT leaves only the lambda, which
      // is enough to keep the item checks below from running on a short list.
      ASSERT_EQ(d.ComboPLoadCopy[i]->count(), 4);
      EXPECT_EQ(d.ComboPLoadCopy[i]->currentIndex(), 0);
      EXPECT_EQ(d.ComboPLoadCopy[i]->itemText(0), "");
      EXPECT_EQ(d.ComboPLoadCopy[i]->itemText(2), "  3 風X");
      EXPECT_TRUE(d.OptP[i]->isChecked());
      EXPECT_EQ(d.OptM[i]->text(), "－");
    }
    EXPECT_EQ(d.BtnOK->text(), "コピー実行");
    EXPECT_EQ(d.BtnClr->toolTip(), "荷重パターン名称をクリアします");
  });
}

TEST_F(PLoadCopyTest, RememberedNumberAppendOpensWithAnEmptyName) {
  inputs_.AppendNumbers = true;
  Run([](PatternCombineDialog& d) {
    EXPECT_TRUE(d.ChkPLoadNameAdd->isChecked());
    EXPECT_EQ(Name(d), "");
  });
}

TEST_F(PLoadCopyTest, ChoicesRebuildTheNameAndTheEditedNameIsHandedBack) {
  const std::optional<CombineChoice> choice = Run([](PatternCombineDialog& d) {
    d.ComboPLoadCopy[0]->setCurrentIndex(1);
    EXPECT_EQ(Name(d), "A");
    // Row 1 stays empty between two filled rows and adds neither a name nor a sign: the result is
    // "A-B".
    d.ComboPLoadCopy[2]->setCurrentIndex(3);
    d.OptM[2]->setChecked(true);
    EXPECT_EQ(Name(d), "A-B");
    d.ChkPLoadNameAdd->setChecked(true);
    // Ticking the box rebuilds the name at once, and each source gets its own pattern number, 1
    // and 5, not its row or list index.
    EXPECT_EQ(Name(d), "A(ｺﾋﾟｰ1)-B(ｺﾋﾟｰ5)");
    // Typed after the last rebuild, so the trailing x in the result proves that the box's text is
    // handed back and not a name built again from the lists.
    Type(d.TxtPLoadName, "x");
    d.BtnOK->click();
  });
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->Name, "A(ｺﾋﾟｰ1)-B(ｺﾋﾟｰ5)x");
  EXPECT_TRUE(choice->AppendNumbers);
  ASSERT_EQ(choice->Sources.size(), 2u);
  EXPECT_EQ(choice->Sources[0].Pattern, 1);
  EXPECT_EQ(choice->Sources[0].Sign, 1);
  EXPECT_EQ(choice->Sources[1].Pattern, 5);
  EXPECT_EQ(choice->Sources[1].Sign, -1);
}

TEST_F(PLoadCopyTest, ExecuteWithoutASourceWarnsAndStaysOpen) {
  // Has to be alive before the click, since it takes the message that the refusal puts up and
  // keeps it for the checks.
  platform::ScriptedMessageBoxes boxes;
  const std::optional<CombineChoice> choice = Run([&](PatternCombineDialog& d) {
    d.BtnOK->click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "コピー元荷重パターンが未選択です．");
    EXPECT_EQ(boxes.Shown()[0].title, "コピー条件チェック");
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
    EXPECT_FALSE(d.Choice.has_value());
    d.ComboPLoadCopy[1]->setCurrentIndex(2);
    d.BtnOK->click();
  });
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->Name, "風X");
}

TEST_F(PLoadCopyTest, NameBoxRefusesSeparatorsAndClears) {
  Run([](PatternCombineDialog& d) {
    // The box opens with the destination's name, which would otherwise stand in front of the typed
    // letters.
    d.TxtPLoadName->clear();
    Type(d.TxtPLoadName, "a,b，c\"d!e");
    EXPECT_EQ(Name(d), "abcde");
    // setText sends no key presses, so this goes past the refusal of single keys: a text with a
    // tab in it empties the whole box instead of losing just the tab.
    d.TxtPLoadName->setText("pasted\ttext");
    EXPECT_EQ(Name(d), "");
    d.TxtPLoadName->setText("x");
    d.BtnClr->click();
    EXPECT_EQ(Name(d), "");
  });
}

TEST_F(PLoadCopyTest, CancelAndTheCloseBoxHandBackNothing) {
  const std::function<void(PatternCombineDialog&)> closers[] = {
      [](PatternCombineDialog& d) { d.BtnCancel->click(); },
      [](PatternCombineDialog& d) { d.close(); },
  };
  for (const auto& close : closers) {
    EXPECT_EQ(Run([&](PatternCombineDialog& d) {
                // With a source chosen the dialog has something to return, so the empty result
                // comes from the way it was closed.
                d.ComboPLoadCopy[0]->setCurrentIndex(1);
                close(d);
              }),
              std::nullopt);
  }
}

}  // namespace
}  // namespace load_patterns
