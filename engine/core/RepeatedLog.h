// A failure that may repeat many times (a retry loop against a full disk) logs its first occurrence,
// then only the 10th, 100th, 1000th ... with the count so far, and one line when it stops. Thread-safe.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

class RepeatedLog {
 public:
  /// Logs `message` as an error when this occurrence is due. A message unlike the previous one is a new
  /// failure and logs at once.
  void Failed(std::string_view message);
  /// Ends a run of failures: logs `recovered` with the count when there was one. Returns that count.
  uint64_t Succeeded(std::string_view recovered);
  uint64_t failures() const;

 private:
  mutable std::mutex mutex_;
  std::string last_;
  uint64_t count_ = 0;
  uint64_t nextLogged_ = 1;
};

}  // namespace engine
