#pragma once
// The frame window of the sweeps over extreme values: the open and save
// commands as the menu runs them, a start on a file, the sample's sweep.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/commands/command_ids.h"
#include "frame/files/model_file_types.h"
#include "frame/files/model_files.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/suite/extreme_files.h"

namespace frame {

class FrameExtremeFiles : public StartedWindowTest {
 protected:
  // The open command, as the menu runs it.
  extremes::Opened OpenCommand(const std::string& path, const std::string& name) {
    const std::string before = doc_->Session.Paths.DataFileName;
    platform::ScriptedModalDialogs dialogs;
    platform::ScriptedFileDialogs files;
    files.QueuePath(path);
    platform::ScriptedMessageBoxes boxes;
    window_->Commands().Execute(commands::id::FileOpen);
    return extremes::Judge(boxes.Shown(), name, doc_->Session.Paths.DataFileName == name,
                           doc_->Session.Paths.DataFileName == before);
  }
  // The save command, as the menu runs it, into the data folder.
  std::string SaveCommand(const std::string& name) {
    const std::string target = (root_ / "data" / name).string();
    platform::ScriptedModalDialogs dialogs;
    platform::ScriptedFileDialogs files;
    files.QueuePath(target);
    platform::ScriptedMessageBoxes boxes;
    window_->Commands().Execute(commands::id::FileSave);
    const bool saved = !boxes.Shown().empty() && boxes.Shown().back().text.find("保存しました") != std::string::npos;
    return saved ? target : std::string();
  }
  // The saved file read as the open command reads it.
  void ReadBack(const std::string& path) const {
    const fs::path p(path);
    (void)ReadModelFile(doc_->Model, ReaderForOpen(p.filename().string(), doc_->Session.Build.PlaneBuild),
                        p.parent_path().string(), p.filename().string());
  }
  static std::string SpaceSample() { return testsupport::ProgramDir() + "/Sample/sample.ZS12"; }
  template <class Open>
  void SweepSpaceSample(Open open, const std::vector<extremes::ExtremeValue>& values) {
    extremes::SweepFieldKinds(SpaceSample(), root_ / "data", "ZS12", open, values);
  }
  // A start of the space build with path on the command line; a file that
  // is not read leaves the start-up chooser, answered with a new model.
  extremes::Opened StartOn(const std::string& path, const std::string& name, const std::string& heldName) {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStart(StartChoice::New));
    platform::ScriptedMessageBoxes boxes;
    const bool started = Start("", path);
    const bool chooser = !dialogs.Shown().empty();
    return extremes::Judge(boxes.Shown(), name, started && !chooser && doc_->Session.Paths.DataFileName == heldName,
                           started && chooser && doc_->Session.Paths.DataFileName.empty());
  }
  // The open command's sweep of a sample, each file shown saved and read
  // back.
  void Sweep(const std::string& sample, const std::string& extension) {
    doc_->Session.Settings.RecentDlgHide = 1;
    extremes::SweepFieldKinds(
        testsupport::ProgramDir() + "/Sample/" + sample, root_ / "data", extension,
        [&](const std::string& path, const std::string& name) { return OpenCommand(path, name); },
        extremes::ExtremeValues(),
        {[&] { return SaveCommand("rt." + extension); }, [&](const std::string& path) { ReadBack(path); }});
  }
};

}  // namespace frame
