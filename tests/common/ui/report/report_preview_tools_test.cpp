// The preview's tool bar shows whole: the full preview opens at least as
// wide as its tools and its least size, also after the narrower print or
// PDF settings window kept its size, and the switch to the full preview
// from them widens the window; the window stays within the screen. Run on the least screen the
// suite is laid out for and on a large one (two entries of this file).

#include "common/ui/report/report_preview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/report/report_settings_panel.h"
#include "platform/core/message_box.h"

namespace report {
namespace {

class ReportPreviewTools : public ::testing::Test {
 protected:
  ReportPreviewTools() { settings_.PrinterName = "机上のプリンタ"; }

  std::unique_ptr<ReportPreview> Open(PreviewMode mode) {
    ReportPages pages;
    pages.Pages.emplace_back();
    PreviewSettings edit{&settings_, &title_, &comment_, "job", [] { return std::optional<ReportPages>(); }, &kept_};
    auto preview = std::make_unique<ReportPreview>(std::move(pages), mode, PdfTarget{&folder_, &name_, "", title_},
                                                   panel_, std::move(edit), nullptr);
    preview->show();
    QApplication::processEvents();
    return preview;
  }

  // Every tool on the bar, none behind its overflow button, and the window
  // within the screen's usable area.
  static void ExpectWholeBar(ReportPreview& preview) {
    auto* bar = preview.findChild<QToolBar*>("arv1Tools");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    const auto* overflow = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
    EXPECT_TRUE(overflow == nullptr || !overflow->isVisible()) << "the bar ends in its overflow button";
    for (QAction* a : bar->actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      const QWidget* tool = bar->widgetForAction(a);
      ASSERT_NE(tool, nullptr) << a->text().toStdString();
      EXPECT_TRUE(tool->isVisible()) << a->text().toStdString();
      EXPECT_LE(tool->geometry().right(), bar->width() - 1) << a->text().toStdString();
    }
    EXPECT_GE(preview.width(), bar->sizeHint().width());
    const QRect area = preview.screen()->availableGeometry();
    const QRect outer = preview.frameGeometry();
    EXPECT_TRUE(area.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << " x " << outer.height();
    // The least size of the window with the page: 12060 twips wide once
    // narrower than 11565, as high as its design's 8520 twips.
    EXPECT_GE(outer.width() * 15, 11565);
    EXPECT_GE(outer.height() * 15, 8520);
  }

  platform::ScriptedMessageBoxes boxes_;
  ReportSettings settings_;
  std::string title_ = "表題", comment_ = "コメント", folder_, name_ = "model.ZS12";
  PdfPanelState panel_;
  platform::WindowRect kept_;  // where the last window stood
};

TEST_F(ReportPreviewTools, TheFullPreviewShowsItsWholeToolBarWhateverSizeWasKept) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
  // Each of the settings windows, closed, leaves its size for the next.
  for (const PreviewMode before : {PreviewMode::PrintSettings, PreviewMode::Print, PreviewMode::Pdf}) {
    SCOPED_TRACE(static_cast<int>(before));
    kept_ = {};
    Open(before)->reject();
    ASSERT_GT(kept_.Width, 0);
    // Opened as the full preview at that size.
    ExpectWholeBar(*Open(PreviewMode::Full));
    if (before == PreviewMode::PrintSettings) continue;
    // Switched to the full preview from the settings beside the page.
    kept_ = {};
    std::unique_ptr<ReportPreview> settings = Open(before);
    settings->Panel()->BtnFullPreView->click();
    QApplication::processEvents();
    ASSERT_EQ(settings->Mode(), PreviewMode::Full);
    ExpectWholeBar(*settings);
  }
  // The window placed at the screen's right edge before it is widened
  // comes back onto the screen.
  kept_ = {};
  Open(PreviewMode::Print)->reject();
  kept_.Left = static_cast<float>((screen.width() - 100) * 15);
  ExpectWholeBar(*Open(PreviewMode::Full));
  // Made smaller by the user than its least size, it takes that size again.
  std::unique_ptr<ReportPreview> preview = Open(PreviewMode::Full);
  preview->resize(300, 200);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(preview->frameGeometry().width() * 15, 12060);
  ExpectWholeBar(*preview);
}

}  // namespace
}  // namespace report
