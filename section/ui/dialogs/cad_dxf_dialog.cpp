/*
 * Asks in a small modal dialog which of two drawings to output. Each of the two drawing buttons
 * stores its choice in Result before closing, and AskCadDrawing returns that member, so an empty
 * answer means that nothing was chosen.
 */
#include "section/ui/dialogs/cad_dxf_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// The outline button carries the name BtnOK; the mesh has a button of its own, first in the tab
// order.
constexpr ControlRow kCadDxfControls[] = {
    {"LblMessage", ControlKind::Label, "", {240, 240, 4800, 300}, ""},
    {"BtnMesh", ControlKind::CommandButton, "", {240, 780, 1440, 420}, "メッシュ", -1, 0},
    {"BtnOK", ControlKind::CommandButton, "", {1800, 780, 1440, 420}, "外形図", -1, 1},
    {"BtnCancel", ControlKind::CommandButton, "", {3600, 780, 1440, 420}, "ｷｬﾝｾﾙ", -1, 2},
};

}  // namespace

CadDxfDialog::CadDxfDialog(const std::string& cadName, bool meshAvailable, QWidget* parent)
    : QDialog(parent), kit_(this) {
  setObjectName("FrmCADDXF");
  kit_.Build(kCadDxfControls);
  LblMessage = kit_.Get<QLabel>("LblMessage");
  BtnMesh = kit_.Get<QPushButton>("BtnMesh");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  // An empty program name selects the wording for the DXF file; otherwise the name is put in front
  // of the message.
  if (cadName.empty()) {
    setWindowTitle("ＤＸＦ出力");
    LblMessage->setText("ＤＸＦファイルに出力します．");
  } else {
    setWindowTitle("ＣＡＤ作図");
    LblMessage->setText(QString::fromStdString(cadName + "に作図します．"));
  }
  // Without a mesh only the outline can be chosen.
  BtnMesh->setEnabled(meshAvailable);
  platform::OnClick(this, BtnMesh, [this] {
    Result = CadDrawingChoice::Mesh;
    accept();
  });
  platform::OnClick(this, BtnOK, [this] {
    Result = CadDrawingChoice::Outline;
    accept();
  });
  platform::OnClick(this, BtnCancel, [this] { reject(); });
  platform::SetFixedTwipsSize(this, 5280, 1500);
}

std::optional<CadDrawingChoice> AskCadDrawing(const std::string& cadName, bool meshAvailable, QWidget* parent) {
  CadDxfDialog dialog(cadName, meshAvailable, parent);
  platform::ExecModal(dialog);
  return dialog.Result;
}

}  // namespace section
