# Build settings: values that differ per shipping build. None of them is ever logged.
set(QUIZZARO_APP_VERSION "3.3" CACHE STRING "App version string written at first install")
set(QUIZZARO_CONTENT_KEY "qwzt83rv" CACHE STRING "Key of the packaged content cipher (8 characters)")
set(QUIZZARO_ANALYTICS_KEY "" CACHE STRING "Analytics service key")
set(QUIZZARO_ANALYTICS_ENDPOINT "" CACHE STRING "Where the analytics outbox is uploaded; empty keeps it local")
set(QUIZZARO_ATTRIBUTION_ENDPOINT "" CACHE STRING "Where the attribution outbox is uploaded; empty keeps it local")
set(QUIZZARO_REACHABILITY_URL "http://www.google.com" CACHE STRING "Address of the reachability probe")
set(QUIZZARO_ATTRIBUTION_APP_TOKEN "" CACHE STRING "App token of the attribution service")
set(QUIZZARO_ATTRIBUTION_TOKEN_15 "lvl015" CACHE STRING "Attribution event token of milestone levelcomplete15")
set(QUIZZARO_ATTRIBUTION_TOKEN_30 "lvl030" CACHE STRING "Attribution event token of milestone levelcomplete30")
set(QUIZZARO_ATTRIBUTION_TOKEN_60 "lvl060" CACHE STRING "Attribution event token of milestone levelcomplete60")
set(QUIZZARO_ATTRIBUTION_TOKEN_150 "lvl150" CACHE STRING "Attribution event token of milestone levelcomplete150")
set(QUIZZARO_ATTRIBUTION_TOKEN_250 "lvl250" CACHE STRING "Attribution event token of milestone levelcomplete250")
set(QUIZZARO_ATTRIBUTION_TOKEN_500 "lvl500" CACHE STRING "Attribution event token of milestone levelcomplete500")
set(QUIZZARO_ATTRIBUTION_TOKEN_750 "lvl750" CACHE STRING "Attribution event token of milestone levelcomplete750")
set(QUIZZARO_PRIVACY_URL "https://www.quizzaro.app/privacy" CACHE STRING "Privacy-policy page opened from the settings")
set(QUIZZARO_SUPPORT_EMAIL "support@quizzaro.app" CACHE STRING "Address of the settings panel's contact mail")
set(QUIZZARO_STORE_PAGE_URL "https://play.google.com/store/apps/details?id=app.quizzaro" CACHE STRING
  "The app's own page in the app store, opened by the rating prompt")
set(QUIZZARO_PACKAGE_ID "app.quizzaro" CACHE STRING "The app's package id in the app store")
set(QUIZZARO_UPDATE_URL "" CACHE STRING
  "Base address of the maker's server, where the update manifest quizzaro.json lies; empty fetches nothing")
set(QUIZZARO_PROMO_URL "" CACHE STRING
  "Promotion folder of the maker's server (PushConfig and one tile package per app); empty fetches nothing")
set(QUIZZARO_AD_INVENTORY "house" CACHE STRING
  "What fills the desktop's ads: house (the game's own house ads) or none (nothing ever loads)")
set_property(CACHE QUIZZARO_AD_INVENTORY PROPERTY STRINGS house none)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
