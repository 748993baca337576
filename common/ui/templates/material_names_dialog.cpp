#include "common/ui/templates/material_names_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <exception>

#include "common/basic/number_text.h"
#include "common/ui/file_text_boxes.h"
#include "common/text/field_text.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/picture_settings/select_dsp_color.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace templates {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr double kRowTop = 600, kRowPitch = 300, kRowHeight = 285;
constexpr double kNoLeft = 120, kNameLeft = 900, kNameWidth = 2880;
constexpr double kColourLeft = 3840, kColourPitch = 480, kColourWidth = 435;
constexpr double kSwatchLeft = 5340, kSwatchWidth = 480, kPickLeft = 5880, kPickWidth = 300;
constexpr double kRightLeft = 6420;
constexpr double kSlotTop = 2880, kSlotPitch = 345;
constexpr double kButtonTop = kRowTop + kRowPitch * kMaterialsPerPage + 180;
constexpr double kClientWidth = 10860, kClientHeight = kButtonTop + 600;

constexpr ControlRow kHeadings[] = {
    {"", ControlKind::Label, "", {kNoLeft, 300, 780, 270}, "材料番号"},
    {"", ControlKind::Label, "", {kNameLeft, 300, kNameWidth, 270}, "材料名称"},
    {"", ControlKind::Label, "", {kColourLeft + 60, 300, 1380, 270}, "R    G    B"},
    {"", ControlKind::Label, "", {kSwatchLeft, 300, 900, 270}, "部材色"},
    {"LblPageHead", ControlKind::Label, "", {kRightLeft, 60, 2700, 480}, "材料番号の表示範囲を　　選択"},
    {"PageGroup", ControlKind::OptionGroup, "", {kRightLeft, 600, 4320, 1680}},
    {"", ControlKind::Label, "", {kRightLeft, kSlotTop - 360, 4320, 270}, "テンプレート（数字ボタンを押すと読み込みます）"},
    {"SlotGroup", ControlKind::OptionGroup, "", {kRightLeft, kSlotTop, 660, kSlotPitch * kMaterialTemplateSlots}},
    {"BtnOK", ControlKind::CommandButton, "", {120, kButtonTop, 2100, 420}, "全確定", 0},
    {"BtnOK", ControlKind::CommandButton, "", {2340, kButtonTop, 2100, 420}, " 材料名称　のみ反映", 1},
    {"BtnOK", ControlKind::CommandButton, "", {4560, kButtonTop, 2100, 420}, "　 部材色　　のみ反映", 2},
    {"BtnCancel", ControlKind::CommandButton, "", {9060, kButtonTop, 1680, 420}, "ｷｬﾝｾﾙ"},
};

constexpr const char* kPageCaptions[kMaterialPages] = {"1-20",    "21-40",   "41-60",   "61-80",   "81-100",
                                                       "101-120", "121-140", "141-160", "161-180", "181-200"};
// The comments the slots show until a template gives them one.
constexpr const char* kDesignComments[kMaterialTemplateSlots] = {"Aプラントフレーム", "Bプラントフレーム", "C機械フレーム"};

constexpr const char* kConfirmTitle = "材料名称・部材色設定";

void SetTextQuietly(QLineEdit* box, const std::string& text) {
  const QSignalBlocker quiet(box);
  box->setText(QString::fromStdString(text));
}

}  // namespace

