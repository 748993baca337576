/*
 * Works the dialog of recently used folders and files: its lists, sorting, clearing, preview and
 * layout. The fixture builds a new dialog for each Run from the lists, flags and purpose it holds,
 * lets the test's action work it and returns the choice. Those members outlast the dialog, so a
 * second Run in a test starts from what the first one stored. The recording preview stands in for
 * a program's own reader, and its answers follow the file it read last, so Read has to come before
 * the title, labels and drawing.
 */
#include "common/ui/recent/recent_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "common/textfile/text_file.h"
#include "platform/core/twips.h"
#include "platform/qt/modal.h"
#include "tests/support/recent_dialog_steps.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "tests/support/user_input.h"

namespace recent {
namespace {

namespace fs = std::filesystem;

// A preview that records what it reads: the title is the one set for the
// file, the drawing a black picture, the program's own label names the file.
struct RecordingPreview : RecentPreview {
  std::map<std::string, std::string> titles;
  // Every path passed to Read in order, so a test can see both repeated reads and files that were
  // not read at all.
  std::vector<std::string> reads;
  std::string last;
  bool Read(const std::string& path) override {
    reads.push_back(path);
    last = path;
    return true;
  }
  // A file without an entry has an empty title. find is used because operator[] would add an entry
  // and cannot be called in a const method.
  std::string ShownTitle() const override {
    const auto it = titles.find(last);
    return it == titles.end() ? std::string() : it->second;
  }
  // Black differs from the white of an emptied picture, so a single pixel tells whether a preview
  // is showing.
  void Draw(platform::Canvas& pic) override { pic.SetBackColor(platform::RGB(0, 0, 0)); }
  std::vector<std::pair<std::string, std::string>> LabelTexts() const override {
    return {{"LblExtra", "drawn " + SplitRecentFile(last).second}};
  }
};

// A wide picture with a fourth label, laid out as the beam program does.
const RecentDialogDesign kTestDesign{
    6855,
    7800,
    {7200, 120, 7095, 4575},
    7455,
    {
        {"LblPreFile", platform::ControlKind::Label, "FrmPreData", {0, 120, 7095, 255}, "ファイル名"},
        {"LblPreTitle", platform::ControlKind::Label, "FrmPreData", {0, 360, 7095, 255}, "出力タイトル"},
        {"LblPreDate", platform::ControlKind::Label, "FrmPreData", {0, 600, 3615, 255}, "更新日付"},
        {"LblExtra", platform::ControlKind::Label, "FrmPreData", {3600, 600, 3615, 255}, "見出し"},
    },
    {0, 840, 7095, 3615},
};

// The result of Run has three forms that tests must keep apart: no value after Cancel, an empty
// RecentChoice when the command goes on without a choice, and a filled one after a click on a
// folder or file.
class RecentDialogTest : public ::testing::Test {
 protected:
  RecentDialogTest() : folder_("recent_dialog") {}

  // Shows the dialog for purpose_ and lets action work it.
  std::optional<RecentChoice> Run(const std::function<void(frmRecent&)>& action) {
    // The dialog stores its check boxes in hide_ and sort_, where the tests look for them after it
    // has gone.
    frmRecent dialog(recent_, {hide_, sort_}, purpose_, kTestDesign, preview_);
    testsupport::RunScriptedModal(dialog, action);
    return dialog.Choice;
  }

  // Takes either label list through auto, so folders and files share it although their numbers
  // differ.
  static std::vector<std::string> Texts(const auto& labels) {
    std::vector<std::string> texts;
    for (const QLabel* l : labels) texts.push_back(l->text().toStdString());
    return texts;
  }

  std::string Path(const std::string& name) const { return (folder_.Path() / name).string(); }

  testsupport::TempFolder folder_;
  // The dialog works on this very object, so a cleared history is seen here after Run.
  RecentState recent_;
  std::int16_t hide_ = 0;
  std::int16_t sort_ = 0;
  RecordingPreview preview_;
  RecentPurpose purpose_ = RecentPurpose::Open;
};

// The dialog has a fixed 12 folder and 20 file labels, and those without an entry are blank.
// resize appends empty strings to match: three folders become three texts and nine empty ones.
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
  recent_.RecentPaths = {"/data/b", "/data/A", "/xdata/x"};
  recent_.RecentFiles = {"/data/b/z.ZS12", "/data/A/Y.ZS12", ""};
  const std::optional<RecentChoice> folder = Run([&](frmRecent& d) {
    EXPECT_EQ(Texts(d.LblPath), Padded({"/data/b", "/data/A", "/xdata/x"}, 12));
    EXPECT_EQ(Texts(d.LblFile), Padded({"/data/b/z.ZS12", "/data/A/Y.ZS12"}, 20));
    d.ChkSort->click();
    EXPECT_EQ(Texts(d.LblPath), Padded({"/data/A", "/data/b", "/xdata/x"}, 12));
    EXPECT_EQ(Texts(d.LblFile), Padded({"/data/A/Y.ZS12", "/data/b/z.ZS12"}, 20));
    // The tip moves with its entry: "/data/b" was label 0 before sorting and is label 1 now. The
    // click below therefore has to take the sorted position, or it would return "/data/A".
    EXPECT_EQ(d.LblPath[1]->toolTip(), "/data/b");
    d.LblPath_Click(1);
  });
  EXPECT_EQ(folder, (RecentChoice{"/data/b", ""}));
  EXPECT_EQ(sort_, 1);

