#pragma once
// The menu bar of the beam window, the right-button menu of the picture
// (mnupopup) and that of the result grid (mnupopup2). Which entry stands
// where is a layout of the suite's menus (common/ui/commands/menu_layout)
// by the identifiers of the commands declared in
// beam/ui/commands/beam_command_table; each entry shows its command's
// caption, runs it and is enabled and marked as its rules say.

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
  // The submenu of the file outputs usable while the current pattern has
  // results (its entries follow their commands' rules).
  void EnableFileOutMenu(bool calculated);
  // The spreadsheet entry shown or hidden with the spreadsheet buttons.
  void ShowExcelMenu(bool visible);

  QMenu* MnuFile = nullptr;
  QAction* MnuNew = nullptr;
  QAction* MnuRead = nullptr;
  QAction* MnuSave = nullptr;
  QAction* mnuClone = nullptr;
  QAction* MnuPrintOut = nullptr;
  QMenu* MnuFileOut = nullptr;
  QAction* MnuPdfOut = nullptr;
  QAction* MnuBmpOut = nullptr;
  QAction* MnuCsvOut = nullptr;
  QAction* MnuHtmlOut = nullptr;
  QAction* MnuDxfOut = nullptr;
  QAction* MnuCadOut = nullptr;
  QAction* MnuExcelOut = nullptr;
  QAction* MnuEnd = nullptr;
  QMenu* MnuConfig = nullptr;
  QAction* MnuClcConfig = nullptr;
  QAction* MnuOptionConfig = nullptr;
  QAction* MnuShortCutKeyConfig = nullptr;
  QAction* MnuResentDspConfig = nullptr;
  QAction* MnuTmpConfig = nullptr;
  QAction* MnuPrintConfig = nullptr;
  QAction* MnuImgConfig = nullptr;
  QAction* MnuDrawConfig = nullptr;
  QAction* MnuLayerConfig = nullptr;
  // The grade file and the section library read again.
  QAction* MnuZairyoConfig = nullptr;
  QAction* MnuVesnorConfig = nullptr;
  QMenu* MnuView = nullptr;
  // MnuViewNodeNo, MnuViewZaiNo, MnuViewLoadImg, MnuViewDistLoadImg,
  // MnuViewMass, MnuViewFlag.
  std::array<QAction*, 6> MnuViewSwitch{};
  QMenu* MnuViewVesDspTop = nullptr;
  std::array<QAction*, 3> MnuViewVesDsp{};
  QMenu* mnupopup = nullptr;
  std::array<QAction*, 3> mnuImgCmd{};
  QAction* MnuDataRestore = nullptr;
  QAction* MnuBatch = nullptr;
  QMenu* mnupopup2 = nullptr;
  QAction* mnuResCopy = nullptr;
  QAction* mnuHelpNodeConfig = nullptr;
};

}  // namespace beam
