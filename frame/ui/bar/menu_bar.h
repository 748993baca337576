#pragma once
// The menu bar of the window and its two context menus. Entries carry the
// names of the design as objectName ("MnuFileCmd(0)"); separators are
// entries of their own with the caption "-", as in the design. A menu entry
// that runs a declared command (frame/ui/commands/frame_command_table) runs
// it through the window's command registry; entries of other commands reach
// them through the window.

#include <QObject>
#include <array>

#include "common/commands/command_registry.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace frame {

class CommandBar;
struct CommandState;
struct ViewMenuChecks;

// The menus whose entries the picture handles.
enum class ViewMenuKind : int { ViewSet, AxisG, AxisB, VesDsp, Senzu, ZaiCol, SitenPreset, Dim, ImgCmd, SelectCmd };

// What the menus ask of the window.
class MenuBarHost {
 public:
  virtual void StartClone() = 0;
  virtual void MnuEnd_Click() = 0;
  virtual void mnuconfig_Click(int Index) = 0;
  virtual void SortNode(int axisOrder) = 0;
  virtual void SortElem() = 0;
  virtual void MnuChkData_Click(int Index) = 0;
  virtual void MnuDynaWeb_Click() = 0;
  virtual void MnuJuusinCmd_Click(int Index) = 0;
  virtual void mnuResCopy_Click() = 0;
  virtual void ViewMenu_Click(ViewMenuKind menu, int Index) = 0;
  // The display-group entries of the picture's popup.
  virtual void DisplayGroupCommand(int Index) = 0;

 protected:
  ~MenuBarHost() = default;
};

class MenuBar : public QObject {
 public:
  // Builds the menus on bar; the context menus belong to window. The
  // registry outlives the menus; its commands may be declared later.
  MenuBar(QMenuBar* bar, QWidget* window, CommandBar& commands, MenuBarHost& host, const commands::Registry& registry);

  // File menu: 0 new, 1 open, 2 save, 4 DXF import run their declared
  // commands, 6 starts a clone.
  void MnuFileCmd_Click(int Index);
  void MnuPrintOut_Click();
  void MnuOutPut_Click(int Index);
  void MnuCadOut_Click();
  void MnuExcelOut_Click();
  void MnuDynaCmd_Click(int Index);
  // Tool menu: 1 renumbers the members.
  void MnuToolCmd_Click(int Index);
  void MnuSortMode_Click(int Index);

  // View switches, view presets, the maximum-shape and dimension-line tools
  // and the picture's popup (the view interaction fills these).
  virtual void MnuViewSet_Click(int Index);
  virtual void MnuViewAxisG_Click(int Index);
  virtual void MnuViewAxisB_Click();
  virtual void MnuViewVesDsp_Click(int Index);
  virtual void MnuViewSenzu_Click(int Index);
  virtual void MnuZaiCol_Click(int Index);
  virtual void MnuSitenPreset_Click(int Index);
  virtual void MnuDim_Click(int Index);
  virtual void mnuImgCmd_Click(int Index);
  virtual void mnuGroupCmd_Click(int Index);
  virtual void mnuSelectCmd_Click(int Index);

  // The marks of the view menu as a redraw decided.
  void ApplyViewMenuChecks(const ViewMenuChecks& m);
  // The output, centre-of-gravity and vibration entries as a redraw decided.
  void ApplyCommandState(const CommandState& c);
  // The outputs of the take-off page need no calculation.
  void EnableOutputMenus();
  // The centre of gravity can be shown once it was computed.
  void EnableCentreOfGravityShow(bool enabled);
  // The check mark of a view preset entry.
  void MarkViewPreset(int preset, bool on);
  // The spreadsheet output shown or hidden.
  void ShowExcelMenu(bool visible);
  // The plane build offers no vibration programs and no centre of gravity.
  void HidePlaneBuildCommands();
  // The copy popup of the result grids at the pointer.
  void PopupResultMenu();

  QMenu* MnuFile = nullptr;
  std::array<QAction*, 8> MnuFileCmd{};
  QAction* MnuPrintOut = nullptr;
  QMenu* MnuFileOut = nullptr;
  std::array<QAction*, 6> MnuOutPut{};  // elements 1 to 5
  QAction* MnuCadOut = nullptr;
  QAction* MnuExcelOut = nullptr;
  QAction* mnukubun5 = nullptr;
  QAction* MnuEnd = nullptr;
  QMenu* mnuconfigmnu = nullptr;
  std::array<QAction*, 10> mnuconfig{};
  QMenu* MnuView = nullptr;
  std::array<QAction*, 14> MnuViewSet{};  // 13 opens the MnuViewAxisG submenu
  std::array<QAction*, 5> MnuViewAxisG{};
  QAction* MnuViewAxisB = nullptr;
  QMenu* MnuViewVesDspTop = nullptr;
  std::array<QAction*, 3> MnuViewVesDsp{};
  std::array<QAction*, 4> MnuViewSenzu{};
  std::array<QAction*, 2> MnuZaiCol{};
  QAction* MnuDataRestore = nullptr;
  QAction* MnuBatchClc = nullptr;
  QMenu* MnuSiten = nullptr;
  std::array<QAction*, 12> MnuSitenPreset{};
  QMenu* MnuTool = nullptr;
  std::array<QAction*, 5> MnuToolCmd{};
  std::array<QAction*, 6> MnuSortMode{};
  std::array<QAction*, 7> MnuChkData{};
  std::array<QAction*, 4> MnuAniOut{};
  std::array<QAction*, 8> MnuDim{};
  QMenu* MnuDynaClc = nullptr;
  std::array<QAction*, 4> MnuDynaCmd{};
  QAction* MnuDynaWeb = nullptr;
  QMenu* MnuJuusin = nullptr;
  std::array<QAction*, 2> MnuJuusinCmd{};
  QMenu* mnuPopup = nullptr;
  QAction* mnuResCopy = nullptr;
  QMenu* mnuPopup3 = nullptr;
  std::array<QAction*, 5> mnuImgCmd{};
  std::array<QAction*, 4> mnuGroupCmd{};
  std::array<QAction*, 5> mnuSelectCmd{};

 private:
  CommandBar& commands_;
  MenuBarHost& host_;
  const commands::Registry& registry_;
};

}  // namespace frame
