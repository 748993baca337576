#pragma once
// The image settings "イメージ表示設定" of the section picture (the design's
// form ImgSet): the font size of the picture's texts and the colour of the
// dimension lines, on the suite's colour row. OK hands back the settings
// held to their bounds; Cancel and the close box hand back nothing.

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

#include "common/ui/picture_settings/colour_row.h"
#include "platform/qt/form_kit.h"

class QComboBox;
class QPushButton;

namespace section {

struct SectionImageSettings {
  float fontSize = 8;                   // 12, 10 or 8 points
  std::array<std::int16_t, 3> dimColour{255, 0, 255};
  bool operator==(const SectionImageSettings&) const = default;
};

// The font size list's entry of a size (12 the first, 10 the second, any
// other the third) and the size of an entry.
int ImgFontSizeItem(float points);
float ImgFontSizeOfItem(int item);

class ImgSetDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ImgSetDialog(const SectionImageSettings& current, QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnCancel_Click();

  std::optional<SectionImageSettings> Result;

  QComboBox* ComboImgFontSize = nullptr;
  picture_settings::ColourRow DimCol;  // TxtDimCol(0..2) and PicDimCol
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  platform::FormKit kit_;
};

std::optional<SectionImageSettings> ShowImgSet(const SectionImageSettings& current, QWidget* parent);

}  // namespace section