MaterialNamesColoursDialog::MaterialNamesColoursDialog(const MaterialNamesRequest& request,
                                                       const picture_settings::StdColorSet& stdColors, QWidget* parent)
    : QDialog(parent),
      form_(request.Values, request.TemplateFolder, request.Stem, request.TemplatesLocked),
      stdColors_(stdColors),
      kit_(this) {
  setObjectName("ZaiSetNameCol");
  setWindowTitle("材料名称・部材色設定／テンプレート入出力");
  platform::SetFixedTwipsSize(this, kClientWidth, kClientHeight);
  kit_.Build(kHeadings);
  for (int i = 0; i < kMaterialsPerPage; ++i) {
    const double top = kRowTop + kRowPitch * i;
    kit_.Build(ControlRow{"LblNo", ControlKind::Label, "", {kNoLeft, top, 660, kRowHeight}, "", i});
    kit_.Build(ControlRow{"TxtZairyoMeisho", ControlKind::TextBox, "", {kNameLeft, top, kNameWidth, kRowHeight}, "", i});
    const char* colourNames[] = {"TxtZaiCol1", "TxtZaiCol2", "TxtZaiCol3"};
    for (int c = 0; c < 3; ++c) {
      kit_.Build(ControlRow{colourNames[c], ControlKind::TextBox, "",
                            {kColourLeft + kColourPitch * c, top, kColourWidth, kRowHeight}, "", i});
    }
    kit_.Build(ControlRow{"PicZaiCol", ControlKind::PictureBox, "", {kSwatchLeft, top, kSwatchWidth, kRowHeight}, "", i});
    kit_.Build(ControlRow{"BtnSeleZaiCol", ControlKind::CommandButton, "", {kPickLeft, top, kPickWidth, kRowHeight}, "<", i});
  }
  for (int p = 0; p < kMaterialPages; ++p) {
    kit_.Build(ControlRow{"OptPage", ControlKind::OptionButton, "PageGroup",
                          {(p % 2) * 2160.0, (p / 2) * 330.0, 2040, 300}, kPageCaptions[p], p});
  }
  for (int k = 0; k < kMaterialTemplateSlots; ++k) {
    const double top = kSlotTop + kSlotPitch * k;
    const std::string number = std::to_string(k + 1);
    kit_.Build(ControlRow{"OptUserSet", ControlKind::OptionButton, "SlotGroup", {0, kSlotPitch * k, 660, 300}, number, k});
    kit_.Build(ControlRow{"TxtTplCom", ControlKind::TextBox, "", {kRightLeft + 720, top, 2820, 300}, "", k});
    kit_.Build(ControlRow{"BtnTplSave", ControlKind::CommandButton, "", {kRightLeft + 3600, top, 720, 300}, "保存", k});
  }
  LblNo = kit_.Array<QLabel, kRows>("LblNo");
  TxtZairyoMeisho = kit_.Array<QLineEdit, kRows>("TxtZairyoMeisho");
  TxtZaiCol1 = kit_.Array<QLineEdit, kRows>("TxtZaiCol1");
  TxtZaiCol2 = kit_.Array<QLineEdit, kRows>("TxtZaiCol2");
  TxtZaiCol3 = kit_.Array<QLineEdit, kRows>("TxtZaiCol3");
  PicZaiCol = kit_.Array<QLabel, kRows>("PicZaiCol");
  BtnSeleZaiCol = kit_.Array<QPushButton, kRows>("BtnSeleZaiCol");
  OptPage = kit_.Array<QRadioButton, kMaterialPages>("OptPage");
  OptUserSet = kit_.Array<QRadioButton, kMaterialTemplateSlots>("OptUserSet");
  TxtTplCom = kit_.Array<QLineEdit, kMaterialTemplateSlots>("TxtTplCom");
  for (QLineEdit* box : TxtTplCom) ui::KeepFileText(box);
  BtnTplSave = kit_.Array<QPushButton, kMaterialTemplateSlots>("BtnTplSave");
  BtnOK = kit_.Array<QPushButton, 3>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");

  kit_.Get<QLabel>("LblPageHead")->setWordWrap(true);
  colourKeys_ = new ui::NumberBoxKeys(0, this);
  for (std::size_t i = 0; i < kRows; ++i) {
    LblNo[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtZairyoMeisho[i]->setToolTip("材料名称の表示と入力をします");
    ui::KeepFileText(TxtZairyoMeisho[i]);
    TxtZairyoMeisho[i]->installEventFilter(this);
    for (QLineEdit* box : {TxtZaiCol1[i], TxtZaiCol2[i], TxtZaiCol3[i]}) {
      box->setAlignment(Qt::AlignRight);
      colourKeys_->Watch(box);
    }
    PicZaiCol[i]->setAutoFillBackground(true);
    PicZaiCol[i]->setFrameShape(QFrame::Box);
    PicZaiCol[i]->installEventFilter(this);
    BtnSeleZaiCol[i]->setToolTip("標準色一覧表より選択");
  }

  // Form_Load: the slots' comments over the design texts; an empty
  // template can be saved into once it has a new comment, not loaded. A
  // slot without a template file has nothing to load.
  for (int k = 0; k < kMaterialTemplateSlots; ++k) {
    const auto s = static_cast<std::size_t>(k);
    const MaterialTemplateSlot& slot = form_.Slot(k);
    const std::string comment = !slot.Comment.empty() ? slot.Comment : k < 3 ? kDesignComments[k] : "";
    SetTextQuietly(TxtTplCom[s], comment);
    OptUserSet[s]->setEnabled(slot.Usable() && !slot.Empty());
    BtnTplSave[s]->setEnabled(!slot.Empty());
  }

  platform::OnSelect(this, OptPage, [this](int p) { OptPage_Click(p); });
  for (int i = 0; i < kMaterialsPerPage; ++i) {
    const auto s = static_cast<std::size_t>(i);
    platform::OnChange(this, TxtZairyoMeisho[s], [this, i] { TxtZairyoMeisho_Change(i); });
    platform::OnChange(this, TxtZaiCol1[s], [this, i] { TxtZaiCol_Change(0, i); });
    platform::OnChange(this, TxtZaiCol2[s], [this, i] { TxtZaiCol_Change(1, i); });
    platform::OnChange(this, TxtZaiCol3[s], [this, i] { TxtZaiCol_Change(2, i); });
  }
  platform::OnClick(this, BtnSeleZaiCol, [this](int i) { BtnSeleZaiCol_Click(i); });
  platform::OnSelect(this, OptUserSet, [this](int k) { OptUserSet_Click(k); });
  for (int k = 0; k < kMaterialTemplateSlots; ++k) {
    platform::OnChange(this, TxtTplCom[static_cast<std::size_t>(k)], [this, k] { TxtTplCom_Change(k); });
  }
  platform::OnClick(this, BtnTplSave, [this](int k) { BtnTplSave_Click(k); });
  platform::OnClick(this, BtnOK, [this](int k) { BtnOK_Click(k); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });

  const QSignalBlocker quiet(OptPage[0]);
  OptPage[0]->setChecked(true);
  FillPage();
}

MaterialNamesColoursDialog::~MaterialNamesColoursDialog() = default;

QLineEdit* MaterialNamesColoursDialog::ColourBox(int component, int row) const {
  const auto s = static_cast<std::size_t>(row);
  return component == 0 ? TxtZaiCol1[s] : component == 1 ? TxtZaiCol2[s] : TxtZaiCol3[s];
}

void MaterialNamesColoursDialog::FillPage() {
  const QScopedValueRollback<bool> quiet(loading_, true);
  for (int i = 0; i < kMaterialsPerPage; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const MaterialNameColour& v = form_.Values()[static_cast<std::size_t>(form_.MaterialOfRow(i) - 1)];
    LblNo[s]->setText(QString::number(form_.MaterialOfRow(i)));
    TxtZairyoMeisho[s]->setText(QString::fromStdString(v.Name));
    for (int c = 0; c < 3; ++c) ColourBox(c, i)->setText(QString::number(v.Rgb[static_cast<std::size_t>(c)]));
    ShowSwatch(i);
  }
}

void MaterialNamesColoursDialog::ShowSwatch(int row) {
  // The swatch shows what the boxes hold; an empty box counts as 0, and so
  // does a pasted number no double holds, as the row's colour takes it.
  int rgb[3];
  for (int c = 0; c < 3; ++c) {
    rgb[c] = ColourComponent(basic::ValOrZero(ColourBox(c, row)->text().toStdString()));
  }
  QLabel* swatch = PicZaiCol[static_cast<std::size_t>(row)];
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, QColor(rgb[0], rgb[1], rgb[2]));
  swatch->setPalette(palette);
}

