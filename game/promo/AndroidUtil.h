// What the promotion and the update notice ask of the phone: whether an app is installed, and its
// page in the app store. The desktop knows the game itself and the package ids listed, comma-separated,
// in the environment variable QUIZZARO_INSTALLED_APPS; store pages open in the browser.
#pragma once

#include <string>
#include <string_view>

namespace game {

class AndroidUtil {
 public:
  static constexpr const char* kInstalledAppsVariable = "QUIZZARO_INSTALLED_APPS";
  static constexpr size_t kMaxPackageLength = 255;

  /// An Android package id as a server may name one: letters, digits, "." and "_", no empty part,
  /// at most kMaxPackageLength characters. Anything else never reaches an address or a file name.
  static bool IsPackageId(std::string_view package);
  /// The package id of this game (a build setting).
  static std::string OwnPackage();
  static bool IsPackageInstalled(const std::string& package);
  /// Opens the app store's page of `package`; an id that is not one is logged and ignored.
  static void JumpToGoolge(const std::string& package);
};

}  // namespace game
