#pragma once
// The member-force page of TabPost (ﾓｰﾒﾝﾄ･応力･座屈): the maxima of moments,
// stresses and safety factors with their members, the member-force grid,
// and the column-width templates that show when the page is wide enough.

#include <array>

#include "frame/ui/results/result_page.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

struct TemplateLists;

class ForceResultPage : public ResultPage {
 public:
  ForceResultPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, ResultHost& host);

  void ChkForceImg_Click();
  // The grid changes between two rows per member and one row per segment
  // point; the plane view copies the new rows and the selected member's rows
  // are selected again.
  void ChkShousai_Click();
  // A click records the row's member; with the highlight box ticked it
  // selects the member's block of rows.
  virtual void GridForce_Click();
  // Row jump: ticks the highlight box, makes the member's first row current
  // and top, and runs the grid's click. A member 0 or below does nothing.
  void SelGridForceRow(int elem);
  // The member number under a maximum.
  void LblMaxResultENo_Click(int Index);

  // The maxima and their titles of the results filled last.
  void ShowMaxima();
  // The column-width templates' titles and which can be read.
  void ShowColumnTemplates(const TemplateLists& templates);
  // Saves the grid's widths as template Index + 1 under its title.
  void BtnTplResColSave_Click(int Index);
  // Puts the widths of template Index + 1 into the grid.
  void OptResColRead_Click(int Index);
  void ShowStoredSwitches();

  // Titles of the moment, stress, force and shear-stress maxima.
  QLabel* LblMMaxTan = nullptr;
  QLabel* LblSMaxTan = nullptr;
  QLabel* LblSFMaxTan = nullptr;
  QLabel* LblSSFMaxTan = nullptr;
  std::array<QLabel*, 6> LblMaxResult{};
  std::array<QLabel*, 6> LblMaxResultENo{};
  QCheckBox* ChkForceImg = nullptr;
  QCheckBox* ChkShousai = nullptr;
  platform::FlexGrid* GridForce = nullptr;
  // Frame1(9), the column-width templates; Frame1(0) stands on the element
  // page.
  std::array<QGroupBox*, 10> Frame1{};
  std::array<QRadioButton*, 10> OptResColRead{};
  std::array<QLineEdit*, 10> TxtTplResColCom{};
  std::array<QPushButton*, 10> BtnTplResColSave{};
};

}  // namespace frame
