// The section program on data files with values at the edges of the range
// of doubles in every kind of field of its samples, through its ways in:
// the open command (each file shown saved again and read back) and the
// file named on the command line. Each file is shown or refused at the
// field's line; none ends the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/commands/command_ids.h"
#include "section/files/section_data_file.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/suite/extreme_files.h"

namespace section {
namespace {

// The dimension lines' count is a table's row count: a count that is no
// longer the rows' shows where the rows do not fit.
const std::vector<std::string> kSectionCounts = {"DIM_DATA /  / # / column 1 / line 1 of the block"};
constexpr int kSectionCountReach = 3;

class SectionExtremeFiles : public VesnorWindowTest {
 protected:
  // The save command, as the menu runs it, into rt.ZC12.
  std::string SaveCommand() {
    const std::string target = Data("rt.ZC12").string();
    platform::ScriptedModalDialogs dialogs;
    platform::ScriptedFileDialogs files;
    files.QueuePath(target);
    platform::ScriptedMessageBoxes boxes;
    W().RunCommand(commands::id::FileSave);
    const bool saved = !boxes.Shown().empty() && boxes.Shown().back().text == target + "にデータを保存しました．";
    return saved ? target : std::string();
  }
  // The open command, as the menu runs it.
  extremes::Opened OpenCommand(const std::string& path, const std::string& name) {
    const std::string before = D().Session.CurFileName;
    platform::ScriptedModalDialogs dialogs;
    platform::ScriptedFileDialogs files;
    files.QueuePath(path);
    platform::ScriptedMessageBoxes boxes;
    W().RunCommand(commands::id::FileOpen);
    return extremes::Judge(boxes.Shown(), name, D().Session.CurFileName == name, D().Session.CurFileName == before);
  }
};

TEST_F(SectionExtremeFiles, EveryFieldKindOfEverySampleIsShownOrRefusedAtItsLine) {
  Start();
  for (const char* sample : {"sample_h.ZC12", "sample_pipe.ZC12", "sample_box.ZC12", "sample_angle.ZC12"}) {
    extremes::SweepFieldKinds(testsupport::ProgramDir() + "/Sample/" + sample, Root() / "data", "ZC12",
                              [&](const std::string& path, const std::string& name) { return OpenCommand(path, name); },
                              extremes::ExtremeValues(),
                              {[&] { return SaveCommand(); }, [](const std::string& path) { (void)ReadSectionFile(path); }},
                              kSectionCounts, kSectionCountReach);
  }
}

// A start with the file named on the command line; a file that is not
// read leaves the start-up chooser, answered with the empty start.
TEST_F(SectionExtremeFiles, AStartOnTheFileShowsOrRefusesEveryFieldKindAtItsLine) {
  for (const char* sample : {"sample_h.ZC12", "sample_pipe.ZC12"}) {
    extremes::SweepFieldKinds(
        testsupport::ProgramDir() + "/Sample/" + sample, Root() / "data", "ZC12",
        [&](const std::string& path, const std::string& name) {
          window_.reset();
          doc_ = std::make_unique<SectionDoc>();
          window_ = std::make_unique<Vesnor12>(*doc_);
          platform::ScriptedMessageBoxes boxes;
          platform::ScriptedModalDialogs dialogs;
          dialogs.Queue(testsupport::PressStartButton(3));
          const bool started = W().Form_Load(Inputs(path));
          const bool chooser = !dialogs.Shown().empty();
          return extremes::Judge(boxes.Shown(), name, started && !chooser && D().Session.CurFileName == name,
                                 started && chooser && D().Session.CurFileName.empty());
        },
        extremes::StartValues(), {}, kSectionCounts, kSectionCountReach);
  }
}

}  // namespace
}  // namespace section
