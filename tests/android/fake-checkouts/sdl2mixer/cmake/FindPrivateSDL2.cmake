# Stand-in for SDL_mixer's own find module for an installed SDL2: a library and its headers on the
# search paths (none exist on a cross build's paths).
include(FindPackageHandleStandardArgs)
find_library(SDL2_LIBRARY NAMES SDL2)
find_path(SDL2_INCLUDE_DIR NAMES SDL_haptic.h PATH_SUFFIXES SDL2)
find_package_handle_standard_args(PrivateSDL2 REQUIRED_VARS SDL2_LIBRARY SDL2_INCLUDE_DIR)
