#pragma once
// The node result page of TabPost (変位・反力): the largest displacements,
// the node grid of displacements and reactions, the total mass, and the
// frame of joint forces below the grid while the model has joints.

#include <array>

#include "frame/ui/results/result_page.h"

class QCheckBox;
class QGroupBox;
class QLabel;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class NodeResultPage : public ResultPage {
 public:
  NodeResultPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, ResultHost& host);

  // Highlight boxes: the grid's selection shows always while ticked, only
  // with the focus while clear; the node and joint boxes exclude each other.
  void ChkNodeImg_Click();
  void ChkSetuLoadImg_Click();
  // Grid clicks record the row's node; with the page's highlight box ticked
  // they select the row.
  void GridNode_Click();
  void GridSetuLoad_Click();

  // The largest displacements of the results filled last.
  void ShowMaxima();
  // The total mass of the last redraw that drew.
  void ShowTotalMass();
  void ShowStoredSwitches();

  std::array<QLabel*, 4> LblDeltaMax{};
  QCheckBox* ChkNodeImg = nullptr;
  QLabel* LblJuryo = nullptr;  // total mass in kg of the last run, as the result picture shows it
  // The titles beside LblDeltaMax(0..3), with the units of the values.
  std::array<QLabel*, 4> DeltaMaxTitles() const { return deltaMaxTitles_; }
  platform::FlexGrid* GridNode = nullptr;
  QGroupBox* FrmSetuLoad = nullptr;
  QCheckBox* ChkSetuLoadImg = nullptr;
  platform::FlexGrid* GridSetuLoad = nullptr;

 private:
  std::array<QLabel*, 4> deltaMaxTitles_{};
};

}  // namespace frame
