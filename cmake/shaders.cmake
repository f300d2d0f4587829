# Builds the text of assets/shaders into a target, so that the programs need no files to draw.
function(embed_shaders target)
  file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/shaders/*)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  set(rows "")
  foreach(path IN LISTS files)
    cmake_path(GET path FILENAME name)
    file(READ ${path} text)
    string(APPEND rows "{\"${name}\", R\"glsl(${text})glsl\"},\n")
  endforeach()
  set(source ${PROJECT_BINARY_DIR}/generated/shader_files.cpp)
  file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include "engine/render/shader_files.h"
std::span<const eggshelf::ShaderFile> eggshelf::ShaderFiles() {
  static constexpr ShaderFile kFiles[] = {@rows@};
  return kFiles;
}
]])
  target_sources(${target} PRIVATE ${source})
endfunction()
