// The desktop inventory's banner: a strip along the bottom edge of every screen, drawn in the
// persistent scene above the active one. BannerSpace keeps the screens clear of it.
#pragma once

namespace engine {
class Node;
}

namespace game {

/// Banner height in canvas units (an adaptive phone banner: about 50 dp at 1080 pixels across).
inline constexpr int kHouseBannerHeight = 150;

/// The strip, hidden; the service shows and hides it.
engine::Node& AddHouseBanner();

}  // namespace game
