#include "frame/ui/generate/dxf_import_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/basic/number_text.h"
#include "frame/generate/generate_numbers.h"
#include "frame/ui/number_box_keys.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kOptionControls[] = {
    {"FrmDxfIn", ControlKind::Frame, "", {120, 60, 7200, 3600}},
    {"Label1", ControlKind::Label, "FrmDxfIn", {120, 240, 1100, 300}, "ファイル名"},
    {"LblFile", ControlKind::Label, "FrmDxfIn", {1260, 240, 5800, 300}},
    {"LblDxf", ControlKind::Label, "FrmDxfIn", {120, 720, 1100, 300}, "取込要素"},
    {"FraType", ControlKind::OptionGroup, "FrmDxfIn", {1260, 660, 2400, 330}},
    {"OptDxfType", ControlKind::OptionButton, "FraType", {0, 0, 1100, 330}, "点", 0},
    {"OptDxfType", ControlKind::OptionButton, "FraType", {1200, 0, 1100, 330}, "線", 1},
    {"LblCom", ControlKind::Label, "FrmDxfIn", {120, 1200, 1100, 300}, "取込画層"},
    {"ComboLayer", ControlKind::ComboBox, "FrmDxfIn", {1260, 1140, 5800, 330}},
    {"Label2", ControlKind::Label, "FrmDxfIn", {120, 1680, 1100, 300}, "取込面選択"},
    {"FraPlane", ControlKind::OptionGroup, "FrmDxfIn", {1260, 1620, 4200, 330}},
    {"OptDxfType2", ControlKind::OptionButton, "FraPlane", {0, 0, 1500, 330}, "3D X-Y面", 0},
    {"OptDxfType2", ControlKind::OptionButton, "FraPlane", {1500, 0, 1300, 330}, "X-Z面", 1},
    {"OptDxfType2", ControlKind::OptionButton, "FraPlane", {2800, 0, 1300, 330}, "Y-Z面", 2},
    {"LblZahyo", ControlKind::Label, "FrmDxfIn", {120, 2160, 2000, 300}, "取込面の座標"},
    {"TxtZahyo", ControlKind::TextBox, "FrmDxfIn", {2160, 2100, 1500, 330}},
    {"LblZahyoTan", ControlKind::Label, "FrmDxfIn", {3720, 2160, 800, 300}, "(mm)"},
    {"ChkKijun", ControlKind::CheckBox, "FrmDxfIn", {120, 2640, 6000, 330}, "取込形状の左下を原点とする"},
    {"ChkDxfLayZaiNo", ControlKind::CheckBox, "FrmDxfIn", {120, 3060, 6800, 330},
     "画層毎に材料番号・回転角・材料名称を設定する "},
    {"BtnOK", ControlKind::CommandButton, "", {1800, 3780, 1700, 450}, "追加取込", 0},
    {"BtnOK", ControlKind::CommandButton, "", {3600, 3780, 1700, 450}, "更新取込", 1},
    {"btnCancel", ControlKind::CommandButton, "", {5400, 3780, 1700, 450}, "ｷｬﾝｾﾙ"},
};

