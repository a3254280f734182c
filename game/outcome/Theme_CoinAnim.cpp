/*
 * Runs a flying sprite from launch to removal. Scatter starts the spin and a move, whose
 * completion starts the collect flight, whose completion plays the sound and sparkle and then
 * destroys the node. The spin runs alongside as its own sequence, and sprites of one class share a
 * counter that spreads them over the quadrants.
 */
#include "game/outcome/Theme_CoinAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/outcome/coinefect.h"
#include "game/shell/AudioManager.h"

namespace game {
namespace {

constexpr int kArcPoints = 19;
constexpr int kRisePoints = 7;
constexpr int kPathResolution = 10;

}  // namespace

engine::Image* Theme_CoinAnim::Sprite() const { return GetComponent<engine::Image>(); }

void Theme_CoinAnim::Scatter() {
  StartSequence(CoinRotate(), "CoinRotate");

  int& q = QuadrantCounter();
  // Four entries are read from q, so a value without four left restarts at 0.
  if (q < 0 || q + 3 >= static_cast<int>(rangeCon.size())) q = 0;
  const auto r = [this, q](int i) { return static_cast<float>(rangeCon[static_cast<size_t>(q + i)]); };
  const float radius = range.x;
  const float x = engine::Random::Range(radius * r(0), radius * r(1));
  // Limits y to the disc at this x: radius 2 and x 1.2 give 1.6. The max keeps rounding from
  // passing a negative number to sqrt.
  const float b = std::sqrt(std::max(radius * radius - x * x, 0.0f));
  const float y = engine::Random::Range(b * r(2), b * r(3));
  q += 4;
  if (q >= static_cast<int>(rangeCon.size())) q = 0;

  node().rect().localRotation = static_cast<float>(engine::Random::Range(0, 360));
  engine::Tweens::MoveWorld(node(), engine::Vec2{x, y} * kWorldUnit, kScatterSeconds)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([this] { CollecteParabola(kScatterLift); });
}

std::vector<engine::Vec2> Theme_CoinAnim::ParabolaPoints(engine::Vec2 from, engine::Vec2 to, float delta) {
  const float dip = delta * kWorldUnit;
  const float e = to.y - dip;
  std::vector<engine::Vec2> points;
  points.reserve(kArcPoints + 1 + kRisePoints);
  for (int k = 0; k < kArcPoints; ++k) {
    // s stops at 18/19; the exact low point is added after the loop, so the rise starts right
    // under the target.
    const float s = static_cast<float>(k) / kArcPoints;
    points.push_back({from.x + (to.x - from.x) * s, from.y + std::fabs(from.y - e) * s * s});
  }
  points.push_back({to.x, e});
  for (int k = 1; k <= kRisePoints; ++k) points.push_back({to.x, e + static_cast<float>(k) * dip / kRisePoints});
  return points;
}

void Theme_CoinAnim::CollecteParabola(float delta) {
  engine::Node* goal = target.Get();
  // If the target is gone, the sprite is removed without sound or sparkle.
  if (!goal) {
    engine::Node::Destroy(&node());
    return;
  }
  node().SetAsLastSibling();
  engine::Tweens::Path(node(), ParabolaPoints(node().WorldPosition(), goal->WorldPosition(), delta), delay,
                       engine::PathType::Linear, kPathResolution)
      .OnComplete([this] { Arrive(); });
  engine::Tweens::Rotate(node(), 0.0f, delay);
}

void Theme_CoinAnim::Arrive() {
  AudioManager::Play(&AudioManager::getcoin);
  // Only the image is made clear, because the sparkle is a child and needs the node alive while it
  // plays.
  if (engine::Image* image = Sprite()) image->color.a = 0.0f;
  if (effect) effect->node().SetActive(true);
  Invoke("Vanish", kVanishSeconds, [this] { engine::Node::Destroy(&node()); });
}

engine::Sequence Theme_CoinAnim::CoinRotate() {
  engine::Image* image = Sprite();
  if (!image || coinImgs.empty()) co_return;
  const int frames = static_cast<int>(coinImgs.size());
  int index = engine::Random::Range(0, frames);
  image->sprite = coinImgs[static_cast<size_t>(index)];
  while (true) {
    co_await engine::Wait(kFrameSeconds);
    index = (index + 1) % frames;
    image->sprite = coinImgs[static_cast<size_t>(index)];
    // Tested only at frame 0, so the spin ends on a completed cycle.
    if (index == 0 && node().WorldPosition().y > kSpinStopY * kWorldUnit) co_return;
  }
}

}  // namespace game
