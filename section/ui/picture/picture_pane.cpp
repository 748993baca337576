/*
 * Turns pointer moves and clicks over the picture into editor calls and shows what came of them.
 * The constructor connects the mouse and the pan and zoom options; the view buttons, the wheel and
 * Esc arrive through the public methods. Each move stores its finding in track_, from which the
 * preview is drawn on an overlay above the picture. A click tracks once more, lets the editor act
 * on the document, then tells the host of an edit or redraws for a mere change of view. Redraw
 * drops the overlay and updates the previous-view button.
 */
#include "section/ui/picture/picture_pane.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <stdexcept>

#include "platform/core/canvas.h"
#include "platform/core/message_box.h"
#include "platform/core/recording_canvas.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/form_values.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qimage_canvas.h"
#include "section/drawing/picture_scale.h"
#include "section/editor/edit_steps.h"
#include "section/editor/edit_options.h"
#include "section/editor/shape_editor.h"
#include "section/ui/panels/page_rows.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// From top to bottom in twips, the buttons end at 480, the picture placed in the constructor runs
// from 540 to 9825, and the prompt from 9840 to 10080, the client height. The two options share
// one name and differ by the number ending their rows.
constexpr ControlRow kViewControls[] = {
    {"BtnZMClr", ControlKind::CommandButton, "", {5160, 60, 900, 420}, "全表示"},
    {"BtnZMBak", ControlKind::CommandButton, "", {6090, 60, 900, 420}, "前画面"},
    {"BtnZMMode", ControlKind::CommandButton, "", {7020, 60, 900, 420}, "ｸﾘｯｸ"},
    {"FraImgMode", ControlKind::OptionGroup, "", {7980, 60, 1800, 420}},
    {"OptImgMode", ControlKind::OptionButton, "FraImgMode", {0, 60, 870, 300}, "移動", 0},
    {"OptImgMode", ControlKind::OptionButton, "FraImgMode", {900, 60, 870, 300}, "拡縮", 1},
    {"LblPrompt", ControlKind::Label, "", {120, 9840, 10380, 240}, ""},
};

const platform::VbColor kPreviewColor = platform::RGB(0, 0, 255);

}  // namespace

PicturePane::PicturePane(platform::FormKit& kit, SectionDoc& doc, const EditorSteps& steps, PicturePaneHost& host)
    : doc_(doc), steps_(steps), host_(host) {
  QWidget* root = kit.Form();
  Pic1 = new platform::PictureBox("Pic1", root);
  // Without mouse tracking Qt reports moves only while a button is down, and the prompt and the
  // snap mark would not follow a free pointer.
  Pic1->setMouseTracking(true);
  Pic1->setFocusPolicy(Qt::StrongFocus);
  kit.Register("Pic1", Pic1);
  platform::SetTwips(Pic1, {120, 540, kPictureWidth, 9285});
  kit.Build(kViewControls);
  BtnZMClr = kit.Get<QPushButton>("BtnZMClr");
  BtnZMBak = kit.Get<QPushButton>("BtnZMBak");
  BtnZMMode = kit.Get<QPushButton>("BtnZMMode");
  OptImgMode = kit.Array<QRadioButton, 2>("OptImgMode");
  LblPrompt = kit.Get<QLabel>("LblPrompt");
  BtnZMBak->setToolTip("前画面");
  BtnZMMode->setToolTip("移動・拡縮モードを変更します");
  OptImgMode[0]->setToolTip("イメージを移動します");
  OptImgMode[1]->setToolTip("イメージを拡縮します");

  // root is the context of these connections while the lambdas use this, so the pane has to live
  // as long as root can still receive events.
  QObject::connect(Pic1, &platform::PictureBox::MouseDown, root,
                   [this](int button, int, double x, double y) { Pic1_MouseDown(button, x, y); });
  QObject::connect(Pic1, &platform::PictureBox::MouseMove, root,
                   [this](int button, int, double x, double y) { Pic1_MouseMove(button, x, y); });
  QObject::connect(Pic1, &platform::PictureBox::MouseUp, root,
                   [this](int button, int, double x, double y) { Pic1_MouseUp(button, x, y); });
  for (int i = 0; i < 2; ++i) platform::OnSelect(root, OptImgMode[static_cast<std::size_t>(i)], [this, i] { OptImgMode_Click(i); });
  ShowZoomBack();
}

