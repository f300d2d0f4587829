/*
 * Plays the foil step through its host phase without choosing a set, checking that the host picks
 * a variant itself and passes its completion on once.
 */
#include "content/catalogue/catalogue_parts.h"
#include "game/phases/foil/skull_foil_phase.h"
#include "support/foil_test.h"

namespace eggshelf {
namespace {

TEST_F(FoilTest, WithNoSetChosenTheDefaultVariantPlaysAndIsRelayedAndReportedOnce) {
  auto* host = Instantiate(FoilPhaseTemplate())->Get<FoilPhase>();
  host->Initialize(FoilLevelPhase());
  host->OnComplete.Subscribe(host, [&] { ++completions; });
  host->Play();
  RunFor(1.5f);
  // The cast to a reference throws if the host has started another variant.
  auto& skull = dynamic_cast<SkullFoilPhase&>(*host->activePhase());
  EXPECT_EQ(skull.egg.eggSet().setType, ModelSetType::Monsters);

  // The variant completes twice and the host is then ended too, yet its subscriber may count one
  // completion.
  for (int i = 0; i < 2; ++i) skull.OnComplete();
  host->End();
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(messages, testing::Contains(testing::StartsWith("level started Ghosts, ")));
  EXPECT_THAT(messages, testing::IsSupersetOf({"foil chunk start", "close chunk"}));
}

}  // namespace
}  // namespace eggshelf
