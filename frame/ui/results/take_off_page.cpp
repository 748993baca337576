/*
 * Builds the take-off page and refills its table whenever one of its controls changes. Each
 * handler leads to DspShuukeiGrid, which reads all the controls afresh and hands the choices to
 * FillTakeOffGrid, so no copy of them is kept in the page. The table widget shows a grid model
 * held in the document's view, the same view that the check and the fill work on.
 */
#include "frame/ui/results/take_off_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "frame/document/frame_doc.h"
#include "frame/results/quantity_takeoff.h"
#include "frame/ui/number_box_keys.h"
#include "frame/ui/results/result_page_controls.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

using platform::IndexedName;

TakeOffPage::TakeOffPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, ResultHost& host)
    : ResultPage(page, kit, doc, host) {
  QWidget* grouping = kit_.OptionGroup(page, {120, 480, 3000, 990});
  const char* groupings[] = {"材料別集計", "材料・部材長さ別", "材料・部材長さ別小計付き"};
  const char* groupingTips[] = {"集計の種類を材料別とします", "集計の種類を材料・部材長さ別とします",
                                "集計の種類を材料・部材長さ別とし小計を付けます"};
  for (int i = 0; i < 3; ++i) {
    // Each option stands 330 twips below the one before: 0, 330 and 660, so the third ends at 990,
    // the height of the group.
    OptShuukei[i] =
        kit_.Make<QRadioButton>(grouping, IndexedName("OptShuukei", i), {0, i * 330.0, 3000, 330}, groupings[i]);
    OptShuukei[i]->setToolTip(groupingTips[i]);
  }
  ChkSumSoukei = kit_.Make<platform::CheckBox>(page, "ChkSumSoukei", {120, 1530, 1950, 330}, "総計を表示");
  MakeCopyButtons(page, 8, {2040, 1500, 1095, 360});

  QGroupBox* units = kit_.CaptionFrame(page, "集計単位", {3240, 420, 2295, 1440});
  kit_.MakeLabel(units, "長さ", {120, 300, 960, 300});
  ComboSumLen = kit_.Make<QComboBox>(units, "ComboSumLen", {1080, 270, 1095, 330});
  for (const char* unit : {"m", "cm", "mm"}) ComboSumLen->addItem(unit);
  ComboSumLen->setToolTip("長さの単位をリストから選択します");
  kit_.MakeLabel(units, "質量", {120, 660, 960, 300});
  ComboSumJuryo = kit_.Make<QComboBox>(units, "ComboSumJuryo", {1080, 630, 1095, 330});
  for (const char* unit : {"kg", "t"}) ComboSumJuryo->addItem(unit);
  ComboSumJuryo->setToolTip("質量の単位をリストから選択します");
  kit_.MakeLabel(units, "有効数字", {120, 1020, 960, 300});
  TxtSumYuko = kit_.Make<QLineEdit>(units, "TxtSumYuko", {1080, 990, 600, 330});
  TxtSumYuko->setText("4");
  (new NumberBoxKeys(0, this))->Watch(TxtSumYuko);  // digits only
  // The widget is built on the document's own grid model, which is why DspShuukeiGrid can fill the
  // table without touching the widget.
  GridShuukei = kit_.Make<platform::FlexGrid>(page, "GridShuukei", {120, 1920, 5415, 6855}, doc_.View.Grids.GridShuukei);

  // Connected last, so that adding the unit entries and setting the digits to 4 above does not
  // fill the table while the page is still being built.
  platform::OnSelect(this, OptShuukei, [this](int i) { OptShuukei_Click(i); });
  platform::OnCheck(this, ChkSumSoukei, [this] { ChkSumSoukei_Click(); });
  platform::OnChoose(this, ComboSumLen, [this] { ComboSumLen_Click(); });
  platform::OnChoose(this, ComboSumJuryo, [this] { ComboSumJuryo_Click(); });
  platform::OnChange(this, TxtSumYuko, [this] { TxtSumYuko_Change(); });
}

void TakeOffPage::ChkShuukeiData() {
  // The check puts its question through this function and gets the answer of the message box as
  // the return value.
  CheckTakeOffData(doc_.Model, doc_.Session.Settings.MainPage, doc_.View,
                   [](const platform::MsgShown& box) { return platform::MsgBox(box); });
}

void TakeOffPage::DspShuukeiGrid() {
  TakeOffChoices choices;
  // Gives 0 to 2 in the order of the captions, or -1 while no option is selected.
  choices.Grouping = CheckedIndex(OptShuukei, -1);
  choices.GrandTotal = ChkSumSoukei->isChecked();
  choices.LengthUnit = ComboSumLen->currentIndex();
  choices.MassUnit = ComboSumJuryo->currentIndex();
  // Passed as typed, so the box may be empty or half edited when the table is filled.
  choices.Digits = TxtSumYuko->text().toStdString();
  FillTakeOffGrid(doc_.Model, doc_.Session.Settings.MainPage, doc_.View, choices);
}

void TakeOffPage::ChkSumSoukei_Click() { DspShuukeiGrid(); }
void TakeOffPage::ComboSumJuryo_Click() { DspShuukeiGrid(); }
void TakeOffPage::ComboSumLen_Click() { DspShuukeiGrid(); }
void TakeOffPage::OptShuukei_Click(int) { DspShuukeiGrid(); }
void TakeOffPage::TxtSumYuko_Change() { DspShuukeiGrid(); }

// Changing the controls can run their handlers, so the table may be refilled several times on the
// way, at first with only some of the settings in place.
void TakeOffPage::ShowStoredSettings() {
  const MainPageSettings& page = doc_.Session.Settings.MainPage;
  // The grouping indexes an array and is checked first; a value outside 0 to 2 leaves the options
  // as they are. The combo boxes need no such check, as Qt shows no entry for an index outside the
  // list.
  if (page.OptShuukei >= 0 && page.OptShuukei < 3) OptShuukei[page.OptShuukei]->setChecked(true);
  ChkSumSoukei->setChecked(page.ChkSumSoukei != 0);
  ComboSumLen->setCurrentIndex(page.ComboSumLen);
  ComboSumJuryo->setCurrentIndex(page.ComboSumJuryo);
  TxtSumYuko->setText(QString::number(page.TxtSumYuko));
}

}  // namespace frame
