/*
 * Runs the tests once the fixtures folder is added to the content and logging is off.
 */
#include "support/engine_test.h"

std::filesystem::path engine::TestFolder() { return TEST_FOLDER; }

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  engine::content::AddFolder(engine::TestFolder() / "fixtures");
  engine::SetLogEnabled(false);
  return RUN_ALL_TESTS();
}
