#pragma once
// Opening a produced file (PDF, spreadsheet, AVI, ...) or a web page with
// the desktop's default application. Only http and https addresses and
// mailto links are handed over as addresses; every other text is taken as
// a local path, so no other scheme reaches the desktop. Tests install a scripted mode that
// records the requests instead of opening anything.

#include <string>
#include <vector>

namespace platform {

// True when the desktop accepted the request. A local path that does not
// exist is refused.
bool OpenWithDesktop(const std::string& fileOrAddress);

class ScriptedDesktop {
 public:
  ScriptedDesktop();
  ~ScriptedDesktop();
  ScriptedDesktop(const ScriptedDesktop&) = delete;
  ScriptedDesktop& operator=(const ScriptedDesktop&) = delete;

  const std::vector<std::string>& Opened() const { return opened_; }
  // The answer given to every request (true unless set).
  void SetResult(bool ok) { result_ = ok; }

  bool Open(const std::string& fileOrAddress);

 private:
  ScriptedDesktop* previous_;
  std::vector<std::string> opened_;
  bool result_ = true;
};

}  // namespace platform
