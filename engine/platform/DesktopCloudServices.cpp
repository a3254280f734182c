#include "engine/platform/DesktopCloudServices.h"

#include <system_error>

#include "engine/res/Files.h"

namespace engine {

void DesktopCloudServices::CheckAndFixDependencies(Answer answer) {
  // Writing a probe creates the folder when it is missing (the "fix").
  const std::filesystem::path probe = dataDir_ / ".cloud-services-probe";
  const bool writable = Files::WriteAtomically(probe, "ok");
  std::error_code ec;
  std::filesystem::remove(probe, ec);
  answer(writable ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
}

}  // namespace engine
