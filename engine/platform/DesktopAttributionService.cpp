/*
 * Ties the attribution service to its own outbox file and has its credential sent as "appToken" in
 * the upload body.
 */
#include "engine/platform/DesktopAttributionService.h"

namespace engine {

DesktopAttributionService::DesktopAttributionService(const std::filesystem::path& dataDir, std::string endpoint,
                                                     OutboxUploader::Policy policy)
    : channel_(dataDir / kOutboxFile, std::move(endpoint), "appToken", policy) {}

}  // namespace engine
