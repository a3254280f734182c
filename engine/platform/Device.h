// Facts about the device the game runs on.
#pragma once

#include <optional>
#include <string>

namespace engine {

class Device {
 public:
  /// The system language as an English name ("English", "Japanese", "Portuguese"), "Unknown" when the
  /// platform names none or one this table lacks. On the desktop it comes from LC_ALL, LC_MESSAGES or
  /// LANG, the first that is set ("ja_JP.UTF-8" → "Japanese").
  static std::string SystemLanguage();
  /// Replaces the platform's answer (tests, --language); nullopt restores it.
  static void SetSystemLanguageOverride(std::optional<std::string> language);
  /// The English name of a POSIX locale name ("pt_BR.UTF-8", "de", "fr_FR@euro"); "Unknown" if none.
  static std::string LanguageOfLocale(const std::string& locale);
  /// The operating system's name and release ("Linux 6.1.0-18-amd64").
  static std::string OperatingSystem();
  /// The device model: on the desktop the machine's vendor and product name as the firmware reports
  /// them, else its processor architecture ("x86_64").
  static std::string Model();
};

}  // namespace engine