void PicturePane::Redraw() {
  SectionDoc& doc = doc_;
  Pic1->ClearOverlay();
  // The texts of the picture in the size of the image settings.
  if (doc.View.ViewState.FontSize > 0) Pic1->Canvas().SetFontSize(doc.View.ViewState.FontSize);
  ShapePictureOptions options;
  const PicturePage page = host_.Page();
  options.SnapDots = page == PicturePage::Shape && host_.SnapDotsShown();
  options.NodeDots = doc.View.Edit.MeshEditKind == "NodeMove";
  // A section whose coordinates lie beyond what a picture can take (a scale
  // beyond the range of doubles, a point beyond the device) stays drawn as
  // far as it was; the section itself stays as it was read.
  try {
    RedrawSectionPicture(Pic1->Canvas(), doc.Model, doc.View, page, doc.Session.ShapeErrState, options);
  } catch (const platform::CanvasOverflow&) {
  } catch (const std::invalid_argument&) {
  }
  // Reached after a caught overflow as well, so the part drawn until then is shown.
  Pic1->update();
  ShowZoomBack();
}

std::optional<QRect> PicturePane::TitleRect() const {
  if (!ShowsContourTitle(doc_.Model, host_.Page(), doc_.Session.ShapeErrState)) return std::nullopt;
  platform::CanvasFont font = Pic1->Canvas().Font();
  // The title is measured at twice the size of the picture's texts; only the local copy of the
  // font is enlarged.
  font.size *= 2;
  const QFontMetrics metrics(platform::QImageCanvas::QtFont(font));
  const QString title = QString::fromUtf8(kContourTitle);
  return QRect(static_cast<int>(std::lround(kContourTitleAt * Pic1->width())), 0, metrics.horizontalAdvance(title),
               metrics.height());
}

void PicturePane::ShowZoomBack() { BtnZMBak->setEnabled(HasPreviousView(doc_.View.ViewState)); }

void PicturePane::Pic1_MouseMove(int button, double x, double y) {
  SectionDoc& doc = doc_;
  // The place is kept for Wheel, which gets no coordinates of its own and does nothing before the
  // first move.
  pointerOver_ = true;
  lastX_ = x;
  lastY_ = y;
  track_ = TrackPointer(doc.Model, doc.View, doc.Session.Settings.OptSnapDsp, button, x, y, host_.TypedBoxes());
  if (track_.BoxesChanged) host_.ShowTypedBoxes(track_.Boxes);
  ShowPrompt(track_.Prompt);
  if (track_.ViewChanged) {
    // A real-time drag shows the grey shape until the button goes up.
    DrawShapePreview(Pic1->Canvas(), doc.Model, doc.View.ViewState);
    Pic1->update();
    // The full redraw waits for Pic1_MouseUp, which looks at ViewChanged in track_.
    return;
  }
  DrawPreview(x, y);
}

void PicturePane::DrawPreview(double x, double y) {
  const ShapeEditState& e = doc_.View.Edit;
  platform::RecordingCanvas& overlay = Pic1->StartOverlay();
  const double px = track_.Find.SnapHit > 0 ? track_.Find.SnapX : x;
  const double py = track_.Find.SnapHit > 0 ? track_.Find.SnapY : y;
  const double tol = doc_.View.ViewState.PickTol;
  // With PickTol 2 a hit at (10, 5) is marked by the box from (8, 3) to (12, 7). The element's
  // preview below then ends at the hit, not at the pointer.
  if (track_.Find.SnapHit > 0) overlay.Line(px - tol, py - tol, px + tol, py + tol, kPreviewColor, platform::LineShape::Box);
  if (e.PickStep >= 1) {
    // Index 1 holds the element's first pick, index 0 the start of a pan or zoom drag. For a
    // circle the pick is the centre: from (0, 0) with the end at (3, 4) the radius is 5.
    const double x1 = e.PickX[1], y1 = e.PickY[1];
    if (e.GenKind == "R") overlay.Line(x1, y1, px, py, kPreviewColor, platform::LineShape::Box);
    else if (e.GenKind == "L") overlay.Line(x1, y1, px, py, kPreviewColor);
    else if (e.GenKind == "C") overlay.Circle(x1, y1, std::hypot(px - x1, py - y1), kPreviewColor);
  }
  // A pan or zoom drag in click mode: the line of the move, or the window.
  if (e.ImgMode != 0 && e.AnchorSet && doc_.View.ViewState.ZoomMode == 1) {
    if (e.ImgMode == 1) overlay.Line(e.PickX[0], e.PickY[0], x, y, kPreviewColor);
    else overlay.Line(e.PickX[0], e.PickY[0], x, y, kPreviewColor, platform::LineShape::Box);
  }
  Pic1->ShowOverlay();
}

