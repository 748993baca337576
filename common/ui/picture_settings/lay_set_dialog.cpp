/*
 * Builds the layer settings dialog from a fixed control table and a layout given by the caller,
 * and returns the values entered. The constructor fills the boxes from form_ before it connects
 * the buttons. OK copies the texts into form_ and lets it judge them; a refusal keeps the dialog
 * open, an acceptance puts the answer into Result, which ShowLaySetDialog returns. Rows, boxes and
 * the form's texts share one index, the caption's position in the layout.
 */
#include "common/ui/picture_settings/lay_set_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "common/ui/file_text_boxes.h"
#include "common/ui/number_box_keys.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace picture_settings {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::TwipsRect;

// The last number, where given, is the place in the tab order: 0 and 1 here, then 2 + 2 * row and
// 3 + 2 * row in BuildRows. Ten rows use up to 21, so the layout's OkTabIndex has to be 22 or more
// for 確定 to follow the boxes.
constexpr ControlRow kLaySetControls[] = {
    {"Label1", ControlKind::Label, "", {240, 270, 1800, 300}, "CAD通信設定"},
    {"ComboCAD", ControlKind::ComboBox, "", {2100, 210, 4200, 330}, "", -1, 0},
    {"Label8", ControlKind::Label, "", {240, 750, 2400, 300}, "支持・荷重図形作図倍率"},
    {"TxtScale", ControlKind::TextBox, "", {2700, 690, 900, 330}, "", -1, 1},
    {"Label9", ControlKind::Label, "", {3720, 750, 3300, 300}, "（作図倍率は１でイメージと同じ）"},
};

// The boxes of a row stand this far right of its left edge.
constexpr double kLayerBoxOffset = 1380, kColourBoxOffset = 2940;

constexpr std::int16_t kDecimal = 2;

}  // namespace

LaySet::LaySet(const LaySetValues& current, const LaySetLayout& layout, QWidget* parent)
    : QDialog(parent), form_(current, layout.Captions), kit_(this) {
  setObjectName("LaySet");
  setWindowTitle("CAD・DXF出力設定");
  kit_.Build(kLaySetControls);
  // The buttons have to be built before Get can find them by name below.
  BuildHeadingsAndButtons(layout);
  ComboCAD = kit_.Get<QComboBox>("ComboCAD");
  TxtScale = kit_.Get<QLineEdit>("TxtScale");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  BuildRows(layout);
  if (!layout.FrameCaption.empty()) {
    // Behind the rows it holds, which stand on the dialog itself.
    kit_.CaptionFrame(this, QString::fromStdString(layout.FrameCaption), layout.FrameRect)->lower();
  }

  for (const std::string& item : form_.CadItems()) ComboCAD->addItem(QString::fromStdString(item));
  ComboCAD->setCurrentIndex(form_.CadSelection());
  ComboCAD->setEnabled(form_.CadChoiceEnabled());
  TxtScale->setAlignment(Qt::AlignRight);
  TxtScale->setText(QString::fromStdString(form_.ScaleText));
  (new ui::NumberBoxKeys(kDecimal, this))->Watch(TxtScale);

  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, layout.Width, layout.Height);
}

void LaySet::BuildHeadingsAndButtons(const LaySetLayout& layout) {
  for (std::size_t c = 0; c < layout.ColumnLefts.size(); ++c) {
    const double left = layout.ColumnLefts[c];
    // A single column gets plain names, with -1 as in the fixed table; two columns get the indexes
    // 0 and 1.
    const int index = layout.ColumnLefts.size() > 1 ? static_cast<int>(c) : -1;
    kit_.Build(ControlRow{"Label3", ControlKind::Label, "", TwipsRect{left + kLayerBoxOffset, layout.HeadingTop, 1500, 300},
                          "レイヤ名", index});
    kit_.Build(ControlRow{"Label4", ControlKind::Label, "", TwipsRect{left + kColourBoxOffset, layout.HeadingTop, 900, 300},
                          "色番号", index});
  }
  kit_.Build(ControlRow{"BtnOK", ControlKind::CommandButton, "", layout.OkRect, "確定", -1, layout.OkTabIndex});
  kit_.Build(
      ControlRow{"BtnCancel", ControlKind::CommandButton, "", layout.CancelRect, "ｷｬﾝｾﾙ", -1, layout.OkTabIndex + 1});
}

void LaySet::BuildRows(const LaySetLayout& layout) {
  for (std::size_t r = 0; r < layout.Captions.size(); ++r) {
    const int row = static_cast<int>(r);
    // The layout has to give a place for each caption.
    const TwipsRect at = layout.RowPlaces.at(r);
    // The label stands 60 lower than the boxes and ends 60 before the layer box: 1320 against
    // 1380. The layer box ends at 2880, again 60 before the colour box at 2940.
    kit_.Build(ControlRow{"LblLay", ControlKind::Label, "", TwipsRect{at.Left, at.Top + 60, 1320, 300},
                          layout.Captions[r], row});
    // The cast is unchecked and relies on the kit making a QLineEdit for a TextBox.
    TxtLayer.push_back(static_cast<QLineEdit*>(kit_.Build(ControlRow{
        "TxtLayer", ControlKind::TextBox, "", TwipsRect{at.Left + kLayerBoxOffset, at.Top, 1500, 330}, "", row,
        2 + 2 * row})));
    TxtCol.push_back(static_cast<QLineEdit*>(kit_.Build(ControlRow{
        "TxtCol", ControlKind::TextBox, "", TwipsRect{at.Left + kColourBoxOffset, at.Top, 780, 330}, "", row,
        3 + 2 * row})));
    ui::KeepFileText(TxtLayer[r]);
    TxtLayer[r]->setText(QString::fromStdString(form_.LayerTexts[r]));
    TxtCol[r]->setText(QString::fromStdString(form_.ColourTexts[r]));
  }
}

void LaySet::BtnOK_Click() {
  form_.ScaleText = TxtScale->text().toStdString();
  for (std::size_t r = 0; r < TxtLayer.size(); ++r) {
    form_.LayerTexts[r] = TxtLayer[r]->text().toStdString();
    form_.ColourTexts[r] = TxtCol[r]->text().toStdString();
  }
  // An empty Answer means refused. form_ then still holds the refused texts, which the next press
  // writes over.
  LaySetForm::OkResult ok = form_.Ok(ComboCAD->currentIndex());
  if (!ok.Answer) {
    // The dialog stays open with every box as typed; the refused colour
    // box takes the focus with its text selected.
    platform::MsgBox(ok.Refused.text, ok.Refused.buttons, ok.Refused.icon, ok.Refused.title);
    QLineEdit* box = TxtCol[static_cast<std::size_t>(ok.RefusedRow)];
    box->setFocus();
    box->selectAll();
    return;
  }
  Result = std::move(ok.Answer);
  accept();
}

void LaySet::BtnCancel_Click() { reject(); }

std::optional<LaySetValues> ShowLaySetDialog(const LaySetValues& current, const LaySetLayout& layout,
                                             QWidget* parent) {
  LaySet dialog(current, layout, parent);
  platform::ExecModal(dialog);
  // Cancel and the close box both end as rejected and give nullopt, which tells the caller to keep
  // its own values.
  return dialog.result() == QDialog::Accepted ? dialog.Result : std::nullopt;
}

}  // namespace picture_settings
