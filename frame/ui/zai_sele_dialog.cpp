#include "frame/ui/zai_sele_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "common/ui/file_text_boxes.h"
#include "common/ui/number_boxes.h"
#include "frame/input/material_boxes.h"
#include "frame/ui/crush_dialog.h"
#include "frame/ui/ninni_zai_help.h"
#include "common/ui/picture_settings/select_dsp_color.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/form_events.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// Key filter modes: digits, one decimal point and Backspace; digits and
// Backspace.
constexpr int kDecimalKeys = 2;
constexpr int kDigitKeys = 0;

constexpr double kFormWidth = 9720, kFormHeight = 7140;
constexpr double kRowTop = 120, kRowStep = 390;
constexpr double kPictureTop = 3420, kPictureHeight = 3000;

constexpr ControlRow kSelectionControls[] = {
    {"Label4", ControlKind::Label, "", {120, 120, 2400, 255}, "断面形状フォルダ名称", 2},
    {"ComboZairyoPath", ControlKind::ComboBox, "", {120, 390, 4200, 330}},
    {"Label1", ControlKind::Label, "", {120, 840, 1200, 255}, "形状名称"},
    {"ComboKind", ControlKind::ComboBox, "", {120, 1110, 3720, 330}},
    {"BtnHelp", ControlKind::CommandButton, "", {3900, 1080, 420, 390}, "?"},
    {"LblSize", ControlKind::Label, "", {120, 1560, 1200, 255}, "サイズ"},
    {"ComboSize", ControlKind::ComboBox, "", {120, 1830, 4200, 330}},
    {"FrmNini", ControlKind::Frame, "", {120, 1500, 4200, 1020}, "任意形状"},
    {"Label4", ControlKind::Label, "FrmNini", {120, 300, 720, 255}, "名称", 0},
    {"TxtName", ControlKind::TextBox, "FrmNini", {900, 270, 3180, 300}},
    {"Label4", ControlKind::Label, "FrmNini", {120, 660, 720, 255}, "サイズ", 1},
    {"TxtSize", ControlKind::TextBox, "FrmNini", {900, 630, 3180, 300}},
    {"FrmSunpo", ControlKind::Frame, "", {120, 2280, 4200, 1020}, "寸法"},
    {"LblSunpo", ControlKind::Label, "FrmSunpo", {120, 300, 1500, 255}, "直径(mm)", 0},
    {"TxtSunpo", ControlKind::TextBox, "FrmSunpo", {1680, 270, 1500, 300}, "", 0},
    {"LblSunpo", ControlKind::Label, "FrmSunpo", {120, 660, 1500, 255}, "肉厚(mm)", 1},
    {"TxtSunpo", ControlKind::TextBox, "FrmSunpo", {1680, 630, 1500, 300}, "", 1},
    // The caption lies under the picture and shows where there is none.
    {"Label2", ControlKind::Label, "", {120, kPictureTop + kPictureHeight / 2 - 120, 4200, 255}, "形状ｲﾒｰｼﾞ無し"},
    {"Image1", ControlKind::PictureBox, "", {120, kPictureTop, 4200, kPictureHeight}},
};

// The property rows top to bottom: A, Ay, Az, IyB, IzB, IxB', ie, ZyB, ZzB,
// ZxB', each with the box of its TxtData index and its unit label.
struct PropRow {
  int Index;
  const char* Caption;
  const char* UnitLabel;  // "" for none
  int UnitIndex;
};
constexpr PropRow kPropRows[] = {
    {kPropA, "断面積", "LblVesSTan", 0},
    {kPropAy, "Ｙ方向せん断有効断面積", "LblVesSTan", 2},
    {kPropAz, "Ｚ方向せん断有効断面積", "LblVesSTan", 3},
    {kPropIyB, "断面２次ﾓｰﾒﾝﾄIyB", "LblVes2Tan", 0},
    {kPropIzB, "断面２次ﾓｰﾒﾝﾄIzB", "LblVes2Tan", 1},
    {kPropIxB, "有効断面２次極ﾓｰﾒﾝﾄIxB’", "", -1},
    {kPropIe, "最小断面２次半径ie", "LblVesSTan", 1},
    {kPropZyB, "断面係数ZyB", "LblVesZTan", 0},
    {kPropZzB, "断面係数ZzB", "LblVesZTan", 1},
    {kPropZxB, "有効極断面係数ZxB'", "LblVesZTan", 2},
};

