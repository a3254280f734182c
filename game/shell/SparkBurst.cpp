/*
 * Creates a ring of spark images and animates it. AddSparkBurst fills the `sparks` list, and Play
 * moves, shrinks and fades each entry, then hides it when its fade ends. Play resets each spark
 * first, so a burst can be repeated.
 */
#include "game/shell/SparkBurst.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void SparkBurst::Awake() {
  for (engine::Image* spark : sparks) spark->node().SetActive(false);
}

void SparkBurst::Play() {
  const size_t count = sparks.size();
  for (size_t i = 0; i < count; ++i) {
    engine::Node& spark = sparks[i]->node();
    // Stops the node's tweens from an earlier Play, which would otherwise work against the new
    // ones.
    engine::Tweens::Kill(spark);
    spark.SetActive(true);
    spark.rect().anchoredPosition = {0.0f, 0.0f};
    spark.rect().localScale = {1.0f, 1.0f};
    sparks[i]->color.a = 1.0f;
    // Evenly spread, alternately far and near, so the ring does not look stamped.
    const float angle = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.25f) / static_cast<float>(count);
    // With 8 sparks, spark 1 leaves at 360 * 1.25 / 8 = 56.25 degrees and stops at 130 * 0.65 =
    // 84.5.
    const float reach = kReach * (i % 2 == 0 ? 1.0f : 0.65f);
    engine::Tweens::Move(spark, {reach * std::cos(angle), reach * std::sin(angle)}, kDuration).Ease(engine::Ease::OutQuad);
    engine::Tweens::Scale(spark, 0.3f, kDuration).Ease(engine::Ease::InQuad);
    // `spark` is a reference, so the callback refers to the node itself and not to a loop
    // variable.
    engine::Tweens::Fade(*sparks[i], 0.0f, kDuration).Ease(engine::Ease::InQuad).OnComplete([&spark] {
      spark.SetActive(false);
    });
  }
}

SparkBurst& AddSparkBurst(engine::Node& parent, engine::Vec2 position, const std::string& sprite, int count) {
  engine::Node& node = parent.AddChild("Burst");
  node.rect().anchoredPosition = position;
  node.rect().sizeDelta = {0.0f, 0.0f};
  auto& burst = node.AddComponent<SparkBurst>();
  for (int i = 0; i < count; ++i) {
    engine::Node& spark = node.AddChild("Spark" + std::to_string(i));
    // Even sparks, which fly the full reach in Play, are also the larger ones.
    spark.rect().sizeDelta = {i % 2 == 0 ? 44.0f : 30.0f, i % 2 == 0 ? 44.0f : 30.0f};
    auto& image = spark.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    burst.sparks.push_back(&image);
  }
  return burst;
}

}  // namespace game
