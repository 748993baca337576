#include "common/templates/material_templates.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "common/basic/number_text.h"
#include "common/text/field_text.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"
#include "platform/core/message_text.h"

namespace templates {
namespace {

constexpr const char* kTitleField = "テンプレート名称＝";
constexpr std::size_t kTemplateLines = 2 + kTemplateMaterials;

std::string SlotNumber(int index) { return std::to_string(index + 1); }

}  // namespace

bool MaterialTemplateSlot::Empty() const { return Comment == kEmptyTemplateTitle; }

std::string MaterialTemplateFileName(std::string_view stem, int slot) { return TemplateSlotFileName(stem, slot); }

std::array<MaterialTemplateSlot, kMaterialTemplateSlots> ListMaterialTemplates(const std::string& folder,
                                                                               std::string_view stem) {
  const std::array<TemplateSlot, kTemplateSlots> found = ListTemplateSlots(folder, stem);
  std::array<MaterialTemplateSlot, kMaterialTemplateSlots> listed;
  for (std::size_t n = 0; n < listed.size(); ++n) listed[n] = {found[n].FileName, found[n].Title};
  return listed;
}

std::int16_t ColourComponent(double value) {
  if (!(value > 0)) return 0;
  if (value >= 255) return 255;
  return basic::CInt(value);
}

namespace {

MaterialNameColours ReadMaterialLines(textfile::LineSource& in) {
  const std::string kind = "材料名称・部材色テンプレート";
  ReadTemplateTitleLine(in, kind);
  NextTemplateLine(in, kTemplateLines, kind);  // the captions
  MaterialNameColours values;
  for (MaterialNameColour& value : values) {
    const text::SplitFields f = text::SplitToArray(NextTemplateLine(in, kTemplateLines, kind), ",");
    value.Name = f[2];
    for (int c = 0; c < 3; ++c) value.Rgb[static_cast<std::size_t>(c)] = ColourComponent(basic::ValOrZero(f[3 + c]));
  }
  return values;
}

}  // namespace

MaterialNameColours ParseMaterialTemplate(const std::string& text) {
  try {
    textfile::LineSource in("", textfile::SplitLines(text));
    return ReadMaterialLines(in);
  } catch (const textfile::FileError& e) {
    throw MaterialTemplateError(e);
  }
}

MaterialNameColours ReadMaterialTemplate(const std::string& path) {
  return ReadTemplateFile<MaterialTemplateError>(path, ReadMaterialLines);
}

std::optional<std::string> MaterialTemplateRefusal(const std::string& comment, const MaterialNameColours& values) {
  const auto unkept = [](const std::string& text) { return !text::KeptAsOneField(text); };
  const char* why = "にカンマ、改行、タブまたはShift-JISにない文字があるため保存できません．";
  if (unkept(comment)) return std::string("テンプレートコメント") + why;
  for (std::size_t m = 0; m < values.size(); ++m) {
    if (unkept(values[m].Name)) return "材料番号" + std::to_string(m + 1) + "の材料名称" + why;
  }
  return std::nullopt;
}

std::string FormatMaterialTemplate(const std::string& comment, const MaterialNameColours& values) {
  std::vector<std::string> lines;
  lines.reserve(kTemplateLines);
  lines.push_back(std::string(kTitleField) + "," + comment + ",部材色,,");
  lines.push_back("材料No,材料名称,R,G,B");
  for (std::size_t m = 0; m < values.size(); ++m) {
    const MaterialNameColour& v = values[m];
    lines.push_back(std::to_string(m + 1) + "," + v.Name + "," + std::to_string(v.Rgb[0]) + "," +
                    std::to_string(v.Rgb[1]) + "," + std::to_string(v.Rgb[2]));
  }
  return textfile::JoinLines(lines);
}

void WriteMaterialTemplate(const std::string& path, const std::string& comment, const MaterialNameColours& values) {
  if (std::optional<std::string> refusal = MaterialTemplateRefusal(comment, values)) {
    throw MaterialTemplateError(*refusal);
  }
  try {
    textfile::WriteTextFile(path, FormatMaterialTemplate(comment, values));
  } catch (const std::exception& e) {
    throw MaterialTemplateError(path + " に保存できません。\n" + platform::MessageText(e));
  }
}

std::optional<std::string> MaterialConfirmRefusal(MaterialConfirm kind, const MaterialNameColours& values) {
  if (kind == MaterialConfirm::ColoursOnly) return std::nullopt;
  const bool named = std::any_of(values.begin(), values.end(), [](const MaterialNameColour& v) { return !v.Name.empty(); });
  if (named) return std::nullopt;
  return "材料名称が設定されていません．";
}

std::string MaterialConfirmQuestion(MaterialConfirm kind) {
  switch (kind) {
    case MaterialConfirm::All:
      return "材料名称と部材色を反映します。よろしいですか？";
    case MaterialConfirm::NamesOnly:
      return "材料名称のみ反映します。よろしいですか？";
    case MaterialConfirm::ColoursOnly:
      break;
  }
  return "部材色のみ反映します。よろしいですか？";
}

MaterialNameColourForm::MaterialNameColourForm(const MaterialNameColours& values, std::string templateFolder,
                                               std::string stem, bool templatesLocked)
    : values_(values),
      folder_(std::move(templateFolder)),
      stem_(std::move(stem)),
      locked_(templatesLocked),
      slots_(ListMaterialTemplates(folder_, stem_)) {
  ShowPage(0);
}

void MaterialNameColourForm::ShowPage(int page) {
  page_ = std::clamp(page, 0, kMaterialPages - 1);
  for (int i = 0; i < kMaterialsPerPage; ++i) {
    for (std::int16_t& c : Row(i).Rgb) c = ColourComponent(c);
  }
}

bool MaterialNameColourForm::SetName(int row, const std::string& text) {
  if (text::HasFieldSeparator(text)) return false;
  Row(row).Name = text;
  return true;
}

std::optional<std::string> MaterialNameColourForm::SetComponent(int row, int component, const std::string& text) {
  const double value = basic::ValOrZero(text);
  Row(row).Rgb[static_cast<std::size_t>(component)] = ColourComponent(value);
  if (value > 255) return std::string("255");
  return std::nullopt;
}

void MaterialNameColourForm::SetColour(int row, const std::array<std::int16_t, 3>& rgb) {
  for (std::size_t c = 0; c < 3; ++c) Row(row).Rgb[c] = ColourComponent(rgb[c]);
}

bool MaterialNameColourForm::LoadTemplate(int index) {
  const MaterialTemplateSlot& slot = Slot(index);
  if (!slot.Usable() || slot.Empty()) return false;
  const std::string path = folder_ + "/" + slot.FileName;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  values_ = ReadMaterialTemplate(path);
  ShowPage(0);
  return true;
}

std::optional<std::string> MaterialNameColourForm::SaveRefusal(const std::string& comment) const {
  if (comment.empty() || comment.find(kEmptyTemplateTitle) != std::string::npos) {
    return std::string("テンプレートコメントを入力してください.空欄や「空ファイル」の文字があると保存できません．");
  }
  if (locked_) return std::string("テンプレートの変更が禁止されているため保存できません．");
  return std::nullopt;
}

std::string MaterialNameColourForm::SaveQuestion(int index, const std::string& comment) {
  return "現設定をNo" + SlotNumber(index) + "(タイトル：" + comment + "）に保存します。よろしいですか？";
}

void MaterialNameColourForm::SaveTemplate(int index, const std::string& comment) {
  if (std::optional<std::string> refusal = SaveRefusal(comment)) throw MaterialTemplateError(*refusal);
  const std::string name = MaterialTemplateFileName(stem_, index + 1);
  const std::string path = folder_ + "/" + name;
  std::error_code ec;
  // A file of that name that is not a template is someone else's: it stays.
  if (std::filesystem::exists(path, ec) && !TemplateTitle(path)) {
    throw MaterialTemplateError(name + " はテンプレートファイルではないため上書きできません．");
  }
  WriteMaterialTemplate(path, comment, values_);
  slots_[static_cast<std::size_t>(index)] = {name, comment};
}

}  // namespace templates