constexpr ControlRow kSettingControls[] = {
    {"Frame1", ControlKind::Frame, "", {4440, 4080, 5160, 1080}, "断面性能設定"},
    {"ChkSendanVesnor", ControlKind::CheckBox, "Frame1", {120, 270, 4920, 255},
     "せん断応力算出にせん断有効断面積を使用する"},
    {"Label6", ControlKind::Label, "Frame1", {120, 660, 840, 255}, "有効数字"},
    {"TxtYuko", ControlKind::TextBox, "Frame1", {960, 630, 480, 300}, "4"},
    {"Label5", ControlKind::Label, "Frame1", {1620, 660, 480, 255}, "単位"},
    {"ComboVesTan", ControlKind::ComboBox, "Frame1", {2100, 630, 960, 300}},
    {"ChkVesExp", ControlKind::CheckBox, "Frame1", {3240, 660, 1320, 255}, "指数表示"},
    {"Label8", ControlKind::Label, "", {4440, 5340, 1200, 255}, "部材表示色"},
    {"Label7", ControlKind::Label, "", {5760, 5340, 1680, 255}, "R    G    B"},
    {"TxtZaiCol", ControlKind::TextBox, "", {5700, 5610, 480, 300}, "0", 0},
    {"TxtZaiCol", ControlKind::TextBox, "", {6240, 5610, 480, 300}, "0", 1},
    {"TxtZaiCol", ControlKind::TextBox, "", {6780, 5610, 480, 300}, "0", 2},
    {"PicZaiCol", ControlKind::PictureBox, "", {7380, 5610, 420, 300}},
    {"BtnSeleZaiCol", ControlKind::CommandButton, "", {7920, 5580, 1680, 360}, "< 一覧から選択"},
    {"BtnCrush", ControlKind::CommandButton, "", {120, 6600, 1560, 420}, "座屈チェック"},
    {"BtnOK", ControlKind::CommandButton, "", {6480, 6600, 1500, 420}, "確定"},
    {"BtnCancel", ControlKind::CommandButton, "", {8100, 6600, 1500, 420}, "ｷｬﾝｾﾙ"},
};

void SetTextQuietly(QLineEdit* box, const std::string& text) {
  const QString wanted = QString::fromStdString(text);
  if (box->text() != wanted) box->setText(wanted);
}

void SetItems(QComboBox* combo, const std::vector<std::string>& items, int index) {
  bool same = combo->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < combo->count(); ++i) same = combo->itemText(i).toStdString() == items[static_cast<std::size_t>(i)];
  if (!same) {
    combo->clear();
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
  }
  combo->setCurrentIndex(index);
}

}  // namespace

