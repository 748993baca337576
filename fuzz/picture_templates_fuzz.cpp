// Any bytes as a template of the picture settings: a bitmap size template,
// read by its reader and chosen in the bitmap size dialog's form, whose
// values must stay within what the settings hold whatever the file says.
// The first byte chooses the slot and the form. A template that is refused
// reads as no template; any other exception, a hang, a sanitizer report or
// a value out of range is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/picture_settings/bmp_size_form.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "frame/shell/bmp_templates.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned plan = data[0];
  BitmapTemplate(fuzzfiles::Bytes(data + 1, size - 1), plan);
  return 0;
}
