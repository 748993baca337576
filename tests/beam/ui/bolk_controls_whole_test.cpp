// The beam window's controls do not cover each other and show their
// captions whole: the load-pattern selector, shown once two patterns are
// calculated, covers no control of any page nor the picture's tools; the
// material page's unit of the added mass is clear of the spreadsheet
// button; the result grid's cells show whole at each font and window size;
// the preview button's picture stands beside its caption, whether the
// button is enabled or not.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "beam/ui/bar/command_bar.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/picture/picture_pane.h"
#include "beam/shell/main_layout.h"
#include "beam/ui/results/result_page.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

class BolkControlsWholeTest : public BolkWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartOnSample());
    window_->resize(1600, 1000);
    window_->show();
    QApplication::processEvents();
  }
  // A widget's rectangle in the window's coordinates.
  QRect InWindow(const QWidget* w) const { return QRect(w->mapTo(window_.get(), QPoint(0, 0)), w->size()); }
};

TEST_F(BolkControlsWholeTest, ThePatternSelectorCoversNothingOnAnyPage) {
  platform::ScriptedMessageBoxes boxes;
  window_->Bar().BtnClc->click();
  window_->TabMain->setCurrentIndex(2);
  window_->Input().Loads().BtnScrollPLoad[3]->click();
  window_->Bar().BtnClc->click();
  ASSERT_TRUE(doc_->Session.ResultShown);
  QGroupBox* selector = window_->Picture().FrmPloadScrollBtn;
  for (int page = 0; page < window_->TabMain->count(); ++page) {
    SCOPED_TRACE(page);
    window_->TabMain->setCurrentIndex(page);
    QApplication::processEvents();
    ASSERT_TRUE(selector->isVisible()) << "two patterns calculated";
    const QRect at = InWindow(selector);
    // Within the window, below the picture.
    EXPECT_TRUE(window_->rect().contains(at));
    EXPECT_GE(at.top(), InWindow(window_->Picture().PicBolk).bottom());
    // Over no header of the tabs, no control of the page shown, and not
    // over the picture's tools.
    const QTabBar* bar = window_->TabMain->tabBar();
    for (int t = 0; t < bar->count(); ++t) {
      EXPECT_FALSE(at.intersects(QRect(bar->mapTo(window_.get(), bar->tabRect(t).topLeft()), bar->tabRect(t).size())));
    }
    QList<QWidget*> others = window_->TabMain->currentWidget()->findChildren<QWidget*>();
    others.push_back(window_->Picture().FrmImgEdit);
    for (QWidget* w : others) {
      if (!w->isVisible() || w->parentWidget() == nullptr || !w->parentWidget()->isVisible()) continue;
      EXPECT_FALSE(at.intersects(InWindow(w))) << w->objectName().toStdString() << " "
                                               << w->metaObject()->className();
    }
  }
}

TEST_F(BolkControlsWholeTest, TheAddedMassUnitIsClearOfTheSpreadsheetButton) {
  window_->TabMain->setCurrentIndex(1);
  QApplication::processEvents();
  QWidget* page = window_->TabMain->currentWidget();
  const QLabel* unit = nullptr;
  for (const QLabel* l : page->findChildren<QLabel*>()) {
    if (l->text() == "(kg/m)") unit = l;
  }
  ASSERT_NE(unit, nullptr);
  ASSERT_LE(unit->sizeHint().width(), unit->width()) << "the unit fits its label";
  for (const QPushButton* b : page->findChildren<QPushButton*>()) {
    if (!b->isVisible()) continue;
    EXPECT_FALSE(InWindow(unit).intersects(InWindow(b))) << b->objectName().toStdString();
  }
}

// Every cell, the headings and the numbers alike, at each font size, at the
// least and at a large window size, with the digits of the default and the
// most the settings allow: at the largest font the designed widths cut the
// last digit of the shear column.
TEST_F(BolkControlsWholeTest, TheResultCellsShowWholeAtEveryFontAndWindowSize) {
  platform::ScriptedMessageBoxes boxes;
  ResultPage& results = window_->Results();
  const ResultColumnWidths kept = results.ColumnWidths();
  for (const std::int16_t digits : {std::int16_t{4}, std::int16_t{15}}) {
    SCOPED_TRACE(digits);
    doc_->Session.ClcSet.SigDigits = digits;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(doc_->Session.ResultShown);
    ASSERT_GE(results.GridModel().Rows(), 6);
    window_->TabMain->setCurrentIndex(kResultPage);
    for (const QSize size : {window_->minimumSize(), QSize(1600, 1000)}) {
      SCOPED_TRACE(size.width());
      window_->resize(size);
      QApplication::processEvents();
      for (int font = 0; font < 3; ++font) {
        SCOPED_TRACE(font);
        results.OptResFontSize[static_cast<std::size_t>(font)]->click();
        QApplication::processEvents();
        const platform::FlexGridModel& grid = results.GridModel();
        for (int r = 0; r < grid.Rows(); ++r) {
          for (int c = 0; c < grid.Cols(); ++c) {
            EXPECT_TRUE(results.GridRes->TextFits(r, c)) << r << "," << c << " \"" << grid.TextMatrix(r, c) << "\"";
          }
        }
      }
    }
  }
  // The widths kept for the settings and the templates stay the chosen
  // ones; only the grid shows its columns wider.
  EXPECT_EQ(results.ColumnWidths(), kept);
}

