# The play-test driver is a library too, so that tests and the benchmark play by the same touches.
add_library(driver STATIC)
add_sources(driver tools/playtest)
target_include_directories(driver PUBLIC tools)
target_link_libraries(driver PUBLIC game)
use_precompiled_header(driver)

add_executable(playtest tools/playtest/main.cpp)
target_link_libraries(playtest PRIVATE driver)

add_dependencies(playtest baked_content)

add_executable(bench tools/bench/main.cpp)
add_sources(bench tools/bench)
target_link_libraries(bench PRIVATE driver)
target_precompile_headers(bench REUSE_FROM driver)
add_dependencies(bench baked_content)
