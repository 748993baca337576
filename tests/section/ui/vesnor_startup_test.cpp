// The start-mode chooser of the section window: shown when no data file
// was read, its buttons with the empty start at the top, asked again until
// a way of starting has put a section in place, and the program ended by
// its close box.

#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QRadioButton>
#include <QScreen>

#include "common/textfile/text_file.h"
#include "platform/core/twips.h"
#include "platform/qt/screen.h"
#include "section/files/section_mnu_file.h"
#include "section/ui/dialogs/buildup_dialog.h"
#include "section/ui/panels/editor_panel.h"
#include "tests/section/ui/vesnor_window_fixture.h"

namespace section {
namespace {

class VesnorStartUpTest : public VesnorWindowTest {
 protected:
  // Form_Load under the caller's scripted dialogs; true when it went on.
  bool Load(const std::string& dataFile = "") {
    window_.reset();
    doc_ = std::make_unique<SectionDoc>();
    window_ = std::make_unique<Vesnor12>(*doc_);
    return window_->Form_Load(Inputs(dataFile));
  }
  static int Chooser(const platform::ScriptedModalDialogs& modal) {
    int n = 0;
    for (const platform::ModalShown& s : modal.Shown()) n += s.objectName == "StartUp";
    return n;
  }
};

TEST_F(VesnorStartUpTest, TheWindowOpensWhereTheSettingsLeftItOnTheScreen) {
  // The settings of a larger screen: the window's top far below the bottom
  // of this one, its left beyond its right edge.
  const std::string sample = StageSample("sample_box.ZC12");
  {
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(Load(sample));
  }
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  std::vector<std::string> lines = {std::to_string(platform::PixelsToTwips(area.right() + 300)),
                                    std::to_string(platform::PixelsToTwips(area.bottom() + 500)), "30000", "20000"};
  textfile::WriteLines(SectionMnuFilePath(D().Paths.WorkDir), lines);
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Load(sample));
  const QRect frame = W().frameGeometry();
  // Within the screen, as far as the window's least size allows.
  EXPECT_GE(frame.left(), area.left());
  EXPECT_GE(frame.top(), area.top());
  EXPECT_LE(frame.left(), std::max(area.left(), area.right() - frame.width() + 1));
  EXPECT_LE(frame.top(), std::max(area.top(), area.bottom() - frame.height() + 1));
  EXPECT_LE(frame.width(), std::max(area.width(), W().minimumWidth() + frame.width() - W().width()));
  // The end stores the window's place for the next start.
  W().StoreWindowPlace();
  EXPECT_EQ(D().Settings.MainWindow.Left, static_cast<float>(platform::PixelsToTwips(frame.left())));
  EXPECT_EQ(D().Settings.MainWindow.Height, static_cast<float>(platform::PixelsToTwips(frame.height())));
}

// The window with its title bar and border on the screen it opens on,
// at the size of a first start (the screen's width, its height less 600
// twips), also when the window manager frames it only after it was shown.
TEST_F(VesnorStartUpTest, TheWholeWindowFitsOnTheScreenOnceItIsFramed) {
  const std::string sample = StageSample("sample_box.ZC12");
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The screen of the test's CTest entry (tests/data/offscreen_1920x1080.json).
  ASSERT_EQ(screen->geometry().size(), QSize(1920, 1080)) << "run through its CTest entry";
  const QRect area = screen->availableGeometry();
  const QMargins titleBarAndBorder(5, 30, 5, 5);
  for (const bool framedAtOnce : {true, false}) {
    SCOPED_TRACE(framedAtOnce ? "framed when shown" : "framed after it was shown");
    platform::ScriptedWindowFrame frame(framedAtOnce ? titleBarAndBorder : QMargins());
    platform::ScriptedMessageBoxes boxes;
    window_.reset();
    doc_ = std::make_unique<SectionDoc>();
    window_ = std::make_unique<Vesnor12>(*doc_);
    VesnorStartupInputs in = Inputs(sample);
    in.ScreenWidthTwips = static_cast<int>(platform::PixelsToTwips(screen->geometry().width()));
    in.ScreenHeightTwips = static_cast<int>(platform::PixelsToTwips(screen->geometry().height()));
    ASSERT_TRUE(W().Form_Load(in));
    if (!framedAtOnce) {
      // The window manager puts its frame round the window and moves the
      // client area into it.
      frame.Set(titleBarAndBorder);
      QMoveEvent moved(W().pos() + QPoint(5, 30), W().pos());
      QApplication::sendEvent(&W(), &moved);
    }
    const QRect outer = W().geometry().marginsAdded(titleBarAndBorder);
    EXPECT_TRUE(area.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    EXPECT_EQ(outer.width(), std::min(area.width(), screen->geometry().width()));
    EXPECT_EQ(outer.height(), std::min(area.height(), screen->geometry().height() - 40));
  }
}

TEST_F(VesnorStartUpTest, ChooserButtonsAndTheCloseBox) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs modal;
  std::vector<std::pair<int, std::string>> rows;  // y, caption from the top
  std::string title;
  modal.Queue([&](QDialog& d) {
    title = d.windowTitle().toStdString();
    for (int i = 0; i < 4; ++i) {
      auto* b = d.findChild<QPushButton*>(QString("BtnStart(%1)").arg(i));
      ASSERT_NE(b, nullptr);
      rows.push_back({b->y(), b->text().toStdString()});
    }
    d.reject();  // the close box
  });
  EXPECT_FALSE(Load());
  EXPECT_EQ(title, "スタートアップ");
  std::sort(rows.begin(), rows.end());
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].second, "０からスタート");
  EXPECT_EQ(rows[1].second, "ビルドアップ材作成からスタート");
  EXPECT_EQ(rows[2].second, "既存データを開いてスタート");
  EXPECT_EQ(rows[3].second, "DXF形状を取り込んでスタート");
}

