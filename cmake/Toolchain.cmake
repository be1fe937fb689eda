set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread -fuse-ld=mold)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 raises these inside the standard library's own strings, vectors and variants.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
  add_compile_options(-fpch-preprocess)
endif()

# Relative paths let every checkout share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(CMAKE_CXX_FLAGS MATCHES -fsanitize=address)
  add_library(sanitizer_settings OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerSettings.cpp)
  link_libraries($<TARGET_OBJECTS:sanitizer_settings>)
endif()

# A target that only holds precompiled headers for others.
function(vyx_precompiled target)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${target} PRIVATE
      <algorithm> <any> <array> <cmath> <deque> <forward_list> <functional> <map> <memory> <optional> <set> <span>
      <stdexcept> <string> <unordered_map> <unordered_set> <variant> <vector> <fmt/core.h> ${ARGN})
endfunction()
