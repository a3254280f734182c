// Draws the live scenes once per frame, in the Render phase, in one of three modes:
//   Window     a desktop window (scaled down to fit the desktop), mouse = touch, Escape = back
//   Offscreen  the same drawing without a window: SDL's software renderer into a surface, or (asked
//              for) SDL's GL renderer over EGL on its offscreen video driver (Mesa's llvmpipe where
//              there is no GPU); any frame saves as PNG
//   Headless   draws nothing and needs no video at all (fast tests)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DecodedPicture;

enum class RenderMode { Window, Offscreen, Headless };

struct RendererConfig {
  RenderMode mode = RenderMode::Headless;
  /// Screen size in pixels (--size WxH).
  int width = 1080;
  int height = 1920;
  /// Packaged assets folder: fonts/ and sprites/ inside it.
  std::string assetsDir;
  std::string windowTitle = "Quizzaro";
  Color clearColor = Color::Black();
  /// Offscreen: the GL renderer over EGL, falling back to the software renderer when there is none.
  /// Not the default: on llvmpipe it costs more than the software renderer (see ARCHITECTURE.md).
  bool offscreenGl = false;
};

struct RenderStats {
  int64_t framesDrawn = 0;
  /// Geometry submissions of the last frame.
  int drawCalls = 0;
  int64_t textCacheHits = 0;
  int64_t textCacheMisses = 0;
  size_t textCacheEntries = 0;
  size_t textCacheBytes = 0;
};

class Renderer {
 public:
  /// Opens the mode's output, registers the packaged fonts, sets the screen size (and with it the
  /// canvas), installs the sprite-size and text-measure lookups of the UI and hooks the Render phase.
  /// Returns false (logged) when the output cannot be made; the renderer then stays headless.
  static bool Begin(const RendererConfig& config);
  static void End();
  static bool isActive();
  static RenderMode mode();

  /// Draws one frame now (the Render phase calls this).
  static void DrawFrame();
  /// Decodes an encoded image (PNG, WebP, …) into the sprite `name`, which Images then show by name
  /// like a packaged sprite until it is removed or the renderer ends; replaces a sprite of that name.
  /// Returns its pixel size, or nothing (logged) when the bytes do not decode or no renderer has begun.
  static std::optional<Vec2> AddSprite(const std::string& name, const std::vector<uint8_t>& encoded);
  /// Same, from a picture decoded elsewhere (DecodedPicture::Decode, which may run on a worker thread).
  static std::optional<Vec2> AddDecodedSprite(const std::string& name, const DecodedPicture& picture);
  /// Forgets a sprite added from memory (or a loaded packaged one) and frees its texture.
  static void RemoveSprite(const std::string& name);
  /// True while the renderer holds the decoded sprite `name`; false once it is removed or the renderer ends.
  static bool HasSprite(const std::string& name);

  /// Writes the last drawn frame as PNG; false in headless mode or on failure.
  static bool SavePng(const std::string& path);
  static RenderStats stats();
};

}  // namespace engine
