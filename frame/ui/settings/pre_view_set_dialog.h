#pragma once
// The output template editor (出力テンプレート設定): a thin form over
// PreViewSetForm. The switches, boxes and position labels mirror the
// form's state after every edit; nothing reaches the template before
// "保存しないで適用", and Cancel or the close box hand nothing back.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "frame/shell/pre_view_set_form.h"
#include "frame/ui/report/out_template_choice.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

// The template file commands behind "設定を読み込む" and "設定を保存する".
struct PreViewSetFiles {
  // Reads a template the user chooses (in a chooser over the editor); none
  // when nothing was read (the command has told the user why).
  std::function<std::optional<OutTemplateEditorValues>(QWidget* editor)> Read;
  // Saves the values shown as a template the user chooses; true when it was
  // saved, which closes the editor.
  std::function<bool(const OutTemplateEditorValues&, QWidget* editor)> Save;
};

// How the editor closed.
struct PreViewSetClosing {
  // 1 after OK or a save, -1 otherwise.
  int DialogResult = -1;
  // OK: the values to put in force (PreViewSetForm::Stored()).
  std::optional<OutTemplateEditorValues> Applied;
};

class OutputTemplateEditor : public QDialog {  // the design's form PreViewSet
  Q_OBJECT

 public:
  OutputTemplateEditor(const OutTemplateEditorValues& shown, const PreViewSetOptions& options, PreViewSetFiles files,
             QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnRead_Click();
  void BtnSave_Click();

  const PreViewSetForm& Form() const { return form_; }
  const PreViewSetClosing& Closing() const { return closing_; }

  // Controls by their names ("ChkNotOutFlg(12)", "TxtColW19(5)", ...).
  QCheckBox* Check(std::string_view name) const;
  QLineEdit* Box(std::string_view name) const;
  QLabel* Label(std::string_view name) const;
  QColor SwatchColour(int row) const;

  // The design's tab controls, so that a test or a picture can turn pages.
  QTabWidget* TabSetMain = nullptr;
  QTabWidget* TabInput = nullptr;
  QTabWidget* SSTab1 = nullptr;
  QPushButton* BtnRead = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnSave = nullptr;

 private:
  void Build();
  void Connect();
  // The form's values and enabling into the controls, without running
  // their handlers.
  void Mirror();

  PreViewSetForm form_;
  PreViewSetFiles files_;
  PreViewSetClosing closing_;
  platform::FormKit kit_;
};

// Shows the editor modally and tells how it closed.
PreViewSetClosing ShowPreViewSetDialog(const OutTemplateEditorValues& shown, const PreViewSetOptions& options,
                                       PreViewSetFiles files, QWidget* parent = nullptr);

struct FrameDoc;

// The editor opened on the document's template in force, its file
// commands reading and saving the document's template files; from the
// settings menu it has no "保存しないで適用". OK puts the values in force
// (only the fields that changed); a save makes the saved template the
// current one and puts it in force. Closed otherwise, the editor leaves the
// document as it was, also after a template was read into it.
std::unique_ptr<OutputTemplateEditor> NewPreViewSet(FrameDoc& doc, bool fromSettingsMenu, QWidget* parent = nullptr);
TemplateEditorOutcome RunPreViewSet(FrameDoc& doc, bool fromSettingsMenu, QWidget* parent = nullptr);

}  // namespace frame
