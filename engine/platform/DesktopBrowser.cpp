#include "engine/platform/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

/// The URL's scheme without what follows it, for logs: the address itself may carry personal details.
std::string_view SchemeOf(std::string_view url) { return url.substr(0, std::min(url.find(':'), url.size())); }

}  // namespace

bool DesktopBrowser::IsOpenable(const std::string& url) {
  const bool control = std::any_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
  if (control) return false;
  for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

bool DesktopBrowser::Launch(const std::string& url) {
  if (!IsOpenable(url)) {
    Log::Warning("not opened: only http, https and mailto addresses are passed on (" + std::string(SchemeOf(url)) +
                 ")");
    return false;
  }
  std::vector<char> program(program_.begin(), program_.end());
  program.push_back('\0');
  std::vector<char> address(url.begin(), url.end());
  address.push_back('\0');
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.data(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Warning(program_ + " could not be started (" + std::strerror(error) + "); the address stays unopened");
    return false;
  }
  // The opener may wait for the browser to exit: reap it off the main thread, so no zombie stays behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace engine
