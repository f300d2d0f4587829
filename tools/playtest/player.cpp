/*
 * Keeps the robot in the scene and drives it. `Join` makes the component and its robot, and `Play`
 * starts a sequence that asks the playbook for a move, plays it to its end and asks again.
 */
#include "playtest/player.h"

#include "engine/input/pointers.h"
#include "game/collection/model_set_system.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

// A flow tag finds the first set that bears it, and the first tag's set is the first reachable.
void PutFirst(ModelSetType type) {
  ModelSetData& data = ModelSetSystem::Instance().modelSetData;
  const auto set = data.GetModelSetOfType(type);
  std::ranges::stable_partition(data.modelSetList, [&](const auto& other) { return other == set; });
  QuorKit::gameConfig().eggFlow1.insert(0, set->FlowTag() + ", ");
}

}  // namespace

Player* Player::Join(const RobotPlan& plan) {
  if (plan.favouriteSet != ModelSetType::Unknown) PutFirst(plan.favouriteSet);
  Player* player = CreateNode("Robot")->Add<Player>();
  Scene::Current().KeepOnReload(player->node());
  player->robot_.emplace(plan);
  return player;
}

void Player::Play() {
  if (!playing_.IsRunning()) playing_ = StartSequence(Playing());
}

void Player::Pause() {
  // A move stopped halfway never gets to its own release, so the finger is lifted here.
  playing_.Stop();
  Service<Pointers>().Release();
}

Sequence Player::Playing() {
  while (true) {
    if (const Playbook::Move* move = book_.MoveFor(Situation::Now(), *robot_))
      co_await (*move)(*robot_);
    // Without this wait the loop would never yield while no move fits.
    co_await NextFrame();
  }
}

}  // namespace eggshelf
