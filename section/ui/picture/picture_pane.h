#pragma once
// The picture part of the section window: Pic1 and the view buttons above
// it ("全表示", "前画面", the real-time or click button and the pan and zoom
// options). The pointer over the picture goes to the editor's tracking, the
// buttons to its clicks; what they find and do is the editor's, what the
// window shows of it (the prompt, the coordinate boxes, the preview of the
// element being made, the redraw) is this part's.

#include <QRect>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "section/document/section_doc.h"
#include "section/drawing/shape_picture.h"
#include "section/editor/edit_steps.h"
#include "section/editor/element_generation.h"
#include "section/editor/pointer_tracking.h"

class QPushButton;
class QRadioButton;
class QLabel;

namespace platform {
class FormKit;
class PictureBox;
}  // namespace platform

namespace section {

// What the picture asks of the window.
class PicturePaneHost {
 public:
  // The page of Tab1 shown, whose picture Pic1 shows.
  virtual PicturePage Page() = 0;
  // The mouse changed the outline, its dimensions or the snap base point:
  // the snap points, the picture, undo and the results follow.
  virtual void AfterEdit() = 0;
  // The typed-coordinate boxes of the shape page, which the pointer fills
  // while it picks.
  virtual TypedCoordinates TypedBoxes() = 0;
  virtual void ShowTypedBoxes(const TypedCoordinates& boxes) = 0;
  virtual bool SnapDotsShown() = 0;
  // The snap boxes show the edit state's base point and pitch.
  virtual void ShowSnap() = 0;
  // The window's side of the mode switch to the group named ("ImgMode" the
  // picture's pan or zoom; "ALL" none, when the picture ended the mode):
  // the options of every other group off, the grid and mesh edits
  // released, the keyboard to the picture.
  virtual void ShowEditMode(std::string_view kept) = 0;

 protected:
  ~PicturePaneHost() = default;
};

class PicturePane {
 public:
  PicturePane(platform::FormKit& kit, SectionDoc& doc, const EditorSteps& steps, PicturePaneHost& host);

  platform::PictureBox* Pic1 = nullptr;
  QPushButton* BtnZMClr = nullptr;
  QPushButton* BtnZMBak = nullptr;
  QPushButton* BtnZMMode = nullptr;
  std::array<QRadioButton*, 2> OptImgMode{};
  QLabel* LblPrompt = nullptr;

  // The picture's mouse, in the section plane's mm; button 1 left, 2 right,
  // 4 middle (0 none while moving).
  void Pic1_MouseDown(int button, double x, double y);
  void Pic1_MouseMove(int button, double x, double y);
  void Pic1_MouseUp(int button, double x, double y);
  void Pic1_KeyEscape();
  // One wheel step at the last pointer place; in: towards a closer view.
  void Wheel(bool zoomIn);

  void BtnZMClr_Click();
  void BtnZMBak_Click();
  void BtnZMMode_Click();
  void OptImgMode_Click(int index);

  // The picture drawn anew for the page shown.
  void Redraw();
  // Where the contour picture's title stands, in pixels of Pic1, while the
  // picture shows it.
  std::optional<QRect> TitleRect() const;
  // The previous-view button follows the history.
  void ShowZoomBack();

  // What the last pointer move found (for the click that follows).
  const TrackOutcome& LastTrack() const { return track_; }
  // The prompt line under the picture.
  void ShowPrompt(const std::string& text);
  // Every picture-mode option off, without running its handler.
  void ClearPictureModes();

 private:
  void DrawPreview(double x, double y);
  void ShowClick(const ClickOutcome& outcome);

  SectionDoc& doc_;
  const EditorSteps& steps_;
  PicturePaneHost& host_;
  TrackOutcome track_;
  double lastX_ = 0, lastY_ = 0;
  bool pointerOver_ = false;
};

}  // namespace section
