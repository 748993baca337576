/*
 * Runs the dialog that prepares a second structure and decides where it joins the model. Reading a
 * file or taking the display group replaces memory_.Structure, and on success both routes end in
 * AfterNewStructure, which refills the lists, redraws and decides whether BtnOK is usable. Turning
 * and mirroring change that same structure in place, and DrawAddPreview paints it with the
 * settings of preview_ and the controls. BtnOK_Click turns the controls into an AddPlacement, has
 * it checked and keeps it for the caller; the model is held const and is not changed here.
 * Controls are built first, then filled from memory_, then connected.
 */
#include "frame/ui/generate/structure_addition_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "common/basic/number_text.h"
#include "frame/document/frame_model.h"
#include "frame/generate/generate_numbers.h"
#include "frame/input/pattern_commands.h"
#include "frame/ui/number_box_keys.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/form_events.h"
#include "platform/qt/qimage_canvas.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// In twips. The Pic1 row and the canvas in DrawAddPreview share these two values, so the drawn
// image and the label that shows it keep the same size.
constexpr double kPicWidth = 6480, kPicHeight = 6600;
constexpr char kReadTitle[] = "構造追加用既存データ読込";

// A row names its parent in the third column, and its position counts from that parent's corner. A
// number at the end makes the control an element of an array, as with the two OptAddType buttons.
// FrmInpNode and FrmInpZahyo have the same rectangle on purpose: OptAddType_Click shows one and
// hides the other.
constexpr ControlRow kControls[] = {
    {"BtnRead", ControlKind::CommandButton, "", {120, 120, 2040, 420}, "追加用データを開く"},
    {"BtnGetDspGroup", ControlKind::CommandButton, "", {2280, 120, 1920, 420}, "表示グループ取込"},
    {"Frame1", ControlKind::Frame, "", {120, 660, 4080, 1260}, "追加条件"},
    {"ChkNodeMarge", ControlKind::CheckBox, "Frame1", {120, 270, 3800, 300}, "同じ座標の節点を統合する"},
    {"ChkLoadType", ControlKind::CheckBox, "Frame1", {120, 600, 3800, 300}, "荷重条件を残す"},
    {"ChkSupType", ControlKind::CheckBox, "Frame1", {120, 930, 3800, 300}, "支持条件を残す"},
    {"Label1", ControlKind::Label, "", {120, 2070, 1200, 300}, "基準節点", 0},
    {"ComboKijunNode", ControlKind::ComboBox, "", {1440, 2040, 1200, 330}},
    {"FraAddType", ControlKind::OptionGroup, "", {120, 2460, 4080, 360}},
    {"OptAddType", ControlKind::OptionButton, "FraAddType", {0, 0, 2000, 330}, "配置先節点を選択", 0},
    {"OptAddType", ControlKind::OptionButton, "FraAddType", {2040, 0, 2000, 330}, "配置先座標を入力", 1},
    {"FrmInpNode", ControlKind::Panel, "", {120, 2880, 4080, 1320}},
    {"Label2", ControlKind::Label, "FrmInpNode", {0, 30, 1200, 300}, "配置節点", 0},
    {"ComboHaitiNode", ControlKind::ComboBox, "FrmInpNode", {1320, 0, 1200, 330}},
    {"FrmInpZahyo", ControlKind::Panel, "", {120, 2880, 4080, 1320}},
    {"LblZahyoTan", ControlKind::Label, "FrmInpZahyo", {0, 0, 3000, 300}, "座標値"},
    {"Label2", ControlKind::Label, "FrmInpZahyo", {0, 330, 300, 300}, "Ｘ", 2},
    {"TxtZahyo", ControlKind::TextBox, "FrmInpZahyo", {360, 330, 1500, 300}, "0", 0},
    {"BtnClr", ControlKind::CommandButton, "FrmInpZahyo", {1920, 330, 360, 300}, "C", 0},
    {"Label2", ControlKind::Label, "FrmInpZahyo", {0, 660, 300, 300}, "Ｙ", 3},
    {"TxtZahyo", ControlKind::TextBox, "FrmInpZahyo", {360, 660, 1500, 300}, "0", 1},
    {"BtnClr", ControlKind::CommandButton, "FrmInpZahyo", {1920, 660, 360, 300}, "C", 1},
    {"Label2", ControlKind::Label, "FrmInpZahyo", {0, 990, 300, 300}, "Ｚ", 4},
    {"TxtZahyo", ControlKind::TextBox, "FrmInpZahyo", {360, 990, 1500, 300}, "0", 2},
    {"BtnClr", ControlKind::CommandButton, "FrmInpZahyo", {1920, 990, 360, 300}, "C", 2},
    {"Label2", ControlKind::Label, "", {120, 4290, 2000, 300}, "材料番号オフセット", 5},
    {"ComboZaiOffset", ControlKind::ComboBox, "", {2280, 4260, 1000, 330}},
    {"SSTab1", ControlKind::TabControl, "", {120, 4680, 4080, 1020}},
    {"TabRot", ControlKind::TabPage, "SSTab1", {}, " Ｚ軸回転 "},
    {"Label1", ControlKind::Label, "TabRot", {120, 510, 800, 300}, "回転角", 1},
    {"TxtRotZ", ControlKind::TextBox, "TabRot", {960, 480, 900, 330}, "30"},
    {"BtnRotZ", ControlKind::CommandButton, "TabRot", {1980, 450, 600, 390}, "＋", 0},
    {"BtnRotZ", ControlKind::CommandButton, "TabRot", {2640, 450, 600, 390}, "－", 1},
    {"TabMirror", ControlKind::TabPage, "SSTab1", {}, "　鏡像　"},
    {"BtnMirror", ControlKind::CommandButton, "TabMirror", {120, 450, 1400, 390}, " ＸＺ面", 0},
    {"BtnMirror", ControlKind::CommandButton, "TabMirror", {1620, 450, 1400, 390}, " ＹＺ面", 1},
    {"FrmPload", ControlKind::Frame, "", {120, 5820, 4080, 780}, ""},
    {"Label3", ControlKind::Label, "FrmPload", {120, 60, 2000, 300}, "荷重パターン名称"},
    {"BtnScrollPLoad", ControlKind::CommandButton, "FrmPload", {2160, 45, 300, 300}, "|<", 0},
    {"BtnScrollPLoad", ControlKind::CommandButton, "FrmPload", {2460, 45, 300, 300}, "<<", 1},
    {"BtnScrollPLoad", ControlKind::CommandButton, "FrmPload", {2760, 45, 300, 300}, "<", 2},
    {"BtnScrollPLoad", ControlKind::CommandButton, "FrmPload", {3060, 45, 300, 300}, ">", 3},
    {"BtnScrollPLoad", ControlKind::CommandButton, "FrmPload", {3360, 45, 300, 300}, ">>", 4},
    {"BtnScrollPLoad", ControlKind::CommandButton, "FrmPload", {3660, 45, 300, 300}, ">|", 5},
    {"ComboPLoadScroll", ControlKind::ComboBox, "FrmPload", {120, 390, 3800, 330}},
    {"Frame2", ControlKind::Frame, "", {120, 6660, 4080, 780}, "表示条件"},
    {"BtnDspNodeNo", ControlKind::CommandButton, "Frame2", {120, 300, 900, 390}, "節点番号"},
    {"BtnZaiNoDsp", ControlKind::CommandButton, "Frame2", {1080, 300, 900, 390}, "材料番号"},
    {"Label2", ControlKind::Label, "Frame2", {2040, 330, 1100, 300}, "番号ﾌｫﾝﾄｻｲｽﾞ", 6},
    {"ComboFontSize", ControlKind::ComboBox, "Frame2", {3120, 300, 840, 330}},
    {"Pic1", ControlKind::PictureBox, "", {4320, 120, kPicWidth, kPicHeight}},
    {"BtnOK", ControlKind::CommandButton, "", {7980, 6960, 1380, 450}, "追加実行"},
    {"BtnCancel", ControlKind::CommandButton, "", {9420, 6960, 1380, 450}, "ｷｬﾝｾﾙ"},
};

