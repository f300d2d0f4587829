/*
 * Turns the situations it is shown into a record of the run, and throws when the run stalls. One
 * clock restarts with every change, the other only when a level starts.
 */
#include "playtest/referee.h"

#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace eggshelf {
namespace {

constexpr double kLongestSituation = 2 * 60;  // seconds
/// Going round in circles is no progress either.
constexpr double kLongestLevel = 20 * 60;  // seconds

}  // namespace

void Referee::Watch(const Situation& now) {
  const double time = Time::RealNow();
  if (now != last_) {
    last_ = now;
    lastChange_ = time;
    if (now.isVariant && std::ranges::count(variants_, now.PhaseName()) == 0) {
      variants_.push_back(now.PhaseName());
    }
    // The phase is tested first, so a new level number seen between levels stays pending until a
    // phase runs.
    if (now.phase && std::exchange(startedLevel_, now.level) != now.level) {
      objects_.push_back(Scene::Current().NodeCount());
      levelStart_ = time;
    }
  }
  if (time - lastChange_ > kLongestSituation) throw Error("no progress for two minutes");
  if (time - levelStart_ > kLongestLevel) throw Error("the level never ends");
}

}  // namespace eggshelf