  // The stored choice sorts the next showing; unticking is stored too.
  Run([&](frmRecent& d) {
    EXPECT_TRUE(d.ChkSort->isChecked());
    EXPECT_EQ(d.LblPath[0]->text(), "/data/A");
    d.ChkSort->click();
    d.BtnSkip->click();
  });
  EXPECT_EQ(sort_, 0);
  EXPECT_EQ(recent_.RecentPaths.size(), 3u);  // skip without clearing keeps the lists
}

// A path longer than its label shows shortened in its middle and whole in
// its tip; a click takes the whole path.
TEST_F(RecentDialogTest, ClickingAFileSplitsItAfterTheLastSeparator) {
  // Two names of 150 characters make the path too wide for its label while each stays within the
  // 255 that common file systems allow. The last folder is also called A.ZS12, so a split at the
  // first match of the file name would give the wrong folder.
  const std::string deep = std::string(150, 'f') + "/" + std::string(150, 'g') + "/A.ZS12";
  // Only the folders are made. The choice comes back although the file itself does not exist.
  fs::create_directories(folder_.Path() / deep);
  const std::string file = Path(deep + "/A.ZS12");
  recent_.RecentPaths = {folder_.Path().string()};
  recent_.RecentFiles = {file};
  const std::optional<RecentChoice> chosen = Run([&](frmRecent& d) {
    const QLabel* label = d.LblFile[0];
    EXPECT_EQ(label->toolTip().toStdString(), file);
    EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()), label->contentsRect().width());
    // 0x2026 is the ellipsis character. It replaces the middle, so the file name at the end stays
    // readable.
    EXPECT_TRUE(label->text().contains(QChar(0x2026)) && label->text().endsWith("/A.ZS12")) << label->text().toStdString();
    d.ChkRecentDiaDsp->click();
    // A real click on the label.
    testsupport::LeftClickAt(d.LblFile[0], QPointF(5, 5));
  });
  // The folder part keeps its closing separator, so folder and file joined give the whole path
  // again.
  EXPECT_EQ(chosen, (RecentChoice{Path(deep) + "/", "A.ZS12"}));
  EXPECT_EQ(hide_, 1);

  EXPECT_EQ(SplitRecentFile("/data/"), (std::pair<std::string, std::string>{"/data/", ""}));
  EXPECT_EQ(SplitRecentFile("A.ZS12"), (std::pair<std::string, std::string>{"", "A.ZS12"}));
}

TEST_F(RecentDialogTest, EmptyEntriesAndAFolderPathDoNothing) {
  recent_.RecentPaths = {"/data"};
  recent_.RecentFiles = {"/data/"};
  const std::optional<RecentChoice> none = Run([&](frmRecent& d) {
    // Labels 3 and 5 lie beyond the single folder and the single file, so they are blank and a
    // click on them must not end the dialog with a choice.
    d.LblPath_Click(3);
    d.LblFile_Click(5);
    d.LblFile_Click(0);  // no file name after the separator
    d.ChkRecentDiaDsp->click();
  });
  EXPECT_EQ(none, RecentChoice{});
  // The tick set above is not stored when the window ends without a choice or Skip.
  EXPECT_EQ(hide_, 0);
}

TEST_F(RecentDialogTest, ClearingTheHistoryEmptiesTheListsOnlyWithSkip) {
  const std::vector<std::string> paths = {"/data", "/other"};
  const std::vector<std::string> files = {"/data/a.ZS12"};
  recent_.RecentPaths = paths;
  recent_.RecentFiles = files;
  const std::optional<RecentChoice> cancelled = Run([&](frmRecent& d) {
    // Clears only what the dialog shows; recent_ keeps its entries until Skip confirms it, which
    // is why Cancel can still leave the history whole.
    d.BtnClr->click();
    EXPECT_EQ(Texts(d.LblPath), Padded({}, 12));
    EXPECT_EQ(d.LblPath[0]->toolTip(), "");
    d.ChkRecentDiaDsp->click();
    d.BtnCancel->click();
  });
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(recent_.RecentPaths, paths);
  EXPECT_EQ(recent_.RecentFiles, files);
  EXPECT_EQ(hide_, 0);  // cancel stores no check box

  purpose_ = RecentPurpose::Save;
  // Starts again from the full lists that Cancel left. Skip now stores both the clearing and the
  // tick.
  const std::optional<RecentChoice> skipped = Run([&](frmRecent& d) {
    d.BtnClr->click();
    d.ChkRecentDiaDsp->click();
    d.BtnSkip->click();
  });
  EXPECT_EQ(skipped, RecentChoice{});
  EXPECT_TRUE(recent_.RecentPaths.empty());
  EXPECT_TRUE(recent_.RecentFiles.empty());
  EXPECT_EQ(hide_, 1);
}

