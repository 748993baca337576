#pragma once
// Steps of the suite's recent-files dialog that are the dialog's own,
// whatever the program's preview: a test of a program's dialog and the
// dialog's own test go through them alike, between their preview's checks.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <functional>

#include "common/ui/recent/recent_dialog.h"
#include "platform/core/twips.h"
#include "platform/qt/modal.h"

namespace testsupport {

// Shows dialog modally, in the scripted mode, and lets action work it while
// it is open.
template <class Dialog>
void RunScriptedModal(Dialog& dialog, const std::function<void(Dialog&)>& action) {
  platform::ScriptedModalDialogs script;
  script.Queue([&](QDialog&) { action(dialog); });
  platform::ExecModal(dialog);
}

// The pointer over file entry 0, whose file has gone: the entry goes blank
// and nothing is read.
inline void ExpectGoneFileDisappears(recent::frmRecent& d) {
  d.LblFile_MouseMove(0);
  EXPECT_EQ(d.LblFile[0]->text(), "");
  EXPECT_EQ(d.PreviewReads(), 0);
}

// The pointer over entry `file` twice: read once, highlighted, and the
// dialog stays open without a choice.
inline void ExpectHoveredFileReadOnce(recent::frmRecent& d, int file) {
  const int before = d.PreviewReads();
  d.LblFile_MouseMove(file);
  d.LblFile_MouseMove(file);
  EXPECT_EQ(d.PreviewReads(), before + 1);
  EXPECT_TRUE(d.Highlighted(d.LblFile[static_cast<std::size_t>(file)]));
  EXPECT_TRUE(d.isEnabled());
  EXPECT_EQ(d.Choice, recent::RecentChoice{});  // hovering chooses nothing
}

// Over the frame: the preview's headings come back and the file entry
// hovered last is no longer highlighted.
inline void ExpectHeadingsBackOverTheFrame(recent::frmRecent& d, int lastFile) {
  d.FrmFile_MouseMove();
  EXPECT_EQ(d.LblPreFile->text(), "ファイル名");
  EXPECT_EQ(d.LblPreTitle->text(), "出力タイトル");
  EXPECT_EQ(d.LblPreDate->text(), "更新日付");
  EXPECT_FALSE(d.Highlighted(d.LblFile[static_cast<std::size_t>(lastFile)]));
}

// Folder entry 0 (filled) is highlighted under the pointer, an empty entry
// (5) is not, and the first loses its highlight.
inline void ExpectOnlyFilledFoldersHighlight(recent::frmRecent& d) {
  d.LblPath_MouseMove(0);
  EXPECT_TRUE(d.Highlighted(d.LblPath[0]));
  d.LblPath_MouseMove(5);  // an empty entry is not highlighted
  EXPECT_FALSE(d.Highlighted(d.LblPath[0]));
  EXPECT_FALSE(d.Highlighted(d.LblPath[5]));
}

// Twelve file entries fit the window as it opens; made taller, every entry
// shows and the buttons move down with the bottom edge.
inline void ExpectTwelveFilesFitUntilTheWindowGrows(recent::frmRecent& d) {
  EXPECT_TRUE(d.LblFile[11]->isVisibleTo(&d));
  EXPECT_FALSE(d.LblFile[12]->isVisibleTo(&d));
}
inline void ExpectATallerWindowShowsEveryFile(recent::frmRecent& d) {
  d.resize(d.width(), platform::TwipsToWholePixels(13590 - 510));
  d.Form_Resize();
  for (QLabel* label : d.LblFile) EXPECT_TRUE(label->isVisibleTo(&d)) << label->objectName().toStdString();
  EXPECT_NEAR(platform::PixelsToTwips(d.FrmButton->y()), 13590 - 1335, 15);
}

// The next recent-files dialog shown picks its first file as the user does:
// the pointer over the entry, then a click.
inline void QueueFirstFilePicked(platform::ScriptedModalDialogs& dialogs) {
  dialogs.Queue([](QDialog& d) {
    auto& recent = dynamic_cast<recent::frmRecent&>(d);
    recent.LblFile_MouseMove(0);
    recent.LblFile_Click(0);
  });
}

}  // namespace testsupport
