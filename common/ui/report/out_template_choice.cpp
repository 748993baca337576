/*
 * Fills a combo box with template titles and puts the picked template in force through the
 * callbacks of the binding. Selections made by code and by the user both end in
 * ComboTemplate_Click, which calls Take, records the entry in shown_ and asks for a refresh.
 * TemplateFiles runs parallel to the combo box entries, so one index serves both. Load has to run
 * before RestoreSaved can put anything back.
 */
#include "common/ui/report/out_template_choice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <utility>

#include "platform/core/message_box.h"
#include "platform/qt/number_list_keys.h"

namespace report {

OutTemplateChoice::OutTemplateChoice(OutTemplateBinding binding, QWidget* parent)
    : QGroupBox("出力テンプレート", parent), binding_(std::move(binding)) {
  setObjectName("FrmTemplate");
  auto* row = new QHBoxLayout(this);
  ComboTemplate = new QComboBox(this);
  ComboTemplate->setObjectName("ComboTemplate");
  ComboTemplate->setEditable(false);
  platform::PickTypedNumbers(ComboTemplate);
  BtnARSet = new QPushButton("設定", this);
  BtnARSet->setObjectName("BtnARSet");
  row->addWidget(ComboTemplate, 1);
  row->addWidget(BtnARSet);
  connect(ComboTemplate, &QComboBox::activated, this, [this] { ComboTemplate_Click(); });
  connect(BtnARSet, &QPushButton::clicked, this, [this] { BtnARSet_Click(); });
}

void OutTemplateChoice::Load() {
  loading_ = true;
  // Must come before SelectCurrent, whose Take may change what is in force; kept later, the new
  // state would be restored instead of the old one.
  if (binding_.Keep) restore_ = binding_.Keep();
  LoadTemplateList();
  SelectCurrent();
  ComboTemplate->setToolTip(QString::fromStdString("フォルダコメント=" + binding_.FolderComment));
  loading_ = false;
}

void OutTemplateChoice::LoadTemplateList() {
  const QSignalBlocker block(ComboTemplate);
  ComboTemplate->clear();
  TemplateFiles.clear();
  // An index into the old list means nothing in the new one; if the next Take fails, the box shows
  // no entry.
  shown_ = -1;
  for (const OutTemplateEntry& e : ListOutTemplates(binding_.Folder)) {
    ComboTemplate->addItem(QString::fromStdString(e.Title));
    TemplateFiles.push_back(e.File);
  }
}

// The entry of the current template, or the first when it is not listed.
void OutTemplateChoice::SelectCurrent() {
  const std::string current = binding_.CurrentFile ? binding_.CurrentFile() : std::string();
  int entry = 0;
  // With files a, b, c and current b, entry becomes 1; an unlisted name leaves 0, and an empty
  // list selects -1.
  for (std::size_t k = 0; k < TemplateFiles.size(); ++k) {
    if (TemplateFiles[k] == current) {
      entry = static_cast<int>(k);
      break;
    }
  }
  SelectTemplate(TemplateFiles.empty() ? -1 : entry);
}

void OutTemplateChoice::SelectTemplate(int index) {
  {
    const QSignalBlocker block(ComboTemplate);
    ComboTemplate->setCurrentIndex(index);
  }
  // Called directly because the box's signals are blocked above, so Take runs once per selection.
  ComboTemplate_Click();
}

void OutTemplateChoice::RequestRefresh() {
  if (!loading_ && Refresh) Refresh();
}

void OutTemplateChoice::ComboTemplate_Click() {
  const int k = ComboTemplate->currentIndex();
  // No entry selected, as after Applied: Take is skipped, so the settings in force survive, but
  // the report is still refreshed.
  if (k < 0 || k >= static_cast<int>(TemplateFiles.size())) {
    shown_ = -1;
    RequestRefresh();
    return;
  }
  const std::string& file = TemplateFiles[static_cast<std::size_t>(k)];
  if (const std::optional<std::string> failure =
          binding_.Take ? binding_.Take(file, ComboTemplate->currentText().toStdString()) : std::nullopt) {
    // The template in force stays, and so does the list's entry for it.
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "出力テンプレート",
                                       *failure));
    const QSignalBlocker block(ComboTemplate);
    // If entry 2 was in force and picking 4 fails, the box returns to 2 without a refresh.
    ComboTemplate->setCurrentIndex(shown_);
    return;
  }
  shown_ = k;
  RequestRefresh();
}

void OutTemplateChoice::BtnARSet_Click() {
  if (!OpenEditor) return;
  switch (OpenEditor()) {
    case TemplateEditorOutcome::Cancelled:
      return;
    case TemplateEditorOutcome::Saved:
      // The saved file is the current template: listed again and picked,
      // which reads and applies it.
      LoadTemplateList();
      SelectCurrent();
      return;
    case TemplateEditorOutcome::Applied:
      // The settings in force are the editor's, with no file behind them.
      SelectTemplate(-1);
      return;
  }
}

void OutTemplateChoice::RestoreSaved() {
  // Empty until Load has run with a Keep callback; the list selection is left as it is.
  if (restore_) restore_();
}

}  // namespace report
