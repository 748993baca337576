#include "frame/ui/input/material_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "frame/document/frame_doc.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/grade_matching.h"
#include "frame/shell/grid_setup.h"
#include "frame/ui/picture/button_pictures.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

using platform::BoxValue;
using platform::IndexedName;

MaterialPage::MaterialPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host) {
  ComboZaiScroll = kit_.Make<QComboBox>(page, "ComboZaiScroll", {120, 480, 900, 330});
  ComboZaisituPath = kit_.Make<QComboBox>(page, "ComboZaisituPath", {1080, 480, 2640, 330});
  ComboMatGroup = kit_.Make<QComboBox>(page, "ComboMatGroup", {1080, 840, 2640, 330});
  GridZairyo = kit_.Make<platform::FlexGrid>(page, "GridZairyo", {120, 1260, 3660, 7275}, doc_.Grids.GridZairyo);
  ComboZai = kit_.Make<QComboBox>(page, "ComboZai", {1470, 1560, 2310, 300});
  TxtYang = kit_.Make<QLineEdit>(page, "TxtYang", {1470, 1860, 2310, 300});
  for (int i = 0; i < 5; ++i) {
    TxtTuyosa[i] = kit_.Make<QLineEdit>(page, IndexedName("TxtTuyosa", i), {1470, 2160.0 + i * 300, 2310, 300});
    TxtTuyosa[i]->hide();
  }
  TxtMitudo = kit_.Make<QLineEdit>(page, "TxtMitudo", {1470, 3660, 2310, 300});
  TxtPoisson = kit_.Make<QLineEdit>(page, "TxtPoisson", {1470, 3960, 2310, 300});
  TxtAddMass = kit_.Make<QLineEdit>(page, "TxtAddMass", {1470, 4260, 2310, 300});
  for (QWidget* editor : std::initializer_list<QWidget*>{ComboZai, TxtYang, TxtMitudo, TxtPoisson, TxtAddMass}) {
    editor->hide();
  }

  // The right-hand column; the layout switches it between a compact and a
  // tall set of positions.
  MakeCopyExcel(page, 15, {3900, 480, 1395, 360});
  BtnEtcCmd[0] =
      kit_.Make<platform::CommandButton>(page, IndexedName("BtnEtcCmd", 0), {3900, 4440, 1395, 1035}, "形状選択");
  ChkTrussAll = kit_.Make<platform::CheckBox>(page, "ChkTrussAll", {3900, 5640, 1395, 615}, "全部材トラス");
  const char* zaiImg[] = {"使用部材強調表示", "ﾄﾗｽ部材色分表示", " 部材別 色分表示"};
  const double zaiImgTops[] = {6360, 6960, 7560};
  for (int i = 0; i < 3; ++i) {
    ChkZaiImg[i] =
        kit_.Make<platform::CheckBox>(page, IndexedName("ChkZaiImg", i), {3900, zaiImgTops[i], 1395, 615}, zaiImg[i]);
  }
  platform::OnCheck(this, ChkZaiImg, [this](int i) { ChkZaiImg_Click(i); });
  PicAni[3] = kit_.Make<QLabel>(page, IndexedName("PicAni", 3), {3900, 8160, 300, 300});
  PicAni[3]->setPixmap(SwatchPicture());
  BtnEtcCmd[1] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnEtcCmd", 1), {3900, 8520, 1395, 615},
                                                    "個別材料ﾃﾞｰﾀ削除");
  BtnEtcCmd[1]->setToolTip("カレントの材料番号の設定を削除します");
  BtnEtcCmd[2] =
      kit_.Make<platform::CommandButton>(page, IndexedName("BtnEtcCmd", 2), {3900, 9240, 1395, 615}, " 一覧表 EXL出力");
  BtnEtcCmd[2]->setToolTip("材料データの一覧表をエクセルに出力します");
  platform::OnClick(this, BtnEtcCmd, [this](int i) { BtnEtcCmd_Click(i); });

  // Which box holds what: a change the page makes itself is no edit.
  connect(ComboZai, &QComboBox::currentTextChanged, this, [this] { BoxChanged(MaterialBox::Grade); });
  for (std::size_t i = 1; i < kMaterialBoxCount; ++i) {
    const auto box = static_cast<MaterialBox>(i);
    connect(NumberBox(box), &QLineEdit::textChanged, this, [this, box] { BoxChanged(box); });
  }
}

int MaterialPage::ShownMaterial() const { return GridZairyo->Model().LeftCol(); }

QLineEdit* MaterialPage::NumberBox(MaterialBox box) const {
  switch (box) {
    case MaterialBox::Yang: return TxtYang;
    case MaterialBox::Mitudo: return TxtMitudo;
    case MaterialBox::Poisson: return TxtPoisson;
    case MaterialBox::AddMass: return TxtAddMass;
    case MaterialBox::Grade: return nullptr;
    default: return TxtTuyosa[static_cast<std::size_t>(box) - static_cast<std::size_t>(MaterialBox::Tuyosa0)];
  }
}

MaterialBoxTexts MaterialPage::BoxTexts() const {
  MaterialBoxTexts texts;
  texts[0] = ComboZai->currentText().toStdString();
  for (std::size_t i = 1; i < kMaterialBoxCount; ++i) {
    texts[i] = NumberBox(static_cast<MaterialBox>(i))->text().toStdString();
  }
  return texts;
}