SectionChoiceDialog::SectionChoiceDialog(SectionChoice& choice, const StdColorSet& stdColors, QWidget* parent)
    : QDialog(parent), choice_(choice), stdColors_(stdColors), kit_(this) {
  setObjectName("ZaiSele");
  setWindowTitle("断面形状選択");
  kit_.Build(kSelectionControls);
  for (std::size_t r = 0; r < std::size(kPropRows); ++r) {
    const PropRow& row = kPropRows[r];
    const double top = kRowTop + kRowStep * static_cast<double>(r);
    kit_.Build(ControlRow{"Label3", ControlKind::Label, "", {4440, top, 2760, 255}, row.Caption, row.Index});
    kit_.Build(ControlRow{"TxtData", ControlKind::TextBox, "", {7260, top - 30, 1560, 300}, "", row.Index});
    if (row.UnitLabel[0] != '\0') {
      kit_.Build(ControlRow{row.UnitLabel, ControlKind::Label, "", {8880, top, 780, 255}, "", row.UnitIndex});
    }
  }
  kit_.Build(kSettingControls);

  ComboZairyoPath = kit_.Get<QComboBox>("ComboZairyoPath");
  ComboKind = kit_.Get<QComboBox>("ComboKind");
  ComboSize = kit_.Get<QComboBox>("ComboSize");
  LblSize = kit_.Get<QLabel>("LblSize");
  Image1 = kit_.Get<QLabel>("Image1");
  FrmNini = kit_.Get<QGroupBox>("FrmNini");
  TxtName = kit_.Get<QLineEdit>("TxtName");
  TxtSize = kit_.Get<QLineEdit>("TxtSize");
  for (QLineEdit* box : {TxtName, TxtSize}) ui::KeepFileText(box);
  FrmSunpo = kit_.Get<QGroupBox>("FrmSunpo");
  TxtSunpo = kit_.Array<QLineEdit, 2>("TxtSunpo");
  LblSunpo = kit_.Array<QLabel, 2>("LblSunpo");
  TxtData = kit_.Array<QLineEdit, kSectionPropCount>("TxtData");
  Label3 = kit_.Array<QLabel, kSectionPropCount>("Label3");
  LblVesSTan = kit_.Array<QLabel, 4>("LblVesSTan");
  LblVes2Tan = kit_.Array<QLabel, 2>("LblVes2Tan");
  LblVesZTan = kit_.Array<QLabel, 3>("LblVesZTan");
  ChkSendanVesnor = kit_.Get<QCheckBox>("ChkSendanVesnor");
  TxtYuko = kit_.Get<QLineEdit>("TxtYuko");
  ComboVesTan = kit_.Get<QComboBox>("ComboVesTan");
  ChkVesExp = kit_.Get<QCheckBox>("ChkVesExp");
  TxtZaiCol = kit_.Array<QLineEdit, 3>("TxtZaiCol");
  PicZaiCol = kit_.Get<QLabel>("PicZaiCol");
  BtnSeleZaiCol = kit_.Get<QPushButton>("BtnSeleZaiCol");
  BtnCrush = kit_.Get<QPushButton>("BtnCrush");
  BtnHelp = kit_.Get<QPushButton>("BtnHelp");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");

  ComboVesTan->addItems({"mm", "cm", "m"});
  BtnHelp->setToolTip("任意についての考え方を表示");
  kit_.Get<QLabel>("Label2")->setAlignment(Qt::AlignCenter);
  Image1->setAlignment(Qt::AlignCenter);
  PicZaiCol->setAutoFillBackground(true);
  PicZaiCol->setFrameShape(QFrame::Box);
  for (QLineEdit* box : TxtData) box->setAlignment(Qt::AlignRight);
  for (QLineEdit* box : TxtData) box->installEventFilter(this);
  for (QLineEdit* box : TxtSunpo) box->installEventFilter(this);
  for (QLineEdit* box : TxtZaiCol) box->installEventFilter(this);
  TxtName->installEventFilter(this);
  TxtSize->installEventFilter(this);
  PicZaiCol->installEventFilter(this);

  platform::OnChoose(this, ComboZairyoPath, [this] { ComboZairyoPath_Click(); });
  platform::OnChoose(this, ComboKind, [this] { ComboKind_Click(); });
  platform::OnChoose(this, ComboSize, [this] { ComboSize_Click(); });
  platform::OnChoose(this, ComboVesTan, [this] { ComboVesTan_Click(); });
  platform::OnCheck(this, ChkVesExp, [this] { Handle([this] { choice_.ChkVesExp_Click(ChkVesExp->isChecked()); }); });
  platform::OnCheck(this, ChkSendanVesnor,
                    [this] { Handle([this] { choice_.ChkSendanVesnor_Click(ChkSendanVesnor->isChecked()); }); });
  platform::OnChange(this, TxtYuko, [this] { Handle([this] { choice_.TxtYuko_Change(TxtYuko->text().toStdString()); }); });
  for (int i = 0; i < 2; ++i) {
    platform::OnChange(this, TxtSunpo[static_cast<std::size_t>(i)], [this, i] {
      Handle([this, i] { choice_.TxtSunpo_Change(i, TxtSunpo[static_cast<std::size_t>(i)]->text().toStdString()); });
    });
  }
  for (int i = 0; i < kSectionPropCount; ++i) {
    platform::OnChange(this, TxtData[static_cast<std::size_t>(i)], [this, i] {
      Handle([this, i] { choice_.TxtData_Change(i, TxtData[static_cast<std::size_t>(i)]->text().toStdString()); });
    });
  }
  for (int i = 0; i < 3; ++i) {
    platform::OnChange(this, TxtZaiCol[static_cast<std::size_t>(i)], [this, i] {
      Handle([this, i] { choice_.TxtZaiCol_Change(i, TxtZaiCol[static_cast<std::size_t>(i)]->text().toStdString()); });
    });
  }
  platform::OnChange(this, TxtName, [this] {
    Handle([this] {
      if (!choice_.TxtName_Change(TxtName->text().toStdString())) QApplication::beep();
    });
  });
  platform::OnChange(this, TxtSize, [this] {
    Handle([this] {
      if (!choice_.TxtSize_Change(TxtSize->text().toStdString())) QApplication::beep();
    });
  });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, BtnCrush, [this] { BtnCrush_Click(); });
  platform::OnClick(this, BtnHelp, [this] { BtnHelp_Click(); });
  platform::OnClick(this, BtnSeleZaiCol, [this] { BtnSeleZaiCol_Click(); });

  platform::SetFixedTwipsSize(this, kFormWidth, kFormHeight);
  ShowChoice();
}

