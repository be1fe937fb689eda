find_package(PkgConfig REQUIRED)

# Makes pkg-config modules one target, PkgConfig::NAME.
macro(vyx_library name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endmacro()

vyx_library(curl libcurl)
vyx_library(egl egl)
vyx_library(ffmpeg libavformat libavcodec libavutil libswscale libswresample)
vyx_library(fmt fmt)
vyx_library(freetype freetype2)
vyx_library(gles glesv2)
vyx_library(mpg123 libmpg123)
vyx_library(openssl openssl)
vyx_library(pugixml pugixml)
vyx_library(sdl sdl2)
vyx_library(spng spng)
vyx_library(sqlite sqlite3)
vyx_library(zlib zlib)

# The physics library ships no pkg-config file.
find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)
find_path(CHIPMUNK_INCLUDE_DIR chipmunk/chipmunk.h REQUIRED)
add_library(chipmunk INTERFACE IMPORTED GLOBAL)
target_link_libraries(chipmunk INTERFACE ${CHIPMUNK_LIBRARY})
target_include_directories(chipmunk SYSTEM INTERFACE ${CHIPMUNK_INCLUDE_DIR})
