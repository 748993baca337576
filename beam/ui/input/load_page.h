#pragma once
// Page 2 of TabMain, the load patterns: the pattern list ComboPLoad with
// its counter LblPLoadNo and the navigation buttons BtnScrollPLoad(0..5), the header of the current
// pattern (TxtPLoadName, TxtPLoadCom(0..2), TxtGV, ChkPloadSafeRateID), the
// point-load grid GridLoad with its row editor (TxtLoadF, TxtLoadM), the
// distributed-load grid GridLoadTD with its row editor (ComboTDStNo,
// ComboTDEndNo, TxtLoadTDSt, TxtLoadTDEnd) and its commands BtnLoadTDCmd,
// the clear buttons BtnLoadClr, the copy and paste of the 50 patterns and
// the pattern-name templates.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "beam/input/grid_rows.h"
#include "beam/ui/input/input_page.h"
#include "common/ui/grid_edit/grid_row_editor.h"
#include "platform/core/flex_grid_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace beam {

class LoadPage : public InputPage {
 public:
  LoadPage(QWidget* page, platform::FormKit& kit, BeamDoc& doc, InputHost& host);
  ~LoadPage() override;

  // The pattern list and the header of the current pattern from the model.
  void ShowPatternHeader();
  void FocusPatternName();
  // Both row editors committed and closed.
  void CloseEditors();

  void ComboPLoad_Click();
  // The pattern switch to a pattern 1..50 (another number only shows the
  // header again).
  void GoToPattern(int pattern);
  void BtnScrollPLoad_Click(int Index);
  void TxtPLoadName_Change();
  // A key the name box refuses (a file-name or field separator) is dropped
  // with a beep; true when it was.
  bool TxtPLoadName_KeyPress(int KeyAscii);
  void TxtPLoadCom_Change(int Index);
  void TxtGV_Change();
  void ChkPloadSafeRateID_Click();
  void BtnLoadTDCmd_Click(int Index);
  void BtnLoadClr_Click(int Index);
  void BtnClipCopy_Click();
  void BtnClipPaste_Click();
  // BtnTplRead(1): the pattern names, comments, gravity factors and
  // safety classes from a name template (BtnTplRead(0) is the material
  // page's).
  void BtnTplRead_Click(int Index);
  // 0: the current pattern combined from others (PLoadCopy); 1: a range of
  // patterns copied onto others (PLoadCopy2).
  void BtnPLoadCopy_Click(int Index);

  platform::FlexGridModel LoadModel{"GridLoad"};
  platform::FlexGridModel TrapModel{"GridLoadTD"};
  platform::FlexGrid* GridLoad = nullptr;
  platform::FlexGrid* GridLoadTD = nullptr;
  QComboBox* ComboPLoad = nullptr;
  QLabel* LblPLoadNo = nullptr;  // "n/50"
  std::array<QPushButton*, 6> BtnScrollPLoad{};
  QLineEdit* TxtPLoadName = nullptr;
  std::array<QLineEdit*, 3> TxtPLoadCom{};
  QLineEdit* TxtGV = nullptr;
  QCheckBox* ChkPloadSafeRateID = nullptr;
  QLineEdit* TxtLoadF = nullptr;
  QLineEdit* TxtLoadM = nullptr;
  QComboBox* ComboTDStNo = nullptr;
  QComboBox* ComboTDEndNo = nullptr;
  QLineEdit* TxtLoadTDSt = nullptr;
  QLineEdit* TxtLoadTDEnd = nullptr;
  std::array<QPushButton*, 3> BtnLoadTDCmd{};
  std::array<QPushButton*, 2> BtnLoadClr{};
  std::array<QPushButton*, 2> BtnPLoadCopy{};
  grid_edit::GridRowEditor& PointEditor() { return *pointEditor_; }
  grid_edit::GridRowEditor& TrapEditor() { return *trapEditor_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One undo entry of a header edit or a pattern switch; a full history
  // loses the entry, not the change.
  void Record(UndoKind kind, int index, const std::string& before, const std::string& after);
  // A header edit refused: the box shows the stored text again.
  void Refuse(QLineEdit* box, const std::string& stored, const std::string& what);

  PointLoadRows pointRows_;
  TrapLoadRows trapRows_;
  std::unique_ptr<grid_edit::GridRowEditor> pointEditor_;
  std::unique_ptr<grid_edit::GridRowEditor> trapEditor_;
  bool showing_ = false;  // the header is being filled from the model
};

}  // namespace beam
