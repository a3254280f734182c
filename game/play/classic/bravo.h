// The praise banner after a right answer: its title picture says good, great or excellent by the
// seconds left on the clock.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class bravo : public engine::Component {
 public:
  engine::Image* title = nullptr;
  // Sprite names of the current language's pictures, set when created.
  std::string excellent;
  std::string great;
  std::string good;

  /// The praise for `restTime` seconds left: good below 8 s, great from 8 to 21 s, excellent from 22 s.
  template <class T>
  static T ByGrade(int restTime, T good, T great, T excellent) {
    return restTime < 8 ? good : restTime < 22 ? great : excellent;
  }
  /// The title picture by ByGrade.
  void SetBravo(int restTime);

 protected:
  void Awake() override;
};

}  // namespace game
