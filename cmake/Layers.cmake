vyx_precompiled(precompiled)

# The sources below a folder, without the main.cpp of its program.
function(vyx_sources variable folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# vyx_layer(FOLDER [NAME name] [USES layer...] [LIBRARIES library...])
# The library vyx_NAME, named after the folder by default. Tests, fuzzers and benchmarks find it by that folder.
function(vyx_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" NAME "USES;LIBRARIES")
  cmake_path(ABSOLUTE_PATH folder NORMALIZE)
  string(REGEX REPLACE "/$" "" folder ${folder})
  if(NOT layer_NAME)
    cmake_path(GET folder FILENAME layer_NAME)
  endif()
  set(target vyx_${layer_NAME})

  vyx_sources(sources ${folder})
  add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${target} REUSE_FROM precompiled)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
  list(TRANSFORM layer_USES PREPEND vyx_ OUTPUT_VARIABLE below)
  target_link_libraries(${target} PUBLIC ${below} PkgConfig::fmt PRIVATE ${layer_LIBRARIES})

  cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
  string(REGEX REPLACE "^src/" "" folder ${folder})
  set_target_properties(${target} PROPERTIES VYX_FOLDER ${folder} VYX_USES "${layer_USES}")
  set_property(GLOBAL APPEND PROPERTY VYX_LAYERS ${layer_NAME})
endfunction()

# Sources whose loops are so hot that even a debug build would wait for them.
function(vyx_optimised)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endfunction()
