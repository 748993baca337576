/*
 * Shows a modal file chooser whose state lives in an OutTemplateChooser, not in the widgets. User
 * actions are passed to the chooser, and ShowBoxes then copies its file name and title back into
 * the boxes. OK may first ask about replacing a file; the choice is stored just before the dialog
 * accepts, and the caller receives it as an optional.
 */
#include "common/ui/report/template_file_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/ui/file_text_boxes.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace report {
namespace {

using platform::ControlKind;
using platform::ControlRow;

// Places and sizes are in twips, and the names must match those the constructor asks the kit for.
// The caption of BtnOK is a placeholder that the chooser's own caption replaces.
constexpr ControlRow kPreViewFileIOControls[] = {
    {"File1", ControlKind::ListBox, "", {120, 120, 4455, 2760}},
    {"Label1", ControlKind::Label, "", {120, 3000, 1095, 255}, "ファイル名"},
    {"TxtFile", ControlKind::TextBox, "", {1260, 2955, 3315, 330}},
    {"LblCom", ControlKind::Label, "", {120, 3420, 1095, 255}, "タイトル"},
    {"TxtCom", ControlKind::TextBox, "", {1260, 3375, 3315, 330}},
    {"BtnOK", ControlKind::CommandButton, "", {1860, 3855, 1275, 420}, "開く"},
    {"btnCancel", ControlKind::CommandButton, "", {3300, 3855, 1275, 420}, "ｷｬﾝｾﾙ"},
};

}  // namespace

PreViewFileIO::PreViewFileIO(OutTemplateFolder folder, FileIoMode mode, const std::string& preselect,
                             const std::string& title, QWidget* parent)
    : QDialog(parent), chooser_(std::move(folder), mode, preselect, title), kit_(this) {
  setObjectName("PreViewFileIO");
  kit_.Build(kPreViewFileIOControls);
  File1 = kit_.Get<QListWidget>("File1");
  Label1 = kit_.Get<QLabel>("Label1");
  TxtFile = kit_.Get<QLineEdit>("TxtFile");
  LblCom = kit_.Get<QLabel>("LblCom");
  TxtCom = kit_.Get<QLineEdit>("TxtCom");
  for (QLineEdit* box : {TxtFile, TxtCom}) ui::KeepFileText(box);
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  btnCancel = kit_.Get<QPushButton>("btnCancel");
  platform::SetFixedTwipsSize(this, 4695, 4395);

  // Form_Load: the chooser has listed the folder and selected the caller's
  // file, which filled the boxes.
  setWindowTitle(QString::fromStdString(chooser_.Caption()));
  BtnOK->setText(QString::fromStdString(chooser_.OkCaption()));
  TxtFile->setEnabled(chooser_.BoxesEnabled());
  TxtCom->setEnabled(chooser_.BoxesEnabled());
  // The list keeps the order of Files(), because row numbers are passed to and from the chooser as
  // indexes.
  for (const std::string& name : chooser_.Files()) File1->addItem(QString::fromStdString(name));
  File1->setCurrentRow(chooser_.Selected());
  ShowBoxes();

  // itemClicked does not fire for setCurrentRow, so the selection made above does not run
  // File1_Click.
  connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
  platform::OnChange(this, TxtFile, [this] { TxtFile_Change(); });
  // textEdited reports the user's typing but not setText, so a title shown by ShowBoxes is not
  // sent back.
  connect(TxtCom, &QLineEdit::textEdited, this,
          [this](const QString& text) { chooser_.SetTitleText(text.toStdString()); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, btnCancel, [this] { btnCancel_Click(); });
}

void PreViewFileIO::ShowBoxes() {
  const QSignalBlocker blockFile(TxtFile);
  const QSignalBlocker blockTitle(TxtCom);
  // Text that already matches is left alone, since setText would move the cursor to the end while
  // the user types in the middle.
  if (TxtFile->text().toStdString() != chooser_.FileText()) TxtFile->setText(QString::fromStdString(chooser_.FileText()));
  if (TxtCom->text().toStdString() != chooser_.TitleText()) TxtCom->setText(QString::fromStdString(chooser_.TitleText()));
}

void PreViewFileIO::File1_Click() {
  chooser_.SelectFile(File1->currentRow());
  ShowBoxes();
}

void PreViewFileIO::TxtFile_Change() {
  // Refused text brings a beep; either way the box then shows the text the chooser holds.
  if (!chooser_.SetFileText(TxtFile->text().toStdString())) QApplication::beep();
  ShowBoxes();
}

void PreViewFileIO::BtnOK_Click() {
  using Step = OutTemplateChooser::OkResult::Step;
  // Read once more here, because text put in the box by code raises no textEdited.
  chooser_.SetTitleText(TxtCom->text().toStdString());
  OutTemplateChooser::OkResult r = chooser_.Ok();
  if (r.Outcome == Step::AskReplace) {
    // Any answer but Ok leaves the dialog open with nothing chosen.
    if (platform::MsgBox(r.Message) != platform::MsgAnswer::Ok) return;
    r = chooser_.Ok(true);
  }
  // Catches a failure of the first attempt as well as one after the replacement was confirmed.
  if (r.Outcome != Step::Done) {
    platform::MsgBox(r.Message);
    return;
  }
  // Stored before accept, so the choice is there when the modal call returns.
  chosen_ = r.Chosen;
  accept();
}

void PreViewFileIO::btnCancel_Click() { reject(); }

std::optional<ChosenOutTemplate> ShowPreViewFileIO(const OutTemplateFolder& folder, FileIoMode mode,
                                                   const std::string& preselect, const std::string& title,
                                                   QWidget* parent) {
  PreViewFileIO dialog(folder, mode, preselect, title, parent);
  if (platform::ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  // Returned by value, so the choice outlives the dialog, which is destroyed here.
  return dialog.Chosen();
}

}  // namespace report
