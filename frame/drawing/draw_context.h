#pragma once
// What a layer of the model picture works with: the picture's Canvas, the
// parts of the document it reads (the model, the working state's settings,
// paths and section outlines, and what the view shows: the grids, the result
// pages, their selections and the pick mode), and the values of the main
// window that the window passes in for one pass (pages shown, flags, texts of
// its boxes, selections).

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "frame/analysis/run_state.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/picture_view.h"
#include "frame/document/shown_view.h"
#include "platform/core/canvas.h"
#include "platform/core/message_box.h"

namespace frame {

// Where a pass draws: the model picture on the screen, or the picture of a
// report, which shows the same view of the same model but leaves out what
// only serves editing on the screen (the region box, the working-plane mark,
// the node circles of the selections, the insertion point, the copy and
// move plane, the members of a multiple selection and the faint members
// outside the display group).
enum class PictureTarget : std::int8_t { Screen, Report };

// Values of the main window (controls and flags) that the pass reads and
// the document does not hold. The window fills them for every pass.
struct DrawInputs {
  PictureTarget Target = PictureTarget::Screen;

  // Outer size of the picture box in twips; 0 when it has no area (not yet
  // shown, collapsed).
  double PicWidthTwips = 0, PicHeightTwips = 0;

  std::int16_t FileReadingFlg = 0;   // a data file is being read into the model
  std::int16_t GridRefillFlg = 0;    // the input grids are refilled or the units change
  std::int16_t HandlerBusyFlg = 0;   // a handler changes controls itself
  std::int16_t ResultsShownFlg = 0;  // the results of the current pattern are shown
  RunStateCode RunState = RunStateCode::Success;  // how the last analysis run ended

  ShownPages Pages;

  std::array<std::string, 3> AccelerationTexts;  // texts of TxtGX, TxtGY, TxtGZ (in G)
  std::string PatternEntryText;  // entry of the current pattern in ComboPLoadScroll
  bool PatternScrollButtonsShown = false;  // the picture's own pattern buttons (FrmPloadScrollBtn)
  bool VibrationOpenEnabled = false;       // MnuDynaCmd(1) "既存振動モードデータを開く(O)"
  std::int16_t ChkGroup3 = 0;  // group dialog: members outside the display group drawn faintly

  // Check boxes of the material and result pages that the settings do not
  // keep (1 = on).
  std::int16_t ChkZaiImg1 = 0;     // ﾄﾗｽ部材色分表示
  std::int16_t ChkShosaiImg = 0;   // 選択要素の強調表示
  std::int16_t ChkZaiBetuImg = 0;  // 選択材料の強調表示

  // Selections of the main window, its input grids and dialogs (0 = none).
  std::int16_t NodeGridRowNode = 0, LoadFGridRowNode = 0, LoadMGridRowNode = 0, MassFlagGridRowNode = 0;
  std::int16_t SetugouGridRow = 0, ElemGridRow = 0, LoadDGridRow = 0;
  std::int16_t GridWallPickStep = 0;
  std::array<std::int16_t, 5> GridWallCornerNode{};  // 1..4
  std::int16_t GroupPickState = -1;                  // 1 while the group dialog picks its nodes
  std::array<std::int16_t, 3> GroupPickNode{};       // 1..2
  std::int16_t InsElemNo = 0;                        // element of a node insertion
  ModelPoint InsPoint;                               // model point of that insertion
  std::int16_t CopyMoveHiFlag = 0, CopyMovePlane = 0, CopyMoveBaseNode = 0;
  std::int16_t MultiNodeSelCount = 0, MultiElemSelCount = 0;
  std::array<std::int16_t, kMaxNodes + 1> MultiNodeSelFlag{};
  std::array<std::int16_t, kMaxElems + 1> MultiElemSelFlag{};
};

// The working values of one pass's fit: the fitted centre, the fitted
// half-size h of the square and the view symbol unit V.
struct PassFit {
  double CentreX = 0, CentreY = 0, Half = 0, SymbolUnit = 0;
};

// A pass of the screen picture works on the document: it keeps what it
// leaves behind (the view values in shown.Picture, the joint table and the
// outline refresh flag of the model, the section outlines and the
// corrections of out-of-range settings of the working state) there, for the
// next pass, the picking, the exports and the reports. A pass for a report
// reads the document as the last screen pass left it and changes nothing of
// it: it works on its own copy of the view values, and may draw with
// settings of its own (the input-only picture chooses its numbers by the
// input page).
struct DrawContext {
  DrawContext(platform::Canvas& pic, FrameModel& model, FrameSession& session, ShownView& shown, DrawInputs in,
              PassFit fit = {})
      : Pic(pic),
        Doc(model),
        Session(session),
        Shown(shown),
        Keeps(&model),
        KeepsSession(&session),
        In(std::move(in)),
        Fit(fit),
        view_(shown.Picture),
        img_(session.Settings.ImgSet) {}
  DrawContext(platform::Canvas& pic, const FrameModel& model, const FrameSession& session, const ShownView& shown,
              PictureView& view, const ImgSetSettings& img, DrawInputs in)
      : Pic(pic),
        Doc(model),
        Session(session),
        Shown(shown),
        Keeps(nullptr),
        KeepsSession(nullptr),
        In(std::move(in)),
        view_(view),
        img_(img) {}

