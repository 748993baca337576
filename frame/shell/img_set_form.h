#pragma once
// The image display settings dialog (イメージ表示条件設定) without its
// window: the working copy of the settings the controls show, the ten image
// templates (load, save, the initial settings) on the suite's template
// slots, and what OK hands back. The Qt dialog shows these values and
// passes the user's edits in.

#include <cstdint>
#include <string>
#include <vector>

#include "common/basic/bounded_table.h"
#include "common/picture_settings/img_set_bounds.h"
#include "common/picture_settings/img_set_form.h"
#include "common/picture_settings/img_templates.h"
#include "frame/document/program_setup.h"
#include "frame/shell/settings_values.h"

namespace frame {

using picture_settings::ImgTemplateFolder;

// The bounds OK holds the settings to: those of every program's dialog
// (img_set_bounds.h), an angle one turn either way, the view presets 0 to
// 11.
using picture_settings::kMaxImgDigits;
using picture_settings::kMaxImgReference;
using picture_settings::kMinImgDigits;
using picture_settings::kMaxImgAngle;
inline constexpr int kMinImgFontSize = picture_settings::kMinImgFontLevel;
inline constexpr int kMaxImgFontSize = picture_settings::kMaxImgFontLevel;
inline constexpr int kMaxImgViewPreset = 11;

class ImgSetForm : public picture_settings::ImgSetForm {
 public:
  // memory: the comments of slots 1 to 10, which a save updates at once (a
  // saved template stays saved whatever the dialog's end), and the slot in
  // use, which "初期化" forgets at once.
  ImgSetForm(const ImgSetValues& current, ImgTemplateFolder folder, picture_settings::ImgTemplateMemory memory);

  // What the controls show. The significant digits are edited as text
  // (DigitsText), the results flag is the form's ResultShown; a change of
  // the wheel directions keeps the template selected.
  ImgSetValues Values;

  // OK: the settings to apply, held to their bounds.
  ImgSetValues Ok() const;

 private:
  void PutTemplate(const picture_settings::ImgTemplate& tpl) override;
  std::vector<std::string> TemplateLines(const std::string& comment) const override;
  FrameSettings AsSettings() const;
};

// The settings whose change makes the results stale: the analysis takes
// the moment signs from them.
bool MomentSignChanged(const ImgSetSettings& before, const ImgSetSettings& after);

}  // namespace frame
