#pragma once
// The beam window started headless in a temporary program, work and data
// folder, as start-up runs it: message boxes, file dialogs and modal
// dialogs (the start-up chooser among them) answered by scripts.

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "beam/document/beam_doc.h"
#include "beam/ui/main_window.h"
#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/support/startup_chooser_steps.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace fs = std::filesystem;

inline constexpr double kBolkScreenW = 28800;  // 1920 x 1080 pixels
inline constexpr double kBolkScreenH = 16200;

// Answers a start-up chooser by pressing BtnStart(index).
using testsupport::PressStartButton;

class BolkWindowTest : public ::testing::Test {
 protected:
  BolkWindowTest() : root_("bolk_window") {
    fs::create_directories(Root() / "app");
    fs::create_directories(Root() / "home");
    fs::create_directories(Root() / "data");
    fs::create_directories(TemplateDir());
    StageProgramFile("Template/Default.ZSB", TemplateDir() / "Default.ZSB");
    textfile::WriteLines((Root() / "app" / "TemplatePath.dat").string(),
                         {"header", "BOLK12", "0", "header", "テスト用", TemplateDir().string()});
  }
  ~BolkWindowTest() override {
    window_.reset();
    doc_.reset();
  }

  const fs::path& Root() const { return root_.Path(); }
  fs::path Data(const std::string& name) const { return Root() / "data" / name; }
  fs::path TemplateDir() const { return Root() / "Template"; }
  std::string SamplePath() const { return Data("sample.ZB12").string(); }

  // A file of the program folder (UTF-8 in the source tree), staged as code
  // page 932.
  static void StageProgramFile(const std::string& rel, const fs::path& target) {
    std::ifstream in(testsupport::SourceDir() + "/beam/program_files/" + rel, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    textfile::WriteLines(target.string(), textfile::SplitLines(text));
  }
  // The sample, staged in the data folder.
  void StageSample(const std::string& name = "sample.ZB12") const {
    StageProgramFile("Sample/sample.ZB12", Data(name));
  }

  BeamStartupInputs Inputs(const std::string& commandLine = "") const {
    BeamStartupInputs in;
    in.CommandLine = commandLine;
    in.Env.AppDir = (Root() / "app").string();
    in.Env.ProcessId = 4242;
    in.Env.OsMajorVersion = 10;
    in.Env.FallbackBase = (Root() / "home").string() + "/";
    in.ScreenWidthTwips = kBolkScreenW;
    in.ScreenHeightTwips = kBolkScreenH;
    return in;
  }

  Bolk& MakeWindow() {
    window_.reset();
    doc_ = std::make_unique<BeamDoc>();
    window_ = std::make_unique<Bolk>(*doc_);
    return *window_;
  }

  // Start-up with the modal dialogs and messages of the caller's scripts.
  bool Start(const std::string& commandLine = "") { return MakeWindow().Form_Load(Inputs(commandLine)); }

  // Start-up on the staged sample named on the command line, its messages
  // answered quietly.
  bool StartOnSample() {
    StageSample();
    platform::ScriptedModalDialogs dialogs;
    platform::ScriptedMessageBoxes boxes;
    return Start(SamplePath());
  }

  std::string Caption() const { return window_->windowTitle().toStdString(); }

  testsupport::TempFolder root_;
  std::unique_ptr<BeamDoc> doc_;
  std::unique_ptr<Bolk> window_;
};

}  // namespace beam
