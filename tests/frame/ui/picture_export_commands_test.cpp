// The BMP, DXF and CAD output buttons of the main window, driven headless
// with scripted dialogs over real files.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <string>

#include "common/env/cad_program.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/picture/picture_pane.h"
#include "frame/ui/settings/bmp_size_dialog.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "platform/qt/qimage_canvas.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

// BtnOutPut_Click takes these numbers to choose which output runs.
constexpr int kBmp = 2, kDxf = 5, kCad = 6;

// The sample is open with its current load pattern named. Each test sets up its scripted dialogs,
// message boxes, desktop or process start before calling BtnOutPut_Click, because the command asks
// its questions while that call runs.
class PictureExportCommands : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithSample("sample.ZS12"));
    // The pattern name goes into the proposed file name in parentheses: sample.ZS12 with LC1 gives
    // "sample(LC1)".
    doc_->Model.Model.Patterns.Rec[doc_->Model.Model.Patterns.Current].Name = "LC1";
  }

  // Builds the path only; a folder below data that a test needs has to be created by the test.
  std::string Data(const std::string& name) const { return (root_ / "data" / name).string(); }

  // The bitmap size dialog answered with a size in pixels.
  static platform::ScriptedModalDialogs::Action PixelSize(int w, int h) {
    // The sizes are captured by value because the action runs later, when the dialog opens. The
    // cast is unchecked, so this action may be queued only where the next modal dialog is
    // BmpSizeSet.
    return [w, h](QDialog& d) {
      auto& size = static_cast<BmpSizeSet&>(d);
      size.OptBmpMode[1]->click();
      size.TxtW->setText(QString::number(w));
      size.TxtH->setText(QString::number(h));
      size.BtnOK->click();
    };
  }
};

// Compares the exported bitmap pixel by pixel with a reference drawn through RunModelViewPass, so
// the export has to follow the same view, font and size rather than scale up the window's picture.
TEST_F(PictureExportCommands, BitmapIsTheViewRenderedOffScreenAtTheChosenSize) {
  const int windowWidth = window_->Picture().Pic1->Canvas().WidthPixels();
  // The same view rendered off the screen at 3000 × 2000.
  platform::QImageCanvas reference(3000, 2000);
  // Text is part of the compared pixels, so the reference needs the font of the window's canvas.
  reference.SetFont(window_->Picture().Pic1->Canvas().Font());
  DrawInputs in = window_->Picture().PictureInputs();
  // PictureInputs describes the picture at its size in the window. At 15 twips a pixel, 3000
  // pixels are 45 000 twips and 2000 are 30 000.
  in.PicWidthTwips = 3000 * 15;
  in.PicHeightTwips = 2000 * 15;
  ASSERT_EQ(RunModelViewPass(reference, doc_->Model, doc_->Session, doc_->View, in).Status, PassStatus::Drawn);
  const QImage expected = reference.Image().convertToFormat(QImage::Format_RGB32);
  // The reference pass was handed the window's own doc_->View, so the window draws itself once
  // more before the export starts.
  window_->Picture().Dsp_Pic();

  // The chosen name differs from the proposed "sample(LC1)", so the later checks can tell which of
  // the two the command kept.
  const std::string path = Data("out/frame(LC1).bmp");
  std::filesystem::create_directories(root_ / "data" / "out");
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedModalDialogs dialogs;
  // The answers are used in the order of the command: the path, the size, then Yes to opening the
  // finished file.
  dialogs.Queue(PixelSize(3000, 2000));
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  platform::ScriptedDesktop desktop;
  window_->Outputs().BtnOutPut_Click(kBmp);

  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "BMP出力");
  EXPECT_EQ(boxes.Shown()[0].text, path + " に出力が完了しました．ファイルを開きますか？");
  EXPECT_EQ(desktop.Opened(), std::vector<std::string>{path});
  EXPECT_EQ(files.Requests().at(0).fileName, "sample(LC1)");
  // The folder of the chosen path is remembered in the settings for bitmaps.
  EXPECT_EQ(doc_->Session.Settings.Folders.BmpDir, (root_ / "data" / "out").string());
  const QImage written(QString::fromStdString(path));
  ASSERT_FALSE(written.isNull());
  EXPECT_EQ(written.size(), QSize(3000, 2000));
  // QImage's comparison also looks at the pixel format, so both sides are brought to RGB32 first.
  EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == expected);
  // The window keeps its size, and the next export proposes the base name.
  EXPECT_EQ(window_->Picture().Pic1->Canvas().WidthPixels(), windowWidth);
  // "frame(LC1).bmp" leaves "frame": the extension and the pattern in parentheses are dropped.
  EXPECT_EQ(window_->Outputs().OutputName(), "frame");
}

