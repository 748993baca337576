#include "frame/input/pattern_templates.h"

#include <filesystem>
#include <vector>

#include "common/basic/number_text.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"

namespace frame {
namespace {

constexpr const char* kTitleField = "テンプレート名称＝";
constexpr std::size_t kTemplateLines = 2 + kMaxLoadPatterns;

}  // namespace

std::string PatternTemplateFileName(int slot) { return TemplateSlotFileName("Tpl3dLoadPt", slot); }

std::string TemplateSlotFileName(std::string_view stem, int slot) {
  std::string name(stem);
  if (slot < 10) name += '0';
  name += std::to_string(slot);
  name += ".csv";
  return name;
}

std::optional<std::string> PatternTemplateTitle(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  try {
    const std::vector<std::string> lines = textfile::ReadLines(path);
    if (lines.empty()) return std::nullopt;
    const text::SplitFields f = text::SplitToArray(lines.front(), ",");
    if (f[1] != kTitleField) return std::nullopt;
    return f[2];
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::array<PatternTemplateSlot, kPatternTemplateSlots> ListPatternTemplates(const std::string& folder) {
  std::array<PatternTemplateSlot, kPatternTemplateSlots> listed;
  for (int t = 1; t <= kPatternTemplateSlots; ++t) {
    const std::string name = PatternTemplateFileName(t);
    if (std::optional<std::string> title = PatternTemplateTitle(folder + "/" + name)) {
      listed[static_cast<std::size_t>(t - 1)] = {name, *title};
    }
  }
  return listed;
}

std::optional<std::string> TemplateLinesRefusal(const std::vector<std::string>& lines, std::size_t needed,
                                                const std::string& kind) {
  if (lines.empty() || text::SplitToArray(lines.front(), ",")[1] != kTitleField) return kind + "ではありません。";
  if (lines.size() >= needed) return std::nullopt;
  return kind + "の行数が足りません（" + std::to_string(lines.size()) + "行、必要な行数は" + std::to_string(needed) +
         "行）。";
}

PatternTemplate ParsePatternTemplate(const std::string& text) {
  const std::vector<std::string> lines = textfile::SplitLines(text);
  if (std::optional<std::string> refusal = TemplateLinesRefusal(lines, kTemplateLines, "荷重パターン名称テンプレート")) {
    throw PatternTemplateError(*refusal);
  }
  PatternTemplate tpl;
  tpl.Title = text::SplitToArray(lines.front(), ",")[2];
  for (std::size_t p = 0; p < tpl.Rows.size(); ++p) {
    const text::SplitFields f = text::SplitToArray(lines[2 + p], ",");
    PatternTemplateRow& row = tpl.Rows[p];
    row.Name = f[2];
    row.Comments = {f[3], f[4], f[5]};
    row.GX = basic::Val(f[6]);
    row.GY = basic::Val(f[7]);
    row.GZ = basic::Val(f[8]);
    row.SafetyClass = f[9].find("長期") != std::string::npos ? 0 : 1;
    row.InclinedBasis = f[10].find("投影") != std::string::npos ? 0 : 1;
  }
  return tpl;
}

PatternTemplate ReadPatternTemplate(const std::string& path) {
  return ParsePatternTemplate(ReadTemplateText<PatternTemplateError>(path));
}

void ApplyPatternTemplate(FrameDoc& doc, const PatternTemplate& tpl) {
  AddUndoSnapshot(doc);
  ModelTables& m = doc.Model;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    const PatternTemplateRow& row = tpl.Rows[static_cast<std::size_t>(p - 1)];
    LoadPatternRecord& r = m.Patterns.Rec[p];
    r.Name = row.Name;
    r.Comments = row.Comments;
    r.GX = row.GX;
    r.GY = row.GY;
    r.GZ = row.GZ;
    r.SafetyClass = row.SafetyClass;
    r.InclinedBasis = row.InclinedBasis;
  }
  const int c = m.Patterns.Current;
  if (c < 1 || c > kMaxLoadPatterns) return;
  m.PLoadWork.InclinedBasis = m.Patterns.Rec[c].InclinedBasis;
  ClrCalcFlag(doc, 0);
  doc.ResultShown = false;
  doc.DataChanged = true;
}

}  // namespace frame
