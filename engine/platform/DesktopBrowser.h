// Desktop browser: passes the address to xdg-open as its one argument, started directly (no shell, so
// nothing in the address is interpreted). Only http, https and mailto addresses are passed on; others
// are logged and dropped, and so is every address when xdg-open cannot be started.
#pragma once

#include <string>

#include "engine/platform/Browser.h"

namespace engine {

class DesktopBrowser : public Browser {
 public:
  /// `program` is looked up on PATH.
  explicit DesktopBrowser(std::string program = "xdg-open") : program_(std::move(program)) {}

  void OpenUrl(const std::string& url) override { Launch(url); }
  /// OpenUrl that tells whether the opener was started.
  bool Launch(const std::string& url);
  /// An http://, https:// or mailto: address (scheme in any case) without control characters.
  static bool IsOpenable(const std::string& url);

 private:
  std::string program_;
};

}  // namespace engine
