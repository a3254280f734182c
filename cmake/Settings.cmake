# Build settings: values that differ per shipping build. None of them is ever logged.
set(QUIZZARO_APP_VERSION "1.0" CACHE STRING "App version string written at first install")
set(QUIZZARO_CONTENT_KEY "qwzt83rv" CACHE STRING "Key of the packaged content cipher (8 characters)")
set(QUIZZARO_ANALYTICS_KEY "" CACHE STRING "Analytics service key")
set(QUIZZARO_ANALYTICS_ENDPOINT "" CACHE STRING "Where the analytics outbox is uploaded; empty keeps it local")
set(QUIZZARO_ATTRIBUTION_ENDPOINT "" CACHE STRING "Where the attribution outbox is uploaded; empty keeps it local")
set(QUIZZARO_REACHABILITY_URL "http://www.google.com" CACHE STRING "Address of the reachability probe")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