// The labels of the largest values beside the picture and on the result
// page show each number whole at every digit setting, in two fonts and at
// the least and a large window size; where one is too narrow it shows the
// number visibly shortened: its first digits to within the point, then
// "…" (and the exponent), which reads as the same number to the digits
// shown. What the outputs read from the labels is the whole number.
TEST_F(BolkControlsWholeTest, TheLargestValuesShowWholeOrVisiblyShortenedAtEveryDigitSetting) {
  platform::ScriptedMessageBoxes boxes;
  const std::vector<QLabel*> labels{
      window_->Picture().LblYMax,    window_->Picture().LblYMaxPos,   window_->Picture().LblMMax,
      window_->Picture().LblMMaxPos, window_->Results().LblMOMax,     window_->Results().LblMOMaxPos,
      window_->Results().LblMSafeMin, window_->Results().LblMSafeMinPos, window_->Results().LblJuryo,
      window_->Picture().LblZentyo};
  int shortened = 0, whole15 = 0;
  for (std::int16_t digits = 4; digits <= 15; ++digits) {
    SCOPED_TRACE(digits);
    doc_->Session.ClcSet.SigDigits = digits;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(doc_->Session.ResultShown);
    const std::optional<BeamPictureOutcome>& drawn = window_->Picture().LastDrawing();
    ASSERT_TRUE(drawn && drawn->Labels);
    const BeamPictureLabels& l = *drawn->Labels;
    const std::vector<std::string> texts{l.LblYMax,   l.LblYMaxPos,  l.LblMMax,       l.LblMMaxPos, l.LblMOMax,
                                         l.LblMOMaxPos, l.LblMSafeMin, l.LblMSafeMinPos, l.LblJuryo,
                                         *drawn->TotalLength};
    for (const QSize size : {window_->minimumSize(), QSize(1600, 1000)}) {
      window_->resize(size);
      for (const int points : {9, 12}) {
        for (QLabel* label : labels) {
          QFont f = label->font();
          f.setPointSize(points);
          label->setFont(f);
        }
        QApplication::processEvents();
        for (std::size_t k = 0; k < labels.size(); ++k) {
          QLabel* label = labels[k];
          SCOPED_TRACE(label->objectName().toStdString() + " at " + std::to_string(points) + " pt, " +
                       std::to_string(size.width()));
          const std::string whole = texts[k];
          const QString shown = label->text();
          EXPECT_EQ(platform::ShownNumber(label), whole);
          EXPECT_EQ(label->toolTip().toStdString(), whole);
          const QFontMetricsF fm(label->font());
          EXPECT_LE(fm.horizontalAdvance(shown), label->contentsRect().width()) << shown.toStdString();
          if (shown.toStdString() == whole) {
            if (digits == 15 && whole.size() >= 16) ++whole15;
            continue;
          }
          ++shortened;
          // Visibly shortened: a cut after the point, then "…".
          const qsizetype cut = shown.indexOf(QChar(0x2026));
          ASSERT_GT(cut, 0) << shown.toStdString();
          const std::string kept = shown.left(cut).toStdString();
          ASSERT_NE(kept.find('.'), std::string::npos) << shown.toStdString();
          EXPECT_EQ(whole.rfind(kept, 0), 0u) << shown.toStdString() << " is not the start of " << whole;
          // The digits shown are the number's to within their last one.
          const double unit = std::pow(10.0, -static_cast<double>(kept.size() - kept.find('.') - 1));
          EXPECT_LT(std::fabs(std::stod(whole) - std::stod(kept + "0")), unit) << shown.toStdString();
        }
      }
    }
  }
  // The sweep met numbers long enough to be shortened, and the widened
  // labels show 15 digits whole.
  EXPECT_GT(shortened, 0);
  EXPECT_GT(whole15, 0);
}

TEST_F(BolkControlsWholeTest, ThePreviewButtonsPictureStandsBesideItsCaption) {
  QPushButton* preview = window_->Bar().BtnPreView;
  for (const bool calculated : {false, true}) {
    SCOPED_TRACE(calculated);
    if (calculated) {
      platform::ScriptedMessageBoxes boxes;
      window_->Bar().BtnClc->click();
      ASSERT_TRUE(doc_->Session.ResultShown);
    }
    EXPECT_EQ(preview->isEnabled(), calculated);
    // The picture, the gap and the caption within the button's margins.
    EXPECT_LE(preview->sizeHint().width(), preview->width());
  }
  for (const char* name : {"BtnDspMoment", "BtnDspForce"}) {
    const auto* b = qobject_cast<const QPushButton*>(window_->FindControl(name));
    ASSERT_NE(b, nullptr);
    EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
  }
}

}  // namespace
}  // namespace beam
