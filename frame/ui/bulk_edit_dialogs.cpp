/*
 * Puts up the four modal dialogs that change many table rows in one go: nodes, masses and flags,
 * loads, and members. Each dialog builds its controls from a table, fills them with the values
 * handed in, and on confirmation stores the texts in Answer. Except in the member dialog, pending
 * arithmetic in the number boxes is settled first, and a refused expression keeps the dialog open.
 * ModalBulkEditDialogs runs a dialog and returns its Answer, which is empty when the user
 * cancelled. Values travel as text throughout, and nothing here writes to the document.
 */
#include "frame/ui/bulk_edit_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

#include "frame/input/bulk_edit_forms.h"
#include "frame/input/page_commit.h"
#include "frame/ui/operator_box_keys.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// The last two numbers of a row are the array index, -1 for a control that stands alone, and a
// running number in the order of input, from ComboSup with 0 to BtnCancel with 5. Labels without a
// name are not fetched again; Label3 has one because the constructor turns on its word wrap.
constexpr ControlRow kNodeModControls[] = {
    {"", ControlKind::Label, "", {240, 180, 1200, 300}, "支持の種類"},
    {"ComboSup", ControlKind::ComboBox, "", {1440, 120, 2400, 330}, "", -1, 0},
    {"", ControlKind::Label, "", {240, 660, 1200, 300}, "X座標"},
    {"TxtPos", ControlKind::TextBox, "", {1440, 600, 2400, 330}, "", 0, 1},
    {"", ControlKind::Label, "", {240, 1080, 1200, 300}, "Y座標"},
    {"TxtPos", ControlKind::TextBox, "", {1440, 1020, 2400, 330}, "", 1, 2},
    {"", ControlKind::Label, "", {240, 1500, 1200, 300}, "Z座標"},
    {"TxtPos", ControlKind::TextBox, "", {1440, 1440, 2400, 330}, "", 2, 3},
    {"", ControlKind::Label, "", {240, 1920, 4560, 300}, "注）座標値はすべて同一値の場合のみ修正可"},
    {"Label3", ControlKind::Label, "", {240, 2220, 4560, 480},
     "注）座標入力欄は一つだけ四則演算記号が入力可、     Enterで計算実行"},
    {"BtnOK", ControlKind::CommandButton, "", {1440, 2820, 1560, 420}, "確定", -1, 4},
    {"BtnCancel", ControlKind::CommandButton, "", {3120, 2820, 1560, 420}, "ｷｬﾝｾﾙ", -1, 5},
};

// LblMass has a name because its caption is replaced by one that depends on the mass unit.
constexpr ControlRow kMassFlagModControls[] = {
    {"LblMass", ControlKind::Label, "", {240, 180, 1680, 300}, "節点質量"},
    {"TxtMass", ControlKind::TextBox, "", {1920, 120, 2160, 330}, "", -1, 0},
    {"", ControlKind::Label, "", {240, 660, 1680, 300}, "注目フラグ"},
    {"ComboFlag", ControlKind::ComboBox, "", {1920, 600, 2160, 330}, "", -1, 1},
    {"Label3", ControlKind::Label, "", {240, 1080, 4560, 480}, "注）質量入力欄は一つだけ四則演算　　記号が入力可、Enterで計算実行"},
    {"BtnOK", ControlKind::CommandButton, "", {1440, 1680, 1560, 420}, "確定", -1, 2},
    {"BtnCancel", ControlKind::CommandButton, "", {3120, 1680, 1560, 420}, "ｷｬﾝｾﾙ", -1, 3},
};

constexpr ControlRow kLoadModControls[] = {
    {"", ControlKind::Label, "", {240, 180, 1200, 300}, "X軸方向"},
    {"TxtLoad", ControlKind::TextBox, "", {1440, 120, 2400, 330}, "", 0, 0},
    {"", ControlKind::Label, "", {240, 600, 1200, 300}, "Y軸方向"},
    {"TxtLoad", ControlKind::TextBox, "", {1440, 540, 2400, 330}, "", 1, 1},
    {"", ControlKind::Label, "", {240, 1020, 1200, 300}, "Z軸方向"},
    {"TxtLoad", ControlKind::TextBox, "", {1440, 960, 2400, 330}, "", 2, 2},
    {"BtnSlantLoad", ControlKind::CommandButton, "", {3960, 120, 1080, 420}, "傾斜荷重", -1, 3},
    {"Label3", ControlKind::Label, "", {240, 1440, 4800, 480},
     "注）荷重入力欄は一つだけ四則演算記号が入力可、       Enterで計算実行"},
    {"BtnOK", ControlKind::CommandButton, "", {1800, 2040, 1560, 420}, "確定", -1, 4},
    {"BtnCancel", ControlKind::CommandButton, "", {3480, 2040, 1560, 420}, "ｷｬﾝｾﾙ", -1, 5},
};

