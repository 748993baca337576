// The response window's start-up as the Part has it: started with nothing
// handed over it stays empty; the exchange file's open form (or an empty
// file) asks for a saved result and its Cancel ends the program; the
// window takes its place and size and the node grid its column widths
// from the settings file and gives them back at the end; the template
// lists show the templates' own names, and the name the settings keep is
// chosen again.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabWidget>
#include <filesystem>

#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/window_frame.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "tests/vibration/ui/vib_binary_file.h"

namespace vibration {
namespace {

namespace fs = std::filesystem;

TEST(RespStartup, WithNothingHandedOverTheWindowStaysEmpty) {
  testsupport::TempFolder dir("resp_startup_alone");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs dialogs;
  RespStartupInputs in = resptest::SampleInputs(dir);
  fs::remove(dir.Path() / "ZENK3DVIB.TMP");  // the launcher hands over nothing
  QxResp12 w;
  EXPECT_TRUE(w.Form_Load(in));
  EXPECT_TRUE(dialogs.Requests().empty()) << "no open dialog without an exchange file";
  EXPECT_FALSE(w.HasStructure());
  EXPECT_FALSE(w.Commands().IsEnabled("calc.run"));
  for (const auto& shown : boxes.Shown()) ADD_FAILURE() << shown.title << ": " << shown.text;
}

TEST(RespStartup, TheOpenFormAsksForASavedResultAndItsCancelEndsTheProgram) {
  for (const std::vector<std::string>& exchange : {std::vector<std::string>{"VORMIND_VIBDATA_READ"}, std::vector<std::string>{}}) {
    testsupport::TempFolder dir("resp_startup_open");
    RespStartupInputs in = resptest::SampleInputs(dir);
    textfile::WriteLines((dir.Path() / "ZENK3DVIB.TMP").string(), exchange);
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs dialogs;
    dialogs.QueueCancel();
    QxResp12 w;
    EXPECT_FALSE(w.Form_Load(in)) << exchange.size();
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].kind, platform::FileDialogKind::Open);
    EXPECT_TRUE(boxes.Shown().empty());
  }
}

TEST(RespStartup, OnlyASavedResultOnTheCommandLineIsRead) {
  testsupport::TempFolder dir("resp_startup_line");
  testsupport::TempFolder data("resp_startup_line_data");
  const std::string saved = (data.Path() / "with blanks 1.zr12").string();
  {
    platform::ScriptedMessageBoxes boxes;
    QxResp12 w;
    ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir)));
    resptest::ShortRun(w);
    ASSERT_TRUE(w.BtnClc_Click());
    ASSERT_TRUE(w.SaveResultTo(saved));
  }
  const std::string elsewhere = (data.Path() / "ZENK3DVIB_elsewhere.TMP").string();
  fs::copy_file(dir.Path() / "ZENK3DVIB.TMP", elsewhere);
  struct Case {
    const char* Name;
    std::string CommandLine;
    bool WorkExchange;  // the frame's sample in the work folder
    bool Structure, Result;
    bool FolderTaken;  // the file's folder becomes the dialogs' folder
  };
  const Case cases[] = {
      {"an exchange file elsewhere", elsewhere, false, false, false, true},
      {"an exchange file elsewhere, the work folder's read", elsewhere, true, true, false, true},
      {"a result in quotes, in any letter case", "\"" + saved + "\"", false, true, true, true},
      {"a result that does not exist", (data.Path() / "missing.ZR12").string(), true, true, false, false},
  };
  for (const Case& c : cases) {
    RespStartupInputs in = resptest::SampleInputs(dir);
    if (!c.WorkExchange) fs::remove(dir.Path() / "ZENK3DVIB.TMP");
    in.CommandLine = c.CommandLine;
    platform::ScriptedMessageBoxes boxes;
    QxResp12 w;
    ASSERT_TRUE(w.Form_Load(in)) << c.Name;
    EXPECT_EQ(w.HasStructure(), c.Structure) << c.Name;
    EXPECT_EQ(w.ResultValid(), c.Result) << c.Name;
    EXPECT_EQ(w.ResultFileName().empty(), !c.Result) << c.Name;
    EXPECT_EQ(w.Doc().Session.Settings.ResultFolder == data.Path().string(), c.FolderTaken) << c.Name;
  }
}

