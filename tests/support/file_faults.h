// Faults of the file system, made on demand: a disk that is full, and a process that cannot
// write where the folder's permissions say no, even when the tests run as root.
#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace boxyard::test {

// While it lives no file may grow beyond `bytes`: writes past that fail (EFBIG) as they would
// on a full disk, instead of the signal that would end the process.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 0) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  void (*handler_)(int) = nullptr;
};

// While it lives this thread does without the capabilities that let root read, write and
// change any file, so a folder or file without permission stops root as it stops a player.
class AsPlayer {
 public:
  AsPlayer() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2];
    std::memcpy(lowered, saved_, sizeof lowered);
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      lowered[cap / 32].effective &= ~(1U << (cap % 32));
    }
    active_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~AsPlayer() {
    if (active_) syscall(SYS_capset, &header_, saved_);
  }
  AsPlayer(const AsPlayer&) = delete;
  AsPlayer& operator=(const AsPlayer&) = delete;

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool active_ = false;
};

}  // namespace boxyard::test
