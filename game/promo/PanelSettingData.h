// The promotion strip's geometry as the manager settled it (PushManager::GetPanelSettingData), read
// by the panel's layout. SizeMode says where the geometry came from; ShowMode when the strip opens.
#pragma once

#include "engine/core/Math.h"

namespace game {

/// Auto: from the manager's panel height; Custom: from the manager's own sizes; Server: from the
/// configuration's "PanelSetting".
enum class SizeMode { Auto = 0, Custom = 1, Server = 2 };
/// Auto: the strip opens `Delay` seconds after every scene change; Custom: only when asked (Push).
enum class ShowMode { Auto = 0, Custom = 1 };

struct PanelSettingData {
  /// The size a tile was designed for.
  engine::Vec2 DesignSize{220.0f, 220.0f};
  SizeMode sizeMode = SizeMode::Auto;
  engine::Vec2 PanelSize{0.0f, 0.0f};
  engine::Vec2 CellSize{0.0f, 0.0f};
  engine::Vec2 CellSpacing{0.0f, 0.0f};
  float PanelHeight = 0.0f;
};

}  // namespace game
