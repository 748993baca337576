#pragma once
// The preview's frame "出力テンプレート": the list ComboTemplate of a
// program's templates in its template folder, by title, and the button
// BtnARSet "設定" that opens the program's template editor. Picking a
// template reads its file, puts it in force and refreshes the report. What
// was in force when the window opened is put back when the window closes
// without its settings being accepted (RestoreSaved). Which cells a
// template holds and how they are applied is the program's (the binding).

#include <QGroupBox>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/report/out_template_file.h"

class QComboBox;
class QPushButton;

namespace report {

// How the template editor closed: by its close box, by "保存しないで適用"
// (the settings in force changed, no file), or after saving a template file
// (which is then the current template).
enum class TemplateEditorOutcome { Cancelled, Applied, Saved };

// What the frame asks of the program.
struct OutTemplateBinding {
  OutTemplateFolder Folder;
  std::string FolderComment;  // the list's tool tip
  // The current template's file name.
  std::function<std::string()> CurrentFile;
  // Reads the file and puts it in force with the entry's title; the message
  // says why it was not read (the template in force then stays).
  std::function<std::optional<std::string>(const std::string& file, const std::string& title)> Take;
  // Keeps what is in force now and gives what puts it back.
  std::function<std::function<void()>()> Keep;
};

class OutTemplateChoice : public QGroupBox {
  Q_OBJECT  // found by its type among the preview's frames

 public:
  OutTemplateChoice(OutTemplateBinding binding, QWidget* parent);

  // The window's loading: lists the templates and selects the current one
  // (the first when it is not listed), which reads and applies it without a
  // refresh; the list's tool tip names the template folder's comment.
  void Load();
  void LoadTemplateList();
  void ComboTemplate_Click();
  void BtnARSet_Click();
  // Puts back what was in force when Load ran.
  void RestoreSaved();

  // The preview's refresh (its "ﾌﾟﾚﾋﾞｭｰ更新" pressed); unset: no refresh.
  std::function<void()> Refresh;
  // Opens the program's template editor from the preview; unset: the button
  // does nothing.
  std::function<TemplateEditorOutcome()> OpenEditor;

  QComboBox* ComboTemplate = nullptr;
  QPushButton* BtnARSet = nullptr;
  // The file behind each entry of ComboTemplate.
  std::vector<std::string> TemplateFiles;

 private:
  void SelectTemplate(int index);
  void SelectCurrent();
  void RequestRefresh();

  OutTemplateBinding binding_;
  bool loading_ = false;
  int shown_ = -1;  // the entry whose template is in force
  std::function<void()> restore_;
};

}  // namespace report
