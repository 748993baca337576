/*
 * Reads a load-pattern template into a complete PatternTemplate and copies it into the model's
 * pattern records. Text and file input share ReadPatternLines, so both yield the same rows.
 * Parsing ends before ApplyPatternTemplate gets the result, so a bad line cannot leave the
 * patterns half overwritten. Slot names and titles are left to the shared templates functions.
 */
#include "frame/input/pattern_templates.h"

#include <vector>

#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"
#include "common/textfile/file_error.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/files/model_files.h"

namespace frame {
namespace {

constexpr std::size_t kTemplateLines = 2 + kMaxLoadPatterns;

}  // namespace

std::string PatternTemplateFileName(int slot) { return TemplateSlotFileName("Tpl3dLoadPt", slot); }

std::optional<std::string> PatternTemplateTitle(const std::string& path) { return templates::TemplateTitle(path); }

std::array<PatternTemplateSlot, kPatternTemplateSlots> ListPatternTemplates(const std::string& folder) {
  return templates::ListTemplateSlots(folder, "Tpl3dLoadPt");
}

namespace {

PatternTemplate ReadPatternLines(textfile::LineSource& in) {
  const std::string kind = "荷重パターン名称テンプレート";
  PatternTemplate tpl;
  tpl.Title = ReadTemplateTitleLine(in, kind);
  // Read only to step past it; without this call the captions would become pattern 1 and every row
  // would shift by one.
  NextTemplateLine(in, kTemplateLines, kind);  // the captions
  for (PatternTemplateRow& row : tpl.Rows) {
    const text::SplitFields f = text::SplitToArray(NextTemplateLine(in, kTemplateLines, kind), ",");
    // Rows are filled by position, not by the number in f[0], so swapping two lines of the file
    // swaps their patterns.
    row.Name = f[2];
    row.Comments = {f[3], f[4], f[5]};
    row.GX = in.LeadingNumberOf(f[6], 6);
    row.GY = in.LeadingNumberOf(f[7], 7);
    row.GZ = in.LeadingNumberOf(f[8], 8);
    // The word may stand anywhere in the field. A blank or unknown class therefore counts as
    // short-term, and a blank or unknown basis as true length.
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
    // Records are numbered from 1 and Rows from 0: pattern 50 takes Rows[49].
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
