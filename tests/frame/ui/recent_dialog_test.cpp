#include "frame/ui/recent_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <optional>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "platform/core/twips.h"
#include "platform/qt/modal.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = testsupport::TestDataDir() + "/recent_preview/portal.ZS12";

class RecentDialogTest : public ::testing::Test {
 protected:
  RecentDialogTest() : folder_("recent_dialog") {
    doc_.Settings.RecentDlgHide = 0;
    doc_.Settings.RecentSort = 0;
    doc_.Settings.View.ViewAzimuth = 45;
    doc_.Settings.View.ViewElevation = 35.26438968;
    doc_.Settings.ImgSet.OptLineWide = 1;
  }

  // Shows the dialog for purpose_ and lets action work it.
  std::optional<RecentChoice> Run(const std::function<void(frmRecent&)>& action) {
    frmRecent dialog(doc_, purpose_);
    platform::ScriptedModalDialogs script;
    script.Queue([&](QDialog&) { action(dialog); });
    platform::ExecModal(dialog);
    return dialog.Choice;
  }

  static std::vector<std::string> Texts(const auto& labels) {
    std::vector<std::string> texts;
    for (const QLabel* l : labels) texts.push_back(l->text().toStdString());
    return texts;
  }

  std::string Path(const std::string& name) const { return (folder_.Path() / name).string(); }

  testsupport::TempFolder folder_;
  FrameDoc doc_;
  RecentPurpose purpose_ = RecentPurpose::Open;
};

std::vector<std::string> Padded(std::vector<std::string> texts, std::size_t size) {
  texts.resize(size);
  return texts;
}

TEST_F(RecentDialogTest, CaptionsOfOpenAndSaveMode) {
  for (RecentPurpose purpose : {RecentPurpose::Open, RecentPurpose::Save}) {
    const bool open = purpose == RecentPurpose::Open;
    purpose_ = purpose;
    const std::optional<RecentChoice> choice = Run([&](frmRecent& d) {
      EXPECT_EQ(d.FrmPath->title(), open ? "最近使ったフォルダを開く" : "最近使ったフォルダに保存");
      EXPECT_EQ(d.FrmFile->title(), open ? "最近使ったファイルを開く" : "最近使ったファイルに保存");
      EXPECT_FALSE(d.ChkRecentDiaDsp->isChecked());
      EXPECT_TRUE(d.FrmPreData->isVisibleTo(&d));
    });
    EXPECT_EQ(choice, RecentChoice{});  // the close box lets the command go on without a choice
  }
}

TEST_F(RecentDialogTest, ListsInOrderOfUseOrSortedWithoutRegardToCase) {
  doc_.Recent.RecentPaths = {"/data/b", "/data/A", "/xdata/x"};
  doc_.Recent.RecentFiles = {"/data/b/z.ZS12", "/data/A/Y.ZS12", ""};
  const std::optional<RecentChoice> folder = Run([&](frmRecent& d) {
    EXPECT_EQ(Texts(d.LblPath), Padded({"/data/b", "/data/A", "/xdata/x"}, 12));
    EXPECT_EQ(Texts(d.LblFile), Padded({"/data/b/z.ZS12", "/data/A/Y.ZS12"}, 20));
    d.ChkSort->click();
    EXPECT_EQ(Texts(d.LblPath), Padded({"/data/A", "/data/b", "/xdata/x"}, 12));
    EXPECT_EQ(Texts(d.LblFile), Padded({"/data/A/Y.ZS12", "/data/b/z.ZS12"}, 20));
    EXPECT_EQ(d.LblPath[1]->toolTip(), "/data/b");
    d.LblPath_Click(1);
  });
  EXPECT_EQ(folder, (RecentChoice{"/data/b", ""}));
  EXPECT_EQ(doc_.Settings.RecentSort, 1);

  // The stored choice sorts the next showing; unticking is stored too.
  Run([&](frmRecent& d) {
    EXPECT_TRUE(d.ChkSort->isChecked());
    EXPECT_EQ(d.LblPath[0]->text(), "/data/A");
    d.ChkSort->click();
    d.BtnSkip->click();
  });
  EXPECT_EQ(doc_.Settings.RecentSort, 0);
  EXPECT_EQ(doc_.Recent.RecentPaths.size(), 3u);  // skip without clearing keeps the lists
}

