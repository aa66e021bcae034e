find_package(GTest REQUIRED)

add_library(test_support STATIC)
add_sources(test_support tests/support)
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC engine GTest::gmock)
set_source_files_properties(tests/support/test_main.cpp PROPERTIES COMPILE_DEFINITIONS
  "TEST_FOLDER=\"${PROJECT_SOURCE_DIR}/tests\"")
use_precompiled_header(test_support <gmock/gmock.h> <gtest/gtest.h>)

# Each folder of tests is one program: tests/crafting is crafting_tests.
include(GoogleTest)
# The link to a real Java machine is tested on the host only: no Java machine runs under the emulator.
set(test_folders engine framework world crafting creatures progression adbridge content app)
if(NOT CMAKE_CROSSCOMPILING)
  list(APPEND test_folders jni)
endif()
foreach(folder ${test_folders})
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/tests/${folder})
    continue()
  endif()
  add_executable(${folder}_tests)
  add_sources(${folder}_tests tests/${folder})
  target_link_libraries(${folder}_tests PRIVATE test_support $<$<NOT:$<STREQUAL:${folder},engine>>:driver>)
  target_precompile_headers(${folder}_tests REUSE_FROM test_support)
  add_dependencies(${folder}_tests baked_content)
  if(CMAKE_CROSSCOMPILING)
    # Emulated, a test spends most of its time on translating the code that it runs, so each program runs its
    # tests in a few processes rather than one each.
    set(shards 4)
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${folder}_tests.${shard} COMMAND ${folder}_tests --gtest_brief=1)
      set_tests_properties(${folder}_tests.${shard} PROPERTIES TIMEOUT 600
                           ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  else()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600)
  endif()
endforeach()

if(CMAKE_CROSSCOMPILING)
  # The play scripts run the game through the emulator.
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "\" \"" emulator)
  set(playtest "${PROJECT_BINARY_DIR}/playtest-emulated")
  file(GENERATE OUTPUT "${playtest}" CONTENT "#!/bin/sh\nexec \"${emulator}\" \"$<TARGET_FILE:playtest>\" \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
else()
  set(playtest $<TARGET_FILE:playtest>)
endif()
file(GLOB play_scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${play_scripts})
  cmake_path(GET script STEM name)
  add_test(NAME play.${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/play/run.sh ${playtest} ${script})
  set_tests_properties(play.${name} PROPERTIES TIMEOUT 900)
endforeach()

# The window, the Java machine and the baking are the host's.
if(NOT CMAKE_CROSSCOMPILING)
  # The link to the Java side is tested in a real Java machine, against an activity of our own.
  find_package(Java REQUIRED COMPONENTS Development)
  include(UseJava)
  set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8)
  add_jar(test_activity src/engine/platform/java/org/bramblekeep/Engine.java
          tests/jni/java/org/bramblekeep/MainActivity.java)
  add_dependencies(jni_tests test_activity)
  target_link_libraries(jni_tests PRIVATE JNI::JNI JNI::JVM)

  add_test(NAME window COMMAND ${PROJECT_SOURCE_DIR}/tests/app/window_test.sh $<TARGET_FILE:bramblekeep>)
  set_tests_properties(window PROPERTIES TIMEOUT 900)
  add_test(NAME data_folder COMMAND ${PROJECT_SOURCE_DIR}/tests/app/data_folder_test.sh $<TARGET_FILE:bramblekeep>)
  set_tests_properties(data_folder PROPERTIES TIMEOUT 600)

  add_test(NAME bake.sound COMMAND ${PROJECT_SOURCE_DIR}/tests/bake/sound_test.sh ${BAKE_SOUNDFONT})
endif()
