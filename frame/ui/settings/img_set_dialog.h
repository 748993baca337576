#pragma once
// "イメージ表示条件設定" of the model picture: the suite's image settings
// dialog (common/ui/picture_settings/img_set_dialog.h) with the frame's
// lines on the frame's form (frame/shell/img_set_form.h): the model items,
// the size references, the result items, the appearance and the view, the
// values written on the picture, the thirteen colours and the templates
// Tpl3dImgSetNN.csv. Edits stay in the dialog until OK; Cancel and the
// close box hand nothing back.

#include <optional>

#include "frame/shell/img_set_form.h"

class QWidget;

namespace picture_settings {
struct StdColorSet;
}  // namespace picture_settings

namespace frame {

using StdColorSet = picture_settings::StdColorSet;

// Shows the dialog modally; none when it was cancelled. memory: the
// template comments the program keeps and its slot in use, which the
// dialog changes at once (a save, "初期化").
std::optional<ImgSetValues> ShowImgSetDialog(const ImgSetValues& current, const ImgTemplateFolder& folder,
                                             picture_settings::ImgTemplateMemory memory,
                                             const StdColorSet& stdColors, QWidget* parent = nullptr);

}  // namespace frame
