#include "engine/render/Renderer.h"

#include <string>

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Quad.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/WindowEvents.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SpriteInfo.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct RendererState {
  RendererConfig config;
  bool active = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* target = nullptr;  // offscreen frame of the software fallback
  bool offscreenVideo = false;    // SDL's offscreen video driver was started for the GL path
  void (*finishGl)() = nullptr;   // glFinish of the offscreen GL path
  bool softwareRaster = false;    // SDL's software renderer draws (its triangles need guarding)
  std::unique_ptr<SpriteCache> sprites;
  std::unique_ptr<TextTextureCache> texts;
  Subscription renderPhase;
  Subscription inputPhase;
  Subscription sceneUnloading;
  RenderStats stats;
};

RendererState& State() {
  static RendererState state;
  return state;
}

/// The largest window of the screen's aspect that fits the usable desktop.
void FitToDesktop(int& w, int& h) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  // The cap of 1 means the window is never enlarged, and 40 pixels of height are kept free. For
  // 1080x1920 on a usable 1920x1000 the scale is 960 / 1920 = 0.5, giving 540x960. If the bounds
  // cannot be read, the size stays as asked.
  const float s = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(w),
                            static_cast<float>(usable.h - 40) / static_cast<float>(h)});
  w = std::max(1, static_cast<int>(static_cast<float>(w) * s));
  h = std::max(1, static_cast<int>(static_cast<float>(h) * s));
}

bool OpenWindow(RendererState& s) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("SDL video init failed: ") + SDL_GetError());
    return false;
  }
  // With no display SDL falls back to drivers that show nothing; a window there would be a lie.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") {
    Log::Error("No display to open a window on (SDL chose its \"" + driver + "\" video driver)");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  int w = s.config.width, h = s.config.height;
  FitToDesktop(w, h);
  s.window = SDL_CreateWindow(s.config.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_SHOWN);
  if (!s.window) {
    Log::Error(std::string("Cannot create window: ") + SDL_GetError());
    return false;
  }
  s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Falls back to software drawing when no accelerated renderer with vsync can be made.
  if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (!s.renderer) {
    Log::Error(std::string("Cannot create renderer: ") + SDL_GetError());
    return false;
  }
  // Drawing happens in screen pixels; SDL scales them (and the mouse back) to the window.
  SDL_RenderSetLogicalSize(s.renderer, s.config.width, s.config.height);
  return true;
}

/// The accelerated renderer on SDL's offscreen video driver, which draws through EGL (Mesa's llvmpipe
/// where there is no GPU): offscreen frames are then what the GL renderer of a device draws.
bool OpenOffscreenGl(RendererState& s) {
  // A video driver already running (a window earlier in this process) cannot be switched.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return false;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
  if (!started) return false;
  s.offscreenVideo = true;
  // A 2D renderer tests no depth; without a depth buffer llvmpipe can take its fast path for plain
  // textured and filled rectangles.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  s.window = SDL_CreateWindow(s.config.windowTitle.c_str(), 0, 0, s.config.width, s.config.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
  SDL_RendererInfo info{};
  if (s.renderer && SDL_GetRendererInfo(s.renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0) {
    Log::Info(std::string("Offscreen frames drawn by SDL's ") + info.name + " renderer over EGL");
    s.finishGl = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    return true;
  }
  Log::Info(std::string("No EGL renderer offscreen (") + SDL_GetError() + "); drawing with SDL's software renderer");
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.window) SDL_DestroyWindow(s.window);
  s.renderer = nullptr;
  s.window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  s.offscreenVideo = false;
  return false;
}

bool OpenOffscreen(RendererState& s) {
  if (s.config.offscreenGl && OpenOffscreenGl(s)) return true;
  s.target = SDL_CreateRGBSurfaceWithFormat(0, s.config.width, s.config.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s.target) {
    Log::Error(std::string("Cannot create the offscreen surface: ") + SDL_GetError());
    return false;
  }
  s.renderer = SDL_CreateSoftwareRenderer(s.target);
  if (!s.renderer) {
    Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
    return false;
  }
  return true;
}

void Close(RendererState& s) {
  s.renderPhase.Cancel();
  s.inputPhase.Cancel();
  s.sceneUnloading.Cancel();
  s.texts.reset();
  s.sprites.reset();
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.window) SDL_DestroyWindow(s.window);
  if (s.target) SDL_FreeSurface(s.target);
  if (s.offscreenVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  s.renderer = nullptr;
  s.window = nullptr;
  s.target = nullptr;
  s.offscreenVideo = false;
  s.finishGl = nullptr;
  s.softwareRaster = false;
}

}  // namespace

