// An audio backend that plays nothing and writes down what was asked of it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace test_support {

/// Lists the clip names asked for in order; with `withMusic`, music ("music:<name>") and its stops
/// ("stop") go into the same list.
class RecordingAudio : public engine::AudioBackend {
 public:
  explicit RecordingAudio(std::shared_ptr<std::vector<std::string>> log, bool withMusic = false)
      : log_(std::move(log)), withMusic_(withMusic) {}
  bool PlayClip(const std::string& file) override { return Add(std::filesystem::path(file).stem().string()); }
  bool PlayMusic(const std::string& file, bool) override {
    return !withMusic_ || Add("music:" + std::filesystem::path(file).stem().string());
  }
  void StopMusic() override {
    if (withMusic_) Add("stop");
  }
  void SetMusicVolume(float) override {}
  void SetSoundVolume(float) override {}

 private:
  bool Add(std::string entry) {
    log_->push_back(std::move(entry));
    return true;
  }
  std::shared_ptr<std::vector<std::string>> log_;
  bool withMusic_;
};

}  // namespace test_support
