#include "common/ui/sections/section_shape_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <utility>

#include "common/text/field_text.h"
#include "common/ui/file_text_boxes.h"
#include "common/ui/number_boxes.h"
#include "common/ui/picture_settings/select_dsp_color.h"
#include "common/ui/sections/buckling_check_dialog.h"
#include "common/ui/sections/free_input_help.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/form_events.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/modal.h"

namespace sections {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// Key filter modes: digits, one decimal point and Backspace; digits and
// Backspace.
constexpr int kDecimalKeys = 2;
constexpr int kDigitKeys = 0;

constexpr double kFormWidth = 9720;
constexpr double kRowLeft = 4440, kRowTop = 120, kRowStep = 390;
constexpr double kArrowWidth = 300;
constexpr double kBoxLeft = 7260, kUnitLeft = 8880;
// The settings below the property rows never stand higher than under ten
// rows.
constexpr double kSettingsTop = 4080;
constexpr double kPictureTop = 3420, kPictureHeight = 3000;

constexpr ControlRow kSelectionControls[] = {
    {"Label4", ControlKind::Label, "", {120, 120, 2400, 255}, "断面形状フォルダ名称", 2},
    {"ComboZairyoPath", ControlKind::ComboBox, "", {120, 390, 4200, 330}},
    {"Label1", ControlKind::Label, "", {120, 840, 1200, 255}, "形状名称"},
    {"ComboKind", ControlKind::ComboBox, "", {120, 1110, 3720, 330}},
    {"BtnHelp", ControlKind::CommandButton, "", {3900, 1080, 420, 390}, "?"},
    {"LblSize", ControlKind::Label, "", {120, 1560, 1200, 255}, "サイズ"},
    {"ComboSize", ControlKind::ComboBox, "", {120, 1830, 4200, 330}},
    {"FrmNini", ControlKind::Frame, "", {120, 1500, 4200, 1020}},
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

// The orientation, below the property rows.
constexpr double kMukiHeight = 660;
constexpr ControlRow kOrientationControls[] = {
    {"FrmMuki", ControlKind::Frame, "", {kRowLeft, 0, 5160, kMukiHeight}, "使用する向き(&D)"},
    {"OptMuki", ControlKind::OptionButton, "FrmMuki", {240, 300, 2160, 300}, "Ｘ(縦）", 0},
    {"OptMuki", ControlKind::OptionButton, "FrmMuki", {2640, 300, 2160, 300}, "Ｙ（横）", 1},
};

// The display settings, the member colour and the buttons, each at its
// offset below the settings' top.
constexpr ControlRow kSettingControls[] = {
    {"Frame1", ControlKind::Frame, "", {kRowLeft, 0, 5160, 1080}, "断面性能設定"},
    {"ChkSendanVesnor", ControlKind::CheckBox, "Frame1", {120, 270, 4920, 255},
     "せん断応力算出にせん断有効断面積を使用する"},
    {"Label6", ControlKind::Label, "Frame1", {120, 660, 840, 255}, "有効数字"},
    {"TxtYuko", ControlKind::TextBox, "Frame1", {960, 630, 480, 300}, "4"},
    {"Label5", ControlKind::Label, "Frame1", {1620, 660, 480, 255}, "単位"},
    {"ComboVesTan", ControlKind::ComboBox, "Frame1", {2100, 630, 960, 300}},
    {"ChkVesExp", ControlKind::CheckBox, "Frame1", {3240, 660, 1320, 255}, "指数表示"},
    {"Label8", ControlKind::Label, "", {kRowLeft, 1260, 1200, 255}, "部材表示色"},
    {"Label7", ControlKind::Label, "", {5760, 1260, 1680, 255}, "R    G    B"},
    {"TxtZaiCol", ControlKind::TextBox, "", {5700, 1530, 480, 300}, "0", 0},
    {"TxtZaiCol", ControlKind::TextBox, "", {6240, 1530, 480, 300}, "0", 1},
    {"TxtZaiCol", ControlKind::TextBox, "", {6780, 1530, 480, 300}, "0", 2},
    {"PicZaiCol", ControlKind::PictureBox, "", {7380, 1530, 420, 300}},
    {"BtnSeleZaiCol", ControlKind::CommandButton, "", {7920, 1500, 1680, 360}, "< 一覧から選択"},
    {"BtnCrush", ControlKind::CommandButton, "", {120, 2520, 1560, 420}, "座屈チェック"},
    {"BtnOK", ControlKind::CommandButton, "", {6480, 2520, 1500, 420}, "確定"},
    {"BtnCancel", ControlKind::CommandButton, "", {8100, 2520, 1500, 420}, "ｷｬﾝｾﾙ"},
};
constexpr double kSettingsHeight = 3060;

// A row placed below top: a row of the form moves down, one in a frame
// keeps its place in the frame.
ControlRow Below(ControlRow row, double top) {
  if (row.Parent.empty()) row.Rect.Top += top;
  return row;
}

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

void SetFixedPitchFace(QWidget* w) {
  QFont font = w->font();
  font.setFamilies(platform::DesignFontFamilies("ＭＳ ゴシック"));
  w->setFont(font);
}

void ShowAll(const std::vector<QLabel*>& labels, bool shown) {
  for (QLabel* l : labels) {
    if (l != nullptr) l->setVisible(shown);
  }
}

}  // namespace

SectionShapeDialog::SectionShapeDialog(SectionDialogLogic& logic, const SectionDialogDesign& design,
                                       const picture_settings::StdColorSet& stdColors, QWidget* parent)
    : QDialog(parent), logic_(logic), design_(design), stdColors_(stdColors), kit_(this) {
  setObjectName("ZaiSele");
  setWindowTitle("断面形状選択");
  kit_.Build(kSelectionControls);
  const bool arrows = std::any_of(design_.Rows.begin(), design_.Rows.end(),
                                  [](const SectionPropRow& r) { return r.Arrow[0] != '\0'; });
  BuildPropertyRows(arrows ? kArrowWidth : 0);
  double top = kRowTop + kRowStep * static_cast<double>(design_.Rows.size());
  if (design_.Orientation) {
    for (const ControlRow& row : kOrientationControls) kit_.Build(Below(row, top + 60));
    top += 60 + kMukiHeight;
  }
  const double settingsTop = std::max(kSettingsTop, top + 60);
  for (const ControlRow& row : kSettingControls) kit_.Build(Below(row, settingsTop));

  ComboZairyoPath = kit_.Get<QComboBox>("ComboZairyoPath");
  ComboKind = kit_.Get<QComboBox>("ComboKind");
  ComboSize = kit_.Get<QComboBox>("ComboSize");
  LblSize = kit_.Get<QLabel>("LblSize");
  Label2 = kit_.Get<QLabel>("Label2");
  Image1 = kit_.Get<QLabel>("Image1");
  FrmNini = kit_.Get<QGroupBox>("FrmNini");
  FrmNini->setTitle(QString::fromUtf8(design_.FreeCaption));
  TxtName = kit_.Get<QLineEdit>("TxtName");
  TxtSize = kit_.Get<QLineEdit>("TxtSize");
  for (QLineEdit* box : {TxtName, TxtSize}) ui::KeepFileText(box);
  FrmSunpo = kit_.Get<QGroupBox>("FrmSunpo");
  TxtSunpo = kit_.Array<QLineEdit, 2>("TxtSunpo");
  LblSunpo = kit_.Array<QLabel, 2>("LblSunpo");
  LblVesSTan = LabelArray("LblVesSTan");
  LblVes2Tan = LabelArray("LblVes2Tan");
  LblVesZTan = LabelArray("LblVesZTan");
  LblX = LabelArray("LblX");
  LblY = LabelArray("LblY");
  LblS = LabelArray("LblS");
  if (design_.Orientation) {
    FrmMuki = kit_.Get<QGroupBox>("FrmMuki");
    OptMuki = kit_.Array<QRadioButton, 2>("OptMuki");
  }
  Frame1 = kit_.Get<QGroupBox>("Frame1");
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
  Label2->setAlignment(Qt::AlignCenter);
  Image1->setAlignment(Qt::AlignCenter);
  PicZaiCol->setAutoFillBackground(true);
  PicZaiCol->setFrameShape(QFrame::Box);
  for (QLineEdit* box : TxtData) {
    box->setAlignment(Qt::AlignRight);
    box->installEventFilter(this);
    SetFixedPitchFace(box);
  }
  // The shape names and the property values line up in a fixed-pitch face.
  SetFixedPitchFace(ComboKind);
  for (QLineEdit* box : TxtSunpo) box->installEventFilter(this);
  for (QLineEdit* box : TxtZaiCol) box->installEventFilter(this);
  for (QLineEdit* box : TxtZaiCol) ui::HoldToBounds(box, 0, 255);  // a colour component
  ui::HoldToBounds(TxtYuko, kMinSigDigits, kMaxSigDigits);
  TxtName->installEventFilter(this);
  TxtSize->installEventFilter(this);
  PicZaiCol->installEventFilter(this);

  platform::OnChoose(this, ComboZairyoPath, [this] { ComboZairyoPath_Click(); });
  platform::OnChoose(this, ComboKind, [this] { ComboKind_Click(); });
  platform::OnChoose(this, ComboSize, [this] { ComboSize_Click(); });
  platform::OnChoose(this, ComboVesTan, [this] { ComboVesTan_Click(); });
  if (design_.Orientation) {
    for (int i = 0; i < 2; ++i) {
      platform::OnSelect(this, OptMuki[static_cast<std::size_t>(i)], [this, i] { OptMuki_Click(i); });
    }
  }
  platform::OnCheck(this, ChkVesExp, [this] { Handle([this] { logic_.ChkVesExp_Click(ChkVesExp->isChecked()); }); });
  platform::OnCheck(this, ChkSendanVesnor,
                    [this] { Handle([this] { logic_.ChkSendanVesnor_Click(ChkSendanVesnor->isChecked()); }); });
  platform::OnChange(this, TxtYuko, [this] { Handle([this] { logic_.TxtYuko_Change(TxtYuko->text().toStdString()); }); });
  for (int i = 0; i < 2; ++i) {
    platform::OnChange(this, TxtSunpo[static_cast<std::size_t>(i)], [this, i] {
      Handle([this, i] { logic_.TxtSunpo_Change(i, TxtSunpo[static_cast<std::size_t>(i)]->text().toStdString()); });
    });
  }
  for (std::size_t i = 0; i < TxtData.size(); ++i) {
    platform::OnChange(this, TxtData[i], [this, i] {
      Handle([this, i] { logic_.TxtData_Change(static_cast<int>(i), TxtData[i]->text().toStdString()); });
    });
  }
  for (int i = 0; i < 3; ++i) {
    platform::OnChange(this, TxtZaiCol[static_cast<std::size_t>(i)], [this, i] {
      Handle([this, i] { logic_.TxtZaiCol_Change(i, TxtZaiCol[static_cast<std::size_t>(i)]->text().toStdString()); });
    });
  }
  platform::OnChange(this, TxtName, [this] {
    Handle([this] {
      if (!logic_.TxtName_Change(TxtName->text().toStdString())) QApplication::beep();
    });
  });
  platform::OnChange(this, TxtSize, [this] {
    Handle([this] {
      if (!logic_.TxtSize_Change(TxtSize->text().toStdString())) QApplication::beep();
    });
  });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, BtnCrush, [this] { BtnCrush_Click(); });
  platform::OnClick(this, BtnHelp, [this] { BtnHelp_Click(); });
  platform::OnClick(this, BtnSeleZaiCol, [this] { BtnSeleZaiCol_Click(); });

