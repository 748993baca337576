#include "beam/ui/dialogs/section_pick_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace beam {

using platform::ControlKind;
using platform::ControlRow;
using platform::IndexedName;

namespace {

constexpr double kBoxLeft = 6900;
constexpr double kBoxTop = 120;
constexpr double kBoxStep = 390;

constexpr ControlRow kSectionControls[] = {
    {"", ControlKind::Label, "", {120, 150, 1800, 270}, "断面形状フォルダ名称"},
    {"ComboZairyoPath", ControlKind::ComboBox, "", {1920, 120, 2760, 300}},
    {"", ControlKind::Label, "", {120, 570, 1320, 270}, "形状名称"},
    {"ComboKind", ControlKind::ComboBox, "", {1920, 540, 2760, 300}},
    {"", ControlKind::Label, "", {120, 990, 1320, 270}, "サイズ"},
    {"ComboSize", ControlKind::ComboBox, "", {1920, 960, 2760, 300}},
    {"TxtName", ControlKind::TextBox, "", {1920, 960, 1320, 300}},
    {"TxtSize", ControlKind::TextBox, "", {3300, 960, 1380, 300}},
    {"LblSunpo", ControlKind::Label, "", {120, 1410, 1320, 270}, "", 0},
    {"TxtSunpo", ControlKind::TextBox, "", {1440, 1380, 1080, 300}, "", 0},
    {"LblSunpo", ControlKind::Label, "", {2640, 1410, 960, 270}, "", 1},
    {"TxtSunpo", ControlKind::TextBox, "", {3600, 1380, 1080, 300}, "", 1},
    {"FrmMuki", ControlKind::Frame, "", {120, 1800, 4560, 660}, "使用する向き(&D)"},
    {"OptMuki", ControlKind::OptionButton, "FrmMuki", {240, 300, 1800, 300}, "Ｘ(縦）", 0},
    {"OptMuki", ControlKind::OptionButton, "FrmMuki", {2280, 300, 1800, 300}, "Ｙ（横）", 1},
    {"", ControlKind::Label, "", {120, 2610, 1320, 270}, "単位"},
    {"ComboVesTan", ControlKind::ComboBox, "", {1440, 2580, 960, 300}},
    {"", ControlKind::Label, "", {2520, 2610, 1080, 270}, "有効数字"},
    {"TxtYuko", ControlKind::TextBox, "", {3600, 2580, 600, 300}},
    {"ChkVesExp", ControlKind::CheckBox, "", {120, 3000, 2400, 300}, "指数表示"},
    {"ChkSendanVesnor", ControlKind::CheckBox, "", {120, 3390, 6000, 300},
     "せん断応力算出にせん断有効断面積を使用する"},
    {"", ControlKind::Label, "", {120, 3810, 1320, 270}, "部材表示色"},
    {"", ControlKind::Label, "", {1440, 3540, 1920, 240}, "R    G    B"},
    {"TxtZaiCol", ControlKind::TextBox, "", {1440, 3780, 600, 300}, "", 0},
    {"TxtZaiCol", ControlKind::TextBox, "", {2100, 3780, 600, 300}, "", 1},
    {"TxtZaiCol", ControlKind::TextBox, "", {2760, 3780, 600, 300}, "", 2},
    {"BtnOK", ControlKind::CommandButton, "", {7200, 3720, 1200, 420}, "確定"},
    {"BtnCancel", ControlKind::CommandButton, "", {8520, 3720, 1200, 420}, "ｷｬﾝｾﾙ"},
};

// The captions of the property boxes and the unit each takes (area,
// inertia, modulus, length).
constexpr const char* kBoxCaptions[kSectionBoxes] = {"断面積",     "断面２次ﾓｰﾒﾝﾄＸ",      "断面２次ﾓｰﾒﾝﾄＹ",
                                                     "最小断面２次半径", "断面係数Ｘ", "断面係数Ｙ",
                                                     "X方向せん断有効断面積", "Y方向せん断有効断面積"};
constexpr int kBoxUnits[kSectionBoxes] = {0, 1, 1, 3, 2, 2, 0, 0};

void SetItems(QComboBox* combo, const std::vector<std::string>& items, int index) {
  const QSignalBlocker block(combo);
  std::vector<std::string> now;
  for (int i = 0; i < combo->count(); ++i) now.push_back(combo->itemText(i).toStdString());
  if (now != items) platform::SetComboItems(combo, items);
  combo->setCurrentIndex(index);
}

void SetText(QLineEdit* box, const std::string& text) {
  if (box->text().toStdString() == text) return;
  const QSignalBlocker block(box);
  box->setText(QString::fromStdString(text));
  box->setCursorPosition(0);
}

}  // namespace

