/*
 * Collects the root nodes of the live scenes; the result is empty when neither scene is live.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/SceneManager.h"

namespace engine {

std::vector<Node*> Canvas::RootsInDrawOrder() {
  std::vector<Node*> roots;
  if (Scene* active = SceneManager::ActiveScene(); active && active->isLive()) roots.push_back(&active->root());
  Scene& persistent = SceneManager::PersistentScene();
  if (persistent.isLive()) roots.push_back(&persistent.root());
  return roots;
}

}  // namespace engine