  platform::SetFixedTwipsSize(this, kFormWidth, settingsTop + kSettingsHeight);
  ShowChoice();
}

void SectionShapeDialog::BuildPropertyRows(double arrowWidth) {
  int boxes = 0;
  for (const SectionPropRow& row : design_.Rows) boxes = std::max(boxes, row.Box + 1);
  TxtData.assign(static_cast<std::size_t>(boxes), nullptr);
  Label3.assign(static_cast<std::size_t>(boxes), nullptr);
  for (std::size_t r = 0; r < design_.Rows.size(); ++r) {
    const SectionPropRow& row = design_.Rows[r];
    const double top = kRowTop + kRowStep * static_cast<double>(r);
    if (row.Arrow[0] != '\0') {
      kit_.Build(ControlRow{row.Arrow, ControlKind::Label, "", {kRowLeft, top, arrowWidth, 255}, "⇒", row.ArrowIndex});
    }
    const double left = kRowLeft + arrowWidth;
    kit_.Build(ControlRow{"Label3", ControlKind::Label, "", {left, top, kBoxLeft - 60 - left, 255}, row.Caption, row.Box});
    kit_.Build(ControlRow{"TxtData", ControlKind::TextBox, "", {kBoxLeft, top - 30, 1560, 300}, "", row.Box});
    if (row.UnitLabel[0] != '\0') {
      kit_.Build(ControlRow{row.UnitLabel, ControlKind::Label, "", {kUnitLeft, top, 780, 255}, "", row.UnitIndex});
    }
    const auto b = static_cast<std::size_t>(row.Box);
    TxtData[b] = kit_.Get<QLineEdit>(platform::IndexedName("TxtData", row.Box));
    Label3[b] = kit_.Get<QLabel>(platform::IndexedName("Label3", row.Box));
  }
}

