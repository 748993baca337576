#pragma once
// The CAD and DXF output dialog (CAD・DXF出力設定) without its window: the
// program list with its choice, the scale box and one layer row per drawing
// item of the program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/picture_settings/layer_settings.h"
#include "platform/core/message_box.h"

namespace picture_settings {

// What the dialog edits: the layers and the symbol scale, and the choice of
// CAD program from the list of the work folder.
struct LaySetValues {
  LayerRows Layers;
  std::vector<std::string> CadNames;  // the programs of the list, index 1 first
  std::int16_t CadIndex = 0;          // chosen program, 0 none, -1 nothing selected
  bool ListDamaged = false;           // the list cannot be rewritten, so no choice is offered
  bool operator==(const LaySetValues&) const = default;
};

class LaySetForm {
 public:
  // itemCaptions: the program's drawing items, one per layer row.
  LaySetForm(const LaySetValues& current, std::vector<std::string> itemCaptions);

  // "使用しない" and the programs of the list.
  const std::vector<std::string>& CadItems() const { return items_; }
  // The entry selected at opening; -1 when the stored choice names no
  // program of the list.
  int CadSelection() const { return selection_; }
  bool CadChoiceEnabled() const { return !damaged_; }
  const std::vector<std::string>& ItemCaptions() const { return captions_; }

  std::string ScaleText;
  std::vector<std::string> LayerTexts, ColourTexts;  // one per item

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
  std::vector<std::string> captions_;
  std::vector<std::string> items_;
  int selection_ = 0;
  bool damaged_ = false;
  LaySetValues current_;
};

}  // namespace picture_settings
