/*
 * Moves one sprite along a curve: SetPath fixes the ends, canMove releases it, and each Update
 * advances t until the node destroys itself.
 */
#include "game/outcome/CoinAnim.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/shell/AudioManager.h"

namespace game {

void CoinAnim::SetPath(engine::Vec2 from, engine::Vec2 to) {
  p0 = from;
  p2 = to;
  p1 = {from.x, to.y};
}

engine::Vec2 CoinAnim::BuzierCurve(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float t) {
  const float u = 1.0f - t;
  // The weights sum to 1 only at the ends; at t = 0.5 they are 0.25 + 0.45 + 0.25 = 0.95.
  return p0 * (u * u) + p1 * (kPull * t * u) + p2 * (t * t);
}

void CoinAnim::Update() {
  if (!canMove) return;
  t += engine::Time::deltaTime * kSpeed;
  AudioManager::Play(&AudioManager::getcoin);
  node().SetWorldPosition(BuzierCurve(p0, p1, p2, t));
  if (t > kEffectAt && !effectMade_ && efx && node().parent()) {
    effectMade_ = true;
    engine::Node& effect = efx(*node().parent());
    effect.SetWorldPosition(p2);
    // The effect outlives this coin, so a timer of its own removes it.
    effect.AddComponent<engine::Component>().Invoke("Destroy", kEffectSeconds,
                                                    [&effect] { engine::Node::Destroy(&effect); });
  }
  // Tested after the effect block, so a long frame that carries t past 1 still leaves the effect.
  if (t > 1.0f) engine::Node::Destroy(&node());
}

}  // namespace game
