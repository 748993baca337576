#include "beam/ui/bar/command_bar.h"

#include <QLabel>
#include <QPushButton>

#include "common/ui/button_pictures.h"
#include "common/ui/commands/command_actions.h"
#include "common/undo/undo_log.h"

namespace beam {

using platform::ControlKind;
using platform::ControlRow;

namespace {

// One row along the top of the window, 60 twips below its edge.
constexpr ControlRow kCommandButtons[] = {
    {"BtnNew", ControlKind::CommandButton, "", {120, 60, 660, 405}, "新規"},
    {"BtnRead", ControlKind::CommandButton, "", {810, 60, 660, 405}, "開く"},
    {"BtnSave", ControlKind::CommandButton, "", {1500, 60, 660, 405}, "保存"},
    {"BtnUndoRedo", ControlKind::CommandButton, "", {2280, 60, 720, 405}, "UNDO", 0},
    {"BtnUndoRedo", ControlKind::CommandButton, "", {3030, 60, 720, 405}, "REDO", 1},
    {"BtnClc", ControlKind::CommandButton, "", {3870, 60, 1380, 405}, commands::kCalcButtonCaption},
    // The preview's button wide enough for its picture beside the caption.
    {"BtnPrintConfig", ControlKind::CommandButton, "", {6450, 60, 690, 405}, "設定&C"},
    {"BtnPreView", ControlKind::CommandButton, "", {7170, 60, 1260, 405}, "ﾌﾟﾚﾋﾞｭｰ"},
    {"BtnPrintOut", ControlKind::CommandButton, "", {8460, 60, 690, 405}, "印刷&P"},
    {"BtnPdfOut", ControlKind::CommandButton, "", {9180, 60, 690, 405}, "PD&F"},
    {"BtnBmpOut", ControlKind::CommandButton, "", {9990, 60, 690, 405}, "&BMP"},
    {"BtnCsvOut", ControlKind::CommandButton, "", {10710, 60, 690, 405}, "CS&V"},
    {"BtnHtmlOut", ControlKind::CommandButton, "", {11430, 60, 750, 405}, "&HTML"},
    {"BtnDxfOut", ControlKind::CommandButton, "", {12210, 60, 690, 405}, "&DXF"},
    {"BtnCadOut", ControlKind::CommandButton, "", {12930, 60, 690, 405}, "C&AD"},
    {"BtnExcelOut", ControlKind::CommandButton, "", {13650, 60, 690, 405}, "E&XL"},
    {"BtnClipOut", ControlKind::CommandButton, "", {14370, 60, 780, 405}, "&COPY"},
    // The hidden pictures BtnPreView takes: the report to preview, and the
    // same crossed out while there is none; held in the gap after BtnClc.
    {"PicPreView", ControlKind::PictureBox, "", {5400, 90, 240, 240}},
    {"PicPreViewX", ControlKind::PictureBox, "", {5730, 90, 240, 240}},
};

}  // namespace

CommandBar::CommandBar(QWidget* client, platform::FormKit& kit) {
  kit.Build(kCommandButtons, client);
  BtnNew = kit.Get<QPushButton>("BtnNew");
  BtnRead = kit.Get<QPushButton>("BtnRead");
  BtnSave = kit.Get<QPushButton>("BtnSave");
  BtnUndoRedo = kit.Array<QPushButton, 2>("BtnUndoRedo");
  BtnClc = kit.Get<QPushButton>("BtnClc");
  BtnPrintConfig = kit.Get<QPushButton>("BtnPrintConfig");
  BtnPreView = kit.Get<QPushButton>("BtnPreView");
  BtnPrintOut = kit.Get<QPushButton>("BtnPrintOut");
  BtnPdfOut = kit.Get<QPushButton>("BtnPdfOut");
  BtnBmpOut = kit.Get<QPushButton>("BtnBmpOut");
  BtnCsvOut = kit.Get<QPushButton>("BtnCsvOut");
  BtnHtmlOut = kit.Get<QPushButton>("BtnHtmlOut");
  BtnDxfOut = kit.Get<QPushButton>("BtnDxfOut");
  BtnCadOut = kit.Get<QPushButton>("BtnCadOut");
  BtnExcelOut = kit.Get<QPushButton>("BtnExcelOut");
  BtnClipOut = kit.Get<QPushButton>("BtnClipOut");
  PicPreView = kit.Get<QLabel>("PicPreView");
  PicPreViewX = kit.Get<QLabel>("PicPreViewX");
  BtnPreView->setIconSize(QSize(14, 14));
  PicPreView->setPixmap(ui::PreviewPicture(true));
  PicPreViewX->setPixmap(ui::PreviewPicture(false));
  PicPreView->hide();
  PicPreViewX->hide();
  BtnPreView->setToolTip("フルプレビューを表示します");
  BtnPrintConfig->setToolTip("計算書の印刷設定を行います。計算実行後はプレビューも表示されここから印刷も可能です。");
  BtnPrintOut->setToolTip("直ちに計算書を印刷します");
  BtnPdfOut->setToolTip("プレビューを表示して計算結果をPDF形式で出力します。");
  // The outputs wait for a calculated pattern (the output commands enable
  // those the program has); until then they are off. The print set-up
  // works without results.
  for (QPushButton* b : {BtnPreView, BtnPrintOut, BtnPdfOut, BtnBmpOut, BtnCsvOut, BtnHtmlOut, BtnDxfOut, BtnCadOut,
                         BtnExcelOut, BtnClipOut}) {
    b->setEnabled(false);
  }
  ShowPreviewPicture(false);
  ShowUndoRedo({});
}

void CommandBar::ShowPreviewPicture(bool resultsShown) {
  // The picture as drawn, also on the disabled button.
  ui::SetButtonPicture(BtnPreView, resultsShown ? PicPreView : PicPreViewX, true);
}

void CommandBar::ShowUndoRedo(const undo::UndoButtons& buttons) {
  BtnUndoRedo[0]->setEnabled(buttons.Undo);
  BtnUndoRedo[1]->setEnabled(buttons.Redo);
}

void CommandBar::ShowCalcRunning(bool running) {
  commands::ShowCalcRunning(BtnClc, running);
}

void CommandBar::ShowExcelButton(bool visible) { BtnExcelOut->setVisible(visible); }

}  // namespace beam
