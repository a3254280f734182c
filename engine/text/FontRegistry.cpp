#include "engine/text/FontRegistry.h"

#include <filesystem>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/res/Files.h"
#include "engine/text/TtfFonts.h"

namespace engine {
namespace {

constexpr size_t kMaxFontBytes = 32u << 20;

struct Family {
  std::string name;
  std::string files[2];  // regular, bold
};

struct FontState {
  std::vector<Family> families;
  /// One font per family and weight, set to the size last asked for: every size of its own would
  /// hold its own copy of the font's tables (megabytes for the CJK fonts), and best fit tries many.
  struct Opened {
    TTF_Font* font = nullptr;
    int size = 0;
  };
  std::map<std::pair<int, bool>, Opened> open;
  bool ttfStarted = false;

  ~FontState() { CloseAll(); }
  void CloseAll() {
    for (auto& [key, opened] : open) {
      if (opened.font) TTF_CloseFont(opened.font);
    }
    open.clear();
  }
};

FontState& State() {
  // Built on first use and destroyed at program exit, which closes whatever is still cached.
  static FontState state;
  return state;
}

/// The family's font of that weight, at `face.pixelSize` when it is first opened and at whatever size
/// it was last set to afterwards.
FontState::Opened& Open(const FontFace& face) {
  FontState& s = State();
  static FontState::Opened none;
  if (face.family < 0 || face.family >= static_cast<int>(s.families.size()) || face.pixelSize <= 0) return none;
  const auto key = std::make_pair(face.family, face.bold);
  if (auto it = s.open.find(key); it != s.open.end()) return it->second;
  if (!s.ttfStarted) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
      Log::Error(std::string("TTF_Init failed: ") + TTF_GetError());
      return none;
    }
    s.ttfStarted = true;
  }
  const Family& fam = s.families[static_cast<size_t>(face.family)];
  const std::string& file = fam.files[face.bold ? 1 : 0].empty() ? fam.files[0] : fam.files[face.bold ? 1 : 0];
  TTF_Font* font = nullptr;
  // FreeType reads a font file whole: one far larger than any packaged font is refused unread.
  if (!Files::WithinLimit(file, kMaxFontBytes)) {
    Log::Error("Cannot open font " + file + ": over the size limit");
  } else if (!(font = TTF_OpenFont(file.c_str(), face.pixelSize))) {
    Log::Error("Cannot open font " + file + ": " + TTF_GetError());
  }
  // A failed open is remembered so it is not retried every frame.
  return s.open[key] = {font, face.pixelSize};
}

}  // namespace

void FontRegistry::Register(const std::string& family, const std::string& regularFile, const std::string& boldFile) {
  FontState& s = State();
  for (size_t i = 0; i < s.families.size(); ++i) {
    if (s.families[i].name == family) {
      s.families[i] = {family, {regularFile, boldFile}};
      std::erase_if(s.open, [&](const auto& entry) {
        if (entry.first.first != static_cast<int>(i)) return false;
        if (entry.second.font) TTF_CloseFont(entry.second.font);
        return true;
      });
      return;
    }
  }
  s.families.push_back({family, {regularFile, boldFile}});
}

bool FontRegistry::RegisterPackaged(const std::string& assetsDir) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(assetsDir) / "fonts";
  bool all = true;
  for (const auto& [family, ext] : {std::pair{"GameUI", ".ttf"}, {"GameUI-Sans", ".ttf"}, {"GameUI-Korean", ".ttf"},
                                    {"GameUI-Japanese", ".otf"}}) {
    const fs::path regular = dir / (std::string(family) + "-Regular" + ext);
    const fs::path bold = dir / (std::string(family) + "-Bold" + ext);
    if (!fs::exists(regular)) {
      Log::Error("Font file missing: " + regular.string());
      all = false;
      continue;
    }
    Register(family, regular.string(), fs::exists(bold) ? bold.string() : std::string());
  }
  return all;
}

bool FontRegistry::Has(const std::string& family) {
  for (const Family& f : State().families) {
    if (f.name == family) return true;
  }
  return false;
}

int FontRegistry::FamilyIndex(const std::string& family) {
  const auto& families = State().families;
  for (size_t i = 0; i < families.size(); ++i) {
    if (families[i].name == family) return static_cast<int>(i);
  }
  return families.empty() ? -1 : 0;
}

int FontRegistry::FamilyFor(int preferred, char32_t cp, bool bold) {
  // Any size answers coverage; 16 px keeps the probe fonts small.
  auto provides = [&](int family) {
    TTF_Font* font = Open({family, bold, 16}).font;
    return font && TTF_GlyphIsProvided32(font, cp) != 0;
  };
  if (preferred < 0 || provides(preferred)) return preferred;
  const int count = static_cast<int>(State().families.size());
  for (int i = 0; i < count; ++i) {
    if (i != preferred && provides(i)) return i;
  }
  return preferred;
}

std::vector<std::string> FontRegistry::Families() {
  std::vector<std::string> out;
  for (const Family& f : State().families) out.push_back(f.name);
  return out;
}

void FontRegistry::Clear() {
  // Cache keys hold family indices, so fonts and families go together; otherwise a family
  // registered later at index 0 could get the old font.
  State().CloseAll();
  State().families.clear();
}

TTF_Font* TtfFonts::Prepare(const FontFace& face, Script script, bool rtl) {
  FontState::Opened& opened = Open(face);
  TTF_Font* font = opened.font;
  if (!font) return nullptr;
  if (opened.size != face.pixelSize && TTF_SetFontSize(font, face.pixelSize) == 0) opened.size = face.pixelSize;
  TTF_SetFontScriptName(font, Scripts::Tag(script));
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  return font;
}

}  // namespace engine
