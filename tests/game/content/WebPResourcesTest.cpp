// Question pictures: a packaged flag becomes a sprite an Image shows; wrong-case, missing, broken
// and escaping names give nothing and the error line.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/res/Files.h"
#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteInfo.h"
#include "game/content/WebPResources.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using game::WebPResources;

namespace {

// The original in the built assets. Tests take copies from it and use it as the reference for size
// and colours.
fs::path BuiltFlag() { return fs::path(test_support::BuiltAssets()) / "StreamingAssets" / "Picture" / "flag" / "de.webp"; }

// A packaged read-only folder holding the built German flag, a broken picture, and a real picture
// outside the Picture folder (which no name may reach).
class WebPResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so a missing build shows as this
    // message and not as a string of picture errors.
    ASSERT_TRUE(fs::exists(BuiltFlag())) << "build the assets first: " << BuiltFlag();
    dir_ = test_support::MakeTempFolder("quizzaro-webp");
    fs::create_directory_symlink(fs::path(test_support::BuiltAssets()) / "fonts", dir_ / "fonts");  // the renderer registers them
    // Must come before ReadOnlyFilesDir is asked for, since the picture folder is derived from the
    // assets folder and has to lie inside the temporary one.
    engine::Paths::SetAssetsDir(dir_);
    pictures_ = engine::Paths::ReadOnlyFilesDir() / "Picture";
    fs::create_directories(pictures_ / "flag");
    fs::copy_file(BuiltFlag(), pictures_ / "flag" / "de.webp");
    // A valid picture one level above Picture. Because it can be decoded, a name that reached it
    // would succeed, and the refusal tests would notice.
    fs::copy_file(BuiltFlag(), engine::Paths::ReadOnlyFilesDir() / "outside.webp");
    // This file exists under a proper name, so the failure it causes comes from decoding and not
    // from the lookup.
    ASSERT_TRUE(engine::Files::WriteAtomically(pictures_ / "broken.webp", "RIFF\x10\0\0\0WEBPVP8 garbage"));
  }
  void TearDown() override {
    // The renderer goes first because it was started on the temporary folder, which is deleted
    // last. remove_all deletes the fonts link itself and does not follow it into the built assets.
    engine::Renderer::End();
    engine::Paths::Reset();
    fs::remove_all(dir_);
  }

  // Not part of SetUp, because tests choose the mode and one of them needs no renderer at all.
  // Headless is enough to register sprites; Offscreen is used where pixels are read back.
  bool BeginRenderer(engine::RenderMode mode) {
    engine::RendererConfig config;
    config.mode = mode;
    config.width = 256;
    config.height = 192;
    config.assetsDir = dir_.string();
    return engine::Renderer::Begin(config);
  }

  /// The size SDL_image itself reads from the built file.
  static engine::Vec2 DecodedSize() {
    SDL_Surface* s = IMG_Load(BuiltFlag().string().c_str());
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns one.
    EXPECT_NE(s, nullptr);
    if (!s) return {};
    const engine::Vec2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
    return size;
  }

  fs::path dir_;
  fs::path pictures_;
};

TEST_F(WebPResourcesTest, PackagedFlagBecomesASpriteOfItsSize) {
  ASSERT_TRUE(BeginRenderer(engine::RenderMode::Headless));
  engine::LogCapture log;
  const std::string sprite = WebPResources::GetSprite("flag/de");
  ASSERT_FALSE(sprite.empty());
  EXPECT_EQ(engine::SpriteInfo::SizeOf(sprite), DecodedSize());
  EXPECT_FALSE(log.Contains("Webp Load Error"));
  EXPECT_EQ(WebPResources::GetSprite("flag/de"), sprite) << "showing it again gives the same sprite";
}

TEST_F(WebPResourcesTest, ImageShowsThePicture) {
  ASSERT_TRUE(BeginRenderer(engine::RenderMode::Offscreen));
  const std::string sprite = WebPResources::GetSprite("flag/de");
  ASSERT_FALSE(sprite.empty());
  engine::SceneManager::ClearRegistry();
  // The sprite name is captured by value, so the builder keeps its own copy for when the scene is
  // loaded.
  engine::SceneManager::Register("Picture", [sprite](engine::Scene& scene) {
    engine::Node& n = scene.root().AddChild("Picture");
    n.rect().Stretch();
    n.AddComponent<engine::Image>().sprite = sprite;
  });
  engine::SceneManager::LoadScene("Picture");
  // One frame has to run after loading so that the screenshot holds the scene.
  engine::Engine::Tick(0.016f);
  const fs::path shot = dir_ / "shot.png";
  ASSERT_TRUE(engine::Renderer::SavePng(shot.string()));

  // The flag stretched over the whole screen: each horizontal band shows the source's colour.
  auto loadArgb = [](const fs::path& file) {
    // Both pictures are converted to the same 32-bit format, so the pixel read below works
    // whatever the files contain. A failed load gives null, which SDL_FreeSurface accepts.
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    return argb;
  };
  SDL_Surface* drawn = loadArgb(shot);
  SDL_Surface* source = loadArgb(BuiltFlag());
  ASSERT_TRUE(drawn && source);
  // The three heights fall inside the flag's three bands. Being fractions, they fit both pictures
  // although their sizes differ: on the 192-pixel screen they are rows 28, 96 and 163.
  for (const float v : {0.15f, 0.5f, 0.85f}) {
    auto at = [v](SDL_Surface* s) {
      const int x = s->w / 2, y = static_cast<int>(v * static_cast<float>(s->h));
      // The pitch counts bytes and may include padding, so the row is found on a byte pointer
      // before casting to 32-bit pixels.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      SDL_Color c;
      SDL_GetRGBA(row[x], s->format, &c.r, &c.g, &c.b, &c.a);
      return c;
    };
    const SDL_Color d = at(drawn), s = at(source);
    // The three channel differences are added up, leaving room for small changes from scaling: 13
    // in each channel gives 39 and passes, 14 gives 42 and fails.
    EXPECT_LT(std::abs(d.r - s.r) + std::abs(d.g - s.g) + std::abs(d.b - s.b), 40) << "band at " << v;
  }
  SDL_FreeSurface(drawn);
  SDL_FreeSurface(source);
}

