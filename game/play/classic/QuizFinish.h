// A small finish panel: when shown it darkens the screen behind it and its panel pops in; Close
// shrinks the panel away, clears the shade and hides the object.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class QuizFinish : public engine::Component {
 public:
  static inline QuizFinish* _instance = nullptr;

  engine::Node* panel = nullptr;
  /// The full-screen shade behind the panel.
  engine::Image* zheim = nullptr;

  void Close();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace game
