/*
 * Checks how a two-letter lower-case country is taken from a locale name, and that a dedicated
 * environment variable overrides the locale.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/DesktopCountryService.h"

using engine::DesktopCountryService;

namespace {

TEST(DesktopCountryServiceTest, TerritoryOfLocale) {
  // A locale without a region gives no country, and neither does a numeric region such as 419.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"de_DE.UTF-8", "de"}, {"pt_BR", "br"}, {"sr_RS@latin", "rs"}, {"en", ""}, {"C", ""}, {"C.UTF-8", ""},
      {"es_419.UTF-8", ""},
  };
  for (const auto& [locale, country] : cases) EXPECT_EQ(DesktopCountryService::TerritoryOfLocale(locale), country) << locale;
}

TEST(DesktopCountryServiceTest, TheVariableWinsOverTheLocale) {
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  unsetenv(DesktopCountryService::kCountryVariable);
  DesktopCountryService service;
  EXPECT_EQ(service.NetworkCountryIso(), "fr");
  setenv(DesktopCountryService::kCountryVariable, "CN", 1);
  EXPECT_EQ(service.NetworkCountryIso(), "cn");
  setenv(DesktopCountryService::kCountryVariable, "china", 1);
  // An unusable value gives no country at all; it doesn't fall back to the locale's "fr".
  EXPECT_EQ(service.NetworkCountryIso(), "");
  unsetenv(DesktopCountryService::kCountryVariable);
  unsetenv("LC_ALL");
}

}  // namespace