std::vector<QLabel*> SectionShapeDialog::LabelArray(const char* name) const {
  std::vector<QLabel*> labels;
  for (const SectionPropRow& row : design_.Rows) {
    const bool unit = std::strcmp(row.UnitLabel, name) == 0;
    const bool arrow = std::strcmp(row.Arrow, name) == 0;
    if (!unit && !arrow) continue;
    const int index = unit ? row.UnitIndex : row.ArrowIndex;
    if (static_cast<int>(labels.size()) <= index) labels.resize(static_cast<std::size_t>(index) + 1, nullptr);
    labels[static_cast<std::size_t>(index)] = kit_.Get<QLabel>(platform::IndexedName(name, index));
  }
  return labels;
}

template <class F>
void SectionShapeDialog::Handle(F&& handler) {
  if (showing_) return;
  std::forward<F>(handler)();
  ShowChoice();
  // A library file refused by the choice is said once, after the window
  // shows what is left.
  const std::string fault = logic_.TakeLibraryFault();
  if (!fault.empty()) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok,
                                       windowTitle().toStdString(), fault));
  }
}

void SectionShapeDialog::ComboZairyoPath_Click() {
  Handle([this] { logic_.ComboZairyoPath_Click(ComboZairyoPath->currentIndex()); });
}
void SectionShapeDialog::ComboKind_Click() { Handle([this] { logic_.ComboKind_Click(ComboKind->currentIndex()); }); }
void SectionShapeDialog::ComboSize_Click() { Handle([this] { logic_.ComboSize_Click(ComboSize->currentIndex()); }); }
void SectionShapeDialog::ComboVesTan_Click() {
  Handle([this] { logic_.ComboVesTan_Click(ComboVesTan->currentIndex()); });
}
void SectionShapeDialog::OptMuki_Click(int Index) {
  Handle([this, Index] { logic_.OptMuki_Click(Index == 1); });
}

