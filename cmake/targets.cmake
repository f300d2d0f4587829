# A folder is a target: a new source file needs no edit here.
set(common_headers
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
  <set> <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(glob_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The library built from src/<name>; further arguments are what it links.
function(add_layer name)
  glob_sources(sources src/${name})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} ${ARGN})
  target_precompile_headers(${name} PRIVATE ${common_headers})
endfunction()

# The program built from a folder. All but its main.cpp is the library <name>_parts, for the tests.
function(add_program name folder)
  set(main ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  glob_sources(sources ${folder})
  list(REMOVE_ITEM sources ${main})
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  if(sources)
    add_library(${name}_parts STATIC ${sources})
    target_link_libraries(${name}_parts PUBLIC ${ARGN})
    target_precompile_headers(${name}_parts PRIVATE ${common_headers})
    target_link_libraries(${name} PRIVATE ${name}_parts)
  endif()
endfunction()
