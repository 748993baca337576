/*
 * Draws the vibration response picture: still on the screen, into a report file, as animation
 * frames and as film frames. ShapeAt takes the displaced shape of one output step from the result
 * tables, and for the still and report pictures InputAt wraps it with the load kind, time and
 * masses. DspPicVib makes the still drawing and keeps its geometry in View.Drawn; animation and
 * film draw in that same geometry, so both refuse to start until a still drawing exists. The view
 * commands write to the session's settings and then redraw. StopAnimation brings the pane back to
 * the still picture from any state.
 */
#include "vibration/ui/resp/resp_picture_pane.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>
#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/ui/animation_player.h"
#include "common/ui/avi_dialogs.h"
#include "platform/core/message_box.h"
#include "vibration/resp_drawing/resp_report_picture.h"
#include "vibration/ui/picture/vib_image_settings_fields.h"
#include "vibration/ui/picture/vib_img_set_dialog.h"

namespace vibration {

namespace {

// The order matters: BtnView_Click switches on the index of the button, 0 to 6, so a button moved
// or inserted here needs its case moved too.
constexpr picture::VibViewButton kViewButtons[] = {
    {"節", "節点番号表示切替"}, {"要", "要素番号表示切替"}, {"材", "材料番号表示切替"}, {"荷", "荷重イメージ表示切替"},
    {"全", "全体座標表示切替"}, {"部", "部材座標表示切替"}, {"断", "断面形状表示切替"}};

// The picture stands beside the result tabs on the result page, whose
// controls are placed from the tab control's corner, below its tabs.
constexpr picture::VibStripLayout kStrip{6000, 480, 940, 760, 3260, 400};

std::int16_t Flag(bool on) { return static_cast<std::int16_t>(on ? 1 : 0); }

// A switch turned over: a value other than 0 or 1 becomes 1.
void TurnOver(std::int16_t& flag) { flag = flag == 1 ? 0 : 1; }

}  // namespace

// A switch counts as on only when its setting is exactly 1, so an odd value such as 2 draws as
// off. Settings with more than two states, such as GlobalAxes or SectionShapes, pass through as
// numbers and are not checked here.
RespPictureOptions PictureOptionsOf(const RespSettings& s) {
  RespPictureOptions o;
  o.NodeNumbers = s.NodeNumbers == 1;
  o.ElemNumbers = s.ElemNumbers == 1;
  o.MatNumbers = s.MatNumbers == 1;
  o.PointLoads = s.PointLoads == 1;
  o.DistLoads = s.DistLoads == 1;
  o.MomentLoads = s.MomentLoads == 1;
  o.TriadCorner = s.GlobalAxes;
  o.MemberAxes = s.MemberAxes == 1;
  o.StrongAxisThick = s.StrongAxisBold == 1;
  o.MemberColouring = s.ElemColour;
  o.NodeDots = s.NodeDots == 1;
  o.NodeDotSize = s.NodeDotSize;
  o.AutoNodeNumbers = s.NodeNumbersAside == 1;
  o.FontSetting = s.FontSizeIndex;
  o.SupportSize = s.SupportSize;
  o.LoadSize = s.LoadSize;
  o.TriadSize = s.AxesSize;
  o.AxisSize = s.MemberAxesSize;
  o.KeepSupportsBelow = s.SupportFlipOff == 1;
  o.Flags = s.Flags == 1;
  o.FlagSize = s.FlagSize;
  o.FlagColour = s.FlagColour;
  o.Masses = s.Masses == 1;
  o.MassSize = s.MassSize;
  o.MassColour = s.MassColour;
  o.SectionDisplay = s.SectionShapes;
  o.SectionSize = s.SectionSize;
  o.SectionColour = s.SectionColour;
  o.DeformSize = s.MaxSize;
  o.MaxElemThick = s.BoldMax == 1;
  o.AxialColours = s.AxialColour == 1;
  return o;
}

// Fills what the settings dialog shows; the shared helper does the common fields and the lines
// below the rest. ApplyImageSettings is the way back, so a field added here must be added there as
// well or the user's choice is lost. The wheel directions are not in these settings;
// MnuImgConfig_Click adds them.
picture::VibImageSettings ImageSettingsOf(const RespSettings& s) {
  picture::VibImageSettings v;
  picture::SharedImageSettingsOf(s, v);
  v.MemberColouring = s.ElemColour;
  v.FontSetting = s.FontSizeIndex;
  v.DeformSize = s.MaxSize;
  v.ClickAngle = s.ZoomAngleText;
  v.OffsetAngle = s.ZoomOffsetText;
  v.PointLoads = s.PointLoads == 1;
  v.DistLoads = s.DistLoads == 1;
  v.MomentLoads = s.MomentLoads == 1;
  v.Displacement = s.ShowDisp == 1;
  v.MaxElemThick = s.BoldMax == 1;
  v.AxialColours = s.AxialColour == 1;
  v.Masses = s.Masses == 1;
  v.Flags = s.Flags == 1;
  v.LoadSize = s.LoadSize;
  v.FlagSize = s.FlagSize;
  v.FlagColour = s.FlagColour;
  return v;
}

// Switches are written back as exactly 0 or 1, the form that the "== 1" tests and TurnOver expect.
// Numeric choices are narrowed to 16 bits.
void ApplyImageSettings(const picture::VibImageSettings& v, RespSettings& s) {
  picture::ApplySharedImageSettings(v, s);
  s.PointLoads = Flag(v.PointLoads);
  s.DistLoads = Flag(v.DistLoads);
  s.MomentLoads = Flag(v.MomentLoads);
  s.ShowDisp = Flag(v.Displacement);
  s.ElemColour = static_cast<std::int16_t>(v.MemberColouring);
  s.BoldMax = Flag(v.MaxElemThick);
  s.AxialColour = Flag(v.AxialColours);
  s.FontSizeIndex = static_cast<std::int16_t>(v.FontSetting);
  s.MaxSize = v.DeformSize;
  s.ZoomAngleText = v.ClickAngle;
  s.ZoomOffsetText = v.OffsetAngle;
  s.LoadSize = v.LoadSize;
  s.Masses = Flag(v.Masses);
  s.Flags = Flag(v.Flags);
  s.FlagSize = v.FlagSize;
  s.FlagColour = v.FlagColour;
}

// The strip works on the document only through the hooks. They capture this pane and look the
// document up at each call, so a changed view or setting is seen without telling the strip.
RespPicturePane::RespPicturePane(platform::FormKit& kit, QWidget* parent, RespDoc& doc, RespPictureHost& host)
    : QObject(parent), doc_(doc), host_(host), kit_(kit) {
  BtnAnimation_ = kit.Get<QPushButton>("BtnAnimation");
  BtnGenAVI_ = kit.Get<QPushButton>("BtnGenAVI");
  TxtDelay_ = kit.Get<QLineEdit>("TxtDelay");
  TxtDspStep_ = kit.Get<QLineEdit>("TxtDspStep");
  picture::VibPictureStrip::Hooks hooks;
  // Handed out by reference: what the strip changes in the view is what the next DspPicVib draws
  // with.
  hooks.View = [this]() -> picture::VibView& { return doc_.View.Picture; };
  // A unit of 0 tells the strip that nothing has been drawn yet.
  hooks.Drawn = [this] {
    const RespPictureGeometry& g = doc_.View.Drawn;
    return picture::DrawnView{g.Drawn ? g.Unit : 0, g.Window};
  };
  hooks.Redraw = [this] { DspPicVib(); };
  hooks.ViewButton = [this](int i) { BtnView_Click(i); };
  hooks.ZoomMode = [this]() -> std::int16_t& { return doc_.Session.Settings.ZoomMode; };
  hooks.ClickRotation = [this] { return static_cast<int>(doc_.Session.Settings.ClickRotation); };
  hooks.OffsetAngle = [this] { return static_cast<int>(picture::WholeOfText(doc_.Session.Settings.ZoomOffsetText)); };
  strip_ = std::make_unique<picture::VibPictureStrip>(kit, parent, kStrip, kViewButtons, std::move(hooks));
  connect(&timer_, &QTimer::timeout, this, [this] { NextFrame(); });
}

RespPicturePane::~RespPicturePane() = default;

QImage RespPicturePane::Image() const { return strip_->Pic1->Canvas().Image(); }

// Uses the step, options, view and canvas size of the screen, so the report picture follows what
// the user sees. View.Drawn is left alone, as this method is const and only reads the document.
// Without a valid result a null shape is passed and the structure is drawn undeformed.
bool RespPicturePane::WriteReportPicture(const std::string& path) const {
  const int step = doc_.View.TimeIndex;
  const RespStepShape shape = ShapeAt(step);
  const platform::Canvas& screen = strip_->Pic1->Canvas();
  return SaveRespReportPicture(path, doc_.Model.Structure, InputAt(step, shape.Model ? &shape : nullptr),
                               PictureOptionsOf(doc_.Session.Settings), doc_.View.Picture, screen.WidthTwips(),
                               screen.HeightTwips());
}

// A null Model in the returned shape means there is nothing to deform: the result is not valid,
// the tables are empty or the run has no nodes. Callers must test it before passing the shape on.
// The functions inside refer to the document's tables rather than copying them, so a shape must
// not outlive the run; it is made anew for each drawing.
RespStepShape RespPicturePane::ShapeAt(int step) const {
  RespStepShape shape;
  const RespShownRun& run = doc_.Model;
  const RespResultTables& r = run.Tables;
  if (!doc_.Session.ResultValid || r.Empty() || run.Analysis.NodeCount() < 1) return shape;
  // Steps run from 0 to OutCount inclusive, so OutCount 100 means 101 states, and a step of 120
  // shows state 100.
  const int t = std::clamp(step, 0, r.OutCount);
  shape.Model = &run.Analysis;
  // Nodes are numbered from 1. A number outside the tables gives no displacement instead of
  // reading past their end; the axial force below does the same for elements.
  shape.Disp = [&r, t](int n) -> std::array<double, 3> {
    if (n < 1 || n > r.NodeCount) return {0, 0, 0};
    return {r.N(NodeHistory::DispX, t, n), r.N(NodeHistory::DispY, t, n), r.N(NodeHistory::DispZ, t, n)};
  };
  shape.AxialForce = [&r, t](int e) { return e < 1 || e > r.ElemCount ? 0.0 : r.E(ElemHistory::ForceN, t, e, 1); };
  shape.DMax = r.Max[kMaxDisp].Value;
  // The two bounds always enclose zero. If the largest compression were -5, NMax would be 0, and a
  // positive extreme for tension would likewise give an NMin of 0.
  shape.NMax = std::max(0.0, r.Max[kMaxCompressionN].Value);
  shape.NMin = std::min(0.0, r.Max[kMaxTensionN].Value);
  shape.MaxElem = doc_.View.MarkElem;
  shape.MaxNode = doc_.View.MarkNode;
  return shape;
}

// The input keeps the pointer to the shape and the address of the outlines, so both must live
// until the drawing is done. The conditions are asked of the host at each call. Without a valid
// result, step and time are both 0.
RespPictureInput RespPicturePane::InputAt(int step, const RespStepShape* shape) const {
  const RespConditions c = host_.ShownConditions();
  RespPictureInput in;
  in.LoadType = std::clamp(c.LoadKind, kLoadStatic, kLoadNone);
  in.ResultsPresent = doc_.Session.ResultValid;
  in.ResultTabShown = host_.ResultTabShown();
  in.Step = in.ResultsPresent ? step : 0;
  in.Time = in.ResultsPresent ? doc_.Model.Tables.TimeOf(step) : 0;
  in.SigDigits = static_cast<std::int16_t>(SigDigitsOf(c));
  const VibStructTables& s = doc_.Model.Structure;
  // Node numbers from 1 to NodeCount have a mass; others count as 0.
  in.MassOf = [&s](int n) { return n >= 1 && n <= s.NodeCount ? s.NodeMass[n] : 0.0; };
  in.Shape = shape;
  in.Outlines = &doc_.View.Outlines;
  return in;
}

// With no structure the canvas is just cleared. Otherwise the outlines are brought up to date
// first, since the drawing uses them, and the geometry returned is stored for the strip, the
// animation and the film.
void RespPicturePane::DspPicVib() {
  platform::PictureBox& pic = *strip_->Pic1;
  if (!doc_.Model.HasStructure) {
    pic.Canvas().Cls();
    pic.update();
    return;
  }
  RespSession& session = doc_.Session;
  const RespSettings& st = session.Settings;
  try {
    // Outlines are read only when they are to be shown (modes 1 and 2) and a command has marked
    // them with ToRead, so ordinary redraws skip the file work.
    if (st.SectionShapes >= 1 && st.SectionShapes <= 2 && doc_.View.Outlines.ToRead) {
      if (!session.SectionLibraryRead) {
        picture::ReadOutlineLibrary(session.Env.Paths.AppDir, session.Env.Paths.WorkDir, session.SectionFolders,
                                    session.SectionLibrary);
        // Set after the read, so the library is read once a session, and a read that throws is
        // tried again at the next drawing.
        session.SectionLibraryRead = true;
      }
      // A drawing that cannot be read leaves its material without an outline.
      picture::RefreshOutlines(doc_.View.Outlines, doc_.Model.Structure, session.SectionLibrary, session.SectionFolders,
                               st.SectionShapes);
    }
    const int step = doc_.View.TimeIndex;
    const RespStepShape shape = ShapeAt(step);
    // The assignment happens only if the drawing returns; after an exception View.Drawn still
    // holds the geometry of the previous one.
    doc_.View.Drawn = DrawRespPicture(pic.Canvas(), doc_.Model.Structure, InputAt(step, shape.Model ? &shape : nullptr),
                                      PictureOptionsOf(st), doc_.View.Picture);
  } catch (const std::exception&) {
    platform::MsgBox("イメージのスケール設定に異常がありました。座標の桁数が多い場合は単位を変更してください．", platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, "QxResp12");
  }
  pic.update();
}

// Changes the setting of the button pressed, then stops the animation before redrawing, because
// StopAnimation turns the canvas back to the mode the still drawing needs.
void RespPicturePane::BtnView_Click(int index) {
  RespSettings& s = doc_.Session.Settings;
  switch (index) {
    case 0:  // (numbers, dots): (0,0) → (1,0) → (1,1) → (0,1) → (0,0)
      if (s.NodeNumbers != 1 && s.NodeDots != 1) {
        s.NodeNumbers = 1;
      } else if (s.NodeNumbers == 1 && s.NodeDots != 1) {
        s.NodeDots = 1;
      } else if (s.NodeNumbers == 1) {
        s.NodeNumbers = 0;
      } else {
        s.NodeDots = 0;
      }
      break;
    case 1: TurnOver(s.ElemNumbers); break;
    case 2: TurnOver(s.MatNumbers); break;
    case 3: {  // every load kind off when the point loads show, else all on
      // The point loads alone decide. With points off and distributed loads on, a press turns all
      // three on; the next press turns all three off.
      const std::int16_t on = s.PointLoads == 1 ? 0 : 1;
      s.PointLoads = s.DistLoads = s.MomentLoads = on;
      break;
    }
    // Runs 0, 1, 2, 3, 4 and back to 0; a value outside that range also goes to 0.
    case 4: s.GlobalAxes = static_cast<std::int16_t>(s.GlobalAxes >= 4 || s.GlobalAxes < 0 ? 0 : s.GlobalAxes + 1); break;
    case 5:  // (axes, strong axis thick): off → on → on and thick → off
      if (s.MemberAxes == 1 && s.StrongAxisBold != 1) {
        s.StrongAxisBold = 1;
      } else if (s.MemberAxes == 1) {
        s.MemberAxes = s.StrongAxisBold = 0;
      } else {
        s.MemberAxes = 1;
        s.StrongAxisBold = 0;
      }
      break;
    case 6:
      // Runs 0, 1, 2 and back to 0. Each mode above 0 marks the outlines for reading, which
      // DspPicVib then does.
      s.SectionShapes = static_cast<std::int16_t>(s.SectionShapes >= 2 || s.SectionShapes < 0 ? 0 : s.SectionShapes + 1);
      if (s.SectionShapes > 0) doc_.View.Outlines.ToRead = true;
      break;
    default: break;
  }
  StopAnimation();
  DspPicVib();
}

// Turns over one flag alone, unlike the strip's buttons, where the load button sets three kinds
// together and the node button steps through numbers and dots.
void RespPicturePane::Toggle(RespViewSwitch which) {
  RespSettings& s = doc_.Session.Settings;
  switch (which) {
    case RespViewSwitch::NodeNumbers: TurnOver(s.NodeNumbers); break;
    case RespViewSwitch::ElemNumbers: TurnOver(s.ElemNumbers); break;
    case RespViewSwitch::MatNumbers: TurnOver(s.MatNumbers); break;
    case RespViewSwitch::PointLoads: TurnOver(s.PointLoads); break;
    case RespViewSwitch::DistLoads: TurnOver(s.DistLoads); break;
    case RespViewSwitch::MomentLoads: TurnOver(s.MomentLoads); break;
    case RespViewSwitch::MemberAxes: TurnOver(s.MemberAxes); break;
  }
  DspPicVib();
}

void RespPicturePane::SetTriadCorner(int corner) {
  doc_.Session.Settings.GlobalAxes = static_cast<std::int16_t>(corner);
  DspPicVib();
}

// The mark must be set before DspPicVib runs, as that is where the outlines are read.
void RespPicturePane::SetSectionDisplay(int mode) {
  if (mode > 0) doc_.View.Outlines.ToRead = true;
  doc_.Session.Settings.SectionShapes = static_cast<std::int16_t>(mode);
  DspPicVib();
}

// The wheel directions are held by the strip, not the settings, so they are copied into the
// dialog's values before and handed back after. Cancelling changes nothing.
void RespPicturePane::MnuImgConfig_Click() {
  RespSettings& s = doc_.Session.Settings;
  picture::VibImageSettings current = ImageSettingsOf(s);
  current.WheelZoomIn = strip_->ViewControl().WheelZoomIn;
  current.WheelRotateClockwise = strip_->ViewControl().WheelRotateClockwise;
  const std::optional<picture::VibImageSettings> chosen =
      picture::ShowVibImgSet(current, picture::VibProgramKind::Response, host_.Window());
  if (!chosen) return;
  // Noted before ApplyImageSettings overwrites it: the outlines are marked for reading when the
  // dialog turns the sections from off to on.
  const bool sectionsShown = s.SectionShapes >= 1;
  ApplyImageSettings(*chosen, s);
  strip_->SetWheel(chosen->WheelZoomIn, chosen->WheelRotateClockwise);
  if (!sectionsShown && s.SectionShapes >= 1) doc_.View.Outlines.ToRead = true;
  DspPicVib();
}

// StopAnimation redraws by itself when something was playing, so either branch leaves a current
// still picture behind the dialog.
void RespPicturePane::BtnDspSet_Click() {
  if (running_) {
    StopAnimation();
  } else {
    DspPicVib();
  }
  strip_->FocusPicture();
  MnuImgConfig_Click();
}

// Shared by the animation's background, its frames and the film, so that supports, colours and
// deformation scale agree between them.
FrameStyle RespPicturePane::StyleOfFrames() const {
  const RespSettings& s = doc_.Session.Settings;
  FrameStyle f;
  f.TriadCorner = s.GlobalAxes;
  f.MemberColouring = s.ElemColour;
  f.KeepSupportsBelow = s.SupportFlipOff == 1;
  f.DeformFactor = basic::ValOrZero(s.MaxSize);  // as the still picture takes it
  return f;
}

// Also called when a start is refused, to put the button back to idle after the click.
void RespPicturePane::ShowAnimationRunning(bool running) {
  QPushButton* b = BtnAnimation_;
  b->setChecked(running);
  b->setText(running ? "■" : "▶");
  b->setToolTip(running ? ui::kAnimationRunningTip : ui::kAnimationIdleTip);
}

// Starts the animation, or stops it when it is playing. The background is drawn once; NextFrame
// then lays one step after another over it.
void RespPicturePane::BtnAnimation_Click() {
  if (running_) {
    StopAnimation();
    return;
  }
  const RespResultTables& r = doc_.Model.Tables;
  const RespPictureGeometry& geometry = doc_.View.Drawn;
  if (!doc_.Session.ResultValid || r.Empty() || !geometry.Drawn) {
    ShowAnimationRunning(false);
    return;
  }
  // Set before anything that can fail: StopAnimation redraws the still picture only if this was
  // true, and the failure paths below rely on that to replace the bare background.
  running_ = true;
  ShowAnimationRunning(true);
  // No mouse mode and no wheel while it plays; the picture takes no input.
  strip_->ClearMouseMode();
  strip_->PointerLeft();
  strip_->Pic1->setEnabled(false);
  strip_->OptImgMode[0]->parentWidget()->setEnabled(false);
  const AnimationPace pace =
      AnimationPaceOf(TxtDelay_->text().toStdString(), TxtDspStep_->text().toStdString(), r.StepCount);
  // The box shows the step really used, which may differ from the text typed.
  TxtDspStep_->setText(QString::number(pace.Step));
  platform::Canvas& pic = strip_->Pic1->Canvas();
  try {
    // The background alone, in the window of the last drawing.
    pic.SetAutoRedraw(true);
    pic.SetBackColor(platform::RGB(255, 255, 255));
    pic.Cls();
    pic.SetForeColor(platform::RGB(0, 0, 0));
    pic.SetDrawWidth(1);
    DrawAnimationBackground(pic, doc_.Model.Structure, geometry, StyleOfFrames());
    // From here frames are drawn over the kept background, and the Refresh in NextFrame clears the
    // previous frame without redrawing the background.
    pic.SetAutoRedraw(false);
  } catch (const std::exception&) {
    StopAnimation();
    platform::MsgBox(ui::kAnimationDrawingFault, platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, "アニメーション表示");
    return;
  }
  // Written as "not greater than 0" so that a NaN is refused along with zero.
  if (!(r.Max[kMaxDisp].Value > 0)) {
    StopAnimation();
    platform::MsgBox("変位がありません.", platform::MsgButtons::Ok, platform::MsgIcon::Information, "アニメーション表示");
    return;
  }
  steps_ = AnimationSteps(r.OutCount, pace.Step);
  frame_ = 0;
  // The first frame comes at once instead of after one delay. It may fail and stop the animation,
  // hence the test of running_ before the timer starts.
  NextFrame();
  if (running_) timer_.start(pace.DelayMs);
}

// Draws one step per timer tick. The end is noticed one tick late, so the last frame stays up for
// a full delay: with 3 steps, calls 1 to 3 draw and call 4 stops.
void RespPicturePane::NextFrame() {
  if (!running_) return;
  if (frame_ >= steps_.size()) {
    // The history is played once.
    StopAnimation();
    return;
  }
  const int step = steps_[frame_++];
  platform::Canvas& pic = strip_->Pic1->Canvas();
  try {
    pic.Refresh();
    const RespStepShape shape = ShapeAt(step);
    const RespConditions c = host_.ShownConditions();
    // Drawn in the geometry of the last still drawing, the same the background used, so the
    // deformed shape lies exactly over it.
    DrawAnimationFrame(pic, doc_.View.Drawn, shape, StyleOfFrames(),
                       TimeLabel(doc_.Model.Tables.TimeOf(step), static_cast<std::int16_t>(SigDigitsOf(c))),
                       doc_.Model.Structure);
  } catch (const std::exception&) {
    // Stopped first, so that no frame comes while the message is up.
    StopAnimation();
    platform::MsgBox(ui::kAnimationDrawingFault, platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, "アニメーション表示");
    return;
  }
  frameStep_ = step;
  strip_->Pic1->update();
}

// May be called at any time; when nothing plays it just resets the controls. The earlier state is
// remembered and running_ cleared before the redraw, and AutoRedraw is back on by then, so the
// still picture replaces the last frame.
void RespPicturePane::StopAnimation() {
  timer_.stop();
  const bool was = running_;
  running_ = false;
  ShowAnimationRunning(false);
  strip_->Pic1->Canvas().SetAutoRedraw(true);
  strip_->Pic1->setEnabled(true);
  strip_->OptImgMode[0]->parentWidget()->setEnabled(true);
  if (was) DspPicVib();
}

// Asks for the film settings and renders the film from the current run. Stopping the animation
// first restores the still picture.
void RespPicturePane::BtnGenAVI_Click() {
  StopAnimation();
  const RespResultTables& r = doc_.Model.Tables;
  const RespPictureGeometry& geometry = doc_.View.Drawn;
  if (!doc_.Session.ResultValid || r.Empty() || !geometry.Drawn) return;
  if (!(r.Max[kMaxDisp].Value > 0)) {
    platform::MsgBox("変位がありません.", platform::MsgButtons::Ok, platform::MsgIcon::Information, "ＡＶＩファイル作成");
    return;
  }
  strip_->ClearMouseMode();
  strip_->PointerLeft();
  avi::AviSettings& s = film_;
  // The settings are kept in film_ between calls, so these defaults are filled in once and later
  // dialogs open with the last accepted values.
  if (s.BmpFolder.empty()) {
    // The frames of each running program in a folder of its own.
    const VibEnvironment& env = doc_.Session.Env;
    s.BmpFolder = (std::filesystem::path(env.Paths.WorkDir) / (env.Process.ProcessPrefix + "BmpForAvi")).string();
    s.BmpHeader = "Vib2Avi";
    s.AviFolder = s.BmpFolder;
    s.AviFileName = "Vib2Test1.avi";
    // Whole seconds, halves going to the even number in the default rounding mode: 12.4 gives 12,
    // 2.5 gives 2.
    s.PlayTime = static_cast<std::int32_t>(std::nearbyint(r.TotalTime));
    s.SizeMode = 0;
  }
  if (s.WidthPx == 0) s.WidthPx = 200;
  if (s.HeightPx == 0) s.HeightPx = 200;
  if (s.WidthCm == 0) s.WidthCm = 6.0;
  if (s.HeightCm == 0) s.HeightCm = 6.0;
  // One frame per output step, the last one included.
  const std::int32_t frames = FilmFrameCount(r.OutCount);
  s.FrameCount = frames;
  std::error_code ec;
  // The error code keeps a failure from throwing; the dialog opens in either case.
  std::filesystem::create_directories(s.BmpFolder, ec);
  std::optional<avi::AviSettings> chosen = ui::ShowGenAviSet(s, host_.Window());
  if (!chosen) return;
  // Checked before the choice is stored, so a refused prefix does not become the next default.
  if (!avi::IsPlainFilePrefix(chosen->BmpHeader)) {
    platform::MsgBox("ＢＭＰファイルの先頭文字には英数字、\"_\" と \"-\" だけが使えます。", platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, "ＡＶＩファイル作成");
    return;
  }
  s = *chosen;
  // The count follows from the run, so it is set again over whatever came back from the dialog.
  s.FrameCount = frames;
  const FrameStyle style = StyleOfFrames();
  const std::int16_t sig = static_cast<std::int16_t>(SigDigitsOf(host_.ShownConditions()));
  QWidget* commands[] = {BtnAnimation_, BtnGenAVI_, kit_.Form()};
  // The form is shut during rendering because the callback below refers to the tables, the
  // geometry and film_ directly; a calculation or redraw in between would change them under it.
  for (QWidget* c : commands) c->setEnabled(false);
  ui::RenderAviFilm(
      s, host_.Window(), ui::kAviFrameFont, [](platform::Canvas&) {},
      [&](platform::Canvas& canvas, std::int32_t k, std::int32_t n) {
        // With fewer frames than output steps the frames are spread evenly, first and last
        // included: OutCount 1000 and n 301 give step 3 for k = 1 and step 1000 for k = 300.
        // Otherwise frame k is step k. The test n > 1 also avoids a division by zero.
        const int step = n > 1 && n - 1 < r.OutCount
                             ? static_cast<int>(std::nearbyint(static_cast<double>(k) * r.OutCount / (n - 1)))
                             : static_cast<int>(k);
        const RespStepShape shape = ShapeAt(step);
        DrawFilmFrame(canvas, doc_.Model.Structure, geometry, doc_.View.Picture.Pan, shape, style,
                      TimeLabel(r.TimeOf(step), sig), s.ImageComment);
      });
  for (QWidget* c : commands) c->setEnabled(true);
  DspPicVib();
}

}  // namespace vibration
