#pragma once
// The bitmap size and spreadsheet paste dialog (BMP画像サイズ設定) of the
// frame: the suite's dialog on the frame's templates.

#include <optional>
#include <string>

#include "common/ui/picture_settings/bmp_size_dialog.h"
#include "frame/document/frame_settings.h"
#include "frame/shell/bmp_templates.h"

class QWidget;

namespace frame {

struct FrameDoc;

using picture_settings::BmpSizeAnswer;
using picture_settings::BmpSizeSet;

// Shows the dialog modally; none when it was cancelled or closed.
std::optional<BmpSizeAnswer> ShowBmpSizeSetDialog(const BmpSizeSettings& current, bool excelMode,
                                                   const std::string& templateDir, bool saveLocked,
                                                   QWidget* parent = nullptr);

// The dialog for the document's settings: on OK its values become the
// document's (the bitmap size and cells, and in the spreadsheet form
// whether the picture is pasted). True when confirmed. The spreadsheet
// output opens it with excelMode before pasting when the picture is to be
// pasted.
bool RunBmpSizeSet(FrameDoc& doc, bool excelMode, QWidget* parent);

}  // namespace frame
