// The pop of a dialog: it scales in from zero with OutBack and out to zero with InBack. Every dialog
// carries one beside its own component; the panel manager decides when it opens and closes.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class Panel : public engine::Component {
 public:
  /// The back key may close this panel.
  bool easytoClose = true;
  /// Destroy the dialog's object when its close animation ends.
  bool destroyAfterClose = false;
  engine::Tween largenTween;
  engine::Tween minifyTween;

  /// Shows the object and grows it from zero to full size over `dt` (at once when `dt` is 0), then runs
  /// `action`. Stops a running close; does nothing more while an open is already running.
  void Open(float dt, std::function<void()> action = {});
  /// Shrinks the object to zero over `dt`, hides it (destroys it with destroyAfterClose), then runs
  /// `action`. Stops a running open; does nothing more while a close is already running. A hidden
  /// object closes at once: its tween would stand still until it is shown again.
  void Close(float dt, std::function<void()> action = {});

  /// Zero size at once, the open stopped: the look of a panel under a sub-panel.
  void Vanish();
  /// Full size at once.
  void ShowAtFullSize();
  /// Full size over `dt` with OutBack after `delay`; it counts as an open, so a close stops it.
  void GrowBack(float delay, float dt);

 private:
  void FinishClose(const std::function<void()>& action);
};

}  // namespace game
