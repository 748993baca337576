/*
 * Runs the two modal forms that collect the choices for a DXF import. The options form presets
 * itself from the kept settings, stores the radio choices as they are clicked and the rest on
 * confirmation, and reports which confirm button was used. The layer form shows the rows in a grid
 * with three editors laid over the open row; its commands go through AfterCommit, which closes
 * that row, changes the rows and refills the grid. Both Show functions tell the caller whether the
 * user confirmed.
 */
#include "frame/ui/generate/dxf_import_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/basic/number_text.h"
#include "frame/document/frame_doc.h"
#include "frame/generate/generate_numbers.h"
#include "frame/ui/number_box_keys.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// Option buttons sit inside their own OptionGroup, FraType or FraPlane, so that the entity choice
// and the plane choice are separate. Their coordinates count from that group, which is why both
// rows of buttons start at 0.
constexpr ControlRow kOptionControls[] = {
    {"FrmDxfIn", ControlKind::Frame, "", {120, 60, 7200, 3600}},
    {"Label1", ControlKind::Label, "FrmDxfIn", {120, 240, 1100, 300}, "ファイル名"},
    {"LblFile", ControlKind::Label, "FrmDxfIn", {1260, 240, 5800, 300}},
    {"LblDxf", ControlKind::Label, "FrmDxfIn", {120, 720, 1100, 300}, "取込要素"},
    {"FraType", ControlKind::OptionGroup, "FrmDxfIn", {1260, 660, 2400, 330}},
    {"OptDxfType", ControlKind::OptionButton, "FraType", {0, 0, 1100, 330}, "点", 0},
    {"OptDxfType", ControlKind::OptionButton, "FraType", {1200, 0, 1100, 330}, "線", 1},
    {"LblCom", ControlKind::Label, "FrmDxfIn", {120, 1200, 1100, 300}, "取込画層"},
    {"ComboLayer", ControlKind::ComboBox, "FrmDxfIn", {1260, 1140, 5800, 330}},
    {"Label2", ControlKind::Label, "FrmDxfIn", {120, 1680, 1100, 300}, "取込面選択"},
    {"FraPlane", ControlKind::OptionGroup, "FrmDxfIn", {1260, 1620, 4200, 330}},
    {"OptDxfType2", ControlKind::OptionButton, "FraPlane", {0, 0, 1500, 330}, "3D X-Y面", 0},
    {"OptDxfType2", ControlKind::OptionButton, "FraPlane", {1500, 0, 1300, 330}, "X-Z面", 1},
    {"OptDxfType2", ControlKind::OptionButton, "FraPlane", {2800, 0, 1300, 330}, "Y-Z面", 2},
    {"LblZahyo", ControlKind::Label, "FrmDxfIn", {120, 2160, 2000, 300}, "取込面の座標"},
    {"TxtZahyo", ControlKind::TextBox, "FrmDxfIn", {2160, 2100, 1500, 330}},
    {"LblZahyoTan", ControlKind::Label, "FrmDxfIn", {3720, 2160, 800, 300}, "(mm)"},
    {"ChkKijun", ControlKind::CheckBox, "FrmDxfIn", {120, 2640, 6000, 330}, "取込形状の左下を原点とする"},
    {"ChkDxfLayZaiNo", ControlKind::CheckBox, "FrmDxfIn", {120, 3060, 6800, 330},
     "画層毎に材料番号・回転角・材料名称を設定する "},
    {"BtnOK", ControlKind::CommandButton, "", {1800, 3780, 1700, 450}, "追加取込", 0},
    {"BtnOK", ControlKind::CommandButton, "", {3600, 3780, 1700, 450}, "更新取込", 1},
    {"btnCancel", ControlKind::CommandButton, "", {5400, 3780, 1700, 450}, "ｷｬﾝｾﾙ"},
};

