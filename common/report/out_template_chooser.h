#pragma once
// The choice of an output template file in a program's template folder,
// the logic of the chooser dialog PreViewFileIO: in open mode an existing
// template of the program, in save mode a new or existing name together
// with the template's title. It reads only the first line of a file, to
// tell the program's templates from other files; it writes nothing.
//
// The boxes follow the design: choosing a list entry puts its name into
// the file-name box, and every change of that box looks at the file of
// that name: a template of this program shows its title in the title box,
// any other existing file empties the file-name box.

#include <optional>
#include <string>
#include <vector>

#include "common/report/out_template_file.h"
#include "platform/core/message_box.h"

namespace report {

enum class FileIoMode { Open = 0, Save = 1 };

// What the chooser hands back: the chosen file name without folder (in
// save mode ending in "." and the extension) and the title box's text.
struct ChosenOutTemplate {
  std::string File;
  std::string Title;
  bool operator==(const ChosenOutTemplate&) const = default;
};

class OutTemplateChooser {
 public:
  // preselect: the name to select in the list (the current template's);
  // title: the title proposed in save mode (the current template's).
  OutTemplateChooser(OutTemplateFolder folder, FileIoMode mode, const std::string& preselect,
                     const std::string& title);

  FileIoMode Mode() const { return mode_; }
  std::string Caption() const;
  std::string OkCaption() const;
  // In open mode the boxes only show what the list chose.
  bool BoxesEnabled() const { return mode_ == FileIoMode::Save; }

  const std::vector<std::string>& Files() const { return files_; }
  int Selected() const { return selected_; }  // -1 when no entry is selected
  const std::string& FileText() const { return fileText_; }
  const std::string& TitleText() const { return titleText_; }

  // A click on list entry `index` (File1_Click).
  void SelectFile(int index);
  // The file-name box changed, typed or set (TxtFile_Change). False when the
  // text is not a bare file name: the box is emptied and the user hears a
  // beep.
  bool SetFileText(const std::string& text);
  void SetTitleText(const std::string& text) { titleText_ = text; }

  // OK: the choice, or the message that keeps the dialog open. With
  // Step::AskReplace the caller asks Question and, when the answer is OK,
  // calls Ok(true).
  struct OkResult {
    enum class Step { Refused, AskReplace, Done };
    Step Outcome = Step::Refused;
    platform::MsgShown Message;  // Refused: the refusal; AskReplace: the question
    ChosenOutTemplate Chosen;    // Done
  };
  OkResult Ok(bool replaceConfirmed = false) const;

 private:
  platform::MsgShown Refusal(std::string text) const;

  OutTemplateFolder folder_;
  FileIoMode mode_;
  std::vector<std::string> files_;
  int selected_ = -1;
  std::string fileText_;
  std::string titleText_;
};

}  // namespace report