  platform::Canvas& Pic;
  const FrameModel& Doc;        // the model
  const FrameSession& Session;  // its settings, paths and section outlines
  // What the window shows: the grids, the result pages and their selected
  // members, the pick mode. The pass's own picture record is View().
  const ShownView& Shown;
  // The model and the working state of a screen pass, for the steps that
  // keep state in them; null for a report.
  FrameModel* const Keeps;
  FrameSession* const KeepsSession;
  DrawInputs In;  // the pass's own copy: it shows the data page in place of an unavailable result page
  PassFit Fit;

  PictureView& View() const { return view_; }
  // Picture position of node n from the last fit.
  const PicturePoint& NodePic(int n) const { return view_.NodePic.at(static_cast<std::size_t>(n)); }
  const ImgSetSettings& Img() const { return img_; }
  std::int16_t LineWidth() const { return view_.LineWidthFactor; }
  double Zoom() const { return Session.Settings.View.ViewZoom; }
  // The picture of a report: the editing aids are left out.
  bool ForReport() const { return In.Target == PictureTarget::Report; }
  // The picture offset of the model offset (x, y, z).
  PicturePoint P(double x, double y, double z) const;
  // A plan view: the elevation's magnitude exceeds 89.9 degrees.
  bool PlanView() const;
  // Node n or member e belongs to the active display group, or no group is
  // active.
  bool NodeShown(int n) const;
  // Node n is one of the model's nodes (a member end may name another).
  bool NodeInModel(int n) const { return n >= 1 && n <= Doc.Model.Nodes.Count; }
  bool EndsInModel(const ElemRecord& e) const { return NodeInModel(e.StartNode) && NodeInModel(e.EndNode); }
  bool ElemShown(int e) const;

 private:
  PictureView& view_;
  const ImgSetSettings& img_;
};

// A line between two picture positions in the pen in force.
inline void Line(platform::Canvas& pic, const PicturePoint& a, const PicturePoint& b) { pic.Line(a.X, a.Y, b.X, b.Y); }
inline void Line(platform::Canvas& pic, const PicturePoint& a, const PicturePoint& b, platform::VbColor color) {
  pic.Line(a.X, a.Y, b.X, b.Y, color);
}

inline constexpr platform::VbColor kBlack = platform::RGB(0, 0, 0);
inline constexpr platform::VbColor kWhite = platform::RGB(255, 255, 255);

// Text printed from a picture position (its top left).
inline void PrintAt(platform::Canvas& pic, const PicturePoint& at, const std::string& text) {
  pic.SetCurrentX(at.X);
  pic.SetCurrentY(at.Y);
  pic.Print(text);
}

// A colour setting: each text read as a number, rounded to the nearest
// integer (halves to the even one) and taken within 0..255.
std::int16_t ColorComponent(const std::string& text);
platform::VbColor ColorOfTexts(const ColorTexts& texts);

// Thrown by a layer that ends the pass with a message of its own instead of
// the scale message; the window shows the message and, when TabPrePage is
// 0 or more, turns the input tabs to that page.
class PassStop : public std::runtime_error {
 public:
  PassStop(platform::MsgShown message, std::int16_t tabPrePage)
      : std::runtime_error(message.text), Message(std::move(message)), TabPrePage(tabPrePage) {}
  platform::MsgShown Message;
  std::int16_t TabPrePage = -1;
};

}  // namespace frame
