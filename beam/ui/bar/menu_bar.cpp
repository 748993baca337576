/*
 * Builds the window's menus from one layout table and then finds the finished menus and entries by
 * name to fill the bar's pointers. The table decides the order, the captions and the command
 * behind each entry; the pointers serve the methods that open, enable or hide parts of the menus
 * later. A name therefore stands twice, in the table and in the constructor, and both must be
 * changed together.
 */
#include "beam/ui/bar/menu_bar.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "common/commands/command_ids.h"
#include "common/ui/commands/menu_layout.h"
#include "platform/qt/form_kit.h"

namespace beam {

namespace id = commands::id;
using commands::Entry;
using commands::Line;
using commands::Submenu;

namespace {

// Which entry stands where, by the identifiers of the declared commands.
commands::MenuLayout BeamMenuLayout() {
  // The names given here are the keys of the constructor's lookups, while the identifiers tie the
  // entries to commands in the registry. An entry can move to another menu without a change to its
  // lookup, since entries are searched from the window; a submenu is searched from the bar and has
  // to stay under it.
  commands::MenuLayout layout;
  layout.Bar = {
      Submenu("MnuFile", "ファイル(&F)",
              {Entry("MnuNew", id::FileNew), Entry("MnuRead", id::FileOpen), Entry("MnuSave", id::FileSave),
               Line("mnukubun1"), Entry("mnuClone", id::FileClone), Line("mnukubun2"),
               Entry("MnuPrintOut", id::OutputPrint),
               Submenu("MnuFileOut", "ファイル出力(&F)",
                       {Entry("MnuPdfOut", id::OutputPdf), Entry("MnuBmpOut", id::OutputBmp),
                        Entry("MnuCsvOut", id::OutputCsv), Entry("MnuHtmlOut", id::OutputHtml),
                        Entry("MnuDxfOut", id::OutputDxf)}),
               Entry("MnuCadOut", id::OutputCad), Entry("MnuExcelOut", id::OutputExcel), Line("mnukubun5"),
               Entry("MnuEnd", id::FileExit)}),
      Submenu("MnuConfig", "環境設定(&C)",
              {Entry("MnuClcConfig", id::SettingsCalculation), Entry("MnuOptionConfig", id::SettingsOptions),
               Entry("MnuShortCutKeyConfig", id::SettingsShortCutKeys),
               Entry("MnuResentDspConfig", id::SettingsRecentDialog), Line("mnukubun3"),
               Entry("MnuImgConfig", id::SettingsImage), Entry("MnuDrawConfig", "settings.drawing_aid"),
               Entry("MnuLayerConfig", id::SettingsLayers), Entry("MnuTmpConfig", id::SettingsOutputTemplate),
               Entry("MnuPrintConfig", id::OutputPrintSettings), Line("mnukubun4"),
               Entry("MnuZairyoConfig", id::SettingsReloadGrades),
               Entry("MnuVesnorConfig", id::SettingsReloadSections)}),
      Submenu("MnuView", "表示(&V)",
              {Entry("MnuViewNodeNo", id::ViewMenuNodeNumbers), Entry("MnuViewZaiNo", id::ViewMenuMaterialNumbers),
               Entry("MnuViewLoadImg", id::ViewMenuPointLoads),
               Entry("MnuViewDistLoadImg", id::ViewMenuDistributedLoads), Entry("MnuViewMass", id::ViewMenuMassPoints),
               Entry("MnuViewFlag", id::ViewMenuFlags),
               Submenu("MnuViewVesDspTop", "断面形状(&K)",
                       {commands::Array("MnuViewVesDsp", id::ViewMenuSectionShape)})}),
      // The history and the continuous calculation stand on the bar itself.
      Entry("MnuDataRestore", id::CalcHistory),
      Entry("MnuBatch", id::CalcBatch),
  };
  // These menus are opened at the mouse pointer and not from the bar, so they have no caption. The
  // order of the identifiers in mnuImgCmd gives the index of each entry: 0 copies the image, 1
  // goes back, 2 fits the picture.
  layout.Popups = {
      Submenu("mnupopup", "",
              {commands::Array("mnuImgCmd", {id::PictureCopyImage, id::PictureBack, id::PictureFit})}),
      Submenu("mnupopup2", "",
              {Entry("mnuResCopy", id::ResultCopy), Entry("mnuHelpNodeConfig", "result.condition_letters")}),
  };
  return layout;
}

}  // namespace

// BuildMenus has to run first, because every lookup after it searches for what it made. The
// registry is used for building alone and is not kept.
MenuBar::MenuBar(QMenuBar* bar, QWidget* window, const commands::Registry& r) {
  commands::BuildMenus(bar, window, BeamMenuLayout(), r);
  // Captures the window pointer by value and is used within the constructor only. Names must match
  // the layout's exactly, including the small m of mnuClone and mnuResCopy.
  const auto entry = [window](const char* name) { return commands::MenuEntryNamed(*window, name); };
  MnuFile = commands::MenuNamed(*bar, "MnuFile");
  MnuNew = entry("MnuNew");
  MnuRead = entry("MnuRead");
  MnuSave = entry("MnuSave");
  mnuClone = entry("mnuClone");
  MnuPrintOut = entry("MnuPrintOut");
  MnuFileOut = commands::MenuNamed(*bar, "MnuFileOut");
  MnuPdfOut = entry("MnuPdfOut");
  MnuBmpOut = entry("MnuBmpOut");
  MnuCsvOut = entry("MnuCsvOut");
  MnuHtmlOut = entry("MnuHtmlOut");
  MnuDxfOut = entry("MnuDxfOut");
  MnuCadOut = entry("MnuCadOut");
  MnuExcelOut = entry("MnuExcelOut");
  MnuEnd = entry("MnuEnd");
  MnuConfig = commands::MenuNamed(*bar, "MnuConfig");
  MnuClcConfig = entry("MnuClcConfig");
  MnuOptionConfig = entry("MnuOptionConfig");
  MnuShortCutKeyConfig = entry("MnuShortCutKeyConfig");
  MnuResentDspConfig = entry("MnuResentDspConfig");
  MnuImgConfig = entry("MnuImgConfig");
  MnuDrawConfig = entry("MnuDrawConfig");
  MnuLayerConfig = entry("MnuLayerConfig");
  MnuTmpConfig = entry("MnuTmpConfig");
  MnuPrintConfig = entry("MnuPrintConfig");
  MnuZairyoConfig = entry("MnuZairyoConfig");
  MnuVesnorConfig = entry("MnuVesnorConfig");
  MnuView = commands::MenuNamed(*bar, "MnuView");
  // The order here fixes which switch each index of MnuViewSwitch means: 0 is the node numbers, 5
  // the flags. It follows the order of the entries in the view menu.
  constexpr const char* kViewNames[] = {"MnuViewNodeNo", "MnuViewZaiNo", "MnuViewLoadImg",
                                        "MnuViewDistLoadImg", "MnuViewMass", "MnuViewFlag"};
  // The loop runs to the size of MnuViewSwitch, so a larger member array needs as many more names
  // above, or the loop would read past them.
  for (std::size_t i = 0; i < MnuViewSwitch.size(); ++i) MnuViewSwitch[i] = entry(kViewNames[i]);
  MnuViewVesDspTop = commands::MenuNamed(*bar, "MnuViewVesDspTop");
  // The layout gives one name for the whole array, and the entries are found by that name with
  // their index, from 0 up to the size of the member array.
  for (std::size_t i = 0; i < MnuViewVesDsp.size(); ++i) {
    MnuViewVesDsp[i] = entry(platform::IndexedName("MnuViewVesDsp", static_cast<int>(i)).c_str());
  }
  // The popup menus are searched from the window, unlike the menus above, which are searched from
  // the bar.
  mnupopup = commands::MenuNamed(*window, "mnupopup");
  for (std::size_t i = 0; i < mnuImgCmd.size(); ++i) {
    mnuImgCmd[i] = entry(platform::IndexedName("mnuImgCmd", static_cast<int>(i)).c_str());
  }
  MnuDataRestore = entry("MnuDataRestore");
  MnuBatch = entry("MnuBatch");
  mnupopup2 = commands::MenuNamed(*window, "mnupopup2");
  mnuResCopy = entry("mnuResCopy");
  mnuHelpNodeConfig = entry("mnuHelpNodeConfig");
}

// popup returns at once and does not wait for a choice; the chosen entry's command runs later from
// the event loop. Code after this call cannot count on a choice having been made.
void MenuBar::PopupResultMenu() { mnupopup2->popup(QCursor::pos()); }

void MenuBar::PopupPictureMenu() { mnupopup->popup(QCursor::pos()); }

// Acts on the submenu's own entry in the file menu, so PDF, BMP, CSV, HTML and DXF are reached or
// closed off together without a change to their own enabled states. Print, CAD and Excel stand
// outside this submenu and are not affected.
void MenuBar::EnableFileOutMenu(bool calculated) { MnuFileOut->menuAction()->setEnabled(calculated); }

// Changes visibility only, not the enabled state. CommandBar::ShowExcelButton does the same for
// the button, so both need the same value to keep menu and bar alike.
void MenuBar::ShowExcelMenu(bool visible) { MnuExcelOut->setVisible(visible); }

}  // namespace beam
