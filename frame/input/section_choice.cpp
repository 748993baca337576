/*
 * Carries one material's section into the selection dialog and back out again. SectionRequestOf
 * collects the stored values, Form_Activate loads them into the view, and BtnOK_Click either
 * returns a refusal or leaves an answer to be read through Answer(). ApplySectionAnswer then
 * writes that answer into the model and session. The lists, units and property boxes are handled
 * by the base SectionDialogFlow, whose handlers are also called from here to set the view.
 */
#include "frame/input/section_choice.h"

#include <algorithm>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/sections/section_dialog.h"
#include "common/sections/section_library_lists.h"
#include "common/sections/section_outline_dxf.h"
#include "common/sections/section_sizes.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_files.h"

namespace frame {

namespace {


// The picture name of the section program's own prefix: "ZN3D_" in place
// of the first five characters.
std::string Prefixed(const std::string& text) { return "ZN3D_" + basic::Mid(text, 6); }

}  // namespace

std::string SectionChoiceTitle(int material) { return sections::SectionDialogTitle(material); }

SectionChoice::SectionChoice(const ZairyoPathList& folders, const sections::SectionLibrary& library)
    : SectionDialogFlow(folders.ZairyoNames, folders.ZairyoDirs, library) {}

SectionChoice::BoxValues SectionChoice::LibraryValues(const sections::SectionSizeRow& size) const {
  // Columns A, IyB, IzB, iv, ZyB, ZzB, Ix', Zx', Ay, Az: the order of the
  // property boxes; a shear area of 0 is the area.
  BoxValues props = size.Values;
  // After this both shear areas are nonzero whenever the area is, so a library size can pass the
  // shear area test in BtnOK_Click.
  for (int k : {kPropAy, kPropAz}) {
    if (props[static_cast<std::size_t>(k)] == 0) props[static_cast<std::size_t>(k)] = props[kPropA];
  }
  return props;
}

void SectionChoice::SelectFolder(const std::string& folderPath) {
  view_.Folders = folderNames_;
  const sections::SectionFolderChoice choice = sections::SelectSectionFolder(folderPaths_, folderPath);
  // A negative index means there was no folder to select; the kinds and sizes shown then stay as
  // they were.
  if (choice.Index >= 0) ComboZairyoPath_Click(choice.Index);
}

void SectionChoice::Form_Activate(const SectionRequest& request) {
  // An answer left from the last opening must not be taken for the answer of this one.
  answer_.reset();
  requestedSize_ = request.Size;
  view_.Folders = folderNames_;

  // Display settings; the ones of the opening come back on Cancel.
  const std::int16_t digits =
      std::clamp<std::int16_t>(request.SigDigits, sections::kMinSigDigits, sections::kMaxSigDigits);
  view_.TxtYuko = std::to_string(digits);
  view_.ExpForm = request.ExpForm != 0;
  ComboVesTan_Click(request.UnitIndex);
  view_.ShearArea = request.ShearArea != 0;
  // Read back from the view after the unit has been applied, so Cancel returns to the unit the
  // dialog took up. The digits are likewise saved as clamped, not as requested.
  savedUnit_ = static_cast<std::int16_t>(view_.UnitIndex);
  savedDigits_ = digits;
  savedExp_ = request.ExpForm != 0 ? 1 : 0;
  view_.Title = SectionChoiceTitle(request.Material);

  // A positive IyB is the sign that the material already has a section; the same test below
  // decides whether its stored values are shown.
  ChooseKindOf(request.Name, request.Props[kPropIyB] > 0);

  // The size: the one of the table, else a built-in shape's typed size.
  if (view_.Sizes.empty()) {
    view_.TxtName = request.Name;
    view_.TxtSize = request.Size;
  } else if (!request.Size.empty()) {
    // A size missing from the table is treated as typed dimensions under the free entry, if the
    // list has one. With neither present, the size picked by the earlier steps stays.
    if (const int size = sections::IndexOf(view_.Sizes, request.Size); size >= 0) {
      ComboSize_Click(size);
    } else if (const int free = sections::IndexOf(view_.Sizes, kFreeSection); free >= 0) {
      ComboSize_Click(free);
      const DimensionTexts dims = SplitBuiltInSize(request.Size);
      TxtSunpo_Change(0, dims.First);
      // A size text may hold one dimension only; the second box is then left alone.
      if (dims.Second) TxtSunpo_Change(1, *dims.Second);
    }
  }

  // The material's own values, as stored with it, until another size is
  // chosen. A material without a section keeps what the dialog showed.
  if (request.Props[kPropIyB] > 0) {
    SectionProps props = request.Props;
    // An Ie of 0 is raised to a tiny nonzero value, because BtnOK_Click refuses the section when
    // Ie is 0.
    if (props[kPropIe] == 0) props[kPropIe] = 1e-7 / Units().Scale[3];
    // Comes after the size choice above, so that the boxes end up with the material's stored
    // values and not with those of the library row or computed shape.
    rows_[0] = SizeRow{"", props, 0, 0};
    currentRow_ = 0;
    ShowSectionProps();
  }
  // This only switches the boxes off; for the free kind the flag stays as the earlier steps left
  // it.
  if (KindText() != kFreeSection) view_.DataEnabled = false;

  SetColour(request.Color);
}

std::string SectionChoice::KindPicture() const {
  const std::string stem = sections::SectionFileStem(KindFile());
  // The prefixed name is tried first, then the plain one: a stem ABCDE-H gives ZN3D_-H.bmp, then
  // ABCDE-H.bmp. The result is empty when neither is found.
  return sections::FirstFoundInFolder({Prefixed(stem) + ".bmp", stem + ".bmp"}, currentFolder_);
}

std::string SectionChoice::SizePicture() const {
  // The size is joined to the stem with a hyphen, so stem ABCDE-H and size 200 look for
  // ABCDE-H-200. A size without its own picture shows the picture of its kind.
  const std::string sized = sections::SectionFileStem(KindFile()) + "-" + SizeText();
  std::string path = sections::FirstFoundInFolder({Prefixed(sized) + ".bmp", sized + ".bmp"}, currentFolder_);
  return path.empty() ? KindPicture() : path;
}

// No value means success and a text means refusal. Both refusals return before answer_ is
// assigned, so a rejected input never becomes the answer.
std::optional<std::string> SectionChoice::BtnOK_Click() {
  SectionAnswer a;
  sections::ChosenSection chosen =
      sections::ChosenSectionOf(KindText(), SizeText(), view_.TxtName, view_.TxtSize, view_.TxtSunpo);
  a.Name = std::move(chosen.Name);
  a.Size = std::move(chosen.Size);
  for (int k = 0; k < kSectionPropCount; ++k) a.Props[static_cast<std::size_t>(k)] = BoxValue(k);
  const SectionProps& p = a.Props;
  // One product tests seven values, since a single 0 makes it 0. IxB is not among them, and the
  // shear areas are tested next, only while their option is on.
  if (p[kPropIyB] * p[kPropA] * p[kPropIzB] * p[kPropZyB] * p[kPropZzB] * p[kPropIe] * p[kPropZxB] == 0) {
    return "断面性能の値が０のものがあります．";
  }
  if (view_.ShearArea && p[kPropAy] * p[kPropAz] == 0) return "方向別せん断有効断面積の値が０のものがあります．";
  a.ShearArea = view_.ShearArea ? 1 : 0;
  a.Color = Colour();
  a.UnitIndex = static_cast<std::int16_t>(view_.UnitIndex);
  a.SigDigits = SigDigits();
  a.ExpForm = view_.ExpForm ? 1 : 0;
  answer_ = a;
  return std::nullopt;
}

void SectionChoice::BtnCancel_Click() {
  // Unit, digits and exponent form go back; the folder, kind and size stay as the user left them
  // until the next opening.
  view_.TxtYuko = std::to_string(savedDigits_);
  view_.ExpForm = savedExp_ != 0;
  ComboVesTan_Click(savedUnit_);
  answer_.reset();
}

sections::BucklingAsk SectionChoice::BtnCrush_Click() const { return AskBuckling(kPropA, kPropIe); }

SectionRequest SectionRequestOf(const FrameModel& model, const FrameSettings& settings, int material) {
  const MaterialRecord& m = model.Model.Materials.Rec[material];
  SectionRequest r;
  r.Material = material;
  r.Name = m.SectionName;
  r.Size = m.Size;
  r.Props[kPropA] = m.A;
  r.Props[kPropIyB] = m.IyB;
  r.Props[kPropIzB] = m.IzB;
  r.Props[kPropIe] = m.Ie;
  r.Props[kPropZyB] = m.ZyB;
  r.Props[kPropZzB] = m.ZzB;
  r.Props[kPropIxB] = m.IxB;
  r.Props[kPropZxB] = m.ZxB;
  r.Props[kPropAy] = m.Ay;
  r.Props[kPropAz] = m.Az;
  r.Color = m.Color;
  r.UnitIndex = settings.ZaiSele.ComboVesTan;
  r.SigDigits = settings.ZaiSele.MatSigDigits;
  r.ExpForm = settings.ZaiSele.MatExpForm;
  // Unlike the unit, digits and exponent form above, this option is stored with the model and not
  // in the settings.
  r.ShearArea = model.ClcSet.ChkSendanVesnor;
  return r;
}

void ApplySectionAnswer(FrameModel& model, FrameSession& session, int material, const SectionAnswer& answer) {
  AddUndoSnapshot(model, session);
  // The snapshot already covers the whole step, so single commands are not recorded while this
  // object lives, which is until the function returns.
  const undo::CommandRecordingOff quiet(session.Undo);
  ZaiSeleSettings& shown = session.Settings.ZaiSele;
  shown.ComboVesTan = answer.UnitIndex;
  shown.MatSigDigits = answer.SigDigits;
  shown.MatExpForm = answer.ExpForm;
  // An index that has no units leaves the previous scale and labels in place.
  if (const std::optional<SectionUnits> units = SectionUnitsOf(answer.UnitIndex)) {
    session.Settings.SectionUnitScale = units->Scale;
    session.Settings.SectionUnitLabels = units->Labels;
  }
  model.ClcSet.ChkSendanVesnor = answer.ShearArea;

  MaterialRecord& m = model.Model.Materials.Rec[material];
  const SectionProps& p = answer.Props;
  m.SectionName = answer.Name;
  m.Size = answer.Size;
  m.A = p[kPropA];
  m.Ay = p[kPropAy];
  m.Az = p[kPropAz];
  m.IxB = p[kPropIxB];
  m.IyB = p[kPropIyB];
  m.IzB = p[kPropIzB];
  m.ZxB = p[kPropZxB];
  m.ZyB = p[kPropZyB];
  m.ZzB = p[kPropZzB];
  m.Ie = p[kPropIe];
  m.Color = answer.Color;

  // The stored outline belongs to the old section; it is emptied here and the flag below asks for
  // a new one.
  session.Outlines.Material[static_cast<std::size_t>(material)] = SectionOutline{};
  model.Model.SectionOutlineRefresh = 1;
  // Every load pattern is computed with the same materials, so 0 is passed to clear them all.
  ClrCalcFlag(model, 0);
  session.ResultShown = false;
  session.DataChanged = true;
}

}  // namespace frame
