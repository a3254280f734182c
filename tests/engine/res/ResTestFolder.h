// A fresh temporary folder per test, with the environment and the folder settings restored after.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/res/Paths.h"

class ResTestFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::path(::testing::TempDir()) / "quizzaro-res" / info->test_suite_name() / info->name();
    // A run that was cut short may have left files here, and they must not affect this one.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    // Nullopt records that a variable was not set at all, so that TearDown removes it again
    // instead of leaving it empty.
    savedXdg = Saved("XDG_DATA_HOME");
    savedHome = Saved("HOME");
    engine::Paths::Reset();
  }
  void TearDown() override {
    Restore("XDG_DATA_HOME", savedXdg);
    Restore("HOME", savedHome);
    engine::Paths::Reset();
    std::filesystem::remove_all(root);
  }

  static void SetEnv(const char* name, const std::optional<std::string>& value) { Restore(name, value); }

  std::filesystem::path root;

 private:
  static std::optional<std::string> Saved(const char* name) {
    const char* v = std::getenv(name);
    // The text is copied because a later setenv or unsetenv can invalidate the pointer from
    // getenv.
    return v ? std::optional<std::string>(v) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // Filled in SetUp before a test can change the environment, and written back in TearDown.
  std::optional<std::string> savedXdg, savedHome;
};
