/*
 * Checks the frame of colour rows by building it on a bare dialog from two fixed rows, a layout in
 * twips and two standard colours. Values enter a row by Show, by an edit of one of its boxes or by
 * Pick, and the tests read them back as box texts and as the swatch's colour. Show leaves the edit
 * handler alone, while edits and picks run it. The pick test needs its modal script queued before
 * the click, because the standard colour dialog opens inside that click.
 */
#include "common/ui/picture_settings/colour_frame.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/picture_settings/select_dsp_color.h"
#include "platform/qt/modal.h"
#include "tests/support/user_input.h"

namespace picture_settings {
namespace {

// The last value goes into the button's object name and is not the row's index: the second row is
// Row(1), yet its button is "BtnSeleZaiCol(8)".
constexpr ColourRowLayout kFrameTestRows[] = {
    {"強調表示", "TxtHiCol", "PicHiCol", 0},
    {"集中荷重", "TxtLoadFDspCol", "PicLoadFDspCol", 8},
};

class ColourFrameTest : public ::testing::Test {
 protected:
  ColourFrameTest() {
    // Standard colours count from 1 while the picker's buttons count from 0, so green, entry 2, is
    // BtnSelect[1].
    stdColors_.StdColorCount = 2;
    stdColors_.StdColorNames[1] = "赤";
    stdColors_.StdColors[1] = {255, 0, 0};
    stdColors_.StdColorNames[2] = "緑";
    stdColors_.StdColors[2] = {0, 128, 0};
  }
  QDialog dialog_;
  platform::FormKit kit_{&dialog_};
  StdColorSet stdColors_;
};

TEST_F(ColourFrameTest, RowsStandInTheFrameUnderTheirLabelsWithTheirNames) {
  const ColourFrameLayout layout{600, 60, 5520, 540, 360, true};
  ColourFrame frame(kit_, &dialog_, kFrameTestRows, layout, stdColors_);
  ASSERT_EQ(frame.Count(), 2);
  std::array<QPushButton*, 2> buttons{};
  frame.Buttons(buttons);
  EXPECT_EQ(buttons[0]->objectName(), "BtnSeleZaiCol(0)");
  EXPECT_EQ(buttons[1]->objectName(), "BtnSeleZaiCol(8)");
  EXPECT_EQ(buttons[1]->text(), "標準色一覧表より選択");
  EXPECT_EQ(frame.Row(1).Boxes[2]->objectName(), "TxtLoadFDspCol(2)");
  auto* group = qobject_cast<QGroupBox*>(frame.Row(0).Boxes[0]->parentWidget());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->title(), "表示色");
  // 15 twips a pixel: the second row one pitch below the first.
  EXPECT_EQ(frame.Row(0).Boxes[0]->y(), 540 / 15);
  // The first row stands at 540 / 15 = 36 pixels and the second at 900 / 15 = 60.
  EXPECT_EQ(frame.Row(1).Boxes[0]->y(), (540 + 360) / 15);
  EXPECT_EQ(group->height(), static_cast<int>(ColourFrame::Height(2, layout) / 15));
  // Three labels for two rows: the R, G and B headings stand once over the columns and are not
  // repeated for each row.
  int columnLabels = 0;
  for (QLabel* label : group->findChildren<QLabel*>()) {
    if (label->text() == "R" || label->text() == "G" || label->text() == "B") ++columnLabels;
  }
  EXPECT_EQ(columnLabels, 3);

  // With the layout's last value false the same rows come without column headings. A dialog of its
  // own keeps the labels of the first frame out of the search.
  QDialog plain;
  platform::FormKit plainKit(&plain);
  ColourFrame without(plainKit, &plain, kFrameTestRows, {0, 60, 5520, 270, 330, false}, stdColors_);
  int plainLabels = 0;
  for (QLabel* label : plain.findChildren<QLabel*>()) plainLabels += label->text() == "R" ? 1 : 0;
  EXPECT_EQ(plainLabels, 0);
}

TEST_F(ColourFrameTest, AnEditIsHeldToItsBoundsRepaintsAndIsReported) {
  ColourFrame frame(kit_, &dialog_, kFrameTestRows, {0, 60, 5520, 270, 330, false}, stdColors_);
  int changes = 0;
  frame.OnEdit([&] { ++changes; });
  frame.Show(0, {"10", "20", "30"});
  EXPECT_EQ(changes, 0) << "showing runs no handler";
  EXPECT_EQ(frame.Row(0).Colour(), QColor(10, 20, 30));
  // 300 is cut to 255 as soon as it is set, without the box being left, and the correction is not
  // reported as a second change.
  frame.Row(0).Boxes[1]->setText("300");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(frame.Texts(0), (std::array<std::string, 3>{"10", "255", "30"}));
  EXPECT_EQ(frame.Row(0).Colour(), QColor(10, 255, 30));
  EXPECT_EQ(frame.Texts(1), (std::array<std::string, 3>{"", "", ""})) << "the other row is not touched";
}

// A click on a swatch presses its row's button; the dialog's handler opens
// the standard colours and the colour picked goes into that row.
TEST_F(ColourFrameTest, ASwatchClickPicksAStandardColourIntoItsRow) {
  ColourFrame frame(kit_, &dialog_, kFrameTestRows, {0, 60, 5520, 270, 330, false}, stdColors_);
  int changes = 0;
  frame.OnEdit([&] { ++changes; });
  frame.Show(1, {"0", "0", "0"});
  int pressed = -1;
  // The frame does not open the picker by itself on a button click; the owner connects the button
  // and calls Pick with the row's index.
  QObject::connect(frame.Row(1).Button, &QPushButton::clicked, &dialog_, [&] {
    pressed = 1;
    frame.Pick(1);
  });
  platform::ScriptedModalDialogs script;
  script.Queue([](QDialog& d) { dynamic_cast<SelectDspColor&>(d).BtnSelect[1]->click(); });
  testsupport::LeftClickAt(frame.Row(1).Swatch, QPointF(2, 2));
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(frame.Texts(1), (std::array<std::string, 3>{"0", "128", "0"}));
  EXPECT_EQ(frame.Row(1).Colour(), QColor(0, 128, 0));
  // Only a lower limit is checked, so the test does not fix how many of the three boxes report a
  // change.
  EXPECT_GT(changes, 0) << "a picked colour runs the boxes' handlers";
}

}  // namespace
}  // namespace picture_settings
