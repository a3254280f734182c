// Desktop country: the desktop has no mobile network, so the country comes from QUIZZARO_COUNTRY
// ("de"), else from the territory of the locale (LC_ALL, LC_MESSAGES or LANG, the first that is set:
// "de_DE.UTF-8" → "de"). Empty when neither names one.
#pragma once

#include <string>

#include "engine/platform/CountryService.h"

namespace engine {

class DesktopCountryService : public CountryService {
 public:
  static constexpr const char* kCountryVariable = "QUIZZARO_COUNTRY";

  std::string NetworkCountryIso() override;
  /// The two-letter territory of a POSIX locale name, lower case; empty when it has none.
  static std::string TerritoryOfLocale(const std::string& locale);
};

}  // namespace engine
