#pragma once
// The menu bar of the beam window, the right-button menu of the picture
// (mnupopup) and that of the result grid (mnupopup2). Which entry stands where is said here, by the
// identifiers of the commands declared in beam/ui/commands/
// beam_command_table; each entry shows its command's caption and runs it.

#include <QObject>
#include <array>

#include "common/commands/command_registry.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace beam {

class MenuBar {
 public:
  MenuBar(QMenuBar* bar, QWidget* window, const commands::Registry& registry);

  // The result grid's and the picture's menus at the pointer.
  void PopupResultMenu();
  void PopupPictureMenu();
  // The view menu's check marks: the six switches (node numbers, material
  // numbers, point loads, distributed loads, masses, flags) and the
  // section figures' display 0..2.
  void ShowViewChecks(const std::array<bool, 6>& switches, int sectionDisplay);

  QMenu* MnuFile = nullptr;
  QAction* MnuNew = nullptr;
  QAction* MnuRead = nullptr;
  QAction* MnuSave = nullptr;
  QAction* mnuClone = nullptr;
  QAction* MnuEnd = nullptr;
  QMenu* MnuConfig = nullptr;
  QAction* MnuClcConfig = nullptr;
  QAction* MnuOptionConfig = nullptr;
  QAction* MnuShortCutKeyConfig = nullptr;
  QAction* MnuResentDspConfig = nullptr;
  QAction* MnuTmpConfig = nullptr;
  QAction* MnuImgConfig = nullptr;
  QAction* MnuDrawConfig = nullptr;
  QMenu* MnuView = nullptr;
  // MnuViewNodeNo, MnuViewZaiNo, MnuViewLoadImg, MnuViewDistLoadImg,
  // MnuViewMass, MnuViewFlag.
  std::array<QAction*, 6> MnuViewSwitch{};
  QMenu* MnuViewVesDspTop = nullptr;
  std::array<QAction*, 3> MnuViewVesDsp{};
  QMenu* mnupopup = nullptr;
  std::array<QAction*, 3> mnuImgCmd{};
  QAction* MnuDataRestore = nullptr;
  QMenu* mnupopup2 = nullptr;
  QAction* mnuResCopy = nullptr;
  QAction* mnuHelpNodeConfig = nullptr;
};

}  // namespace beam
