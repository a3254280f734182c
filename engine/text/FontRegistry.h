// Font families by name ("GameUI" → regular and bold files). Fonts open lazily per pixel size and stay
// cached until Clear. A character the chosen family lacks is drawn from the first registered family
// that has it, so a stray Korean word in a Latin text shows instead of boxes.
#pragma once

#include <string>
#include <vector>

namespace engine {

/// One opened font: family index, weight and pixel size.
struct FontFace {
  int family = -1;
  bool bold = false;
  int pixelSize = 0;
  bool operator==(const FontFace&) const = default;
};

class FontRegistry {
 public:
  /// Registers (or replaces) a family; `boldFile` may be empty to use the regular file for bold.
  static void Register(const std::string& family, const std::string& regularFile, const std::string& boldFile);
  /// Registers the packaged families found in `<assetsDir>/fonts`: "GameUI", "GameUI-Korean",
  /// "GameUI-Japanese". Returns false (and logs) when one is missing.
  static bool RegisterPackaged(const std::string& assetsDir);
  static bool Has(const std::string& family);
  /// Index of a family, or of the first registered one when unknown (-1 when none is registered).
  static int FamilyIndex(const std::string& family);
  /// `preferred` when it provides `cp`, else the first family that does, else `preferred`.
  static int FamilyFor(int preferred, char32_t cp, bool bold);
  static std::vector<std::string> Families();
  /// Closes every font and forgets the families.
  static void Clear();
};

}  // namespace engine
