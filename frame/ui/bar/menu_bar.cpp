#include "frame/ui/bar/menu_bar.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <string_view>

#include "common/ui/commands/command_actions.h"
#include "platform/qt/form_kit.h"

namespace frame {

using platform::IndexedName;

namespace {

// A separator is a line: a text of its own would be drawn beside it.
QAction* Separator(QMenu* menu, const QString& name) {
  auto* action = new QAction(menu);
  action->setObjectName(name);
  action->setSeparator(true);
  menu->addAction(action);
  return action;
}

QMenu* Submenu(QMenu* menu, const QString& name, const QString& caption) {
  auto* sub = new QMenu(caption, menu);
  sub->setObjectName(name);
  sub->menuAction()->setObjectName(name);
  menu->addMenu(sub);
  return sub;
}

QMenu* TopMenu(QMenuBar* bar, const QString& name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

// The entries first, first + 1, ... of a menu array, each running the
// command of its identifier; "-" is a separator.
template <std::size_t N>
void Entries(std::array<QAction*, N>& entries, QMenu* menu, const char* name, const commands::Registry& registry,
             std::initializer_list<const char*> ids, int first = 0) {
  int i = first;
  for (const char* id : ids) {
    const QString element = QString::fromStdString(IndexedName(name, i));
    entries.at(static_cast<std::size_t>(i)) = std::string_view(id) == "-"
                                                  ? Separator(menu, element)
                                                  : commands::AddCommandEntry(menu, element, registry, id);
    ++i;
  }
}

}  // namespace

MenuBar::MenuBar(QMenuBar* bar, QWidget* window, const commands::Registry& registry) {
  using commands::AddCommandEntry;
  const commands::Registry& r = registry;

  // File.
  MnuFile = TopMenu(bar, "MnuFile", "ファイル(&F)");
  Entries(MnuFileCmd, MnuFile, "MnuFileCmd", r,
          {"file.new", "file.open", "file.save", "-", "file.dxf_import", "-", "file.clone", "-"});
  MnuPrintOut = AddCommandEntry(MnuFile, "MnuPrintOut", r, "output.print");
  MnuFileOut = Submenu(MnuFile, "MnuFileOut", "ファイル出力(&F)");
  Entries(MnuOutPut, MnuFileOut, "MnuOutPut", r, {"output.pdf", "output.bmp", "output.csv", "output.html", "output.dxf"},
          1);
  MnuCadOut = AddCommandEntry(MnuFile, "MnuCadOut", r, "output.cad");
  MnuExcelOut = AddCommandEntry(MnuFile, "MnuExcelOut", r, "output.excel");
  mnukubun5 = Separator(MnuFile, "mnukubun5");
  MnuEnd = AddCommandEntry(MnuFile, "MnuEnd", r, "file.exit");

  // Settings.
  mnuconfigmnu = TopMenu(bar, "mnuconfigmnu", "環境設定(&C)");
  Entries(mnuconfig, mnuconfigmnu, "mnuconfig", r,
          {"settings.calculation", "settings.image", "output.print_settings", "settings.output_template", "settings.layers",
           "settings.options", "settings.shortcut_keys", "settings.reload_grades", "settings.reload_sections",
           "settings.recent_dialog"});

  // View.
  MnuView = TopMenu(bar, "MnuView", "表示(&V)");
  Entries(MnuViewSet, MnuView, "MnuViewSet", r,
          {"view_menu.node_numbers", "view_menu.element_numbers", "view_menu.material_numbers",
           "view_menu.point_loads", "view_menu.distributed_loads", "view_menu.moment_loads", "view_menu.pattern_name",
           "view_menu.pattern_buttons", "view_menu.mass_points", "view_menu.flags", "view_menu.acceleration",
           "view_menu.dimensions", "view_menu.reactions"});
  QMenu* axisG = Submenu(MnuView, "MnuViewSet(13)", "全体座標(&A)");
  MnuViewSet[13] = axisG->menuAction();
  Entries(MnuViewAxisG, axisG, "MnuViewAxisG", r,
          {"view_menu.global_axes.hidden", "view_menu.global_axes.bottom_right", "view_menu.global_axes.bottom_left",
           "view_menu.global_axes.top_left", "view_menu.global_axes.top_right"});
  MnuViewAxisB = AddCommandEntry(MnuView, "MnuViewAxisB", r, "view_menu.member_axes");
  MnuViewVesDspTop = Submenu(MnuView, "MnuViewVesDspTop", "断面形状(&K)");
  Entries(MnuViewVesDsp, MnuViewVesDspTop, "MnuViewVesDsp", r,
          {"view_menu.section_shape.hidden", "view_menu.section_shape.auto_scale", "view_menu.section_shape.no_scale"});
  Entries(MnuViewSenzu, MnuView, "MnuViewSenzu", r,
          {"view_menu.my_diagram", "view_menu.mz_diagram", "view_menu.sy_diagram", "view_menu.sz_diagram"});
  Entries(MnuZaiCol, MnuView, "MnuZaiCol", r, {"view_menu.truss_colours", "view_menu.member_colours"});

  // Commands on the bar itself.
  MnuDataRestore = AddCommandEntry(bar, "MnuDataRestore", r, "calc.history");
  MnuBatchClc = AddCommandEntry(bar, "MnuBatchClc", r, "calc.batch");

  // View presets.
  MnuSiten = TopMenu(bar, "MnuSiten", "視点プリセット(&S)");
  Entries(MnuSitenPreset, MnuSiten, "MnuSitenPreset", r,
          {"preset_menu.iso", "preset_menu.reverse_iso", "preset_menu.front", "preset_menu.right", "preset_menu.left",
           "preset_menu.top", "preset_menu.iso20", "preset_menu.reverse_iso20", "preset_menu.iso40",
           "preset_menu.reverse_iso40", "preset_menu.iso40_20", "preset_menu.iso20_40"});

  // Tools.
  MnuTool = TopMenu(bar, "MnuTool", "ツール(&T)");
  QMenu* sortNodes = Submenu(MnuTool, "MnuToolCmd(0)", "節点番号ソート(&N)");
  MnuToolCmd[0] = sortNodes->menuAction();
  Entries(MnuSortMode, sortNodes, "MnuSortMode", r,
          {"tools.sort_nodes.xyz", "tools.sort_nodes.xzy", "tools.sort_nodes.yxz", "tools.sort_nodes.yzx",
           "tools.sort_nodes.zxy", "tools.sort_nodes.zyx"});
  MnuToolCmd[1] = AddCommandEntry(MnuTool, "MnuToolCmd(1)", r, "tools.sort_elements");
  QMenu* checks = Submenu(MnuTool, "MnuToolCmd(2)", "設定データチェック(&W)");
  MnuToolCmd[2] = checks->menuAction();
  Entries(MnuChkData, checks, "MnuChkData", r,
          {"check.duplicates.show", "check.duplicates.delete", "-", "check.short_elements.show", "-",
           "check.rounding.show", "check.rounding.fix"});
  QMenu* aniOut = Submenu(MnuTool, "MnuToolCmd(3)", "BMP出力用最大ｱﾆﾒｰｼｮﾝ形状(&A)");
  MnuToolCmd[3] = aniOut->menuAction();
  Entries(MnuAniOut, aniOut, "MnuAniOut", r,
          {"animation_out.my_diagram", "animation_out.mz_diagram", "animation_out.sy_diagram",
           "animation_out.sz_diagram"});
  QMenu* dims = Submenu(MnuTool, "MnuToolCmd(4)", "簡易寸法線記入(&D)");
  MnuToolCmd[4] = dims->menuAction();
  Entries(MnuDim, dims, "MnuDim", r,
          {"dimension.length", "dimension.parallel", "dimension.move_value", "dimension.delete_one",
           "dimension.delete_all", "dimension.undo", "dimension.redo", "dimension.show"});

  // Vibration programs.
  MnuDynaClc = TopMenu(bar, "MnuDynaClc", "動解析(&D)");
  Entries(MnuDynaCmd, MnuDynaClc, "MnuDynaCmd", r,
          {"vibration.mode_run", "vibration.mode_open", "vibration.response_run", "vibration.response_open"});
  MnuDynaWeb = AddCommandEntry(MnuDynaClc, "MnuDynaWeb", r, "vibration.web");

  // Centre of gravity.
  MnuJuusin = TopMenu(bar, "MnuJuusin", "重心計算(&J)");
  Entries(MnuJuusinCmd, MnuJuusin, "MnuJuusinCmd", r, {"cog.run", "cog.show"});

  // Context menus, not on the bar.
  mnuPopup = new QMenu("ポップアップ", window);
  mnuPopup->setObjectName("mnuPopup");
  mnuResCopy = AddCommandEntry(mnuPopup, "mnuResCopy", r, "result.copy");

  mnuPopup3 = new QMenu("ポップアップ３", window);
  mnuPopup3->setObjectName("mnuPopup3");
  Entries(mnuImgCmd, mnuPopup3, "mnuImgCmd", r, {"picture.copy_image", "picture.rotate", "picture.back", "picture.fit", "-"});
  Entries(mnuGroupCmd, mnuPopup3, "mnuGroupCmd", r, {"group.set", "group.on", "group.off", "-"});
  Entries(mnuSelectCmd, mnuPopup3, "mnuSelectCmd", r,
          {"select.nodes_new", "select.nodes_add", "-", "select.elements_new", "select.elements_add"});
}

void MenuBar::EnableFileOutMenu(bool enabled) {
  MnuFileOut->setEnabled(enabled);
  MnuFileOut->menuAction()->setEnabled(enabled);
}

void MenuBar::MarkViewPreset(int preset, bool on) {
  if (preset >= 0 && preset < static_cast<int>(MnuSitenPreset.size())) {
    MnuSitenPreset[static_cast<std::size_t>(preset)]->setChecked(on);
  }
}

void MenuBar::ShowExcelMenu(bool visible) { MnuExcelOut->setVisible(visible); }

void MenuBar::HidePlaneBuildCommands() {
  MnuDynaClc->menuAction()->setVisible(false);
  MnuJuusin->menuAction()->setVisible(false);
}

void MenuBar::PopupResultMenu() { mnuPopup->popup(QCursor::pos()); }

}  // namespace frame
