#pragma once
// A saved response result checked against the structure and conditions it
// carries: the calculation is run again, from the saved structure, node
// masses and conditions, by the program's own engine, over the first steps
// of the history (through the step after the external force ends, so that
// its length and shape are among them), and its report must be the saved
// one's, line by line. A result computed with another structure, another
// mass, another wave, load kind, damping or modulus does not give the same
// force, displacements, member forces or reactions.
//
// The tolerance comes from the digits the report holds: the run again is
// the same calculation (its steps are those of the whole run, bit for bit),
// so only what the file rounds to fifteen significant digits (the masses,
// the accelerations) moves its figures, by far less than a billionth of
// the largest figure of their kind in the steps compared.

#include <functional>
#include <string>
#include <vector>

#include "common/textfile/line_source.h"
#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/resp_files/resp_result_file.h"
#include "vibration/resp_results/resp_conditions.h"
#include "vibration/resp_results/resp_result_tables.h"

namespace vibration {

// The steps run again: at least kFirstSteps, through the step after the
// force's last mesh, rounded up to a power of two (so that the shorter run
// has the very time step of the whole one); all of them when that is the
// whole history.
inline constexpr int kFirstSteps = 8;

// Refuses the file (in: the whole file's source) when the saved report
// (reportLines, standing in the file where reportRuns say) is not what the
// saved structure (with the file's node masses) and conditions give: at
// the condition's line where the report names it (the damping, the
// external force), else at the report's line that does not agree, saying
// what it should be. templatePath: the file of the template the conditions
// name on a template page (empty when it is not at hand: the wave is then
// taken from the report's force lines, so that its shape goes unchecked
// and everything else is checked as on the fixed page).
void CheckHistoryOfTheRun(const textfile::LineSource& in, const RespConditions& conditions,
                          const std::vector<double>& addedMasses, const VibStructTables& structure,
                          const RespResultTables& saved, const std::vector<std::string>& reportLines,
                          const std::vector<textfile::LineRun>& reportRuns, const std::string& templatePath);

// Where the template a template page names is: its file, empty when the
// program's lists hold none of that name.
using TemplatePathOf = std::function<std::string(ForcePage page, const std::string& name)>;

// A saved result opened whole (OpenRespResult) and checked against its own
// structure and conditions (CheckHistoryOfTheRun): the one way the window
// opens a saved result, whichever way it comes in.
OpenedRespResult OpenCheckedRespResult(textfile::LineSource& in, const RespResultTables& previous,
                                       const TemplatePathOf& templates = {});

}  // namespace vibration
