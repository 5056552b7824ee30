#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace batch_test {

using std::chrono::milliseconds;

// Long enough for the slowest run of the suite on a loaded machine; a run past it hangs.
inline constexpr milliseconds kRunTimeout{300000};

// A program of the test's own, started as a child in a process group of its own. Every signal
// is back to its default action and unblocked in it before the program starts: a test run as a
// background job has SIGINT and SIGQUIT ignored, and a child inherits that, so a signal the test
// sends would otherwise do nothing. Its standard error goes to /dev/null unless asked; its
// standard input is the descriptor given, or the test's.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& arguments, int standardInput = -1, bool quiet = true) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ != 0) return;
    // Only calls safe between fork and exec from here.
    ::setpgid(0, 0);
    for (int number = 1; number < NSIG; ++number) {
      if (number != SIGKILL && number != SIGSTOP) ::signal(number, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (standardInput >= 0) ::dup2(standardInput, 0);
    if (quiet) {
      const int devnull = ::open("/dev/null", O_WRONLY);
      ::dup2(devnull, 2);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // A test that stops early leaves no process behind.
  ~ChildProcess() {
    if (pid_ > 0 && !status_) Kill();
  }

  bool Started() const { return pid_ > 0; }
  void Signal(int number) const { ::kill(pid_, number); }

  // The wait status once the child has ended, at most `timeout` from now; nullopt, with the
  // child and its group killed, when it has not ended by then.
  std::optional<int> Wait(milliseconds timeout = kRunTimeout) {
    if (status_ || pid_ <= 0) return status_;
    const int handle = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    if (handle >= 0) {
      pollfd ended{handle, POLLIN, 0};
      const int ready = ::poll(&ended, 1, static_cast<int>(timeout.count()));
      ::close(handle);
      if (ready <= 0) {
        Kill();
        return std::nullopt;
      }
    }
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_) status_ = status;
    return status_;
  }

 private:
  void Kill() {
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    status_ = status;
  }

  pid_t pid_ = -1;
  std::optional<int> status_;
};

// A shell command's wait status, as std::system gives it, but waited for at most `timeout`:
// -1 when it had not ended by then (it is killed) or could not start.
inline int RunShell(const std::string& command, milliseconds timeout = kRunTimeout) {
  ChildProcess shell({"/bin/sh", "-c", command}, -1, false);
  const std::optional<int> status = shell.Wait(timeout);
  return status ? *status : -1;
}

// Waits until `holds` is true, looking again each time a file in one of the folders is made,
// written, renamed or removed (a folder that does not exist yet is watched once it does);
// whether it became true within `timeout`.
inline bool WaitForFiles(const std::vector<std::filesystem::path>& folders,
                         const std::function<bool()>& holds, milliseconds timeout = milliseconds(60000)) {
  const int watcher = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool held = false;
  for (;;) {
    for (const std::filesystem::path& folder : folders) {
      ::inotify_add_watch(watcher, folder.c_str(),
                          IN_CREATE | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE);
    }
    held = holds();
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    if (held || left.count() <= 0 || watcher < 0) break;
    pollfd changed{watcher, POLLIN, 0};
    if (::poll(&changed, 1, static_cast<int>(left.count())) > 0) {
      char events[4096];
      while (::read(watcher, events, sizeof events) > 0) {
      }
    }
  }
  if (watcher >= 0) ::close(watcher);
  return held;
}

}  // namespace batch_test
