// The moments every experiment in force hears about, so that callers report once instead of
// listing experiments. Each experiment sends only when the player is in it.
#pragma once

#include <string>

namespace game {

class ExperimentReports {
 public:
  /// A classic level was passed.
  static void ClassicLevelPassed(int level);
  /// An alternate level was judged passed.
  static void AlternateLevelPassed();
  /// A rewarded video was asked for from placement `src`.
  static void VideoAsked(const std::string& src);
  /// The ad facade showed a rewarded video.
  static void VideoShown();
  /// The ad facade showed an interstitial for placement `src`.
  static void InterstitialShown(const std::string& src);
};

}  // namespace game
