#pragma once
// Opening a produced file (PDF, spreadsheet, AVI, ...) or a web page with
// the desktop's default application. Only http and https addresses and
// mailto links are handed over as addresses; every other text is taken as
// a local path, so no other scheme reaches the desktop. Tests install a scripted mode that
// records the requests instead of opening anything.

#include <functional>
#include <string>
#include <vector>

namespace platform {

// True when the desktop accepted the request. A local path that does not
// exist is refused.
bool OpenWithDesktop(const std::string& fileOrAddress);

// Shows a local page in the desktop's browser through the desktop's opener
// (xdg-open), which is watched while it runs: where the page is not there,
// the opener cannot be started, or it ends without having shown the page
// (no browser, or one that will not run), `failed` runs, on the thread of
// the windows. The desktop's answer to a plain open (OpenWithDesktop) is
// only that the opener started, so a browser that never came says nothing.
void ShowPageWithDesktop(const std::string& page, std::function<void()> failed);

// Whether the desktop names a program that opens the file's kind (its MIME
// type's default application): the desktop's open of a kind without one
// is accepted and then opens nothing. True when the desktop cannot be
// asked (the open itself then tells).
bool DesktopHasProgramFor(const std::string& file);

class ScriptedDesktop {
 public:
  ScriptedDesktop();
  ~ScriptedDesktop();
  ScriptedDesktop(const ScriptedDesktop&) = delete;
  ScriptedDesktop& operator=(const ScriptedDesktop&) = delete;

  const std::vector<std::string>& Opened() const { return opened_; }
  // The answer given to every request (true unless set).
  void SetResult(bool ok) { result_ = ok; }
  // Whether the desktop has a program for every file kind (true unless set).
  void SetHasProgram(bool has) { hasProgram_ = has; }

  bool Open(const std::string& fileOrAddress);
  bool HasProgram() const { return hasProgram_; }

 private:
  ScriptedDesktop* previous_;
  std::vector<std::string> opened_;
  bool result_ = true;
  bool hasProgram_ = true;
};

}  // namespace platform