// Pairs of caption and pattern with a bar between them. An added file type needs both halves, or
// the pairs after it shift.
constexpr char kOpenFilter[] =
    "ゼンク構造解析12－立体(*.ZS12)|*.ZS12|ゼンク構造解析11－立体(*.ZS11)|*.ZS11|ゼンク構造解析10－立体(*.ZS10)|*.ZS10|"
    "ゼンク構造解析９－立体(*.Z9S)|*.Z9S|ゼンク構造解析８－立体(*.Z8S)|*.Z8S|ゼンク構造解析７－立体(*.Z7S)|*.Z7S|"
    "ゼンク構造解析11－平面(*.ZP11)|*.ZP11|ゼンク構造解析10－平面(*.ZP10)|*.ZP10|ゼンク構造解析９－平面(*.Z9P)|*.Z9P|"
    "ゼンク構造解析８－平面(*.Z8P)|*.Z8P|ゼンク構造解析７－平面(*.Z7P)|*.Z7P";

void Message(const std::string& text, platform::MsgIcon icon, const std::string& title) {
  platform::MsgBox(text, platform::MsgButtons::Ok, icon, title);
}

// As the other generators read their boxes: a number no double holds is 0.
double Number(const QString& text) { return frame::Number(text.toStdString()); }

// The list text of pattern p, with the number padded to three places so the names line up: pattern
// 7 named "W" becomes "  7 W".
std::string PatternEntry(int p, const std::string& name) {
  char number[16];
  std::snprintf(number, sizeof number, "%3d", p);
  return std::string(number) + " " + name;
}

}  // namespace