// The label names the test, since GoogleTest allows no slashes or dots there and the picture names
// have them.
struct FailureCase {
  const char* label;
  std::string name;
  const char* error;
};
// GoogleTest finds this by argument type and prints the picture name; without it a failing case
// would show raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

class WebPResourcesFailure : public WebPResourcesTest, public ::testing::WithParamInterface<FailureCase> {};

// Exactly one error line is expected per request. "flag/../flag/de" would lead back to a packaged
// picture and is still refused, so the rule concerns the form of the name and not only where it
// ends up. An empty name counts as not found.
TEST_P(WebPResourcesFailure, GivesNothingAndLogsTheError) {
  ASSERT_TRUE(BeginRenderer(engine::RenderMode::Headless));
  engine::LogCapture log;
  EXPECT_EQ(WebPResources::GetSprite(GetParam().name), "");
  EXPECT_EQ(log.Count(std::string("Webp Load Error : ") + GetParam().error), 1u);
}

// "../outside" names a picture that exists, so only the refusal keeps it out.
INSTANTIATE_TEST_SUITE_P(Names, WebPResourcesFailure,
                         ::testing::Values(FailureCase{"WrongCase", "flag/DE", "FileNotFound"},
                                           FailureCase{"WrongCaseFolder", "Flag/de", "FileNotFound"},
                                           FailureCase{"Missing", "flag/zz", "FileNotFound"},
                                           FailureCase{"Undecodable", "broken", "DecodingError"},
                                           FailureCase{"Parent", "../outside", "InvalidName"},
                                           FailureCase{"ParentInside", "flag/../flag/de", "InvalidName"},
                                           FailureCase{"Absolute", "/etc/hostname", "InvalidName"},
                                           FailureCase{"Backslash", "..\\outside", "InvalidName"},
                                           FailureCase{"Empty", "", "FileNotFound"}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(WebPResourcesTest, AbsoluteNameOfARealPictureIsRefused) {
  ASSERT_TRUE(BeginRenderer(engine::RenderMode::Headless));
  // The name has no extension because GetSprite works with names without ".webp". Joining a folder
  // with an absolute path yields the absolute path alone, so without the refusal this existing
  // picture could be reached.
  const fs::path outside = engine::Paths::ReadOnlyFilesDir() / "outside";
  ASSERT_TRUE(fs::exists(outside.string() + ".webp"));
  engine::LogCapture log;
  EXPECT_EQ(WebPResources::GetSprite(outside.string()), "");
  EXPECT_TRUE(log.Contains("Webp Load Error : InvalidName"));
}

TEST_F(WebPResourcesTest, WithoutARendererThereIsNothingToShowItWith) {
  engine::LogCapture log;
  // The flag is in place, so the missing renderer is the only reason for the failure.
  EXPECT_EQ(WebPResources::GetSprite("flag/de"), "");
  EXPECT_TRUE(log.Contains("Webp Load Error : NoRenderer"));
}

TEST_F(WebPResourcesTest, OnlyTheLatestPicturesStayRegistered) {
  ASSERT_TRUE(BeginRenderer(engine::RenderMode::Headless));
  std::vector<std::string> sprites;
  // The loop runs to kKeptPictures inclusive, one picture more than are kept, so exactly the
  // first, p0, has to go. Each copy needs its own name because a repeated name gives back the
  // sprite it already has.
  for (size_t i = 0; i <= WebPResources::kKeptPictures; ++i) {
    const std::string name = "p" + std::to_string(i);
    fs::copy_file(BuiltFlag(), pictures_ / (name + ".webp"));
    sprites.push_back(WebPResources::GetSprite(name));
    ASSERT_FALSE(sprites.back().empty());
  }
  EXPECT_EQ(engine::SpriteInfo::SizeOf(sprites.front()), std::nullopt) << "the oldest was dropped";
  for (size_t i = 1; i < sprites.size(); ++i) EXPECT_TRUE(engine::SpriteInfo::SizeOf(sprites[i])) << sprites[i];
}

// The file goes away after the first showing, so only a second read could fail.
TEST_F(WebPResourcesTest, AKeptPictureIsReadAgainOnlyByANewRenderer) {
  ASSERT_TRUE(BeginRenderer(engine::RenderMode::Headless));
  const std::string sprite = WebPResources::GetSprite("flag/de");
  ASSERT_FALSE(sprite.empty());
  fs::remove(pictures_ / "flag" / "de.webp");
  engine::LogCapture log;
  EXPECT_EQ(WebPResources::GetSprite("flag/de"), sprite);
  EXPECT_FALSE(log.Contains("Webp Load Error"));

  // The kept entry belongs to the renderer that has ended, so the picture must be read anew, and
  // its file is gone. The single error counted below comes from this read.
  ASSERT_TRUE(BeginRenderer(engine::RenderMode::Headless));  // ends the first renderer and its sprites
  EXPECT_EQ(WebPResources::GetSprite("flag/de"), "");
  EXPECT_EQ(log.Count("Webp Load Error : FileNotFound"), 1u);
}

}  // namespace
