// Pictures are checked against the size caps from their headers, before anything is decoded.
#include "engine/render/ImageLimits.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteCache.h"
#include "support/ImageBombs.h"

using namespace engine;
using test_support::PngClaiming;
using test_support::WebPClaiming;

namespace {

struct Case {
  const char* name;
  std::vector<uint8_t> bytes;
  uint32_t width, height;  // as the header states; 0 × 0 when it cannot be read
  bool refused;
};

std::vector<uint8_t> Lossless(uint32_t w, uint32_t h) {
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 20, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'L', 5, 0, 0, 0, 0x2f};
  const uint32_t bits = (w - 1) | ((h - 1) << 14);
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  return b;
}

TEST(ImageLimitsTest, HeadersAreReadAndCheckedAgainstTheCaps) {
  std::vector<uint8_t> cut = PngClaiming(64, 64);
  cut.resize(20);
  const Case cases[] = {
      {"PngBomb", PngClaiming(30000, 30000), 30000, 30000, true},
      {"WebPBomb", WebPClaiming(16383, 16383), 16383, 16383, true},
      {"LosslessBomb", Lossless(16384, 16384), 16384, 16384, true},
      {"TooWide", PngClaiming(9000, 10), 9000, 10, true},
      {"TooManyPixels", PngClaiming(5000, 5000), 5000, 5000, true},
      {"NoPixels", PngClaiming(0, 10), 0, 10, true},
      {"CutShort", cut, 0, 0, true},
      {"NotAPicture", {'G', 'I', 'F', '8', '9', 'a'}, 0, 0, true},
      {"Background", PngClaiming(1080, 1920), 1080, 1920, false},
      {"AtTheCap", WebPClaiming(4096, 4096), 4096, 4096, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto size = ImageLimits::ReadSize(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(size ? size->width : 0u, c.width);
    EXPECT_EQ(size ? size->height : 0u, c.height);
    EXPECT_EQ(!ImageLimits::Refusal(c.bytes.data(), c.bytes.size()).empty(), c.refused);
  }
}

TEST(ImageLimitsTest, ABombIsRefusedLikeAMissingPictureAndTheNameKeepsWhatItHeld) {
  SpriteCache cache("", nullptr);
  LogCapture log;
  for (const auto& bomb : {PngClaiming(30000, 30000), WebPClaiming(16383, 16383)}) {
    EXPECT_FALSE(cache.Add("pic", bomb).has_value());
  }
  EXPECT_EQ(log.Count("over the limit"), 2u) << ::testing::PrintToString(log.Lines());
  EXPECT_FALSE(cache.Holds("pic"));
}

// Found by fuzzing: a RIFF header whose size field reads "<svg" is a WebP to our check and an SVG to
// SDL_image's own guess, whose loader then ran on it (and leaked). Only the checked format's decoder runs.
TEST(ImageLimitsTest, BytesChecksAsOneFormatAreDecodedAsThatFormatOnly) {
  std::string text("RIFF<svgWEBPVP8 \x10\0\0\0\x30\x01\0\x9d\x01\x2a\x10\0\x10\0", 30);
  text.resize(64, '\0');
  text += "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'/>";
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  ASSERT_EQ(ImageLimits::ReadSize(bytes.data(), bytes.size())->format, ImageFormat::WebP);
  SpriteCache cache("", nullptr);
  LogCapture log;
  EXPECT_FALSE(cache.Add("pic", bytes).has_value());
}

}  // namespace
