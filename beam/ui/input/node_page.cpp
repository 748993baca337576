#include "beam/ui/input/node_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/document/beam_units.h"
#include "beam/input/input_grids.h"
#include "beam/input/node_commands.h"
#include "beam/input/trap_loads.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/undo/undo_log.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/form_values.h"

namespace beam {

using platform::ControlKind;
using platform::ControlRow;

namespace {

// The grid's columns: number, X, support, spring, mass, flag.
constexpr int kNodeColWidths[kNodeGridCols] = {450, 1320, 1320, 1320, 1320, 730};
constexpr double kGridLeft = 120;

constexpr ControlRow kNodeControls[] = {
    {"", ControlKind::Label, "", {120, 510, 900, 270}, "節点数＝"},
    {"LblNodeCnt", ControlKind::Label, "", {1020, 510, 600, 270}},
    {"BtnNodeCmd", ControlKind::CommandButton, "", {4200, 450, 750, 360}, "追加", 0},
    {"BtnNodeCmd", ControlKind::CommandButton, "", {4980, 450, 750, 360}, "挿入", 1},
    {"BtnNodeCmd", ControlKind::CommandButton, "", {5760, 450, 750, 360}, "削除", 2},
    {"BtnNodeCmd", ControlKind::CommandButton, "", {6540, 450, 750, 360}, "更新", 3},
    // The captions above the grid's columns, the units below them.
    {"BtnClipCopy", ControlKind::CommandButton, "", {7440, 450, 1200, 360}, "コピー", 0},
    {"BtnClipPaste", ControlKind::CommandButton, "", {8670, 450, 1200, 360}, "貼り付け", 0},
    {"", ControlKind::Label, "", {120, 960, 450, 480}, "節点\nNo"},
    {"", ControlKind::Label, "", {570, 930, 1320, 270}, "Ｘ座標"},
    {"LblPosTan", ControlKind::Label, "", {570, 1200, 1320, 270}},
    {"", ControlKind::Label, "", {1890, 930, 1320, 270}, "支持の種類"},
    {"", ControlKind::Label, "", {3210, 930, 1320, 270}, "ばね定数"},
    {"LblBaneKTan", ControlKind::Label, "", {3210, 1200, 1320, 270}, "", 0},
    {"", ControlKind::Label, "", {4530, 930, 1320, 270}, "質量"},
    {"BtnMassTan", ControlKind::CommandButton, "", {4530, 1170, 900, 300}, "(kg)"},
    {"", ControlKind::Label, "", {5850, 930, 900, 270}, "注目ﾌﾗｸﾞ"},
};

}  // namespace

NodePage::NodePage(QWidget* page, platform::FormKit& kit, BeamDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host), rows_(doc.Model, doc.Session, doc.View) {
  kit_.Build(kNodeControls, page);
  LblNodeCnt = kit_.Get<QLabel>("LblNodeCnt");
  BtnNodeCmd = kit_.Array<QPushButton, 4>("BtnNodeCmd");
  BtnMassTan = kit_.Get<QPushButton>("BtnMassTan");

  GridModel.SetFixedRows(0);
  GridModel.SetFixedCols(0);
  GridModel.SetCols(kNodeGridCols);
  GridModel.SetRows(0);
  for (int c = 0; c < kNodeGridCols; ++c) GridModel.SetColWidth(c, kNodeColWidths[c]);
  GridNode = kit_.Make<platform::FlexGrid>(page, "GridNode", {kGridLeft, 1500, 6780, 3660}, GridModel);

  TxtPos = kit_.Make<QLineEdit>(page, "TxtPos", {570, 1500, 1320, 300});
  ComboSup = kit_.Make<QComboBox>(page, "ComboSup", {1890, 1500, 1320, 300});
  platform::SetComboItems(ComboSup, SupportKindItems());
  TxtBaneK = kit_.Make<QLineEdit>(page, "TxtBaneK", {3210, 1500, 1320, 300});
  TxtMass = kit_.Make<QLineEdit>(page, "TxtMass", {4530, 1500, 1320, 300});
  ComboFlag = kit_.Make<QComboBox>(page, "ComboFlag", {5850, 1500, 730, 300});
  ComboFlag->setEditable(true);
  // A flag is a letter: other keys type nothing into it.
  ComboFlag->setInsertPolicy(QComboBox::NoInsert);
  ComboFlag->setCompleter(nullptr);
  ComboFlag->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z]*"), ComboFlag));
  std::vector<std::string> flags = {""};
  for (char c = 'A'; c <= 'Z'; ++c) flags.emplace_back(1, c);
  platform::SetComboItems(ComboFlag, flags);
  for (QWidget* w : std::initializer_list<QWidget*>{TxtPos, ComboSup, TxtBaneK, TxtMass, ComboFlag}) w->hide();

  editor_ = std::make_unique<grid_edit::GridRowEditor>(
      kit_, target_, GridNode, rows_,
      std::vector<grid_edit::GridRowEditor::Control>{
          {TxtPos, 450}, {ComboSup, 1770}, {TxtBaneK, 3090}, {TxtMass, 4410}, {ComboFlag, 5730}},
      this);
  editor_->Redraw = [this] { host_.DspPicBolk(); };
  // Enter on the last row appends a copy of it, whose X is then typed. A
  // last row whose X already repeats another node's is a slip to resolve,
  // not a row to copy: the order check runs instead, with its one message,
  // and no second node at that X is added.
  editor_->Append = [this] { BtnNodeCmd_Click(EditRowRepeatsX() ? 3 : 0); };
  ShowCounts();
}

