// Hands an address to the system: a web page goes to the browser, a "mailto:" address to the mail
// composer. Nothing comes back; a failure is logged by the service.
#pragma once

#include <string>

namespace engine {

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
