#pragma once
// The preview's frame "出力テンプレート" on the frame's document: the suite's
// template list (common/ui/report/out_template_choice.h) over the frame's
// templates, which a pick reads into the document's cells and applies to
// the template in force under the entry's title; what was in force when
// the window opened (the name, the cells and the settings) is put back by
// RestoreSaved.

#include "common/ui/report/out_template_choice.h"

namespace frame {

struct FrameDoc;

using report::TemplateEditorOutcome;

class OutTemplateChoice : public report::OutTemplateChoice {
  Q_OBJECT  // found by its type among the preview's frames

 public:
  OutTemplateChoice(FrameDoc& doc, QWidget* parent);
};

}  // namespace frame