void PicturePane::Pic1_MouseDown(int button, double x, double y) {
  SectionDoc& doc = doc_;
  // The click takes what the tracking found at this very place.
  track_ = TrackPointer(doc.Model, doc.View, doc.Session.Settings.OptSnapDsp, 0, x, y, host_.TypedBoxes());
  SessionEditRecorder record(doc.Model, doc.Session);
  const ClickOutcome outcome = MouseDown(doc.Model, doc.View, record, static_cast<MouseButton>(button), x, y, track_.Find, steps_);
  // A pan drags the picture by hand; a zoom window is drawn with the cross.
  const ShapeEditState& e = doc.View.Edit;
  if (e.AnchorSet && (button == 4 || e.ImgMode == 1)) Pic1->setCursor(Qt::ClosedHandCursor);
  else if (e.AnchorSet && e.ImgMode == 2) Pic1->setCursor(Qt::CrossCursor);
  ShowClick(outcome);
  if (outcome.ModeEnded) host_.ShowEditMode("ALL");
  // AfterEdit has the picture follow too, so Redraw is called here only when the view alone has
  // changed.
  if (outcome.ShapeChanged || outcome.DimsChanged || outcome.BasePointSet) host_.AfterEdit();
  else if (outcome.ViewChanged) Redraw();
  if (outcome.BasePointSet) host_.ShowSnap();
  if (outcome.Generation.Made || !outcome.Generation.Refusal.empty()) host_.ShowTypedBoxes(outcome.Generation.Boxes);
}

void PicturePane::Pic1_MouseUp(int button, double x, double y) {
  SessionEditRecorder record(doc_.Model, doc_.Session);
  const ClickOutcome outcome = MouseUp(doc_.Model, doc_.View, record, static_cast<MouseButton>(button), x, y);
  Pic1->unsetCursor();
  ShowClick(outcome);
  const ShapeEditState& e = doc_.View.Edit;
  // A release that changes nothing while a dimension has a pick pending goes without a redraw,
  // which would wipe its preview off the overlay. Otherwise the redraw also replaces the grey
  // shape of a real-time drag.
  if (outcome.ShapeChanged || outcome.DimsChanged) host_.AfterEdit();
  // The previews go, but for the dimension being placed.
  else if (outcome.ViewChanged || track_.ViewChanged || e.DimMode == 0 || e.PickStep == 0) Redraw();
  // The redraw owed for the drag is done, so the flag must not ask for it again.
  track_.ViewChanged = false;
}

void PicturePane::Pic1_KeyEscape() {
  // With a pick pending Esc takes it back and nothing more; else it ends a
  // dimension or modification mode, and the picture is drawn again.
  const bool picking = doc_.View.Edit.PickStep >= 1;
  // This call may take the pick back, so PickStep has to be tested before it.
  const ClickOutcome outcome = KeyEscape(doc_.View.Edit);
  ShowClick(outcome);
  if (outcome.ModeEnded) host_.ShowEditMode("ALL");
  Pic1->ClearOverlay();
  if (!picking) Redraw();
}

void PicturePane::ShowPrompt(const std::string& text) { LblPrompt->setText(QString::fromStdString(text)); }

void PicturePane::ClearPictureModes() { platform::SelectOption(OptImgMode, -1); }

// Shared by press, release and Esc. An empty message leaves the prompt as it was, while a refused
// element is told in a message box before the caller goes on to the host.
void PicturePane::ShowClick(const ClickOutcome& outcome) {
  if (!outcome.Message.empty()) ShowPrompt(outcome.Message);
  if (!outcome.Generation.Refusal.empty())
    platform::MsgBox(outcome.Generation.Refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "要素作成");
  if (outcome.DimDeleteEmptied) host_.ShowEditMode("ALL");
}

void PicturePane::Wheel(bool zoomIn) {
  SectionDoc& doc = doc_;
  if (!pointerOver_) return;
  if (WheelZoom(doc.View.ViewState, doc.Model.Shape.Extent, zoomIn, lastX_, lastY_)) Redraw();
}

void PicturePane::BtnZMClr_Click() {
  FullView(doc_.View.ViewState);
  Redraw();
}

void PicturePane::BtnZMBak_Click() {
  PreviousView(doc_.View.ViewState);
  // Gives the keyboard back to the picture after the click on the button.
  Pic1->setFocus();
  Redraw();
}

// ZoomMode 1 is click and 0 real time, and the caption names the mode now in force. The view
// itself doesn't change, so nothing is redrawn.
void PicturePane::BtnZMMode_Click() {
  SectionViewState& v = doc_.View.ViewState;
  if (v.ZoomMode == 0) {
    v.ZoomMode = 1;
    BtnZMMode->setText("ｸﾘｯｸ");
  } else {
    v.ZoomMode = 0;
    BtnZMMode->setText("ﾘｱﾙﾀｲﾑ");
  }
  Pic1->setFocus();
}

void PicturePane::OptImgMode_Click(int index) {
  // The other modes end first (the grid and mesh edits' release handlers
  // among them), then the picture's mode is set.
  host_.ShowEditMode("ImgMode");
  const OptionOutcome outcome = SelectPictureMode(doc_.View.Edit, index);
  // A refusal goes to the prompt line, and the picture still takes the keyboard.
  if (!outcome.Refusal.empty()) ShowPrompt(outcome.Refusal);
  Pic1->setFocus();
}

}  // namespace section
