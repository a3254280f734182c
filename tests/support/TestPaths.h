// Where the tests find the built assets and the source tree: ctest passes both folders in the
// environment; run by hand from the build folder, the defaults fit.
#pragma once

#include <cstdlib>
#include <string>

namespace test_support {

/// The assets the build packages (fonts, sprites, content).
inline std::string BuiltAssets() {
  const char* binary = std::getenv("QUIZZARO_BINARY_DIR");
  return std::string(binary ? binary : ".") + "/assets";
}

/// The root of the source tree.
inline std::string SourceDir() {
  const char* source = std::getenv("QUIZZARO_SOURCE_DIR");
  return source ? source : ".";
}

}  // namespace test_support
