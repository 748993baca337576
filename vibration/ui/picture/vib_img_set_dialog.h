#pragma once
// "イメージ表示条件設定" of the vibration programs (the design's form
// ImgSet): the image settings of the picture in the response program's
// version or the mode program's. OK ("確定") hands back the settings as
// shown; Cancel and the close box hand back nothing.

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/qt/form_kit.h"
#include "vibration/drawing/vib_image_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class NumberBoxKeys;
}

namespace vibration::picture {

class VibImgSetDialog : public QDialog {  // the design's form ImgSet
 public:
  VibImgSetDialog(const VibImageSettings& current, VibProgramKind kind, QWidget* parent = nullptr);

  std::optional<VibImageSettings> Result;

  // A control of the dialog by name; null for one this version has not.
  QCheckBox* Check(std::string_view name) const;
  QLineEdit* Box(std::string_view name) const;

  void BtnOK_Click();
  void BtnCancel_Click();

  QComboBox* ComboFontSize = nullptr;
  std::array<QRadioButton*, 5> OptAxisG{};
  std::array<QRadioButton*, 3> OptElemCol{}, OptVesDsp{};
  std::array<QRadioButton*, 2> OptZoomMode{}, OptRotMode{};
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  struct ColourRow {
    std::array<QLineEdit*, 3> Boxes{};
    QLabel* Swatch = nullptr;
  };
  void Build();
  void ShowValues();
  // A colour row: its label, three boxes from boxLeft and the swatch.
  ColourRow MakeColourRow(QWidget* parent, const char* label, const char* boxes, const char* swatch, double top,
                          double boxLeft);
  // A reference-size box with its label before it (keys: its key filter,
  // none for a box without one).
  struct TwipsAt {
    double Left = 0, Top = 0, LabelWidth = 0;
  };
  QLineEdit* MakeSizeBox(QWidget* parent, const char* name, const char* label, TwipsAt at, ui::NumberBoxKeys* keys);
  void ColourEdited(ColourRow& row, int component);

  platform::FormKit kit_;
  VibProgramKind kind_;
  VibImageSettings values_;
  ColourRow section_, mass_, third_;  // the third: the flags' colour, or the mode shape's
};

// Shows the dialog modally; the settings when confirmed.
std::optional<VibImageSettings> ShowVibImgSet(const VibImageSettings& current, VibProgramKind kind, QWidget* parent);

}  // namespace vibration::picture
