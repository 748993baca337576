/*
 * Collects the data for registering a section and turns it into a request without writing any file
 * itself. The constructor builds the fixed controls, adds the value rows and shear boxes by
 * calculation, draws both pictures and then selects the starting folder, which fills the file
 * list. The folder chosen is kept in folder_, and BtnOK_Click combines it with the box texts and
 * plays the steps of RegistrationQuestions as message boxes until they end in a request or leave
 * the dialog open. The caller owns the dialog, so the options and pictures can still be read after
 * ShowRegistration returns.
 */
#include "section/ui/dialogs/registration_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "common/ui/number_box_keys.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"
#include "platform/qt/picture_box.h"
#include "section/registration/registration_images.h"

namespace section {

namespace {

namespace fs = std::filesystem;
using platform::ControlKind;
using platform::ControlRow;

constexpr double kPicW = 2415, kPicH = 3375;

// Tab places 7 and 8 are left free here for the two shear area boxes, which the constructor builds
// between the size box and the 登録 button.
constexpr ControlRow kZaiOutControls[] = {
    {"", ControlKind::Label, "", {120, 120, 2415, 255}, "形状イメージ"},
    {"", ControlKind::Label, "", {2700, 120, 3600, 255}, "登録先の断面形状フォルダ名称"},
    {"ComboZairyoPath", ControlKind::ComboBox, "", {2700, 420, 3600, 330}, "", -1, 0},
    {"", ControlKind::Label, "", {2700, 870, 3600, 255}, "断面形状フォルダのファイル一覧"},
    {"File1", ControlKind::ListBox, "", {2700, 1170, 3600, 1935}, "", -1, 1},
    {"", ControlKind::Label, "", {2700, 3150, 3600, 255}, "表示されるファイル名は拡張子がCSVだけです"},
    {"ChkSizeImg", ControlKind::CheckBox, "", {2700, 3510, 3600, 300}, "イメージファイル名にサイズを追加", -1, 2},
    {"ChkRecDxf", ControlKind::CheckBox, "", {2700, 3870, 3600, 300}, "断面表示用ＤＸＦファイルを保存", -1, 3},
    {"FrmData", ControlKind::Frame, "", {6480, 60, 5280, 5640}, "登録内容(単位はmm系)"},
    {"", ControlKind::Label, "FrmData", {120, 345, 2160, 255}, "ファイル名"},
    {"TxtFile", ControlKind::TextBox, "FrmData", {2340, 300, 2820, 330}, "", -1, 4},
    {"", ControlKind::Label, "FrmData", {120, 735, 2160, 255}, "形状名称"},
    {"TxtZaiName", ControlKind::TextBox, "FrmData", {2340, 690, 2820, 330}, "", -1, 5},
    {"", ControlKind::Label, "FrmData", {120, 1125, 2160, 255}, "サイズ"},
    {"TxtSize", ControlKind::TextBox, "FrmData", {2340, 1080, 2820, 330}, "", -1, 6},
    {"BtnOK", ControlKind::CommandButton, "", {8280, 5820, 1620, 450}, "登録", -1, 9},
    {"BtnCancel", ControlKind::CommandButton, "", {10140, 5820, 1620, 450}, "ｷｬﾝｾﾙ", -1, 10},
};

// The value rows top to bottom: the label's caption and the value's place
// among the texts (A, IyB, IzB, iv, ZyB, ZzB, IxB', ZxB').
struct ValueRow {
  const char* caption;
  int value;
};
constexpr ValueRow kValueRows[] = {
    {"断面積(mm2）", 0},          {"断面２次ﾓｰﾒﾝﾄIyB(mm4）", 1}, {"断面２次ﾓｰﾒﾝﾄIzB(mm4）", 2},
    {"有効断面２次極ﾓｰﾒﾝﾄIxB'", 6}, {"最小断面２次半径(mm）", 3},  {"断面係数ZyB(mm3）", 4},
    {"断面係数ZzB(mm3）", 5},       {"有効極断面係数ZxB'", 7},
};

// Drops the keys a box does not take, with a beep.
class KeyFilter : public QObject {
 public:
  KeyFilter(std::string refused, QObject* parent) : QObject(parent), refused_(std::move(refused)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const std::string text = static_cast<QKeyEvent*>(event)->text().toStdString();
      // Keys without text, such as the arrows, pass. The search compares whole UTF-8 sequences, so
      // the multi-byte ， is matched as one character.
      if (!text.empty() && refused_.find(text) != std::string::npos) {
        QApplication::beep();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::string refused_;
};

// Lists the CSV files directly inside a folder, sorted by name. A folder that is missing or cannot
// be read sets ec and gives an empty list instead of an exception.
std::vector<std::string> CsvFilesOf(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    std::string ext = p.extension().string();
    // Upper case makes .csv and .Csv match too. The unsigned char parameter matters because
    // toupper is undefined for negative char values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (ext == ".CSV" && it->is_regular_file(ec)) names.push_back(p.filename().string());
  }
  // Directory order is unspecified, so the names are sorted to keep the list stable. The order
  // goes by character code, which puts Z.csv before a.csv.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

RegistrationDialog::RegistrationDialog(const RegistrationDialogInput& input, QWidget* parent)
    : QDialog(parent), paths_(input.folderPaths), kit_(this) {
  setObjectName("ZaiOut");
  setWindowTitle("断面データ登録");
  kit_.Build(kZaiOutControls);
  ComboZairyoPath = kit_.Get<QComboBox>("ComboZairyoPath");
  File1 = kit_.Get<QListWidget>("File1");
  TxtFile = kit_.Get<QLineEdit>("TxtFile");
  TxtZaiName = kit_.Get<QLineEdit>("TxtZaiName");
  TxtSize = kit_.Get<QLineEdit>("TxtSize");
  ChkSizeImg = kit_.Get<QCheckBox>("ChkSizeImg");
  ChkRecDxf = kit_.Get<QCheckBox>("ChkRecDxf");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  QWidget* frame = kit_.Control("FrmData");
  for (std::size_t r = 0; r < std::size(kValueRows); ++r) {
    // Rows are 360 twips apart inside the frame: the fourth, r = 3, sits at 1530 + 1080 = 2610.
    const double top = 1530 + static_cast<double>(r) * 360;
    kit_.Build(ControlRow{"", ControlKind::Label, "FrmData", {120, top, 2160, 255}, kValueRows[r].caption});
    const int v = kValueRows[r].value;
    auto* value = static_cast<QLabel*>(kit_.Build(ControlRow{"LblDan", ControlKind::Label, "FrmData",
                                                             {2340, top, 2820, 255}, "", v}));
    value->setText(QString::fromStdString(input.valueTexts[static_cast<std::size_t>(v)]));
    // Stored by value index, not by row, so LblDan[i] shows valueTexts[i] wherever it stands on
    // the form.
    LblDan[static_cast<std::size_t>(v)] = value;
  }
  auto* keys = new ui::NumberBoxKeys(2, this);
  const char* shear[] = {"Ｙ方向せん断有効断面積", "Z方向せん断有効断面積"};
  const std::string* shearTexts[] = {&input.shearAreaY, &input.shearAreaZ};
  for (int k = 0; k < 2; ++k) {
    // The boxes follow the eight value rows, at 1530 + 2880 = 4410 and at 4800. The 8 must follow
    // the length of kValueRows.
    const double top = 1530 + 8 * 360 + k * 390;
    kit_.Build(ControlRow{"", ControlKind::Label, "FrmData", {120, top + 45, 2160, 255}, shear[k]});
    auto* box = static_cast<QLineEdit*>(
        kit_.Build(ControlRow{"TxtMenseki", ControlKind::TextBox, "FrmData", {2340, top, 2820, 330}, "", k, 7 + k}));
    box->setText(QString::fromStdString(*shearTexts[k]));
    keys->Watch(box);
    TxtMenseki[static_cast<std::size_t>(k)] = box;
  }
  (void)frame;
  kit_.Build(ControlRow{"", ControlKind::Label, "FrmData", {120, 1530 + 8 * 360 + 2 * 390 + 60, 5040, 255},
                        "(せん断有効断面積の値は編集可能)"});
  // The file name box refuses the characters Windows does not allow in file names, and also both
  // commas and the exclamation mark. The other two boxes refuse only the commas. Each filter is
  // owned by the dialog.
  TxtFile->installEventFilter(new KeyFilter("\\/:*?<>|,!，\"", this));
  TxtZaiName->installEventFilter(new KeyFilter(",，", this));
  TxtSize->installEventFilter(new KeyFilter(",，", this));

  // The pictures: the shape image shown, the second one drawn alike but
  // kept out of sight.
  Pic1 = new platform::PictureBox("Pic1", this);
  // The pictures are created here and not by Build, so they are made known to the kit by hand.
  kit_.Register("Pic1", Pic1);
  platform::SetTwips(Pic1, {120, 420, kPicW, kPicH});
  Pic2 = new platform::PictureBox("Pic2", this);
  kit_.Register("Pic2", Pic2);
  platform::SetTwips(Pic2, {120, 420, kPicW, kPicH});
  Pic2->hide();
  // The canvases get the registration image size, not the widget's, because ShapeImage and
  // SecondImage hand out the canvas as it is.
  for (platform::PictureBox* pic : {Pic1, Pic2}) pic->Canvas().Resize(kRegistrationImageWidth, kRegistrationImageHeight);
  // The shape is read only here and its pointer is not kept. Without a shape nothing is drawn.
  if (input.shape != nullptr) {
    DrawRegistrationImage(Pic1->Canvas(), *input.shape, RegistrationImage::Shape);
    DrawRegistrationImage(Pic2->Canvas(), *input.shape, RegistrationImage::Second);
  }

  // The names are shown but the paths are looked up by the same index, so both lists must have the
  // same length and order.
  for (const std::string& name : input.folderNames) ComboZairyoPath->addItem(QString::fromStdString(name));
  ComboZairyoPath->setEnabled(input.folderNames.size() > 1);
  // Falls back to the last entry, the standard folder, when the last used folder is not in the
  // list. With no folders at all it is -1, which ComboZairyoPath_Click ignores.
  int selected = static_cast<int>(paths_.size()) - 1;
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    if (paths_[i] == input.folder) {
      selected = static_cast<int>(i);
      break;
    }
  }
  // Connected only after the list is filled, since adding the first item already changes the
  // current index and would read a folder for nothing.
  connect(ComboZairyoPath, &QComboBox::currentIndexChanged, this, [this](int i) { ComboZairyoPath_Click(i); });
  ComboZairyoPath->setCurrentIndex(selected);
  // setCurrentIndex sends no signal when the index stays the same. Filling the list has already
  // made 0 current, so for folder 0 only this direct call fills the file list. For others it runs
  // a second time, harmless because the list is cleared first.
  ComboZairyoPath_Click(selected);
  connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { TxtFile->setText(item->text()); });
  ChkSizeImg->setChecked(input.sizeInImage);
  ChkRecDxf->setChecked(input.writeDxf);
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, 11880, 6420);
}

bool RegistrationDialog::SizeInImage() const { return ChkSizeImg->isChecked(); }
bool RegistrationDialog::WriteDxf() const { return ChkRecDxf->isChecked(); }
QImage RegistrationDialog::ShapeImage() const { return Pic1->Canvas().Image(); }
QImage RegistrationDialog::SecondImage() const { return Pic2->Canvas().Image(); }

void RegistrationDialog::ComboZairyoPath_Click(int index) {
  File1->clear();
  // An index outside the paths leaves the file list empty and folder_ as it was.
  if (index < 0 || index >= static_cast<int>(paths_.size())) return;
  folder_ = paths_[static_cast<std::size_t>(index)];
  for (const std::string& name : CsvFilesOf(folder_)) File1->addItem(QString::fromStdString(name));
}

// Each press starts a new RegistrationQuestions from the present texts, so answers given before a
// warning or a Stay are not carried over.
void RegistrationDialog::BtnOK_Click() {
  RegistrationInput in;
  in.folder = folder_;
  in.fileName = TxtFile->text().toStdString();
  in.shapeName = TxtZaiName->text().toStdString();
  in.size = TxtSize->text().toStdString();
  in.sizeInImage = ChkSizeImg->isChecked();
  in.writeDxf = ChkRecDxf->isChecked();
  in.shearAreaY = TxtMenseki[0]->text().toStdString();
  in.shearAreaZ = TxtMenseki[1]->text().toStdString();
  RegistrationQuestions questions(std::move(in));
  RegistrationStep step = questions.Start();
  while (true) {
    switch (step.kind) {
      // A warning ends the attempt but not the dialog: the user corrects the boxes and presses 登録
      // again.
      case RegistrationStep::Kind::Warning:
        platform::MsgBox(step.text, platform::MsgButtons::Ok, platform::MsgIcon::Warning, step.title);
        return;
      case RegistrationStep::Kind::Stay:
        return;
      case RegistrationStep::Kind::Ready:
        // Result must be set before accept, because the caller reads it as soon as the modal loop
        // ends.
        Result = questions.Request();
        accept();
        return;
      case RegistrationStep::Kind::Question: {
        const platform::MsgAnswer a =
            platform::MsgBox(step.text, step.yesNoCancel ? platform::MsgButtons::YesNoCancel : platform::MsgButtons::OkCancel,
                             platform::MsgIcon::Warning, step.title);
        // Both button sets are reduced to three replies: OK counts as Yes, and whatever is neither
        // Yes, OK nor No counts as Cancel.
        const RegistrationReply reply = a == platform::MsgAnswer::Yes || a == platform::MsgAnswer::Ok ? RegistrationReply::Yes
                                        : a == platform::MsgAnswer::No                                ? RegistrationReply::No
                                                                                                      : RegistrationReply::Cancel;
        step = questions.Answer(reply);
        // Leaves only the switch. The loop then handles the step that the answer led to, which may
        // be another question.
        break;
      }
    }
  }
}

void RegistrationDialog::BtnCancel_Click() { reject(); }

std::optional<RegistrationRequest> ShowRegistration(RegistrationDialog& dialog) {
  platform::ExecModal(dialog);
  return dialog.Result;
}

}  // namespace section
