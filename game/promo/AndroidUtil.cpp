/*
 * Answers from the build setting and an environment variable whether an app is installed, and
 * opens store pages in the browser once the id has passed IsPackageId.
 */
#include "game/promo/AndroidUtil.h"

#include <cctype>
#include <cstdlib>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "game/promo/UpdateJson.h"

namespace game {
namespace {

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";

}  // namespace

bool AndroidUtil::IsPackageId(std::string_view package) {
  if (package.empty() || package.size() > kMaxPackageLength) return false;
  // Rejects empty parts, so ".a", "a." and "a..b" all fail.
  if (package.front() == '.' || package.back() == '.' || package.find("..") != std::string_view::npos) return false;
  for (const char c : package) {
    // The cast matters: isalnum is undefined for negative values, which a plain char may hold.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
  }
  return true;
}

std::string AndroidUtil::OwnPackage() { return settings::kPackageId; }

bool AndroidUtil::IsPackageInstalled(const std::string& package) {
  if (package == OwnPackage()) return true;
  const char* listed = std::getenv(kInstalledAppsVariable);
  // With the variable unset, only the game itself counts as installed.
  if (!listed) return false;
  for (const std::string& installed : SplitList(listed)) {
    // Whole ids are compared, with case.
    if (installed == package) return true;
  }
  return false;
}

void AndroidUtil::JumpToGoolge(const std::string& package) {
  if (!IsPackageId(package)) {
    engine::Log::Warning("no store page for a package id that is not one");
    return;
  }
  engine::Services::WebBrowser().OpenUrl(kStorePage + package);
}

}  // namespace game
