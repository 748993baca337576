#pragma once
// The detail, frame-plane, per-material and quantity pages without their
// first line, in either form of PageLines: the tab-separated text opens
// them with the title line, the CSV file with its own header record.
//
// Where the CSV file's layout differs from the page text: the per-material
// page names the material as the page's list shows it ("表示材料No"),
// writes the material's and the pattern's numbers unquoted and lists every
// member in the shear table; the frame-plane page writes its reference
// record with five fields, lists the reactions of the supported nodes and
// of any node that shows one (as the main page's CSV does), applies the
// template's displacement filter and leaves the joint block out.

#include "frame/tabtext/page_lines.h"

namespace frame {

void WriteMemberDetailPage(PageLines& p);
void WritePlaneDetailPage(PageLines& p);
// Checks the page's material number and the current pattern number before
// it writes anything: std::out_of_range with the reason otherwise.
void WriteMaterialPage(PageLines& p);
void WriteQuantityPage(PageLines& p);

}  // namespace frame
