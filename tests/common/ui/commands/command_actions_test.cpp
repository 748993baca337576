// Menu entries and buttons made from a program's declared commands: the
// entry shows the declared caption and check mark and runs the command, a
// button runs the command that names it, and both follow the command's
// enabled rule; an entry or a button the declarations do not back is
// refused.

#include "common/ui/commands/command_actions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <new>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <stdexcept>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/textfile/file_error.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"

namespace commands {
namespace {

class CommandActionsTest : public ::testing::Test {
 protected:
  CommandActionsTest() {
    Command open;
    open.Id = "file.open";
    open.Caption = "開く(&O)";
    open.Button = "BtnRead";
    open.Enabled = [this] { return openEnabled_; };
    open.Run = [this] { calls_.push_back("file.open"); };
    registry_.Add(open);
    Command mark;
    mark.Id = "view.mark";
    mark.Caption = "番号(&N)";
    mark.Checkable = true;
    mark.Run = [this] { calls_.push_back("view.mark"); };
    registry_.Add(mark);
    Command keyOnly;
    keyOnly.Id = "view.next";
    keyOnly.Run = [] {};
    registry_.Add(keyOnly);
  }

  Registry registry_;
  std::vector<std::string> calls_;
  bool openEnabled_ = true;
};

TEST_F(CommandActionsTest, EntryShowsTheDeclaredCaptionAndRunsTheCommandWhileEnabled) {
  QMenu menu;
  QAction* open = AddCommandEntry(&menu, "MnuFileCmd(1)", registry_, "file.open");
  QAction* mark = AddCommandEntry(&menu, "MnuViewSet(0)", registry_, "view.mark");
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_EQ(menu.actions()[0], open);
  EXPECT_EQ(open->objectName(), "MnuFileCmd(1)");
  EXPECT_EQ(open->text(), "開く(&O)");
  EXPECT_FALSE(open->isCheckable());
  EXPECT_TRUE(mark->isCheckable());

  open->trigger();
  mark->trigger();
  EXPECT_EQ(calls_, (std::vector<std::string>{"file.open", "view.mark"}));
  // The mark is the command's to set: a click does not change it.
  EXPECT_FALSE(mark->isChecked());
  openEnabled_ = false;
  open->trigger();
  EXPECT_EQ(calls_.size(), 2u);

  EXPECT_THROW(AddCommandEntry(&menu, "x", registry_, "file.save"), std::invalid_argument);
  EXPECT_THROW(AddCommandEntry(&menu, "x", registry_, "view.next"), std::invalid_argument) << "no caption";

  // An entry on the bar itself: the same caption and run, its state shown
  // when the window asks.
  QMenuBar bar;
  QAction* onBar = AddCommandEntry(&bar, "MnuDataRestore", registry_, "file.open");
  ASSERT_EQ(bar.actions().size(), 1);
  EXPECT_EQ(bar.actions()[0], onBar);
  EXPECT_EQ(onBar->objectName(), "MnuDataRestore");
  EXPECT_EQ(onBar->text(), "開く(&O)");
  ShowCommandStates(bar, registry_);
  EXPECT_FALSE(onBar->isEnabled());
  openEnabled_ = true;
  ShowCommandStates(bar, registry_);
  EXPECT_TRUE(onBar->isEnabled());
  onBar->trigger();
  EXPECT_EQ(calls_, (std::vector<std::string>{"file.open", "view.mark", "file.open"}));
  EXPECT_THROW(AddCommandEntry(&bar, "x", registry_, "view.next"), std::invalid_argument) << "no caption";
}

// An entry shows its command's rules when its menu opens, and when the
// window asks for its states; a checkable entry without a rule keeps the
// mark its command gives it; after a run the rule's mark is shown.
TEST(CommandEntryStates, FollowTheRulesWhenTheMenuOpensAndWhenAsked) {
  Registry registry;
  bool enabled = false, marked = true;
  std::vector<std::string> calls;
  Command open;
  open.Id = "file.open";
  open.Caption = "開く(&O)";
  open.Enabled = [&enabled] { return enabled; };
  open.Run = [&calls] { calls.push_back("file.open"); };
  registry.Add(open);
  Command mark;
  mark.Id = "view.mark";
  mark.Caption = "番号(&N)";
  mark.Checkable = true;
  mark.Checked = [&marked] { return marked; };
  mark.Run = [&marked] { marked = !marked; };
  registry.Add(mark);
  Command preset;
  preset.Id = "view.preset";
  preset.Caption = "正面(&K)";
  preset.Checkable = true;
  preset.Run = [] {};
  registry.Add(preset);

  QWidget window;
  QMenu menu(&window);
  QAction* openEntry = AddCommandEntry(&menu, "MnuRead", registry, "file.open");
  QAction* markEntry = AddCommandEntry(&menu, "MnuViewSet(0)", registry, "view.mark");
  QAction* presetEntry = AddCommandEntry(&menu, "MnuSitenPreset(2)", registry, "view.preset");
  EXPECT_EQ(CommandOfEntry(openEntry), "file.open");
  EXPECT_EQ(CommandOfEntry(menu.menuAction()), "");
  presetEntry->setChecked(true);

  emit menu.aboutToShow();
  EXPECT_FALSE(openEntry->isEnabled());
  EXPECT_TRUE(markEntry->isChecked());
  EXPECT_TRUE(presetEntry->isChecked()) << "no rule: the mark stays";

  enabled = true;
  marked = false;
  ShowCommandStates(window, registry);
  EXPECT_TRUE(openEntry->isEnabled());
  EXPECT_FALSE(markEntry->isChecked());

  markEntry->trigger();
  EXPECT_TRUE(marked);
  EXPECT_TRUE(markEntry->isChecked()) << "the rule's mark after the run";
  openEntry->trigger();
  EXPECT_EQ(calls, std::vector<std::string>{"file.open"});
}

TEST_F(CommandActionsTest, DeclaredButtonRunsItsCommandAndAMissingOneIsRefused) {
  QWidget form;
  auto* read = new QPushButton("開く", &form);
  read->setObjectName("BtnRead");
  auto* other = new QPushButton("他", &form);
  other->setObjectName("BtnOther");
  const auto find = [&form](const std::string& name) { return form.findChild<QPushButton*>(QString::fromStdString(name)); };
  RunButtonsOnClick(&form, registry_, find);
  read->click();
  other->click();
  EXPECT_EQ(calls_, std::vector<std::string>{"file.open"});
  EXPECT_EQ(read->text(), "開く") << "the button keeps its own caption";

  QWidget empty;
  EXPECT_THROW(RunButtonsOnClick(&empty, registry_, [](const std::string&) { return nullptr; }), std::invalid_argument);
}

// A handler that lets an exception out: the program shows it and goes on;
// the next command runs as before.
TEST(CaughtCommands, AFailureLeftOutOfAHandlerIsShownAndTheProgramGoesOn) {
  Registry registry;
  std::string next;
  const auto add = [&](const char* id, std::function<void()> run) {
    Command c;
    c.Id = id;
    c.Run = std::move(run);
    registry.Add(std::move(c));
  };
  add("own", [] { throw textfile::FileError("a.csv", 4, "単位の値が範囲外です"); });
  add("library", [] { throw std::out_of_range("vector::at"); });
  add("other", [] { throw 7; });
  add("fine", [&] { next = "ran"; });
  CatchCommandFailures(registry, "QxResp12");
  platform::ScriptedMessageBoxes boxes;
  for (const char* id : {"own", "library", "other", "fine"}) EXPECT_NO_THROW(registry.Execute(id)) << id;
  EXPECT_EQ(next, "ran");
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[0].text, textfile::FileError("a.csv", 4, "単位の値が範囲外です").what())
      << "the program's own message names the file and the line";
  EXPECT_EQ(boxes.Shown()[1].text, platform::kInternalErrorText);
  EXPECT_EQ(boxes.Shown()[2].text, platform::kInternalErrorText);
  for (const platform::MsgShown& m : boxes.Shown()) {
    EXPECT_EQ(m.title, "QxResp12");
    EXPECT_EQ(m.icon, platform::MsgIcon::Error);
  }
}

// The Calculate button reads "計算中！" and takes no click while a run goes,
// and is itself again after it.
TEST(CalcButton, ShowsTheRunAndComesBack) {
  QPushButton button(kCalcButtonCaption);
  EXPECT_EQ(button.text(), "計算実行(&G)");
  ShowCalcRunning(&button, true);
  EXPECT_EQ(button.text(), "計算中！");
  EXPECT_FALSE(button.isEnabled());
  ShowCalcRunning(&button, false);
  EXPECT_EQ(button.text(), "計算実行(&G)");
  EXPECT_TRUE(button.isEnabled());
}

// A window that finds its controls by name, as the programs' windows do.
struct ButtonWindow {
  std::map<std::string, QWidget*> controls;
  QWidget* FindControl(std::string_view name) const {
    const auto it = controls.find(std::string(name));
    return it == controls.end() ? nullptr : it->second;
  }
};

// A command that a button runs follows the button: enabled with it, held
// back while it is greyed and when the form has no such button; a rule of
// the command's own stays.
TEST(EnableWithItsButton, TheCommandRunsOnlyWhileItsButtonIsThereAndEnabled) {
  QPushButton save("保存");
  ButtonWindow window{{{"BtnSave", &save}}};
  Registry registry;
  int runs = 0;
  for (const char* button : {"BtnSave", "BtnGone"}) {
    Command c{.Id = std::string("file.") + button, .Button = button, .Run = [&runs] { ++runs; }};
    EnableWithItsButton(c, &window);
    registry.Add(std::move(c));
  }
  bool own = false;
  Command ruled{.Id = "file.ruled", .Button = "BtnSave", .Run = [&runs] { ++runs; }, .Enabled = [&own] { return own; }};
  EnableWithItsButton(ruled, &window);
  registry.Add(std::move(ruled));

  EXPECT_TRUE(registry.Execute("file.BtnSave"));
  save.setEnabled(false);
  EXPECT_FALSE(registry.Execute("file.BtnSave"));
  EXPECT_FALSE(registry.Execute("file.BtnGone")) << "a button the form lacks runs nothing";
  EXPECT_FALSE(registry.Execute("file.ruled")) << "its own rule, not the button's";
  own = true;
  EXPECT_TRUE(registry.Execute("file.ruled"));
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(ButtonLetsRun(nullptr));
}

}  // namespace
}  // namespace commands
