// The frame and beam samples the installation ships are files as the
// program writes them: each opened (the frame's in its build) from the built
// program folder, with the grades of the shipped grade file, and saved again
// without a change gives back the shipped file byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "beam/document/beam_doc.h"
#include "beam/ui/main_window.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/shell/build_constants.h"
#include "frame/ui/main_window.h"
#include "frame/ui/startup_choosers.h"
#include "frame/ui/startup_inputs.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/frame/ui/model_file_steps.h"
#include "tests/support/startup_chooser_steps.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// The first line where two files differ, to say where.
void ExpectSameBytes(const fs::path& shipped, const fs::path& saved) {
  const std::string expected = textfile::ReadFileBytes(shipped.string());
  const std::string written = textfile::ReadFileBytes(saved.string());
  // Two empty reads would compare equal, so an empty shipped file fails here rather than passing.
  // The assertion leaves only this helper; the calling test runs on.
  ASSERT_FALSE(expected.empty());
  if (written == expected) return;
  const auto a = textfile::ReadLines(shipped.string()), b = textfile::ReadLines(saved.string());
  std::size_t line = 0;
  while (line < a.size() && line < b.size() && a[line] == b[line]) ++line;
  ADD_FAILURE() << "line " << line + 1 << ": shipped \"" << (line < a.size() ? a[line] : "") << "\", saved \""
                << (line < b.size() ? b[line] : "") << "\"";
}

TEST(ShippedSamples, EachOpensAndSavesUnchangedByteForByte) {
  struct Case {
    const char* plane;
    const char* sample;
  };
  for (const Case& c : {Case{"", "sample.ZS12"}, Case{"2D", "sample.ZP12"}}) {
    // Names the sample in every failure of this round, those raised inside ExpectSameBytes
    // included.
    SCOPED_TRACE(c.sample);
    const testsupport::TempFolder tmp(std::string("zenk_shipped_") + c.sample);
    const fs::path shipped = fs::path(testsupport::ProgramDir()) / "Sample" / c.sample;
    // Opened from a copy: the lock the open takes beside its file stays out
    // of the program folder.
    fs::create_directories(tmp.Path() / "data");
    fs::create_directories(tmp.Path() / "home");
    const fs::path opened = tmp.Path() / "data" / c.sample;
    fs::copy_file(shipped, opened);
    // Keeps the sample's extension under another name, sample.ZS12 giving saved.ZS12, so the save
    // makes a new file beside the opened one.
    const fs::path saved = tmp.Path() / "data" / (std::string("saved") + fs::path(c.sample).extension().string());

    frame::FrameDoc doc;
    // The same plane goes into the model and the build constants, both before the window is made
    // over the document.
    doc.Model.FramePlane = c.plane;
    doc.Session.Build = frame::MakeBuildConstants(c.plane);
    frame::Zenk3D12 window(doc);
    // Declared outside the block below so that it outlives the start-up and also records what the
    // open and the save show.
    platform::ScriptedMessageBoxes boxes;
    {
      platform::ScriptedModalDialogs dialogs;
      // Queued ahead of Form_Load, which runs the start chooser: the answer must be waiting when
      // the dialog comes up.
      dialogs.Queue(testsupport::PressStartButton(static_cast<int>(frame::StartChoice::New)));
      frame::StartupInputs in;
      in.Env.AppDir = testsupport::ProgramDir();
      in.Env.ProcessId = 4848;
      in.Env.OsMajorVersion = 10;
      in.Env.FallbackBase = (tmp.Path() / "home").string() + "/";
      // At 15 twips to the pixel (96 dpi) this is a screen of 1920 by 1080.
      in.ScreenWidthTwips = 28800;
      in.ScreenHeightTwips = 16200;
      ASSERT_TRUE(window.Form_Load(in));
    }
    ASSERT_FALSE(doc.Session.Zaisitu.ZaisituFiles.empty()) << "the shipped grade file is in the list";
    frame::OpenFile(window, opened.string());
    // The start left a new model, so the test stops here if the sample did not replace it.
    ASSERT_EQ(doc.Session.Paths.DataFileName, c.sample);
    // Asked before the save, while the flag still tells whether opening alone altered the data.
    EXPECT_FALSE(doc.Session.DataChanged);
    frame::SaveAs(window, saved.string());
    ASSERT_TRUE(fs::exists(saved));
    ExpectSameBytes(shipped, saved);
    // Messages with other icons are let through; only an error fails the test.
    for (const platform::MsgShown& m : boxes.Shown()) {
      EXPECT_NE(m.icon, platform::MsgIcon::Error) << m.title << ": " << m.text;
    }
  }
}

TEST(ShippedSamples, TheBeamSampleOpensAndSavesUnchangedByteForByte) {
  const testsupport::TempFolder tmp("zenk_shipped_beam");
  const fs::path shipped = fs::path(testsupport::ProgramDir()) / "Sample" / "sample.ZB12";
  fs::create_directories(tmp.Path() / "data");
  fs::create_directories(tmp.Path() / "home");
  const fs::path opened = tmp.Path() / "data" / "sample.ZB12";
  fs::copy_file(shipped, opened);
  const fs::path saved = tmp.Path() / "data" / "saved.ZB12";

  beam::BeamDoc doc;
  beam::Bolk window(doc);
  platform::ScriptedMessageBoxes boxes;
  {
    platform::ScriptedModalDialogs dialogs;
    beam::BeamStartupInputs in;
    // The sample is opened by the start itself, from the command line, so no dialog answer is
    // queued and no separate open follows.
    in.CommandLine = opened.string();
    in.Env.AppDir = testsupport::ProgramDir();
    in.Env.ProcessId = 4849;
    in.Env.OsMajorVersion = 10;
    in.Env.FallbackBase = (tmp.Path() / "home").string() + "/";
    in.ScreenWidthTwips = 28800;
    in.ScreenHeightTwips = 16200;
    ASSERT_TRUE(window.Form_Load(in));
  }
  ASSERT_EQ(doc.Session.Paths.DataFileName, "sample.ZB12");
  // rfind from position 0 tests for a prefix: "SS400" followed by more text gives 0, while text
  // with "SS400" further in gives npos.
  ASSERT_EQ(doc.Model.Materials.Rec[1].Grade.rfind("SS400", 0), 0u) << "the sample's grade as read";
  EXPECT_FALSE(doc.Session.DataChanged);
  {
    platform::ScriptedFileDialogs files;
    // The path must be queued before the click, as the save button asks for its file through the
    // dialog.
    files.QueuePath(saved.string());
    window.Files().BtnSave_Click();
  }
  ASSERT_TRUE(fs::exists(saved));
  ExpectSameBytes(shipped, saved);
  for (const platform::MsgShown& m : boxes.Shown()) {
    EXPECT_NE(m.icon, platform::MsgIcon::Error) << m.title << ": " << m.text;
  }
}

}  // namespace