void SectionShapeDialog::ShowChoice() {
  const bool was = std::exchange(showing_, true);
  const SectionDialogView& v = logic_.View();
  setWindowTitle(QString::fromStdString(v.Title));
  SetItems(ComboZairyoPath, v.Folders, v.FolderIndex);
  ComboZairyoPath->setEnabled(v.FoldersEnabled);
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
  for (const SectionPropRow& row : design_.Rows) {
    const auto b = static_cast<std::size_t>(row.Box);
    if (b < v.Data.size()) SetTextQuietly(TxtData[b], v.Data[b].Text);
    TxtData[b]->setEnabled(v.DataEnabled && (!row.ShearBox || v.ShearBoxesEnabled));
    if (row.UnitLabel[0] != '\0') {
      kit_.Get<QLabel>(platform::IndexedName(row.UnitLabel, row.UnitIndex))
          ->setText(QString::fromStdString(v.UnitLabels[static_cast<std::size_t>(row.UnitKind)]));
    }
  }
  ShowAll(LblX, v.XArrows);
  ShowAll(LblY, v.YArrows);
  for (std::size_t k = 0; k < LblS.size(); ++k) {
    if (LblS[k] != nullptr) LblS[k]->setVisible(k < v.ShearArrows.size() && v.ShearArrows[k]);
  }
  if (design_.Orientation) OptMuki[v.OrientationY ? 1 : 0]->setChecked(true);
  ComboVesTan->setCurrentIndex(v.UnitIndex);
  SetTextQuietly(TxtYuko, v.TxtYuko);
  ChkVesExp->setChecked(v.ExpForm);
  ChkSendanVesnor->setChecked(v.ShearArea);
  ChkSendanVesnor->setEnabled(v.ShearAreaEnabled);
  for (std::size_t i = 0; i < 3; ++i) SetTextQuietly(TxtZaiCol[i], v.TxtZaiCol[i]);
  ShowColour();
  BtnHelp->setVisible(v.HelpVisible);
  if (v.Picture.empty()) {
    Image1->clear();
  } else {
    const QPixmap picture(QString::fromStdString(v.Picture));
    Image1->setPixmap(picture.isNull() ? QPixmap() : picture.scaled(Image1->size(), Qt::KeepAspectRatio));
  }
  // The caption behind the picture shows only where there is none.
  Label2->setVisible(Image1->pixmap().isNull());
  showing_ = was;
}

