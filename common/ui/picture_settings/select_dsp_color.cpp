/*
 * Builds one row of controls per standard colour and turns a click on a row's button into a red,
 * green and blue triple. The constructor lays out the rows from the twips constants, gathers them
 * into arrays with a common index and calls Form_Load, which reads the colour list into colours_
 * and fills the rows. BtnSelect_Click uses the same index into colours_, and ShowSelectDspColor
 * returns the resulting Choice.
 */
#include "common/ui/picture_settings/select_dsp_color.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <string>

#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace picture_settings {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// Row i starts at 480 + 300 * i, so controls 285 high leave a gap of 15 between rows.
constexpr double kRowTop = 480, kRowPitch = 300, kRowHeight = 285;
constexpr double kButtonLeft = 120, kButtonWidth = 2175;
constexpr double kSwatchLeft = 2400, kSwatchWidth = 555;
// The three value columns start at 3060, 3540 and 4020; the last ends at 4455, inside the client
// width of 4620.
constexpr double kValueLeft = 3060, kValueWidth = 435, kValuePitch = 480;
// The foot of the window follows the number of colours: 27 rows put the list's bottom at 480 + 300
// * 27 = 8580 and the client height at 9240.
constexpr double kListBottom = kRowTop + kRowPitch * kPickerColours;
constexpr double kClientWidth = 4620, kClientHeight = kListBottom + 660;

constexpr ControlRow kHeadings[] = {
    {"", ControlKind::Label, "", {kButtonLeft, 180, kButtonWidth, 240}, "表示色名称"},
    {"", ControlKind::Label, "", {kValueLeft + 120, 180, 1320, 240}, "R    G    B"},
    {"", ControlKind::Label, "", {kButtonLeft, kListBottom + 180, 2175, 240}, "↑のボタン     で選択"},
    {"BtnCancel", ControlKind::CommandButton, "", {3060, kListBottom + 120, 1335, 375}, "ｷｬﾝｾﾙ"},
};

}  // namespace

SelectDspColor::SelectDspColor(const StdColorSet& stdColors, QWidget* parent)
    : QDialog(parent), stdColors_(stdColors), kit_(this) {
  setObjectName("SelectDspColor");
  setWindowTitle("表示色一覧");
  platform::SetFixedTwipsSize(this, kClientWidth, kClientHeight);

  kit_.Build(kHeadings);
  for (int i = 0; i < kPickerColours; ++i) {
    const double top = kRowTop + kRowPitch * i;
    // The last field is the control's index in its array; the five controls of a row share i,
    // which the lookups below and the click handler rely on.
    kit_.Build(ControlRow{"BtnSelect", ControlKind::CommandButton, "", {kButtonLeft, top, kButtonWidth, kRowHeight}, "", i});
    kit_.Build(ControlRow{"PicZaiCol", ControlKind::PictureBox, "", {kSwatchLeft, top, kSwatchWidth, kRowHeight}, "", i});
    kit_.Build(ControlRow{"LblZaiCol1", ControlKind::Label, "", {kValueLeft, top, kValueWidth, kRowHeight}, "", i});
    kit_.Build(ControlRow{"LblZaiCol2", ControlKind::Label, "", {kValueLeft + kValuePitch, top, kValueWidth, kRowHeight}, "", i});
    kit_.Build(
        ControlRow{"LblZaiCol3", ControlKind::Label, "", {kValueLeft + 2 * kValuePitch, top, kValueWidth, kRowHeight}, "", i});
  }
  BtnSelect = kit_.Array<QPushButton, kPickerColours>("BtnSelect");
  PicZaiCol = kit_.Array<QLabel, kPickerColours>("PicZaiCol");
  LblZaiCol1 = kit_.Array<QLabel, kPickerColours>("LblZaiCol1");
  LblZaiCol2 = kit_.Array<QLabel, kPickerColours>("LblZaiCol2");
  LblZaiCol3 = kit_.Array<QLabel, kPickerColours>("LblZaiCol3");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  for (int i = 0; i < kPickerColours; ++i) {
    // A label paints its palette's Window colour only with this set; without it the colours from
    // Form_Load would not show.
    PicZaiCol[i]->setAutoFillBackground(true);
    PicZaiCol[i]->setFrameShape(QFrame::Box);
    for (QLabel* value : {LblZaiCol1[i], LblZaiCol2[i], LblZaiCol3[i]}) {
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
  }

  platform::OnClick(this, BtnSelect, [this](int i) { BtnSelect_Click(i); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  Form_Load();
}

void SelectDspColor::Form_Load() {
  Choice.reset();
  // colours_ keeps the list for the clicks, so a button hands back the entry its row was filled
  // from. stdColors_ is a reference, so the caller's set has to exist whenever this runs.
  colours_ = PickerColours(stdColors_);
  for (int i = 0; i < kPickerColours; ++i) {
    const PickerColour& c = colours_[static_cast<std::size_t>(i)];
    BtnSelect[i]->setText(QString::fromStdString(c.Name));
    LblZaiCol1[i]->setText(QString::number(c.Rgb[0]));
    LblZaiCol2[i]->setText(QString::number(c.Rgb[1]));
    LblZaiCol3[i]->setText(QString::number(c.Rgb[2]));
    // The swatch shows the colour as listed; a component outside 0..255
    // shows at its limit, as it would be handed back.
    const std::array<std::int16_t, 3> rgb = PickedRgb(c);
    QPalette palette = PicZaiCol[i]->palette();
    palette.setColor(QPalette::Window, QColor(rgb[0], rgb[1], rgb[2]));
    PicZaiCol[i]->setPalette(palette);
  }
}

void SelectDspColor::BtnSelect_Click(int Index) {
  // Index is used unchecked, so it must lie in 0 to kPickerColours - 1. Choice is set before
  // accept so that it is there once the modal loop ends.
  Choice = PickedRgb(colours_[static_cast<std::size_t>(Index)]);
  accept();
}

void SelectDspColor::BtnCancel_Click() {
  Choice.reset();
  reject();
}

std::optional<std::array<std::int16_t, 3>> ShowSelectDspColor(const StdColorSet& stdColors, QWidget* parent) {
  SelectDspColor dialog(stdColors, parent);
  // Only a colour button accepts; the close box rejects and hands back
  // nothing, whatever was set before.
  if (platform::ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.Choice;
}

}  // namespace picture_settings