// The grids show models the page owns: they go first.
NodePage::~NodePage() {
  delete GridNode;
}

void NodePage::BtnClipCopy_Click() {
  editor_->Set(0);
  CopyTable(ClipLayout::Nodes);
}

void NodePage::BtnClipPaste_Click() {
  editor_->Set(0);
  if (PasteTable(ClipLayout::Nodes)) ShowCounts();
}

void NodePage::SetGridNodeEdit(int Mode) { editor_->Set(Mode); }

void NodePage::ShowCounts() {
  LblNodeCnt->setText(QString::number(doc_.Model.Nodes.Count));
  const QString unit = doc_.Model.Nodes.Mass == MassUnit::N ? "(N)" : "(kg)";
  BtnMassTan->setText(unit);
  // The moving conditions' button shows the same unit.
  if (auto* other = qobject_cast<QPushButton*>(kit_.FindControl("BtnMvMassTan"))) other->setText(unit);
}

NodeValues NodePage::EditRowValues() const {
  const auto number = [](const QLineEdit* box) {
    return grid_edit::NumberReading(box->text().toStdString()).value_or(0);
  };
  NodeValues v;
  v.X = number(TxtPos);
  v.SupportKind = ComboSup->currentText().toStdString();
  if (v.SupportKind.empty()) v.SupportKind = kSupportFree;
  v.SpringK = number(TxtBaneK);
  v.Mass = number(TxtMass);
  v.Flag = basic::Trim(ComboFlag->currentText().toStdString());
  return v;
}

bool NodePage::EditRowRepeatsX() const {
  if (!editor_->IsOpen()) return false;
  const int open = editor_->Editor().EditKey();
  const double x = EditRowValues().X;
  const BeamNodeTable& nodes = doc_.Model.Nodes;
  for (int i = 1; i <= nodes.Count; ++i) {
    if (i != open && nodes.Rec[i].X == x) return true;
  }
  return false;
}

// Every command is one undoable step: the snapshot first; a refusal at the
// limit changes nothing. Insert, delete and update renumber the loads of
// every pattern, so that each load stays at its X.
void NodePage::BtnNodeCmd_Click(int Index) {
  static const char* const kTitles[] = {"節点追加", "節点挿入", "節点削除", "節点更新"};
  const char* title = kTitles[Index];
  if ((Index == 0 || Index == 1) && NodeLimitReached(doc_.Model)) {
    platform::MsgBox(NodeLimitMessage(title));
    return;
  }
  const bool open = editor_->IsOpen();
  const int current = open ? editor_->Editor().EditKey() : 0;
  // The add takes the edit row's values, or the last node's when no row
  // is open.
  NodeValues values;
  if (open) {
    values = EditRowValues();
  } else if (doc_.Model.Nodes.Count > 0) {
    values = NodeValuesOf(doc_.Model.Nodes.Rec[doc_.Model.Nodes.Count]);
  }
  editor_->Set(0);
  // The edits of the row and the command are one undo step: UNDO gives
  // back the nodes as they stood before the row was edited, in X order.
  if (!RowCommandSnapshot(title, current, [this](BeamModel& m) { return std::make_unique<NodeRows>(m, doc_.Session, doc_.View); })) {
    return;
  }
  int row = -1;  // the grid row the editor opens on afterwards
  {
    const undo::CommandRecordingOff quiet(doc_.Session.Undo);
    switch (Index) {
      case 0:
        if (std::optional<platform::MsgShown> refused = AddNode(doc_.Model, values)) {
          platform::MsgBox(*refused);
          return;
        }
        row = doc_.Model.Nodes.Count - 1;
        break;
      case 1:
        if (current == 0) return;
        if (std::optional<platform::MsgShown> refused = InsertNodeBefore(doc_.Model, current)) {
          platform::MsgBox(*refused);
          return;
        }
        row = current - 1;
        break;
      case 2:
        if (current < 1 || current > doc_.Model.Nodes.Count) return;
        StoreLoadWork(doc_.Model);
        DeleteNode(doc_.Model, current);
        row = std::min<int>(current, doc_.Model.Nodes.Count) - 1;
        break;
      default:
        if (CheckNodeCoord(doc_.Model)) {
          platform::MsgBox(kDuplicateNodeMessage, platform::MsgButtons::Ok, platform::MsgIcon::Information,
                           kDuplicateNodeTitle);
        }
        break;
    }
    DspGridLoadTD(doc_.Model);
    Changed(0);
  }
  ShowCounts();
  // The nodes checked and sorted, the picture takes the keys.
  if (Index == 3) host_.FocusPicture();
  if (row >= 0 && row < GridModel.Rows()) {
    GridModel.SetCurrentCell(row, 1);
    editor_->Set(-1);
  }
}

void NodePage::BtnMassTan_Click() {
  editor_->Set(0);
  const std::string before = BtnMassTan->text().toStdString();
  const MassUnit next = doc_.Model.Nodes.Mass == MassUnit::N ? MassUnit::Kg : MassUnit::N;
  SwitchMassUnit(doc_.Model, next);
  ShowCounts();
  try {
    AddBeamUndo(doc_.Model, doc_.Session, UndoKind::NodeMassUnit, 0, before, BtnMassTan->text().toStdString());
  } catch (const std::exception&) {
    // The switch itself is in place; an undo log that is full only loses
    // the entry.
  }
  host_.FocusPicture();
  Changed(-1);
}

}  // namespace beam
