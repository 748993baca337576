/*
 * Shows the node masses in a grid with one floating text box that serves as the editor of the
 * current row. The masses and the number of the node being edited belong to form_; the grid model
 * and the widgets show what it holds. A click, a row change, a scroll or Enter ends in
 * MoveMassEdit, which tells form_ of the move, rewrites the mass column and places the box again.
 * Typing goes straight to form_, and OK stores its answer in result_, which Edit returns once the
 * modal run is over.
 */
#include "vibration/ui/node_mass/node_mass_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/number_box_keys.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace vibration {
namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kMassControls[] = {
    {"", ControlKind::Label, "", {120, 120, 720, 240}, "節点No"},
    {"", ControlKind::Label, "", {840, 120, 1200, 240}, "集中質量(kg)"},
    {"TxtMass", ControlKind::TextBox, "", {840, 360, 1000, 270}},
    {"BtnALL", ControlKind::CommandButton, "", {2280, 360, 2535, 375}, "節点１の質量を全てに適用"},
    {"BtnClr", ControlKind::CommandButton, "", {2280, 840, 2535, 375}, "全削除"},
    {"BtnOK", ControlKind::CommandButton, "", {2280, 3960, 1215, 375}, "確定"},
    {"BtnCancel", ControlKind::CommandButton, "", {3600, 3960, 1215, 375}, "ｷｬﾝｾﾙ"},
};
// The editor's left edge in the table above, 840, is this Left of 120 plus the first column's 720,
// and its width is the second column's 1000. Change them together, or the box no longer covers its
// cell.
constexpr platform::TwipsRect kGridRect{120, 360, 2040, 3975};

}  // namespace

NodeMassDialog::NodeMassDialog(std::vector<double> masses, QWidget* parent)
    : QDialog(parent), form_(std::move(masses)), kit_(this) {
  setObjectName("Zenk3D_VibMassSet");
  setWindowTitle("集中質量の設定");
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  platform::SetFixedTwipsSize(this, 4935, 4455);
  GridMass = kit_.Make<platform::FlexGrid>(this, "GridMass", kGridRect, grid_);
  kit_.Build(kMassControls);
  TxtMass = kit_.Get<QLineEdit>("TxtMass");
  BtnALL = kit_.Get<QPushButton>("BtnALL");
  BtnClr = kit_.Get<QPushButton>("BtnClr");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  // The grid and the editor are siblings that overlap, so the box has to be the upper one.
  TxtMass->raise();
  // Digits and a point, the whole text selected on the focus; Enter moves
  // the editor down (this filter, installed last, sees the key first).
  auto* keys = new ui::NumberBoxKeys(2, this);
  keys->Watch(TxtMass);
  TxtMass->installEventFilter(this);
  // Click is handled as well as RowColChange, so that a click on the cell already current brings
  // back an editor that a scroll has hidden.
  connect(GridMass, &platform::FlexGrid::Click, this, [this] { GridMass_RowColChange(); });
  connect(GridMass, &platform::FlexGrid::RowColChange, this, [this] { GridMass_RowColChange(); });
  connect(GridMass, &platform::FlexGrid::Scroll, this, [this] { GridMass_Scroll(); });
  platform::OnChange(this, TxtMass, [this] { TxtMass_Change(); });
  platform::OnClick(this, BtnALL, [this] { BtnALL_Click(); });
  platform::OnClick(this, BtnClr, [this] { BtnClr_Click(); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  Form_Load();
}

// The grid widget works on grid_, a member, and members are destroyed before QDialog deletes its
// children. Deleting the widget here ends it while its model still exists.
NodeMassDialog::~NodeMassDialog() { delete GridMass; }

std::optional<std::vector<double>> NodeMassDialog::Edit(std::vector<double> masses, QWidget* parent) {
  NodeMassDialog dialog(std::move(masses), parent);
  platform::ExecModal(dialog);
  return dialog.Result();
}

void NodeMassDialog::Form_Load() {
  grid_.SetCols(2);
  // There is no header row, so node i stands in row i - 1: node 1 in row 0.
  grid_.SetFixedRows(0);
  grid_.SetFixedCols(1);
  grid_.SetRows(form_.Count());
  grid_.SetColWidth(0, 720);
  grid_.SetColWidth(1, 1000);
  grid_.SetColAlignment(0, platform::FlexAlignment::CenterTop);
  grid_.SetColAlignment(1, platform::FlexAlignment::LeftCenter);
  for (int i = 1; i <= form_.Count(); ++i) grid_.SetTextMatrix(i - 1, 0, std::to_string(i));
  ShowCells();
  TxtMass->hide();
}

void NodeMassDialog::ShowCells() {
  for (int i = 1; i <= form_.Count(); ++i) grid_.SetTextMatrix(i - 1, 1, form_.CellText(i));
}

// The grid's row counts from 0, while form_.EditNode() counts nodes from 1 and is 0 when none is
// edited. moving_ stays set throughout, so that the setText below is not reported to form_ as
// typing by the user.
void NodeMassDialog::MoveMassEdit(bool show) {
  moving_ = true;
  TxtMass->hide();
  form_.MoveMassEdit(show, grid_.Row());
  ShowCells();
  if (show && form_.EditNode() > 0) {
    const platform::TwipsRect box = kit_.TwipsGeometry(TxtMass);
    // CellTop counts from the top of the grid, so the grid's own top is added: a cell at 480 puts
    // the box at 840.
    kit_.SetTwipsGeometry(TxtMass, {box.Left, kGridRect.Top + grid_.CellTop(), box.Width, box.Height});
    TxtMass->setText(QString::fromStdString(form_.EditorText()));
    TxtMass->show();
    TxtMass->setFocus();
    TxtMass->selectAll();
  }
  moving_ = false;
}

void NodeMassDialog::GridMass_RowColChange() { MoveMassEdit(true); }

void NodeMassDialog::GridMass_Scroll() {
  // The box does not travel with the cells, so a scroll hides it. Once hidden, further scroll
  // events do nothing here.
  if (TxtMass->isVisible() && form_.EditNode() > 0) MoveMassEdit(false);
}

void NodeMassDialog::TxtMass_Change() {
  if (!moving_) form_.EditorChanged(TxtMass->text().toStdString());
}

void NodeMassDialog::TxtMass_Enter() {
  if (form_.EditNode() == 0) return;
  grid_.SetCurrentCell(form_.RowAfterEnter(), 1);
  // Called directly, so the editor is loaded again even when the row after Enter is the one it was
  // in.
  GridMass_RowColChange();
}

void NodeMassDialog::BtnALL_Click() {
  // The box still holds the text from before the change and would cover the new value of its cell.
  TxtMass->hide();
  form_.ApplyNode1ToAll();
  ShowCells();
}

void NodeMassDialog::BtnClr_Click() {
  TxtMass->hide();
  form_.ClearAll();
  ShowCells();
}

void NodeMassDialog::BtnOK_Click() {
  result_ = form_.Confirm();
  accept();
}

void NodeMassDialog::BtnCancel_Click() {
  result_.reset();
  reject();
}

bool NodeMassDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TxtMass && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      TxtMass_Enter();
      // The key stops here; passed on, it would reach QDialog, where Enter presses the default
      // button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vibration
