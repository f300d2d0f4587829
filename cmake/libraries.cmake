# Everything comes from the Debian packages in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET
  sdl2 epoxy bullet openal sqlite3 pugixml freetype2 imgui libcurl
  libavformat libavcodec libavutil libswscale)

# What only the engine's own sources, and the tests of them, may include.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE
  PkgConfig::platform PkgConfig::stb meshoptimizer::meshoptimizer Threads::Threads)

include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
