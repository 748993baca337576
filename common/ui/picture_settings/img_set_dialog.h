#pragma once
// "イメージ表示条件設定" (the design's form ImgSet), the image settings dialog
// of every program, on the program's form (common/picture_settings/
// img_set_form.h). The dialog is the same in each program: the program's
// columns of settings on the left, then the frame "表示色" of its colours,
// the ten templates and "初期化", "確定", "ｷｬﾝｾﾙ" below them. Its handlers
// are the same too: a change of a setting deselects the template it came
// from, a number reads its slot, "保存" saves one, "初期化" reads the
// initial settings and forgets the slot in use at once, OK takes every
// control into the form, Cancel and the close box take nothing.
//
// A program gives its part as ImgSetLines: its columns built on the
// dialog's form kit, shown from its form and taken back, and the handlers
// of its controls; ImgSetRow tables and the helpers below build, show,
// take and connect rows of switches and size boxes of its settings.

#include <QColor>
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/picture_settings/img_set_form.h"
#include "common/picture_settings/std_color_set.h"
#include "common/ui/number_boxes.h"
#include "common/ui/picture_settings/colour_row.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace picture_settings {

class ColourFrame;
class ImgSetDialog;
class ImgTemplatePanel;

// Where the program's columns end and the last column stands: its left edge
// and width, how its colour rows are laid out, and the lowest edge of the
// program's columns (the buttons stand below it and below the templates).
struct ImgSetLastColumn {
  double Left = 0, Width = 0;
  std::span<const ColourRowLayout> ColourRows;
  double FirstColourRow = 270, ColourRowPitch = 330;
  bool ColourColumnLabels = false;
  double ProgramBottom = 0;
};

class ImgSetLines {
 public:
  virtual ~ImgSetLines() = default;
  // Builds the program's columns on dialog.Kit().
  virtual ImgSetLastColumn Build(ImgSetDialog& dialog) = 0;
  // The form's values into the program's controls and colour rows, without
  // running their handlers; and back.
  virtual void Show(ImgSetDialog& dialog) = 0;
  virtual void Take(ImgSetDialog& dialog) = 0;
  // The handlers of the program's controls: a change of a setting calls
  // dialog.Changed(), a switch of a calculation's sign dialog.SignClicked().
  virtual void Connect(ImgSetDialog& dialog) = 0;
};

class ImgSetDialog : public QDialog {  // the design's form ImgSet
 public:
  // form and lines outlive the dialog; stdColors is the list the colour
  // buttons pick from.
  ImgSetDialog(ImgSetForm& form, ImgSetLines& lines, const StdColorSet& stdColors, QWidget* parent = nullptr);
  ~ImgSetDialog() override;

  platform::FormKit& Kit() { return kit_; }
  ImgSetForm& Form() { return form_; }
  ColourFrame& Colours() { return *colours_; }
  // The boxes held to bounds when they are left: the colour components
  // here, the program's boxes by its columns.

  // The controls by their names (a colour's boxes by IndexedName).
  QCheckBox* Check(std::string_view name) const;
  QLineEdit* Box(std::string_view name) const;
  template <class T>
  T* Control(std::string_view name) const {
    return kit_.Get<T>(name);
  }
  // The colour shown by swatch k.
  QColor PreviewColour(int k) const;

  // A setting was changed; a calculation's sign was switched.
  void Changed();
  void SignClicked();

  void OptUserSet_Click(int index);
  void BtnTplSave_Click(int index);
  void BtnSeleZaiCol_Click(int k);
  void BtnOK_Click();
  void BtnCancel_Click();
  void BtnDefault_Click();

  // OK pressed: the form holds what the controls showed.
  bool Confirmed() const { return confirmed_; }

  std::array<QRadioButton*, kImgTemplateSlots> OptUserSet{};
  std::array<QLineEdit*, kImgTemplateSlots> TxtTplCom{};
  std::array<QPushButton*, kImgTemplateSlots> BtnTplSave{};
  std::vector<QPushButton*> BtnSeleZaiCol;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;
  QPushButton* BtnDefault = nullptr;

 private:
  void Build();
  void Connect();
  void ShowValues();
  void TakeValues();

  platform::FormKit kit_;
  ImgSetForm& form_;
  ImgSetLines& lines_;
  const StdColorSet& stdColors_;
  ColourFrame* colours_ = nullptr;  // owned by the dialog
  std::unique_ptr<ImgTemplatePanel> templates_;
  bool confirmed_ = false;
};

// Shows the dialog modally; true when it was confirmed (the form then holds
// what OK took).
bool ExecImgSetDialog(ImgSetForm& form, ImgSetLines& lines, const StdColorSet& stdColors, QWidget* parent);