// The text of Label2 is a placeholder; the constructor puts the caller's note in its place.
constexpr ControlRow kElemModControls[] = {
    {"", ControlKind::Label, "", {240, 180, 1200, 300}, "材料番号"},
    {"ComboZaiNo", ControlKind::ComboBox, "", {1440, 120, 1560, 330}, "", -1, 0},
    {"", ControlKind::Label, "", {240, 600, 1200, 300}, "回転角"},
    {"ComboRotAng", ControlKind::ComboBox, "", {1440, 540, 1560, 330}, "", -1, 1},
    {"Label2", ControlKind::Label, "", {240, 1020, 4560, 300}, "注）表示されている全てのデータを修正"},
    {"BtnOK", ControlKind::CommandButton, "", {1440, 1500, 1560, 420}, "確定", -1, 2},
    {"BtnCancel", ControlKind::CommandButton, "", {3120, 1500, 1560, 420}, "ｷｬﾝｾﾙ", -1, 3},
};

SlantLoadWizardMaker& WizardMaker() {
  // One maker shared by SetSlantLoadWizard and every SelectLoadMod. As a static inside the
  // function it is constructed on first use, so a call made while other static objects are
  // initialised finds it ready. It stays empty until a maker is set.
  static SlantLoadWizardMaker maker;
  return maker;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

template <std::size_t N>
std::vector<std::string> TextsOf(const std::array<QLineEdit*, N>& boxes) {
  // The texts keep the order of the boxes; SettleBoxes relies on this when it pairs results and
  // the refused index with them.
  std::vector<std::string> texts;
  for (const QLineEdit* box : boxes) texts.push_back(S(box->text()));
  return texts;
}

// The expressions still pending are settled into their boxes; false, with
// a beep and the focus on the box, when one has no finite result.
template <std::size_t N>
bool SettleBoxes(const std::array<QLineEdit*, N>& boxes) {
  const SettledBoxes settled = SettlePendingBoxes(TextsOf(boxes));
  for (std::size_t i = 0; i < N; ++i) {
    // Only a changed text is written, since setText moves the cursor and drops the box's undo
    // history. The texts are written back before a refusal is looked at, so the other boxes may be
    // settled even when one is refused.
    if (S(boxes[i]->text()) != settled.Texts[i]) boxes[i]->setText(Q(settled.Texts[i]));
  }
  // A negative Refused means that no box was refused; otherwise it is the index of the box. In the
  // node dialog, 1 puts the focus on the Y coordinate.
  if (settled.Refused < 0) return true;
  QApplication::beep();
  boxes[static_cast<std::size_t>(settled.Refused)]->setFocus();
  return false;
}

void RightAligned(QLineEdit* box) { box->setAlignment(Qt::AlignRight); }

void WordWrapped(const platform::FormKit& kit, const char* name) { kit.Get<QLabel>(name)->setWordWrap(true); }

}  // namespace

// Takes effect for load dialogs created afterwards, because each one asks the maker for its wizard
// in its constructor.
void SetSlantLoadWizard(SlantLoadWizardMaker maker) { WizardMaker() = std::move(maker); }

// ---- Nodes ------------------------------------------------------------------

SelectNodeMod::SelectNodeMod(const std::array<std::string, 3>& common, const std::string& framePlane, QWidget* parent)
    : QDialog(parent), kit_(this), keys_(new OperatorBoxKeys(this)) {
  setObjectName("SelectNodeMod");
  setWindowTitle("節点・支持一括修正");
  kit_.Build(kNodeModControls);
  ComboSup = kit_.Get<QComboBox>("ComboSup");
  TxtPos = kit_.Array<QLineEdit, 3>("TxtPos");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  WordWrapped(kit_, "Label3");
  platform::SetComboItems(ComboSup, BulkSupportItems());
  ComboSup->setCurrentIndex(0);
  // An empty text in this result marks a coordinate that cannot be edited; the loop below turns it
  // into a grey, disabled box.
  const std::array<std::string, 3> texts = NodeBulkBoxTexts(common, framePlane);
  for (std::size_t i = 0; i < TxtPos.size(); ++i) {
    QLineEdit* box = TxtPos[i];
    box->setText(Q(texts[i]));
    RightAligned(box);
    // Coordinates may be negative, hence Signed; the mass box is watched as NonNegative.
    keys_->Watch(box, OperatorBox::Signed);
    if (texts[i].empty()) {
      // A coordinate the rows do not share, or outside the plane, stays.
      box->setEnabled(false);
      box->setStyleSheet("QLineEdit { background-color: rgb(200, 200, 200); }");
    }
  }
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  // Rejecting leaves Answer unset, and that is how the caller learns of the cancellation.
  platform::OnClick(this, BtnCancel, [this] { reject(); });
  // Twips are 1/1440 inch, so 5040 by 3480 is 336 by 232 pixels at 96 dpi. The lower buttons end
  // at 2820 + 420 = 3240, within that height.
  platform::SetFixedTwipsSize(this, 5040, 3480);
}

