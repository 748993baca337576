#pragma once
// Another window of the suite holding a data file: a child process that
// takes the file's lock as a program does when it opens the file, and keeps
// it until the object goes (the child is killed). Its lock names the test
// program, the child's process id and this machine.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/lock/data_file_lock.h"

namespace testsupport {

class OtherWindowHolding {
 public:
  explicit OtherWindowHolding(const std::string& dataFile) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      lock::DataFileLock held;
      const char got = held.Acquire(dataFile) == lock::LockResult::Locked ? 'L' : 'o';
      (void)!write(ready[1], &got, 1);
      for (;;) pause();
    }
    close(ready[1]);
    if (pid_ > 0 && read(ready[0], &got_, 1) != 1) got_ = 0;
    close(ready[0]);
  }
  ~OtherWindowHolding() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  OtherWindowHolding(const OtherWindowHolding&) = delete;
  OtherWindowHolding& operator=(const OtherWindowHolding&) = delete;

  bool Holds() const { return got_ == 'L'; }
  pid_t Pid() const { return pid_; }

  // The holder as the message names it, worked out from the system: the
  // program's file name, the process id and the machine.
  std::string Named() const {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return std::filesystem::read_symlink("/proc/self/exe").filename().string() + "、プロセスID " +
           std::to_string(pid_) + "、マシン " + host;
  }

 private:
  pid_t pid_ = -1;
  char got_ = 0;
};

}  // namespace testsupport
