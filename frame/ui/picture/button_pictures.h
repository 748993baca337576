#pragma once
// Pictures of the hidden picture boxes that the window's buttons take their
// images from. The design's bitmaps are not part of this system; these are
// drawn to the same purpose.

#include <QPixmap>

#include "common/ui/button_pictures.h"

namespace frame {

// PicAni(0..2): start, stop and pause of the animation; PicAni(3) the
// colour swatch of the material page.
QPixmap AnimationStartPicture();
QPixmap AnimationStopPicture();
QPixmap AnimationPausePicture();
QPixmap SwatchPicture();
// A colour swatch of the given red, green and blue with a single border.
QPixmap SwatchPicture(int red, int green, int blue);
// PicIcon(index): the icons and pointer pictures of the icon strip; 6 and
// 7 the preview button's, the suite's preview picture.
QPixmap IconPicture(int index);
// ImgCorner: the size grip below the picture.
QPixmap CornerPicture();

// Sets a button's picture from one of the hidden picture boxes (the
// suite's).
using ui::SetButtonPicture;

}  // namespace frame
