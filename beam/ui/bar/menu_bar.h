#pragma once
// The menu bar of the beam window and the right-button menu of the result
// grid (mnupopup2). Which entry stands where is said here, by the
// identifiers of the commands declared in beam/ui/commands/
// beam_command_table; each entry shows its command's caption and runs it.

#include <QObject>

#include "common/commands/command_registry.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace beam {

class MenuBar {
 public:
  MenuBar(QMenuBar* bar, QWidget* window, const commands::Registry& registry);

  // The result grid's menu at the pointer.
  void PopupResultMenu();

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
  QAction* MnuDataRestore = nullptr;
  QMenu* mnupopup2 = nullptr;
  QAction* mnuResCopy = nullptr;
  QAction* mnuHelpNodeConfig = nullptr;
};

}  // namespace beam
