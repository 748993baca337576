#pragma once
// The CAD and DXF output dialog (CAD・DXF出力設定) without its window: the
// program list with its choice, the scale box and the twelve layer rows.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/shell/settings_values.h"
#include "platform/core/message_box.h"

namespace frame {

// The drawing items of the layer rows, in row order.
inline constexpr std::array<const char*, kLayerItems> kLayerItemCaptions{
    "節点", "支持図形", "構造要素", "集中荷重", "分布荷重", "変位図",
    "モーメント図", "せん断力図", "節点番号", "要素番号", "材料番号", "座標軸"};

class LaySetForm {
 public:
  explicit LaySetForm(const LaySetValues& current);

  // "使用しない" and the programs of the list.
  const std::vector<std::string>& CadItems() const { return items_; }
  // The entry selected at opening; -1 when the stored choice names no
  // program of the list.
  int CadSelection() const { return selection_; }
  bool CadChoiceEnabled() const { return !damaged_; }

  std::string ScaleText;
  std::array<std::string, kLayerItems> LayerTexts, ColourTexts;

  // OK: the values as typed; a scale without a number stores 0, and a
  // selection outside the list means no program. A colour number must be
  // empty (no colour) or a whole number 0 to 256, the numbers a DXF colour
  // takes: the first row that holds anything else is refused with its
  // message, and nothing is taken.
  struct OkResult {
    std::optional<LaySetValues> Answer;
    int RefusedRow = -1;
    platform::MsgShown Refused;
  };
  OkResult Ok(int cadSelection) const;

 private:
  std::vector<std::string> items_;
  int selection_ = 0;
  bool damaged_ = false;
  LaySetValues current_;
};

}  // namespace frame