void SelectNodeMod::BtnOK_Click() {
  // When an expression is refused, the dialog stays open with Answer unset and the user can
  // correct the box.
  if (!SettleBoxes(TxtPos)) return;
  NodeBulkAnswer a;
  a.SupportKind = S(ComboSup->currentText());
  // Disabled boxes are copied as well, so that Xyz holds x, y and z at 0, 1 and 2 whichever of
  // them could be edited.
  for (std::size_t i = 0; i < TxtPos.size(); ++i) a.Xyz[i] = S(TxtPos[i]->text());
  Answer = a;
  accept();
}

// ---- Masses and flags ---------------------------------------------------------

SelectMassFlagMod::SelectMassFlagMod(const std::string& massUnit, const std::string& mass, QWidget* parent)
    : QDialog(parent), kit_(this), keys_(new OperatorBoxKeys(this)) {
  setObjectName("SelectMassFlagMod");
  setWindowTitle("節点質量・注目フラグ一括修正");
  kit_.Build(kMassFlagModControls);
  TxtMass = kit_.Get<QLineEdit>("TxtMass");
  ComboFlag = kit_.Get<QComboBox>("ComboFlag");
  LblMass = kit_.Get<QLabel>("LblMass");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  WordWrapped(kit_, "Label3");
  // The flag can be typed as well as picked, so BtnOK_Click reads the current text and not the
  // index.
  ComboFlag->setEditable(true);
  platform::SetComboItems(ComboFlag, BulkFlagItems());
  ComboFlag->setCurrentIndex(0);
  LblMass->setText(Q(MassBulkLabel(massUnit)));
  TxtMass->setText(Q(mass));
  RightAligned(TxtMass);
  keys_->Watch(TxtMass, OperatorBox::NonNegative);
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { reject(); });
  platform::SetFixedTwipsSize(this, 5040, 2340);
}

void SelectMassFlagMod::BtnOK_Click() {
  // SettleBoxes takes an array, so the single box is wrapped in one of length 1.
  if (!SettleBoxes(std::array<QLineEdit*, 1>{TxtMass})) return;
  Answer = MassFlagBulkAnswer{S(TxtMass->text()), S(ComboFlag->currentText())};
  accept();
}

// ---- Loads ----------------------------------------------------------------------