void SectionShapeDialog::ShowColour() {
  const std::array<std::int16_t, 3> rgb = logic_.Colour();
  QPalette palette = PicZaiCol->palette();
  palette.setColor(QPalette::Window, QColor(rgb[0], rgb[1], rgb[2]));
  PicZaiCol->setPalette(palette);
}

void SectionShapeDialog::BtnOK_Click() {
  if (const std::optional<std::string> refused = logic_.BtnOK_Click()) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "断面性能チェック", *refused));
    return;
  }
  closed_ = true;
  accept();
}

void SectionShapeDialog::BtnCancel_Click() { reject(); }

void SectionShapeDialog::reject() {
  if (!closed_) {
    closed_ = true;
    logic_.BtnCancel_Click();
  }
  QDialog::reject();
}

void SectionShapeDialog::BtnCrush_Click() {
  const BucklingAsk ask = logic_.BtnCrush_Click();
  if (!ask.Inputs) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "座屈チェック", ask.Message));
    return;
  }
  // The calculator opens beside the property boxes, level with the dialog.
  const QRect frame = frameGeometry();
  const QPoint at(frame.x() + platform::TwipsToWholePixels(3000), frame.y());
  logic_.CrushClosed(ShowCrush(*ask.Inputs, this, at));
}

// The help on "任意" opens above and to the right of the dialog.
void SectionShapeDialog::BtnHelp_Click() {
  const QRect frame = frameGeometry();
  ShowNinniZaiHelp(FreeInputHelpPage::Section, platform::PixelsToTwips(frame.x()) + 3500,
                   platform::PixelsToTwips(frame.y()) - 1800, this);
}

void SectionShapeDialog::BtnSeleZaiCol_Click() {
  const std::optional<std::array<std::int16_t, 3>> picked = picture_settings::ShowSelectDspColor(stdColors_, this);
  if (!picked) return;
  Handle([&] { logic_.SetColour(*picked); });
  PicZaiCol->setFocus();
}

bool SectionShapeDialog::eventFilter(QObject* watched, QEvent* event) {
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
      if (text::IsRefusedNameKey(static_cast<QKeyEvent*>(event)->text().toStdString())) {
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

bool ShowSectionShapeDialog(SectionDialogLogic& logic, const SectionDialogDesign& design,
                            const picture_settings::StdColorSet& stdColors, QWidget* parent) {
  SectionShapeDialog dialog(logic, design, stdColors, parent);
  return platform::ExecModal(dialog) == QDialog::Accepted;
}

}  // namespace sections
