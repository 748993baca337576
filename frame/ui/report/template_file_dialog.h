#pragma once
// The template editor's two file commands on the suite's chooser
// PreViewFileIO (common/ui/report/template_file_dialog.h): reading a
// template file into the editor and saving the editor's contents as a
// template file. The editor calls the commands from its buttons
// "設定を読み込む" and "設定を保存する".

#include <optional>
#include <string>

#include "common/report/out_template_file.h"
#include "frame/document/out_template.h"

class QWidget;

namespace frame {

struct FrameDoc;

// The document's template folder with its build's extension, tag and label.
report::OutTemplateFolder OutTemplateFolderOf(const FrameDoc& doc);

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
