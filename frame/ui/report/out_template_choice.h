#pragma once
// The preview's frame "出力テンプレート": the list ComboTemplate of this
// program's templates in the template folder, by title, and the button
// BtnARSet "設定" that opens the template editor. Picking a template reads
// its file, makes it the current template, applies it and refreshes the
// report. The template in force when the window opened is put back when
// the window closes without its settings being accepted (RestoreSaved).

#include <QGroupBox>
#include <functional>
#include <string>
#include <vector>

#include "frame/document/out_template.h"

class QComboBox;
class QPushButton;

namespace frame {

struct FrameDoc;

// How the template editor closed: by its close box, by "保存しないで適用"
// (the settings in force changed, no file), or after saving a template file
// (which is then the current template, Settings.OutTemplateName).
enum class TemplateEditorOutcome { Cancelled, Applied, Saved };

class OutTemplateChoice : public QGroupBox {
  Q_OBJECT  // found by its type among the preview's frames

 public:
  OutTemplateChoice(FrameDoc& doc, QWidget* parent);

  // The window's loading: lists the templates and selects the current one
  // (the first when it is not listed), which reads and applies it without a
  // refresh; the list's tool tip names the template folder's comment.
  void Load();
  void LoadTemplateList();
  void ComboTemplate_Click();
  void BtnARSet_Click();
  // Puts back the current template, its cells and the settings in force as
  // they were when Load ran.
  void RestoreSaved();

  // The preview's refresh (its "ﾌﾟﾚﾋﾞｭｰ更新" pressed); unset: no refresh.
  std::function<void()> Refresh;
  // Opens the template editor OutputTemplateEditor from the preview; unset: the
  // button does nothing.
  std::function<TemplateEditorOutcome()> OpenEditor;

  QComboBox* ComboTemplate = nullptr;
  QPushButton* BtnARSet = nullptr;
  // The file behind each entry of ComboTemplate.
  std::vector<std::string> TemplateFiles;

 private:
  void SelectTemplate(int index);
  void RequestRefresh();

  FrameDoc& doc_;
  bool loading_ = false;
  int shown_ = -1;  // the entry whose template is in force
  std::string savedName_;
  OutTemplateTable savedTable_;
  OutTemplate savedRecord_;
};

}  // namespace frame
