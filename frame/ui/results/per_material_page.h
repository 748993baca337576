#pragma once
// The per-material page of TabPost (材料別詳細): the material chosen, its
// header, the maxima of bending and of shear on the two pages of SSTab2,
// and the member-force grid of its members.

#include <array>
#include <string>
#include <vector>

#include "frame/ui/results/result_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class PerMaterialPage : public ResultPage {
 public:
  PerMaterialPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, ResultHost& host);

  // The chosen material's grid, header and maxima; its member selection
  // is forgotten.
  virtual void ComboZaiBetu_Click();
  void ChkForce3Img_Click();
  void ChkZaiBetuImg_Click();
  void GridForce3_Click();
  // Row jump, as on the member-force page.
  void SelGridForce3Row(int elem);
  // The member number under a maximum; its diagram is the one the picture
  // shows.
  void LblZaiBetuEno_Click(int Index);

  // The materials in use, the first chosen quietly.
  void ShowMaterials(const std::vector<std::string>& materials);
  // No material listed or chosen: the grid holds its header row and the
  // maxima and captions are empty.
  void ShowNoMaterial();
  void ShowStoredSwitches();

  QComboBox* ComboZaiBetu = nullptr;
  // Maxima 0..11 (bending on the first page of SSTab2, shear on the
  // second) and the material header 12..17.
  std::array<QLabel*, 18> LblZaiBetu{};
  QTabWidget* SSTab2 = nullptr;
  std::array<QLabel*, 12> LblZaiBetuEno{};
  // Titles of the moment, stress, force and shear-stress maxima about Y (0)
  // and Z (1).
  std::array<QLabel*, 2> LblZaiBetuMMaxTan{};
  std::array<QLabel*, 2> LblZaiBetuSMaxTan{};
  std::array<QLabel*, 2> LblZaiBetuSFMaxTan{};
  std::array<QLabel*, 2> LblZaiBetuSSFMaxTan{};
  QCheckBox* ChkForce3Img = nullptr;
  QCheckBox* ChkZaiBetuImg = nullptr;
  platform::FlexGrid* GridForce3 = nullptr;

 private:
  void ShowMaterialLabels();

  // Titles of the maxima 0..11 (the named title labels and the four fixed
  // safety-factor captions).
  std::array<QLabel*, 12> zaiBetuTitles_{};
};

}  // namespace frame