TEST_F(PictureExportCommands, BitmapSizeOutOfBoundsWritesNothing) {
  const std::string path = Data("big.bmp");
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& d) {
    auto& size = static_cast<BmpSizeSet&>(d);
    // Mode 0 reads the fields as millimetres: 3000 × 56.7 / 15 gives the 11 340 pixels below.
    size.OptBmpMode[0]->click();
    size.TxtW->setText("3000");  // 11 340 pixels
    size.TxtH->setText("10");
    size.BtnOK->click();  // refused with a message; the dialog stays open
    EXPECT_TRUE(size.Result == std::nullopt);
    // The refused OK leaves the modal dialog running, so the script has to cancel it for the
    // command to return.
    size.BtnCancel->click();
  });
  platform::ScriptedMessageBoxes boxes;
  window_->Outputs().BtnOutPut_Click(kBmp);
  EXPECT_FALSE(std::filesystem::exists(path));
  // The single message is the refusal of the size; cancelling afterwards adds none.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
}

// A fresh installation keeps no bitmap size: the dialog opens on the
// initial values the program folder ships (150 x 100 mm) and the first
// export is written at that size, 56.7 twips a millimetre.
TEST_F(PictureExportCommands, TheFirstBitmapOfAFreshInstallationTakesTheShippedSize) {
  // This has to happen before the dialog opens and reads its initial values. copy_file throws if
  // the target already exists.
  std::filesystem::copy_file(testsupport::ProgramDir() + "/Template/Tpl3dBmpSet00.csv",
                             root_ / "Template" / "Tpl3dBmpSet00.csv");
  // Guards the premise: with a size already kept in the settings, the test would not show where
  // the initial values come from.
  ASSERT_EQ(doc_->Session.Settings.BmpSizeSet.WidthMm, 0);
  ASSERT_EQ(doc_->Session.Settings.BmpSizeSet.TxtW, 0);
  const std::string path = Data("first.bmp");
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& d) {
    auto& size = static_cast<BmpSizeSet&>(d);
    EXPECT_EQ(size.TxtW->text().toStdString(), "150");
    EXPECT_EQ(size.TxtH->text().toStdString(), "100");
    size.BtnOK->click();
    // If OK were refused, the dialog would stay open; cancelling lets the test fail on its checks
    // instead of waiting.
    if (!size.Result) size.BtnCancel->click();
  });
  platform::ScriptedMessageBoxes boxes;
  // No scripted desktop is set up here, so the offer to open the file is declined.
  boxes.QueueAnswer(platform::MsgAnswer::No);
  window_->Outputs().BtnOutPut_Click(kBmp);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "BMP出力");
  const QImage written(QString::fromStdString(path));
  ASSERT_FALSE(written.isNull());
  // 150 × 56.7 / 15 = 567 pixels wide and 100 × 56.7 / 15 = 378 high.
  EXPECT_EQ(written.size(), QSize(567, 378));
}

