/*
 * Runs the recent files dialog on a bare FrameDoc, without the main window. Run builds the dialog
 * from the document, lets a script work it and returns the choice, so the lists and settings have
 * to be filled before Run is called. The scripts call the mouse and click handlers directly and
 * read the labels, the preview picture and the count of preview reads. What the dialog changes in
 * the options is checked in the document after it has closed.
 */
#include "frame/ui/recent_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "platform/core/twips.h"
#include "platform/qt/modal.h"
#include "tests/support/recent_dialog_steps.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = testsupport::TestDataDir() + "/recent_preview/portal.ZS12";

class FrameRecentDialogTest : public ::testing::Test {
 protected:
  // The options start off and the view is fixed, so the preview is drawn from known settings and
  // one click on an option has a known result.
  FrameRecentDialogTest() : folder_("frame_recent_dialog") {
    doc_.Session.Settings.RecentDlgHide = 0;
    doc_.Session.Settings.RecentSort = 0;
    doc_.Session.Settings.View.ViewAzimuth = 45;
    doc_.Session.Settings.View.ViewElevation = 35.26438968;
    doc_.Session.Settings.ImgSet.OptLineWide = 1;
  }

  // Shows the dialog and lets action work it.
  std::optional<RecentChoice> Run(const std::function<void(frmRecent&)>& action) {
    frmRecent dialog(doc_, RecentPurpose::Open);
    testsupport::RunScriptedModal(dialog, action);
    return dialog.Choice;
  }

  std::string Path(const std::string& name) const { return (folder_.Path() / name).string(); }

  testsupport::TempFolder folder_;
  FrameDoc doc_;
};

TEST_F(FrameRecentDialogTest, HoveringAFileShowsItsPreviewOnce) {
  const std::string file = Path("portal.ZS12");
  fs::copy_file(kFixture, file);
  const std::string placeholder = Path("new.ZS12");
  // The title is still the prompt text asking for one; the preview shows such a title as empty.
  textfile::WriteLines(placeholder, {"\"NODE_DATA\"", "c", "1,0,0,0", "2,1,0,0", "\"NODE_DATA_END\"", "\"TITLE_DATA\"",
                                     "\"ここに出力タイトルを入力して下さい\"", "\"TITLE_DATA_END\""});
  doc_.Session.Recent.RecentPaths = {folder_.Path().string()};
  // "gone.ZS12" is never created. The labels keep the list's positions: 1 is the portal, 2 the
  // file with the prompt title.
  doc_.Session.Recent.RecentFiles = {Path("gone.ZS12"), file, placeholder};
  Run([&](frmRecent& d) {
    // A file that has gone disappears from the dialog, not from the list.
    testsupport::ExpectGoneFileDisappears(d);

    testsupport::ExpectHoveredFileReadOnce(d, 1);
    EXPECT_EQ(d.LblPreFile->text(), "portal.ZS12");
    EXPECT_EQ(d.LblPreTitle->text(), "門形ﾗｰﾒﾝ,A棟");
    EXPECT_FALSE(d.LblPreDate->text().isEmpty());
    EXPECT_EQ(d.PreviewData().ElemCount, 3);
    int black = 0;
    const QImage& image = d.Pic1->Canvas().Image();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) black += image.pixelColor(x, y) == Qt::black;
    }
    // Only pure black pixels count, so this tells a drawn frame from an empty white picture.
    EXPECT_GT(black, 50);

    d.LblFile_MouseMove(2);
    // One read for each of the two files; hovering over the portal again had added none.
    EXPECT_EQ(d.PreviewReads(), 2);
    EXPECT_FALSE(d.Highlighted(d.LblFile[1]));
    EXPECT_EQ(d.LblPreTitle->text(), "");

    // Over the frame: the headings come back and the picture is white.
    testsupport::ExpectHeadingsBackOverTheFrame(d, 2);
    EXPECT_EQ(d.Pic1->Canvas().Image().pixelColor(120, 120), Qt::white);

    testsupport::ExpectOnlyFilledFoldersHighlight(d);
  });
  EXPECT_EQ(doc_.Session.Recent.RecentFiles.size(), 3u);
}

TEST_F(FrameRecentDialogTest, LayoutFollowsThePreviewAndTheWindowHeight) {
  Run([&](frmRecent& d) {
    const auto twipsWidth = [](const QWidget* w) { return platform::PixelsToTwips(w->width()); };
    testsupport::ExpectTwelveFilesFitUntilTheWindowGrows(d);
    // The tolerance of 15 twips is one pixel, the rounding of a width set in twips.
    EXPECT_NEAR(twipsWidth(d.FrmPath), 10095, 15);

    d.Form_MouseMove();
    EXPECT_FALSE(d.FrmPreData->isVisibleTo(&d));
    // With the preview hidden the folder frame takes over its room: 14550 - 615 = 13935 twips
    // instead of 10095.
    EXPECT_NEAR(twipsWidth(d.FrmPath), 14550 - 615, 15);
    // Moving over the folder frame leaves the preview hidden; moving over the file frame brings it
    // back.
    d.FrmPath_MouseMove();
    EXPECT_FALSE(d.FrmPreData->isVisibleTo(&d));
    d.FrmFile_MouseMove();
    EXPECT_TRUE(d.FrmPreData->isVisibleTo(&d));

    testsupport::ExpectATallerWindowShowsEveryFile(d);
  });
}

TEST_F(FrameRecentDialogTest, TheOptionsAreTheDocumentsSettings) {
  doc_.Session.Settings.RecentSort = 1;
  doc_.Session.Recent.RecentPaths = {"/data/b", "/data/A"};
  doc_.Session.Recent.RecentFiles = {"/data/b/z.ZS12"};
  const std::optional<RecentChoice> choice = Run([&](frmRecent& d) {
    EXPECT_TRUE(d.ChkSort->isChecked());
    EXPECT_EQ(d.LblPath[0]->text(), "/data/A");
    d.ChkRecentDiaDsp->click();
    d.ChkSort->click();  // back to the order of use
    EXPECT_EQ(d.LblPath[0]->text(), "/data/b");
    // Index 1 counts in the order now shown. Unsorted it is "/data/A"; in the sorted order it
    // would have been "/data/b".
    d.LblPath_Click(1);
  });
  // Choosing a folder leaves the file part of the choice empty.
  EXPECT_EQ(choice, (RecentChoice{"/data/A", ""}));
  EXPECT_EQ(doc_.Session.Settings.RecentDlgHide, 1);
  EXPECT_EQ(doc_.Session.Settings.RecentSort, 0);
}

}  // namespace
}  // namespace frame
