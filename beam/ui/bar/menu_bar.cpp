#include "beam/ui/bar/menu_bar.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "common/commands/command_ids.h"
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
  MnuPrintOut = AddCommandEntry(MnuFile, "MnuPrintOut", r, commands::id::OutputPrint);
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
  MnuZairyoConfig = AddCommandEntry(MnuConfig, "MnuZairyoConfig", r, commands::id::SettingsReloadGrades);
  MnuVesnorConfig = AddCommandEntry(MnuConfig, "MnuVesnorConfig", r, commands::id::SettingsReloadSections);

  MnuView = TopMenu(bar, "MnuView", "表示(&V)");
  constexpr const char* kViewNames[] = {"MnuViewNodeNo", "MnuViewZaiNo", "MnuViewLoadImg",
                                        "MnuViewDistLoadImg", "MnuViewMass", "MnuViewFlag"};
  namespace id = commands::id;
  constexpr const char* kViewSwitches[] = {id::ViewMenuNodeNumbers,      id::ViewMenuMaterialNumbers,
                                           id::ViewMenuPointLoads,       id::ViewMenuDistributedLoads,
                                           id::ViewMenuMassPoints,       id::ViewMenuFlags};
  for (int i = 0; i < 6; ++i) {
    MnuViewSwitch[static_cast<std::size_t>(i)] = AddCommandEntry(MnuView, kViewNames[i], r, kViewSwitches[i]);
  }
  MnuViewVesDspTop = MnuView->addMenu("断面形状(&K)");
  MnuViewVesDspTop->setObjectName("MnuViewVesDspTop");
  MnuViewVesDspTop->menuAction()->setObjectName("MnuViewVesDspTop");
  for (int i = 0; i < 3; ++i) {
    MnuViewVesDsp[static_cast<std::size_t>(i)] = AddCommandEntry(
        MnuViewVesDspTop, QString::fromStdString("MnuViewVesDsp(" + std::to_string(i) + ")"), r, id::ViewMenuSectionShape[i]);
  }

  // The history and the continuous calculation stand on the bar itself.
  MnuDataRestore = AddCommandEntry(bar, "MnuDataRestore", r, id::CalcHistory);
  MnuBatch = AddCommandEntry(bar, "MnuBatch", r, id::CalcBatch);

  mnupopup = new QMenu(window);
  mnupopup->setObjectName("mnupopup");
  constexpr const char* kPictureCommands[] = {id::PictureCopyImage, id::PictureBack, id::PictureFit};
  for (int i = 0; i < 3; ++i) {
    mnuImgCmd[static_cast<std::size_t>(i)] = AddCommandEntry(
        mnupopup, QString::fromStdString("mnuImgCmd(" + std::to_string(i) + ")"), r, kPictureCommands[i]);
  }

  mnupopup2 = new QMenu(window);
  mnupopup2->setObjectName("mnupopup2");
  mnuResCopy = AddCommandEntry(mnupopup2, "mnuResCopy", r, id::ResultCopy);
  mnuHelpNodeConfig = AddCommandEntry(mnupopup2, "mnuHelpNodeConfig", r, "result.condition_letters");
}

void MenuBar::PopupResultMenu() { mnupopup2->popup(QCursor::pos()); }

void MenuBar::PopupPictureMenu() { mnupopup->popup(QCursor::pos()); }

void MenuBar::EnableFileOutMenu(bool calculated) { MnuFileOut->menuAction()->setEnabled(calculated); }

void MenuBar::ShowExcelMenu(bool visible) { MnuExcelOut->setVisible(visible); }

}  // namespace beam
