/*
 * Checks that the first 20 sets of the catalogue use up every foil, crash and capsule variant
 * between them, and that the robot gets through an egg of each of these sets at three frame rates.
 */
#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "support/game_test.h"

namespace eggshelf {
namespace {

constexpr int kShowcaseSets = 20;

TEST_F(WorldTest, TheFirstSetsShowEveryVariant) {
  VariantTable foils = FoilVariants(), crashes = CrashVariants(), capsules = CapsuleVariants();
  for (int i = 0; i < kShowcaseSets; ++i) {
    const SetLook& set = Service<Catalogue>().sets().at(i).look;
    // Erasing a variant that an earlier set has already struck off does nothing, so sets may share
    // one.
    foils.erase(set.foil);
    crashes.erase(set.crash);
    capsules.erase(set.capsule);
  }
  // Sizes can't be negative, so the sum is 0 only when all three tables are empty.
  EXPECT_EQ(foils.size() + crashes.size() + capsules.size(), 0u);
}

class VariantsTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(VariantsTest, TheRobotOpensTheSetsEggAtAnyFrameRate) {
  const ModelSetType type = Service<Catalogue>().sets().at(GetParam()).look.type;
  for (const int framesPerSecond : {30, 60, 120}) {
    SCOPED_TRACE(fmt::format("{} at {} frames a second", ToString(type), framesPerSecond));
    frameTime = 1.f / framesPerSecond;
    Launch({.seed = static_cast<uint64_t>(GetParam() + framesPerSecond), .favouriteSet = type});
    PlayUntil([] { return Situation::Now().screen == TypeScreen::LINK_PHASE_SCREEN; }, 90);
  }
  EXPECT_THAT(warnings, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(FirstSets, VariantsTest, testing::Range(0, kShowcaseSets));

}  // namespace
}  // namespace eggshelf
