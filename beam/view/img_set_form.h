#pragma once
// The image settings of the beam picture without their window: which
// setting stands on which line of the beam's image templates
// (TplBolkImgSet00.csv, the initial settings that come with the program, to
// TplBolkImgSet10.csv, tagged "BOLK12"; the tags of the two builds before
// are read too), each value whole and within its setting's range, and the
// dialog ImgSet's form: the working copy its controls show, the ten
// template slots, and what OK hands back.

#include <cstdint>
#include <string>
#include <vector>

#include "beam/document/beam_last_run_settings.h"
#include "common/picture_settings/img_set_bounds.h"
#include "common/picture_settings/img_set_form.h"
#include "common/picture_settings/img_templates.h"

namespace beam {

// 84 lines as written, at most 120 read.
const picture_settings::ImgTemplateFormat& BeamImgTemplates();

// Applies a template read. A template as long as the last build's (73
// lines) leaves the load colours and the wheel setting as they are and
// turns on the deflection's common scale, which it lacked; a line a
// template does not hold keeps its setting.
void ApplyImgTemplate(BeamImgSettings& img, const picture_settings::ImgTemplate& tpl);

// The lines of a template holding these settings, with its title.
std::vector<std::string> ImgTemplateLinesOf(const BeamImgSettings& img, const std::string& title);

// The bounds the dialog keeps its values in: those of every program's
// dialog (img_set_bounds.h).
using picture_settings::kMaxImgDigits;
using picture_settings::kMaxImgFontLevel;
using picture_settings::kMaxImgReference;
using picture_settings::kMinImgDigits;
using picture_settings::kMinImgFontLevel;

using picture_settings::ImgTemplateTitles;

class BeamImgSetForm : public picture_settings::ImgSetForm {
 public:
  // memory: the titles of slots 1 to 10 the program keeps for the run and
  // its slot in use, which the dialog changes at once. resultShown: whether
  // the window shows results, which a change of the moments' sign makes
  // stale.
  BeamImgSetForm(const BeamImgSettings& current, bool resultShown, picture_settings::ImgTemplateFolder folder,
                 picture_settings::ImgTemplateMemory memory);

  // What the controls show; the significant digits are edited as text.
  BeamImgSettings Values;

  // "曲げモーメントの値の反転" clicked: the results shown were computed with
  // the other sign.
  void MomentSignClicked() { SignClicked(); }

  // OK: the settings held to their bounds (digits 3..15, the lists'
  // choices within their lists, colours 0..255, references within a 16-bit
  // field), the template chosen, and the results flag to hand back.
  struct Answer {
    BeamImgSettings Settings;
    bool ResultShown = false;
  };
  Answer Ok() const;

 private:
  void PutTemplate(const picture_settings::ImgTemplate& tpl) override;
  std::vector<std::string> TemplateLines(const std::string& title) const override;
  BeamImgSettings AsSettings() const;
};

}  // namespace beam
