#include "frame/ui/bar/menu_bar.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>
#include <string>

#include "common/ui/commands/command_actions.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/bar/command_bar.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"

namespace frame {

using platform::IndexedName;
using platform::Press;

namespace {

QAction* Entry(QMenu* menu, const QString& name, const QString& caption) {
  auto* action = new QAction(caption, menu);
  action->setObjectName(name);
  if (caption == "-") action->setSeparator(true);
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

// Check marks change only when a handler sets them, as in the design: the
// toggle that Qt makes on a click is taken back before the handler runs.
void OnMenu(QObject* context, QAction* action, std::function<void()> handler) {
  QObject::connect(action, &QAction::triggered, context, [action, handler = std::move(handler)] {
    if (action->isCheckable()) action->setChecked(!action->isChecked());
    handler();
  });
}

template <std::size_t N>
void FillArray(std::array<QAction*, N>& entries, QMenu* menu, const char* name,
               std::initializer_list<const char*> captions, int first = 0) {
  int i = first;
  for (const char* caption : captions) {
    entries.at(static_cast<std::size_t>(i)) = Entry(menu, QString::fromStdString(IndexedName(name, i)), caption);
    ++i;
  }
}

template <std::size_t N, class Handler>
void OnMenuArray(QObject* context, std::array<QAction*, N>& entries, Handler handler) {
  for (std::size_t i = 0; i < N; ++i) {
    if (entries[i] == nullptr || entries[i]->isSeparator()) continue;
    const int index = static_cast<int>(i);
    OnMenu(context, entries[i], [handler, index] { handler(index); });
  }
}

template <std::size_t N>
void SetCheckable(std::array<QAction*, N>& entries) {
  for (QAction* a : entries) {
    if (a != nullptr && !a->isSeparator()) a->setCheckable(true);
  }
}

}  // namespace

MenuBar::MenuBar(QMenuBar* bar, QWidget* window, CommandBar& commands, MenuBarHost& host,
                 const commands::Registry& registry)
    : commands_(commands), host_(host), registry_(registry) {
  // File.
  MnuFile = TopMenu(bar, "MnuFile", "ファイル(&F)");
  FillArray(MnuFileCmd, MnuFile, "MnuFileCmd",
            {"新規（現データの削除）(&N)", "既存データを開く(&O)", "現データを保存(&S)", "-", "DXFデータの取込(&D)",
             "-", "クローン起動(&C)", "-"});
  MnuPrintOut = Entry(MnuFile, "MnuPrintOut", "計算書印刷(&P)");
  MnuFileOut = Submenu(MnuFile, "MnuFileOut", "ファイル出力(&F)");
  FillArray(MnuOutPut, MnuFileOut, "MnuOutPut",
            {"PDF形式(&P)", "BMP形式(&B)", "CSV形式(&V)", "HTML形式(&H)", "DXF形式(&D)"}, 1);
  MnuCadOut = Entry(MnuFile, "MnuCadOut", "CAD作図(&C)");
  MnuExcelOut = Entry(MnuFile, "MnuExcelOut", "エクセル貼り付け(&X)");
  mnukubun5 = Entry(MnuFile, "mnukubun5", "-");
  MnuEnd = Entry(MnuFile, "MnuEnd", "終了(&X)");
  OnMenuArray(this, MnuFileCmd, [this](int i) { MnuFileCmd_Click(i); });
  OnMenu(this, MnuPrintOut, [this] { MnuPrintOut_Click(); });
  OnMenuArray(this, MnuOutPut, [this](int i) { MnuOutPut_Click(i); });
  OnMenu(this, MnuCadOut, [this] { MnuCadOut_Click(); });
  OnMenu(this, MnuExcelOut, [this] { MnuExcelOut_Click(); });
  OnMenu(this, MnuEnd, [this] { host_.MnuEnd_Click(); });

  // Settings.
  mnuconfigmnu = TopMenu(bar, "mnuconfigmnu", "環境設定(&C)");
  FillArray(mnuconfig, mnuconfigmnu, "mnuconfig",
            {"計算条件・単位設定(&T)", "イメージ表示条件設定(&M)", "印刷設定(&P)", "出力テンプレート設定(&O)",
             "CAD・DXF出力設定(&L)", "オプション設定(&S)", "ショートカットキー設定(&C)", "材質データ更新(&Z)",
             "断面データ更新(&D)", "最近使った．．．表示切替え(&R)"});
  OnMenuArray(this, mnuconfig, [this](int i) { host_.mnuconfig_Click(i); });

  // View.
  MnuView = TopMenu(bar, "MnuView", "表示(&V)");
  FillArray(MnuViewSet, MnuView, "MnuViewSet",
            {"節点番号(&N)", "要素番号(&E)", "材料番号(&Z)", "集中荷重イメージ(&L)", "分布荷重イメージ(&D)",
             "モーメント荷重イメージ(&M)", "荷重パターン名表示(&P)", "荷重ﾊﾟﾀｰﾝｽｸﾛｰﾙﾎﾞﾀﾝ表示(&R)", "質量点(&S)",
             "注目フラグ(&F)", "加速度イメージ(&A)", "寸法線(&U)", "反力イメージ(&H)"});
  QMenu* axisG = Submenu(MnuView, "MnuViewSet(13)", "全体座標(&A)");
  MnuViewSet[13] = axisG->menuAction();
  FillArray(MnuViewAxisG, axisG, "MnuViewAxisG", {"非表示(&D)", "右下(&R)", "左下(&L)", "左上(&M)", "右上(&N)"});
  MnuViewAxisB = Entry(MnuView, "MnuViewAxisB", "部材座標(&B)");
  MnuViewVesDspTop = Submenu(MnuView, "MnuViewVesDspTop", "断面形状(&K)");
  FillArray(MnuViewVesDsp, MnuViewVesDspTop, "MnuViewVesDsp", {"非表示(&D)", "自動縮尺(&A)", "縮尺なし(&N)"});
  FillArray(MnuViewSenzu, MnuView, "MnuViewSenzu",
            {"部材Ｙ軸モーメント線図(&Y)", "部材Ｚ軸モーメント線図(&J)", "部材Ｙ軸せん断力線図(&F)",
             "部材Ｚ軸せん断力線図(&G)"});
  FillArray(MnuZaiCol, MnuView, "MnuZaiCol", {"トラス・ブレース材色分け表示(&T)", "部材色分け表示(&C)"});
  std::array<QAction*, 13> viewSwitches{};
  std::copy_n(MnuViewSet.begin(), 13, viewSwitches.begin());
  SetCheckable(viewSwitches);
  SetCheckable(MnuViewAxisG);
  MnuViewAxisB->setCheckable(true);
  SetCheckable(MnuViewVesDsp);
  SetCheckable(MnuViewSenzu);
  OnMenuArray(this, viewSwitches, [this](int i) { MnuViewSet_Click(i); });
  OnMenuArray(this, MnuViewAxisG, [this](int i) { MnuViewAxisG_Click(i); });
  OnMenu(this, MnuViewAxisB, [this] { MnuViewAxisB_Click(); });
  OnMenuArray(this, MnuViewVesDsp, [this](int i) { MnuViewVesDsp_Click(i); });
  OnMenuArray(this, MnuViewSenzu, [this](int i) { MnuViewSenzu_Click(i); });
  OnMenuArray(this, MnuZaiCol, [this](int i) { MnuZaiCol_Click(i); });

  // Commands on the bar itself.
  MnuDataRestore = bar->addAction("計算履歴(&R)");
  MnuDataRestore->setObjectName("MnuDataRestore");
  MnuBatchClc = bar->addAction("連続計算(&B)");
  MnuBatchClc->setObjectName("MnuBatchClc");
  commands::RunOnTrigger(MnuDataRestore, registry_, "calc.history");
  commands::RunOnTrigger(MnuBatchClc, registry_, "calc.batch");

  // View presets.
  MnuSiten = TopMenu(bar, "MnuSiten", "視点プリセット(&S)");
  FillArray(MnuSitenPreset, MnuSiten, "MnuSitenPreset",
            {"アイソメ(&I)", "逆アイソメ(&J)", "正面(&K)", "右側面(&R)", "左側面(&L)", "上面(&U)", "20ﾟアイソメ(&M)",
             "逆20ﾟアイソメ(&N)", "40ﾟアイソメ(&O)", "逆40ﾟアイソメ(&P)", "40-20アイソメ(&Q)", "20-40アイソメ(&S)"});
  SetCheckable(MnuSitenPreset);
  OnMenuArray(this, MnuSitenPreset, [this](int i) { MnuSitenPreset_Click(i); });

  // Tools.
  MnuTool = TopMenu(bar, "MnuTool", "ツール(&T)");
  QMenu* sortNodes = Submenu(MnuTool, "MnuToolCmd(0)", "節点番号ソート(&N)");
  MnuToolCmd[0] = sortNodes->menuAction();
  FillArray(MnuSortMode, sortNodes, "MnuSortMode", {"X-Y-Z ", "X-Z-Y", "Y-X-Z", "Y-Z-X", "Z-X-Y", "Z-Y-X"});
  MnuToolCmd[1] = Entry(MnuTool, "MnuToolCmd(1)", "要素番号ソート(&E)");
  QMenu* checks = Submenu(MnuTool, "MnuToolCmd(2)", "設定データチェック(&W)");
  MnuToolCmd[2] = checks->menuAction();
  FillArray(MnuChkData, checks, "MnuChkData",
            {"二重設定要素：表示のみ", "二重設定要素：自動削除", "-", "微小長さ要素：表示のみ", "-",
             "座標値丸め誤差：表示のみ", "座標値丸め誤差：自動修正"});
  QMenu* aniOut = Submenu(MnuTool, "MnuToolCmd(3)", "BMP出力用最大ｱﾆﾒｰｼｮﾝ形状(&A)");
  MnuToolCmd[3] = aniOut->menuAction();
  FillArray(MnuAniOut, aniOut, "MnuAniOut",
            {"部材Ｙ軸モーメント線図(&Y)", "部材Ｚ軸モーメント線図(&J)", "部材Ｙ軸せん断力線図(&F)",
             "部材Ｚ軸せん断力線図(&G)"});
  QMenu* dims = Submenu(MnuTool, "MnuToolCmd(4)", "簡易寸法線記入(&D)");
  MnuToolCmd[4] = dims->menuAction();
  FillArray(MnuDim, dims, "MnuDim",
            {"長さ寸法記入(&L)", "平行寸法記入(&P)", "寸法値位置変更(&H)", "寸法線個別削除(&C)", "寸法線全削除(&A)",
             "寸法線を元に戻す(&U)", "やり直し(&R)", "寸法線表示／非表示(&D)"});
  OnMenu(this, MnuToolCmd[1], [this] { MnuToolCmd_Click(1); });
  OnMenuArray(this, MnuSortMode, [this](int i) { MnuSortMode_Click(i); });
  OnMenuArray(this, MnuChkData, [this](int i) { host_.MnuChkData_Click(i); });
  // MnuAniOut is the animation player's: the main window connects it.
  OnMenuArray(this, MnuDim, [this](int i) { MnuDim_Click(i); });

  // Vibration programs; the analyses need results, so two entries start
  // disabled.
  MnuDynaClc = TopMenu(bar, "MnuDynaClc", "動解析(&D)");
  FillArray(MnuDynaCmd, MnuDynaClc, "MnuDynaCmd",
            {"振動モード解析実行(&V）", "既存振動モードデータを開く(O)", "振動応答解析実行(&R)",
             "既存振動応答データを開く(&P)"});
  MnuDynaWeb = Entry(MnuDynaClc, "MnuDynaWeb", "製品情報はWEBへ(&W)");
  MnuDynaCmd[0]->setEnabled(false);
  MnuDynaCmd[2]->setEnabled(false);
  OnMenuArray(this, MnuDynaCmd, [this](int i) { MnuDynaCmd_Click(i); });
  OnMenu(this, MnuDynaWeb, [this] { host_.MnuDynaWeb_Click(); });

  // Centre of gravity.
  MnuJuusin = TopMenu(bar, "MnuJuusin", "重心計算(&J)");
  FillArray(MnuJuusinCmd, MnuJuusin, "MnuJuusinCmd", {"重心計算実行(&G)", "重心表示切替(&D)"});
  OnMenuArray(this, MnuJuusinCmd, [this](int i) { host_.MnuJuusinCmd_Click(i); });

  // Context menus, not on the bar.
  mnuPopup = new QMenu("ポップアップ", window);
  mnuPopup->setObjectName("mnuPopup");
  mnuResCopy = Entry(mnuPopup, "mnuResCopy", "コピー(&C)");
  OnMenu(this, mnuResCopy, [this] { host_.mnuResCopy_Click(); });

  mnuPopup3 = new QMenu("ポップアップ３", window);
  mnuPopup3->setObjectName("mnuPopup3");
  FillArray(mnuImgCmd, mnuPopup3, "mnuImgCmd", {"イメージをコピー(&C)", "回転(&R)", "前画面(&B)", "全表示(&A)", "-"});
  FillArray(mnuGroupCmd, mnuPopup3, "mnuGroupCmd",
            {"表示グループ設定(&G)", "表示グループ有効(&Y)", "表示グループ無効(&M)", "-"});
  FillArray(mnuSelectCmd, mnuPopup3, "mnuSelectCmd",
            {"複数節点選択新規(&N)", "複数節点選択追加(&S)", "-", "複数要素選択新規(&E)", "複数要素選択追加(&T)"});
  OnMenuArray(this, mnuImgCmd, [this](int i) { mnuImgCmd_Click(i); });
  OnMenuArray(this, mnuGroupCmd, [this](int i) { mnuGroupCmd_Click(i); });
  OnMenuArray(this, mnuSelectCmd, [this](int i) { mnuSelectCmd_Click(i); });
}

void MenuBar::MnuFileCmd_Click(int Index) {
  switch (Index) {
    case 0: registry_.Execute("file.new"); break;
    case 1: registry_.Execute("file.open"); break;
    case 2: registry_.Execute("file.save"); break;
    case 4: registry_.Execute("file.dxf_import"); break;
    case 6: host_.StartClone(); break;
    default: break;  // separators
  }
}

void MenuBar::MnuPrintOut_Click() { registry_.Execute("output.direct_print"); }
void MenuBar::MnuOutPut_Click(int Index) {
  static constexpr const char* kFileOutputs[] = {"", "output.pdf", "output.bmp", "output.csv", "output.html", "output.dxf"};
  if (Index >= 1 && Index <= 5) registry_.Execute(kFileOutputs[Index]);
}
void MenuBar::MnuCadOut_Click() { registry_.Execute("output.cad"); }
void MenuBar::MnuExcelOut_Click() { registry_.Execute("output.excel"); }
void MenuBar::MnuDynaCmd_Click(int Index) { Press(commands_.BtnDynaCmd.at(static_cast<std::size_t>(Index))); }

void MenuBar::MnuToolCmd_Click(int Index) {
  if (Index == 1) host_.SortElem();
}

void MenuBar::MnuSortMode_Click(int Index) { host_.SortNode(Index); }

void MenuBar::MnuViewSet_Click(int Index) { host_.ViewMenu_Click(ViewMenuKind::ViewSet, Index); }
void MenuBar::MnuViewAxisG_Click(int Index) { host_.ViewMenu_Click(ViewMenuKind::AxisG, Index); }
void MenuBar::MnuViewAxisB_Click() { host_.ViewMenu_Click(ViewMenuKind::AxisB, 0); }
void MenuBar::MnuViewVesDsp_Click(int Index) { host_.ViewMenu_Click(ViewMenuKind::VesDsp, Index); }
void MenuBar::MnuViewSenzu_Click(int Index) { host_.ViewMenu_Click(ViewMenuKind::Senzu, Index); }
void MenuBar::MnuZaiCol_Click(int Index) { host_.ViewMenu_Click(ViewMenuKind::ZaiCol, Index); }
void MenuBar::MnuSitenPreset_Click(int Index) { host_.ViewMenu_Click(ViewMenuKind::SitenPreset, Index); }
void MenuBar::MnuDim_Click(int Index) { host_.ViewMenu_Click(ViewMenuKind::Dim, Index); }
void MenuBar::mnuImgCmd_Click(int Index) { host_.ViewMenu_Click(ViewMenuKind::ImgCmd, Index); }
void MenuBar::mnuGroupCmd_Click(int Index) { host_.DisplayGroupCommand(Index); }
void MenuBar::mnuSelectCmd_Click(int Index) { host_.ViewMenu_Click(ViewMenuKind::SelectCmd, Index); }

void MenuBar::ApplyViewMenuChecks(const ViewMenuChecks& m) {
  for (std::size_t i = 0; i < MnuViewAxisG.size(); ++i) MnuViewAxisG[i]->setChecked(static_cast<int>(i) == m.AxisG);
  for (std::size_t i = 0; i < MnuViewVesDsp.size(); ++i) MnuViewVesDsp[i]->setChecked(static_cast<int>(i) == m.VesDsp);
  MnuViewAxisB->setChecked(m.AxisB);
  for (std::size_t i = 0; i < MnuViewSenzu.size(); ++i) MnuViewSenzu[i]->setChecked(m.Senzu[i]);
}

void MenuBar::ApplyCommandState(const CommandState& c) {
  MnuCadOut->setEnabled(c.CadMenuEnabled);
  MnuFileOut->setEnabled(c.OutputMenusEnabled);
  MnuFileOut->menuAction()->setEnabled(c.OutputMenusEnabled);
  MnuPrintOut->setEnabled(c.OutputMenusEnabled);
  MnuExcelOut->setEnabled(c.OutputMenusEnabled);
  MnuJuusinCmd[0]->setEnabled(c.JuusinRunEnabled);
  MnuJuusinCmd[1]->setEnabled(c.JuusinToggleEnabled);
  if (c.VibrationRunEnabled) {
    for (int i : {0, 2}) MnuDynaCmd[static_cast<std::size_t>(i)]->setEnabled(*c.VibrationRunEnabled);
  }
}

void MenuBar::EnableOutputMenus() {
  MnuFileOut->setEnabled(true);
  MnuFileOut->menuAction()->setEnabled(true);
  MnuPrintOut->setEnabled(true);
  MnuExcelOut->setEnabled(true);
}

void MenuBar::EnableCentreOfGravityShow(bool enabled) { MnuJuusinCmd[1]->setEnabled(enabled); }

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