TEST_F(PictureExportCommands, CancelledSizeDialogWritesNothingAndSaysNothing) {
  platform::ScriptedFileDialogs files;
  files.QueuePath(Data("frame(LC1).bmp"));
  platform::ScriptedModalDialogs dialogs;  // nothing queued: cancelled
  platform::ScriptedMessageBoxes boxes;
  window_->Outputs().BtnOutPut_Click(kBmp);
  EXPECT_FALSE(std::filesystem::exists(Data("frame(LC1).bmp")));
  EXPECT_TRUE(boxes.Shown().empty());
  // The base name comes from the path already chosen, even though the size dialog was cancelled
  // after it.
  EXPECT_EQ(window_->Outputs().OutputName(), "frame");
}

TEST_F(PictureExportCommands, DxfIsWrittenAndReported) {
  const std::string path = Data("frame(LC1).dxf");
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedMessageBoxes boxes;
  window_->Outputs().BtnOutPut_Click(kDxf);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "DXF出力");
  // Unlike the bitmap's message this one asks nothing, so no answer is queued.
  EXPECT_EQ(boxes.Shown()[0].text, path + " に出力が完了しました．");
  EXPECT_TRUE(std::filesystem::file_size(path) > 0);
  EXPECT_EQ(files.Requests().at(0).title, "DXF形式で保存");
  EXPECT_EQ(window_->Outputs().OutputName(), "frame");

  // A folder that cannot be written: the failure message, no file.
  const std::string missing = Data("no/such/folder/x.dxf");
  // The same scripted file dialog serves the second export; clearing the boxes makes the count
  // below cover that export alone.
  files.QueuePath(missing);
  boxes.Clear();
  window_->Outputs().BtnOutPut_Click(kDxf);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "DXFファイルの出力に失敗しました．");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
}

TEST_F(PictureExportCommands, CadWithoutAProgramWritesNothing) {
  doc_->Session.Paths.CadName.clear();
  doc_->Session.Paths.CadExe.clear();
  const std::filesystem::path drawing = std::filesystem::path(doc_->Session.Paths.WorkDir) / "PLOTWAY.DAT";
  // A drawing left in the work folder would spoil the check below; remove does nothing when there
  // is no such file.
  std::filesystem::remove(drawing);
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedProcessStart starts;
  window_->Outputs().BtnOutPut_Click(kCad);
  EXPECT_FALSE(std::filesystem::exists(drawing));
  EXPECT_TRUE(starts.Requests().empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
}

TEST_F(PictureExportCommands, CadWritesTheDrawingFileAndStartsTheProgram) {
  doc_->Session.Paths.CadName = "テストCAD";
  doc_->Session.Paths.CadExe = "testcad";
  const std::filesystem::path drawing = std::filesystem::path(doc_->Session.Paths.WorkDir) / "PLOTWAY.DAT";
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedProcessStart starts;
  // Cancel in the question: nothing written.
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  window_->Outputs().BtnOutPut_Click(kCad);
  EXPECT_FALSE(std::filesystem::exists(drawing));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  // The question names the CAD program and its resolved path, so the user sees what will be
  // started.
  EXPECT_EQ(boxes.Shown()[0].text, "テストCADに作図します．\r\nCADプログラム(" + env::CadProgramPath(doc_->Session.Paths) + ")");

  boxes.Clear();
  // No answer is queued this time, and the scripted question then lets the output go ahead.
  window_->Outputs().BtnOutPut_Click(kCad);
  EXPECT_TRUE(std::filesystem::exists(drawing));
  ASSERT_EQ(starts.Requests().size(), 1u);
  // The bare name "testcad" is resolved against the work folder.
  EXPECT_EQ(starts.Requests()[0].program, (std::filesystem::path(doc_->Session.Paths.WorkDir) / "testcad").string());
  EXPECT_TRUE(starts.Requests()[0].args.empty());
  EXPECT_EQ(boxes.Shown().size(), 1u);  // the question only

  // A program that does not start: the failure message.
  starts.FailWith("not found");
  boxes.Clear();
  window_->Outputs().BtnOutPut_Click(kCad);
  // The question comes first and the failure second, hence index 1 below.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].title, "テストCAD作図");
  EXPECT_EQ(boxes.Shown()[1].text, "テストCAD作図に失敗しました．");
}

}  // namespace
}  // namespace frame
