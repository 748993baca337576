/*
 * Lets the user pick a font size from three entries and type a colour as three numbers, then hands
 * both back as one settings value. The constructor fills the controls from the current settings,
 * and BtnOK_Click reads them back into Result. ShowImgSet returns that Result, which stays empty
 * unless OK was pressed. The two font size functions are the only link between list entries and
 * point sizes, so they and the list items must change together.
 */
#include "section/ui/dialogs/img_set_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/format/number_format.h"
#include "common/ui/number_box_keys.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// The controls fetched later with Get need their names here. Positions of rows that name FrmColor
// count from that frame, not from the dialog.
constexpr ControlRow kImgSetControls[] = {
    {"", ControlKind::Label, "", {240, 285, 2400, 255}, "イメージフォントサイズ"},
    {"ComboImgFontSize", ControlKind::ComboBox, "", {2700, 240, 1200, 330}, "", -1, 0},
    {"FrmColor", ControlKind::Frame, "", {120, 780, 3660, 1020}, "表示色"},
    {"", ControlKind::Label, "FrmColor", {1620, 300, 450, 255}, "R"},
    {"", ControlKind::Label, "FrmColor", {2100, 300, 450, 255}, "G"},
    {"", ControlKind::Label, "FrmColor", {2580, 300, 450, 255}, "B"},
    {"BtnOK", ControlKind::CommandButton, "", {480, 1980, 1440, 420}, "確定", -1, 4},
    {"BtnCancel", ControlKind::CommandButton, "", {2160, 1980, 1440, 420}, "ｷｬﾝｾﾙ", -1, 5},
};

}  // namespace

int ImgFontSizeItem(float points) {
  // Exact comparison works because 12 and 10 have exact float values. Any other size, 11 for
  // example, selects the third entry and so comes back as 8 after OK.
  if (points == 12) return 0;
  if (points == 10) return 1;
  return 2;
}

float ImgFontSizeOfItem(int item) { return item == 0 ? 12.0f : item == 1 ? 10.0f : 8.0f; }

ImgSetDialog::ImgSetDialog(const SectionImageSettings& current, QWidget* parent) : QDialog(parent), kit_(this) {
  setObjectName("ImgSet");
  setWindowTitle("イメージ表示設定");
  kit_.Build(kImgSetControls);
  ComboImgFontSize = kit_.Get<QComboBox>("ComboImgFontSize");
  for (const char* item : {"12 pt", "10 pt", " 8 pt"}) ComboImgFontSize->addItem(item);
  ComboImgFontSize->setCurrentIndex(ImgFontSizeItem(current.fontSize));
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  DimCol.Build(kit_, kit_.Control("FrmColor"), {"寸法", "TxtDimCol", "PicDimCol", 0}, 600, this);
  // The dimension colour is typed only: the standard colours are not offered.
  DimCol.Button->hide();
  auto* keys = new ui::NumberBoxKeys(0, this);
  for (int i = 0; i < 3; ++i) {
    QLineEdit* box = DimCol.Boxes[static_cast<std::size_t>(i)];
    keys->Watch(box);
    // textEdited fires for the user's typing only, not for text set by the program, so filling the
    // boxes does not run Edited through this connection.
    connect(box, &QLineEdit::textEdited, this, [this, i] { DimCol.Edited(i); });
  }
  DimCol.Show({std::to_string(current.dimColour[0]), std::to_string(current.dimColour[1]),
               std::to_string(current.dimColour[2])});
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, 3900, 2640);
}

void ImgSetDialog::BtnOK_Click() {
  SectionImageSettings s;
  s.fontSize = ImgFontSizeOfItem(ComboImgFontSize->currentIndex());
  // WholeValue gets 0 and 255 as bounds, so each component fits the int16_t it is cast to.
  for (std::size_t i = 0; i < 3; ++i)
    s.dimColour[i] = static_cast<std::int16_t>(format::WholeValue(DimCol.Boxes[i]->text().toStdString(), 0, 255));
  Result = s;
  accept();
}

void ImgSetDialog::BtnCancel_Click() { reject(); }

// The settings passed in are not changed. The caller applies the returned value, and nullopt means
// keep the old ones.
std::optional<SectionImageSettings> ShowImgSet(const SectionImageSettings& current, QWidget* parent) {
  ImgSetDialog dialog(current, parent);
  platform::ExecModal(dialog);
  return dialog.Result;
}

}  // namespace section
