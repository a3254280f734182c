// One stored value: a 32-bit integer, a single-precision float or a byte string.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;

/// "int", "float" or "string": the names the file and the dump use.
inline const char* StoreTypeName(const StoreValue& value) {
  static constexpr const char* kNames[] = {"int", "float", "string"};
  return kNames[value.index()];
}

struct StoreEntry {
  std::string key;
  StoreValue value;
};

}  // namespace engine