constexpr ControlRow kLayerControls[] = {
    {"Label1", ControlKind::Label, "", {120, 120, 12800, 300},
     "画層名の行をクリックして設定してください。材料番号が設定されている画層が取込対象となります。"},
    {"BtnCmd", ControlKind::CommandButton, "", {120, 5160, 2700, 420}, "先頭の設定を全てに適用", 0},
    {"BtnCmd", ControlKind::CommandButton, "", {2880, 5160, 2300, 420}, "全ての設定をクリア", 1},
    {"BtnCmd", ControlKind::CommandButton, "", {5240, 5160, 2500, 420}, "カレントの設定をクリア", 2},
    {"BtnCmd", ControlKind::CommandButton, "", {7800, 5160, 3100, 420}, "材料番号を先頭から連番で設定", 3},
    {"BtnZaiMeishoDef", ControlKind::CommandButton, "", {120, 5640, 2700, 420}, "材料名称を画層名とする"},
    {"BtnZaiMeishoEx", ControlKind::CommandButton, "", {2880, 5640, 2700, 420}, "既存の材料名称を適用する"},
    {"BtnZaiMeishoClr", ControlKind::CommandButton, "", {5640, 5640, 2500, 420}, "材料名称をクリアする"},
    {"BtnOK", ControlKind::CommandButton, "", {9600, 5640, 1600, 450}, "取込実行"},
    {"btnCancel", ControlKind::CommandButton, "", {11300, 5640, 1600, 450}, "ｷｬﾝｾﾙ"},
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FileDXFIN::FileDXFIN(DxfImportSettings& settings, const DxfDialogSetup& setup, QWidget* parent)
    : QDialog(parent), settings_(settings), kit_(this) {
  setObjectName("FileDXFIN");
  setWindowTitle("ＤＸＦデータの読み込み");
  kit_.Build(kOptionControls);
  LblFile = kit_.Get<QLabel>("LblFile");
  OptDxfType = kit_.Array<QRadioButton, 2>("OptDxfType");
  LblCom = kit_.Get<QLabel>("LblCom");
  ComboLayer = kit_.Get<QComboBox>("ComboLayer");
  OptDxfType2 = kit_.Array<QRadioButton, 3>("OptDxfType2");
  LblZahyo = kit_.Get<QLabel>("LblZahyo");
  TxtZahyo = kit_.Get<QLineEdit>("TxtZahyo");
  LblZahyoTan = kit_.Get<QLabel>("LblZahyoTan");
  ChkKijun = kit_.Get<QCheckBox>("ChkKijun");
  ChkDxfLayZaiNo = kit_.Get<QCheckBox>("ChkDxfLayZaiNo");
  BtnOK = kit_.Array<QPushButton, 2>("BtnOK");
  btnCancel = kit_.Get<QPushButton>("btnCancel");
  (new NumberBoxKeys(3, this))->Watch(TxtZahyo);
  if (!setup.LengthLabel.empty()) LblZahyoTan->setText(Q(setup.LengthLabel));

  platform::OnSelect(this, OptDxfType, [this](int i) { OptDxfType_Click(i); });
  platform::OnSelect(this, OptDxfType2, [this](int i) { OptDxfType2_Click(i); });
  platform::OnCheck(this, ChkDxfLayZaiNo, [this] { ChkDxfLayZaiNo_Click(); });
  platform::OnClick(this, BtnOK, [this](int i) { BtnOK_Click(i); });
  platform::OnClick(this, btnCancel, [this] { reject(); });

  LblFile->setText(Q(setup.Path));
  OptDxfType[settings_.OptDxfType == 1 ? 1 : 0]->setChecked(true);
  const int plane = std::clamp<int>(settings_.OptDxfType2, 0, 2);
  OptDxfType2[static_cast<std::size_t>(plane)]->setChecked(true);
  OptDxfType2_Click(plane);
  TxtZahyo->setText(Q(basic::CStr(settings_.TxtZahyo)));
  ChkKijun->setChecked(settings_.ChkKijun == 1);
  if (setup.NodeCount == 0) {
    BtnOK[1]->hide();
    BtnOK[0]->setText("新規取込");
  }
  std::vector<std::string> layers{"全ての画層"};
  layers.insert(layers.end(), setup.Layers.begin(), setup.Layers.end());
  platform::SetComboItems(ComboLayer, layers);
  ComboLayer->setCurrentIndex(0);
  for (std::size_t i = 0; i < setup.Layers.size(); ++i) {
    if (setup.Layers[i] == settings_.ComboLayer) {
      ComboLayer->setCurrentIndex(static_cast<int>(i) + 1);
      break;
    }
  }
  // The plane build has one plane: its own, at coordinate 0.
  const std::string& fp = setup.FramePlane;
  const int own = fp == "XY" ? 0 : fp == "XZ" ? 1 : fp == "YZ" ? 2 : -1;
  if (own >= 0) {
    OptDxfType2[static_cast<std::size_t>(own)]->setChecked(true);
    OptDxfType2_Click(own);
  }
  if (!fp.empty()) {
    for (QRadioButton* o : OptDxfType2) o->setEnabled(false);
    TxtZahyo->setText("0");
    TxtZahyo->setEnabled(false);
  }
  ChkDxfLayZaiNo->setChecked(settings_.ChkDxfLayZaiNo == 1);
  ChkDxfLayZaiNo_Click();
  platform::SetFixedTwipsSize(this, 7440, 4380);
}

void FileDXFIN::OptDxfType_Click(int Index) { settings_.OptDxfType = static_cast<std::int16_t>(Index); }

void FileDXFIN::OptDxfType2_Click(int Index) {
  settings_.OptDxfType2 = static_cast<std::int16_t>(Index);
  static const char* const kCaptions[] = {"取込面のＺ座標", "取込面のＹ座標", "取込面のＸ座標"};
  LblZahyo->setText(kCaptions[std::clamp(Index, 0, 2)]);
}

void FileDXFIN::ChkDxfLayZaiNo_Click() {
  const bool perLayer = ChkDxfLayZaiNo->isChecked();
  if (perLayer) OptDxfType[1]->setChecked(true);
  OptDxfType[0]->setEnabled(!perLayer);
  ComboLayer->setEnabled(!perLayer);
  LblCom->setEnabled(!perLayer);
}

void FileDXFIN::BtnOK_Click(int Index) {
  settings_.ComboLayer = ComboLayer->currentIndex() <= 0 ? std::string() : ComboLayer->currentText().toStdString();
  settings_.TxtZahyo = Number(TxtZahyo->text().toStdString());
  settings_.ChkKijun = platform::BoxValue(ChkKijun);
  settings_.ChkDxfLayZaiNo = platform::BoxValue(ChkDxfLayZaiNo);
  mode_ = Index;
  accept();
}

DxfLayZaiNo::DxfLayZaiNo(std::vector<DxfLayerRow>& rows, const MatTable& materials, QWidget* parent)
    : QDialog(parent), rows_(rows), materials_(materials), kit_(this) {
  setObjectName("DxfLayZaiNo");
  setWindowTitle("DXFデータの画層毎に材料番号・回転角・材料名称を設定");
  kit_.Build(kLayerControls);
  BtnCmd = kit_.Array<QPushButton, 4>("BtnCmd");
  BtnZaiMeishoDef = kit_.Get<QPushButton>("BtnZaiMeishoDef");
  BtnZaiMeishoEx = kit_.Get<QPushButton>("BtnZaiMeishoEx");
  BtnZaiMeishoClr = kit_.Get<QPushButton>("BtnZaiMeishoClr");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  btnCancel = kit_.Get<QPushButton>("btnCancel");
  GridDxfLay = kit_.Make<QTableWidget>(this, "GridDxfLay", {120, 480, 12800, 4560});
  GridDxfLay->setColumnCount(4);
  GridDxfLay->setHorizontalHeaderLabels({"画層名", "材料番号", "回転角", "材料名称"});
  GridDxfLay->verticalHeader()->hide();
  const int widths[] = {7000, 850, 700, 4150};
  for (int c = 0; c < 4; ++c) GridDxfLay->setColumnWidth(c, widths[c] / 15);
  GridDxfLay->horizontalHeader()->setStretchLastSection(true);

  // Names sorted; the settings typed in an earlier import of the run are
  // dropped with the old order, so that none lands on another layer.
  std::sort(rows_.begin(), rows_.end(), [](const DxfLayerRow& a, const DxfLayerRow& b) { return a.Name < b.Name; });
  for (DxfLayerRow& r : rows_) r = {r.Name, "", "", r.Name};
  Show();
  connect(GridDxfLay, &QTableWidget::cellChanged, this, [this](int r, int c) { CellEdited(r, c); });
  platform::OnClick(this, BtnCmd, [this](int i) { BtnCmd_Click(i); });
  platform::OnClick(this, BtnZaiMeishoDef, [this] { BtnZaiMeishoDef_Click(); });
  platform::OnClick(this, BtnZaiMeishoEx, [this] { BtnZaiMeishoEx_Click(); });
  platform::OnClick(this, BtnZaiMeishoClr, [this] { BtnZaiMeishoClr_Click(); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, btnCancel, [this] { reject(); });
  platform::SetFixedTwipsSize(this, 13040, 6240);
}

void DxfLayZaiNo::Show() {
  // Cells are rewritten in place: an edit signals from inside its own item,
  // which must outlive the signal.
  filling_ = true;
  GridDxfLay->setRowCount(static_cast<int>(rows_.size()));
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const DxfLayerRow& r = rows_[i];
    const int row = static_cast<int>(i);
    const std::string* texts[] = {&r.Name, &r.MatNo, &r.Angle, &r.MatName};
    for (int c = 0; c < 4; ++c) {
      QTableWidgetItem* item = GridDxfLay->item(row, c);
      if (!item) {
        item = new QTableWidgetItem;
        if (c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        GridDxfLay->setItem(row, c, item);
      }
      item->setText(Q(*texts[c]));
    }
  }
  filling_ = false;
}

void DxfLayZaiNo::CellEdited(int row, int column) {
  if (filling_ || row < 0 || row >= static_cast<int>(rows_.size())) return;
  DxfLayerRow& r = rows_[static_cast<std::size_t>(row)];
  const std::string text = GridDxfLay->item(row, column)->text().toStdString();
  if (column == 1) {
    r.MatNo = Number(text) > kMaxMaterials ? std::to_string(kMaxMaterials) : text;
    const int mat = DxfLayerMaterial(r);
    if (mat > 0) {
      if (r.Angle.empty()) r.Angle = "0";
      if (!materials_.Rec[mat].Name.empty()) r.MatName = materials_.Rec[mat].Name;
    } else {
      r.Angle.clear();
    }
  } else if (column == 2) {
    r.Angle = std::abs(Number(text)) > 360 ? "0" : text;
  } else if (column == 3) {
    r.MatName = text;
  }
  Show();
}

void DxfLayZaiNo::BtnCmd_Click(int Index) {
  const int current = GridDxfLay->currentRow();
  switch (Index) {
    case 0:
      for (std::size_t i = 1; i < rows_.size(); ++i) {
        rows_[i].MatNo = rows_[0].MatNo;
        rows_[i].Angle = rows_[0].Angle;
        rows_[i].MatName = rows_[0].MatName;
      }
      break;
    case 1:
      for (DxfLayerRow& r : rows_) r = {r.Name, "", "", ""};
      break;
    case 2:
      if (current >= 0 && current < static_cast<int>(rows_.size())) {
        DxfLayerRow& r = rows_[static_cast<std::size_t>(current)];
        r = {r.Name, "", "", ""};
      }
      break;
    case 3:
      if (rows_.empty()) break;
      if (rows_[0].MatNo.empty()) rows_[0].MatNo = "1";
      if (rows_[0].Angle.empty()) rows_[0].Angle = "0";
      // Numbers run on from the first row and stop at the table's end.
      for (std::size_t i = 1; i < rows_.size(); ++i) {
        const int next = std::min(WholeNumber(rows_[i - 1].MatNo) + 1, kMaxMaterials);
        rows_[i].MatNo = std::to_string(next);
        rows_[i].Angle = rows_[i - 1].Angle;
      }
      break;
    default: break;
  }
  Show();
}

void DxfLayZaiNo::BtnZaiMeishoDef_Click() {
  for (DxfLayerRow& r : rows_) r.MatName = r.Name;
  Show();
}

void DxfLayZaiNo::BtnZaiMeishoEx_Click() {
  for (DxfLayerRow& r : rows_) {
    const int mat = DxfLayerMaterial(r);
    r.MatName = mat > 0 ? materials_.Rec[mat].Name : std::string();
  }
  Show();
}

void DxfLayZaiNo::BtnZaiMeishoClr_Click() {
  for (DxfLayerRow& r : rows_) r.MatName.clear();
  Show();
}

void DxfLayZaiNo::BtnOK_Click() { accept(); }

std::optional<int> ShowDxfOptions(DxfImportSettings& settings, const DxfDialogSetup& setup, QWidget* parent) {
  FileDXFIN dialog(settings, setup, parent);
  if (platform::ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.Mode();
}

bool ShowDxfLayerMaterials(std::vector<DxfLayerRow>& rows, const MatTable& materials, QWidget* parent) {
  DxfLayZaiNo dialog(rows, materials, parent);
  return platform::ExecModal(dialog) == QDialog::Accepted;
}

}  // namespace frame
