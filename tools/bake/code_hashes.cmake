# Writes OUTPUT, a header with a hash of each baker's code: its folder under tools/bake together
# with the code that writes bundles. Hashing the text and not the program keeps bundles valid when
# the bake is merely linked again.
function(hash_files result)
  set(all "")
  foreach(file IN LISTS ARGN)
    file(SHA1 "${file}" one)
    string(APPEND all "${one}")
  endforeach()
  string(SHA1 all "${all}")
  set(${result} "${all}" PARENT_SCOPE)
endfunction()

set(here "${CMAKE_CURRENT_LIST_DIR}")
file(GLOB format "${here}/../../src/engine/assets/bundle_format.*"
     "${here}/../../src/engine/assets/bundle_writer.*")
file(GLOB children RELATIVE "${here}" "${here}/*")
set(text "#pragma once\n\nnamespace eggshelf::code_hash {\n")
foreach(child IN LISTS children)
  if(IS_DIRECTORY "${here}/${child}")
    file(GLOB_RECURSE code "${here}/${child}/*.cpp" "${here}/${child}/*.h")
    hash_files(hash ${format} ${code})
    string(APPEND text "inline constexpr char ${child}[] = \"${hash}\";\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${text}}\n")