// The static is built on the first call and every call returns the same object, so the structure
// and the settings outlive the dialog that wrote them.
AddDialogMemory& StructureAdditionMemory() {
  static AddDialogMemory memory;
  return memory;
}

// The model, the memory and the two membership arrays are held by reference, so the caller must
// keep them alive as long as the dialog. The handlers are connected after the remembered settings
// are in place; until then a change to a control does not redraw or write back to memory_, and the
// picture is drawn once at the end.
StructureAdditionDialog::StructureAdditionDialog(const FrameDoc& model, AddDialogMemory& memory, const std::string& lengthLabel,
                 const std::string& dataFolder, bool groupActive, const std::array<std::int16_t, 1000>& nodeIn,
                 const std::array<std::int16_t, 1000>& elemIn, AddPreviewSettings preview, QWidget* parent)
    : QDialog(parent),
      model_(model),
      memory_(memory),
      dataFolder_(dataFolder),
      groupActive_(groupActive),
      nodeIn_(nodeIn),
      elemIn_(elemIn),
      preview_(std::move(preview)),
      kit_(this) {
  setObjectName("ElemAdd");
  setWindowTitle("既存データから構造追加");
  // Has to come before the Get and Array calls below, which look the controls up by name.
  kit_.Build(kControls);
  BtnRead = kit_.Get<QPushButton>("BtnRead");
  BtnRead->setToolTip("既存データを開きます");
  BtnGetDspGroup = kit_.Get<QPushButton>("BtnGetDspGroup");
  ChkNodeMarge = kit_.Get<QCheckBox>("ChkNodeMarge");
  ChkLoadType = kit_.Get<QCheckBox>("ChkLoadType");
  ChkSupType = kit_.Get<QCheckBox>("ChkSupType");
  ComboKijunNode = kit_.Get<QComboBox>("ComboKijunNode");
  OptAddType = kit_.Array<QRadioButton, 2>("OptAddType");
  ComboHaitiNode = kit_.Get<QComboBox>("ComboHaitiNode");
  TxtZahyo = kit_.Array<QLineEdit, 3>("TxtZahyo");
  BtnClr = kit_.Array<QPushButton, 3>("BtnClr");
  ComboZaiOffset = kit_.Get<QComboBox>("ComboZaiOffset");
  TxtRotZ = kit_.Get<QLineEdit>("TxtRotZ");
  BtnRotZ = kit_.Array<QPushButton, 2>("BtnRotZ");
  BtnMirror = kit_.Array<QPushButton, 2>("BtnMirror");
  FrmPload = kit_.Get<QWidget>("FrmPload");
  ComboPLoadScroll = kit_.Get<QComboBox>("ComboPLoadScroll");
  ComboPLoadScroll->setToolTip("荷重パターン番号と荷重パターン名称をリスト表示し選択します");
  BtnScrollPLoad = kit_.Array<QPushButton, 6>("BtnScrollPLoad");
  const char* scrollTips[] = {"先頭の荷重パターン番号に戻します", "１つ前の荷重パターン名称のある荷重パターン番号に戻します",
                              "１つ前の荷重パターン番号に戻します", "１つ先の荷重パターン番号に進めます",
                              "１つ先の荷重パターン名称のある荷重パターン番号に進めます", "最後の荷重パターン番号に進めます"};
  for (std::size_t i = 0; i < BtnScrollPLoad.size(); ++i) BtnScrollPLoad[i]->setToolTip(scrollTips[i]);
  BtnDspNodeNo = kit_.Get<QPushButton>("BtnDspNodeNo");
  BtnZaiNoDsp = kit_.Get<QPushButton>("BtnZaiNoDsp");
  ComboFontSize = kit_.Get<QComboBox>("ComboFontSize");
  Pic1 = kit_.Get<QLabel>("Pic1");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  kit_.Get<QLabel>("LblZahyoTan")->setText(QString::fromStdString("座標値 " + lengthLabel));
  // Gives 19 entries from 0 to 180. The text itself is read back as the offset, not the index, so
  // the step can change without touching PlacementFromControls; the padding means Number has to
  // accept leading blanks.
  for (int f = 0; f <= 180; f += 10) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", f);
    ComboZaiOffset->addItem(text);
  }
  for (const char* size : {"12pt", "10pt", " 8pt"}) ComboFontSize->addItem(size);
  // The index comes from the caller, and the clamp keeps it within the three sizes just added.
  ComboFontSize->setCurrentIndex(std::clamp(preview_.FontSizeIndex, 0, 2));
  // Entry i - 1 holds node i, and the entry's text is the node number that PlacementFromControls
  // reads.
  for (int i = 1; i <= model_.Model.Model.Nodes.Count; ++i) ComboHaitiNode->addItem(QString::number(i));
  platform::SetFixedTwipsSize(this, 10920, 7920);

  // The settings of the last opening.
  ChkSupType->setChecked(memory_.KeepSupports);
  ChkLoadType->setChecked(memory_.KeepLoads);
  ChkNodeMarge->setChecked(memory_.MergeNodes);
  // A remembered angle that reads as 0 would make both turn buttons do nothing, so it gives way to
  // 30.
  TxtRotZ->setText(QString::fromStdString(frame::Number(memory_.RotText) == 0 ? "30" : memory_.RotText));
  // The model may have fewer nodes now than when the index was stored; an index past the end is
  // then ignored.
  if (memory_.TargetIndex < ComboHaitiNode->count()) ComboHaitiNode->setCurrentIndex(memory_.TargetIndex);
  if (memory_.OffsetIndex < ComboZaiOffset->count()) ComboZaiOffset->setCurrentIndex(memory_.OffsetIndex);
  for (std::size_t i = 0; i < 3; ++i) {
    TxtZahyo[i]->setText(QString::fromStdString(memory_.Coords[i].empty() ? "0" : memory_.Coords[i]));
  }
  // An empty model has no node to place on, so coordinate entry is forced whatever was remembered,
  // and the node option is disabled on the next line.
  const int mode = model_.Model.Model.Nodes.Count == 0 ? 1 : memory_.PlaceMode;
  OptAddType[0]->setEnabled(model_.Model.Model.Nodes.Count > 0);
  OptAddType[static_cast<std::size_t>(mode)]->setChecked(true);
  // Called by hand because the option buttons are not connected yet; without it both placement
  // panels would stay in their built state.
  OptAddType_Click(mode);
  FrmPload->setVisible(ChkLoadType->isChecked());

  // Empty until a file has been chosen in this run. The file dialog then starts in the data
  // folder.
  if (memory_.Structure.SourceFolder.empty()) memory_.Structure.SourceFolder = dataFolder_;
  // A structure read in an earlier opening is still here and can be added again at once. Without
  // one, BtnOK waits for a successful read or import.
  if (memory_.Structure.Model.Nodes.Count < 1) {
    BtnOK->setEnabled(false);
  } else {
    // The lists must be filled before the base index is restored, since the index is tested
    // against their length.
    FillStructureLists();
    if (memory_.BaseIndex < ComboKijunNode->count()) ComboKijunNode->setCurrentIndex(memory_.BaseIndex);
    // Checked again because the model may have grown since the structure was read. No message
    // appears here, unlike in AfterNewStructure; the button is just disabled.
    BtnOK->setEnabled(!AddSizeRefusal(model_.Model.Model, memory_.Structure));
  }

  // From here on, user input reaches the handlers.
  platform::OnClick(this, BtnRead, [this] { BtnRead_Click(); });
  platform::OnClick(this, BtnGetDspGroup, [this] { BtnGetDspGroup_Click(); });
  platform::OnSelect(this, OptAddType, [this](int i) { OptAddType_Click(i); });
  platform::OnClick(this, BtnRotZ, [this](int i) { BtnRotZ_Click(i); });
  platform::OnClick(this, BtnMirror, [this](int i) { BtnMirror_Click(i); });
  platform::OnClick(this, BtnClr, [this](int i) { TxtZahyo[static_cast<std::size_t>(i)]->setText("0"); });
  platform::OnCheck(this, ChkSupType, [this] {
    // Written at once, as in ChkLoadType_Click, so the choice survives Cancel. The merge box, the
    // angle and the coordinates are stored by BtnOK_Click instead.
    memory_.KeepSupports = ChkSupType->isChecked();
    DrawAddPreview();
  });
  platform::OnCheck(this, ChkLoadType, [this] { ChkLoadType_Click(); });
  platform::OnChoose(this, ComboPLoadScroll, [this] { DrawAddPreview(); });
  platform::OnClick(this, BtnScrollPLoad, [this](int i) { BtnScrollPLoad_Click(i); });
  // The rotation angle is an unsigned decimal; the target coordinates are
  // signed decimals whose clipboard keys take the whole text.
  auto* angleKeys = new NumberBoxKeys(1, this);
  angleKeys->Watch(TxtRotZ);
  auto* coordinateKeys = new NumberBoxKeys(3, this);
  for (QLineEdit* box : TxtZahyo) coordinateKeys->WatchWholeText(box, true);
  platform::OnChoose(this, ComboZaiOffset, [this] { DrawAddPreview(); });
  platform::OnChoose(this, ComboFontSize, [this] {
    // Changes the dialog's own copy of the preview settings; nothing is written to memory_.
    preview_.FontSizeIndex = ComboFontSize->currentIndex();
    DrawAddPreview();
  });
  platform::OnClick(this, BtnDspNodeNo, [this] { BtnDspNodeNo_Click(); });
  platform::OnClick(this, BtnZaiNoDsp, [this] { BtnZaiNoDsp_Click(); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  DrawAddPreview();
}

// Rebuilds the base node and load pattern lists from memory_.Structure. It must run after each
// replacement of that structure, or the lists would offer nodes it no longer has.
void StructureAdditionDialog::FillStructureLists() {
  const AddStructure& add = memory_.Structure;
  // Clearing and filling would otherwise fire the choice handler and redraw while the lists are
  // half built. The blockers end with the method.
  const QSignalBlocker b1(ComboKijunNode), b2(ComboPLoadScroll);
  ComboKijunNode->clear();
  for (int i = 1; i <= add.Model.Nodes.Count; ++i) ComboKijunNode->addItem(QString::number(i));
  ComboPLoadScroll->clear();
  // Patterns without a name are listed too, so that list index plus one is the pattern number
  // everywhere in this dialog.
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    ComboPLoadScroll->addItem(QString::fromStdString(PatternEntry(p, add.Model.Patterns.Rec[p].Name)));
  }
  // Starts at the model's current pattern: 5 selects index 4. A number outside 1 to
  // kMaxLoadPatterns selects the first entry.
  const int current = model_.Model.Model.Patterns.Current;
  ComboPLoadScroll->setCurrentIndex(current >= 1 && current <= kMaxLoadPatterns ? current - 1 : 0);
}

