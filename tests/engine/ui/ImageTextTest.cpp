/*
 * Checks two size computations that depend on a callback: Image::SetNativeSize asks a sprite size
 * lookup, and Text::PreferredWidth asks a line measurer. Both callbacks are installed through
 * static setters, so each test passes nullptr before it ends to keep its own out of later tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteInfo.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

TEST(ImageNativeSize, TakesTheSpritePixelSizeAndCollapsesStretchedAnchors) {
  SpriteInfo::SetSizeLookup([](const std::string& name) -> std::optional<Vec2> {
    if (name == "icon") return Vec2{64, 32};
    return std::nullopt;
  });
  Node& root = ui_test::LoadScene([](Node& r) { ui_test::Box(r, "img", {0, 0}, {10, 10}); });
  Node& n = *root.Find("img");
  // Stretched anchors add the parent's size to the node's, so 64 × 32 written to sizeDelta alone
  // would come out larger.
  n.rect().anchorMin = {0, 0};
  n.rect().anchorMax = {1, 1};
  auto& img = *n.GetComponent<Image>();
  img.sprite = "icon";
  EXPECT_TRUE(img.SetNativeSize());
  EXPECT_EQ(n.Size(), (Vec2{64, 32}));

  img.sprite = "missing";
  EXPECT_FALSE(img.SetNativeSize());
  EXPECT_EQ(n.Size(), (Vec2{64, 32})) << "unknown sprite leaves the size alone";
  SpriteInfo::SetSizeLookup(nullptr);
  img.sprite = "icon";
  EXPECT_FALSE(img.SetNativeSize());
}

TEST(TextPreferredWidth, IsTheWidestLine) {
  Text t;
  EXPECT_EQ(t.PreferredWidth(), 0.0f) << "no measurer installed";
  // Ten units per byte, doubled for bold.
  Text::SetLineMeasurer([](const Text& text, std::string_view line) {
    return static_cast<float>(line.size()) * (text.bold ? 20.0f : 10.0f);
  });
  t.text = "ab\nabcd\n";
  // "abcd" is 4 bytes × 10 = 40; the trailing newline adds no width.
  EXPECT_EQ(t.PreferredWidth(), 40.0f);
  t.bold = true;
  t.text = "abc";
  EXPECT_EQ(t.PreferredWidth(), 60.0f);
  Text::SetLineMeasurer(nullptr);
}

}  // namespace
