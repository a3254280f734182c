// Recording fakes of the platform services for the game tests: every analytics event and attribution
// token is kept in order; the network country and connectivity are whatever the test sets.
#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Services.h"

// One logged analytics event. The map sorts its parameters by key, so the order in which they were
// passed does not affect a comparison.
struct RecordedEvent {
  std::string name;
  std::map<std::string, std::string> parameters;
  bool operator==(const RecordedEvent&) const = default;
};

// GoogleTest finds this operator by argument lookup and prints events readably when an expectation
// fails, for example NetworkUseable { state:on }.
inline std::ostream& operator<<(std::ostream& out, const RecordedEvent& e) {
  out << e.name << " {";
  for (const auto& [k, v] : e.parameters) out << " " << k << ":" << v;
  return out << " }";
}

// Shared by the four fakes and the test through shared_ptr, so it stays readable after the
// services are removed. The device counts as connected unless a test changes that.
struct Recording {
  std::vector<RecordedEvent> events;
  std::vector<std::string> tracked;
  std::string startedKey;
  std::string country;
  bool connected = true;
};

class RecordingAnalytics : public engine::AnalyticsService {
 public:
  explicit RecordingAnalytics(std::shared_ptr<Recording> r) : r_(std::move(r)) {}
  // Keeps only the key; the start options are dropped.
  void Start(const std::string& apiKey, const StartOptions&) override { r_->startedKey = apiKey; }
  // Stored with an empty map, so it equals an expected event written as a name and {}.
  void LogEvent(const std::string& name) override { r_->events.push_back({name, {}}); }
  void LogEvent(const std::string& name, const Parameters& p) override { r_->events.push_back({name, p}); }
  std::string AgentVersion() const override { return "fake-agent"; }
  std::string ReleaseVersion() const override { return "fake-release"; }

 private:
  std::shared_ptr<Recording> r_;
};

class RecordingAttribution : public engine::AttributionService {
 public:
  explicit RecordingAttribution(std::shared_ptr<Recording> r) : r_(std::move(r)) {}
  void Start(const std::string&) override {}
  void TrackEvent(const std::string& token) override { r_->tracked.push_back(token); }

 private:
  std::shared_ptr<Recording> r_;
};

class FakeCountry : public engine::CountryService {
 public:
  explicit FakeCountry(std::shared_ptr<Recording> r) : r_(std::move(r)) {}
  // Read at each call, so a test can change the country while the game is running.
  std::string NetworkCountryIso() override { return r_->country; }

 private:
  std::shared_ptr<Recording> r_;
};

class FakeConnectivity : public engine::ConnectivityService {
 public:
  explicit FakeConnectivity(std::shared_ptr<Recording> r) : r_(std::move(r)) {}
  // Also read at each call, which lets a test go from offline to online between two starts.
  bool IsConnected() override { return r_->connected; }

 private:
  std::shared_ptr<Recording> r_;
};

/// Installs the fakes for its lifetime.
class RecordingServices {
 public:
  // The recording must exist first, because each fake takes its own reference to it.
  RecordingServices() : recording(std::make_shared<Recording>()) {
    engine::Services::Install(std::make_unique<RecordingAnalytics>(recording));
    engine::Services::Install(std::make_unique<RecordingAttribution>(recording));
    engine::Services::Install(std::make_unique<FakeCountry>(recording));
    engine::Services::Install(std::make_unique<FakeConnectivity>(recording));
  }
  ~RecordingServices() { engine::Services::Reset(); }
  // A copy would reset the services in its destructor while the original is still in use, hence no
  // copying.
  RecordingServices(const RecordingServices&) = delete;
  RecordingServices& operator=(const RecordingServices&) = delete;

  // Returns the live list, not a copy, so tests can clear it between steps.
  std::vector<RecordedEvent>& events() { return recording->events; }
  std::shared_ptr<Recording> recording;
};
