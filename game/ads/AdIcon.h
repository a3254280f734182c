// The animated video button of both level screens: from level 3 on it shows whether a rewarded
// video is ready, and a tap asks for one (20 energy on the classic screen, 15 coins on the
// alternate one). Hidden on level 1.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneSingle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace game {

class AdIcon : public engine::SceneSingle<AdIcon> {
 public:
  static constexpr float kFrameSeconds = 0.1f;
  static constexpr int kClassicReward = 4;
  static constexpr int kAlternateReward = 13;

  /// A video is there to show; the facade clears it on a dismiss and sets it when one loads.
  static inline bool hasAd = true;

  std::vector<std::string> noAd_sprite;
  std::vector<std::string> hasAd_sprite;
  engine::Image* tvimg = nullptr;
  /// The round badge under the picture: coloured while a video is ready, grey otherwise.
  engine::Image* badge = nullptr;
  engine::Color badgeColor = engine::Color::White();
  engine::Color greyColor = engine::Color::White();

  void OnClick();
  void AdBtnState();
  void SetButton(engine::Button& button);

 protected:
  void Start() override;
  void Update() override;

 private:
  bool growing_ = true;
  size_t frame_ = 0;
  float frameTimer_ = 0.0f;
  engine::Tween grow_;
  engine::Subscription click_;
};

/// The button under `canvas` at `pos`.
AdIcon& AddAdIcon(engine::Node& canvas, engine::Vec2 pos);

}  // namespace game
