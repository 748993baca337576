/*
 * Builds the image settings dialog around a program's ImgSetLines and moves values between the
 * controls and the form it is given. The constructor builds, shows the values and connects the
 * handlers last. Choosing a slot, 初期化 and saving a template first take the controls into the form
 * and then let the form act, while OK only takes and closes. The free functions at the end build
 * and serve the setting rows behind the header's row templates.
 */
#include "common/ui/picture_settings/img_set_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "common/picture_settings/img_set_bounds.h"
#include "common/ui/picture_settings/colour_frame.h"
#include "common/ui/picture_settings/font_size_list.h"
#include "common/ui/picture_settings/img_template_panel.h"
#include "platform/qt/form_events.h"
#include "platform/qt/dialog_fit.h"
#include "platform/qt/modal.h"

namespace picture_settings {

ImgSetDialog::ImgSetDialog(ImgSetForm& form, ImgSetLines& lines, const StdColorSet& stdColors, QWidget* parent)
    : QDialog(parent), kit_(this), form_(form), lines_(lines), stdColors_(stdColors) {
  setObjectName("ImgSet");
  setWindowTitle("イメージ表示条件設定");
  Build();
  ShowValues();
  Connect();
}

// Defined here because the header only declares ImgTemplatePanel, and destroying the unique_ptr
// needs the whole type.
ImgSetDialog::~ImgSetDialog() = default;

QCheckBox* ImgSetDialog::Check(std::string_view name) const { return kit_.Get<QCheckBox>(name); }
QLineEdit* ImgSetDialog::Box(std::string_view name) const { return kit_.Get<QLineEdit>(name); }
QColor ImgSetDialog::PreviewColour(int k) const { return colours_->Row(k).Colour(); }

void ImgSetDialog::Build() {
  // Comes first, since the colour frame, the templates and the buttons are placed from what it
  // returns. colours_ is still null during this call, so a program's Build must not use Colours().
  const ImgSetLastColumn last = lines_.Build(*this);
  const ColourFrameLayout colourLayout{last.Left,           60, last.Width, last.FirstColourRow, last.ColourRowPitch,
                                       last.ColourColumnLabels};
  colours_ = new ColourFrame(kit_, this, last.ColourRows, colourLayout, stdColors_);
  BtnSeleZaiCol.resize(last.ColourRows.size());
  for (std::size_t k = 0; k < last.ColourRows.size(); ++k) {
    BtnSeleZaiCol[k] = colours_->Row(static_cast<int>(k)).Button;
  }
  const double templatesTop = 60 + ColourFrame::Height(colours_->Count(), colourLayout) + 60;
  templates_ = std::make_unique<ImgTemplatePanel>(kit_, this, last.Left, templatesTop, last.Width);
  OptUserSet = templates_->OptUserSet;
  TxtTplCom = templates_->TxtTplCom;
  BtnTplSave = templates_->BtnTplSave;

  // The buttons stand in the last column, under the templates, beside the
  // program's columns: the dialog is as high as the higher of the two.
  const double buttons = templatesTop + ImgTemplatePanel::Height() + 120;
  BtnDefault = kit_.Make<QPushButton>(this, "BtnDefault", {last.Left, buttons, 1500, 420}, QString("初期化"));
  // With the column's right edge at R, 確定 runs from R-3240 to R-1680 and ｷｬﾝｾﾙ from R-1560 to R,
  // which leaves 120 between them.
  BtnOK = kit_.Make<QPushButton>(this, "BtnOK", {last.Left + last.Width - 3240, buttons, 1560, 420}, QString("確定"));
  BtnCancel = kit_.Make<QPushButton>(this, "BtnCancel", {last.Left + last.Width - 1560, buttons, 1560, 420},
                                     QString("ｷｬﾝｾﾙ"));
  BtnOK->setDefault(true);
  // The 540 is the buttons' height of 420 and a margin of 120, the same margin the program's
  // columns get.
  platform::SetFixedTwipsSize(this, last.Left + last.Width + 120, std::max(last.ProgramBottom + 120, buttons + 540));
}

void ImgSetDialog::ShowValues() {
  lines_.Show(*this);
  templates_->Show(form_.Templates());
}

void ImgSetDialog::TakeValues() {
  lines_.Take(*this);
  templates_->TakeTitles(form_.Templates());
}

// Only the selection is drawn again, not the values, so the box being edited keeps its text and
// cursor.
void ImgSetDialog::Changed() {
  form_.Changed();
  templates_->ShowSelection(form_.Selected());
}

void ImgSetDialog::SignClicked() {
  form_.SignClicked();
  templates_->ShowSelection(form_.Selected());
}

void ImgSetDialog::Connect() {
  lines_.Connect(*this);
  colours_->OnEdit([this] { Changed(); });
  platform::OnClick(this, OptUserSet, [this](int i) { OptUserSet_Click(i); });
  platform::OnClick(this, BtnTplSave, [this](int i) { BtnTplSave_Click(i); });
  for (std::size_t k = 0; k < BtnSeleZaiCol.size(); ++k) {
    platform::OnClick(this, BtnSeleZaiCol[k], [this, k] { BtnSeleZaiCol_Click(static_cast<int>(k)); });
  }
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, BtnDefault, [this] { BtnDefault_Click(); });
}

// ShowValues writes the form over the controls, so what was typed is taken first. Options count
// from 0 and slots from 1, as slot 0 stands for no template: option 2 reads slot 3.
void ImgSetDialog::OptUserSet_Click(int index) {
  TakeValues();
  form_.ChooseSlot(index + 1);
  ShowValues();
  BtnOK->setFocus();
}

