#pragma once
// The detail page of TabPost (個別要素･通り別): TabShosai with the page of
// one member (its node and member-force grids) and the page of one frame
// plane through a node.

#include <array>
#include <string>
#include <vector>

#include "frame/ui/page_numbers.h"
#include "frame/ui/results/result_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class DetailPage : public ResultPage {
 public:
  // Pages of TabShosai.
  static constexpr int kOneElementPage = detail_page::kOneElementPage;
  static constexpr int kGridLinePage = detail_page::kGridLinePage;

  DetailPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, ResultHost& host);

  void TabShosai_Click(int PreviousTab);
  // The member chosen in ComboShosai, in the detail grids.
  virtual void Dsp_Grid_Shosai();
  // The frame plane through the node chosen, on the face chosen; redraws
  // when the plane changed.
  virtual void SelToriPlane();
  void ComboShosai_Click();
  void ComboToriNode_Click();
  void OptToriDspSide_Click(int Index);
  void ChkShosaiImg_Click();

  // The member number ComboShosai shows, as the runtime reads it.
  int ShownElement() const;
  // The detail views start again from nothing: the member and node lists of
  // the model with no entry chosen, no member shown.
  void StartAgain(int elemCount, int nodeCount);
  // The same with the lists given (the members and nodes a display group
  // lets through).
  void StartAgain(const std::vector<std::string>& elems, const std::vector<std::string>& nodes);
  // The member and node lists of a model read with its results, the first
  // entries chosen quietly.
  void ShowLists(int elemCount, int nodeCount);

  QTabWidget* TabShosai = nullptr;
  QComboBox* ComboShosai = nullptr;
  QCheckBox* ChkShosaiImg = nullptr;
  std::array<QLabel*, 4> LblShosai{};
  QComboBox* ComboToriNode = nullptr;
  std::array<QRadioButton*, 3> OptToriDspSide{};
  platform::FlexGrid* GridNode2 = nullptr;
  platform::FlexGrid* GridForce2 = nullptr;

 private:
  int ToriDspSide() const;
};

}  // namespace frame
