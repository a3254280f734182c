// JSON views of the running game for scripts and tests: the node tree and the store.
#pragma once

#include <string>

namespace engine {

/// Every node of the persistent and the active scene: path, active, rect in canvas units, text,
/// sprite name, alpha.
std::string DumpTreeJson();
/// One object: key → {"type": "int"|"float"|"string", "value": …}.
std::string DumpStoreJson();

}  // namespace engine
