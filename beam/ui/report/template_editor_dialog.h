#pragma once
// The beam's output template editor (出力テンプレート設定): a thin form over
// BeamTemplateEditorValues (beam/report/template_editor.h). Every edit goes
// into the values and the enabling and the position labels follow them;
// nothing reaches the template in force before "保存しないで適用", and the
// close box hands nothing back.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "beam/report/template_editor.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace beam {

// The template file commands behind "設定を読み込む" and "設定を保存する".
struct BeamTemplateEditorFiles {
  // The values of a template the user chooses; none when nothing was read.
  std::function<std::optional<BeamTemplateEditorValues>(QWidget* editor)> Read;
  // Saves the values as a template the user chooses and returns the title
  // confirmed for it; none when nothing was saved.
  std::function<std::optional<std::string>(const BeamTemplateEditorValues&, QWidget* editor)> Save;
  // Applies the values; the message says why they were not applied.
  std::function<std::optional<std::string>(const BeamTemplateEditorValues&)> Apply;
};

// The headings above the width boxes of each report table (1..12), as
// the output tables give them (ReportColumnHeadings).
using ReportHeadings = std::array<std::vector<std::string>, kBeamReportTables + 1>;

class BeamTemplateEditor : public QDialog {  // the design's form PreViewSet
 public:
  // showApply: the main menu's command opens it without "保存しないで適用".
  BeamTemplateEditor(const BeamTemplateEditorValues& shown, bool showApply, BeamTemplateEditorFiles files,
                     ReportHeadings headings, QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnRead_Click();
  void BtnSave_Click();

  const BeamTemplateEditorValues& Values() const { return values_; }
  // 1 after an apply or a save, -1 otherwise.
  int DialogResult() const { return dialogResult_; }

  QCheckBox* Check(std::string_view name) const;
  QLineEdit* Box(std::string_view name) const;
  QLabel* Label(std::string_view name) const;

  QTabWidget* TabInput = nullptr;
  QPushButton* BtnRead = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnSave = nullptr;

 private:
  void Build(bool showApply);
  void Connect();
  // The values and the enabling into the controls, without running their
  // handlers.
  void Mirror();

  BeamTemplateEditorValues values_;
  BeamTemplateEditorFiles files_;
  ReportHeadings headings_;
  int dialogResult_ = -1;
  platform::FormKit kit_;
};

}  // namespace beam
