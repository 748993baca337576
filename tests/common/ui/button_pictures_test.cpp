// A button takes its picture from a hidden picture box, which it names; a
// picture that says by itself that its command cannot run stands as drawn
// on the disabled button, any other is greyed as a disabled button's is.

#include "common/ui/button_pictures.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace ui {
namespace {

TEST(ButtonPictures, ADisabledButtonShowsThePictureAsDrawnOnlyWhenAsked) {
  QLabel available, unavailable;
  available.setObjectName("PicPreView");
  unavailable.setObjectName("PicPreViewX");
  available.setPixmap(PreviewPicture(true));
  unavailable.setPixmap(PreviewPicture(false));
  ASSERT_NE(available.pixmap().toImage(), unavailable.pixmap().toImage());

  QPushButton button;
  button.setEnabled(false);
  for (const bool asDrawn : {true, false}) {
    SCOPED_TRACE(asDrawn);
    for (const QLabel* picture : {&available, &unavailable}) {
      SetButtonPicture(&button, picture, asDrawn);
      EXPECT_EQ(button.property("picture").toString(), picture->objectName());
      const QImage drawn = picture->pixmap().toImage();
      EXPECT_EQ(button.icon().pixmap(16, QIcon::Normal).toImage(), drawn);
      EXPECT_EQ(button.icon().pixmap(16, QIcon::Disabled).toImage() == drawn, asDrawn);
    }
  }
}

}  // namespace
}  // namespace ui
