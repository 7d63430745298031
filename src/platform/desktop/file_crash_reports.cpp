#include "platform/desktop/file_crash_reports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace lumora {
namespace {

constexpr int kMaxFrames = 64;
constexpr struct {
  int number;
  const char* name;
} kFatalSignals[] = {{SIGSEGV, "SIGSEGV"},
                     {SIGABRT, "SIGABRT"},
                     {SIGBUS, "SIGBUS"},
                     {SIGFPE, "SIGFPE"},
                     {SIGILL, "SIGILL"}};

// A signal handler may not allocate, so all that it needs is set aside here.
char reportFile[PATH_MAX];
char uncaughtMessage[1024];
char handlerStack[64 * 1024];  // The crash may be that the stack ran out.

void Put(int file, const char* text) {
  [[maybe_unused]] const ssize_t written = write(file, text, std::strlen(text));
}

void OnFatalSignal(int number) {
  const int file = open(reportFile, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (file >= 0) {
    Put(file, "Lumora " LUMORA_VERSION " crashed with ");
    for (const auto& fatal : kFatalSignals) {
      if (fatal.number == number) Put(file, fatal.name);
    }
    Put(file, "\n");
    Put(file, uncaughtMessage);
    void* frames[kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), file);
    close(file);
  }
  raise(number);  // The default action is back in place, and ends the process.
}

[[noreturn]] void OnTerminate() {
  try {
    if (const std::exception_ptr thrown = std::current_exception()) std::rethrow_exception(thrown);
  } catch (const std::exception& error) {
    std::snprintf(uncaughtMessage, sizeof uncaughtMessage, "Uncaught: %s\n", error.what());
  } catch (...) {
    std::snprintf(uncaughtMessage, sizeof uncaughtMessage, "Uncaught: an unknown exception\n");
  }
  std::fputs(uncaughtMessage, stderr);
  std::abort();
}

}  // namespace

void FileCrashReports::EnableExceptionHandler() {
  std::snprintf(reportFile, sizeof reportFile, "%s", file_.c_str());
  void* frame;
  backtrace(&frame, 1);  // Its first call loads a library, which a handler must not do.

  const stack_t stack{.ss_sp = handlerStack, .ss_flags = 0, .ss_size = sizeof handlerStack};
  sigaltstack(&stack, nullptr);
  struct sigaction action = {};
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  for (const auto& fatal : kFatalSignals) sigaction(fatal.number, &action, nullptr);
  std::set_terminate(OnTerminate);
}

}  // namespace lumora
