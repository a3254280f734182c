/*
 * Answers questions about the device from the environment, the kernel and the firmware's files
 * under /sys. The language is the override if one is set, else the first non-empty locale
 * variable, whose leading code is looked up in a fixed table. Apart from that table and the
 * override nothing is kept between calls, so each query reads its source again. Where no source
 * gives an answer, the result is "Unknown" rather than an error.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <map>

namespace engine {
namespace {

// A function-local static exists from its first use on, whatever the order of static
// initialisation. It is read and written without a lock.
std::optional<std::string>& Override() {
  static std::optional<std::string> language;
  return language;
}

// ISO 639-1 codes of the languages a phone platform names, with the names it uses for them.
const std::map<std::string, std::string>& LanguageNames() {
  // Names need not be unique: "nb", "nn" and "no" all give "Norwegian", and "hr" and "sr" share
  // one name, so a name cannot be turned back into a code.
  static const std::map<std::string, std::string> names = {
      {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
      {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
      {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
      {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "SerboCroatian"},
      {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},
      {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},
      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
      {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "SerboCroatian"},
      {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
      {"zh", "Chinese"}};
  return names;
}

}  // namespace

std::string Device::LanguageOfLocale(const std::string& locale) {
  // language[_territory][.codeset][@modifier]: only the language part matters here.
  const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
  // Keys are compared exactly and are lower case. "pt_BR.UTF-8" is cut to "pt" and found, while
  // "C" or "POSIX" matches nothing and becomes "Unknown".
  const auto it = LanguageNames().find(code);
  return it == LanguageNames().end() ? "Unknown" : it->second;
}

std::string Device::SystemLanguage() {
  if (Override()) return *Override();
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable settles the answer, so LC_ALL=C gives "Unknown" even when LANG
    // names a known language.
    if (value && *value) return LanguageOfLocale(value);
  }
  return "Unknown";
}

namespace {

// A file that is missing or cannot be read leaves the line empty, which Model takes as no answer.
std::string FirstLine(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

std::string Device::OperatingSystem() {
  utsname names{};
  if (uname(&names) != 0) return "Unknown";
  return std::string(names.sysname) + " " + names.release;
}

std::string Device::Model() {
  const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  // The product name decides. With it, a missing vendor is just left out; without it, a vendor
  // alone is not used and the processor architecture is returned instead.
  if (!product.empty()) return vendor.empty() ? product : vendor + " " + product;
  utsname names{};
  return uname(&names) == 0 ? std::string(names.machine) : "Unknown";
}

void Device::SetSystemLanguageOverride(std::optional<std::string> language) { Override() = std::move(language); }

}  // namespace engine
