/*
 * Runs every registered test after pointing the word lists at the resources directory.
 */
#include <gtest/gtest.h>

#include "engine/wordlists.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  penrook::SetResourcesDir(PENROOK_RESOURCES_DIR);
  return RUN_ALL_TESTS();
}
