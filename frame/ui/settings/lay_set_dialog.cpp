#include "frame/ui/settings/lay_set_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "common/ui/file_text_boxes.h"
#include "frame/ui/number_box_keys.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::TwipsRect;

constexpr ControlRow kLaySetControls[] = {
    {"Label1", ControlKind::Label, "", {240, 270, 1800, 300}, "CAD通信設定"},
    {"ComboCAD", ControlKind::ComboBox, "", {2100, 210, 4200, 330}, "", -1, 0},
    {"Label8", ControlKind::Label, "", {240, 750, 2400, 300}, "支持・荷重図形作図倍率"},
    {"TxtScale", ControlKind::TextBox, "", {2700, 690, 900, 330}, "", -1, 1},
    {"Label9", ControlKind::Label, "", {3720, 750, 3300, 300}, "（作図倍率は１でイメージと同じ）"},
    {"Label3", ControlKind::Label, "", {1500, 1260, 1500, 300}, "レイヤ名", 0},
    {"Label4", ControlKind::Label, "", {3060, 1260, 900, 300}, "色番号", 0},
    {"Label3", ControlKind::Label, "", {5460, 1260, 1500, 300}, "レイヤ名", 1},
    {"Label4", ControlKind::Label, "", {7020, 1260, 900, 300}, "色番号", 1},
    {"BtnOK", ControlKind::CommandButton, "", {4440, 4260, 1620, 420}, "確定", -1, 40},
    {"BtnCancel", ControlKind::CommandButton, "", {6240, 4260, 1620, 420}, "ｷｬﾝｾﾙ", -1, 41},
};

// Rows 0 to 4 and 11 stand in the left column, 5 to 10 in the right.
struct RowPlace {
  double Left, Top;
};
RowPlace PlaceOfRow(int row) {
  constexpr double kFirstTop = 1620, kStep = 420;
  if (row <= 4) return {120, kFirstTop + row * kStep};
  if (row == 11) return {120, kFirstTop + 5 * kStep};
  return {4080, kFirstTop + (row - 5) * kStep};
}

constexpr std::int16_t kDecimal = 2;

}  // namespace

LaySet::LaySet(const LaySetValues& current, QWidget* parent) : QDialog(parent), form_(current), kit_(this) {
  setObjectName("LaySet");
  setWindowTitle("CAD・DXF出力設定");
  kit_.Build(kLaySetControls);
  ComboCAD = kit_.Get<QComboBox>("ComboCAD");
  TxtScale = kit_.Get<QLineEdit>("TxtScale");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  BuildRows();

  for (const std::string& item : form_.CadItems()) ComboCAD->addItem(QString::fromStdString(item));
  ComboCAD->setCurrentIndex(form_.CadSelection());
  ComboCAD->setEnabled(form_.CadChoiceEnabled());
  TxtScale->setAlignment(Qt::AlignRight);
  TxtScale->setText(QString::fromStdString(form_.ScaleText));
  (new NumberBoxKeys(kDecimal, this))->Watch(TxtScale);

  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, 8040, 4800);
}

void LaySet::BuildRows() {
  for (int row = 0; row < kLayerItems; ++row) {
    const auto r = static_cast<std::size_t>(row);
    const RowPlace at = PlaceOfRow(row);
    kit_.Build(ControlRow{"LblLay", ControlKind::Label, "", TwipsRect{at.Left, at.Top + 60, 1320, 300},
                          kLayerItemCaptions[r], row});
    TxtLayer[r] = static_cast<QLineEdit*>(
        kit_.Build(ControlRow{"TxtLayer", ControlKind::TextBox, "", TwipsRect{at.Left + 1380, at.Top, 1500, 330}, "",
                              row, 2 + 2 * row}));
    TxtCol[r] = static_cast<QLineEdit*>(
        kit_.Build(ControlRow{"TxtCol", ControlKind::TextBox, "", TwipsRect{at.Left + 2940, at.Top, 780, 330}, "",
                              row, 3 + 2 * row}));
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

std::optional<LaySetValues> ShowLaySetDialog(const LaySetValues& current, QWidget* parent) {
  LaySet dialog(current, parent);
  platform::ExecModal(dialog);
  return dialog.result() == QDialog::Accepted ? dialog.Result : std::nullopt;
}

}  // namespace frame