SectionPickDialog::SectionPickDialog(SectionPick& pick, const SectionPickRecord& record,
                                     const SectionDisplay& display, QWidget* parent)
    : QDialog(parent), pick_(pick), kit_(this) {
  kit_.Build(kSectionControls);
  for (int i = 0; i < kSectionBoxes; ++i) {
    const double top = kBoxTop + i * kBoxStep;
    kit_.MakeLabel(this, kBoxCaptions[i], {4800, top + 30, 2040, 270});
    TxtData[static_cast<std::size_t>(i)] = kit_.Make<QLineEdit>(this, IndexedName("TxtData", i), {kBoxLeft, top, 1380, 300});
    LblDataTan[static_cast<std::size_t>(i)] =
        kit_.Make<QLabel>(this, IndexedName("LblDataTan", i), {kBoxLeft + 1440, top + 30, 1140, 270});
  }
  ComboZairyoPath = kit_.Get<QComboBox>("ComboZairyoPath");
  ComboKind = kit_.Get<QComboBox>("ComboKind");
  ComboSize = kit_.Get<QComboBox>("ComboSize");
  TxtName = kit_.Get<QLineEdit>("TxtName");
  TxtSize = kit_.Get<QLineEdit>("TxtSize");
  LblSunpo = kit_.Array<QLabel, 2>("LblSunpo");
  TxtSunpo = kit_.Array<QLineEdit, 2>("TxtSunpo");
  OptMuki = kit_.Array<QRadioButton, 2>("OptMuki");
  ComboVesTan = kit_.Get<QComboBox>("ComboVesTan");
  platform::SetComboItems(ComboVesTan, {"mm", "cm", "m"});
  TxtYuko = kit_.Get<QLineEdit>("TxtYuko");
  ChkVesExp = kit_.Get<QCheckBox>("ChkVesExp");
  ChkSendanVesnor = kit_.Get<QCheckBox>("ChkSendanVesnor");
  TxtZaiCol = kit_.Array<QLineEdit, 3>("TxtZaiCol");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");

  // Every change goes to the values; the form then shows what they say.
  const auto after = [this](const QWidget* typing = nullptr) { Show(typing); };
  platform::OnChoose(this, ComboZairyoPath, [this, after] {
    if (showing_) return;
    pick_.ComboZairyoPath_Click(ComboZairyoPath->currentIndex());
    after();
  });
  platform::OnChoose(this, ComboKind, [this, after] {
    if (showing_) return;
    pick_.ComboKind_Click(ComboKind->currentIndex());
    after();
  });
  platform::OnChoose(this, ComboSize, [this, after] {
    if (showing_) return;
    pick_.ComboSize_Click(ComboSize->currentIndex());
    after();
  });
  platform::OnChoose(this, ComboVesTan, [this, after] {
    if (showing_) return;
    pick_.ComboVesTan_Click(ComboVesTan->currentIndex());
    after();
  });
  platform::OnCheck(this, ChkVesExp, [this, after] {
    if (showing_) return;
    pick_.ChkVesExp_Click(ChkVesExp->isChecked());
    after();
  });
  platform::OnCheck(this, ChkSendanVesnor, [this, after] {
    if (showing_) return;
    pick_.ChkSendanVesnor_Click(ChkSendanVesnor->isChecked());
    after();
  });
  for (int i = 0; i < 2; ++i) {
    platform::OnSelect(this, OptMuki[static_cast<std::size_t>(i)], [this, i, after] {
      if (showing_) return;
    pick_.OptMuki_Click(i == 1);
    after();
    });
    QLineEdit* box = TxtSunpo[static_cast<std::size_t>(i)];
    platform::OnChange(this, box, [this, i, box, after] {
      if (showing_) return;
    pick_.TxtSunpo_Change(i, box->text().toStdString());
    after(box);
    });
  }
  platform::OnChange(this, TxtYuko, [this, after] {
    if (showing_) return;
    pick_.TxtYuko_Change(TxtYuko->text().toStdString());
    after(TxtYuko);
  });
  for (int i = 0; i < kSectionBoxes; ++i) {
    QLineEdit* box = TxtData[static_cast<std::size_t>(i)];
    platform::OnChange(this, box, [this, i, box, after] {
      if (showing_) return;
    pick_.TxtData_Change(i, box->text().toStdString());
    after(box);
    });
  }
  for (int i = 0; i < 3; ++i) {
    QLineEdit* box = TxtZaiCol[static_cast<std::size_t>(i)];
    platform::OnChange(this, box, [this, i, box, after] {
      if (showing_) return;
    pick_.TxtZaiCol_Change(i, box->text().toStdString());
    after(box);
    });
  }
  // A free name or size the data file could not keep is refused.
  platform::OnChange(this, TxtName, [this] {
    if (showing_) return;
    if (!pick_.TxtName_Change(TxtName->text().toStdString())) QApplication::beep();
    Show(TxtName);
  });
  platform::OnChange(this, TxtSize, [this] {
    if (showing_) return;
    if (!pick_.TxtSize_Change(TxtSize->text().toStdString())) QApplication::beep();
    Show(TxtSize);
  });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, 9840, 4320);

  pick_.Form_Activate(record, display);
  Show();
}

