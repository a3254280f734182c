// The desktop window's event pump, run in the Input phase: quit, focus and minimise become the
// engine's quit, focus and pause notices; the left mouse button is the touch pointer (mapped to canvas
// units) and Escape is the back key.
#pragma once

namespace engine {

class WindowEvents {
 public:
  static void Pump();
};

}  // namespace engine
