#pragma once
// The template chooser "テンプレート読込" (the suite's,
// common/ui/templates/template_chooser.h).

#include "common/ui/templates/template_chooser.h"

namespace frame {

using templates::kChooserSlots;
using templates::ShowTemplateChooser;
using templates::TemplateChoice;
using templates::TemplateChooserDialog;
using templates::TemplateChooserRow;
using templates::TemplateChooserRows;

}  // namespace frame
