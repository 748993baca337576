#pragma once
// The output template chooser PreViewFileIO, and the template editor's two
// file commands that use it: reading a template file into the editor and
// saving the editor's contents as a template file. The editor calls the
// commands from its buttons "設定を読み込む" and "設定を保存する".

#include <QDialog>
#include <optional>
#include <string>

#include "frame/document/out_template.h"
#include "frame/shell/out_template_chooser.h"
#include "platform/qt/form_kit.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace frame {

struct FrameDoc;

class PreViewFileIO : public QDialog {
 public:
  PreViewFileIO(OutTemplateFolder folder, FileIoMode mode, const std::string& preselect, const std::string& title,
                QWidget* parent = nullptr);

  void File1_Click();
  void TxtFile_Change();
  void BtnOK_Click();
  void btnCancel_Click();

  // The choice after OK; none after Cancel or the close box.
  const std::optional<ChosenOutTemplate>& Chosen() const { return chosen_; }

  QListWidget* File1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* TxtFile = nullptr;
  QLabel* LblCom = nullptr;
  QLineEdit* TxtCom = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  // Shows the chooser's boxes without running their change handlers again.
  void ShowBoxes();

  OutTemplateChooser chooser_;
  std::optional<ChosenOutTemplate> chosen_;
  platform::FormKit kit_;
};

// Shows the chooser modally (through platform::ExecModal).
std::optional<ChosenOutTemplate> ShowPreViewFileIO(const OutTemplateFolder& folder, FileIoMode mode,
                                                   const std::string& preselect, const std::string& title,
                                                   QWidget* parent = nullptr);

// The document's template folder with its build's extension, tag and label.
OutTemplateFolder OutTemplateFolderOf(const FrameDoc& doc);

// "設定を読み込む": the user picks a template of this program; the file is
// read into the document's template table and becomes the current template
// (Settings.OutTemplateName). Returns what the editor shows then; none when
// the chooser was cancelled or the file could not be read (said in a
// message; nothing changed). The settings in force (doc.OutTemplate) stay.
std::optional<OutTemplateEditorValues> ReadTemplateForEditor(FrameDoc& doc, QWidget* parent = nullptr);

// "設定を保存する": the user picks or types a file name and a title; the
// editor's values with that title are written to the file through the
// template table, the file becomes the current template and the title of
// the settings in force becomes that title. Returns the saved title, for
// the editor's title box, after which the editor closes; none when nothing
// was saved: cancelled, texts the file cannot hold (said before the
// chooser opens), templates locked against saving, or a write failure
// (said; nothing changed).
std::optional<std::string> SaveTemplateFromEditor(FrameDoc& doc, const OutTemplateEditorValues& values,
                                                  QWidget* parent = nullptr);

}  // namespace frame