void MaterialPage::BoxChanged(MaterialBox box) {
  if (!filling_) edits_.Edited(box, ShownMaterial());
}

void MaterialPage::ShowStoredValue(MaterialBox box, const QString& text) {
  const QScopedValueRollback<bool> quiet(filling_, true);
  bool holds = !text.isEmpty();
  if (box == MaterialBox::Grade) {
    ComboZai->setCurrentText(text);
    holds = holds && ComboZai->currentText() == text;
  } else {
    NumberBox(box)->setText(text);
  }
  if (holds) {
    edits_.Filled(box);
  } else {
    edits_.Unfilled(box);
  }
}

void MaterialPage::Leave() { WriteBoxEdits(); }

void MaterialPage::WriteBoxEdits() {
  if (edits_.Commit(doc_.Model.Materials, BoxTexts())) doc_.DataChanged = true;
}

void MaterialPage::Show() { doc_.CurZaiNo = ShownMaterial(); }

void MaterialPage::BtnEtcCmd_Click(int) {}             // material commands
void MaterialPage::ZaiSele_ComboZairyoPath_Click() {}  // section dialog

void MaterialPage::ComboZaisituPath_Click() {
  const int i = ComboZaisituPath->currentIndex();
  const auto& files = doc_.Zaisitu.ZaisituFiles;
  if (i < 0 || static_cast<std::size_t>(i) >= files.size()) return;
  doc_.Settings.ZaisituFile = files[static_cast<std::size_t>(i)];
  GradeGroups read;
  try {
    read = ReadGradeFile(doc_.Settings.ZaisituFile);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MakeMsg(
        platform::MsgIcon::Error, platform::MsgButtons::Ok, "材質フォルダ名称選択",
        "材質データファイルを読めませんでした．\r\n" + doc_.Settings.ZaisituFile + "\r\n" + e.what()));
  }
  doc_.Grades = std::move(read);
  std::string& group = doc_.Model.Materials.GradeGroup;
  if (ChooseGradeGroup(doc_.Grades, group, false) == GroupFound::NotFound && group.empty() &&
      !doc_.Grades.Groups.empty()) {
    doc_.Grades.Current = 0;
    group = doc_.Grades.Groups[0].Name;
  }
  ShowGradeLists();
}

void MaterialPage::ChkZaiImg_Click(int Index) {
  MainPageSettings& page = doc_.Settings.MainPage;
  const bool on = ChkZaiImg[static_cast<std::size_t>(Index)]->isChecked();
  if (Index == 0) page.ChkZaiImg0 = BoxValue(ChkZaiImg[0]);
  if (Index == 2) page.ChkZaiImg2 = BoxValue(ChkZaiImg[2]);
  if (on && (Index == 1 || Index == 2)) {
    const std::size_t other = Index == 1 ? 2 : 1;
    const QSignalBlocker block(ChkZaiImg[other]);
    ChkZaiImg[other]->setChecked(false);
    if (other == 2) page.ChkZaiImg2 = 0;
  }
  host_.Dsp_Pic();
}

void MaterialPage::ShowMaterialList() {
  ComboZaiScroll->clear();
  for (const std::string& item : MaterialListTexts(doc_.Model.Materials)) {
    ComboZaiScroll->addItem(QString::fromStdString(item));
  }
}

void MaterialPage::ShowCurrentMaterial() {
  ComboZaiScroll->setCurrentIndex(std::max(0, doc_.Model.Materials.Current - 1));
}

void MaterialPage::ShowGradeLists() {
  // A list filled again shows no grade of the model.
  const QScopedValueRollback<bool> quiet(filling_, true);
  edits_.Unfilled(MaterialBox::Grade);
  ComboMatGroup->clear();
  for (const GradeGroup& g : doc_.Grades.Groups) ComboMatGroup->addItem(QString::fromStdString(g.Name));
  ComboMatGroup->setCurrentIndex(doc_.Grades.Current);
  ComboZai->clear();
  if (doc_.Grades.Current >= 0 && doc_.Grades.Current < static_cast<int>(doc_.Grades.Groups.size())) {
    for (const GradeEntry& e : doc_.Grades.Groups[static_cast<std::size_t>(doc_.Grades.Current)].Grades) {
      ComboZai->addItem(QString::fromStdString(e.Grade));
    }
  }
  ComboZai->addItem("任意");
}

void MaterialPage::ShowZaisituList() {
  platform::SetComboItems(ComboZaisituPath, doc_.Zaisitu.ZaisituNames);
  {
    const QSignalBlocker block(ComboZaisituPath);
    ComboZaisituPath->setCurrentIndex(doc_.Zaisitu.SelectedIndex);
  }
  ComboZaisituPath_Click();
  ComboZaisituPath->setEnabled(doc_.Zaisitu.ComboEnabled);
}

void MaterialPage::ShowSetUpLists(const GridSetupLists& lists) {
  ChkZaiImg[2]->setChecked(doc_.Settings.MainPage.ChkZaiImg2 != 0);
  const QSignalBlocker block(ComboZaiScroll);
  const int keep = ComboZaiScroll->currentIndex();
  platform::SetComboItems(ComboZaiScroll, lists.ComboZaiScroll);
  ComboZaiScroll->setCurrentIndex(keep);
}

void MaterialPage::ShowStoredSwitches() { ChkZaiImg[0]->setChecked(doc_.Settings.MainPage.ChkZaiImg0 != 0); }

}  // namespace frame