void SectionPickDialog::Show(const QWidget* typing) {
  const std::string fault = pick_.TakeLibraryFault();
  if (!fault.empty()) {
    platform::MsgBox(fault, platform::MsgButtons::Ok, platform::MsgIcon::Warning, pick_.View().Title);
  }
  const QScopedValueRollback<bool> filling(showing_, true);
  const SectionPickView& v = pick_.View();
  setWindowTitle(QString::fromStdString(v.Title));
  SetItems(ComboZairyoPath, v.Folders, v.FolderIndex);
  ComboZairyoPath->setEnabled(v.FoldersEnabled);
  SetItems(ComboKind, v.Kinds, v.KindIndex);
  SetItems(ComboSize, v.Sizes, v.SizeIndex);
  ComboSize->setVisible(v.SizeVisible && !v.FreeVisible);
  TxtName->setVisible(v.FreeVisible);
  TxtSize->setVisible(v.FreeVisible);
  if (typing != TxtName) SetText(TxtName, v.TxtName);
  if (typing != TxtSize) SetText(TxtSize, v.TxtSize);
  for (std::size_t i = 0; i < 2; ++i) {
    const bool shown = v.DimensionsVisible && (i == 0 || v.SecondDimensionVisible);
    LblSunpo[i]->setText(QString::fromStdString(v.DimensionCaptions[i]));
    LblSunpo[i]->setVisible(shown);
    TxtSunpo[i]->setVisible(shown);
    TxtSunpo[i]->setEnabled(v.DimensionsEnabled);
    if (typing != TxtSunpo[i]) SetText(TxtSunpo[i], v.TxtSunpo[i]);
  }
  for (std::size_t i = 0; i < TxtData.size(); ++i) {
    if (typing != TxtData[i]) SetText(TxtData[i], v.Data[i].Text);
    const bool shear = i >= 6;
    TxtData[i]->setEnabled(v.DataEnabled && (!shear || v.ShearBoxesEnabled));
    LblDataTan[i]->setText(QString::fromStdString(v.UnitLabels[static_cast<std::size_t>(kBoxUnits[i])]));
  }
  OptMuki[v.OrientationY ? 1 : 0]->setChecked(true);
  ComboVesTan->setCurrentIndex(v.UnitIndex);
  if (typing != TxtYuko) SetText(TxtYuko, v.TxtYuko);
  ChkVesExp->setChecked(v.ExpForm);
  ChkSendanVesnor->setChecked(v.ShearArea);
  ChkSendanVesnor->setEnabled(v.ShearAreaEnabled);
  for (std::size_t i = 0; i < 3; ++i) {
    if (typing != TxtZaiCol[i]) SetText(TxtZaiCol[i], v.TxtZaiCol[i]);
  }
}

void SectionPickDialog::BtnOK_Click() {
  if (const std::optional<std::string> refused = pick_.BtnOK_Click()) {
    platform::MsgBox(*refused, platform::MsgButtons::Ok, platform::MsgIcon::Warning, pick_.View().Title);
    return;
  }
  accept();
}

void SectionPickDialog::BtnCancel_Click() { reject(); }

void SectionPickDialog::reject() {
  pick_.BtnCancel_Click();
  QDialog::reject();
}

std::optional<SectionPickAnswer> ShowSectionPick(SectionPick& pick, const SectionPickRecord& record,
                                                 const SectionDisplay& display, QWidget* parent) {
  SectionPickDialog dialog(pick, record, display, parent);
  if (platform::ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  return pick.Answer();
}

}  // namespace beam
