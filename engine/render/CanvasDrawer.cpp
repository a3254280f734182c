/*
 * Paints the node trees by a depth-first walk in which a node's own components go first and its
 * children follow in index order, so later siblings land on top of earlier ones. The clip
 * rectangle travels down the recursion as a pointer and is mirrored in the SDL renderer. A masking
 * node narrows it for its children, then puts the caller's clip back before returning.
 */
#include "engine/render/CanvasDrawer.h"

#include <cmath>

#include "engine/render/ImageDrawer.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/TextDrawer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

SDL_Rect ScreenBounds(const Node& node) {
  Vec2 c[4];
  node.WorldCorners(c);
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (const Vec2& p : c) {
    const Vec2 s = ScreenMapping::CanvasToScreen(p);
    minX = std::min(minX, s.x);
    maxX = std::max(maxX, s.x);
    minY = std::min(minY, s.y);
    maxY = std::max(maxY, s.y);
  }
  // Rounds outward so that partly covered pixels stay inside: x from 10.3 to 20.2 gives x 10 and
  // width 11.
  const int x = static_cast<int>(std::floor(minX)), y = static_cast<int>(std::floor(minY));
  return {x, y, static_cast<int>(std::ceil(maxX)) - x, static_cast<int>(std::ceil(maxY)) - y};
}

void DrawNode(DrawContext& ctx, const Node& node, const SDL_Rect* clip) {
  if (!node.activeSelf()) return;
  const Mask* mask = node.GetComponent<Mask>();
  const bool masking = mask && mask->enabled();
  for (size_t i = 0; i < node.componentCount(); ++i) {
    const Component* c = node.component(i);
    if (!c->enabled()) continue;
    if (masking && !mask->showMaskGraphic) continue;
    if (const auto* image = dynamic_cast<const Image*>(c)) {
      ImageDrawer::Draw(ctx, *image);
    } else if (const auto* text = dynamic_cast<const Text*>(c)) {
      TextDrawer::Draw(ctx, *text);
    }
  }
  SDL_Rect inner;
  const SDL_Rect* childClip = clip;
  if (masking) {
    inner = ScreenBounds(node);
    // Masks that do not overlap leave an empty rectangle, which hides the children; a null clip
    // would instead turn clipping off.
    if (clip && !SDL_IntersectRect(clip, &inner, &inner)) inner = {0, 0, 0, 0};
    childClip = &inner;
    SDL_RenderSetClipRect(ctx.renderer, childClip);
  }
  for (size_t i = 0; i < node.childCount(); ++i) DrawNode(ctx, *node.child(i), childClip);
  if (masking) SDL_RenderSetClipRect(ctx.renderer, clip);
}

}  // namespace

void CanvasDrawer::DrawAll(DrawContext& ctx) {
  for (const Node* root : Canvas::RootsInDrawOrder()) DrawNode(ctx, *root, nullptr);
}

}  // namespace engine
