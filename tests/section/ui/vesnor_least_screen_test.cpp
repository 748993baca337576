// The section program on the least screen its windows are laid out for
// (1280 x 720, a window manager's frame round every window): the main
// window at its least size with a result shown, every page of it, and
// every dialog it opens, each whole with its frame and every control whole
// inside what holds it (計算実行 inside its page).

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "section/ui/main_window.h"
#include "section/ui/dialogs/radius_dialog.h"
#include "section/ui/panels/calc_pages.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/startup_chooser_steps.h"
#include "tests/support/whole_on_least_screen.h"

namespace section {
namespace {

class VesnorLeastScreen : public VesnorWindowTest {};

TEST_F(VesnorLeastScreen, TheWindowAtItsLeastSizeAndEveryDialogStandWhole) {
  testsupport::Watch watch;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  // The start-up chooser of a start without a file, then the sample.
  doc_ = std::make_unique<SectionDoc>();
  window_ = std::make_unique<Vesnor12>(*doc_);
  dialogs.Queue(watch.Answer(testsupport::PressStartButton(3)));
  ASSERT_TRUE(W().Form_Load(Inputs()));
  Start(StageSample("sample_box.ZC12"));
  W().Calc().TabClc->setCurrentIndex(1);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  ASSERT_TRUE(D().Model.Result.Valid);
  EXPECT_TRUE(testsupport::WholeAtLeastSize(W()));
  // The calculation button stands on the first page, its lowest control.
  W().Tab1->setCurrentIndex(0);
  EXPECT_TRUE(W().Calc().BtnClc->isVisible());

  D().Session.Paths.CadName = "テスト用CAD";
  D().Session.Paths.CadExe = "/usr/bin/true";
  W().ReDraw();
  const std::vector<const char*> commands = {"edit.build_up",    "output.register",     "output.preview",
                                             "output.print_settings", "output.pdf",   "settings.calculation",
                                             "settings.image",   "settings.layers",     "output.cad",
                                             "output.dxf"};
  for (const char* command : commands) {
    dialogs.Queue(watch.Answer(watch.PreviewTour(dialogs)));
    W().RunCommand(command);
    EXPECT_EQ(dialogs.PendingActions(), 0u) << command;
  }
  // The grid's two explanations on the mesh page.
  for (const char* help : {"BtnGridHelp", "BtnGtTypeHelp"}) {
    dialogs.Queue(watch.Answer());
    W().Tab1->setCurrentIndex(1);
    W().Get<QPushButton>(help)->click();
    EXPECT_EQ(dialogs.PendingActions(), 0u) << help;
  }
  // The layer question of a drawing's import.
  const std::string drawing = Data("line.dxf").string();
  textfile::WriteTextFile(drawing,
                          "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n  8\r\nPLATE\r\n 10\r\n0\r\n 20\r\n0\r\n"
                          " 11\r\n100\r\n 21\r\n0\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
  platform::ScriptedFileDialogs files;
  files.QueuePath(drawing);
  dialogs.Queue(watch.Answer());
  W().RunCommand("file.dxf_import");
  EXPECT_EQ(dialogs.PendingActions(), 0u) << "file.dxf_import";
  // The radius question of a fillet or a radius change over the window.
  dialogs.Queue(watch.Answer());
  EXPECT_FALSE(AskRadius({25, 10, true}, &W()).has_value());
  // The preview's full preview after the print and PDF settings, and the
  // printer's dialog of the print settings.
  EXPECT_EQ(watch.Seen(), (std::vector<std::string>{"スタートアップ", "ビルドアップ材形状作成", "断面データ登録", "プレビュー",
                                                    "印刷設定", "Print", "プレビュー", "ＰＤＦ出力設定", "プレビュー",
                                                    "計算条件・単位設定", "イメージ表示設定", "CAD・DXF出力設定", "ＣＡＤ作図",
                                                    "ＤＸＦ出力", "グリッドとメッシュ", "特異点タイプ", "DXF形状データを取り込む",
                                                    RadiusDialogCaption({25, 10, true})}));
}

}  // namespace
}  // namespace section
