#pragma once
// The member layer with the check boxes of the main window's pages that it
// reads, so that the window's state can be given to it as one value.

#include <cstdint>

#include "frame/drawing/draw_context.h"

namespace frame {

// Check boxes of the material and result pages that colour or highlight
// members (1 = on).
struct MemberSwitches {
  std::int16_t ChkZaiImg0 = 0;     // 使用部材強調表示: members of the current material
  std::int16_t ChkZaiImg1 = 0;     // ﾄﾗｽ部材色分表示: truss magenta, brace red, others black
  std::int16_t ChkZaiImg2 = 0;     // 部材別 色分表示: the colour of each member's material
  std::int16_t ChkShosaiImg = 0;   // 選択要素の強調表示: the member of the detail page
  std::int16_t ChkForceImg = 0;    // the member of the row selected in GridForce
  std::int16_t ChkForce3Img = 0;   // the member of the row selected in GridForce3
  std::int16_t ChkZaiBetuImg = 0;  // 選択材料の強調表示: members of the per-material page's material
};

// The switches as the document and the window's inputs hold them.
MemberSwitches MemberSwitchesOf(const DrawContext& ctx);

// Member lines in their colours, the highlighted members, the insertion
// point of a node insertion and the members in the plane of the grid-line
// copy or move. DrawMembers calls it with MemberSwitchesOf(ctx).
void DrawMemberLines(DrawContext& ctx, const MemberSwitches& sw);

}  // namespace frame
