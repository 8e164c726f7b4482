/*
 * Checks the path rule, including case and the fallback to Default, and the names given for bundle
 * types.
 */
#include "plimora/core/BundleUtility.h"

#include <gtest/gtest.h>

namespace Plimora {
namespace {

TEST(BundleUtility, APathsLeadingFolderPicksTheBundleWithoutCase) {
  struct Case {
    const char* path;
    BundleTypes type;
  };
  // The "Sprites/Blueprints/..." row contains a known prefix, but not at the start, so it must
  // fall to Default just as the empty path does.
  const Case cases[] = {
      {"Blueprints/Furnitures/BedGreen", BundleTypes::Home},
      {"BLUEPRINTS/FURNITURES/BedGreen", BundleTypes::Home},
      {"Blueprints/MiboTown/Props/Bench", BundleTypes::Town},
      {"Blueprints/UI/ItemButton", BundleTypes::Default},
      {"Sprites/Blueprints/Furnitures/Icon", BundleTypes::Default},
      {"", BundleTypes::Default},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(BundleUtility::GetMatchedBundleTypes(c.path), c.type);
  }
}

TEST(BundleUtility, NamesTheFiveBundleFilesAndNothingElse) {
  EXPECT_EQ(BundleUtility::GetAssetBundleName(BundleTypes::Default), "resources_default");
  EXPECT_EQ(BundleUtility::GetAssetBundleName(BundleTypes::Scenes), "scenes");
  // 5 is the first value past Town and -1 the last before Base, the two edges of the range check.
  EXPECT_EQ(BundleUtility::GetAssetBundleName(static_cast<BundleTypes>(5)), "");
  EXPECT_EQ(BundleUtility::GetAssetBundleName(static_cast<BundleTypes>(-1)), "");
  // The key name differs from the file name, which is "resources_town" for the same type.
  EXPECT_EQ(BundleUtility::KeyFolder(BundleTypes::Town), "town");
}

}  // namespace
}  // namespace Plimora