TEST_F(RecentDialogTest, ClickingAFileSplitsItAfterTheLastSeparator) {
  fs::create_directories(folder_.Path() / "A.ZS12");
  const std::string file = Path("A.ZS12/A.ZS12");
  doc_.Recent.RecentPaths = {folder_.Path().string()};
  doc_.Recent.RecentFiles = {file};
  const std::optional<RecentChoice> chosen = Run([&](frmRecent& d) {
    d.ChkRecentDiaDsp->click();
    // A real click on the label.
    testsupport::LeftClickAt(d.LblFile[0], QPointF(5, 5));
  });
  EXPECT_EQ(chosen, (RecentChoice{Path("A.ZS12") + "/", "A.ZS12"}));
  EXPECT_EQ(doc_.Settings.RecentDlgHide, 1);

  EXPECT_EQ(SplitRecentFile("/data/"), (std::pair<std::string, std::string>{"/data/", ""}));
  EXPECT_EQ(SplitRecentFile("A.ZS12"), (std::pair<std::string, std::string>{"", "A.ZS12"}));
}

TEST_F(RecentDialogTest, EmptyEntriesAndAFolderPathDoNothing) {
  doc_.Recent.RecentPaths = {"/data"};
  doc_.Recent.RecentFiles = {"/data/"};
  const std::optional<RecentChoice> none = Run([&](frmRecent& d) {
    d.LblPath_Click(3);
    d.LblFile_Click(5);
    d.LblFile_Click(0);  // no file name after the separator
    d.ChkRecentDiaDsp->click();
  });
  EXPECT_EQ(none, RecentChoice{});
  EXPECT_EQ(doc_.Settings.RecentDlgHide, 0);
}

TEST_F(RecentDialogTest, ClearingTheHistoryEmptiesTheListsOnlyWithSkip) {
  const std::vector<std::string> paths = {"/data", "/other"};
  const std::vector<std::string> files = {"/data/a.ZS12"};
  doc_.Recent.RecentPaths = paths;
  doc_.Recent.RecentFiles = files;
  const std::optional<RecentChoice> cancelled = Run([&](frmRecent& d) {
    d.BtnClr->click();
    EXPECT_EQ(Texts(d.LblPath), Padded({}, 12));
    EXPECT_EQ(d.LblPath[0]->toolTip(), "");
    d.ChkRecentDiaDsp->click();
    d.BtnCancel->click();
  });
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(doc_.Recent.RecentPaths, paths);
  EXPECT_EQ(doc_.Recent.RecentFiles, files);
  EXPECT_EQ(doc_.Settings.RecentDlgHide, 0);  // cancel stores no check box

  purpose_ = RecentPurpose::Save;
  const std::optional<RecentChoice> skipped = Run([&](frmRecent& d) {
    d.BtnClr->click();
    d.ChkRecentDiaDsp->click();
    d.BtnSkip->click();
  });
  EXPECT_EQ(skipped, RecentChoice{});
  EXPECT_TRUE(doc_.Recent.RecentPaths.empty());
  EXPECT_TRUE(doc_.Recent.RecentFiles.empty());
  EXPECT_EQ(doc_.Settings.RecentDlgHide, 1);
}