void MaterialNamesColoursDialog::ClearTemplateOptions() {
  for (QRadioButton* option : OptUserSet) {
    if (!option->isChecked()) continue;
    const QSignalBlocker quiet(option);
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
  }
}

void MaterialNamesColoursDialog::OptPage_Click(int Index) {
  form_.ShowPage(Index);
  FillPage();
}

void MaterialNamesColoursDialog::TxtZairyoMeisho_Change(int Index) {
  if (loading_) return;
  QLineEdit* box = TxtZairyoMeisho[static_cast<std::size_t>(Index)];
  if (!form_.SetName(Index, box->text().toStdString())) {
    // A name the files would cut in two (a pasted comma, a line break).
    QApplication::beep();
    SetTextQuietly(box, form_.Row(Index).Name);
    return;
  }
  ClearTemplateOptions();
}

void MaterialNamesColoursDialog::TxtZaiCol_Change(int Component, int Index) {
  if (loading_) return;
  QLineEdit* box = ColourBox(Component, Index);
  if (std::optional<std::string> shown = form_.SetComponent(Index, Component, box->text().toStdString())) {
    box->setText(QString::fromStdString(*shown));  // runs this handler again
    return;
  }
  ShowSwatch(Index);
  ClearTemplateOptions();
}

void MaterialNamesColoursDialog::BtnSeleZaiCol_Click(int Index) {
  const std::optional<std::array<std::int16_t, 3>> picked = picture_settings::ShowSelectDspColor(stdColors_, this);
  if (!picked) return;
  for (int c = 0; c < 3; ++c) ColourBox(c, Index)->setText(QString::number((*picked)[static_cast<std::size_t>(c)]));
  ShowSwatch(Index);
  PicZaiCol[static_cast<std::size_t>(Index)]->setFocus();
}

