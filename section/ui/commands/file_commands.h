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

namespace section {

class Vesnor12;

inline constexpr char kNewQuestion[] =
    "全ての設定データを削除して新規にします．ＵＮＤＯデータもクリアされますがよろしいですか？";
inline constexpr char kOpenChangedQuestion[] =
    "現データは変更されています．保存せずに既存データを読み込んでもよろしいですか？";
inline constexpr char kReadFailed[] = "形状データの読込に失敗しました．";
inline constexpr char kSaveFailed[] = "現形状データの保存に失敗しました．";

class FileCommands {
 public:
  explicit FileCommands(Vesnor12& window);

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
  Vesnor12& w_;
};

// The file dialogs' type list: the current kind first, then the older ones.
std::string SectionFileFilter();

}  // namespace section
