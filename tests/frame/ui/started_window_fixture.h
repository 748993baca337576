#pragma once
// A main window started headless in a temporary program and work folder, as
// start-up runs it: the template folder staged, message boxes, file dialogs
// and the start-up chooser answered by scripts.

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/shell/build_constants.h"
#include "frame/ui/main_window.h"
#include "frame/ui/startup_choosers.h"
#include "frame/ui/startup_inputs.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace fs = std::filesystem;

inline constexpr double kScreenW = 28800;  // 1920 x 1080 pixels
inline constexpr double kScreenH = 16200;

// Answers a start-up chooser by pressing one of its buttons.
inline platform::ScriptedModalDialogs::Action PressStart(StartChoice choice) {
  const int index = static_cast<int>(choice);
  return [index](QDialog& dialog) {
    auto* button = dialog.findChild<QPushButton*>(QString("BtnStart(%1)").arg(index));
    ASSERT_NE(button, nullptr);
    button->click();
  };
}

class StartedWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "app");
    fs::create_directories(root_ / "home");
    fs::create_directories(root_ / "Template");
    fs::create_directories(root_ / "data");
    for (const char* name : {"Default.ZSS", "Default.ZSP"}) {
      StageProgramFile(std::string("Template/") + name, root_ / "Template" / name);
    }
    StageSuiteProgramFile("Template/StdColorSet.CSV", root_ / "Template" / "StdColorSet.CSV");
    textfile::WriteLines((root_ / "app" / "TemplatePath.dat").string(),
                         {"header", "ZENK12", "0", "header", "テスト用", (root_ / "Template").string()});
  }
  void TearDown() override {
    window_.reset();
    doc_.reset();
  }

  // The installed files are UTF-8 in the source tree; the program reads
  // them as code page 932.
  static void StageProgramFile(const std::string& rel, const fs::path& target) {
    StageSourceFile(testsupport::SourceDir() + "/frame/program_files/" + rel, target);
  }
  // What every program of the suite finds in the program folder.
  static void StageSuiteProgramFile(const std::string& rel, const fs::path& target) {
    StageSourceFile(testsupport::SourceDir() + "/common/program_folder/files/" + rel, target);
  }
  static void StageSourceFile(const std::string& source, const fs::path& target) {
    std::ifstream in(source, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    textfile::WriteLines(target.string(), textfile::SplitLines(text));
  }

  std::string WorkDir() const { return (root_ / "home" / "VORMIND_Series" / "Zenk12").string(); }

  StartupInputs Inputs(const std::string& commandLine = "") const {
    StartupInputs in;
    in.CommandLine = commandLine;
    in.Env.AppDir = (root_ / "app").string();
    in.Env.ProcessId = 4242;
    in.Env.OsMajorVersion = 10;
    in.Env.FallbackBase = (root_ / "home").string() + "/";
    in.ScreenWidthTwips = kScreenW;
    in.ScreenHeightTwips = kScreenH;
    return in;
  }

  Zenk3D12& MakeWindow(const std::string& framePlane) {
    window_.reset();
    doc_ = std::make_unique<FrameDoc>();
    doc_->Model.FramePlane = framePlane;
    doc_->Session.Build = MakeBuildConstants(framePlane);
    window_ = std::make_unique<Zenk3D12>(*doc_);
    return *window_;
  }

  bool Start(const std::string& framePlane, const std::string& commandLine = "") {
    return MakeWindow(framePlane).Form_Load(Inputs(commandLine));
  }

  // The build of `framePlane` (the space build by default) started on a new
  // model, its messages answered quietly.
  bool StartWithNewModel(const std::string& framePlane = "") {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStart(StartChoice::New));
    platform::ScriptedMessageBoxes boxes;
    return Start(framePlane);
  }

  // A new model, then the sample data file `name` staged into data/ and
  // opened with the read command; false when it did not open.
  bool StartWithSample(const std::string& name, const std::string& framePlane = "") {
    StageProgramFile("Sample/" + name, root_ / "data" / name);
    if (!StartWithNewModel(framePlane)) return false;
    platform::ScriptedFileDialogs files;
    files.QueuePath((root_ / "data" / name).string());
    platform::ScriptedMessageBoxes boxes;
    window_->Files().BtnRead_Click();
    return doc_->Session.Paths.DataFileName == name;
  }

  static std::vector<std::string> Titles(const platform::ScriptedMessageBoxes& boxes) {
    std::vector<std::string> titles;
    for (const auto& shown : boxes.Shown()) titles.push_back(shown.title);
    return titles;
  }

  testsupport::TempFolder tmp_{"zenk_window"};
  const fs::path root_ = tmp_.Path();
  std::unique_ptr<FrameDoc> doc_;
  std::unique_ptr<Zenk3D12> window_;
};

}  // namespace frame
