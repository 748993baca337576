#include "platform/qt/form_kit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/caption_check.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "tests/support/user_input.h"

namespace platform {
namespace {

using K = ControlKind;
using testsupport::ChooseInDropDown;

// A form as the tables describe one: a frame of options, an option group
// without a frame, boxes whose Tab order differs from their order of
// creation, and a tab control with a page.
constexpr ControlRow kForm[] = {
    {"FrameMode", K::Frame, "", {120, 120, 3000, 1200}, "モード"},
    {"OptMode", K::OptionButton, "FrameMode", {120, 300, 900, 270}, "移動", 0},
    {"OptMode", K::OptionButton, "FrameMode", {120, 600, 900, 270}, "拡縮", 1},
    {"OptMode", K::OptionButton, "FrameMode", {120, 900, 900, 270}, "回転", 3},
    {"GroupSide", K::OptionGroup, "", {3240, 120, 2000, 330}},
    {"OptSide", K::OptionButton, "GroupSide", {0, 0, 900, 330}, "左", 0},
    {"OptSide", K::OptionButton, "GroupSide", {960, 0, 900, 330}, "右", 1},
    {"TxtC", K::TextBox, "", {120, 1440, 900, 330}, "3", -1, 2},
    {"TxtA", K::TextBox, "", {1080, 1440, 900, 330}, "1", -1, 0},
    {"TxtB", K::TextBox, "", {2040, 1440, 900, 330}, "2", -1, 1},
    {"", K::Label, "", {120, 1800, 900, 255}, "単位"},
    {"TabMain", K::TabControl, "", {120, 2160, 5000, 3000}},
    {"PageInput", K::TabPage, "TabMain", {}, "入力"},
    {"LblOnPage", K::Label, "PageInput", {120, 420, 1500, 255}, "節点"},
};

class FormKitTest : public ::testing::Test {
 protected:
  FormKitTest() : kit_(&form_) {
    form_.setObjectName("TestForm");
    kit_.Build(kForm);
  }

