// The preview's tool bar shows whole: the full preview opens at least as
// wide as its tools and its least size, also after the narrower print or
// PDF settings window kept its size, and the switch to the full preview
// from them widens the window; the window stays within the screen. Each
// opening stands where and as large as the last window was closed, frame
// included, and the full preview shows the page as its zoom list says.
// Run on the least screen the suite is laid out for and on a large one
// (two entries of this file), and on a real desktop under a window
// manager (desktop/report_preview_place_test).

#include "common/ui/report/report_preview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QScrollArea>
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
#include "platform/core/twips.h"
#include "platform/qt/screen.h"

namespace report {
namespace {

class ReportPreviewTools : public ::testing::Test {
 protected:
  ReportPreviewTools() { settings_.PrinterName = "机上のプリンタ"; }

  std::unique_ptr<ReportPreview> Open(PreviewMode mode) {
    ReportPages pages;
    pages.Pages.push_back({11906, 16838, {}});  // A4 upright
    PreviewSettings edit{&settings_, &title_, &comment_, "job", [] { return std::optional<ReportPages>(); }, &kept_};
    auto preview = std::make_unique<ReportPreview>(std::move(pages), mode, PdfTarget{&folder_, &name_, ""},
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

// A real window manager frames a window some time after it shows; without
// one, the frame is given the same way by the test, 20 pixels of title and
// a pixel of border, as the manager of the desktop test gives it.
class LateFrame {
 public:
  LateFrame() {
    if (QGuiApplication::platformName() != "xcb") scripted_.emplace(QMargins());
  }
  // Waits until the window is framed and the frame's watch has placed it.
  void Framed(QWidget& window) {
    if (scripted_) scripted_->Set(QMargins(1, 20, 1, 1));
    QElapsedTimer waited;
    waited.start();
    while (platform::FrameMarginsOf(window).isNull() && waited.elapsed() < 10000) QApplication::processEvents();
    ASSERT_FALSE(platform::FrameMarginsOf(window).isNull()) << "the window was not framed";
    // The watch looks at the frame every quarter of a second; a manager
    // may take as long again to move the window.
    const int settle = scripted_ ? 320 : 700;
    for (QElapsedTimer settled; !settled.isValid() || settled.elapsed() < settle;) {
      if (!settled.isValid()) settled.start();
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
  }
  // The next window shows before its frame is given.
  void Unframed() {
    if (scripted_) scripted_->Set(QMargins());
  }

 private:
  std::optional<platform::ScriptedWindowFrame> scripted_;
};

// In pixels, as the screen has them.
QRect PixelsOf(const platform::WindowRect& r) {
  return {platform::TwipsToWholePixels(r.Left), platform::TwipsToWholePixels(r.Top), platform::TwipsToWholePixels(r.Width),
          platform::TwipsToWholePixels(r.Height)};
}

TEST_F(ReportPreviewTools, EachOpeningStandsWhereAndAsLargeAsTheLastWindowWasClosed) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // A place the user left the window at, frame included: inside the
  // screen, and larger than the window's least size.
  const QRect left(area.x() + 37, area.y() + 23, std::min(area.width() - 60, 1100), std::min(area.height() - 40, 640));
  LateFrame frame;
  for (const PreviewMode mode : {PreviewMode::Full, PreviewMode::Pdf, PreviewMode::Print, PreviewMode::PrintSettings}) {
    SCOPED_TRACE(static_cast<int>(mode));
    kept_ = {static_cast<float>(left.x() * 15), static_cast<float>(left.y() * 15), static_cast<float>(left.width() * 15),
             static_cast<float>(left.height() * 15)};
    const int openings = mode == PreviewMode::Full ? 12 : 3;
    for (int i = 0; i < openings; ++i) {
      SCOPED_TRACE(i);
      frame.Unframed();
      std::unique_ptr<ReportPreview> preview = Open(mode);
      frame.Framed(*preview);
      const QRect outer = preview->geometry().marginsAdded(platform::FrameMarginsOf(*preview));
      // The settings window alone is as large as its contents.
      EXPECT_EQ(outer.topLeft(), left.topLeft());
      if (mode != PreviewMode::PrintSettings) {
        EXPECT_EQ(outer.size(), left.size());
      }
      preview->reject();
      EXPECT_EQ(PixelsOf(kept_).topLeft(), left.topLeft());
      EXPECT_EQ(PixelsOf(kept_).size(), mode == PreviewMode::PrintSettings ? left.size() : outer.size())
          << "the settings window keeps the size of the windows with the page";
    }
  }
}

// The full preview opened from the print or PDF settings beside the page
// fits the page's width as its zoom list says, as the full preview opened
// at once in a window of that size does.
TEST_F(ReportPreviewTools, TheFullPreviewFromTheSettingsShowsThePageAsItsZoomListSays) {
  LateFrame frame;
  for (const PreviewMode before : {PreviewMode::Print, PreviewMode::Pdf}) {
    SCOPED_TRACE(static_cast<int>(before));
    kept_ = {};
    frame.Unframed();
    std::unique_ptr<ReportPreview> full = Open(PreviewMode::Full);
    frame.Framed(*full);
    const double fullZoom = full->Zoom();
    const int viewport = full->findChild<QScrollArea*>("PageArea")->maximumViewportSize().width();
    full->reject();
    // The page as wide as the page area, its scroll bar aside.
    EXPECT_LE(fullZoom * 11906, viewport);
    EXPECT_GE(fullZoom * 11906, viewport - 40);

    frame.Unframed();
    std::unique_ptr<ReportPreview> settings = Open(before);
    frame.Framed(*settings);
    ASSERT_EQ(settings->size(), full->size()) << "opened as large as the full preview was closed";
    const double settingsZoom = settings->Zoom();
    settings->Panel()->BtnFullPreView->click();
    QApplication::processEvents();
    ASSERT_EQ(settings->Mode(), PreviewMode::Full);
    EXPECT_EQ(settings->findChild<QComboBox*>("ZoomList")->currentText(), "ページの幅");
    EXPECT_NEAR(settings->Zoom(), fullZoom, 1e-9) << "the settings pane's fit was " << settingsZoom;
  }
}

}  // namespace
}  // namespace report
