#include "frame/ui/report/out_template_choice.h"

#include "common/report/out_template_file.h"
#include "frame/document/frame_doc.h"
#include "frame/document/out_template.h"
#include "frame/ui/report/template_file_dialog.h"

namespace frame {
namespace {

report::OutTemplateBinding BindingOf(FrameDoc& doc) {
  report::OutTemplateBinding b;
  b.Folder = OutTemplateFolderOf(doc);
  b.FolderComment = doc.Templates.TemplateDirName;
  b.CurrentFile = [&doc] { return doc.Settings.OutTemplateName; };
  b.Take = [&doc](const std::string& file, const std::string& title) -> std::optional<std::string> {
    if (std::optional<std::string> failure = report::LoadOutTemplateFile(OutTemplateFolderOf(doc), file, doc.OutTemplateTable)) {
      return failure;
    }
    doc.Settings.OutTemplateName = file;
    ApplyOutTemplate(doc.OutTemplateTable, doc.OutTemplate);
    doc.OutTemplate.Title = title;
    return std::nullopt;
  };
  b.Keep = [&doc]() -> std::function<void()> {
    return [&doc, name = doc.Settings.OutTemplateName, table = doc.OutTemplateTable, record = doc.OutTemplate] {
      doc.Settings.OutTemplateName = name;
      doc.OutTemplateTable = table;
      doc.OutTemplate = record;
    };
  };
  return b;
}

}  // namespace

OutTemplateChoice::OutTemplateChoice(FrameDoc& doc, QWidget* parent)
    : report::OutTemplateChoice(BindingOf(doc), parent) {}

}  // namespace frame