void ImgSetDialog::BtnDefault_Click() {
  TakeValues();
  form_.Initialise();
  ShowValues();
  BtnOK->setFocus();
}

void ImgSetDialog::BtnTplSave_Click(int index) {
  TakeValues();
  // When the question is declined or the save fails, the controls are left as they are; the form
  // has already taken them.
  if (ImgTemplatePanel::Save(form_.Templates(), index + 1, form_.Writer(), form_.Applier())) ShowValues();
}

void ImgSetDialog::BtnSeleZaiCol_Click(int k) { colours_->Pick(k); }

void ImgSetDialog::BtnOK_Click() {
  TakeValues();
  confirmed_ = true;
  accept();
}

void ImgSetDialog::BtnCancel_Click() { reject(); }

// A false result does not mean an untouched form: a slot chosen, 初期化 or a save may already have
// put values into it, so the caller has to go by the result.
bool ExecImgSetDialog(ImgSetForm& form, ImgSetLines& lines, const StdColorSet& stdColors, QWidget* parent) {
  ImgSetDialog dialog(form, lines, stdColors, parent);
  // The frame's columns are wider than the least screen.
  platform::ScrollWhereLargerThanTheScreen(dialog);
  platform::ExecModal(dialog);
  // The close box rejects the dialog; only OK confirms it.
  return dialog.result() == QDialog::Accepted && dialog.Confirmed();
}

// ---- Rows ----------------------------------------------------------------------

double BuildImgSetRow(platform::FormKit& kit, QWidget* frame, double width, const ImgSetRowLayout& layout, double y,
                      const char* name, const char* caption, bool check, bool box, int indent) {
  const QString text = QString::fromUtf8(caption);
  // A row is one of three kinds; check wins if box is set as well, and then no size box is made
  // for ShowImgSetRows to find. A check box ends 120 before the frame's right edge: width 4800,
  // CheckLeft 120 and indent 300 give a left of 420 and a width of 4260, ending at 4680.
  if (check) {
    kit.Make<QCheckBox>(frame, name, {layout.CheckLeft + indent, y, width - layout.CheckLeft - 120 - indent, 270},
                        text);
  } else if (box) {
    kit.MakeLabel(frame, text, {layout.LabelLeft, y + layout.LabelDown, layout.LabelWidth, 270});
    auto* edit = kit.Make<QLineEdit>(frame, name, {layout.BoxLeft, y + layout.BoxDown, layout.BoxWidth, 300});
    edit->setAlignment(Qt::AlignRight);
  } else {
    kit.MakeLabel(frame, text, {layout.CheckLeft, y + 15, width - layout.CheckLeft - 120, 270});
  }
  return y + layout.RowPitch;
}

// A value other than 1 shows as off, and TakeImgSetRows then stores it as 0.
void ShowImgSetCheck(QCheckBox* box, std::int16_t value) {
  const QSignalBlocker quiet(box);
  box->setChecked(value == 1);
}

// setText emits textChanged, so without the blocker a value being shown could pass for an edit and
// deselect the template.
void ShowImgSetText(QLineEdit* box, const std::string& text) {
  const QSignalBlocker quiet(box);
  box->setText(QString::fromStdString(text));
}

bool IsChecked(const QCheckBox* box) { return box->isChecked(); }

std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }

void ConnectImgSetCheck(ImgSetDialog& dialog, const char* name, const ImgSetRowChanged& changed) {
  // The handler keeps a view and no copy, so the characters of name have to outlive the dialog, as
  // a string literal does.
  const std::string_view n = name;
  platform::OnCheck(&dialog, dialog.Check(n), [changed, n] { changed(n); });
}

void ConnectImgSetText(ImgSetDialog& dialog, const char* name, const ImgSetRowChanged& changed) {
  const std::string_view n = name;
  platform::OnChange(&dialog, dialog.Box(n), [changed, n] { changed(n); });
}

void BuildImgSetDigitsRow(platform::FormKit& kit, QWidget* parent, double left, double y) {
  kit.MakeLabel(parent, "ｲﾒｰｼﾞ中の計算結果の値の有効数字", {left, y + 30, 3300, 270});
  auto* digits = kit.Make<QLineEdit>(parent, "TxtValDspValYuko", {left + 3360, y, 600, 300});
  digits->setAlignment(Qt::AlignRight);
  ui::HoldToBounds(digits, kMinImgDigits, kMaxImgDigits);
  kit.MakeLabel(parent, "≧3", {left + 4020, y + 30, 600, 270});
}

QComboBox* BuildImgSetFontSize(platform::FormKit& kit, QWidget* parent, double left, double y, double comboLeft) {
  kit.MakeLabel(parent, "イメージ文字フォントサイズ", {left, y + 30, comboLeft - left - 120, 270});
  auto* list = kit.Make<QComboBox>(parent, "ComboFontSize", {comboLeft, y, 1200, 300});
  FillFontSizes(list);
  return list;
}

void BuildImgSetOptions(platform::FormKit& kit, QWidget* container, const char* name,
                        std::span<const char* const> captions, const platform::TwipsRect& first, double step,
                        std::span<QRadioButton*> buttons) {
  // Stops at the shorter of the two spans, so buttons without a caption keep the pointer they had.
  // With first.Left 120 and step 900 the buttons stand at 120, 1020 and 1920.
  for (std::size_t i = 0; i < buttons.size() && i < captions.size(); ++i) {
    platform::TwipsRect at = first;
    at.Left += step * static_cast<double>(i);
    buttons[i] = kit.Make<QRadioButton>(container, platform::IndexedName(name, static_cast<int>(i)), at,
                                        QString::fromUtf8(captions[i]));
  }
}

}  // namespace picture_settings
