/*
 * Gives the suite's template list its callbacks on the frame document. They hold the document by
 * reference, so it must outlive them.
 */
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
  b.FolderComment = doc.Session.Templates.TemplateDirName;
  b.CurrentFile = [&doc] { return doc.Session.Settings.OutTemplateName; };
  // Loading comes first: on failure its message is returned and the template name, applied
  // settings and title are not touched here.
  b.Take = [&doc](const std::string& file, const std::string& title) -> std::optional<std::string> {
    if (std::optional<std::string> failure = report::LoadOutTemplateFile(OutTemplateFolderOf(doc), file, doc.Session.OutTemplateTable)) {
      return failure;
    }
    doc.Session.Settings.OutTemplateName = file;
    ApplyOutTemplate(doc.Session.OutTemplateTable, doc.Session.OutTemplate);
    // Set after ApplyOutTemplate so that the entry's title stands whatever that call writes to the
    // template.
    doc.Session.OutTemplate.Title = title;
    return std::nullopt;
  };
  // The name, table and record are copied when Keep is called, so later picks cannot change what
  // the returned function puts back.
  b.Keep = [&doc]() -> std::function<void()> {
    return [&doc, name = doc.Session.Settings.OutTemplateName, table = doc.Session.OutTemplateTable, record = doc.Session.OutTemplate] {
      doc.Session.Settings.OutTemplateName = name;
      doc.Session.OutTemplateTable = table;
      doc.Session.OutTemplate = record;
    };
  };
  return b;
}

}  // namespace

OutTemplateChoice::OutTemplateChoice(FrameDoc& doc, QWidget* parent)
    : report::OutTemplateChoice(BindingOf(doc), parent) {}

}  // namespace frame