// Common end of a read and an import; memory_.Structure must already hold the new structure. The
// picture is redrawn before any message box opens, so the user sees the new structure while
// reading the text. BtnOK is enabled only when there is at least one node and AddSizeRefusal has
// no objection.
void StructureAdditionDialog::AfterNewStructure(const char* doneText, const char* doneTitle) {
  // The turn total belonged to the structure that was just replaced.
  rotSum_ = 0;
  FillStructureLists();
  FrmPload->setVisible(ChkLoadType->isChecked());
  if (memory_.Structure.Model.Nodes.Count < 1) {
    BtnOK->setEnabled(false);
    DrawAddPreview();
    // The title tells the two callers apart. Making a std::string compares the characters, not the
    // pointers, so a change to kReadTitle stays consistent here.
    const bool fromGroup = std::string(doneTitle) != kReadTitle;
    Message(fromGroup ? "表示グループがありません．" : "構造データがありません．", platform::MsgIcon::Warning, doneTitle);
    return;
  }
  // The remembered base index belonged to another structure, so the base goes back to node 1.
  ComboKijunNode->setCurrentIndex(0);
  DrawAddPreview();
  // The structure stays in memory and on view after a refusal; BtnOK alone is blocked.
  if (const std::optional<AddRefusal> refusal = AddSizeRefusal(model_.Model.Model, memory_.Structure)) {
    BtnOK->setEnabled(false);
    Message(refusal->Text, platform::MsgIcon::Warning, refusal->Title);
    return;
  }
  BtnOK->setEnabled(true);
  Message(doneText, platform::MsgIcon::Information, doneTitle);
}

