/*
 * Throws a burst of confetti pieces, each a child node with its own path, spin and fade. Play
 * clears the last burst and creates the pieces, and Drop sets one moving. pieces_ holds those
 * still in flight: a piece leaves it when its fade ends, and Stop destroys the rest.
 */
#include "game/play/alternate/Salute.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void Salute::Play() {
  Stop();
  for (int i = 0; i < kPieces; ++i) {
    engine::Node& piece = node().AddChild("Confetti" + std::to_string(i));
    piece.rect().sizeDelta = {engine::Random::Range(18.0f, 30.0f), engine::Random::Range(10.0f, 16.0f)};
    auto& image = piece.AddComponent<engine::Image>();
    image.sprite = "ui/rounded";
    image.raycastTarget = false;
    // Colours are dealt in turn: with five of them, piece 7 gets colour 2.
    if (!colors.empty()) image.color = colors[static_cast<size_t>(i) % colors.size()];
    pieces_.push_back(&piece);
    Drop(piece);
  }
}

void Salute::Drop(engine::Node& piece) {
  const float x = engine::Random::Range(-area.x / 2.0f, area.x / 2.0f);
  const float top = area.y / 2.0f;
  // Pieces start close to the middle, at 0.3 of their final spread, and fan out on the way to the
  // peak. With a height of 1400 they start at 420 and peak between 490 and 665.
  piece.rect().anchoredPosition = {x * 0.3f, top * 0.6f};
  piece.rect().localRotation = static_cast<float>(engine::Random::Range(0, 360));
  const float duration = engine::Random::Range(1.6f, 2.6f);
  const float delay = engine::Random::Range(0.0f, 0.4f);
  // Thrown up and out first, then falling past the bottom while spinning and fading.
  const engine::Vec2 peak{x, top * engine::Random::Range(0.7f, 0.95f)};
  const engine::Vec2 end{x + engine::Random::Range(-120.0f, 120.0f), -top};
  engine::Tweens::LocalPath(piece, {peak, end}, duration, engine::PathType::CatmullRom).Delay(delay).Ease(engine::Ease::Linear);
  engine::Tweens::Rotate(piece, piece.rect().localRotation + engine::Random::Range(-540.0f, 540.0f), duration).Delay(delay);
  auto* image = piece.GetComponent<engine::Image>();
  // The fade takes the last 40% of the flight: for 2 seconds it starts after 1.2 and ends together
  // with the path.
  engine::Tweens::Fade(*image, 0.0f, duration * 0.4f).Delay(delay + duration * 0.6f).OnComplete([this, &piece] {
    // Taken off the list before it is destroyed, so a later Stop does not destroy it twice.
    std::erase(pieces_, &piece);
    engine::Node::Destroy(&piece);
  });
}

void Salute::Stop() {
  for (engine::Node* piece : pieces_) engine::Node::Destroy(piece);
  pieces_.clear();
}

}  // namespace game
