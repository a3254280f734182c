// One row of the statistics panel: its name and the value it shows.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class RecordItem : public engine::Component {
 public:
  engine::Text* displayData = nullptr;

  void SetData(const std::string& value);
  void SetData(int value) { SetData(std::to_string(value)); }
};

}  // namespace game
