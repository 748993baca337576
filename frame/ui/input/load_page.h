#pragma once
// The load-pattern page of TabPre (荷重パターン条件): the pattern list, the
// accelerations of the self weight, the basis of inclined distributed
// loads, and TabLoad with the grids of point, distributed, moment and
// trapezoid loads.

#include <array>
#include <string>
#include <vector>

#include "frame/ui/input/input_page.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class LoadPage : public InputPage {
 public:
  LoadPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);

  // Leaving the page commits the four load editors.
  void Leave() override;
  // The trapezoid lists offer the nodes and select none.
  void Show() override;

  // The row editors of the load grids: Mode 1 opens, 0 writes back and
  // hides (the input tables fill these).
  virtual void Set_Txt_LoadF(int Mode);
  virtual void Set_Txt_LoadD(int Mode);
  virtual void Set_Txt_LoadM(int Mode);
  virtual void Set_Txt_LoadTD(int Mode);
  // The length basis of distributed loads on inclined members (0
  // 基準軸投影長, 1 実長) of the current pattern.
  void OptDistLoadMode_Click(int Index);

  // The pattern list of a model that was read, with the current pattern's
  // accelerations and load basis.
  void ShowPatterns();
  // The list entry of the current pattern.
  void ShowCurrentPattern();
  // The accelerations of the self weight as the calculation settings keep
  // them.
  void ShowSelfWeight();
  // The stored basis of inclined distributed loads.
  void ShowStoredBasis();
  // The pattern list as start-up fills it.
  void ShowPatternList(const std::vector<std::string>& items);
  // The numbers in the acceleration boxes GX, GY, GZ.
  std::array<double, 3> SelfWeightFactors() const;

  QComboBox* ComboPLoadScroll = nullptr;
  QLineEdit* TxtGX = nullptr;
  QLineEdit* TxtGY = nullptr;
  QLineEdit* TxtGZ = nullptr;
  std::array<QRadioButton*, 2> OptDistLoadMode{};
  QTabWidget* TabLoad = nullptr;
  platform::FlexGrid* GridLoadF = nullptr;
  platform::FlexGrid* GridLoadD = nullptr;
  platform::FlexGrid* GridLoadM = nullptr;
  platform::FlexGrid* GridLoadTD = nullptr;
  QComboBox* ComboTDStNo = nullptr;
  QComboBox* ComboTDEndNo = nullptr;
};

}  // namespace frame
