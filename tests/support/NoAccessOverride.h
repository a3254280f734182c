// Tests run as root in CI, where a mode of 000 stops nothing: root reads and writes any file through
// CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH. This drops both from the calling thread's effective set
// while it lives (threads started meanwhile inherit the drop), so file modes deny root as they deny a
// player. For any other user it changes nothing.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace test_support {

class NoAccessOverride {
 public:
  NoAccessOverride() {
    if (geteuid() != 0) return;
    if (syscall(SYS_capget, &header_, saved_) != 0) throw std::runtime_error("capget failed");
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    if (syscall(SYS_capset, &header_, reduced) != 0) throw std::runtime_error("capset failed");
    dropped_ = true;
  }
  ~NoAccessOverride() {
    if (dropped_) syscall(SYS_capset, &header_, saved_);
  }
  NoAccessOverride(const NoAccessOverride&) = delete;
  NoAccessOverride& operator=(const NoAccessOverride&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false;
};

}  // namespace test_support
