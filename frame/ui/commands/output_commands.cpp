#include "frame/ui/commands/output_commands.h"

namespace frame {

void OutputCommands::BtnPrintConfig_Click() {}   // reports
void OutputCommands::BtnPreView_Click() {}       // reports
void OutputCommands::BtnOutPut_Click(int) {}     // reports and exports
void OutputCommands::BtnCopyExcel_Click(int) {}  // spreadsheet exports
void OutputCommands::ApplyOutTemplate() {}       // reports

}  // namespace frame
