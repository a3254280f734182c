/*
 * Builds a sky of two scrolling bands and three star images and keeps it moving. AddStarAnim makes
 * the node, lets AddStarField fill it and copies the resulting pointers into the component; Start
 * then launches the endless twinkle, while Update moves the bands.
 */
#include "game/shell/StarAnim.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/StartIntro.h"

namespace game {
namespace {

constexpr std::array<engine::Vec2, 3> kSkyStars{{{-420.0f, 520.0f}, {430.0f, 300.0f}, {-380.0f, -560.0f}}};

}  // namespace

void StarAnim::Start() {
  // The shimmer opens with a fade to full alpha, so the stars have to begin transparent for it to
  // show.
  for (engine::Image* star : starImg) {
    if (star) star->color = {1.0f, 1.0f, 1.0f, 0.0f};
  }
  StartSequence(start_intro::StarShimmer(starImg));
}

void StarAnim::Update() {
  if (bgstar1) start_intro::ScrollStar(*bgstar1, ds);
  if (bgstar2) start_intro::ScrollStar(*bgstar2, ds);
}

StarField AddStarField(engine::Node& bands, engine::Node& stars, const std::array<engine::Vec2, 3>& places) {
  StarField field;
  for (int i = 0; i < 2; ++i) {
    // The bands start at x = 0 and x = 2177 and are each 2177 wide, so they join edge to edge.
    engine::Image& band = AddImage(bands, "BgStar" + std::to_string(i + 1), "start/1/bgstar",
                                   {start_intro::kStarWrap * static_cast<float>(i), 0.0f},
                                   {start_intro::kStarWrap, 1920.0f});
    (i == 0 ? field.bgstar1 : field.bgstar2) = &band.node();
  }
  for (size_t i = 0; i < places.size(); ++i) {
    field.starImg[i] = &AddImage(stars, "Star" + std::to_string(i), "start/1/star", places[i], {80.0f, 80.0f});
  }
  return field;
}

StarAnim& AddStarAnim(engine::Node& canvas) {
  engine::Node& sky = canvas.AddChild("Stars");
  sky.rect().Stretch();
  const StarField field = AddStarField(sky, sky, kSkyStars);
  auto& anim = sky.AddComponent<StarAnim>();
  anim.bgstar1 = field.bgstar1;
  anim.bgstar2 = field.bgstar2;
  anim.starImg = field.starImg;
  return anim;
}

}  // namespace game
