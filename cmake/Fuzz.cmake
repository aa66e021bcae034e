# One libFuzzer program for each kind of input that comes from outside; tests/fuzz/corpus holds real examples of each.
set(fuzzers)
foreach(name progress_save settings_save date_header advert_answer)
  add_executable(fuzz_${name} tests/fuzz/${name}.cpp tests/fuzz/fuzz_world.cpp)
  target_include_directories(fuzz_${name} PRIVATE tests)
  target_link_libraries(fuzz_${name} PRIVATE game)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  list(APPEND fuzzers fuzz_${name})
endforeach()
add_custom_target(fuzzers DEPENDS ${fuzzers})

set_property(SOURCE src/engine/core/json.cpp APPEND PROPERTY COMPILE_OPTIONS
  -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/rapidjson.ignore)