bool Renderer::Begin(const RendererConfig& config) {
  End();
  RendererState& s = State();
  s.config = config;
  s.stats = {};
  bool ok = true;
  if (config.mode == RenderMode::Window) ok = OpenWindow(s);
  if (config.mode == RenderMode::Offscreen) ok = OpenOffscreen(s);
  if (!ok) {
    Close(s);
    s.config.mode = RenderMode::Headless;
  }
  SDL_RendererInfo info{};
  s.softwareRaster = s.renderer && SDL_GetRendererInfo(s.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  FontRegistry::RegisterPackaged(config.assetsDir);
  CanvasScaler::OnScreenResized(config.width, config.height);
  s.sprites = std::make_unique<SpriteCache>(config.assetsDir, s.renderer);
  s.texts = std::make_unique<TextTextureCache>(s.renderer);
  SpriteInfo::SetSizeLookup([](const std::string& name) { return State().sprites->Size(name); });
  Text::SetLineMeasurer([](const Text& t, std::string_view line) {
    TextLayoutRequest r;
    r.text = std::string(line);
    r.font = t.font;
    r.size = t.fontSize;
    r.bold = t.bold;
    r.richText = t.richText;
    return static_cast<float>(TextLayout::Build(r).width);
  });
  if (s.config.mode != RenderMode::Headless) {
    s.renderPhase = Engine::OnPhase(FramePhase::Render, [] { DrawFrame(); });
  }
  // A scene's pictures go with it; the next scene loads what it shows (sprites stay decoded otherwise).
  s.sceneUnloading = SceneManager::SceneUnloading().Subscribe([](const std::string&) {
    if (State().sprites) State().sprites->ReleaseLoaded();
#ifdef __GLIBC__
    // The textures were the largest blocks of the heap; hand their pages back rather than keep them
    // for the next scene's differently sized ones.
    malloc_trim(0);
#endif
  });
  if (s.config.mode == RenderMode::Window) {
    s.inputPhase = Engine::OnPhase(FramePhase::WindowEvents, [] { WindowEvents::Pump(); });
  }
  s.active = true;
  return ok;
}

void Renderer::End() {
  RendererState& s = State();
  if (!s.active) return;
  SpriteInfo::SetSizeLookup(nullptr);
  Text::SetLineMeasurer(nullptr);
  Close(s);
  s.active = false;
}

bool Renderer::isActive() { return State().active; }
// End keeps the stored config, so this still reports the last mode after the renderer has ended.
RenderMode Renderer::mode() { return State().config.mode; }

void Renderer::DrawFrame() {
  RendererState& s = State();
  if (!s.active || !s.renderer) return;
  const SDL_Color clear = Quad::ToSdl(s.config.clearColor);
  SDL_SetRenderDrawColor(s.renderer, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderSetClipRect(s.renderer, nullptr);
  SDL_RenderClear(s.renderer);
  DrawContext ctx{s.renderer, s.sprites.get(), s.texts.get(), 0, s.softwareRaster, s.target};
  CanvasDrawer::DrawAll(ctx);
  SDL_RenderPresent(s.renderer);
  // Presenting a surface without a window (an EGL pbuffer) does not make the GL draw: without this the
  // frames queue up inside the driver, memory and all.
  if (s.finishGl) s.finishGl();
  s.texts->EndFrame();
  ++s.stats.framesDrawn;
  s.stats.drawCalls = ctx.drawCalls;
}

std::optional<Vec2> Renderer::AddSprite(const std::string& name, const std::vector<uint8_t>& encoded) {
  RendererState& s = State();
  if (!s.active) {
    Log::Warning("Sprite " + name + " not added: the renderer has not begun");
    return std::nullopt;
  }
  return s.sprites->Add(name, encoded);
}

std::optional<Vec2> Renderer::AddDecodedSprite(const std::string& name, const DecodedPicture& picture) {
  RendererState& s = State();
  if (!s.active) {
    Log::Warning("Sprite " + name + " not added: the renderer has not begun");
    return std::nullopt;
  }
  return s.sprites->AddDecoded(name, picture);
}

void Renderer::RemoveSprite(const std::string& name) {
  RendererState& s = State();
  if (s.active) s.sprites->Remove(name);
}

bool Renderer::HasSprite(const std::string& name) {
  const RendererState& s = State();
  return s.active && s.sprites->Holds(name);
}

bool Renderer::SavePng(const std::string& path) {
  RendererState& s = State();
  if (!s.active || !s.renderer) return false;
  if (s.target) return IMG_SavePNG(s.target, path.c_str()) == 0;
  // A window: read the (logical-size) frame back from the renderer.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(s.renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  // The PNG is written only if the pixels were read, and the surface is freed on either outcome.
  bool ok = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  if (!ok) Log::Error("Cannot save screenshot " + path + ": " + SDL_GetError());
  return ok;
}

RenderStats Renderer::stats() {
  RendererState& s = State();
  RenderStats out = s.stats;
  if (s.texts) {
    const auto t = s.texts->stats();
    out.textCacheHits = t.hits;
    out.textCacheMisses = t.misses;
    out.textCacheEntries = t.entries;
    out.textCacheBytes = t.bytes;
  }
  return out;
}

}  // namespace engine
