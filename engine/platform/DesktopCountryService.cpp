/*
 * Takes the country from environment variables, read again on each call, and passes whatever it
 * finds through one check, so the caller gets two lower-case letters or an empty string.
 */
#include "engine/platform/DesktopCountryService.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

// Two ASCII letters, lower-cased; empty for anything else.
std::string CountryCode(const std::string& text) {
  if (text.size() != 2) return {};
  std::string code;
  for (const char c : text) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code;
}

}  // namespace

std::string DesktopCountryService::TerritoryOfLocale(const std::string& locale) {
  // language[_territory][.codeset][@modifier]
  const size_t start = locale.find('_');
  if (start == std::string::npos) return {};
  const size_t end = locale.find_first_of(".@", start + 1);
  // For "de_DE.UTF-8" start is 2 and end is 5, so two characters, "DE", are cut out and come back
  // as "de".
  return CountryCode(locale.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1));
}

std::string DesktopCountryService::NetworkCountryIso() {
  // A value that is set but malformed ends the search with an empty result; the locale counts only
  // when this variable is unset or empty.
  if (const char* country = std::getenv(kCountryVariable); country && *country) return CountryCode(country);
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides even when it has no territory: LC_ALL=C gives an empty
    // result whatever LANG says.
    if (value && *value) return TerritoryOfLocale(value);
  }
  return {};
}

}  // namespace engine
