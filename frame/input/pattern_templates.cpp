#include "frame/input/pattern_templates.h"

#include <filesystem>
#include <vector>

#include "common/basic/number_text.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"
#include "common/textfile/file_error.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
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
    textfile::LineSource in = textfile::LineSource::Open(path);
    if (in.Eof()) return std::nullopt;
    const text::SplitFields f = text::SplitToArray(in.Next(), ",");
    if (f[1] != kTitleField) return std::nullopt;
    return f[2];
  } catch (const textfile::FileError&) {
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

std::string ReadTemplateTitleLine(textfile::LineSource& in, const std::string& kind) {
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

namespace {

PatternTemplate ReadPatternLines(textfile::LineSource& in) {
  const std::string kind = "荷重パターン名称テンプレート";
  PatternTemplate tpl;
  tpl.Title = ReadTemplateTitleLine(in, kind);
  NextTemplateLine(in, kTemplateLines, kind);  // the captions
  for (PatternTemplateRow& row : tpl.Rows) {
    const text::SplitFields f = text::SplitToArray(NextTemplateLine(in, kTemplateLines, kind), ",");
    row.Name = f[2];
    row.Comments = {f[3], f[4], f[5]};
    row.GX = in.LeadingNumberOf(f[6], 6);
    row.GY = in.LeadingNumberOf(f[7], 7);
    row.GZ = in.LeadingNumberOf(f[8], 8);
    row.SafetyClass = f[9].find("長期") != std::string::npos ? 0 : 1;
    row.InclinedBasis = f[10].find("投影") != std::string::npos ? 0 : 1;
  }
  return tpl;
}

}  // namespace

PatternTemplate ParsePatternTemplate(const std::string& text) {
  try {
    textfile::LineSource in("", textfile::SplitLines(text));
    return ReadPatternLines(in);
  } catch (const textfile::FileError& e) {
    throw PatternTemplateError(e);
  }
}

PatternTemplate ReadPatternTemplate(const std::string& path) {
  return ReadTemplateFile<PatternTemplateError>(path, ReadPatternLines);
}

void ApplyPatternTemplate(FrameModel& model, FrameSession& session, const PatternTemplate& tpl) {
  AddUndoSnapshot(model, session);
  ModelTables& m = model.Model;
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
  ClrCalcFlag(model, 0);
  session.ResultShown = false;
  session.DataChanged = true;
}

}  // namespace frame