// Reads into a local structure first and replaces the remembered one when the read is complete.
// Closing the file dialog without a choice leaves the current structure, its turns and BtnOK as
// they were.
void StructureAdditionDialog::BtnRead_Click() {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Open;
  request.title = "構造を追加する既存データを開く";
  request.filter = kOpenFilter;
  request.initialDir = memory_.Structure.SourceFolder;
  request.fileName = memory_.Structure.SourceFileName;
  const std::optional<std::string> path = platform::ShowFileDialog(request);
  if (!path || path->empty()) return;
  // Folder and name split at the last separator of either kind.
  const std::size_t cut = path->find_last_of("\\/");
  // "C:\data\a.ZS12" gives the folder "C:\data" and the name "a.ZS12". Without a separator the
  // folder is empty and the whole path is the name.
  const std::string folder = cut == std::string::npos ? std::string() : path->substr(0, cut);
  const std::string name = cut == std::string::npos ? *path : path->substr(cut + 1);
  if (name.empty()) return;
  // Qt stacks override cursors, so this one needs exactly one restore on each way out: after the
  // read, or in the handler.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    AddStructure read = ReadStructureForAddition(model_.Model, folder, name);
    QApplication::restoreOverrideCursor();
    memory_.Structure = std::move(read);
  } catch (const std::exception&) {
    // Nothing of a file read in part is kept, and nothing can be added
    // until a structure is read or imported whole.
    QApplication::restoreOverrideCursor();
    AddStructure none;
    // The folder and name are kept even though the read failed, so the next file dialog opens at
    // the same place.
    none.SourceFolder = folder;
    none.SourceFileName = name;
    memory_.Structure = std::move(none);
    rotSum_ = 0;
    FillStructureLists();
    BtnOK->setEnabled(false);
    DrawAddPreview();
    Message("データ読込に失敗しました．", platform::MsgIcon::Error, kReadTitle);
    return;
  }
  AfterNewStructure("データ読込が完了しました．", kReadTitle);
}

