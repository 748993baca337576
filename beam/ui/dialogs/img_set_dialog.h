#pragma once
// "イメージ表示条件設定" of the beam picture: the suite's image settings
// dialog (common/ui/picture_settings/img_set_dialog.h) with the beam's
// lines on the beam's form (beam/view/img_set_form.h): the model's images,
// the results' images with the significant digits and the wheel, the ten
// colours and the templates TplBolkImgSetNN.csv. OK hands back the settings
// held to their bounds and whether the results may still be shown; Cancel
// and the close box hand back nothing.

#include <optional>

#include "beam/view/img_set_form.h"

class QWidget;

namespace beam {

using ImgSetAnswer = BeamImgSetForm::Answer;

// The dialog shown modally. memory: the template titles the program keeps
// and its slot in use, which the dialog changes at once (a save, "初期化").
std::optional<ImgSetAnswer> ShowImgSet(const BeamImgSettings& current, bool resultShown,
                                       picture_settings::ImgTemplateFolder folder,
                                       picture_settings::ImgTemplateMemory memory, QWidget* parent = nullptr);

}  // namespace beam
