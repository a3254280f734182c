// The analytics service as the game sees it: started once with an API key, then given events with
// at most a few string parameters. It queues events itself, so logging never fails visibly.
#pragma once

#include <map>
#include <string>

namespace engine {

class AnalyticsService {
 public:
  using Parameters = std::map<std::string, std::string>;

  struct StartOptions {
    bool crashReporting = true;
    /// The service echoes what it records to the engine log (never the key).
    bool verboseLogging = false;
    bool reportLocation = false;
  };

  virtual ~AnalyticsService() = default;
  virtual void Start(const std::string& apiKey, const StartOptions& options) = 0;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName, const Parameters& parameters) = 0;
  /// Version of the service's client library, and of the release it reports for.
  virtual std::string AgentVersion() const = 0;
  virtual std::string ReleaseVersion() const = 0;
};

}  // namespace engine
