/*
 * Supplies the frame's one template format, built on the first call and handed out by reference
 * from then on.
 */
#include "frame/shell/bmp_templates.h"

namespace frame {

const picture_settings::BmpTemplateFormat& FrameBmpTemplates() {
  static const picture_settings::BmpTemplateFormat format{
      "Tpl3dBmpSet",
      "ゼンク構造解析12 Bmp画像サイズ設定テンプレート",
      "ZENK3D12",
      {"ZENK3D10", "ZENK3D11", "ZENK3D12"},
      {"フレーム作成", "強度検討", "印刷", "", "", "", "", "", "", ""},
  };
  return format;
}

}  // namespace frame
