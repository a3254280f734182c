// Offscreen rendering tests: a temporary assets folder holding the built fonts and generated sprites,
// live scenes built by a lambda, and pixel reads of the drawn frame.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <algorithm>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

class RenderFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    namespace fs = std::filesystem;
    const char* bin = std::getenv("QUIZZARO_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    assets_ = fs::temp_directory_path() / ("render-test-assets-" + std::to_string(getpid()));
    fs::create_directories(assets_ / "sprites" / "demo");
    const fs::path fonts = fs::path(bin) / "assets" / "fonts";
    ASSERT_TRUE(fs::exists(fonts / "GameUI-Regular.ttf")) << "build the assets_fonts target first";
    fs::create_directory_symlink(fonts, assets_ / "fonts");
    WriteSprite("demo/logo", 64, 64);
    WriteSprite("demo/card", 1080, 1090);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(assets_); }

  void TearDown() override { engine::Renderer::End(); }

  /// A sprite: left half magenta, right half yellow, opaque.
  static void WriteSprite(const std::string& name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, w / 2, h}, right{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 255, 255, 0, 255));
    IMG_SavePNG(s, (assets_ / "sprites" / (name + ".png")).string().c_str());
    SDL_FreeSurface(s);
  }

  static bool Begin(engine::RenderMode mode, int w, int h, bool offscreenGl = false) {
    engine::RendererConfig c;
    c.mode = mode;
    c.offscreenGl = offscreenGl;
    c.width = w;
    c.height = h;
    c.assetsDir = assets_.string();
    c.clearColor = engine::Color::Black();
    return engine::Renderer::Begin(c);
  }

  /// Builds a live scene and runs one frame (which draws it).
  static engine::Node& Load(std::function<void(engine::Scene&)> build) {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("RenderTest", std::move(build));
    engine::SceneManager::LoadScene("RenderTest");
    engine::Engine::Tick(0.016f);
    return engine::SceneManager::ActiveScene()->root();
  }

  /// Saves the frame and reads it back as ARGB8888.
  SDL_Surface* Shot(const std::string& name) {
    const std::string path = (assets_ / (name + ".png")).string();
    EXPECT_TRUE(engine::Renderer::SavePng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_NE(loaded, nullptr);
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return s;
  }

  static SDL_Color Pixel(SDL_Surface* s, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    SDL_Color c;
    SDL_GetRGBA(row[x], s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  /// Pixels in the rect that differ from `bg` by more than a little.
  static int Ink(SDL_Surface* s, SDL_Rect r, SDL_Color bg) {
    int n = 0;
    for (int y = std::max(0, r.y); y < std::min(s->h, r.y + r.h); ++y) {
      for (int x = std::max(0, r.x); x < std::min(s->w, r.x + r.w); ++x) {
        const SDL_Color c = Pixel(s, x, y);
        if (std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) > 60) ++n;
      }
    }
    return n;
  }

  static inline std::filesystem::path assets_;
};
