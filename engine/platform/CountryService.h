// The country the device's mobile network is in, as a two-letter ISO code.
#pragma once

#include <string>

namespace engine {

class CountryService {
 public:
  virtual ~CountryService() = default;
  /// Lower case ("de"), as phone platforms report it; empty when unknown (no SIM, no network).
  virtual std::string NetworkCountryIso() = 0;
};

}  // namespace engine
