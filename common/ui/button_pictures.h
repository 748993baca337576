#pragma once
// The pictures the programs' buttons take from hidden picture boxes, where
// two programs show the same one. The design's bitmaps are not part of this
// system; these are drawn to the same purpose.

#include <QPixmap>

class QAbstractButton;
class QLabel;

namespace ui {

// The preview button's picture: a sheet of the report under a magnifier;
// crossed out, in grey, while there is no report to preview.
QPixmap PreviewPicture(bool available);

// Sets a button's picture from one of the hidden picture boxes; the
// button's "picture" property names the box. With asDrawnWhenDisabled a
// disabled button shows the picture as drawn rather than greyed, for a
// picture that says by itself that the command cannot run.
void SetButtonPicture(QAbstractButton* button, const QLabel* picture, bool asDrawnWhenDisabled = false);

}  // namespace ui
