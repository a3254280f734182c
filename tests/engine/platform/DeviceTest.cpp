/*
 * Checks the mapping from locale names to English language names, and which source decides the
 * system language.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Device.h"

using engine::Device;

namespace {

TEST(Device, LocaleNamesMapToEnglishLanguageNames) {
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {{"ja_JP.UTF-8", "Japanese"}, {"pt_BR.UTF-8", "Portuguese"}, {"de", "German"},
               {"fr_FR@euro", "French"},    {"en_US", "English"},        {"C", "Unknown"},
               {"POSIX", "Unknown"},        {"xx_YY.UTF-8", "Unknown"},  {"", "Unknown"}};
  for (const auto& c : cases) EXPECT_EQ(Device::LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(Device, SystemLanguageReadsTheFirstSetLocaleVariable) {
  // An empty LC_ALL counts as unset, so LC_MESSAGES decides, ahead of LANG.
  setenv("LC_ALL", "", 1);
  setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
  setenv("LANG", "es_ES.UTF-8", 1);
  EXPECT_EQ(Device::SystemLanguage(), "Korean");
  setenv("LC_ALL", "it_IT.UTF-8", 1);
  EXPECT_EQ(Device::SystemLanguage(), "Italian");
  Device::SetSystemLanguageOverride("Thai");
  EXPECT_EQ(Device::SystemLanguage(), "Thai");
  // Clearing the override brings the environment back into effect and keeps "Thai" from reaching
  // later tests in this process.
  Device::SetSystemLanguageOverride(std::nullopt);
  EXPECT_EQ(Device::SystemLanguage(), "Italian");
}

}  // namespace
