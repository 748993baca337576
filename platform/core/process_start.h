#pragma once
// Starting another program (the other programs of the suite, a second
// instance, the user's CAD program) with an argument list. The program is
// executed directly, never through a shell, so no argument is ever read as
// a command. The call does not wait for the program and leaves no zombie.
// Tests install a scripted mode that records the requests instead.

#include <string>
#include <vector>

namespace platform {

struct ProcessStartResult {
  bool ok = false;
  std::string error;  // why the program could not be started
};

// program: the path of the executable (not searched in PATH).
ProcessStartResult StartProcess(const std::string& program, const std::vector<std::string>& args);

struct ProcessStartRequest {
  std::string program;
  std::vector<std::string> args;
};

// Scripted mode for tests: installs itself for its lifetime; every start is
// recorded and answered with success, or with the failure set.
class ScriptedProcessStart {
 public:
  ScriptedProcessStart();
  ~ScriptedProcessStart();
  ScriptedProcessStart(const ScriptedProcessStart&) = delete;
  ScriptedProcessStart& operator=(const ScriptedProcessStart&) = delete;

  const std::vector<ProcessStartRequest>& Requests() const { return requests_; }
  // From now on every start fails with this error text.
  void FailWith(std::string error) { failure_ = std::move(error); }

  ProcessStartResult Start(const std::string& program, const std::vector<std::string>& args);

 private:
  ScriptedProcessStart* previous_;
  std::vector<ProcessStartRequest> requests_;
  std::string failure_;
};

}  // namespace platform