template <class F>
void SectionChoiceDialog::Handle(F&& handler) {
  if (showing_) return;
  std::forward<F>(handler)();
  ShowChoice();
}

void SectionChoiceDialog::ComboZairyoPath_Click() { Handle([this] { choice_.ComboZairyoPath_Click(ComboZairyoPath->currentIndex()); }); }
void SectionChoiceDialog::ComboKind_Click() { Handle([this] { choice_.ComboKind_Click(ComboKind->currentIndex()); }); }
void SectionChoiceDialog::ComboSize_Click() { Handle([this] { choice_.ComboSize_Click(ComboSize->currentIndex()); }); }
void SectionChoiceDialog::ComboVesTan_Click() { Handle([this] { choice_.ComboVesTan_Click(ComboVesTan->currentIndex()); }); }

void SectionChoiceDialog::ShowChoice() {
  const bool was = std::exchange(showing_, true);
  const SectionChoiceView& v = choice_.View();
  setWindowTitle(QString::fromStdString(v.Title));
  SetItems(ComboZairyoPath, v.Folders, v.FolderIndex);
  SetItems(ComboKind, v.Kinds, v.KindIndex);
  SetItems(ComboSize, v.Sizes, v.SizeIndex);
  ComboSize->setVisible(v.SizeVisible);
  LblSize->setVisible(v.SizeVisible);
  FrmNini->setVisible(v.FreeVisible);
  SetTextQuietly(TxtName, v.TxtName);
  SetTextQuietly(TxtSize, v.TxtSize);
  FrmSunpo->setVisible(v.DimensionsVisible);
  for (std::size_t i = 0; i < 2; ++i) {
    LblSunpo[i]->setText(QString::fromStdString(v.DimensionCaptions[i]));
    SetTextQuietly(TxtSunpo[i], v.TxtSunpo[i]);
    TxtSunpo[i]->setEnabled(v.DimensionsEnabled);
  }
  LblSunpo[1]->setVisible(v.SecondDimensionVisible);
  TxtSunpo[1]->setVisible(v.SecondDimensionVisible);
  for (std::size_t i = 0; i < TxtData.size(); ++i) {
    SetTextQuietly(TxtData[i], v.Data[i].Text);
    TxtData[i]->setEnabled(v.DataEnabled);
  }
  const auto label = [&](int kind) { return QString::fromStdString(v.UnitLabels[static_cast<std::size_t>(kind)]); };
  for (QLabel* l : {LblVesSTan[0], LblVesSTan[2], LblVesSTan[3]}) l->setText(label(0));
  LblVesSTan[1]->setText(label(3));
  for (QLabel* l : LblVes2Tan) l->setText(label(1));
  for (QLabel* l : LblVesZTan) l->setText(label(2));
  ComboVesTan->setCurrentIndex(v.UnitIndex);
  SetTextQuietly(TxtYuko, v.TxtYuko);
  ChkVesExp->setChecked(v.ExpForm);
  ChkSendanVesnor->setChecked(v.ShearArea);
  for (std::size_t i = 0; i < 3; ++i) SetTextQuietly(TxtZaiCol[i], v.TxtZaiCol[i]);
  ShowColour();
  BtnHelp->setVisible(v.HelpVisible);
  if (v.Picture.empty()) {
    Image1->clear();
  } else {
    const QPixmap picture(QString::fromStdString(v.Picture));
    Image1->setPixmap(picture.isNull() ? QPixmap() : picture.scaled(Image1->size(), Qt::KeepAspectRatio));
  }
  showing_ = was;
}

