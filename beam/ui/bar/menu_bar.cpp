#include "beam/ui/bar/menu_bar.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

#include "common/ui/commands/command_actions.h"

namespace beam {

namespace {

void Separator(QMenu* menu, const QString& name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(name);
}

QMenu* TopMenu(QMenuBar* bar, const QString& name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

}  // namespace

MenuBar::MenuBar(QMenuBar* bar, QWidget* window, const commands::Registry& r) {
  using commands::AddCommandEntry;

  MnuFile = TopMenu(bar, "MnuFile", "ファイル(&F)");
  MnuNew = AddCommandEntry(MnuFile, "MnuNew", r, "file.new");
  MnuRead = AddCommandEntry(MnuFile, "MnuRead", r, "file.open");
  MnuSave = AddCommandEntry(MnuFile, "MnuSave", r, "file.save");
  Separator(MnuFile, "mnukubun1");
  mnuClone = AddCommandEntry(MnuFile, "mnuClone", r, "file.clone");
  Separator(MnuFile, "mnukubun2");
  MnuEnd = AddCommandEntry(MnuFile, "MnuEnd", r, "file.exit");

  MnuConfig = TopMenu(bar, "MnuConfig", "環境設定(&C)");
  MnuClcConfig = AddCommandEntry(MnuConfig, "MnuClcConfig", r, "settings.calculation");
  MnuOptionConfig = AddCommandEntry(MnuConfig, "MnuOptionConfig", r, "settings.options");
  MnuShortCutKeyConfig = AddCommandEntry(MnuConfig, "MnuShortCutKeyConfig", r, "settings.shortcut_keys");
  MnuResentDspConfig = AddCommandEntry(MnuConfig, "MnuResentDspConfig", r, "settings.recent_dialog");
  MnuTmpConfig = AddCommandEntry(MnuConfig, "MnuTmpConfig", r, "settings.output_template");

  // The history stands on the bar itself.
  MnuDataRestore = bar->addAction(QString::fromStdString(r.Find("calc.history")->Caption));
  MnuDataRestore->setObjectName("MnuDataRestore");
  commands::RunOnTrigger(MnuDataRestore, r, "calc.history");

  mnupopup2 = new QMenu(window);
  mnupopup2->setObjectName("mnupopup2");
  mnuResCopy = AddCommandEntry(mnupopup2, "mnuResCopy", r, "result.copy_rows");
  mnuHelpNodeConfig = AddCommandEntry(mnupopup2, "mnuHelpNodeConfig", r, "result.condition_letters");
}

void MenuBar::PopupResultMenu() { mnupopup2->popup(QCursor::pos()); }

}  // namespace beam