TEST_F(RecentDialogTest, HoveringAFileReadsItsPreviewOnceAndFillsTheLabels) {
  const std::string file = Path("a.DAT");
  const std::string other = Path("b.DAT");
  // These two files have to exist for their previews to be read; gone.DAT is left out on purpose,
  // which makes it label 0, a.DAT label 1 and b.DAT label 2.
  textfile::WriteLines(file, {"a"});
  textfile::WriteLines(other, {"b"});
  recent_.RecentPaths = {folder_.Path().string()};
  recent_.RecentFiles = {Path("gone.DAT"), file, other};
  preview_.titles = {{file, "題名,A"}, {other, ""}};
  Run([&](frmRecent& d) {
    // A file that has gone disappears from the dialog, not from the list.
    testsupport::ExpectGoneFileDisappears(d);

    testsupport::ExpectHoveredFileReadOnce(d, 1);
    // The one entry also shows that the missing gone.DAT was not passed to Read.
    EXPECT_EQ(preview_.reads, std::vector<std::string>{file});
    EXPECT_EQ(d.LblPreFile->text(), "a.DAT");
    EXPECT_EQ(d.LblPreTitle->text(), "題名,A");
    // Checked only for having a text, since the file is written anew on each run.
    EXPECT_FALSE(d.LblPreDate->text().isEmpty());
    EXPECT_EQ(d.PreviewLabel("LblExtra")->text(), "drawn a.DAT");
    EXPECT_EQ(d.Pic1->Canvas().Image().pixelColor(10, 10), Qt::black);

    // Moving straight to another file reads it, takes the highlight off the previous one and
    // replaces its title, here by an empty one, so nothing of a.DAT is left behind.
    d.LblFile_MouseMove(2);
    EXPECT_EQ(d.PreviewReads(), 2);
    EXPECT_FALSE(d.Highlighted(d.LblFile[1]));
    EXPECT_EQ(d.LblPreTitle->text(), "");

    // Over the frame: every heading comes back and the picture is white.
    testsupport::ExpectHeadingsBackOverTheFrame(d, 2);
    EXPECT_EQ(d.PreviewLabel("LblExtra")->text(), "見出し");
    EXPECT_EQ(d.Pic1->Canvas().Image().pixelColor(10, 10), Qt::white);

    testsupport::ExpectOnlyFilledFoldersHighlight(d);
  });
  EXPECT_EQ(recent_.RecentFiles.size(), 3u);
}

TEST_F(RecentDialogTest, LayoutFollowsTheProgramsDesignAndTheWindowHeight) {
  Run([&](frmRecent& d) {
    const auto twipsWidth = [](const QWidget* w) { return platform::PixelsToTwips(w->width()); };
    testsupport::ExpectTwelveFilesFitUntilTheWindowGrows(d);
    // The amounts taken off come from kTestDesign: 14550 - 7800 leaves 6750 twips for the folder
    // frame. The tolerance of 15 twips is one pixel, as positions are rounded to whole pixels.
    EXPECT_NEAR(twipsWidth(d.FrmPath), 14550 - 7800, 15);
    EXPECT_NEAR(platform::PixelsToTwips(d.FrmPreData->x()), 14550 - 7455, 15);
    EXPECT_NEAR(twipsWidth(d.Pic1), 7095, 15);
    EXPECT_NEAR(platform::PixelsToTwips(d.Pic1->height()), 3615, 15);

    // The pointer over the bare form hides the preview and the folder frame widens to 14550 - 615
    // = 13935 twips; over the file frame the preview returns and the frame shrinks to 6750 again.
    d.Form_MouseMove();
    EXPECT_FALSE(d.FrmPreData->isVisibleTo(&d));
    EXPECT_NEAR(twipsWidth(d.FrmPath), 14550 - 615, 15);
    d.FrmFile_MouseMove();
    EXPECT_TRUE(d.FrmPreData->isVisibleTo(&d));
    EXPECT_NEAR(twipsWidth(d.FrmPath), 14550 - 7800, 15);

    testsupport::ExpectATallerWindowShowsEveryFile(d);
  });
}

TEST(RecentEntriesTest, SortingDropsEmptyEntries) {
  // Plain byte order would put "c:/a" last, after "D:/x". Entries that differ only in case are
  // both kept, here in the order they came in.
  EXPECT_EQ(SortedRecentEntries({"C:/b", "", "C:/A", "D:/x", "c:/a"}),
            (std::vector<std::string>{"C:/A", "c:/a", "C:/b", "D:/x"}));
}

}  // namespace
}  // namespace recent