TEST_F(VesnorStartUpTest, AskedAgainUntilASectionIsInPlace) {
  // A file dialog cancelled, then a built-up section: the chooser twice,
  // the section named by its size, the snap dots hidden.
  const std::string sample = StageSample("sample_box.ZC12");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedModalDialogs modal;
  modal.Queue(testsupport::PressStartButton(1));
  files.QueueCancel();
  modal.Queue(testsupport::PressStartButton(2));
  modal.Queue([](QDialog& d) { static_cast<BuildUpDialog&>(d).BtnOK->click(); });
  ASSERT_TRUE(Load());
  EXPECT_EQ(Chooser(modal), 2);
  EXPECT_EQ(D().CurFileName, "T1_500x600x50x60");
  EXPECT_EQ(Caption(), "断面性能計算 - [T1_500x600x50x60]");
  EXPECT_GT(D().Shape.LineCount, 0);
  EXPECT_TRUE(W().Editor().OptSnapDsp[1]->isChecked());
}

TEST_F(VesnorStartUpTest, OpenExistingAndAFileThatCannotBeRead) {
  // The command line's file cannot be read: the chooser comes, and the
  // file chosen there is opened.
  const std::string sample = StageSample("sample_box.ZC12");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedModalDialogs modal;
  modal.Queue(testsupport::PressStartButton(1));
  files.QueuePath(sample);
  ASSERT_TRUE(Load(Data("missing.ZC12").string()));
  EXPECT_EQ(Chooser(modal), 1);
  EXPECT_EQ(D().CurFileName, "sample_box.ZC12");
  EXPECT_EQ(D().Shape.LineCount, 8);
  EXPECT_FALSE(D().DataChanged);
}

TEST_F(VesnorStartUpTest, ReadFileOrEmptyStartShowsNoChooserOrOnlyOnce) {
  {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs modal;
    ASSERT_TRUE(Load(StageSample("sample_box.ZC12")));
    EXPECT_EQ(Chooser(modal), 0);
  }
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs modal;
  modal.Queue(testsupport::PressStartButton(3));
  ASSERT_TRUE(Load());
  EXPECT_EQ(Chooser(modal), 1);
  EXPECT_TRUE(W().Tab1->isEnabled());
  EXPECT_EQ(W().Tab1->currentIndex(), 0);
  EXPECT_TRUE(D().CurFileName.empty());
}

TEST_F(VesnorStartUpTest, TheSettingsOfTheLastRunAreShownInTheBoxesAndTheViewMenu) {
  // The last run ended with these display switches and the snap points
  // hidden.
  Start();
  D().FileSettings.DspZusin = false;
  D().FileSettings.DspNodeElem = true;
  D().FileSettings.DspMesh = true;
  D().ViewState.DspDim = true;
  D().Settings.OptSnapDsp = 1;
  ASSERT_TRUE(SaveSectionMnuFile(D(), D().FileSettings, D().CalcSettings, D().ViewState).Ok);

  Start();
  const struct {
    const char* box;
    const char* entry;
    bool on;
  } kSwitches[] = {
      {"ChkZusin", "view_menu.centroid", false},      {"ChkGenten", "view_menu.corner_origin", true},
      {"ChkNodeElem", "view_menu.counts", true},      {"ChkMesh", "view_menu.mesh", true},
      {"ChkElemNo", "view_menu.element_numbers", false}, {"ChkNodeNo", "view_menu.node_numbers", false},
      {"ChkDim", "view_menu.dimensions", true},
  };
  for (const auto& sw : kSwitches) {
    auto* entry = W().findChild<QAction*>(sw.entry);
    ASSERT_NE(entry, nullptr) << sw.entry;
    EXPECT_EQ(W().Get<QCheckBox>(sw.box)->isChecked(), sw.on) << sw.box;
    EXPECT_EQ(entry->isChecked(), sw.on) << sw.entry;
  }
  EXPECT_TRUE(W().Editor().OptSnapDsp[1]->isChecked());
  // The menu turns a switch and its mark together.
  W().findChild<QAction*>("view_menu.mesh")->trigger();
  EXPECT_FALSE(W().Get<QCheckBox>("ChkMesh")->isChecked());
  EXPECT_FALSE(W().findChild<QAction*>("view_menu.mesh")->isChecked());
  EXPECT_FALSE(D().FileSettings.DspMesh);
}

}  // namespace
}  // namespace section
