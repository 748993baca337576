// The beam program on data files with values at the edges of the range of
// doubles in every kind of field of its sample, through each of its ways
// in: the open command, the file named on the command line, the clone
// start's transfer file, the recent-files dialog (its preview while the
// pointer rests on the file, then its choice) and the copy kept at the last
// exit. Each file is shown or refused at the field's line; none ends the
// program.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "beam/files/beam_files.h"
#include "beam/files/beam_undo_files.h"
#include "beam/shell/beam_program.h"
#include "common/commands/command_ids.h"
#include "common/textfile/text_file.h"
#include "common/ui/recent/recent_dialog.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/suite/extreme_files.h"
#include "tests/support/recent_dialog_steps.h"

namespace beam {
namespace {

// The trapezoidal loads' count is a table's row count: a count that is no
// longer the rows' shows where the rows do not fit, two lines below.
const std::vector<std::string> kBeamCounts = {"台形分布荷重設定数"};
constexpr int kBeamCountReach = 2;

class BeamExtremeFiles : public BolkWindowTest {
 protected:
  static std::string Sample() { return testsupport::ProgramDir() + "/Sample/sample.ZB12"; }

  template <class Open>
  void Sweep(Open open, const std::vector<extremes::ExtremeValue>& values = extremes::StartValues(),
             const extremes::SaveShown& save = {}) {
    extremes::SweepFieldKinds(Sample(), Root() / "data", "ZB12", open, values, save, kBeamCounts, kBeamCountReach);
  }

  // The save command, as the menu runs it, into rt.ZB12.
  std::string SaveCommand() {
    const std::string target = Data("rt.ZB12").string();
    platform::ScriptedModalDialogs dialogs;
    platform::ScriptedFileDialogs files;
    files.QueuePath(target);
    platform::ScriptedMessageBoxes boxes;
    window_->RunCommand(commands::id::FileSave);
    const bool saved = boxes.Shown().size() == 1 && boxes.Shown()[0].text == target + "にデータを保存しました．";
    return saved ? target : std::string();
  }

  // The open command, as the menu runs it.
  extremes::Opened OpenCommand(const std::string& path, const std::string& name) {
    const std::string before = doc_->Session.Paths.DataFileName;
    platform::ScriptedModalDialogs dialogs;
    platform::ScriptedFileDialogs files;
    files.QueuePath(path);
    platform::ScriptedMessageBoxes boxes;
    window_->RunCommand(commands::id::FileOpen);
    return extremes::Judge(boxes.Shown(), name, doc_->Session.Paths.DataFileName == name,
                           doc_->Session.Paths.DataFileName == before);
  }

  // A start with the file on the command line; a file that is not read
  // leaves the start-up chooser, answered with a start from zero.
  extremes::Opened CommandLine(const std::string& path, const std::string& name) {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(testsupport::PressStartButton(0));
    platform::ScriptedMessageBoxes boxes;
    const bool started = Start(path);
    const bool chooser = !dialogs.Shown().empty();
    extremes::Opened o = extremes::Judge(boxes.Shown(), name, started && !chooser && doc_->Session.Paths.DataFileName == name,
                                         started && chooser && doc_->Session.Paths.DataFileName.empty());
    return o;
  }
};

// Every file shown is saved by the save command, and the saved file holds
// the value read.
TEST_F(BeamExtremeFiles, TheOpenCommandShowsOrRefusesEveryFieldKindAtItsLineAndTheSaveKeepsIt) {
  ASSERT_TRUE(StartOnSample());
  doc_->Session.RecentOpts.RecentDlgHide = 1;
  Sweep([&](const std::string& path, const std::string& name) { return OpenCommand(path, name); },
        extremes::ExtremeValues(),
        {[&] { return SaveCommand(); }, [](const std::string& path) { (void)ReadBeamFile(path, BeamReadOptions{}); }});
}

TEST_F(BeamExtremeFiles, AStartOnTheFileShowsOrRefusesEveryFieldKindAtItsLine) {
  Sweep([&](const std::string& path, const std::string& name) { return CommandLine(path, name); });
}

// The clone start reads the transfer file another instance wrote: the data
// file's layout under the transfer file's first line.
TEST_F(BeamExtremeFiles, ACloneStartShowsOrRefusesEveryFieldKindAtItsLine) {
  Sweep([&](const std::string& path, const std::string& name) {
    std::vector<std::string> lines = extremes::ReadFileLines(path);
    lines.front() = textfile::ToCp932(kCloneTransferHeader);
    const std::string cloneName = fs::path(name).stem().string() + "(ｸﾛｰﾝ1).ct$";
    const std::string clone = (fs::path(path).parent_path() / cloneName).string();
    extremes::WriteFileLines(clone, lines);
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(testsupport::PressStartButton(0));
    platform::ScriptedMessageBoxes boxes;
    const bool started = Start(clone);
    const bool chooser = !dialogs.Shown().empty();
    // A refusal names the transfer file; the window then starts empty.
    extremes::Opened o = extremes::Judge(boxes.Shown(), cloneName, started && !chooser && doc_->Model.Nodes.Count > 0,
                                         started && chooser && doc_->Model.Nodes.Count == 0);
    return o;
  });
}

// The copy written at the last exit, read by the start-up chooser's
// "前回終了時の続きからスタート".
TEST_F(BeamExtremeFiles, TheLastExitsCopyShowsOrRefusesEveryFieldKindAtItsLine) {
  ASSERT_TRUE(StartOnSample());
  const std::string copy = ExitCopyPath(doc_->Session.Paths.WorkDir);
  Sweep([&](const std::string& path, const std::string& name) {
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(testsupport::PressStartButton(3));
    dialogs.Queue(testsupport::PressStartButton(0));  // after a refusal
    platform::ScriptedMessageBoxes boxes;
    const bool started = Start();
    const std::string copyName = fs::path(copy).filename().string();
    return extremes::Judge(boxes.Shown(), copyName, started && dialogs.Shown().size() == 1 && doc_->Model.Nodes.Count > 0,
                           started && dialogs.Shown().size() == 2);
  });
}

// The recent-files dialog of the open command: the pointer over the file
// reads and draws its preview, a click on it opens it.
TEST_F(BeamExtremeFiles, TheRecentFilesDialogShowsOrRefusesEveryFieldKindAtItsLine) {
  ASSERT_TRUE(StartOnSample());
  Sweep([&](const std::string& path, const std::string& name) {
    doc_->Session.Recent.RecentFiles = {path};
    doc_->Session.Recent.RecentPaths = {fs::path(path).parent_path().string() + "/"};
    doc_->Session.RecentOpts.RecentDlgHide = 0;
    const std::string before = doc_->Session.Paths.DataFileName;
    platform::ScriptedModalDialogs dialogs;
    testsupport::QueueFirstFilePicked(dialogs);
    platform::ScriptedMessageBoxes boxes;
    window_->RunCommand(commands::id::FileOpen);
    return extremes::Judge(boxes.Shown(), name, doc_->Session.Paths.DataFileName == name,
                           doc_->Session.Paths.DataFileName == before);
  }, extremes::ExtremeValues());
}

}  // namespace
}  // namespace beam
