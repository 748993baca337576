// Any bytes as a template of the picture settings: a bitmap size template,
// read by its reader and chosen in the bitmap size dialog's form, or an
// image settings template, read by its reader and applied to the frame's
// settings; the values must stay within what the settings hold whatever the
// file says. The first byte chooses the kind, the slot and the form. A
// template that is refused reads as no template; any other exception, a
// hang, a sanitizer report or a value out of range is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/format/number_format.h"
#include "common/picture_settings/bmp_size_form.h"
#include "common/picture_settings/img_templates.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "frame/shell/bmp_templates.h"
#include "frame/view/image_template.h"
#include "fuzz/fuzz_files.h"

namespace {

using fuzzfiles::FreshFolder;
using fuzzfiles::WriteBytes;

void Require(bool holds) {
  if (!holds) std::abort();
}

void BitmapTemplate(std::string_view bytes, unsigned plan) {
  const picture_settings::BmpTemplateFormat& format = frame::FrameBmpTemplates();
  const std::string dir = FreshFolder("tpl");
  const int slot = static_cast<int>(plan % 11);
  const std::string path = dir + "/" + picture_settings::BmpTemplateFileName(format, slot);
  WriteBytes(path, bytes);
  if (const std::optional<picture_settings::BmpTemplate> t = picture_settings::ReadBmpTemplate(format, path)) {
    Require(t->Mode == 0 || t->Mode == 1);
    Require(!t->ImgCell.empty() && !t->ResCell.empty());
  }
  // The lines read straight: a refusal is a FileError with its place.
  try {
    textfile::LineSource in("slot", textfile::SplitLines(std::string(bytes)));
    picture_settings::ParseBmpTemplate(format, in);
  } catch (const textfile::FileError& e) {
    Require(e.Line() <= 1);
  }
  picture_settings::BmpSizeSettings current;
  current.OptUserSet = static_cast<std::int16_t>(slot);
  picture_settings::BmpSizeForm form(format, current, (plan & 16u) != 0, dir, false);
  form.ChooseSlot(slot);
  Require(form.Mode() == 0 || form.Mode() == 1);
  const picture_settings::BmpSizeForm::OkResult ok = form.Ok();
  if (ok.Answer) Require(picture_settings::BitmapPixelSize(ok.Answer->Size, 15, 15).has_value());
}

// A colour box's text as a template leaves it: a whole number 0..255.
void RequireComponent(const std::string& text) {
  Require(!text.empty() && format::WholeValue(text, -1, 256) >= 0 && format::WholeValue(text, -1, 256) <= 255);
}

void ImageTemplate(std::string_view bytes, unsigned plan) {
  const picture_settings::ImgTemplateFormat& format = frame::FrameImgTemplates();
  const std::string dir = FreshFolder("tpl");
  const std::string path = dir + "/" + picture_settings::ImgTemplateFileName(format, static_cast<int>(plan % 11));
  WriteBytes(path, bytes);
  const std::optional<picture_settings::ImgTemplate> t = picture_settings::ReadImgTemplate(format, path);
  // The lines read straight: a refusal is a FileError within the lines read.
  try {
    textfile::LineSource in("slot", textfile::SplitLines(std::string(bytes)));
    picture_settings::ParseImgTemplate(format, in);
  } catch (const textfile::FileError& e) {
    Require(e.Line() <= format.MaxLines);
  }
  if (!t) return;
  Require(t->LineCount() >= 2 && t->LineCount() <= format.MaxLines);
  frame::FrameSettings s;
  frame::ApplyImageTemplate(s, *t);
  const frame::ImgSetSettings& img = s.ImgSet;
  // The settings of the lines the template holds are within their ranges;
  // the others keep their defaults.
  if (t->Holds(9)) Require(img.ComboFontSize >= -6 && img.ComboFontSize <= 5);
  if (t->Holds(10)) Require(img.OptLineWide >= 1 && img.OptLineWide <= 3);
  if (t->Holds(111)) Require(img.TxtValDspValYuko >= 3 && img.TxtValDspValYuko <= 15);
  if (t->Holds(113)) Require(s.View.ViewFitPreset >= 0 && s.View.ViewFitPreset <= 11);
  if (t->Holds(42)) {
    for (const std::string& c : img.TxtHiCol) RequireComponent(c);
  }
  // A whole template written back reads as the settings it gave.
  if (t->LineCount() != frame::kImgTemplateLines) return;
  textfile::LineSource again("again", frame::ImageTemplateLines(s, t->Title()));
  frame::FrameSettings back;
  frame::ApplyImageTemplate(back, picture_settings::ParseImgTemplate(format, again));
  Require(back.ImgSet == s.ImgSet && back.View == s.View);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned plan = data[0];
  const std::string_view bytes = fuzzfiles::Bytes(data + 1, size - 1);
  if ((plan & 128u) != 0) {
    ImageTemplate(bytes, plan);
  } else {
    BitmapTemplate(bytes, plan);
  }
  return 0;
}
