// Analytics of the cross-promotion strip: shown, clicked and installed states of a sibling app.
#pragma once

#include <string>

namespace game {

class AnalyticsReport {
 public:
  /// 0 "PushShow", 1 "PushClick", 2 "PushInstalled", with "pkg" → the package id; logs
  /// "Tallio:PushState:<event>:<package>". An unknown state is logged with an empty name and not sent.
  static void PushStateReport(int state, const std::string& package);
};

}  // namespace game