  QWidget form_;
  FormKit kit_;
};

TEST_F(FormKitTest, ControlsAreFoundByTheirDesignNamesAndArraysByIndex) {
  auto* frame = kit_.Get<QGroupBox>("FrameMode");
  EXPECT_EQ(frame->title(), "モード");
  EXPECT_EQ(frame->parentWidget(), &form_);

  // Element 2 of OptMode does not exist: the array has a hole there.
  const std::array<QRadioButton*, 4> modes = kit_.Array<QRadioButton, 4>("OptMode");
  ASSERT_NE(modes[0], nullptr);
  ASSERT_NE(modes[3], nullptr);
  EXPECT_EQ(modes[2], nullptr);
  EXPECT_EQ(modes[3]->objectName(), "OptMode(3)");
  EXPECT_EQ(modes[3]->text(), "回転");
  EXPECT_EQ(modes[3]->parentWidget(), frame);
  EXPECT_EQ(kit_.Control("OptMode(1)"), modes[1]);
  EXPECT_EQ(IndexedName("OptElemImg", 12), "OptElemImg(12)");

  EXPECT_EQ(kit_.FindControl("OptMode(2)"), nullptr);
  EXPECT_THROW(kit_.Control("OptMode(2)"), std::out_of_range);
  EXPECT_THROW(kit_.Get<QLineEdit>("FrameMode"), std::logic_error);
  EXPECT_THROW(kit_.Register("TxtA", new QLineEdit(&form_)), std::logic_error);
  // A row whose parent is not there yet is refused.
  EXPECT_THROW(kit_.Build(ControlRow{"Orphan", K::Label, "NoFrame", {0, 0, 100, 100}}), std::out_of_range);

  // A caption the design does not name is placed but not registered.
  const auto captions = form_.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(captions.size(), 1);
  EXPECT_EQ(captions[0]->text(), "単位");
  EXPECT_TRUE(captions[0]->objectName().isEmpty());
  EXPECT_EQ(TwipsOf(captions[0]), (TwipsRect{120, 1800, 900, 255}));

  // A deleted control is no longer found, and its name may be used again.
  delete kit_.Control("TxtB");
  EXPECT_EQ(kit_.FindControl("TxtB"), nullptr);
  EXPECT_NO_THROW(kit_.Register("TxtB", new QLineEdit(&form_)));
}

TEST_F(FormKitTest, EachKindBuildsItsControl) {
  struct Case {
    ControlKind kind;
    const char* className;
  };
  const Case cases[] = {
      {K::Label, "QLabel"},           {K::TextBox, "QLineEdit"},        {K::ComboBox, "QComboBox"},
      {K::ListBox, "QListWidget"},    {K::CommandButton, "platform::CommandButton"}, {K::CheckBox, "platform::CheckBox"},
      {K::OptionButton, "QRadioButton"}, {K::Frame, "platform::Frame"}, {K::PictureBox, "QLabel"},
      {K::Panel, "QFrame"},           {K::ProgressBar, "QProgressBar"}, {K::TabControl, "QTabWidget"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    const std::string name = "Control" + std::to_string(n++);
    QWidget* control = kit_.Build(ControlRow{name, c.kind, "", {15, 30, 150, 300}, "見出し"});
    EXPECT_EQ(std::string(control->metaObject()->className()), c.className);
    EXPECT_EQ(kit_.Control(name), control);
    EXPECT_EQ(control->geometry(), QRect(1, 2, 10, 20));
  }
  EXPECT_FALSE(kit_.Get<QPushButton>("Control4")->autoDefault());
  EXPECT_EQ(kit_.Get<QPushButton>("Control4")->text(), "見出し");
  EXPECT_EQ(kit_.Get<QLineEdit>("Control1")->text(), "見出し");
  EXPECT_TRUE(kit_.Get<QLabel>("Control8")->text().isEmpty());
  const auto* bar = kit_.Get<QProgressBar>("Control10");
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_FALSE(bar->isTextVisible());

  auto* tab = kit_.Get<QTabWidget>("TabMain");
  EXPECT_EQ(tab->count(), 1);
  EXPECT_EQ(tab->tabText(0), "入力");
  EXPECT_EQ(kit_.Control("LblOnPage")->parentWidget(), tab->widget(0));
}

// A part of a form builds its table on a page of a tab control that the
// design does not name: rows without a parent go on that page.
TEST_F(FormKitTest, TableRowsWithoutAParentGoOnTheRootGiven) {
  auto* tab = kit_.Get<QTabWidget>("TabMain");
  QWidget* page = kit_.AddPage(tab, "荷重");
  constexpr ControlRow kPart[] = {
      {"FrmLoad", K::Frame, "", {120, 420, 3000, 1200}, "荷重"},
      {"TxtLoad", K::TextBox, "FrmLoad", {120, 300, 900, 330}, "1"},
      {"", K::Label, "", {120, 1740, 900, 255}, "kN"},
  };
  kit_.Build(kPart, page);
  QWidget* frame = kit_.Control("FrmLoad");
  EXPECT_EQ(frame->parentWidget(), page);
  EXPECT_EQ(kit_.Control("TxtLoad")->parentWidget(), frame);
  const auto captions = page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(captions.size(), 1);
  EXPECT_EQ(captions[0]->text(), "kN");
  form_.resize(600, 500);
  form_.show();
  tab->setCurrentWidget(page);
  EXPECT_EQ(frame->mapTo(tab, QPoint(0, 0)), QPoint(120 / 15, 420 / 15));
  form_.hide();
}

TEST_F(FormKitTest, TabOrderFollowsTheTableNotTheOrderOfCreation) {
  QWidget* a = kit_.Control("TxtA");
  QWidget* b = kit_.Control("TxtB");
  QWidget* c = kit_.Control("TxtC");
  EXPECT_EQ(a->nextInFocusChain(), b);
  EXPECT_EQ(b->nextInFocusChain(), c);
}

TEST_F(FormKitTest, TwipsRectanglesStayWithTheControlAndTouchingControlsTouch) {
  QWidget* a = kit_.Control("TxtA");
  // Edges that fall between pixels: 10 and 1010 twips are 0.67 and 67.33
  // pixels. Rounded widths would make the two boxes overlap by a pixel.
  SetTwips(a, {10, 20, 1000, 330});
  auto* next = new QLineEdit(&form_);
  SetTwips(next, {1010, 20, 1000, 330});
  EXPECT_EQ(kit_.TwipsGeometry(a), (TwipsRect{10, 20, 1000, 330}));
  EXPECT_EQ(a->geometry().left(), 1);
  EXPECT_EQ(a->geometry().right() + 1, next->geometry().left());

  // Layout code reads the rectangle back, changes it and places it again.
  TwipsRect r = kit_.TwipsGeometry(a);
  r.Width += 150;
  kit_.SetTwipsGeometry(a, r);
  EXPECT_EQ(kit_.TwipsGeometry(a).Width, 1150);
  EXPECT_EQ(a->width(), 76);  // from pixel 1 to pixel 77

  EXPECT_THROW(kit_.TwipsGeometry(new QLabel(&form_)), std::out_of_range);
}

TEST_F(FormKitTest, ControlsOnATabPageArePlacedFromTheTabControlAndFollowIt) {
  auto* tab = kit_.Get<QTabWidget>("TabMain");
  QWidget* label = kit_.Control("LblOnPage");
  form_.resize(600, 500);
  form_.show();
  const QPoint designed(120 / 15, 420 / 15);
  EXPECT_EQ(label->mapTo(tab, QPoint(0, 0)), designed);
  // The tab bar moves to the left: the page area moves, the control stays
  // where it was designed on the tab control.
  tab->setTabPosition(QTabWidget::West);
  EXPECT_NE(tab->widget(0)->mapTo(tab, QPoint(0, 0)).x(), 0);
  EXPECT_EQ(label->mapTo(tab, QPoint(0, 0)), designed);
  form_.hide();
}

TEST_F(FormKitTest, OptionsExcludeEachOtherPerContainerAndCanAllBeSwitchedOff) {
  const auto modes = kit_.Array<QRadioButton, 4>("OptMode");
  const auto sides = kit_.Array<QRadioButton, 2>("OptSide");
  modes[0]->click();
  sides[1]->click();
  modes[3]->click();
  EXPECT_FALSE(modes[0]->isChecked());
  EXPECT_TRUE(modes[3]->isChecked());
  EXPECT_TRUE(sides[1]->isChecked()) << "another group is not touched";

  SetOptionValue(modes[3], false);
  for (QRadioButton* option : {modes[0], modes[1], modes[3]}) EXPECT_FALSE(option->isChecked());
  EXPECT_TRUE(modes[3]->autoExclusive());
  // The group is still exclusive afterwards.
  SetOptionValue(modes[0], true);
  modes[1]->click();
  EXPECT_FALSE(modes[0]->isChecked());
  EXPECT_EQ(BoxValue(modes[1]), 1);
  EXPECT_EQ(BoxValue(modes[0]), 0);
}

// A group shown from a stored value: the value's option alone, none for a
// value outside the group (even after another was selected), no handler run,
// and the group exclusive afterwards.
TEST_F(FormKitTest, AGroupShowsAStoredIndexOrNoneAndReadsItBack) {
  const auto all = kit_.Array<QRadioButton, 4>("OptMode");
  const std::array<QRadioButton*, 3> modes{all[0], all[1], all[3]};
  int clicks = 0;
  OnSelect(&form_, modes, [&](int) { ++clicks; });
  EXPECT_EQ(SelectedOption(modes), -1);
  for (const int index : {2, 0, 1}) {
    SelectOption(modes, index);
    EXPECT_EQ(SelectedOption(modes), index);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(modes[static_cast<std::size_t>(i)]->isChecked(), i == index);
  }
  for (const int outside : {-1, 3, 7}) {
    SelectOption(modes, 1);
    SelectOption(modes, outside);
    EXPECT_EQ(SelectedOption(modes), -1) << outside;
  }
  EXPECT_EQ(clicks, 0);
  modes[0]->click();
  modes[2]->click();
  EXPECT_EQ(SelectedOption(modes), 2);
  EXPECT_FALSE(modes[0]->isChecked());
  EXPECT_EQ(clicks, 2);
}

// A list filled from a table of texts replaces what it held, in order and
// without running its handler.
TEST_F(FormKitTest, AListFilledFromATableOfTextsReportsNothing) {
  auto* combo = static_cast<QComboBox*>(kit_.Build(ControlRow{"ComboTable", K::ComboBox, "", {0, 0, 900, 330}}));
  int clicks = 0;
  OnChoose(&form_, combo, [&] { ++clicks; });
  SetComboItems(combo, NumberItems(5));
  constexpr std::array<std::string_view, 3> kItems{"最低", "標準", "任意"};
  SetComboItems(combo, kItems);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(0), "最低");
  EXPECT_EQ(combo->itemText(2), "任意");
  EXPECT_EQ(clicks, 0);
}

TEST_F(FormKitTest, HandlersGetTheIndexAndTheDesignsEvents) {
  std::vector<std::string> events;
  const auto note = [&events](const std::string& e) { events.push_back(e); };
  const auto modes = kit_.Array<QRadioButton, 4>("OptMode");
  OnSelect(&form_, modes, [&](int index) { note("OptMode_Click " + std::to_string(index)); });
  auto* box = kit_.Get<QLineEdit>("TxtA");
  OnChange(&form_, box, [&] { note("TxtA_Change"); });
  auto* combo = static_cast<QComboBox*>(kit_.Build(ControlRow{"ComboZai", K::ComboBox, "", {0, 0, 900, 330}}));
  OnChoose(&form_, combo, [&] { note("ComboZai_Click"); });
  auto* check = static_cast<QCheckBox*>(kit_.Build(ControlRow{"ChkAll", K::CheckBox, "", {0, 0, 900, 330}}));
  OnCheck(&form_, check, [&] { note("ChkAll_Click"); });
  const std::array<QPushButton*, 2> buttons{
      static_cast<QPushButton*>(kit_.Build(ControlRow{"BtnCmd", K::CommandButton, "", {0, 0, 9, 9}, "", 0})),
      static_cast<QPushButton*>(kit_.Build(ControlRow{"BtnCmd", K::CommandButton, "", {0, 0, 9, 9}, "", 1}))};
  OnClick(&form_, buttons, [&](int index) { note("BtnCmd_Click " + std::to_string(index)); });

  modes[1]->setChecked(true);  // in code, as the design's Value = True
  modes[3]->click();           // the option left does not report
  box->setText("5");
  SetComboItems(combo, NumberItems(3));  // a refill reports nothing
  combo->setCurrentIndex(2);
  combo->setCurrentIndex(-1);
  check->setChecked(true);
  check->setChecked(false);
  buttons[1]->click();
  buttons[1]->setEnabled(false);
  buttons[1]->click();

  EXPECT_EQ(events, (std::vector<std::string>{"OptMode_Click 1", "OptMode_Click 3", "TxtA_Change", "ComboZai_Click",
                                              "ChkAll_Click", "ChkAll_Click", "BtnCmd_Click 1"}));
  EXPECT_EQ(combo->itemText(2), "3");
}

// A list's Click runs once for every choice: a change in code, the user's
// choice of another entry, and the user's choice of the entry shown, also
// right after code chose it.
TEST_F(FormKitTest, AListReportsEveryChoiceOnceAlsoOfTheEntryShown) {
  auto* combo = static_cast<QComboBox*>(kit_.Build(ControlRow{"ComboShosai", K::ComboBox, "", {0, 0, 900, 330}}));
  int clicks = 0;
  OnChoose(&form_, combo, [&] { ++clicks; });
  SetComboItems(combo, NumberItems(3));
  combo->setCurrentIndex(-1);
  form_.show();

  auto key = [combo](Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(combo, &press);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    int index, clicks;
  };
  const Step steps[] = {
      {"code chooses entry 2", [&] { combo->setCurrentIndex(1); }, 1, 1},
      {"the user chooses entry 2 again", [&] { ChooseInDropDown(combo, 1); }, 1, 1},
      {"the user chooses entry 3", [&] { ChooseInDropDown(combo, 2); }, 2, 1},
      {"the user chooses entry 3 again", [&] { ChooseInDropDown(combo, 2); }, 2, 1},
      {"the down key at the last entry chooses nothing", [&] { key(Qt::Key_Down); }, 2, 0},
      {"the up key chooses entry 2", [&] { key(Qt::Key_Up); }, 1, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const int before = clicks;
    step.act();
    EXPECT_EQ(combo->currentIndex(), step.index);
    EXPECT_EQ(clicks - before, step.clicks);
  }
}

TEST_F(FormKitTest, TabClickTellsThePageShownBeforeAndPressSkipsADisabledButton) {
  auto* tab = kit_.Get<QTabWidget>("TabMain");
  kit_.AddPage(tab, "結果");
  kit_.AddPage(tab, "集計");
  std::vector<int> previous;
  OnTabClick(&form_, tab, [&](int PreviousTab) { previous.push_back(PreviousTab * 10 + tab->currentIndex()); });
  tab->setCurrentIndex(2);
  tab->setCurrentIndex(1);
  tab->setCurrentIndex(1);  // the page shown already: no event
  tab->setCurrentIndex(0);
  EXPECT_EQ(previous, (std::vector<int>{2, 21, 10}));

  int clicks = 0;
  auto* button = static_cast<QPushButton*>(kit_.Build(ControlRow{"BtnGo", K::CommandButton, "", {0, 0, 9, 9}}));
  OnClick(&form_, button, [&] { ++clicks; });
  Press(button);
  button->setEnabled(false);
  Press(button);
  EXPECT_EQ(clicks, 1);
}

// A path label shows a path that does not fit cut in its middle, so that
// the start and the file name stay, and shows it whole again when it is
// given the room; the whole path stays its tip and is read back whole. The
// caption check then finds the label whole at any path length.
TEST_F(FormKitTest, APathLabelShortensALongPathInItsMiddleAndKeepsItWhole) {
  auto* label = static_cast<QLabel*>(kit_.Build(ControlRow{"LblPath", K::Label, "", {120, 5400, 3000, 270}}));
  form_.resize(6000, 6000);
  form_.show();  // a hidden label hears of its new width only when shown
  const QFontMetricsF fm(label->font());
  const std::string start = "/tmp/", file = "結果<b>.pdf";
  for (const std::size_t middle : {std::size_t{0}, std::size_t{40}, std::size_t{400}}) {
    const std::string path = start + std::string(middle, 'x') + "/" + file;
    SCOPED_TRACE(path.size());
    ShowPath(label, path);
    const QString shown = label->text();
    EXPECT_EQ(label->toolTip().toStdString(), path);
    EXPECT_EQ(ShownPath(label), path);
    EXPECT_LE(fm.horizontalAdvance(shown), label->contentsRect().width());
    for (const CaptionFinding& f : CheckCaptions(form_)) EXPECT_NE(f.Control, "LblPath") << Describe(f);
    if (fm.horizontalAdvance(QString::fromStdString(path)) <= label->contentsRect().width()) {
      EXPECT_EQ(shown.toStdString(), path) << "a path that fits shows whole";
      continue;
    }
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QString::fromStdString(start))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromStdString(file))) << shown.toStdString();
  }
  // Room enough: the whole path again; a narrow label: shortened anew.
  const std::string path = start + std::string(60, 'y') + "/" + file;
  ShowPath(label, path);
  EXPECT_NE(label->text().toStdString(), path);
  SetTwips(label, {120, 5400, 5800 * 15, 270});
  EXPECT_EQ(label->text().toStdString(), path);
  SetTwips(label, {120, 5400, 1500, 270});
  EXPECT_LE(fm.horizontalAdvance(label->text()), label->contentsRect().width());
  EXPECT_TRUE(label->text().contains(QChar(0x2026)) && label->text().endsWith(".pdf")) << label->text().toStdString();
  EXPECT_EQ(label->textFormat(), Qt::PlainText) << "a folder named <b> is no markup";
  // An empty path clears the label, its tip and what it gives back.
  ShowPath(label, "");
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(label->toolTip(), "");
  EXPECT_EQ(ShownPath(label), "");
}

// A number too long for its room keeps its digits up to the point, cuts
// the last ones after it and shows "…" in their place, before an exponent;
// where not even the point fits, "…" alone. Each character one unit wide.
TEST(NumberLabel, ANumberTooLongLosesItsLastDecimalsVisibly) {
  const auto chars = [](const QString& t) { return static_cast<double>(t.size()); };
  struct Case {
    const char* Text;
    double Room;
    const char* Shown;
  };
  const Case cases[] = {
      {"-71507.7917154469", 17, "-71507.7917154469"},
      {"-71507.7917154469", 16, "-71507.79171544…"},
      {"-71507.7917154469", 12, "-71507.7917…"},
      {"-71507.7917154469", 8, "-71507.…"},
      {"-71507.7917154469", 7, "…"},
      {" 5.2874227584741", 12, " 5.28742275…"},
      {"-1.23456789012345E-05", 12, "-1.2345…E-05"},
      {"12345678901234567", 10, "…"},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(NumberInRoom(QString::fromUtf8(c.Text), c.Room, chars), c.Shown);
  }
}

}  // namespace
}  // namespace platform
