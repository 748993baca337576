#include "common/templates/template_slots.h"

#include <filesystem>

#include "common/text/split_fields.h"

namespace templates {

namespace {

constexpr const char* kTitleField = "テンプレート名称＝";

}  // namespace

std::string TemplateSlotFileName(std::string_view stem, int slot) {
  std::string name(stem);
  if (slot < 10) name += '0';
  name += std::to_string(slot);
  name += ".csv";
  return name;
}

std::optional<std::string> TemplateTitle(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  try {
    textfile::LineSource in = textfile::LineSource::Open(path);
    if (in.Eof()) return std::nullopt;
    const text::SplitFields f = text::SplitToArray(in.Next(), ",");
    if (f[1] != kTitleField) return std::nullopt;
    return f[2];
  } catch (const textfile::FileError&) {
    return std::nullopt;
  }
}

std::array<TemplateSlot, kTemplateSlots> ListTemplateSlots(const std::string& folder, std::string_view stem) {
  std::array<TemplateSlot, kTemplateSlots> listed;
  for (int t = 1; t <= kTemplateSlots; ++t) {
    const std::string name = TemplateSlotFileName(stem, t);
    // A template whose title is empty still gets its file name here, but its Readable() is false.
    if (std::optional<std::string> title = TemplateTitle(folder + "/" + name)) {
      listed[static_cast<std::size_t>(t - 1)] = {name, *title};
    }
  }
  return listed;
}

std::string ReadTemplateTitleLine(textfile::LineSource& in, const std::string& kind) {
  // An empty file is split as an empty string, so it fails the field test below.
  const text::SplitFields f = text::SplitToArray(in.Eof() ? std::string() : in.Next(), ",");
  if (f[1] != kTitleField) throw textfile::FileError(in.Label(), 1, kind + "ではありません。");
  return f[2];
}

const std::string& NextTemplateLine(textfile::LineSource& in, std::size_t needed, const std::string& kind) {
  if (in.Eof()) {
    throw textfile::FileError(in.Label(), in.LineNo() + 1,
                              kind + "の行数が足りません（" + std::to_string(in.LineNo()) + "行、必要な行数は" +
                                  std::to_string(needed) + "行）。");
  }
  return in.Next();
}

}  // namespace templates