// Takes the display group of the model as the structure to add. The fixed arrays are copied into
// vectors, the form the import function is given.
void StructureAdditionDialog::BtnGetDspGroup_Click() {
  const std::vector<std::int16_t> nodes(nodeIn_.begin(), nodeIn_.end()), elems(elemIn_.begin(), elemIn_.end());
  AddStructure group = StructureFromDisplayGroup(model_.Model.Model, groupActive_, nodes, elems);
  // A group comes from no file. Carrying the last folder and name over keeps the starting point of
  // BtnRead_Click.
  group.SourceFolder = memory_.Structure.SourceFolder;
  group.SourceFileName = memory_.Structure.SourceFileName;
  memory_.Structure = std::move(group);
  AfterNewStructure("表示グループの取込が完了しました．", "表示グループ取込");
}

// Swaps the two placement panels that lie on top of each other. Index 0 is placement on a node, 1
// is typed coordinates; the constructor calls it as well as the option buttons.
void StructureAdditionDialog::OptAddType_Click(int Index) {
  const bool onNode = Index == 0;
  kit_.Get<QWidget>("FrmInpNode")->setVisible(onNode);
  kit_.Get<QWidget>("FrmInpZahyo")->setVisible(!onNode);
  // With no entry selected the target node would be read from an empty text, so the first node is
  // chosen.
  if (onNode && ComboHaitiNode->count() > 0 && ComboHaitiNode->currentIndex() < 0) ComboHaitiNode->setCurrentIndex(0);
  // The box of the chosen placement takes the keys.
  (onNode ? static_cast<QWidget*>(ComboHaitiNode) : TxtZahyo[0])->setFocus();
}

