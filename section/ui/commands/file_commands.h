#pragma once
// The file commands of the section window: New, Open and Save (BtnNew_Click,
// BtnRead_Click, BtnSave_Click) with their file dialogs, the lock beside the
// data file and the caption.
//
// A file is read whole into a content of its own before it takes the place
// of the current section: a read that fails changes nothing (the section,
// its file name and folder, the lock and the data-changed mark stay) and
// says why. Open asks first when there are unsaved changes. A save under a
// name of no known kind is refused, and every save that cannot be made says
// why and leaves the data marked as changed.

#include <string>

#include "section/document/section_doc.h"
#include "section/files/section_files.h"

namespace section {

// What the file commands ask of the window.
class FileCommandsHost {
 public:
  // Every option of the shape page off (the commands end the edit modes).
  virtual void EndEditorOptions() = 0;
  // Another section stands in the tables (new, read): the pages show it
  // from the shape page, with the methods its outline allows.
  virtual void SectionReplaced() = 0;
  // The model's switches and inputs into the controls of every page.
  virtual void ShowModel() = 0;
  // The calculation's input boxes into the model, before a save.
  virtual void StoreInputs() = 0;
  // The window's place into the settings, before they are written.
  virtual void StoreWindowPlace() = 0;
  virtual void SetCaption() = 0;
  virtual void AfterEdit() = 0;

 protected:
  ~FileCommandsHost() = default;
};

inline constexpr char kNewQuestion[] =
    "全ての設定データを削除して新規にします．ＵＮＤＯデータもクリアされますがよろしいですか？";
inline constexpr char kOpenChangedQuestion[] =
    "現データは変更されています．保存せずに既存データを読み込んでもよろしいですか？";
inline constexpr char kReadFailed[] = "形状データの読込に失敗しました．";
inline constexpr char kSaveFailed[] = "現形状データの保存に失敗しました．";

class FileCommands {
 public:
  FileCommands(SectionDoc& doc, const AdoptSteps& adopt, FileCommandsHost& host);

  void BtnNew_Click();
  void BtnRead_Click();
  void BtnSave_Click();

  // Reads folder/name into the window; false (nothing changed, the reason
  // shown) when it cannot be read. quiet: no completion message.
  bool OpenDataFile(const std::string& folder, const std::string& name, bool quiet = false);
  // Saves as folder/name; false (the reason shown, the mark kept) when it
  // cannot be saved.
  bool SaveDataFile(const std::string& folder, const std::string& name);

 private:
  SectionDoc& doc_;
  const AdoptSteps& adopt_;
  FileCommandsHost& host_;
};

// The file dialogs' type list: the current kind first, then the older ones.
std::string SectionFileFilter();

}  // namespace section
