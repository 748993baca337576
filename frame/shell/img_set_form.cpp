/*
 * Holds the state behind the image-settings dialog and turns what the user typed into usable
 * settings. The form edits its own copy, Values, and keeps the digit count apart as text in
 * DigitsText. Templates work on a FrameSettings, so AsSettings packs the copy into one, and
 * PutTemplate applies a template to it and copies the outcome back. Ok hands out a corrected copy.
 */
#include "frame/shell/img_set_form.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/format/number_format.h"
#include "frame/view/image_template.h"
#include "frame/view/img_size_ranges.h"

namespace frame {

namespace {

using format::WholeValue;

// An angle box: as typed while within one turn either way; a number too
// small for a double is 0; a text that is no number stays (it reads 0).
std::string BoundAngle(const std::string& text, int lo) {
  // The reading range is one wider than the allowed one at both ends, so that a value outside
  // still shows as outside. With lo 0, "-5" reads as -1 and the box becomes "0".
  const int v = WholeValue(text, lo - 1, kMaxImgAngle + 1);
  if (v < lo || v > kMaxImgAngle) return std::to_string(v < lo ? lo : kMaxImgAngle);
  return format::BoundedEntryText(text, lo - 0.5, kMaxImgAngle + 0.5).value_or(text);
}


}  // namespace

ImgSetForm::ImgSetForm(const ImgSetValues& current, ImgTemplateFolder folder,
                       picture_settings::ImgTemplateMemory memory)
    : picture_settings::ImgSetForm(FrameImgTemplates(), std::move(folder), memory, current.ResultShown != 0),
      Values(current) {
  // The digits stay text while the form is open, so an unfinished entry is not corrected during
  // typing. OpenOn follows once both Values and DigitsText are filled, since the template
  // functions work on them.
  DigitsText = std::to_string(Values.ImgSet.TxtValDspValYuko);
  Values.ImgSet.TxtVesDspMax = picture_settings::OpeningFigureSizeText(Values.ImgSet.TxtVesDspMax);
  OpenOn(Values.ImgSet.OptUserSet);
}

// Only the image and view parts are filled; the rest are a new FrameSettings' own values, so the
// result must not replace the session's settings.
FrameSettings ImgSetForm::AsSettings() const {
  FrameSettings s;
  s.ImgSet = Values.ImgSet;
  // The limits here only keep the cast from overflowing: "40000" gives 32767. Ok applies the real
  // digit limits.
  s.ImgSet.TxtValDspValYuko = static_cast<std::int16_t>(WholeValue(DigitsText, -32768, 32767));
  s.View.ViewClickAngle = static_cast<std::int16_t>(WholeValue(Values.ImgSet.TxtZMAng, 0, kMaxImgAngle));
  s.View.ViewFitOffset = static_cast<std::int16_t>(WholeValue(Values.ImgSet.TxtZMoff, -kMaxImgAngle, kMaxImgAngle));
  s.View.ViewFitPreset = Values.ViewFitPreset;
  s.View.WheelZoomDir = Values.WheelZoomDir;
  s.View.WheelRotDir = Values.WheelRotDir;
  return s;
}

void ImgSetForm::PutTemplate(const picture_settings::ImgTemplate& tpl) {
  FrameSettings s = AsSettings();
  ApplyImageTemplate(s, tpl);
  // Must be compared before the next line overwrites the old flags.
  const bool signChanged = MomentSignChanged(Values.ImgSet, s.ImgSet);
  Values.ImgSet = s.ImgSet;
  // The number of the selected template wins over whatever number the applied settings carry.
  Values.ImgSet.OptUserSet = static_cast<std::int16_t>(Selected());
  DigitsText = std::to_string(s.ImgSet.TxtValDspValYuko);
  Values.ViewFitPreset = s.View.ViewFitPreset;
  Values.WheelZoomDir = s.View.WheelZoomDir;
  Values.WheelRotDir = s.View.WheelRotDir;
  // The flag is only ever cleared here; a template that leaves the moment signs alone keeps it as
  // it was.
  if (signChanged) ResultShown = false;
}

std::vector<std::string> ImgSetForm::TemplateLines(const std::string& comment) const {
  return ImageTemplateLines(AsSettings(), comment);
}

ImgSetValues ImgSetForm::Ok() const {
  ImgSetValues v = Values;
  v.ResultShown = ResultShown ? 1 : 0;
  ImgSetSettings& img = v.ImgSet;
  // Digits without a number, or fewer than 3, show 3.
  img.TxtValDspValYuko = static_cast<std::int16_t>(WholeValue(DigitsText, kMinImgDigits, kMaxImgDigits));
  picture_settings::HoldSizeReferences(FrameSizeReferences(), img);
  img.TxtZMAng = BoundAngle(img.TxtZMAng, 0);
  img.TxtZMoff = BoundAngle(img.TxtZMoff, -kMaxImgAngle);
  // A new colour setting must be added to this list, or its components leave the form as typed.
  for (ColorTexts* c : {&img.TxtHiCol, &img.TxtVesDspCol, &img.TxtMassDspCol, &img.TxtFlagDspCol,
                        &img.TxtReForceDspCol, &img.TxtReMomentDspCol, &img.TxtDimLineDspCol, &img.TxtDimValDspCol,
                        &img.TxtLoadFDspCol, &img.TxtLoadMDspCol, &img.TxtLoadDDspCol, &img.TxtLoadTDDspCol,
                        &img.TxtMaxCellCol}) {
    for (std::string& component : *c) component = picture_settings::ColourComponentText(component);
  }
  // Choices an edited settings file put beyond their lists come back to
  // the nearest entry.
  const auto bound = [](std::int16_t& value, int lo, int hi) {
    // For example, a 7 in OptDspCol becomes 2, and a 0 in OptLineWide becomes 1.
    value = static_cast<std::int16_t>(std::clamp<int>(value, lo, hi));
  };
  bound(img.ComboFontSize, kMinImgFontSize, kMaxImgFontSize);
  bound(img.OptLineWide, 1, 3);
  bound(img.OptDspCol, 0, 2);
  bound(img.OptVesDsp, 0, 2);
  bound(img.OptAxisG, 0, 4);
  bound(v.ViewFitPreset, 0, kMaxImgViewPreset);
  bound(v.WheelZoomDir, 0, 1);
  bound(v.WheelRotDir, 0, 1);
  img.OptUserSet = static_cast<std::int16_t>(Selected());
  return v;
}

// One differing flag is enough, and flipping both counts as a change too.
bool MomentSignChanged(const ImgSetSettings& before, const ImgSetSettings& after) {
  return before.ChkMoYFlg != after.ChkMoYFlg || before.ChkMoZFlg != after.ChkMoZFlg;
}

}  // namespace frame
