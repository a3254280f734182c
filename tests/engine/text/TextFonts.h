// Registers the packaged fonts from the build tree for text tests.
#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/FontRegistry.h"

class TextFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* bin = std::getenv("QUIZZARO_BINARY_DIR");
    ASSERT_NE(bin, nullptr) << "QUIZZARO_BINARY_DIR not set";
    ASSERT_TRUE(engine::FontRegistry::RegisterPackaged(std::string(bin) + "/assets"))
        << "build the assets_fonts target first";
  }
  static void TearDownTestSuite() { engine::FontRegistry::Clear(); }
};
