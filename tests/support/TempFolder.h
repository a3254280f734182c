// A fresh folder of its own for each test. Test names are not unique across suites (two parameterised
// suites can both have a case "CategoryTwice") and ctest runs tests in parallel, so folders are made
// with mkdtemp rather than named after the test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace test_support {

/// Creates and returns a new empty folder under the temporary directory whose name starts with `prefix`.
inline std::filesystem::path MakeTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder " + pattern);
  return pattern;
}

}  // namespace test_support
