#pragma once
// Member labels: the element and material numbers beside each member.

#include <cstdint>

#include "frame/drawing/draw_context.h"

namespace frame {

// Check boxes of the main window that the member labels read besides
// DrawInputs.
struct MemberLabelBoxes {
  std::int16_t ChkShosaiImg = 0;  // 選択要素の強調表示: on the member view, label the viewed member only
  std::int16_t ChkZaiImg1 = 0;    // ﾄﾗｽ部材色分表示: element labels marked "T" (truss) or "B" (brace)
};

// The labels of every member shown by group and by the result page shown.
// DrawMemberLabels(ctx) takes both boxes from the pass's inputs.
void DrawMemberLabels(DrawContext& ctx, const MemberLabelBoxes& boxes);

}  // namespace frame