SelectLoadMod::SelectLoadMod(BulkLoad kind, const std::array<std::string, 3>& values, const std::string& unitCaption,
                             QWidget* parent)
    : QDialog(parent),
      kit_(this),
      keys_(new OperatorBoxKeys(this)),
      unitCaption_(unitCaption),
      wizard_(WizardMaker() ? WizardMaker()() : SlantLoadWizard()) {
  setObjectName("SelectLoadMod");
  kit_.Build(kLoadModControls);
  TxtLoad = kit_.Array<QLineEdit, 3>("TxtLoad");
  BtnSlantLoad = kit_.Get<QPushButton>("BtnSlantLoad");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  WordWrapped(kit_, "Label3");
  setWindowTitle(Q(LoadBulkCaption(kind)));
  // Two separate conditions: the kind of load decides whether the button is shown at all, and the
  // presence of a wizard whether it can be pressed. Without a maker wizard_ is empty and the
  // button is grey.
  BtnSlantLoad->setVisible(LoadBulkHasWizard(kind));
  BtnSlantLoad->setEnabled(static_cast<bool>(wizard_));
  for (std::size_t i = 0; i < TxtLoad.size(); ++i) {
    TxtLoad[i]->setText(Q(values[i]));
    RightAligned(TxtLoad[i]);
    keys_->Watch(TxtLoad[i], OperatorBox::Signed);
  }
  platform::OnClick(this, BtnSlantLoad, [this] { BtnSlantLoad_Click(); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { reject(); });
  platform::SetFixedTwipsSize(this, 5280, 2640);
}

// The wizard's components go into the boxes; only this dialog's own 確定
// hands them back.
void SelectLoadMod::BtnSlantLoad_Click() {
  if (!wizard_) return;
  const std::optional<std::array<std::string, 3>> components = wizard_(this, unitCaption_);
  // No components means the wizard ended without a result; the boxes keep what was typed.
  if (!components) return;
  // All three boxes are overwritten, including an expression still pending in one of them.
  for (std::size_t i = 0; i < TxtLoad.size(); ++i) TxtLoad[i]->setText(Q((*components)[i]));
  BtnOK->setFocus();
}

void SelectLoadMod::BtnOK_Click() {
  if (!SettleBoxes(TxtLoad)) return;
  // Read after SettleBoxes, so the answer holds settled texts and not the expressions typed.
  Answer = std::array<std::string, 3>{S(TxtLoad[0]->text()), S(TxtLoad[1]->text()), S(TxtLoad[2]->text())};
  accept();
}

// ---- Members ----------------------------------------------------------------------

SelectElemMod::SelectElemMod(const std::string& commonAngle, const std::string& note, QWidget* parent)
    : QDialog(parent), kit_(this) {
  setObjectName("SelectElemMod");
  setWindowTitle("材料番号・部材回転角一括修正");
  kit_.Build(kElemModControls);
  ComboZaiNo = kit_.Get<QComboBox>("ComboZaiNo");
  ComboRotAng = kit_.Get<QComboBox>("ComboRotAng");
  Label2 = kit_.Get<QLabel>("Label2");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  for (QComboBox* combo : {ComboZaiNo, ComboRotAng}) combo->setEditable(true);
  platform::SetComboItems(ComboZaiNo, ZaiNoItems());
  // A combo box may select its first item while it is being filled. Index -1 and the empty text
  // undo that, so no material is suggested.
  ComboZaiNo->setCurrentIndex(-1);
  ComboZaiNo->setEditText("");
  platform::SetComboItems(ComboRotAng, BulkAngleItems());
  ComboRotAng->setCurrentIndex(-1);
  // Written after setCurrentIndex, because a change of index replaces the text of an editable
  // combo box and would wipe the common angle.
  ComboRotAng->setEditText(Q(commonAngle));
  Label2->setText(Q(note));
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { reject(); });
  platform::SetFixedTwipsSize(this, 5040, 2160);
}

void SelectElemMod::BtnOK_Click() {
  // The texts are taken as they stand, with no settling step, so confirming always closes this
  // dialog. A blank material still gives an Answer, with an empty string in it, which differs from
  // the empty optional of a cancelled dialog.
  Answer = ElemBulkAnswer{S(ComboZaiNo->currentText()), S(ComboRotAng->currentText())};
  accept();
}

// ---- Shown over the window -----------------------------------------------------------

ModalBulkEditDialogs::ModalBulkEditDialogs(QWidget* parent, std::function<std::string()> framePlane)
    : parent_(parent), framePlane_(std::move(framePlane)) {}

std::optional<NodeBulkAnswer> ModalBulkEditDialogs::SelectNodeMod(const std::array<std::string, 3>& commonXyz) {
  // The plane is asked for each time the dialog opens, so a change since the last time counts;
  // without a callback the text is empty. The frame:: prefix is needed because the method of the
  // same name hides the dialog class here.
  frame::SelectNodeMod dialog(commonXyz, framePlane_ ? framePlane_() : std::string(), parent_);
  platform::ExecModal(dialog);
  // The dialog lives on the stack, so Answer is copied out before it is destroyed.
  return dialog.Answer;
}

std::optional<ElemBulkAnswer> ModalBulkEditDialogs::SelectElemMod(const std::string& commonAngle,
                                                                 const std::string& note) {
  frame::SelectElemMod dialog(commonAngle, note, parent_);
  platform::ExecModal(dialog);
  return dialog.Answer;
}

std::optional<std::array<std::string, 3>> ModalBulkEditDialogs::SelectLoadMod(BulkLoad kind,
                                                                              const std::array<std::string, 3>& values,
                                                                              const std::string& unitCaption) {
  // The kind sets the title and whether the wizard button is shown; the unit caption is only kept
  // to be passed to the wizard.
  frame::SelectLoadMod dialog(kind, values, unitCaption, parent_);
  platform::ExecModal(dialog);
  return dialog.Answer;
}

std::optional<MassFlagBulkAnswer> ModalBulkEditDialogs::SelectMassFlagMod(const std::string& massUnit,
                                                                          const std::string& mass) {
  frame::SelectMassFlagMod dialog(massUnit, mass, parent_);
  platform::ExecModal(dialog);
  return dialog.Answer;
}

}  // namespace frame
