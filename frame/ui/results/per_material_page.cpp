/*
 * Builds the per-material page and keeps its header, maxima and member grid in step with the
 * material chosen. Choosing one stores its number in the result selection, fills the grid and the
 * caption texts in the document, and then copies those texts to the labels. A click on a member
 * number under a maximum first switches the picture to the matching diagram and then jumps to the
 * member's row. ShowMaterials changes the list without running the choice handler, so the caller
 * has to see to the filling.
 */
#include "frame/ui/results/per_material_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

#include "frame/document/frame_doc.h"
#include "frame/results/material_result_grid.h"
#include "frame/results/result_text.h"
#include "frame/ui/results/result_page_controls.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

using platform::FlexGrid;
using platform::IndexedName;
using platform::TwipsRect;

namespace {

// The four diagrams of member forces the picture draws, one at a time.
void ShowOneDiagram(ImgSetSettings& img, int labelIndex) {
  // Clearing the four switches first leaves at most one on.
  img.ChkMoY = img.ChkMoZ = img.ChkSFY = img.ChkSFZ = 0;
  // The maxima come in threes per diagram, in the order moment Y, moment Z, shear Y, shear Z:
  // label 7 gives 7 / 3 = 2 and turns on ChkSFY. An index of 12 or above leaves the four off.
  switch (labelIndex / 3) {
    case 0: img.ChkMoY = 1; break;
    case 1: img.ChkMoZ = 1; break;
    case 2: img.ChkSFY = 1; break;
    case 3: img.ChkSFZ = 1; break;
    default: break;
  }
}

}  // namespace

