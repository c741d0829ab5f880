# What a distributor may want to change. The code reads these through the generated "settings.h".
set(KELVORAN_INTEGRITY_CONSTANT "Kelvoran" CACHE STRING "Eight characters mixed into the check of every save")
set(KELVORAN_DELETE_ANSWER "q<817" CACHE STRING "What a player must type to delete the save")

configure_file(cmake/settings.h.in generated/settings.h @ONLY)
