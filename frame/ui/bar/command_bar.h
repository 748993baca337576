#pragma once
// The command buttons above the tabs: file, undo, calculation and output
// commands, the vibration panel PicDynaBtn that BtnDynaMain opens, and the
// width share of the result pages (FrameDialogWide, shown on wide windows
// only). Each button runs a command declared in
// frame/ui/commands/frame_command_table, which the window binds to it; the
// bar sets the states the redraw and the commands decide.

#include <QObject>
#include <array>

#include "platform/qt/form_kit.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace undo {
struct UndoButtons;
}  // namespace undo

namespace frame {

struct FrameDoc;
struct CommandState;

// What the command bar asks of the window: the layout for the width share.
class CommandBarHost {
 public:
  virtual void ArrangeLayout() = 0;
  virtual void FocusPicture() = 0;

 protected:
  ~CommandBarHost() = default;
};

class CommandBar : public QObject {
 public:
  CommandBar(QWidget* client, platform::FormKit& kit, FrameDoc& doc, CommandBarHost& host);

  // Opens or closes the vibration panel.
  void BtnDynaMain_Click();
  // The width share chosen is kept and the window laid out again.
  void ComboDialogWide_Click();

  // The output and vibration commands and the preview as a redraw decided;
  // previewIcon is the picture BtnPreView then shows.
  void ApplyCommandState(const CommandState& c, const QLabel* previewIcon);
  // UNDO and REDO as the history allows.
  void ShowUndoRedo(const undo::UndoButtons& buttons);
  // The calculation button while a run goes and after it.
  void ShowCalcRunning(bool running);
  // The spreadsheet output shown or hidden.
  void ShowExcelButton(bool visible);
  // The plane build offers no structure adding and no vibration programs.
  void HidePlaneBuildCommands();

  QPushButton* BtnNew = nullptr;
  QPushButton* BtnRead = nullptr;
  QPushButton* BtnSave = nullptr;
  QPushButton* BtnDXFIN = nullptr;
  QPushButton* BtnElemAdd = nullptr;
  std::array<QPushButton*, 2> BtnUndoRedo{};
  QPushButton* BtnClc = nullptr;
  QPushButton* BtnPrintConfig = nullptr;
  QPushButton* BtnPreView = nullptr;
  std::array<QPushButton*, 9> BtnOutPut{};
  QPushButton* BtnDynaMain = nullptr;
  QWidget* PicDynaBtn = nullptr;
  std::array<QPushButton*, 4> BtnDynaCmd{};
  QGroupBox* FrameDialogWide = nullptr;
  QComboBox* ComboDialogWide = nullptr;

 private:
  FrameDoc& doc_;
  CommandBarHost& host_;
};

}  // namespace frame
