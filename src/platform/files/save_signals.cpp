#include "platform/files/save_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int SignalCount = sizeof Signals / sizeof Signals[0];

// What the handler removes. Written only while no handler of ours is installed, so that a handler
// running on another thread never reads it half changed.
int GuardedFolder = -1;
char GuardedName[256];
struct sigaction Previous[SignalCount];
bool Installed[SignalCount];
sigset_t PreviousMask;

extern "C" void RemoveTemporaryAndEnd(int signal) {
  unlinkat(GuardedFolder, GuardedName, 0);
  // The signal is blocked while its handler runs: raised again with the default action, it is
  // delivered as the handler returns and ends the process with the signal's own status.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

sigset_t SaveSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : Signals) {
    sigaddset(&set, signal);
  }
  return set;
}

}  // namespace

void HoldSaveSignals() {
  const sigset_t set = SaveSignalSet();
  pthread_sigmask(SIG_BLOCK, &set, &PreviousMask);
}

bool GuardTemporaryFile(int folder, const std::string& name) {
  if (name.size() >= sizeof GuardedName) {
    return false;
  }
  GuardedFolder = folder;
  std::memcpy(GuardedName, name.c_str(), name.size() + 1);
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryAndEnd;
  action.sa_mask = SaveSignalSet();  // one removal at a time
  for (int i = 0; i < SignalCount; ++i) {
    sigaction(Signals[i], nullptr, &Previous[i]);
    Installed[i] = Previous[i].sa_handler != SIG_IGN;
    if (Installed[i]) {
      sigaction(Signals[i], &action, nullptr);
    }
  }
  pthread_sigmask(SIG_SETMASK, &PreviousMask, nullptr);
  return true;
}

void ReleaseSaveSignals() {
  const sigset_t set = SaveSignalSet();
  sigset_t ignored;
  pthread_sigmask(SIG_BLOCK, &set, &ignored);
  for (int i = 0; i < SignalCount; ++i) {
    if (Installed[i]) {
      sigaction(Signals[i], &Previous[i], nullptr);
      Installed[i] = false;
    }
  }
  pthread_sigmask(SIG_SETMASK, &PreviousMask, nullptr);
}
