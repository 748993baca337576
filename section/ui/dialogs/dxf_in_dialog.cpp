/*
 * Lets the user choose the layer from which a DXF file's shape is taken. The constructor fills the
 * list from the layers handed in, with an entry for all layers in front, and AskDxfLayer returns
 * the answer once the modal dialog has closed. The answer has three forms: no value for a
 * cancelled dialog, an empty text for the first entry and otherwise the layer's name.
 */
#include "section/ui/dialogs/dxf_in_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kDxfInControls[] = {
    {"", ControlKind::Label, "", {240, 180, 6600, 255}, "取込可能なＤＸＦ要素は線分ポリライン（線のみ）、円、円弧となります。"},
    {"", ControlKind::Label, "", {240, 600, 1200, 255}, "ファイル名"},
    {"LblFile", ControlKind::Label, "", {1500, 600, 5340, 255}},
    {"", ControlKind::Label, "", {240, 1050, 1200, 255}, "取込画層"},
    {"ComboLayer", ControlKind::ComboBox, "", {1500, 1005, 3600, 330}, "", -1, 0},
    {"LblInsert", ControlKind::Label, "", {1500, 1440, 5340, 255}, "複合図形は取り込めません！"},
    {"BtnOK", ControlKind::CommandButton, "", {3180, 1860, 1740, 420}, "取込実行(&O)", -1, 1},
    {"BtnCancel", ControlKind::CommandButton, "", {5100, 1860, 1740, 420}, "ｷｬﾝｾﾙ", -1, 2},
};

}  // namespace

FrmDxfIn::FrmDxfIn(const std::string& path, const std::vector<std::string>& layers, bool insertFound,
                   QWidget* parent)
    : QDialog(parent), kit_(this) {
  setObjectName("FrmDxfIn");
  setWindowTitle("DXF形状データを取り込む");
  kit_.Build(kDxfInControls);
  LblFile = kit_.Get<QLabel>("LblFile");
  ComboLayer = kit_.Get<QComboBox>("ComboLayer");
  LblInsert = kit_.Get<QLabel>("LblInsert");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");

  platform::ShowPath(LblFile, path);
  // The extra entry takes index 0, so layer i of the vector stands at index i + 1.
  std::vector<std::string> items{kAllLayers};
  items.insert(items.end(), layers.begin(), layers.end());
  platform::SetComboItems(ComboLayer, items);
  ComboLayer->setCurrentIndex(0);
  // The list is never empty because of the extra entry, so the button goes by the layers
  // themselves.
  BtnOK->setEnabled(!layers.empty());
  LblInsert->setStyleSheet("color: red;");
  // The warning does not block the import; OK depends on the layers alone.
  LblInsert->setVisible(insertFound);

  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, 7080, 2460);
}

void FrmDxfIn::BtnOK_Click() {
  // The position decides, not the text: with layers "A" and "B", index 2 gives "B", while index 0,
  // or -1 for no selection, gives the empty text.
  Result = ComboLayer->currentIndex() <= 0 ? std::string() : ComboLayer->currentText().toStdString();
  accept();
}

void FrmDxfIn::BtnCancel_Click() {
  Result.reset();
  reject();
}

// Callers must test whether there is a value before looking at the text, since an empty text is a
// valid choice.
std::optional<std::string> AskDxfLayer(const std::string& path, const std::vector<std::string>& layers,
                                       bool insertFound, QWidget* parent) {
  FrmDxfIn dialog(path, layers, insertFound, parent);
  platform::ExecModal(dialog);
  return dialog.Result;
}

}  // namespace section