constexpr ControlRow kLayerControls[] = {
    {"Label1", ControlKind::Label, "", {120, 120, 12800, 300},
     "画層名の行をクリックして設定してください。材料番号が設定されている画層が取込対象となります。"},
    {"BtnCmd", ControlKind::CommandButton, "", {120, 5160, 2700, 420}, "先頭の設定を全てに適用", 0},
    {"BtnCmd", ControlKind::CommandButton, "", {2880, 5160, 2300, 420}, "全ての設定をクリア", 1},
    {"BtnCmd", ControlKind::CommandButton, "", {5240, 5160, 2500, 420}, "カレントの設定をクリア", 2},
    {"BtnCmd", ControlKind::CommandButton, "", {7800, 5160, 3100, 420}, "材料番号を先頭から連番で設定", 3},
    {"BtnZaiMeishoDef", ControlKind::CommandButton, "", {120, 5640, 2700, 420}, "材料名称を画層名とする"},
    {"BtnZaiMeishoEx", ControlKind::CommandButton, "", {2880, 5640, 2700, 420}, "既存の材料名称を適用する"},
    {"BtnZaiMeishoClr", ControlKind::CommandButton, "", {5640, 5640, 2500, 420}, "材料名称をクリアする"},
    {"BtnOK", ControlKind::CommandButton, "", {9600, 5640, 1600, 450}, "取込実行"},
    {"btnCancel", ControlKind::CommandButton, "", {11300, 5640, 1600, 450}, "ｷｬﾝｾﾙ"},
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

DxfImportDialog::DxfImportDialog(DxfImportSettings& settings, const DxfDialogSetup& setup, QWidget* parent)
    : QDialog(parent), settings_(settings), kit_(this) {
  setObjectName("FileDXFIN");
  setWindowTitle("ＤＸＦデータの読み込み");
  kit_.Build(kOptionControls);
  LblFile = kit_.Get<QLabel>("LblFile");
  OptDxfType = kit_.Array<QRadioButton, 2>("OptDxfType");
  LblCom = kit_.Get<QLabel>("LblCom");
  ComboLayer = kit_.Get<QComboBox>("ComboLayer");
  OptDxfType2 = kit_.Array<QRadioButton, 3>("OptDxfType2");
  LblZahyo = kit_.Get<QLabel>("LblZahyo");
  TxtZahyo = kit_.Get<QLineEdit>("TxtZahyo");
  LblZahyoTan = kit_.Get<QLabel>("LblZahyoTan");
  ChkKijun = kit_.Get<QCheckBox>("ChkKijun");
  ChkDxfLayZaiNo = kit_.Get<QCheckBox>("ChkDxfLayZaiNo");
  BtnOK = kit_.Array<QPushButton, 2>("BtnOK");
  btnCancel = kit_.Get<QPushButton>("btnCancel");
  (new NumberBoxKeys(3, this))->Watch(TxtZahyo);
  // An empty label keeps the unit text from the control table.
  if (!setup.LengthLabel.empty()) LblZahyoTan->setText(Q(setup.LengthLabel));

  // The handlers are tied before the presets below, so a preset may already write to settings_.
  // That is harmless to the order here, because each stored value is read before its own button is
  // set.
  platform::OnSelect(this, OptDxfType, [this](int i) { OptDxfType_Click(i); });
  platform::OnSelect(this, OptDxfType2, [this](int i) { OptDxfType2_Click(i); });
  platform::OnCheck(this, ChkDxfLayZaiNo, [this] { ChkDxfLayZaiNo_Click(); });
  platform::OnClick(this, BtnOK, [this](int i) { BtnOK_Click(i); });
  platform::OnClick(this, btnCancel, [this] { reject(); });

  platform::ShowPath(LblFile, setup.Path);
  // A stored value other than 1 selects the first button.
  OptDxfType[settings_.OptDxfType == 1 ? 1 : 0]->setChecked(true);
  // A stored plane outside the three buttons is brought to the nearest one, for example 5 to 2, so
  // the array index below stays in range.
  const int plane = std::clamp<int>(settings_.OptDxfType2, 0, 2);
  OptDxfType2[static_cast<std::size_t>(plane)]->setChecked(true);
  // Called directly so that the stored plane and the coordinate caption match the button even if
  // setting it raised no click.
  OptDxfType2_Click(plane);
  TxtZahyo->setText(Q(basic::CStr(settings_.TxtZahyo)));
  ChkKijun->setChecked(settings_.ChkKijun == 1);
  // With no nodes in the model there is nothing to update, so one button remains. It is BtnOK[0],
  // and Mode therefore gives 0.
  if (setup.NodeCount == 0) {
    BtnOK[1]->hide();
    BtnOK[0]->setText("新規取込");
  }
  // The entry for all layers takes position 0, which moves the file's layers up by one: Layers[2]
  // is list index 3.
  std::vector<std::string> layers{"全ての画層"};
  layers.insert(layers.end(), setup.Layers.begin(), setup.Layers.end());
  platform::SetComboItems(ComboLayer, layers);
  ComboLayer->setCurrentIndex(0);
  // The saved layer is found again by name, since positions differ from file to file. A name this
  // file lacks leaves the entry for all layers selected.
  for (std::size_t i = 0; i < setup.Layers.size(); ++i) {
    if (setup.Layers[i] == settings_.ComboLayer) {
      ComboLayer->setCurrentIndex(static_cast<int>(i) + 1);
      break;
    }
  }
  // The plane build has one plane: its own, at coordinate 0.
  const std::string& fp = setup.FramePlane;
  const int own = fp == "XY" ? 0 : fp == "XZ" ? 1 : fp == "YZ" ? 2 : -1;
  if (own >= 0) {
    OptDxfType2[static_cast<std::size_t>(own)]->setChecked(true);
    OptDxfType2_Click(own);
  }
  // Any non-empty FramePlane locks the plane and the coordinate. The buttons are disabled only
  // after the right one has been chosen above.
  if (!fp.empty()) {
    for (QRadioButton* o : OptDxfType2) o->setEnabled(false);
    TxtZahyo->setText("0");
    TxtZahyo->setEnabled(false);
  }
  ChkDxfLayZaiNo->setChecked(settings_.ChkDxfLayZaiNo == 1);
  // Called directly because setting the box to the state it already has raises no signal, and the
  // dependent controls must still be enabled or disabled.
  ChkDxfLayZaiNo_Click();
  platform::SetFixedTwipsSize(this, 7440, 4380);
}

// Stored at the click, so BtnOK_Click does not collect the entity type again.
void DxfImportDialog::OptDxfType_Click(int Index) { settings_.OptDxfType = static_cast<std::int16_t>(Index); }

// The coordinate asked for lies on the axis the plane does not contain: index 1, the X-Z plane,
// gets the Y caption. The clamp guards only the caption lookup; settings_ takes Index as passed.
void DxfImportDialog::OptDxfType2_Click(int Index) {
  settings_.OptDxfType2 = static_cast<std::int16_t>(Index);
  static const char* const kCaptions[] = {"取込面のＺ座標", "取込面のＹ座標", "取込面のＸ座標"};
  LblZahyo->setText(kCaptions[std::clamp(Index, 0, 2)]);
}

// Per-layer settings apply to lines, and the layers are then chosen in the other dialog, so the
// point button and the layer list are locked. Unticking unlocks them but leaves the line button
// chosen.
void DxfImportDialog::ChkDxfLayZaiNo_Click() {
  const bool perLayer = ChkDxfLayZaiNo->isChecked();
  if (perLayer) OptDxfType[1]->setChecked(true);
  OptDxfType[0]->setEnabled(!perLayer);
  ComboLayer->setEnabled(!perLayer);
  LblCom->setEnabled(!perLayer);
}

void DxfImportDialog::BtnOK_Click(int Index) {
  // Position 0 and no selection both give an empty name. The name is stored rather than the
  // position, to be looked up in the next file's layers.
  settings_.ComboLayer = ComboLayer->currentIndex() <= 0 ? std::string() : ComboLayer->currentText().toStdString();
  settings_.TxtZahyo = Number(TxtZahyo->text().toStdString());
  settings_.ChkKijun = platform::BoxValue(ChkKijun);
  settings_.ChkDxfLayZaiNo = platform::BoxValue(ChkDxfLayZaiNo);
  // The button's index is the mode itself: 0 adds, 1 updates.
  mode_ = Index;
  accept();
}

DxfLayZaiNo::DxfLayZaiNo(std::vector<DxfLayerRow>& rows, FrameDoc& doc, InputHost& host, QWidget* parent)
    : QDialog(parent), layerRows_(rows, doc.Model.Model.Materials), kit_(this) {
  setObjectName("DxfLayZaiNo");
  setWindowTitle("DXFデータの画層毎に材料番号・回転角・材料名称を設定");
  kit_.Build(kLayerControls);
  BtnCmd = kit_.Array<QPushButton, 4>("BtnCmd");
  BtnZaiMeishoDef = kit_.Get<QPushButton>("BtnZaiMeishoDef");
  BtnZaiMeishoEx = kit_.Get<QPushButton>("BtnZaiMeishoEx");
  BtnZaiMeishoClr = kit_.Get<QPushButton>("BtnZaiMeishoClr");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  btnCancel = kit_.Get<QPushButton>("btnCancel");
  GridDxfLay = kit_.Make<platform::FlexGrid>(this, "GridDxfLay", {120, 480, 12800, 4560}, grid_);
  // The editors stand edge to edge: 7000 + 850 = 7850 and 7850 + 700 = 8550. The same left
  // positions are given to GridRowEditor below, so the two places must be changed together.
  ComboZaiNo = kit_.Make<QComboBox>(this, "ComboZaiNo", {7000, 0, 850, 300});
  TxtRotAng = kit_.Make<QLineEdit>(this, "TxtRotAng", {7850, 0, 700, 300});
  TxtMeisho = kit_.Make<QLineEdit>(this, "TxtMeisho", {8550, 0, 4150, 300});
  // A material number may be typed, in digits only; the list never takes
  // the typed text as an item of its own.
  ComboZaiNo->setEditable(true);
  ComboZaiNo->setInsertPolicy(QComboBox::NoInsert);
  // The default completer of an editable list would extend typed digits to a matching item,
  // turning a number the user meant into another.
  ComboZaiNo->setCompleter(nullptr);
  // The pattern also accepts empty text, so a material number can be erased.
  ComboZaiNo->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), ComboZaiNo));
  platform::SetComboItems(ComboZaiNo, DxfMaterialItems());
  TxtRotAng->setText("0");
  for (QWidget* w : std::initializer_list<QWidget*>{ComboZaiNo, TxtRotAng, TxtMeisho}) w->hide();

  // The rows are prepared before the first refill, so the grid shows them already sorted and
  // named.
  PrepareDxfLayerRows(rows);
  layerRows_.Refill(grid_);
  // Each editor lies over its cell of the row being edited.
  editor_ = std::make_unique<GridRowEditor>(
      kit_, doc, host, GridDxfLay, layerRows_,
      std::vector<GridRowEditor::Control>{{ComboZaiNo, 7000}, {TxtRotAng, 7850}, {TxtMeisho, 8550}}, this);
  editor_->RowEditorHook = [this](int Mode) { SetEditRow(Mode != 0); };
  // This signal comes for a list choice and for typed digits alike. It is tied before the user can
  // open a row, and after editor_ exists, which the handler uses.
  connect(ComboZaiNo, &QComboBox::currentTextChanged, this, [this] { ComboZaiNo_Change(); });

  platform::OnClick(this, BtnCmd, [this](int i) { BtnCmd_Click(i); });
  platform::OnClick(this, BtnZaiMeishoDef, [this] { BtnZaiMeishoDef_Click(); });
  platform::OnClick(this, BtnZaiMeishoEx, [this] { BtnZaiMeishoEx_Click(); });
  platform::OnClick(this, BtnZaiMeishoClr, [this] { BtnZaiMeishoClr_Click(); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, btnCancel, [this] { reject(); });
  platform::SetFixedTwipsSize(this, 13040, 6240);
}

