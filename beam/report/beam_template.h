#pragma once
// The beam program's output templates ("*.ZSB" in the template folder):
// which cell of the 41-line file holds which setting, the template read
// into the cells, the cells applied to the settings and written back, and
// the check of the template at start-up. A file holds 41 lines of 13
// comma-separated cells without quoting; a line is read as 15 fields.

#include <optional>
#include <string>
#include <vector>

#include "beam/document/beam_out_template.h"
#include "common/report/out_template_file.h"
#include "platform/core/message_box.h"

namespace beam {

inline constexpr char kBeamTemplateExt[] = "ZSB";
inline constexpr int kBeamTemplateLines = 41;   // lines a saved file has
inline constexpr int kBeamTemplateFields = 13;  // cells a saved line has

// The beam's templates in the folder dir: extension "ZSB", tags "BOLK12",
// "BOLK11" and "BOLK10" in field 4 of line 1, 41 lines of 13 cells written.
report::OutTemplateFolder BeamOutTemplateFolder(const std::string& dir);

// Where a setting stands in the file.
struct BeamTemplateCell {
  int Line = 0;
  int Field = 0;
};
// Line 1: the title, the tag and the two comment lines (the comments live
// only in the file and the cells).
inline constexpr BeamTemplateCell kBeamTitleCell{1, 2};
inline constexpr BeamTemplateCell kBeamTagCell{1, 4};
inline constexpr BeamTemplateCell kBeamCommentCells[2]{{1, 6}, {1, 7}};

// The line of the switches and heading of section i (1..8): NotOutPut in
// field 2 (section 8's is NotOutPut(9)), NotOutKomoku in field 4, Komoku
// in field 6.
int BeamSectionLine(int section);
// The line of the column widths of report table t (1..12): column k in
// field k + 1.
int BeamWidthLine(int table);
// The cells of the other settings.
inline constexpr BeamTemplateCell kBeamOutMatCell{8, 8};
inline constexpr BeamTemplateCell kBeamSafetyOmitCell{29, 2};      // NotOutPut(8)
inline constexpr BeamTemplateCell kBeamRemarkLinesOmitCell{38, 2};  // NotOutPut(10)
inline constexpr BeamTemplateCell kBeamCommentOmitCell{41, 2};      // NotOutPut(11)
// NotOutPut2(1..3) and OutPutLevel(1..2), MaxMark(1..2).
inline constexpr BeamTemplateCell kBeamLargeSwitchCells[4]{{0, 0}, {30, 2}, {31, 2}, {32, 2}};
inline constexpr BeamTemplateCell kBeamLevelCells[3]{{0, 0}, {30, 4}, {31, 4}};
inline constexpr BeamTemplateCell kBeamMarkCells[3]{{0, 0}, {31, 7}, {32, 4}};
// OutPutCol1(1..4) and OutPutCol2(1..4): fields 2, 4, 6, 8 of these lines.
inline constexpr int kBeamColour1Line = 33;
inline constexpr int kBeamColour2Line = 34;

// The number a cell holds as a 16-bit whole number: the decimal number at
// its start rounded with halves to even; 0 for none or one beyond 16 bits.
std::int16_t BeamTemplateNumber(const std::string& cell);

// Reads the template `name` of the folder into the cells, which are
// emptied first, so that no line of a longer template read before stays
// behind. A file that cannot be read, belongs to another program or has
// more lines than the cells hold changes nothing; the message says why.
std::optional<std::string> LoadBeamTemplate(const report::OutTemplateFolder& folder, const std::string& name,
                                            BeamTemplateCells& cells);
// Sets the template's file name and title, then every other setting but
// ColCount from the cells.
void ApplyBeamTemplate(const BeamTemplateCells& cells, const std::string& file, const std::string& title,
                       BeamOutTemplate& tpl);
// Writes lines 1 to 41, 13 cells a line, as the template `name` of the
// folder, whole or not at all. A cell holding a comma or a line break is
// refused (the file has no quoting), as is a name that is not bare; the
// message says why nothing was written.
std::optional<std::string> SaveBeamTemplate(const report::OutTemplateFolder& folder, const std::string& name,
                                            const BeamTemplateCells& cells);

// The output template at start-up: the template named in the settings
// file is checked (another program's or an unreadable template gives a
// warning and "Default.ZSB"; a missing one ends the program), then read
// and applied with the title of its first line.
struct StartupTemplateResult {
  std::vector<platform::MsgShown> Messages;
  bool EndProgram = false;
};
StartupTemplateResult TakeStartupTemplate(const std::string& templateDir, BeamOutTemplate& tpl,
                                          BeamTemplateCells& cells);

}  // namespace beam
