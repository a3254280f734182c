// The device screen in pixels. The window code keeps it current; layout rules read it.
#pragma once

namespace engine {

struct Screen {
  static inline int width = 1080;
  static inline int height = 1920;
};

}  // namespace engine
