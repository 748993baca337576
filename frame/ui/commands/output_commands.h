#pragma once
// The outputs: printing, preview, files of every format, the spreadsheet
// paste buttons beside the tables and the output template they follow. The
// reports and exports fill these handlers.

namespace platform {
class FormKit;
}  // namespace platform

namespace frame {

struct FrameDoc;

class OutputCommands {
 public:
  OutputCommands(platform::FormKit& kit, FrameDoc& doc) : kit_(kit), doc_(doc) {}
  virtual ~OutputCommands() = default;

  // The print settings.
  virtual void BtnPrintConfig_Click();
  // The preview of the page shown.
  virtual void BtnPreView_Click();
  // Outputs 0 print, 1 PDF, 2 bitmap, 3 CSV, 4 HTML, 5 DXF, 6 CAD drawing,
  // 7 clipboard copy, 8 spreadsheet.
  virtual void BtnOutPut_Click(int Index);
  // The table beside the button pasted into the spreadsheet.
  virtual void BtnCopyExcel_Click(int Index);
  // The output template read at start-up or after a change of units,
  // applied to the outputs.
  virtual void ApplyOutTemplate();

 protected:
  platform::FormKit& kit_;
  FrameDoc& doc_;
};

}  // namespace frame