// Both buttons use the one angle box: with 30 in it, the plus button turns by 30 and the minus
// button by -30. The remembered structure itself is turned, so the turn is still there after
// Cancel.
void StructureAdditionDialog::BtnRotZ_Click(int Index) {
  double theta = Number(TxtRotZ->text());
  if (Index == 1) theta = -theta;
  RotateAddStructure(memory_.Structure, theta, rotSum_);
  DrawAddPreview();
}

// Works out the pattern to go to from the one shown; Index follows the button order. It does not
// draw, so a new picture depends on the list's own handler.
void StructureAdditionDialog::BtnScrollPLoad_Click(int Index) {
  const int shown = ComboPLoadScroll->currentIndex() + 1;
  const int target = PatternNavigationTarget(memory_.Structure.Model.Patterns, shown, Index);
  if (Pic1->isEnabled()) Pic1->setFocus();
  // A target outside the list leaves the selection alone.
  if (target >= 1 && target <= ComboPLoadScroll->count()) ComboPLoadScroll->setCurrentIndex(target - 1);
}

// Index 0 mirrors at the XZ plane and 1 at the YZ plane. As with a turn, the remembered structure
// is changed in place.
void StructureAdditionDialog::BtnMirror_Click(int Index) {
  MirrorAddStructure(memory_.Structure, Index);
  DrawAddPreview();
}

// The pattern chooser is of use only while loads are kept, so it appears and disappears with the
// check box.
void StructureAdditionDialog::ChkLoadType_Click() {
  memory_.KeepLoads = ChkLoadType->isChecked();
  FrmPload->setVisible(ChkLoadType->isChecked());
  DrawAddPreview();
}

void StructureAdditionDialog::BtnDspNodeNo_Click() {
  // (numbers, dots): none, numbers, both, dots, none.
  const bool no = preview_.ShowNodeNo, dot = preview_.ShowNodePoint;
  // Both old values are read first because each new one depends on them. From numbers only (true,
  // false) this gives (true, true), then (false, true), then (false, false).
  preview_.ShowNodeNo = (!no && !dot) || (no && !dot);
  preview_.ShowNodePoint = no;
  DrawAddPreview();
}

