// The CAD drawing command of any program: no chosen program writes nothing,
// Cancel in the question writes nothing, the drawing is written before the
// program starts, and every failure after the question is one message.

#include "common/ui/cad/cad_drawing_command.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/env/cad_program.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"

namespace cad {
namespace {

env::ProgramPaths ChosenCad() {
  env::ProgramPaths paths;
  paths.WorkDir = "/work/beam";
  paths.CadIndex = 1;
  paths.CadName = "はりCAD";
  paths.CadExe = "hari.exe";
  return paths;
}

TEST(CadDrawingCommand, WithoutAChosenProgramNothingIsWritten) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedProcessStart starts;
  int written = 0;
  env::ProgramPaths none = ChosenCad();
  none.CadExe.clear();
  RunCadDrawing(none, [&](const std::string&) { ++written; });
  EXPECT_EQ(written, 0);
  EXPECT_TRUE(starts.Requests().empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "ＣＡＤ作図");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
}

TEST(CadDrawingCommand, TheDrawingIsWrittenThenTheProgramStarted) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedProcessStart starts;
  std::vector<std::string> written;
  const auto write = [&](const std::string& path) {
    EXPECT_TRUE(starts.Requests().empty()) << "the program starts on a complete file";
    written.push_back(path);
  };
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  RunCadDrawing(ChosenCad(), write);
  EXPECT_TRUE(written.empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  // The program is named with its full path.
  EXPECT_EQ(boxes.Shown()[0].text, "はりCADに作図します．\r\nCADプログラム(" + env::CadProgramPath(ChosenCad()) + ")");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Information);
  EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::OkCancel);

  boxes.Clear();
  RunCadDrawing(ChosenCad(), write);
  EXPECT_EQ(written, (std::vector<std::string>{"/work/beam/PLOTWAY.DAT"}));
  ASSERT_EQ(starts.Requests().size(), 1u);
  EXPECT_EQ(starts.Requests()[0].program, "/work/beam/hari.exe");
  EXPECT_EQ(boxes.Shown().size(), 1u) << "no message after a drawing that went well";
}

TEST(CadDrawingCommand, AFailedWriteOrStartIsOneMessageNamingTheProgram) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedProcessStart starts;
  RunCadDrawing(ChosenCad(), [](const std::string&) { throw std::runtime_error("disk full"); });
  EXPECT_TRUE(starts.Requests().empty()) << "no start on a drawing that failed";
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].title, "はりCAD作図");
  EXPECT_EQ(boxes.Shown()[1].text, "はりCAD作図に失敗しました．");
  EXPECT_EQ(boxes.Shown()[1].icon, platform::MsgIcon::Error);

  boxes.Clear();
  starts.FailWith("not found");
  RunCadDrawing(ChosenCad(), [](const std::string&) {});
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "はりCAD作図に失敗しました．");
}

// A program that lies in a work folder others may write (WORKPATH.DAT
// named it; the user's own folder is elsewhere) is named with its place in
// the question, which warns.
TEST(CadDrawingCommand, AProgramInASharedWorkFolderIsNamedWithItsPlace) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedProcessStart starts;
  env::ProgramPaths paths = ChosenCad();
  paths.UserDir = "/home/u/.local/share/VORMIND_Series/Zenk12";
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  RunCadDrawing(paths, [](const std::string&) {});
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  EXPECT_EQ(boxes.Shown()[0].text, "はりCADに作図します．\r\nCADプログラム(/work/beam/hari.exe)は共有の作業フォルダにあります．"
                                   "起動するプログラムに間違いがないか確認してください．");
  EXPECT_TRUE(starts.Requests().empty());
}

}  // namespace
}  // namespace cad
