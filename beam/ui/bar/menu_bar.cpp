#include "beam/ui/bar/menu_bar.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <string>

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
  MnuPrintOut = AddCommandEntry(MnuFile, "MnuPrintOut", r, "output.direct_print");
  MnuFileOut = MnuFile->addMenu("ファイル出力(&F)");
  MnuFileOut->setObjectName("MnuFileOut");
  MnuFileOut->menuAction()->setObjectName("MnuFileOut");
  MnuPdfOut = AddCommandEntry(MnuFileOut, "MnuPdfOut", r, "output.pdf");
  MnuBmpOut = AddCommandEntry(MnuFileOut, "MnuBmpOut", r, "output.bmp");
  MnuCsvOut = AddCommandEntry(MnuFileOut, "MnuCsvOut", r, "output.csv");
  MnuHtmlOut = AddCommandEntry(MnuFileOut, "MnuHtmlOut", r, "output.html");
  MnuDxfOut = AddCommandEntry(MnuFileOut, "MnuDxfOut", r, "output.dxf");
  MnuCadOut = AddCommandEntry(MnuFile, "MnuCadOut", r, "output.cad");
  MnuExcelOut = AddCommandEntry(MnuFile, "MnuExcelOut", r, "output.excel");
  Separator(MnuFile, "mnukubun5");
  MnuEnd = AddCommandEntry(MnuFile, "MnuEnd", r, "file.exit");

  MnuConfig = TopMenu(bar, "MnuConfig", "環境設定(&C)");
  MnuClcConfig = AddCommandEntry(MnuConfig, "MnuClcConfig", r, "settings.calculation");
  MnuOptionConfig = AddCommandEntry(MnuConfig, "MnuOptionConfig", r, "settings.options");
  MnuShortCutKeyConfig = AddCommandEntry(MnuConfig, "MnuShortCutKeyConfig", r, "settings.shortcut_keys");
  MnuResentDspConfig = AddCommandEntry(MnuConfig, "MnuResentDspConfig", r, "settings.recent_dialog");
  Separator(MnuConfig, "mnukubun3");
  MnuImgConfig = AddCommandEntry(MnuConfig, "MnuImgConfig", r, "settings.image");
  MnuDrawConfig = AddCommandEntry(MnuConfig, "MnuDrawConfig", r, "settings.drawing_aid");
  MnuLayerConfig = AddCommandEntry(MnuConfig, "MnuLayerConfig", r, "settings.layers");
  MnuTmpConfig = AddCommandEntry(MnuConfig, "MnuTmpConfig", r, "settings.output_template");
  MnuPrintConfig = AddCommandEntry(MnuConfig, "MnuPrintConfig", r, "output.print_settings");
  Separator(MnuConfig, "mnukubun4");
  MnuZairyoConfig = AddCommandEntry(MnuConfig, "MnuZairyoConfig", r, "config.reload_grades");
  MnuVesnorConfig = AddCommandEntry(MnuConfig, "MnuVesnorConfig", r, "config.reload_sections");

  MnuView = TopMenu(bar, "MnuView", "表示(&V)");
  constexpr const char* kViewNames[] = {"MnuViewNodeNo", "MnuViewZaiNo", "MnuViewLoadImg",
                                        "MnuViewDistLoadImg", "MnuViewMass", "MnuViewFlag"};
  for (int i = 0; i < 6; ++i) {
    MnuViewSwitch[static_cast<std::size_t>(i)] =
        AddCommandEntry(MnuView, kViewNames[i], r, "view_menu.switch(" + std::to_string(i) + ")");
  }
  MnuViewVesDspTop = MnuView->addMenu("断面形状(&K)");
  MnuViewVesDspTop->setObjectName("MnuViewVesDspTop");
  MnuViewVesDspTop->menuAction()->setObjectName("MnuViewVesDspTop");
  for (int i = 0; i < 3; ++i) {
    MnuViewVesDsp[static_cast<std::size_t>(i)] = AddCommandEntry(
        MnuViewVesDspTop, QString::fromStdString("MnuViewVesDsp(" + std::to_string(i) + ")"), r, "view_menu.sections(" + std::to_string(i) + ")");
  }

  // The history and the continuous calculation stand on the bar itself.
  MnuDataRestore = bar->addAction(QString::fromStdString(r.Find("calc.history")->Caption));
  MnuDataRestore->setObjectName("MnuDataRestore");
  commands::RunOnTrigger(MnuDataRestore, r, "calc.history");
  MnuBatch = bar->addAction(QString::fromStdString(r.Find("calc.batch")->Caption));
  MnuBatch->setObjectName("MnuBatch");
  commands::RunOnTrigger(MnuBatch, r, "calc.batch");

  mnupopup = new QMenu(window);
  mnupopup->setObjectName("mnupopup");
  for (int i = 0; i < 3; ++i) {
    mnuImgCmd[static_cast<std::size_t>(i)] = AddCommandEntry(mnupopup, QString::fromStdString("mnuImgCmd(" + std::to_string(i) + ")"), r,
                                                             "picture.popup(" + std::to_string(i) + ")");
  }

  mnupopup2 = new QMenu(window);
  mnupopup2->setObjectName("mnupopup2");
  mnuResCopy = AddCommandEntry(mnupopup2, "mnuResCopy", r, "result.copy_rows");
  mnuHelpNodeConfig = AddCommandEntry(mnupopup2, "mnuHelpNodeConfig", r, "result.condition_letters");
}

void MenuBar::PopupResultMenu() { mnupopup2->popup(QCursor::pos()); }

void MenuBar::PopupPictureMenu() { mnupopup->popup(QCursor::pos()); }

void MenuBar::ShowViewChecks(const std::array<bool, 6>& switches, int sectionDisplay) {
  for (std::size_t i = 0; i < switches.size(); ++i) MnuViewSwitch[i]->setChecked(switches[i]);
  for (std::size_t i = 0; i < MnuViewVesDsp.size(); ++i) {
    MnuViewVesDsp[i]->setChecked(static_cast<int>(i) == sectionDisplay);
  }
}

void MenuBar::EnableOutputMenus(bool calculated, bool cad) {
  MnuFileOut->menuAction()->setEnabled(calculated);
  MnuPrintOut->setEnabled(calculated);
  MnuExcelOut->setEnabled(calculated);
  MnuCadOut->setEnabled(calculated && cad);
}

void MenuBar::ShowExcelMenu(bool visible) { MnuExcelOut->setVisible(visible); }

}  // namespace beam
