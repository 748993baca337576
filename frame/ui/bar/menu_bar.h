#pragma once
// The menu bar of the window and its two context menus: which entries
// stand where, as a layout of the suite's menus (common/ui/commands/
// menu_layout) by the identifiers of the commands declared in
// frame/ui/commands/frame_command_table. Entries carry the names of the
// design as objectName ("MnuFileCmd(0)"), separators among them; every
// other entry runs its command, shows its caption and is enabled and marked
// by its rules; the submenus' own states are set here.

#include <QObject>
#include <array>

#include "common/commands/command_registry.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace frame {


// The menus whose entries the picture handles (PicturePane::ViewMenu_Click).
enum class ViewMenuKind : int { ViewSet, AxisG, AxisB, VesDsp, Senzu, SitenPreset, Dim, ImgCmd };

class MenuBar : public QObject {
 public:
  // Builds the menus on bar; the context menus belong to window. Every
  // entry but the separators and the submenus is a declared command of the
  // registry, which outlives the menus: the entry shows its caption and
  // runs it.
  MenuBar(QMenuBar* bar, QWidget* window, const commands::Registry& registry);

  // The submenu of the file outputs (its entries follow their commands'
  // rules): enabled with results, and on the take-off page, whose outputs
  // need no calculation.
  void EnableFileOutMenu(bool enabled);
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
};

}  // namespace frame