PerMaterialPage::PerMaterialPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, ResultHost& host)
    : ResultPage(page, kit, doc, host) {
  ComboZaiBetu = kit_.Make<QComboBox>(page, "ComboZaiBetu", {120, 480, 1200, 330});
  MakeCopyButtons(page, 14, {4200, 480, 1095, 360});
  // The material's name and grade group, its section name and truss kind,
  // its section size, and last its grade on a row of its own across the
  // page: a grade of the grade list reads with the list's description of
  // it, the longest of the values.
  struct Header {
    int Index;  // of LblZaiBetu
    const char* Caption;
    TwipsRect CaptionRect, ValueRect;
  };
  // The rows are in page order, while Index names the label element, so a header can be moved on
  // the page without changing which text it gets.
  const Header headers[] = {
      {12, "材料名称", {120, 900, 900, 270}, {1020, 900, 1680, 270}},
      {13, "材質ｸﾞﾙｰﾌﾟ", {2760, 900, 1440, 270}, {4200, 900, 1095, 270}},
      {15, "断面名称", {120, 1170, 900, 270}, {1020, 1170, 1680, 270}},
      {17, "トラス部材の設定", {2760, 1170, 1440, 270}, {4200, 1170, 1095, 270}},
      {16, "サイズ", {120, 1440, 900, 270}, {1020, 1440, 4275, 270}},
      {14, "材質名称", {120, 1710, 900, 270}, {1020, 1710, 4275, 270}},
  };
  for (const Header& h : headers) {
    kit_.MakeLabel(page, h.Caption, h.CaptionRect);
    LblZaiBetu[static_cast<std::size_t>(h.Index)] = kit_.Make<QLabel>(page, IndexedName("LblZaiBetu", h.Index), h.ValueRect, "");
  }

  SSTab2 = kit_.Make<QTabWidget>(page, "SSTab2", {120, 2040, 5175, 2400});
  // The order matters: page 0 takes items 0..5 and page 1 items 6..11 in the loop below.
  QWidget* pages[] = {kit_.AddPage(SSTab2, "選択材料での最大値：曲げ関係"), kit_.AddPage(SSTab2, "せん断関係")};
  // Items 0..5 bending about Y and Z, 6..11 shear along Y and Z; the
  // safety-factor titles are fixed, the others carry the unit labels.
  std::array<QLabel*, 2>* titleArrays[] = {&LblZaiBetuMMaxTan,  &LblZaiBetuSMaxTan,   nullptr,
                                           &LblZaiBetuSFMaxTan, &LblZaiBetuSSFMaxTan, nullptr};
  const char* titleNames[] = {"LblZaiBetuMMaxTan",  "LblZaiBetuSMaxTan",   "",
                              "LblZaiBetuSFMaxTan", "LblZaiBetuSSFMaxTan", ""};
  for (int tab = 0; tab < 2; ++tab) {
    QWidget* p = pages[tab];
    kit_.MakeLabel(p, "発生 要素 No", {3960, 420, 1140, 270});
    for (int row = 0; row < 6; ++row) {
      // For tab 1, row 4: k = 10, kind = 3 + 1 = 4 and axis = 1, so the title becomes
      // LblZaiBetuSSFMaxTan[1] and the value LblZaiBetu[10].
      const int k = tab * 6 + row;
      const int kind = tab * 3 + row % 3;  // moment, stress, safety; force, shear stress, safety
      const int axis = row / 3;            // Y, Z
      const double top = 690.0 + row * 270;
      const TwipsRect titleRect{120, top, 2700, 255};
      if (titleArrays[kind] != nullptr) {
        QLabel* title = kit_.Make<QLabel>(p, IndexedName(titleNames[kind], axis), titleRect, "");
        (*titleArrays[kind])[static_cast<std::size_t>(axis)] = title;
        zaiBetuTitles_[static_cast<std::size_t>(k)] = title;
      } else {
        // Safety factors (k = 2, 5, 8, 11) have no named title member. Their labels are reached
        // through zaiBetuTitles_ alone and get their text in ShowMaterialLabels.
        zaiBetuTitles_[static_cast<std::size_t>(k)] = kit_.MakeLabel(p, "", titleRect);
      }
      LblZaiBetu[k] = kit_.Make<QLabel>(p, IndexedName("LblZaiBetu", k), {2880, top, 1020, 255}, "");
      LblZaiBetuEno[k] = kit_.Make<QLabel>(p, IndexedName("LblZaiBetuEno", k), {3960, top, 1140, 255}, "");
      LblZaiBetuEno[k]->setToolTip(kMemberNumberTip);
      new LabelClick(LblZaiBetuEno[k], [this, k] { LblZaiBetuEno_Click(k); });
    }
  }

  ChkForce3Img = kit_.Make<platform::CheckBox>(page, "ChkForce3Img", {120, 4560, 2700, 300}, kHighlightCaption);
  ChkZaiBetuImg = kit_.Make<platform::CheckBox>(page, "ChkZaiBetuImg", {2880, 4560, 2400, 300}, "選択材料の強調表示");
  GridForce3 = kit_.Make<FlexGrid>(page, "GridForce3", {120, 4920, 5175, 3600}, doc_.View.Grids.GridForce3);
  MakeNotice(page, 3, GridForce3);

  platform::OnChoose(this, ComboZaiBetu, [this] { ComboZaiBetu_Click(); });
  platform::OnCheck(this, ChkForce3Img, [this] { ChkForce3Img_Click(); });
  platform::OnCheck(this, ChkZaiBetuImg, [this] { ChkZaiBetuImg_Click(); });
  connect(GridForce3, &FlexGrid::Click, this, [this] { GridForce3_Click(); });
  HighlightWithFocus(GridForce3);
}

// Copies in one direction, from the view to the labels, so the view's texts must be set before the
// call.
void PerMaterialPage::ShowMaterialLabels() {
  const ResultView& v = doc_.View.ResultPages;
  for (std::size_t i = 0; i < LblZaiBetu.size(); ++i) SetCaption(LblZaiBetu[i], v.LblZaiBetu[i]);
  for (std::size_t i = 0; i < LblZaiBetuEno.size(); ++i) SetCaption(LblZaiBetuEno[i], v.LblZaiBetuEno[i]);
  for (std::size_t i = 0; i < zaiBetuTitles_.size(); ++i) SetCaption(zaiBetuTitles_[i], v.ZaiBetuTitles[i]);
}