// The grid widget goes before the model it shows.
DxfLayZaiNo::~DxfLayZaiNo() {
  // Members are destroyed before the QDialog base deletes its child widgets, so without the
  // explicit delete the grid widget would outlive grid_. The editor goes first because it was
  // given the grid widget.
  editor_.reset();
  delete GridDxfLay;
}

void DxfLayZaiNo::SetEditRow(bool show) { editor_->Set(show ? 1 : 0); }

// The row's angle and name as the material number left them (a number
// gives an angle and may bring its material's name; none takes the angle).
// The boxes' own change handlers store what they show.
void DxfLayZaiNo::ComboZaiNo_Change() {
  const grid_edit::InCellEditor& editor = editor_->Editor();
  // The list's text can change while no row is open, and then there is no row to read from.
  if (!editor.IsOpen()) return;
  const std::pair<QLineEdit*, int> boxes[] = {{TxtRotAng, DxfLayerRows::kAngleField},
                                              {TxtMeisho, DxfLayerRows::kNameField}};
  for (const auto& [box, field] : boxes) {
    const QString text = QString::fromStdString(layerRows_.FieldText(editor.EditKey(), field));
    // Setting equal text would still move the cursor to the end, so a box is written only when its
    // text differs.
    if (box->text() != text) box->setText(text);
  }
}