TEST_F(RecentDialogTest, HoveringAFileShowsItsPreviewOnce) {
  const std::string file = Path("portal.ZS12");
  fs::copy_file(kFixture, file);
  const std::string placeholder = Path("new.ZS12");
  textfile::WriteLines(placeholder, {"\"NODE_DATA\"", "c", "1,0,0,0", "2,1,0,0", "\"NODE_DATA_END\"", "\"TITLE_DATA\"",
                                     "\"ここに出力タイトルを入力して下さい\"", "\"TITLE_DATA_END\""});
  doc_.Recent.RecentPaths = {folder_.Path().string()};
  doc_.Recent.RecentFiles = {Path("gone.ZS12"), file, placeholder};
  Run([&](frmRecent& d) {
    // A file that has gone disappears from the dialog, not from the list.
    d.LblFile_MouseMove(0);
    EXPECT_EQ(d.LblFile[0]->text(), "");
    EXPECT_EQ(d.PreviewReads(), 0);

    d.LblFile_MouseMove(1);
    d.LblFile_MouseMove(1);
    EXPECT_EQ(d.PreviewReads(), 1);
    EXPECT_TRUE(d.Highlighted(d.LblFile[1]));
    EXPECT_TRUE(d.isEnabled());
    EXPECT_EQ(d.Choice, RecentChoice{});  // hovering chooses nothing
    EXPECT_EQ(d.LblPreFile->text(), "portal.ZS12");
    EXPECT_EQ(d.LblPreTitle->text(), "門形ﾗｰﾒﾝ,A棟");
    EXPECT_FALSE(d.LblPreDate->text().isEmpty());
    EXPECT_EQ(d.PreviewData().ElemCount, 3);
    int black = 0;
    const QImage& image = d.Pic1->Canvas().Image();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) black += image.pixelColor(x, y) == Qt::black;
    }
    EXPECT_GT(black, 50);

    d.LblFile_MouseMove(2);
    EXPECT_EQ(d.PreviewReads(), 2);
    EXPECT_FALSE(d.Highlighted(d.LblFile[1]));
    EXPECT_EQ(d.LblPreTitle->text(), "");

    // Over the frame: the headings come back and the picture is white.
    d.FrmFile_MouseMove();
    EXPECT_EQ(d.LblPreFile->text(), "ファイル名");
    EXPECT_EQ(d.LblPreTitle->text(), "出力タイトル");
    EXPECT_EQ(d.LblPreDate->text(), "更新日付");
    EXPECT_FALSE(d.Highlighted(d.LblFile[2]));
    EXPECT_EQ(d.Pic1->Canvas().Image().pixelColor(120, 120), Qt::white);

    d.LblPath_MouseMove(0);
    EXPECT_TRUE(d.Highlighted(d.LblPath[0]));
    d.LblPath_MouseMove(5);  // an empty entry is not highlighted
    EXPECT_FALSE(d.Highlighted(d.LblPath[0]));
    EXPECT_FALSE(d.Highlighted(d.LblPath[5]));
  });
  EXPECT_EQ(doc_.Recent.RecentFiles.size(), 3u);
}

TEST_F(RecentDialogTest, LayoutFollowsThePreviewAndTheWindowHeight) {
  Run([&](frmRecent& d) {
    const auto twipsWidth = [](const QWidget* w) { return platform::PixelsToTwips(w->width()); };
    EXPECT_TRUE(d.LblFile[11]->isVisibleTo(&d));
    EXPECT_FALSE(d.LblFile[12]->isVisibleTo(&d));
    EXPECT_NEAR(twipsWidth(d.FrmPath), 10095, 15);

    d.Form_MouseMove();
    EXPECT_FALSE(d.FrmPreData->isVisibleTo(&d));
    EXPECT_NEAR(twipsWidth(d.FrmPath), 14550 - 615, 15);
    d.FrmPath_MouseMove();
    EXPECT_FALSE(d.FrmPreData->isVisibleTo(&d));
    d.FrmFile_MouseMove();
    EXPECT_TRUE(d.FrmPreData->isVisibleTo(&d));

    d.resize(d.width(), platform::TwipsToWholePixels(13590 - 510));
    d.Form_Resize();
    for (QLabel* label : d.LblFile) EXPECT_TRUE(label->isVisibleTo(&d)) << label->objectName().toStdString();
    EXPECT_NEAR(platform::PixelsToTwips(d.FrmButton->y()), 13590 - 1335, 15);
  });
}

TEST(RecentEntriesTest, SortingDropsEmptyEntries) {
  EXPECT_EQ(SortedRecentEntries({"C:/b", "", "C:/A", "D:/x", "c:/a"}),
            (std::vector<std::string>{"C:/A", "c:/a", "C:/b", "D:/x"}));
}

}  // namespace
}  // namespace frame