void PerMaterialPage::ComboZaiBetu_Click() {
  ResultSelection& sel = doc_.View.ResultPages.Sel;
  // The number is read from the entry's text, not from its position in the list.
  sel.selZaiNo = ListNumberOfText(TextOf(ComboZaiBetu));
  // The grid and captions are filled in the document before ShowMaterialLabels copies them.
  // Without a material number this is skipped and the earlier contents stay.
  if (sel.selZaiNo > 0) {
    FillMaterialResultGrid(doc_.Model, doc_.Session, doc_.View, sel.selZaiNo);
    FillMaterialCaptions(doc_.Model, doc_.View.ResultPages, sel.selZaiNo);
    ShowMaterialLabels();
    host_.ShowResultNotice();
    host_.FocusPicture();
  }
  // The recorded member belonged to the list shown before, so it is dropped before the redraw,
  // also when no material was found.
  sel.selForce3ElemNo = 0;
  CollapseToColumn0(GridForce3->Model());
  host_.Dsp_Pic();
}

void PerMaterialPage::ChkForce3Img_Click() {
  ApplyHighlightBox(ChkForce3Img, nullptr, GridForce3, doc_.Session.Settings.MainPage.ChkForce3Img,
                    doc_.View.ResultPages.Sel.selForce3ElemNo);
  host_.Dsp_Pic();
}

// No setting is written here; a change of the box just asks for a new picture.
void PerMaterialPage::ChkZaiBetuImg_Click() { host_.Dsp_Pic(); }

void PerMaterialPage::GridForce3_Click() {
  if (ClickMemberRow(GridForce3, ChkForce3Img, doc_.View.ResultPages.Sel.selForce3ElemNo)) host_.Dsp_Pic();
}

// Ends in GridForce3_Click, so a jump records the member and redraws just as a click on the row
// does.
void PerMaterialPage::SelGridForce3Row(int elem) {
  if (JumpToMember(GridForce3, ChkForce3Img, doc_.View.ResultPages.Sel.selForce3ElemNo, elem)) GridForce3_Click();
}

void PerMaterialPage::LblZaiBetuEno_Click(int Index) {
  const QLabel* label = LblZaiBetuEno.at(static_cast<std::size_t>(Index));
  // The diagram is switched before the jump, so that the redraw at the end of the jump already
  // shows it.
  ShowOneDiagram(doc_.Session.Settings.ImgSet, Index);
  SelGridForce3Row(ListNumberOfText(label->text().toStdString()));
}

void PerMaterialPage::ShowMaterials(const std::vector<std::string>& materials) {
  platform::SetComboItems(ComboZaiBetu, materials);
  // Blocks the combo's signals while the first entry is chosen, so ComboZaiBetu_Click does not run
  // and the selected material and the grid stay as they are. An empty list gets index -1, no
  // entry.
  const QSignalBlocker block(ComboZaiBetu);
  ComboZaiBetu->setCurrentIndex(materials.empty() ? -1 : 0);
}

void PerMaterialPage::ShowNoMaterial() {
  ShowMaterials({});
  ResultView& v = doc_.View.ResultPages;
  v.Sel.selZaiNo = 0;
  // The values and member numbers are emptied but ZaiBetuTitles is left alone, so the titles of
  // the maxima keep their text.
  v.LblZaiBetu.fill("");
  v.LblZaiBetuEno.fill("");
  platform::FlexGridModel& grid = GridForce3->Model();
  // Cutting the grid to its fixed rows removes the data rows and keeps the headings.
  grid.SetRows(grid.FixedRows());
  // Must follow the clearing above, since it copies the view's texts to the labels.
  ShowMaterialLabels();
}

// ChkZaiBetuImg has no stored setting here and keeps its state.
void PerMaterialPage::ShowStoredSwitches() { ChkForce3Img->setChecked(doc_.Session.Settings.MainPage.ChkForce3Img != 0); }

}  // namespace frame