void SectionChoiceDialog::ShowColour() {
  const std::array<std::int16_t, 3> rgb = choice_.Colour();
  QPalette palette = PicZaiCol->palette();
  palette.setColor(QPalette::Window, QColor(rgb[0], rgb[1], rgb[2]));
  PicZaiCol->setPalette(palette);
}

void SectionChoiceDialog::BtnOK_Click() {
  if (const std::optional<std::string> refused = choice_.BtnOK_Click()) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "断面性能チェック", *refused));
    return;
  }
  closed_ = true;
  accept();
}

void SectionChoiceDialog::BtnCancel_Click() { reject(); }

void SectionChoiceDialog::reject() {
  if (!closed_) {
    closed_ = true;
    choice_.BtnCancel_Click();
  }
  QDialog::reject();
}

void SectionChoiceDialog::BtnCrush_Click() {
  const SectionChoice::CrushAsk ask = choice_.BtnCrush_Click();
  if (!ask.Inputs) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "座屈チェック", ask.Message));
    return;
  }
  // The calculator opens beside the property boxes, level with the dialog.
  const QRect frame = frameGeometry();
  const QPoint at(frame.x() + platform::TwipsToWholePixels(3000), frame.y());
  choice_.CrushClosed(ShowCrush(*ask.Inputs, this, at));
}

// The help on "任意" opens above and to the right of the dialog.
void SectionChoiceDialog::BtnHelp_Click() {
  const QRect frame = frameGeometry();
  ShowNinniZaiHelp(FreeInputHelpPage::Section, platform::PixelsToTwips(frame.x()) + 3500,
                   platform::PixelsToTwips(frame.y()) - 1800, this);
}

void SectionChoiceDialog::BtnSeleZaiCol_Click() {
  const std::optional<std::array<std::int16_t, 3>> picked = ShowSelectDspColor(stdColors_, this);
  if (!picked) return;
  Handle([&] { choice_.SetColour(*picked); });
  PicZaiCol->setFocus();
}

bool SectionChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (watched == PicZaiCol && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    BtnSeleZaiCol->click();
    return true;
  }
  if (box == nullptr) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const int ascii = platform::VbKeyAscii(*static_cast<QKeyEvent*>(event));
    if (box == TxtName || box == TxtSize) {
      if (IsRefusedNameKey(static_cast<QKeyEvent*>(event)->text().toStdString())) {
        QApplication::beep();
        return true;
      }
    } else if (ascii != 0) {
      const bool colour = std::find(TxtZaiCol.begin(), TxtZaiCol.end(), box) != TxtZaiCol.end();
      if (ui::RefuseNumericKey(box, ascii, colour ? kDigitKeys : kDecimalKeys)) return true;
    }
  } else if (event->type() == QEvent::FocusIn && box != TxtName && box != TxtSize) {
    QTimer::singleShot(0, box, &QLineEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<SectionAnswer> ShowZaiSele(SectionChoice& choice, const SectionRequest& request,
                                         const StdColorSet& stdColors, QWidget* parent) {
  choice.Form_Activate(request);
  SectionChoiceDialog dialog(choice, stdColors, parent);
  platform::ExecModal(dialog);
  return choice.Answer();
}

}  // namespace frame
