#include "frame/shell/img_set_form.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "common/basic/number_text.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"
#include "frame/view/image_template.h"

namespace frame {

namespace {

constexpr int kMaxColour = 255;

// A size reference box: the text as typed, unless its number is beyond
// what a 16-bit field holds.
void BoundReference(std::string& text) {
  if (WholeValue(text, 0, kMaxImgReference + 1) > kMaxImgReference) text = std::to_string(kMaxImgReference);
}

// An angle box: as typed while within one turn either way.
std::string BoundAngle(const std::string& text, int lo) {
  const int v = WholeValue(text, lo - 1, kMaxImgAngle + 1);
  if (v >= lo && v <= kMaxImgAngle) return text;
  return std::to_string(v < lo ? lo : kMaxImgAngle);
}

bool ValueIsZero(std::string_view text) {
  try {
    return basic::Val(text) == 0;
  } catch (const std::exception&) {
    return false;
  }
}

void BoundColour(ColorTexts& colour) {
  for (std::string& c : colour) c = std::to_string(WholeValue(c, 0, kMaxColour));
}

// The comment is the second field of its line: a comma would cut it, a line
// break or a tab end it, and a character code page 932 lacks turns into "?".
bool TemplateKeepsComment(const std::string& comment) {
  if (comment.find_first_of(",\r\n\t") != std::string::npos) return false;
  return textfile::Cp932Keeps(comment);
}

}  // namespace

std::string ColourBoxText(std::string_view text) {
  if (WholeValue(text, 0, kMaxColour + 1) > kMaxColour) return std::to_string(kMaxColour);
  return std::string(text);
}

ImgSetForm::ImgSetForm(const ImgSetValues& current, ImgTemplateFolder folder,
                       basic::BoundedTable<std::string, kTemplateCount>& titles)
    : Values(current), folder_(std::move(folder)), titles_(titles) {
  DigitsText = std::to_string(Values.ImgSet.TxtValDspValYuko);
  // A section-shape reference of 0 would draw nothing; the box offers the
  // usual size instead.
  if (ValueIsZero(Values.ImgSet.TxtVesDspMax)) {
    Values.ImgSet.TxtVesDspMax = "5";
  }
  for (int n = 1; n <= kTemplateCount; ++n) Comments[static_cast<std::size_t>(n - 1)] = titles_[n];
  const int inUse = Values.ImgSet.OptUserSet;
  if (inUse >= 1 && inUse <= kTemplateCount) ChooseSlot(inUse);
}

void ImgSetForm::Changed() {
  if (!loading_) selected_ = 0;
}

void ImgSetForm::SignClicked() {
  Values.ResultShown = 0;
  Changed();
}

FrameSettings ImgSetForm::AsSettings() const {
  FrameSettings s;
  s.ImgSet = Values.ImgSet;
  s.ImgSet.TxtValDspValYuko = static_cast<std::int16_t>(WholeValue(DigitsText, -32768, 32767));
  s.View.ViewClickAngle = static_cast<std::int16_t>(WholeValue(Values.ImgSet.TxtZMAng, 0, kMaxImgAngle));
  s.View.ViewFitOffset = static_cast<std::int16_t>(WholeValue(Values.ImgSet.TxtZMoff, -kMaxImgAngle, kMaxImgAngle));
  s.View.ViewFitPreset = Values.ViewFitPreset;
  s.View.WheelZoomDir = Values.WheelZoomDir;
  s.View.WheelRotDir = Values.WheelRotDir;
  return s;
}

bool ImgSetForm::ReadSlot(int slot) {
  const std::filesystem::path file = std::filesystem::path(folder_.Dir) / ImgTemplateSlotFileName(slot);
  std::error_code missing;
  if (folder_.Dir.empty() || !std::filesystem::is_regular_file(file, missing)) return false;
  std::vector<std::string> lines;
  try {
    lines = textfile::ReadLines(file.string());
  } catch (const std::exception&) {
    // A file that cannot be read counts as missing: the settings stay.
    return false;
  }
  FrameSettings s = AsSettings();
  if (!ApplyImageTemplate(s, lines)) return false;
  const bool signChanged = MomentSignChanged(Values.ImgSet, s.ImgSet);
  Values.ImgSet = s.ImgSet;
  Values.ImgSet.OptUserSet = static_cast<std::int16_t>(selected_);
  DigitsText = std::to_string(s.ImgSet.TxtValDspValYuko);
  Values.ViewFitPreset = s.View.ViewFitPreset;
  Values.WheelZoomDir = s.View.WheelZoomDir;
  Values.WheelRotDir = s.View.WheelRotDir;
  if (signChanged) Values.ResultShown = 0;
  if (slot >= 1) Comments[static_cast<std::size_t>(slot - 1)] = text::SplitToArray(lines[1], ",")[2];
  return true;
}

bool ImgSetForm::ChooseSlot(int n) {
  if (n < 1 || n > kTemplateCount) return false;
  selected_ = n;
  loading_ = true;
  const bool read = ReadSlot(n);
  loading_ = false;
  return read;
}

bool ImgSetForm::Initialise() {
  selected_ = 0;
  return ReadSlot(0);
}

std::string ImgSetForm::SaveQuestion(int n) const {
  return "現設定をNo" + std::to_string(n) + "(タイトル：" + Comments[static_cast<std::size_t>(n - 1)] +
         "）に保存します。よろしいですか？";
}

ImgSetForm::SaveResult ImgSetForm::Save(int n, std::string* failure) {
  const std::string& comment = Comments[static_cast<std::size_t>(n - 1)];
  if (!TemplateKeepsComment(comment)) return SaveResult::BadComment;
  const std::filesystem::path file = std::filesystem::path(folder_.Dir) / ImgTemplateSlotFileName(n);
  try {
    textfile::WriteLines(file.string(), ImageTemplateLines(AsSettings(), comment));
  } catch (const std::exception& e) {
    if (failure != nullptr) *failure = e.what();
    return SaveResult::Failed;
  }
  titles_[n] = comment;
  // The slot just written is read back, as a click on its number does.
  if (selected_ != n) ChooseSlot(n);
  return SaveResult::Saved;
}

ImgSetValues ImgSetForm::Ok() const {
  ImgSetValues v = Values;
  ImgSetSettings& img = v.ImgSet;
  // Digits without a number, or fewer than 3, show 3.
  img.TxtValDspValYuko = static_cast<std::int16_t>(WholeValue(DigitsText, kMinImgDigits, kMaxImgDigits));
  for (std::string* size : {&img.txtDMax, &img.txtMMax, &img.TxtSFMax, &img.TxtLoadMax, &img.TxtSupMax,
                            &img.TxtMassMax, &img.TxtFlagMax, &img.TxtAcceMax, &img.TxtAxisGMax, &img.TxtAxisBMax,
                            &img.TxtNodePntDsp, &img.TxtVesDspMax}) {
    BoundReference(*size);
  }
  img.TxtZMAng = BoundAngle(img.TxtZMAng, 0);
  img.TxtZMoff = BoundAngle(img.TxtZMoff, -kMaxImgAngle);
  for (ColorTexts* c : {&img.TxtHiCol, &img.TxtVesDspCol, &img.TxtMassDspCol, &img.TxtFlagDspCol,
                        &img.TxtReForceDspCol, &img.TxtReMomentDspCol, &img.TxtDimLineDspCol, &img.TxtDimValDspCol,
                        &img.TxtLoadFDspCol, &img.TxtLoadMDspCol, &img.TxtLoadDDspCol, &img.TxtLoadTDDspCol,
                        &img.TxtMaxCellCol}) {
    BoundColour(*c);
  }
  // Choices an edited settings file put beyond their lists come back to
  // the nearest entry.
  const auto bound = [](std::int16_t& value, int lo, int hi) {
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
  img.OptUserSet = static_cast<std::int16_t>(selected_);
  return v;
}

bool MomentSignChanged(const ImgSetSettings& before, const ImgSetSettings& after) {
  return before.ChkMoYFlg != after.ChkMoYFlg || before.ChkMoZFlg != after.ChkMoZFlg;
}

}  // namespace frame
