/*
 * Turns the cells of a template file into the report settings in BeamOutTemplate, with the shared
 * report code doing the file access. At start-up TakeStartupTemplate checks the named template,
 * loads it into cells and applies those cells to the settings. LoadBeamTemplate and
 * ApplyBeamTemplate are separate steps, so cells can be read or saved without touching the
 * settings. Lines, fields and most setting arrays count from 1, so their tables carry an unused
 * entry 0.
 */
#include "beam/report/beam_template.h"

#include <array>
#include <utility>

#include "common/report/template_editor_boxes.h"

namespace beam {
namespace {

constexpr std::array<int, 9> kSectionLines{0, 2, 5, 8, 15, 22, 25, 28, 37};
constexpr std::array<int, 13> kWidthLines{0, 4, 7, 10, 12, 14, 17, 19, 21, 24, 27, 36, 40};
constexpr const char* kCheckTitle = "出力テンプレートファイルチェック";

std::int16_t Number(const BeamTemplateCells& cells, BeamTemplateCell c) {
  return BeamTemplateNumber(cells.Cell(c.Line, c.Field));
}
// A width, level or colour component, held to its editor's bounds.
std::int16_t NumberWithin(const BeamTemplateCells& cells, BeamTemplateCell c, int hi) {
  return report::TemplateCellWithin(cells.Cell(c.Line, c.Field), hi);
}

}  // namespace

report::OutTemplateFolder BeamOutTemplateFolder(const std::string& dir) {
  return {dir, kBeamTemplateExt, {"BOLK12", "BOLK11", "BOLK10"}, "はりの計算", 1, kBeamTemplateLines,
          kBeamTemplateFields};
}

int BeamSectionLine(int section) { return kSectionLines.at(static_cast<std::size_t>(section)); }
int BeamWidthLine(int table) { return kWidthLines.at(static_cast<std::size_t>(table)); }

std::int16_t BeamTemplateNumber(const std::string& cell) { return report::TemplateCellNumber(cell); }

std::optional<std::string> LoadBeamTemplate(const report::OutTemplateFolder& folder, const std::string& name,
                                            BeamTemplateCells& cells) {
  // Read into a local first, so a failed read leaves the caller's cells as they were.
  BeamTemplateCells read;
  if (std::optional<std::string> failure = report::LoadOutTemplateFile(folder, name, read)) return failure;
  cells = std::move(read);
  return std::nullopt;
}

void ApplyBeamTemplate(const BeamTemplateCells& cells, const std::string& file, const std::string& title,
                       BeamOutTemplate& tpl) {
  tpl.TemplateFile = file;
  tpl.Title = title;
  for (int i = 1; i <= 8; ++i) {
    const int line = BeamSectionLine(i);
    // Section 8 is shifted to index 9 because NotOutPut[8] holds the safety switch, read after the
    // loop from its own line. Its other two settings keep index 8.
    tpl.NotOutPut[static_cast<std::size_t>(i == 8 ? 9 : i)] = Number(cells, {line, 2});
    tpl.NotOutKomoku[static_cast<std::size_t>(i)] = Number(cells, {line, 4});
    tpl.Komoku[static_cast<std::size_t>(i)] = cells.Cell(line, 6);
  }
  tpl.NotOutPut[8] = Number(cells, kBeamSafetyOmitCell);
  tpl.NotOutPut[10] = Number(cells, kBeamRemarkLinesOmitCell);
  tpl.NotOutPut[11] = Number(cells, kBeamCommentOmitCell);
  tpl.OutMat = Number(cells, kBeamOutMatCell);
  for (int t = 1; t <= 12; ++t) {
    auto& widths = tpl.ColW[static_cast<std::size_t>(t)];
    for (int k = 1; k <= tpl.ColCount[static_cast<std::size_t>(t)]; ++k) {
      widths[static_cast<std::size_t>(k)] = NumberWithin(cells, {BeamWidthLine(t), k + 1}, report::kMaxColumnWidth);
    }
  }
  for (int i = 1; i <= 3; ++i) tpl.NotOutPut2[static_cast<std::size_t>(i)] = Number(cells, kBeamLargeSwitchCells[i]);
  for (int i = 1; i <= 2; ++i) {
    tpl.OutPutLevel[static_cast<std::size_t>(i)] = NumberWithin(cells, kBeamLevelCells[i], report::kMaxOutLevel);
    tpl.MaxMark[static_cast<std::size_t>(i)] = cells.Cell(kBeamMarkCells[i].Line, kBeamMarkCells[i].Field);
  }
  // Element 1 is the switch that turns the colour on and is read without an upper bound. Elements
  // 2 to 4 are the red, green and blue parts, taken from fields 4, 6 and 8.
  tpl.OutPutCol1[1] = Number(cells, {kBeamColour1Line, 2});
  tpl.OutPutCol2[1] = Number(cells, {kBeamColour2Line, 2});
  for (int i = 2; i <= 4; ++i) {
    tpl.OutPutCol1[static_cast<std::size_t>(i)] =
        NumberWithin(cells, {kBeamColour1Line, 2 * i}, report::kMaxColourComponent);
    tpl.OutPutCol2[static_cast<std::size_t>(i)] =
        NumberWithin(cells, {kBeamColour2Line, 2 * i}, report::kMaxColourComponent);
  }
}

std::optional<std::string> SaveBeamTemplate(const report::OutTemplateFolder& folder, const std::string& name,
                                            const BeamTemplateCells& cells) {
  return report::SaveOutTemplateFile(folder, name, cells);
}

StartupTemplateResult TakeStartupTemplate(const std::string& templateDir, BeamOutTemplate& tpl,
                                          BeamTemplateCells& cells) {
  const report::OutTemplateFolder folder = BeamOutTemplateFolder(templateDir);
  report::StartupOutTemplate checked = report::CheckStartupOutTemplate(folder, tpl.TemplateFile);
  StartupTemplateResult result{std::move(checked.Messages), checked.EndProgram};
  // Returns before anything is loaded, so settings and cells are untouched when the program is to
  // end.
  if (result.EndProgram) return result;
  if (std::optional<std::string> failure = LoadBeamTemplate(folder, checked.Name, cells)) {
    // The file passed the check but could not be read whole (too long, a
    // read error): the settings stay as they are, and the user is told.
    result.Messages.push_back(
        platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kCheckTitle, *failure));
    tpl.TemplateFile = checked.Name;
    return result;
  }
  ApplyBeamTemplate(cells, checked.Name, cells.Cell(kBeamTitleCell.Line, kBeamTitleCell.Field), tpl);
  return result;
}

}  // namespace beam
