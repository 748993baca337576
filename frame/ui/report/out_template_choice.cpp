#include "frame/ui/report/out_template_choice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>

#include "frame/document/frame_doc.h"
#include "common/report/out_template_file.h"
#include "frame/ui/report/template_file_dialog.h"
#include "platform/core/message_box.h"

namespace frame {

OutTemplateChoice::OutTemplateChoice(FrameDoc& doc, QWidget* parent)
    : QGroupBox("出力テンプレート", parent), doc_(doc) {
  setObjectName("FrmTemplate");
  auto* row = new QHBoxLayout(this);
  ComboTemplate = new QComboBox(this);
  ComboTemplate->setObjectName("ComboTemplate");
  ComboTemplate->setEditable(false);
  BtnARSet = new QPushButton("設定", this);
  BtnARSet->setObjectName("BtnARSet");
  row->addWidget(ComboTemplate, 1);
  row->addWidget(BtnARSet);
  connect(ComboTemplate, &QComboBox::activated, this, [this] { ComboTemplate_Click(); });
  connect(BtnARSet, &QPushButton::clicked, this, [this] { BtnARSet_Click(); });
}

void OutTemplateChoice::Load() {
  loading_ = true;
  savedName_ = doc_.Settings.OutTemplateName;
  savedTable_ = doc_.OutTemplateTable;
  savedRecord_ = doc_.OutTemplate;
  LoadTemplateList();
  int entry = 0;
  for (std::size_t k = 0; k < TemplateFiles.size(); ++k) {
    if (TemplateFiles[k] == doc_.Settings.OutTemplateName) {
      entry = static_cast<int>(k);
      break;
    }
  }
  SelectTemplate(TemplateFiles.empty() ? -1 : entry);
  ComboTemplate->setToolTip(QString::fromStdString("フォルダコメント=" + doc_.Templates.TemplateDirName));
  loading_ = false;
}

void OutTemplateChoice::LoadTemplateList() {
  const QSignalBlocker block(ComboTemplate);
  ComboTemplate->clear();
  TemplateFiles.clear();
  shown_ = -1;
  for (const report::OutTemplateEntry& e : report::ListOutTemplates(OutTemplateFolderOf(doc_))) {
    ComboTemplate->addItem(QString::fromStdString(e.Title));
    TemplateFiles.push_back(e.File);
  }
}

void OutTemplateChoice::SelectTemplate(int index) {
  {
    const QSignalBlocker block(ComboTemplate);
    ComboTemplate->setCurrentIndex(index);
  }
  ComboTemplate_Click();
}

void OutTemplateChoice::RequestRefresh() {
  if (!loading_ && Refresh) Refresh();
}

void OutTemplateChoice::ComboTemplate_Click() {
  const int k = ComboTemplate->currentIndex();
  if (k < 0 || k >= static_cast<int>(TemplateFiles.size())) {
    shown_ = -1;
    RequestRefresh();
    return;
  }
  const std::string& file = TemplateFiles[static_cast<std::size_t>(k)];
  if (const std::optional<std::string> failure =
          report::LoadOutTemplateFile(OutTemplateFolderOf(doc_), file, doc_.OutTemplateTable)) {
    // The template in force stays, and so does the list's entry for it.
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "出力テンプレート",
                                       *failure));
    const QSignalBlocker block(ComboTemplate);
    ComboTemplate->setCurrentIndex(shown_);
    return;
  }
  shown_ = k;
  doc_.Settings.OutTemplateName = file;
  ApplyOutTemplate(doc_.OutTemplateTable, doc_.OutTemplate);
  doc_.OutTemplate.Title = ComboTemplate->currentText().toStdString();
  RequestRefresh();
}

void OutTemplateChoice::BtnARSet_Click() {
  if (!OpenEditor) return;
  switch (OpenEditor()) {
    case TemplateEditorOutcome::Cancelled:
      return;
    case TemplateEditorOutcome::Saved: {
      // The saved file is the current template: listed again and picked,
      // which reads and applies it.
      LoadTemplateList();
      int entry = 0;
      for (std::size_t k = 0; k < TemplateFiles.size(); ++k) {
        if (TemplateFiles[k] == doc_.Settings.OutTemplateName) entry = static_cast<int>(k);
      }
      SelectTemplate(TemplateFiles.empty() ? -1 : entry);
      return;
    }
    case TemplateEditorOutcome::Applied:
      // The settings in force are the editor's, with no file behind them.
      SelectTemplate(-1);
      return;
  }
}

void OutTemplateChoice::RestoreSaved() {
  doc_.Settings.OutTemplateName = savedName_;
  doc_.OutTemplateTable = savedTable_;
  doc_.OutTemplate = savedRecord_;
}

}  // namespace frame
