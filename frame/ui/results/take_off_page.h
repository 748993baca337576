#pragma once
// The take-off page of TabMain (材料集計): the quantity take-off of the
// members by material, in the grouping, units and digits chosen.

#include <array>

#include "frame/ui/results/result_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class TakeOffPage : public ResultPage {
 public:
  TakeOffPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, ResultHost& host);

  // Asks whether to go on when members have no material.
  virtual void ChkShuukeiData();
  // The take-off in the units and grouping the page's controls show; the
  // digits box keeps what the user typed.
  virtual void DspShuukeiGrid();
  void ChkSumSoukei_Click();
  void ComboSumJuryo_Click();
  void ComboSumLen_Click();
  void OptShuukei_Click(int Index);
  void TxtSumYuko_Change();

  // The grouping, units and digits the settings keep.
  void ShowStoredSettings();

  std::array<QRadioButton*, 3> OptShuukei{};
  QCheckBox* ChkSumSoukei = nullptr;
  QComboBox* ComboSumLen = nullptr;
  QComboBox* ComboSumJuryo = nullptr;
  QLineEdit* TxtSumYuko = nullptr;
  platform::FlexGrid* GridShuukei = nullptr;
};

}  // namespace frame
