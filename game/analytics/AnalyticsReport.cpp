/*
 * Maps a numeric push state to an event name and forwards it with the package id to AnalyticsMsg.
 */
#include "game/analytics/AnalyticsReport.h"

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsMsg.h"

namespace game {
namespace {

std::string PushEventName(int state) {
  switch (state) {
    case 0: return "PushShow";
    case 1: return "PushClick";
    case 2: return "PushInstalled";
    default: return {};
  }
}

}  // namespace

void AnalyticsReport::PushStateReport(int state, const std::string& package) {
  const std::string eventName = PushEventName(state);
  engine::Log::Debug("Tallio:PushState:" + eventName + ":" + package);
  // The empty name from PushEventName marks an unknown state, which ends at the log line.
  if (!eventName.empty()) AnalyticsMsg::Report(eventName, "pkg", package);
}

}  // namespace game
