// The paste buttons of the input tables and their command: a thin call into
// the paste logic (frame/input/input_paste.h), which checks the whole text
// before the model changes.

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <exception>
#include <string>

#include "common/basic/string_functions.h"
#include "common/clip_paste/clip_rows.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/input/input_paste.h"
#include "frame/ui/input/input_pages.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/form_events.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {
namespace {

// Where each paste button stands: beside the spreadsheet button of its
// table, on the same page or frame.
struct PasteButtonPlace {
  PasteTarget target;
  platform::TwipsRect rect;
};

constexpr PasteButtonPlace kPasteButtons[] = {
    {PasteTarget::Nodes, {4200, 900, 1095, 330}},          // below it, beside the tabs of TabSagyo
    {PasteTarget::Elems, {3810, 480, 540, 360}},           // right of it
    {PasteTarget::PointLoads, {2835, 480, 1095, 360}},     // left of it, on the page of TabLoad
    {PasteTarget::DistLoads, {2835, 480, 1095, 360}},      // ditto
    {PasteTarget::Moments, {2835, 480, 1095, 360}},        // ditto
    {PasteTarget::Trapezoids, {2835, 480, 1095, 360}},     // ditto
    {PasteTarget::Springs, {3105, 300, 825, 360}},         // left of it, in FrmSpring(0)
    {PasteTarget::RotSprings, {3105, 300, 825, 360}},      // left of it, beside 柱脚計算 in FrmSpring(1)
    {PasteTarget::Kyousei, {3075, 480, 1095, 360}},        // left of it
    {PasteTarget::Joints, {3075, 480, 1095, 360}},         // left of it
    {PasteTarget::MassFlags, {3075, 480, 1095, 360}},      // left of it
    {PasteTarget::Patterns, {2400, 480, 645, 360}},        // left of the two on the pattern page
    {PasteTarget::MaterialNames, {3900, 870, 1395, 360}},  // below it
};

// Undo recording of the editors stays off while the pasted tables are
// shown, so that boxes filled from them record nothing of their own; it is
// back as it was at every exit.
class EditorsRecordingOff {
 public:
  explicit EditorsRecordingOff(undo::UndoLog& log) : log_(log), was_(log.UndoSwitches[0]) { log_.UndoSwitches[0] = false; }
  ~EditorsRecordingOff() { log_.UndoSwitches[0] = was_; }
  EditorsRecordingOff(const EditorsRecordingOff&) = delete;
  EditorsRecordingOff& operator=(const EditorsRecordingOff&) = delete;

 private:
  undo::UndoLog& log_;
  bool was_;
};

}  // namespace

void InputPages::MakeClipPasteButtons() {
  for (const PasteButtonPlace& place : kPasteButtons) {
    QWidget* parent = nullptr;
    switch (place.target) {
      case PasteTarget::Nodes: parent = TabPre->widget(kNodePage); break;
      case PasteTarget::Elems: parent = TabPre->widget(kElemPage); break;
      case PasteTarget::PointLoads: parent = Load().TabLoad->widget(0); break;
      case PasteTarget::DistLoads: parent = Load().TabLoad->widget(1); break;
      case PasteTarget::Moments: parent = Load().TabLoad->widget(2); break;
      case PasteTarget::Trapezoids: parent = Load().TabLoad->widget(3); break;
      case PasteTarget::Springs: parent = Spring().FrmSpring[0]; break;
      case PasteTarget::RotSprings: parent = Spring().FrmSpring[1]; break;
      case PasteTarget::Kyousei: parent = TabPre->widget(kKyouseiPage); break;
      case PasteTarget::Joints: parent = TabPre->widget(kSetugouPage); break;
      case PasteTarget::MassFlags: parent = TabPre->widget(kMassPage); break;
      case PasteTarget::Patterns: parent = TabPre->widget(kLoadPage); break;
      case PasteTarget::MaterialNames: parent = TabPre->widget(kMaterialPage); break;
    }
    const int index = static_cast<int>(place.target);
    QPushButton* button =
        kit_.Make<platform::CommandButton>(parent, platform::IndexedName("BtnClipPaste", index), place.rect, "貼付");
    button->setToolTip("クリップボードから貼り付け");
    button->raise();
    BtnClipPaste.at(static_cast<std::size_t>(index)) = button;
    platform::OnClick(this, button, [this, index] { BtnClipPaste_Click(index); });
  }
}

void InputPages::BtnClipPaste_Click(int Index) {
  if (!IsPasteTarget(Index)) return;
  const auto target = static_cast<PasteTarget>(Index);
  CommitEditors();

  std::optional<std::string> text;
  if (const std::optional<std::string> bytes = platform::Clipboard::GetTextBytes()) {
    text = clip::ClipboardTextAsUtf8(*bytes);
  }
  PastePlan plan = PlanClipPaste(doc_.Model.Model, doc_.Model.FramePlane, target, text);
  if (plan.Refusal) {
    platform::MsgBox(*plan.Refusal);
    return;
  }
  if (plan.Question && platform::MsgBox(*plan.Question) != platform::MsgAnswer::Yes) return;
  try {
    AddUndoSnapshot(doc_.Model, doc_.Session);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "クリップボードから貼り付け",
                                       std::string("元に戻すためのデータを保存できないので貼り付けを中止します．") +
                                           basic::kCrLf + platform::ErrorText(e)));
    return;
  }
  const platform::MsgShown done = plan.Done;
  {
    EditorsRecordingOff quiet(doc_.Session.Undo);
    ApplyClipPaste(doc_.Model, std::move(plan));
    if (target == PasteTarget::Patterns) Load().ShowPatterns();
    if (target == PasteTarget::MaterialNames) {
      Material().ShowMaterialList();
      Material().ShowCurrentMaterial();
    }
    doc_.Session.ResultShown = false;
    Dsp_Grid_All();
    host_.Dsp_Pic();
  }
  doc_.Session.DataChanged = true;
  platform::MsgBox(done);
}

}  // namespace frame