void MaterialNamesColoursDialog::OptUserSet_Click(int Index) {
  try {
    if (!form_.LoadTemplate(Index)) return;
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MessageText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, "テンプレート読込");
    ClearTemplateOptions();
    return;
  }
  {
    const QSignalBlocker quiet(OptPage[0]);
    OptPage[0]->setChecked(true);
  }
  FillPage();
  BtnOK[0]->setFocus();
}

void MaterialNamesColoursDialog::TxtTplCom_Change(int Index) { BtnTplSave[static_cast<std::size_t>(Index)]->setEnabled(true); }

void MaterialNamesColoursDialog::BtnTplSave_Click(int Index) {
  const auto s = static_cast<std::size_t>(Index);
  const std::string comment = TxtTplCom[s]->text().toStdString();
  if (std::optional<std::string> refusal = form_.SaveRefusal(comment)) {
    platform::MsgBox(*refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "テンプレート保存");
    return;
  }
  if (platform::MsgBox(MaterialNameColourForm::SaveQuestion(Index, comment), platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, "イメージテンプレート保存") != platform::MsgAnswer::Ok) {
    return;
  }
  try {
    form_.SaveTemplate(Index, comment);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MessageText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, "テンプレート保存");
    return;
  }
  OptUserSet[s]->setEnabled(true);
}

void MaterialNamesColoursDialog::BtnOK_Click(int Index) {
  const auto kind = static_cast<MaterialConfirm>(Index);
  if (std::optional<std::string> refusal = MaterialConfirmRefusal(kind, form_.Values())) {
    platform::MsgBox(*refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "材料名称チェック");
    return;
  }
  if (platform::MsgBox(MaterialConfirmQuestion(kind), platform::MsgButtons::OkCancel, platform::MsgIcon::Information,
                       kConfirmTitle) != platform::MsgAnswer::Ok) {
    return;
  }
  Answer = MaterialNamesAnswer{form_.Values(), kind};
  accept();
}

void MaterialNamesColoursDialog::BtnCancel_Click() {
  Answer.reset();
  reject();
}

bool MaterialNamesColoursDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    for (QLineEdit* box : TxtZairyoMeisho) {
      if (watched != box) continue;
      if (!text::IsRefusedNameKey(static_cast<QKeyEvent*>(event)->text().toStdString())) return false;
      QApplication::beep();
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    // A click on a swatch presses its "<" button.
    for (std::size_t i = 0; i < kRows; ++i) {
      if (watched == PicZaiCol[i]) BtnSeleZaiCol[i]->click();
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<MaterialNamesAnswer> ShowZaiSetNameCol(const MaterialNamesRequest& request,
                                                     const picture_settings::StdColorSet& stdColors, QWidget* parent,
                                                     std::optional<QPoint> topLeft) {
  MaterialNamesColoursDialog dialog(request, stdColors, parent);
  if (topLeft) dialog.move(*topLeft);
  // Only a confirm accepts: the close box is Cancel.
  if (platform::ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.Answer;
}

}  // namespace templates