// A picture in place of a saved result or of the exchange file, by each way
// the program reads one, is refused naming the file and the line in words.
TEST(RespStartup, AFileOfAnotherKindIsRefusedInWords) {
  testsupport::TempFolder dir("resp_startup_binary");
  testsupport::TempFolder data("resp_startup_binary_data");
  const fs::path picture = data.Path() / "picture.ZR12";
  vibtest::WriteBinaryFile(picture);
  {
    SCOPED_TRACE("on the command line");
    RespStartupInputs in = resptest::SampleInputs(dir);
    in.CommandLine = picture.string();
    platform::ScriptedMessageBoxes boxes;
    QxResp12 w;
    ASSERT_TRUE(w.Form_Load(in));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "既存計算結果の読込");
    vibtest::ExpectRefusedInWords(boxes.Shown()[0].text, picture);
    EXPECT_FALSE(w.ResultValid());
  }
  {
    SCOPED_TRACE("through the open dialog");
    platform::ScriptedMessageBoxes boxes;
    QxResp12 w;
    ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir)));
    platform::ScriptedFileDialogs files;
    files.QueuePath(picture.string());
    w.RunCommand("file.open");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    vibtest::ExpectRefusedInWords(boxes.Shown()[0].text, picture);
    EXPECT_TRUE(w.HasStructure()) << "the structure shown stays";
  }
  {
    SCOPED_TRACE("as the exchange file");
    RespStartupInputs in = resptest::SampleInputs(dir);
    const fs::path exchange = dir.Path() / "ZENK3DVIB.TMP";
    vibtest::WriteBinaryFile(exchange);
    platform::ScriptedMessageBoxes boxes;
    QxResp12 w;
    ASSERT_TRUE(w.Form_Load(in));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    vibtest::ExpectRefusedInWords(boxes.Shown()[0].text, exchange);
    EXPECT_FALSE(w.HasStructure());
  }
}

TEST(RespStartup, ThePlaceAndSizeAndTheNodeGridsWidthsComeFromTheSettingsAndGoBack) {
  testsupport::TempFolder dir("resp_startup_place");
  const std::string file = (dir.Path() / kRespSettingsFileName).string();
  RespSettings s = DefaultRespSettings(dir.Path().string(), 19200, 14400);
  s.Window = {1500, 900, 17250, 12750};
  s.NodeGridWidths = {1005, 1305, 1200, 1200, 1500};
  ASSERT_TRUE(SaveRespSettings(file, s).Ok);
  platform::ScriptedMessageBoxes boxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir)));
  const platform::WindowRect at = platform::OuterPlacement(w, QxResp12::kFrame);
  EXPECT_NEAR(at.Left, 1500, 15);
  EXPECT_NEAR(at.Top, 900, 15);
  EXPECT_NEAR(at.Width, 17250, 15);
  EXPECT_NEAR(at.Height, 12750, 15);
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(w.Results().GridNodeModel.ColWidth(c), s.NodeGridWidths[static_cast<std::size_t>(c)]) << c;
  }
  // Moved, a column widened, ended by "終了(&X)": the file keeps them.
  w.move(300, 120);
  w.Results().GridNodeModel.SetColWidth(2, 1800);
  w.MnuEnd_Click();
  RespSettings back = DefaultRespSettings(dir.Path().string(), 19200, 14400);
  ASSERT_TRUE(ReadRespSettings(file, back));
  EXPECT_NEAR(back.Window[0], 4500, 15);
  EXPECT_NEAR(back.Window[1], 1800, 15);
  EXPECT_NEAR(back.Window[2], 17250, 15);
  EXPECT_EQ(back.NodeGridWidths, (std::array<std::int32_t, 5>{1005, 1305, 1800, 1200, 1500}));
}

TEST(RespStartup, TheTemplateListsShowThePatternNamesAndTheSavedOneIsChosen) {
  testsupport::TempFolder dir("resp_startup_templates");
  testsupport::TempFolder app("resp_startup_templates_app");
  const fs::path t = dir.Path() / "Template";
  fs::create_directories(t);
  textfile::WriteLines((t / "LoadPattern01.csv").string(), {"名称,衝撃", "時間,1", "時間間隔,.01", "x,x", "1,0"});
  textfile::WriteLines((t / "LoadPattern02.csv").string(), {"名称,正弦外力", "時間,2", "時間間隔,.01", "x,x", "1,0"});
  textfile::WriteLines((t / "AccePattern01.csv").string(), {"名称,観測波", "時間,6", "時間間隔,.01", "単位,1", "No"});
  RespSettings s = DefaultRespSettings(dir.Path().string(), 19200, 14400);
  s.LoadPatternName = "正弦外力";
  s.AccePatternName = "もう無い波";
  ASSERT_TRUE(SaveRespSettings((dir.Path() / kRespSettingsFileName).string(), s).Ok);
  RespStartupInputs in = resptest::SampleInputs(dir);
  in.Env.Paths.AppDir = app.Path().string();
  platform::ScriptedMessageBoxes boxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(in));
  RespConditionsPage& c = w.Conditions();
  ASSERT_EQ(c.ComboLoadPattern->count(), 2);
  EXPECT_EQ(c.ComboLoadPattern->itemText(0).toStdString(), "衝撃");
  EXPECT_EQ(c.ComboLoadPattern->currentText().toStdString(), "正弦外力");
  // A name no longer in the folder: the first template.
  EXPECT_EQ(c.ComboAccePattern->currentText().toStdString(), "観測波");
  EXPECT_EQ(c.Read().LoadPatternName, "正弦外力");
  // The Calculate command reads the chosen template's file.
  c.TabPattern->setCurrentIndex(1);
  EXPECT_EQ(fs::path(c.ChosenTemplatePath()).filename(), "LoadPattern02.csv");
}

}  // namespace
}  // namespace vibration
