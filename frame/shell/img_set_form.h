#pragma once
// The image display settings dialog (イメージ表示条件設定) without its
// window: the working copy of the settings the controls show, the ten image
// templates (load, save, the initial settings) on the suite's template
// slots, and what OK hands back. The Qt dialog shows these values and
// passes the user's edits in.

#include <cstdint>
#include <string>

#include "common/basic/bounded_table.h"
#include "common/picture_settings/img_set_bounds.h"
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
inline constexpr int kMaxImgAngle = 360;
inline constexpr int kMinImgFontSize = picture_settings::kMinImgFontLevel;
inline constexpr int kMaxImgFontSize = picture_settings::kMaxImgFontLevel;
inline constexpr int kMaxImgViewPreset = 11;

class ImgSetForm {
 public:
  // titles: the comments of slots 1 to 10, which a save updates at once
  // (a saved template stays saved whatever the dialog's end).
  ImgSetForm(const ImgSetValues& current, ImgTemplateFolder folder, basic::BoundedTable<std::string, kTemplateCount>& titles);

  // What the controls show. The significant digits are edited as text.
  ImgSetValues Values;
  std::string DigitsText;

  // The ten slots: their title boxes (TitleBoxes), the folder and which
  // template the settings came from.
  picture_settings::ImgTemplateSlots& Templates() { return slots_; }
  const picture_settings::ImgTemplateSlots& Templates() const { return slots_; }
  const ImgTemplateFolder& Folder() const { return slots_.Folder(); }
  // The template the settings came from, 1 to 10, 0 none.
  int Selected() const { return slots_.Selected(); }

  // A setting was changed by the user: the settings no longer are those of
  // a template. The wheel directions do not count.
  void Changed();
  // A bending-moment sign switch was clicked: the results shown were
  // computed with the other sign.
  void SignClicked();

  // A click on number n: selects it and loads its template (a missing or
  // refused file leaves the settings shown). True when it was loaded.
  bool ChooseSlot(int n);
  // "初期化": no template is selected, and the initial settings of slot 0
  // are loaded when that file is there and valid.
  bool Initialise();

  // "保存" of slot n with the comment in its title box. The comment must
  // stay one field of one line in a code page 932 file.
  using SaveResult = picture_settings::ImgTemplateSlots::SaveResult;
  SaveResult Save(int n, std::string* failure = nullptr);
  // The confirmation asked before a save.
  std::string SaveQuestion(int n) const { return slots_.SaveQuestion(n); }

  // How a template read reaches the settings shown, and how they are
  // written as a template; for the dialog's template panel.
  picture_settings::ImgTemplateSlots::Apply Applier();
  picture_settings::ImgTemplateSlots::Lines Writer() const;

  // OK: the settings to apply, held to their bounds.
  ImgSetValues Ok() const;

 private:
  void Apply(const picture_settings::ImgTemplate& tpl);
  FrameSettings AsSettings() const;

  picture_settings::ImgTemplateSlots slots_;
};

// The settings whose change makes the results stale: the analysis takes
// the moment signs from them.
bool MomentSignChanged(const ImgSetSettings& before, const ImgSetSettings& after);

}  // namespace frame
