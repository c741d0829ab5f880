# What a distributor may want to change. The code reads these through the generated "settings.h".
set(KELVORAN_INTEGRITY_CONSTANT "Kelvoran" CACHE STRING "Eight characters mixed into the check of every save")
set(KELVORAN_DELETE_ANSWER "q<817" CACHE STRING "What a player must type to delete the save")
set(KELVORAN_WEB_HOST "" CACHE STRING "The server of announcements and time, as host[:port] or a URL; empty for none")
set(KELVORAN_ADVERT_APP_ID "kelvoran" CACHE STRING "The app's identifier with the advert service")
set(KELVORAN_ADVERT_APP_KEY "house" CACHE STRING "The app's key with the advert service")
set(KELVORAN_ADVERT_PLACEMENT "reward" CACHE STRING "The placement of the rewarded advert")

configure_file(cmake/settings.h.in generated/settings.h @ONLY)