// ---- Rows of a program's settings ------------------------------------------

// A row of a column: a switch (Flag) with its caption, a size box (Text)
// with its label, or, with neither, a caption over the rows that follow.
template <class Settings>
struct ImgSetRow {
  const char* Name;
  const char* Caption;
  std::int16_t Settings::*Flag = nullptr;
  std::string Settings::*Text = nullptr;
  int Indent = 0;  // twips; a detail switch stands under the switch it belongs to
};

// Where a column's rows stand within their frame, in twips: the check
// boxes at CheckLeft across the frame, a size row's label and box at their
// own places (a box's top BoxDown from the row's top).
struct ImgSetRowLayout {
  double FirstRow = 270, RowPitch = 300;
  double CheckLeft = 120;
  double LabelLeft = 120, LabelWidth = 3300, LabelDown = 15;
  double BoxLeft = 3480, BoxWidth = 840, BoxDown = 0;
};

// A check box, a caption, or a size box with its label (right-aligned),
// one a row; the top of the row after the last.
double BuildImgSetRow(platform::FormKit& kit, QWidget* frame, double width, const ImgSetRowLayout& layout, double y,
                      const char* name, const char* caption, bool check, bool box, int indent);
// A switch shown on when its setting is 1; a box shows its text. Neither
// runs a handler.
void ShowImgSetCheck(QCheckBox* box, std::int16_t value);
void ShowImgSetText(QLineEdit* box, const std::string& text);
bool IsChecked(const QCheckBox* box);
std::string TextOf(const QLineEdit* box);
// Runs changed(name) on each click of a switch and each edit of a box.
using ImgSetRowChanged = std::function<void(std::string_view name)>;
void ConnectImgSetCheck(ImgSetDialog& dialog, const char* name, const ImgSetRowChanged& changed);
void ConnectImgSetText(ImgSetDialog& dialog, const char* name, const ImgSetRowChanged& changed);

template <class Settings>
double BuildImgSetRows(ImgSetDialog& dialog, QWidget* frame, std::span<const ImgSetRow<Settings>> rows, double width,
                       const ImgSetRowLayout& layout) {
  double y = layout.FirstRow;
  for (const ImgSetRow<Settings>& r : rows) {
    y = BuildImgSetRow(dialog.Kit(), frame, width, layout, y, r.Name, r.Caption, r.Flag != nullptr,
                       r.Text != nullptr, r.Indent);
  }
  return y;
}

template <class Settings>
void ShowImgSetRows(ImgSetDialog& dialog, std::span<const ImgSetRow<Settings>> rows, const Settings& values) {
  for (const ImgSetRow<Settings>& r : rows) {
    if (r.Flag != nullptr) ShowImgSetCheck(dialog.Check(r.Name), values.*r.Flag);
    if (r.Text != nullptr) ShowImgSetText(dialog.Box(r.Name), values.*r.Text);
  }
}

template <class Settings>
void TakeImgSetRows(const ImgSetDialog& dialog, std::span<const ImgSetRow<Settings>> rows, Settings& values) {
  for (const ImgSetRow<Settings>& r : rows) {
    if (r.Flag != nullptr) values.*r.Flag = IsChecked(dialog.Check(r.Name)) ? 1 : 0;
    if (r.Text != nullptr) values.*r.Text = TextOf(dialog.Box(r.Name));
  }
}

template <class Settings>
void ConnectImgSetRows(ImgSetDialog& dialog, std::span<const ImgSetRow<Settings>> rows,
                       const ImgSetRowChanged& changed) {
  for (const ImgSetRow<Settings>& r : rows) {
    if (r.Flag != nullptr) ConnectImgSetCheck(dialog, r.Name, changed);
    if (r.Text != nullptr) ConnectImgSetText(dialog, r.Name, changed);
  }
}

// The significant digits' row at (left, y): "ｲﾒｰｼﾞ中の計算結果の値の有効数字",
// its box TxtValDspValYuko and "≧3".
void BuildImgSetDigitsRow(platform::FormKit& kit, QWidget* parent, double left, double y);
// The list "イメージ文字フォントサイズ" (ComboFontSize) at comboLeft with its
// label from left, the row's top at y, filled with the sizes.
QComboBox* BuildImgSetFontSize(platform::FormKit& kit, QWidget* parent, double left, double y, double comboLeft);
// Option buttons name(0..) side by side on their container, the first at
// `first`, each next `step` further right.
void BuildImgSetOptions(platform::FormKit& kit, QWidget* container, const char* name,
                        std::span<const char* const> captions, const platform::TwipsRect& first, double step,
                        std::span<QRadioButton*> buttons);

}  // namespace picture_settings
