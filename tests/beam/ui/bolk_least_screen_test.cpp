// The beam program whole on the least screen the suite is laid out for,
// 1280 x 720 framed by a window manager (openbox's frame): the window at its
// least size with results shown, every page of it, and the dialogs its
// commands open, each with its frame in the screen's free area and every
// control whole, none covering another the designed layout keeps apart.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "beam/ui/bar/command_bar.h"
#include "beam/ui/dialogs/pattern_copy_dialogs.h"
#include "beam/ui/dialogs/recent_files_dialog.h"
#include "beam/ui/dialogs/small_windows.h"
#include "common/commands/command_ids.h"
#include "platform/core/file_dialog.h"
#include "platform/qt/screen.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/whole_on_least_screen.h"

namespace beam {
namespace {

class BolkLeastScreenTest : public BolkWindowTest {
 protected:
  void SetUp() override {
    // As the program does: every window brought whole onto its screen
    // once the manager frames it.
    platform::KeepWindowsWholeOnScreen(true);
    ASSERT_TRUE(StartOnSample());
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(doc_->Session.ResultShown);
    window_->show();
    Settle();
  }
  void TearDown() override { platform::KeepWindowsWholeOnScreen(false); }

  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  platform::ScriptedWindowFrame frame_{testsupport::ManagerFrame()};
};

TEST_F(BolkLeastScreenTest, TheWindowAtItsLeastSizeLiesWholeOnTheScreenOnEveryPage) {
  // The designed layout: which controls stand over one another by design.
  window_->ResizeToOuter(Bolk::kClientWidth + Bolk::kFrameWidth, Bolk::kClientHeight + Bolk::kFrameHeight);
  Settle();
  const std::set<testsupport::WidgetPair> designed = testsupport::DesignedOverlaps(*window_);

  // Lower than its least size it is brought up to it, and it fits.
  testsupport::ExpectWholeAtLeastHeight(*window_, designed, "");

  // A window the settings keep larger than the screen opens whole on it.
  window_->hide();
  window_->PlaceWindow({0, 0, 30000, 20000});
  window_->show();
  Settle();
  testsupport::ExpectWhole(*window_, designed, "as the screen holds it");
}

TEST_F(BolkLeastScreenTest, EveryDialogOfItsCommandsLiesWholeOnTheScreen) {
  window_->resize(window_->width(), window_->minimumHeight());
  Settle();
  std::vector<std::string> looked;
  const auto run = [&](const std::string& what, const std::function<void()>& open) {
    SCOPED_TRACE(what);
    const std::size_t before = looked.size();
    platform::ScriptedModalDialogs dialogs;
    for (int i = 0; i < 4; ++i) dialogs.Queue(testsupport::ShowAndLook(looked));
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs files;
    files.QueuePath(Data("shot.bmp").string());
    try {
      open();
    } catch (const std::exception& e) {
      ADD_FAILURE() << what << ": " << e.what();
    }
    EXPECT_GT(looked.size(), before) << what << " showed no dialog";
  };
  namespace id = commands::id;
  for (const char* command : {id::SettingsCalculation, id::SettingsImage, id::SettingsLayers, id::SettingsOptions,
                              id::SettingsShortCutKeys, id::SettingsOutputTemplate, id::CalcBatch, id::CalcHistory,
                              id::OutputPreview, id::OutputPrintSettings, id::OutputBmp, "material.choose_section",
                              "material.free_grade_help", "material.name_colour_templates", "pattern.combine",
                              "pattern.name_template", "settings.drawing_aid", "result.condition_letters"}) {
    run(command, [&] { window_->Commands().Execute(command); });
  }
  run("recent files", [&] { ShowBeamRecentDialog(doc_->Session, recent::RecentPurpose::Open, window_.get()); });
  run("serial copy", [&] { ShowPLoadCopy2({"1", "2"}, window_.get()); });
  run("picture size", [&] { ShowSizeSet(doc_->Session.Settings.SizeSet, window_.get()); });
  for (const std::string& name : looked) std::printf("looked at %s\n", name.c_str());
}

}  // namespace
}  // namespace beam
