// The frame program on data files with values at the edges of the range of
// doubles in every kind of field of its space sample, through the ways in
// besides the open command: the file named on the command line, the clone
// start's copy and the recent-files dialog (its preview while the pointer
// rests on the file, then its choice). Each file is shown or refused at the
// field's line; none ends the program.

#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>
#include <string>

#include "common/commands/command_ids.h"
#include "common/ui/recent/recent_dialog.h"
#include "tests/suite/frame_extreme_fixture.h"
#include "tests/support/recent_dialog_steps.h"

namespace frame {
namespace {

class FrameExtremeStarts : public FrameExtremeFiles {};

TEST_F(FrameExtremeStarts, AStartOnTheFileShowsOrRefusesEveryFieldKindAtItsLine) {
  SweepSpaceSample([&](const std::string& path, const std::string& name) { return StartOn(path, name, name); },
                   extremes::StartValues());
}

// The clone start reads the copy another instance wrote of its model,
// named "(ｸﾛｰﾝn).ct$", and names the model after it.
TEST_F(FrameExtremeStarts, ACloneStartShowsOrRefusesEveryFieldKindAtItsLine) {
  SweepSpaceSample(
      [&](const std::string& path, const std::string& name) {
        const std::string stem = fs::path(name).stem().string();
        const std::string clone = (fs::path(path).parent_path() / (stem + "(ｸﾛｰﾝ1).ct$")).string();
        fs::copy_file(path, clone, fs::copy_options::overwrite_existing);
        return StartOn(clone, stem + "(ｸﾛｰﾝ1).ct$", stem + "(ｸﾛｰﾝ1).ZS12");
      },
      extremes::StartValues());
}

// The recent-files dialog of the open command: the pointer over the file
// reads and draws its preview, a click on it opens it.
TEST_F(FrameExtremeStarts, TheRecentFilesDialogShowsOrRefusesEveryFieldKindAtItsLine) {
  ASSERT_TRUE(StartWithNewModel());
  SweepSpaceSample(
      [&](const std::string& path, const std::string& name) {
        doc_->Session.Recent.RecentFiles = {path};
        doc_->Session.Recent.RecentPaths = {fs::path(path).parent_path().string() + "/"};
        doc_->Session.Settings.RecentDlgHide = 0;
        const std::string before = doc_->Session.Paths.DataFileName;
        platform::ScriptedModalDialogs dialogs;
        testsupport::QueueFirstFilePicked(dialogs);
        platform::ScriptedMessageBoxes boxes;
        window_->Commands().Execute(commands::id::FileOpen);
        return extremes::Judge(boxes.Shown(), name, doc_->Session.Paths.DataFileName == name,
                               doc_->Session.Paths.DataFileName == before);
      },
      extremes::StartValues());
}

}  // namespace
}  // namespace frame
