// The size boxes of the bitmap size dialog and of the AVI settings dialog
// hold the bounds of the unit they show, and change them with the unit:
// what is pasted and left by Tab becomes the bound of that unit, 0, or the
// text before; the other number boxes of the two dialogs hold theirs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

#include "common/avi/avi_writer.h"
#include "common/picture_settings/bitmap_size.h"
#include "common/ui/avi_dialogs.h"
#include "common/ui/number_boxes.h"
#include "common/ui/picture_settings/bmp_size_dialog.h"
#include "platform/qt/clipboard.h"
#include "tests/support/bounded_box_sweep.h"

namespace {

using Bounds = std::optional<std::pair<double, double>>;

// The box's text after text is typed into it and the box is left.
QString Leave(QLineEdit* box, const QString& text) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason), out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &in);
  box->setText(text);
  QApplication::sendEvent(box, &out);
  return box->text();
}

// The bounds a unit's sizes carry.
struct Unit {
  int mode;
  Bounds side;
};

// The dialog's unit chosen in turn: its width and height carry the unit's
// bounds, `other` its own, and all four bounded boxes of the dialog are
// swept.
template <class Dialog>
void SweepUnits(Dialog& dialog, std::initializer_list<Unit> units, QLineEdit* other, const Bounds& otherBounds) {
  for (const Unit& u : units) {
    dialog.OptBmpMode[static_cast<std::size_t>(u.mode)]->click();
    EXPECT_EQ(ui::BoundsOf(dialog.TxtW), u.side) << u.mode;
    EXPECT_EQ(ui::BoundsOf(dialog.TxtH), u.side) << u.mode;
    EXPECT_EQ(ui::BoundsOf(other), otherBounds) << u.mode;
    EXPECT_EQ(testsupport::SweepBoundedBoxes(&dialog), 4) << u.mode;
  }
}

// A width beyond the bound of unit `tight` only: left there it becomes
// `kept`, left in the other unit it stays, and each unit keeps its own.
template <class Dialog>
void ExpectBeyondOneUnitOnly(Dialog& dialog, int tight, const QString& text, const QString& kept) {
  dialog.OptBmpMode[static_cast<std::size_t>(tight)]->click();
  EXPECT_EQ(Leave(dialog.TxtW, text), kept);
  dialog.OptBmpMode[static_cast<std::size_t>(1 - tight)]->click();
  EXPECT_EQ(Leave(dialog.TxtW, text), text);
  dialog.OptBmpMode[static_cast<std::size_t>(tight)]->click();
  EXPECT_EQ(dialog.TxtW->text(), kept);
}

// Pixels of a side of mm millimetres at 56.7 twips a millimetre and 15
// twips a pixel, and of cm centimetres at 567 twips a centimetre.
double MmPixels(double mm) { return std::round(mm * 56.7 / 15); }
double CmPixels(double cm) { return std::round(cm * 567 / 15); }

TEST(PictureSizeBoxes, BitmapSizesHoldTheBoundsOfTheUnitShown) {
  // The largest whole millimetres within 10000 pixels: 2645 mm are 9998
  // pixels, 2646 mm 10002.
  ASSERT_LE(MmPixels(2645), 10000);
  ASSERT_GT(MmPixels(2646), 10000);
  picture_settings::BmpTemplateFormat format;
  format.FilePrefix = "TplTestBmpSet";
  picture_settings::BmpSizeSettings current;
  current.OptBmpMode = 1, current.TxtW = 320, current.TxtH = 200, current.WidthMm = 80, current.HeightMm = 50;
  current.ImgCell = "H3", current.ResCell = "A3";
  const std::string dir = std::filesystem::temp_directory_path().string();
  picture_settings::BmpSizeSet dialog(format, current, true, dir, true);
  const Bounds px{{0.0, 10000.0}}, mm{{0.0, 2645.0}};
  SweepUnits(dialog, {{1, px}, {0, mm}, {1, px}}, dialog.TxtImgRow, Bounds{{0.0, 1048576.0}});
  // 3000 is beyond the millimetres' bound, not the pixels'.
  ExpectBeyondOneUnitOnly(dialog, 0, "3000", "2645");
}

TEST(PictureSizeBoxes, AviSizesHoldTheBoundsOfTheUnitShownAndThePlayTimeItsField) {
  // The largest tenths of a centimetre within 4000 pixels: 105.8 cm are 3999
  // pixels, 105.9 cm 4003.
  ASSERT_LE(CmPixels(105.8), 4000);
  ASSERT_GT(CmPixels(105.9), 4000);
  avi::AviSettings settings;
  settings.SizeMode = 1, settings.WidthPx = 320, settings.HeightPx = 240, settings.WidthCm = 8, settings.HeightCm = 6;
  settings.FrameCount = 20, settings.PlayTime = 5;
  ui::AviSettingsDialog dialog(settings);
  const Bounds cm{{0.0, 105.8}}, px{{0.0, 4000.0}};
  SweepUnits(dialog, {{0, cm}, {1, px}, {0, cm}}, dialog.TxtPlayTime, Bounds{{0.0, 2147483647.0}});
  // 200 is beyond the centimetres' bound, not the pixels'.
  ExpectBeyondOneUnitOnly(dialog, 0, "200", "105.8");
}

// In the film's dialog, as a user does it: a number pasted with Ctrl+V
// and the box left with Tab, which moves the focus on; the box then holds
// its bound.
TEST(PictureSizeBoxes, AFilmBoxTakesAPasteAndIsLeftByTab) {
  avi::AviSettings settings;
  settings.SizeMode = 0, settings.WidthCm = 8, settings.HeightCm = 6, settings.FrameCount = 20, settings.PlayTime = 5;
  ui::AviSettingsDialog dialog(settings);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  // The frame count shows 9999 as soon as it is beyond it.
  struct Case {
    QLineEdit* box;
    const char* pasted;
    const char* kept;
  } cases[] = {{dialog.TxtW, "1E+400", "105.8"}, {dialog.TxtH, "1E+400", "105.8"}, {dialog.TxtFrameCnt, "9999", "9999"},
               {dialog.TxtPlayTime, "1E+400", "2147483647"}};
  platform::Clipboard::SetText("1E+400");
  for (const Case& c : cases) {
    c.box->setFocus();
    ASSERT_TRUE(c.box->hasFocus()) << c.kept;
    c.box->selectAll();
    QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c.box->text(), c.pasted) << c.kept;
    QTest::keyClick(c.box, Qt::Key_Tab);
    EXPECT_FALSE(c.box->hasFocus()) << c.kept;
    EXPECT_EQ(c.box->text(), c.kept);
  }
}

// A box is left by the user moving on in its dialog, not by another window
// taking the keys: the text stays as typed, and a dialog destroyed with
// such a text in its box runs none of its handlers while it goes.
TEST(PictureSizeBoxes, ABoxIsNotLeftByAnotherWindowTakingTheKeys) {
  avi::AviSettings settings;
  settings.SizeMode = 1, settings.WidthPx = 320, settings.HeightPx = 240, settings.FrameCount = 20, settings.PlayTime = 5;
  auto dialog = std::make_unique<ui::AviSettingsDialog>(settings);
  dialog->show();
  QApplication::setActiveWindow(dialog.get());
  dialog->TxtW->setFocus();
  ASSERT_TRUE(dialog->TxtW->hasFocus());
  dialog->TxtW->setText("1E+400");
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  EXPECT_EQ(dialog->TxtW->text(), "1E+400");
  QApplication::setActiveWindow(dialog.get());
  ASSERT_TRUE(dialog->TxtW->hasFocus());
  dialog.reset();
}

}  // namespace