void StructureAdditionDialog::BtnZaiNoDsp_Click() {
  preview_.ShowMatNo = !preview_.ShowMatNo;
  DrawAddPreview();
}

// Reads the controls without checking them. Node and coordinates are both filled in whichever
// option is chosen; PlaceMode says which applies.
AddPlacement StructureAdditionDialog::PlacementFromControls() const {
  AddPlacement p;
  p.PlaceMode = OptAddType[1]->isChecked() ? 1 : 0;
  p.TargetNode = static_cast<int>(std::lround(Number(ComboHaitiNode->currentText())));
  for (std::size_t i = 0; i < 3; ++i) p.Target[i] = Number(TxtZahyo[i]->text());
  p.BaseNode = static_cast<int>(std::lround(Number(ComboKijunNode->currentText())));
  p.MatOffset = static_cast<int>(std::lround(Number(ComboZaiOffset->currentText())));
  p.MergeNodes = ChkNodeMarge->isChecked();
  p.KeepLoads = ChkLoadType->isChecked();
  p.KeepSupports = ChkSupType->isChecked();
  p.RotSum = rotSum_;
  return p;
}

// On a refusal nothing is stored and the dialog stays open for correction. Otherwise the placement
// goes to placement_ and the settings to memory_ before the dialog closes.
void StructureAdditionDialog::BtnOK_Click() {
  const AddPlacement p = PlacementFromControls();
  if (const std::optional<AddRefusal> refusal = AddPlacementRefusal(model_.Model.Model, memory_.Structure, p)) {
    Message(refusal->Text, platform::MsgIcon::Warning, refusal->Title);
    return;
  }
  placement_ = p;
  memory_.KeepSupports = p.KeepSupports;
  memory_.KeepLoads = p.KeepLoads;
  memory_.MergeNodes = p.MergeNodes;
  memory_.RotText = TxtRotZ->text().toStdString();
  memory_.BaseIndex = ComboKijunNode->currentIndex();
  // The target list is empty when the model has no nodes and its index is then -1; 0 is stored so
  // that the next opening has a usable index.
  memory_.TargetIndex = std::max(0, ComboHaitiNode->currentIndex());
  memory_.OffsetIndex = ComboZaiOffset->currentIndex();
  memory_.PlaceMode = p.PlaceMode;
  // Stored as typed, not as numbers, so the boxes show the same text next time.
  for (std::size_t i = 0; i < 3; ++i) memory_.Coords[i] = TxtZahyo[i]->text().toStdString();
  // 1 is QDialog::Accepted, so the caller sees an ordinary OK result.
  done(1);
}

void StructureAdditionDialog::BtnCancel_Click() { reject(); }

// Starts from a copy of preview_ and fills in what the controls and rotSum_ decide, so preview_
// keeps just the view options. A new image is painted on each call; nothing of the previous
// picture is reused.
void StructureAdditionDialog::DrawAddPreview() {
  AddPreviewSettings s = preview_;
  s.ShowSupports = ChkSupType->isChecked();
  s.ShowLoads = ChkLoadType->isChecked();
  s.Pattern = ComboPLoadScroll->currentIndex() + 1;
  s.MatOffset = static_cast<int>(std::lround(Number(ComboZaiOffset->currentText())));
  s.RotSum = rotSum_;
  platform::QImageCanvas canvas(platform::TwipsToWholePixels(kPicWidth), platform::TwipsToWholePixels(kPicHeight));
  // The qualifier is needed: inside the class the plain name would find this method and not the
  // drawing function.
  const bool drawn =
      frame::DrawAddPreview(canvas, model_.Session.Settings.ImgSet, memory_.Structure.Model, memory_.Structure.MaxAccel, s);
  // Set before the test below, so the picture is already current when the warning appears.
  Pic1->setPixmap(QPixmap::fromImage(canvas.Image()));
  if (!drawn) Message(kAddPreviewScaleWarning, platform::MsgIcon::Warning,
                      QApplication::applicationDisplayName().toStdString());
}

}  // namespace frame
