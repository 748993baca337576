#pragma once
// The detail, frame-plane, per-material and quantity pages without their
// first line, in either form of PageLines: the tab-separated text opens
// them with the title line, the CSV file with its own header record.

#include "frame/tabtext/page_lines.h"

namespace frame {

void WriteMemberDetailPage(PageLines& p);
void WritePlaneDetailPage(PageLines& p);
// Checks the page's material number and the current pattern number before
// it writes anything: std::out_of_range with the reason otherwise.
void WriteMaterialPage(PageLines& p);
void WriteQuantityPage(PageLines& p);

}  // namespace frame
