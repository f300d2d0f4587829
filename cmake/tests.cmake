# What ./check runs.
enable_testing()
include(GoogleTest)
glob_sources(test_sources tests)
add_executable(eggshelf_tests ${test_sources})
target_include_directories(eggshelf_tests PRIVATE tests)
target_link_libraries(eggshelf_tests PRIVATE content GTest::gmock GTest::gtest_main
  PkgConfig::httplib platform_libraries
  inspect_parts bake_parts playtest_parts)
target_precompile_headers(eggshelf_tests PRIVATE ${common_headers} <gmock/gmock.h>)
target_compile_options(eggshelf_tests PRIVATE -O0)
gtest_discover_tests(eggshelf_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

add_test(NAME Playtest.PlaysFourLevels COMMAND playtest --levels 4 --seed 3)
add_test(NAME Window.AnswersARealMouse
  COMMAND xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24"
          ${PROJECT_SOURCE_DIR}/tests/whole_game/window_test.sh $<TARGET_FILE:eggshelf>)
# It plays in real time, so it has the machine to itself.
set_tests_properties(Window.AnswersARealMouse PROPERTIES RUN_SERIAL ON
  ENVIRONMENT LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/whole_game/system_leaks.supp)

# A breach of the lifetime rules shows only under the sanitizers, so the few files that uphold them
# are tested that way in every build.
if(NOT EGGSHELF_SANITIZE)
  set(lifetime_sources tests/support/world_test.cpp)
  foreach(folder src/engine/core src/engine/scene src/engine/tween tests/engine/scene tests/engine/tween)
    glob_sources(sources ${folder})
    list(APPEND lifetime_sources ${sources})
  endforeach()
  add_executable(lifetime_tests ${lifetime_sources})
  target_include_directories(lifetime_tests PRIVATE tests)
  target_compile_options(lifetime_tests PRIVATE ${sanitizer_flags} -O0)
  target_link_options(lifetime_tests PRIVATE ${sanitizer_flags})
  target_link_libraries(lifetime_tests PRIVATE fmt::fmt GTest::gmock GTest::gtest_main)
  add_test(NAME Lifetimes.HoldUnderTheSanitizers COMMAND lifetime_tests)
endif()