template <class Command>
void DxfLayZaiNo::AfterCommit(Command command) {
  // The open row is committed first, so the command works on what the user last typed and no later
  // commit overwrites its result. The refill comes last, to show the changed rows.
  SetEditRow(false);
  command();
  layerRows_.Refill(grid_);
}

void DxfLayZaiNo::BtnCmd_Click(int Index) {
  // Taken before AfterCommit closes the row, after which the key of the row being edited is no
  // longer available. Commands 0, 1 and 3 do not use it.
  const int current = editor_->Editor().EditKey();  // 0: no row open
  AfterCommit([&] {
    switch (Index) {
      case 0: layerRows_.CopyFirstToAll(); break;
      case 1: layerRows_.ClearAll(); break;
      case 2: layerRows_.ClearRow(current); break;
      case 3: layerRows_.NumberFromFirst(); break;
      default: break;
    }
  });
}

void DxfLayZaiNo::BtnZaiMeishoDef_Click() {
  AfterCommit([this] { layerRows_.NamesFromLayers(); });
}

void DxfLayZaiNo::BtnZaiMeishoEx_Click() {
  AfterCommit([this] { layerRows_.NamesFromMaterials(); });
}

void DxfLayZaiNo::BtnZaiMeishoClr_Click() {
  AfterCommit([this] { layerRows_.ClearNames(); });
}

void DxfLayZaiNo::BtnOK_Click() {
  // Commits the row still open, so an edit in progress is part of the confirmed import. Cancel
  // goes straight to reject without this step.
  SetEditRow(false);
  accept();
}

// No value means cancelled; it has to be distinct from 0, which is a real mode. A caller must test
// for a value, not for a non-zero mode.
std::optional<int> ShowDxfOptions(DxfImportSettings& settings, const DxfDialogSetup& setup, QWidget* parent) {
  DxfImportDialog dialog(settings, setup, parent);
  if (platform::ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.Mode();
}

// The rows are prepared and edited through the reference, so the result says only whether to use
// them: after false they may already differ from what was passed in.
bool ShowDxfLayerMaterials(std::vector<DxfLayerRow>& rows, FrameDoc& doc, InputHost& host, QWidget* parent) {
  DxfLayZaiNo dialog(rows, doc, host, parent);
  return platform::ExecModal(dialog) == QDialog::Accepted;
}

}  // namespace frame
