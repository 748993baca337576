#pragma once
// The command buttons along the top of the beam window: New, Open and Save,
// UNDO and REDO, Calculate, the report buttons and the output buttons. Each
// button runs a command declared in beam/ui/commands/beam_command_table,
// which the window binds to it; the bar sets the states the commands
// decide. The report and output commands come with the report and export
// work: their buttons stand in their places, disabled until then.

#include <QObject>
#include <array>

#include "platform/qt/form_kit.h"

class QLabel;
class QPushButton;

namespace undo {
struct UndoButtons;
}  // namespace undo

namespace beam {

class CommandBar : public QObject {
 public:
  CommandBar(QWidget* client, platform::FormKit& kit);

  // UNDO and REDO as the history allows.
  void ShowUndoRedo(const undo::UndoButtons& buttons);
  // BtnClc reads "計算中！" and is disabled while a run goes.
  void ShowCalcRunning(bool running);
  // The spreadsheet output shown or hidden (the option ChkExcelNotDsp).
  void ShowExcelButton(bool visible);
  // BtnPreView takes the picture of PicPreView while the current pattern's
  // results are shown, that of PicPreViewX otherwise (its "picture"
  // property names the picture box).
  void ShowPreviewPicture(bool resultsShown);

  QPushButton* BtnNew = nullptr;
  QPushButton* BtnRead = nullptr;
  QPushButton* BtnSave = nullptr;
  std::array<QPushButton*, 2> BtnUndoRedo{};
  QPushButton* BtnClc = nullptr;
  QPushButton* BtnPrintConfig = nullptr;
  QPushButton* BtnPreView = nullptr;
  QPushButton* BtnPrintOut = nullptr;
  QPushButton* BtnPdfOut = nullptr;
  QPushButton* BtnBmpOut = nullptr;
  QPushButton* BtnCsvOut = nullptr;
  QPushButton* BtnHtmlOut = nullptr;
  QPushButton* BtnDxfOut = nullptr;
  QPushButton* BtnCadOut = nullptr;
  QPushButton* BtnExcelOut = nullptr;
  QPushButton* BtnClipOut = nullptr;
  QLabel* PicPreView = nullptr;
  QLabel* PicPreViewX = nullptr;
};

}  // namespace beam
