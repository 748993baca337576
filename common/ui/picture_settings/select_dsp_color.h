#pragma once
// The colour picker "表示色一覧": a column of 27 named standard colours,
// each a button with the colour's name, a swatch and its red, green and
// blue. A button hands its colour back and closes the picker; "ｷｬﾝｾﾙ" and
// the close box hand back nothing, and the caller keeps its colour.

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

#include "common/picture_settings/std_color_picker.h"
#include "platform/qt/form_kit.h"

class QLabel;
class QPushButton;

namespace picture_settings {

class SelectDspColor : public QDialog {
  Q_OBJECT

 public:
  explicit SelectDspColor(const StdColorSet& stdColors, QWidget* parent = nullptr);

  void Form_Load();
  void BtnSelect_Click(int Index);
  void BtnCancel_Click();

  const PickerColourList& Colours() const { return colours_; }

  std::array<QPushButton*, kPickerColours> BtnSelect{};
  std::array<QLabel*, kPickerColours> PicZaiCol{};
  std::array<QLabel*, kPickerColours> LblZaiCol1{};
  std::array<QLabel*, kPickerColours> LblZaiCol2{};
  std::array<QLabel*, kPickerColours> LblZaiCol3{};
  QPushButton* BtnCancel = nullptr;

  // The chosen colour's red, green and blue (0..255); none until a colour
  // button is pressed.
  std::optional<std::array<std::int16_t, 3>> Choice;

 private:
  const StdColorSet& stdColors_;
  platform::FormKit kit_;
  PickerColourList colours_;
};

// Shows the picker modally (through platform::ExecModal): the chosen
// colour, or none after "ｷｬﾝｾﾙ" or the close box.
std::optional<std::array<std::int16_t, 3>> ShowSelectDspColor(const StdColorSet& stdColors, QWidget* parent = nullptr);

}  // namespace picture_settings
