/*
 * Describes the window's menus as data, has them built, and then collects pointers to the finished
 * entries by name. FrameMenuLayout ties each position to a command identifier, BuildMenus turns
 * the layout and the registry into menus, and the constructor looks up every entry that the rest
 * of the window addresses. Names and array lengths therefore have to agree between the layout, the
 * lookups and the members of the class. The remaining methods set what is decided here: the state
 * of the file output submenu, the preset marks, hidden menus and the result popup.
 */
#include "frame/ui/bar/menu_bar.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <string_view>

#include "common/commands/command_ids.h"
#include "common/ui/commands/menu_layout.h"
#include "platform/qt/form_kit.h"

namespace frame {

namespace id = commands::id;
using commands::Array;
using commands::Entry;
using commands::kLine;
using commands::Line;
using commands::Submenu;

namespace {

// Which entry stands where, by the identifiers of the declared commands.
commands::MenuLayout FrameMenuLayout() {
  commands::MenuLayout layout;
  // An entry's place in an Array is its index, and a kLine takes an index too. In MnuFileCmd the
  // lines are elements 3, 5 and 7, so the import is 4 and the clone command 6, eight elements in
  // all. An entry put in the middle shifts those behind it and calls for a longer member array.
  // Names with a written index carry on an array from outside: MnuViewSet lists elements 0 to 12
  // and the submenu after it is MnuViewSet(13). MnuToolCmd is put together in this way from one
  // entry and four submenus. MnuOutPut begins at 1.
  layout.Bar = {
      Submenu("MnuFile", "ファイル(&F)",
              {Array("MnuFileCmd", {id::FileNew, id::FileOpen, id::FileSave, kLine, id::FileDxfImport, kLine,
                                    id::FileClone, kLine}),
               Entry("MnuPrintOut", id::OutputPrint),
               Submenu("MnuFileOut", "ファイル出力(&F)",
                       {Array("MnuOutPut", {id::OutputPdf, id::OutputBmp, id::OutputCsv, id::OutputHtml, id::OutputDxf},
                              1)}),
               Entry("MnuCadOut", id::OutputCad), Entry("MnuExcelOut", id::OutputExcel), Line("mnukubun5"),
               Entry("MnuEnd", id::FileExit)}),
      Submenu("mnuconfigmnu", "環境設定(&C)",
              {Array("mnuconfig", {id::SettingsCalculation, id::SettingsImage, id::OutputPrintSettings,
                                   id::SettingsOutputTemplate, id::SettingsLayers, id::SettingsOptions,
                                   id::SettingsShortCutKeys, id::SettingsReloadGrades, id::SettingsReloadSections,
                                   id::SettingsRecentDialog})}),
      Submenu("MnuView", "表示(&V)",
              {Array("MnuViewSet", {id::ViewMenuNodeNumbers, id::ViewMenuElementNumbers, id::ViewMenuMaterialNumbers,
                                    id::ViewMenuPointLoads, id::ViewMenuDistributedLoads, id::ViewMenuMomentLoads,
                                    "view_menu.pattern_name", "view_menu.pattern_buttons", id::ViewMenuMassPoints,
                                    id::ViewMenuFlags, "view_menu.acceleration", id::ViewMenuDimensions,
                                    "view_menu.reactions"}),
               Submenu("MnuViewSet(13)", "全体座標(&A)",
                       {Array("MnuViewAxisG", id::ViewMenuGlobalAxes)}),
               Entry("MnuViewAxisB", id::ViewMenuMemberAxes),
               Submenu("MnuViewVesDspTop", "断面形状(&K)",
                       {Array("MnuViewVesDsp", id::ViewMenuSectionShape)}),
               Array("MnuViewSenzu",
                     {"view_menu.my_diagram", "view_menu.mz_diagram", "view_menu.sy_diagram", "view_menu.sz_diagram"}),
               Array("MnuZaiCol", {"view_menu.truss_colours", "view_menu.member_colours"})}),
      Entry("MnuDataRestore", id::CalcHistory),
      Entry("MnuBatchClc", id::CalcBatch),
      Submenu("MnuSiten", "視点プリセット(&S)",
              {Array("MnuSitenPreset",
                     {"preset_menu.iso", "preset_menu.reverse_iso", "preset_menu.front", "preset_menu.right",
                      "preset_menu.left", "preset_menu.top", "preset_menu.iso20", "preset_menu.reverse_iso20",
                      "preset_menu.iso40", "preset_menu.reverse_iso40", "preset_menu.iso40_20", "preset_menu.iso20_40"})}),
      Submenu("MnuTool", "ツール(&T)",
              {Submenu("MnuToolCmd(0)", "節点番号ソート(&N)",
                       {Array("MnuSortMode", {"tools.sort_nodes.xyz", "tools.sort_nodes.xzy", "tools.sort_nodes.yxz",
                                              "tools.sort_nodes.yzx", "tools.sort_nodes.zxy", "tools.sort_nodes.zyx"})}),
               Entry("MnuToolCmd(1)", "tools.sort_elements"),
               Submenu("MnuToolCmd(2)", "設定データチェック(&W)",
                       {Array("MnuChkData", {"check.duplicates.show", "check.duplicates.delete", kLine,
                                             "check.short_elements.show", kLine, "check.rounding.show",
                                             "check.rounding.fix"})}),
               Submenu("MnuToolCmd(3)", "BMP出力用最大ｱﾆﾒｰｼｮﾝ形状(&A)",
                       {Array("MnuAniOut", {"animation_out.my_diagram", "animation_out.mz_diagram",
                                            "animation_out.sy_diagram", "animation_out.sz_diagram"})}),
               Submenu("MnuToolCmd(4)", "簡易寸法線記入(&D)",
                       {Array("MnuDim", {"dimension.length", "dimension.parallel", "dimension.move_value",
                                         "dimension.delete_one", "dimension.delete_all", "dimension.undo",
                                         "dimension.redo", "dimension.show"})})}),
      Submenu("MnuDynaClc", "動解析(&D)",
              {Array("MnuDynaCmd", {"vibration.mode_run", "vibration.mode_open", "vibration.response_run",
                                    "vibration.response_open"}),
               Entry("MnuDynaWeb", "vibration.web")}),
      Submenu("MnuJuusin", "重心計算(&J)", {Array("MnuJuusinCmd", {"cog.run", "cog.show"})}),
  };
  // The popups are kept apart from the bar because they belong to the window. mnuPopup3 joins
  // three arrays into one menu, each counting from 0; the kLine closing the first two separates
  // them from the next and is counted as their last element.
  layout.Popups = {
      Submenu("mnuPopup", "ポップアップ", {Entry("mnuResCopy", id::ResultCopy)}),
      Submenu("mnuPopup3", "ポップアップ３",
              {Array("mnuImgCmd", {id::PictureCopyImage, "picture.rotate", id::PictureBack, id::PictureFit, kLine}),
               Array("mnuGroupCmd", {"group.set", "group.on", "group.off", kLine}),
               Array("mnuSelectCmd",
                     {"select.nodes_new", "select.nodes_add", kLine, "select.elements_new", "select.elements_add"})}),
  };
  return layout;
}

// The elements of a control array of entries, by their names.
template <std::size_t N>
void Elements(std::array<QAction*, N>& elements, const QObject& root, const char* name, int first = 0) {
  // The array length decides how many names are asked for, so N has to match the layout. Elements
  // below first are not touched: MnuOutPut is filled from 1 and its element 0 stays null.
  for (std::size_t i = static_cast<std::size_t>(first); i < N; ++i) {
    elements[i] = commands::MenuEntryNamed(root, platform::IndexedName(name, static_cast<int>(i)));
  }
}

}  // namespace

MenuBar::MenuBar(QMenuBar* bar, QWidget* window, const commands::Registry& registry) {
  // Must come before the lookups, which find only what has been built by then.
  commands::BuildMenus(bar, window, FrameMenuLayout(), registry);
  const auto menu = [bar, window](const char* name) {
    // rfind with position 0 tests for a prefix. Both mnuPopup and mnuPopup3 pass and are searched
    // under the window; every other menu is searched under the bar.
    return std::string_view(name).rfind("mnuPopup", 0) == 0 ? commands::MenuNamed(*window, name)
                                                            : commands::MenuNamed(*bar, name);
  };
  // Searches the bar only, which is why the entries of the two popups are looked up further down
  // from the popup menus themselves.
  const auto entry = [bar](const char* name) { return commands::MenuEntryNamed(*bar, name); };
  MnuFile = menu("MnuFile");
  Elements(MnuFileCmd, *bar, "MnuFileCmd");
  MnuPrintOut = entry("MnuPrintOut");
  MnuFileOut = menu("MnuFileOut");
  Elements(MnuOutPut, *bar, "MnuOutPut", 1);
  MnuCadOut = entry("MnuCadOut");
  MnuExcelOut = entry("MnuExcelOut");
  // A separator, found by its name like any other entry.
  mnukubun5 = entry("mnukubun5");
  MnuEnd = entry("MnuEnd");
  mnuconfigmnu = menu("mnuconfigmnu");
  Elements(mnuconfig, *bar, "mnuconfig");
  MnuView = menu("MnuView");
  Elements(MnuViewSet, *bar, "MnuViewSet");
  Elements(MnuViewAxisG, *bar, "MnuViewAxisG");
  MnuViewAxisB = entry("MnuViewAxisB");
  MnuViewVesDspTop = menu("MnuViewVesDspTop");
  Elements(MnuViewVesDsp, *bar, "MnuViewVesDsp");
  Elements(MnuViewSenzu, *bar, "MnuViewSenzu");
  Elements(MnuZaiCol, *bar, "MnuZaiCol");
  MnuDataRestore = entry("MnuDataRestore");
  MnuBatchClc = entry("MnuBatchClc");
  MnuSiten = menu("MnuSiten");
  Elements(MnuSitenPreset, *bar, "MnuSitenPreset");
  MnuTool = menu("MnuTool");
  // Elements 0, 2, 3 and 4 are the actions that open submenus; only element 1 runs a command of
  // its own.
  Elements(MnuToolCmd, *bar, "MnuToolCmd");
  Elements(MnuSortMode, *bar, "MnuSortMode");
  Elements(MnuChkData, *bar, "MnuChkData");
  Elements(MnuAniOut, *bar, "MnuAniOut");
  Elements(MnuDim, *bar, "MnuDim");
  MnuDynaClc = menu("MnuDynaClc");
  Elements(MnuDynaCmd, *bar, "MnuDynaCmd");
  MnuDynaWeb = entry("MnuDynaWeb");
  MnuJuusin = menu("MnuJuusin");
  Elements(MnuJuusinCmd, *bar, "MnuJuusinCmd");
  mnuPopup = menu("mnuPopup");
  // Needs mnuPopup from the line above, because the search starts at that menu.
  mnuResCopy = commands::MenuEntryNamed(*mnuPopup, "mnuResCopy");
  mnuPopup3 = menu("mnuPopup3");
  Elements(mnuImgCmd, *mnuPopup3, "mnuImgCmd");
  Elements(mnuGroupCmd, *mnuPopup3, "mnuGroupCmd");
  Elements(mnuSelectCmd, *mnuPopup3, "mnuSelectCmd");
}

void MenuBar::EnableFileOutMenu(bool enabled) {
  // The menu action is the line under MnuFile that opens this submenu. It is set together with the
  // menu so that the two states agree.
  MnuFileOut->setEnabled(enabled);
  MnuFileOut->menuAction()->setEnabled(enabled);
}

void MenuBar::MarkViewPreset(int preset, bool on) {
  // Presets run from 0 to 11. Other numbers, such as -1, are passed over without an error. A call
  // addresses one entry and does not itself clear the mark of another.
  if (preset >= 0 && preset < static_cast<int>(MnuSitenPreset.size())) {
    MnuSitenPreset[static_cast<std::size_t>(preset)]->setChecked(on);
  }
}

void MenuBar::ShowExcelMenu(bool visible) { MnuExcelOut->setVisible(visible); }

void MenuBar::HidePlaneBuildCommands() {
  // A menu's title in the bar is its action, so the action is what has to be hidden. Hiding the
  // QMenu would only close its popup. The menus and their entries go on existing, and the pointers
  // to them stay valid.
  MnuDynaClc->menuAction()->setVisible(false);
  MnuJuusin->menuAction()->setVisible(false);
}

// QMenu::popup takes global coordinates, which QCursor::pos() gives, and returns at once without
// waiting for a choice.
void MenuBar::PopupResultMenu() { mnuPopup->popup(QCursor::pos()); }

}  // namespace frame
