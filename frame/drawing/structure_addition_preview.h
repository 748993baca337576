#pragma once
// The picture of the structure about to be added: a fixed isometric
// parallel projection fitted to the picture, with the global axis mark,
// the members and their material numbers (with the offset they will get),
// the nodes, the supports the structure brings, the point and member loads
// of one pattern and a status line with the counts and the turn so far.

#include <string>

#include "frame/document/model_tables.h"
#include "platform/core/canvas.h"

namespace frame {

struct ImgSetSettings;

struct AddPreviewSettings {
  int AxisMarkPos = 1;  // 0 none, 1 lower right, 2 lower left, 3 upper left, 4 upper right
  bool ShowNodeNo = false;
  bool ShowNodePoint = false;
  bool ShowMatNo = true;
  int FontSizeIndex = 0;  // 12, 10, 8 points
  std::string SupSizeText = "5", AxisSizeText = "5", NodePointSizeText = "5", LoadSizeText = "5";
  bool ShowSupports = false;
  bool ShowLoads = false;
  int Pattern = 1;
  int MatOffset = 0;
  double RotSum = 0;
};

// Picture point of a model point: +x right and up, +y left and up, +z up.
struct PreviewPoint {
  double X = 0, Y = 0;
};
PreviewPoint AddPreviewProjection(double x, double y, double z);

// Share of the full load symbol for a value against the largest of its
// kind: 1 when there is no maximum, at least 0.1 for any non-zero value,
// signed as the value; 0 for 0.
double LoadArrowRatio(double value, double maximum);

// Clears the canvas and draws the structure, with the support symbols and
// load arrows of the model picture at the preview's projection and sizes;
// the image settings img decide the acceleration arrows, the mass colour
// of the node points and whether the column base stays below its node.
// Nothing but the white background when the structure has no nodes or they
// all project onto one point. False when a size gave an unusable picture
// scale (what was drawn until then stays): the caller warns.
// maxAccel: the largest |GX|, |GY|, |GZ| of the structure's patterns, which
// scales the acceleration arrows.
bool DrawAddPreview(platform::Canvas& canvas, const ImgSetSettings& img, const ModelTables& structure, double maxAccel,
                    const AddPreviewSettings& settings);

// The warning shown when the preview cannot be drawn.
inline constexpr char kAddPreviewScaleWarning[] =
    "イメージのスケール設定に異常がありました。座標の桁数が多い場合は単位を変更してください．";

}  // namespace frame
