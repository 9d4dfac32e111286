find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLiteCpp REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer glesv2 freetype2 raqm icu-uc icu-i18n libcurl libcrypto pugixml cpp-httplib sqlite3)

# CLI11, glm, nlohmann/json and tsl::ordered_map are headers in the system's include path.
add_library(devava_libraries INTERFACE)
target_link_libraries(devava_libraries INTERFACE PkgConfig::system SQLiteCpp fmt::fmt spdlog::spdlog Threads::Threads)
target_compile_definitions(devava_libraries INTERFACE GLM_FORCE_CTOR_INIT DEVAVA_VERSION="${PROJECT_VERSION}")
