/*
 * Steps the current world at a fixed 60 frames a second and times the logic and the drawing of
 * each frame. Costs are gathered under the name of the situation the frame ended in, and Report
 * boils them down to percentiles, means and peaks. Frames that are skipped run the same logic but
 * leave no trace in the figures.
 */
#include "bench/recorder.h"

#include <chrono>
#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "playtest/situation.h"

namespace eggshelf {
namespace {

constexpr float kFrameTime = 1 / 60.f;
// Five minutes of game time: 18,000 frames.
constexpr int kMostFrames = 5 * 60 * 60;

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Rounded(double value) { return std::round(value * 100) / 100; }

// Sorts its own copy and picks the nearest rank, without interpolating: of 10 values, 0.95 gives
// index 8.55, rounded to 9, the largest. There must be at least one value.
double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return Rounded(values[std::lround(share * (values.size() - 1))]);
}

void RepeatUntil(const std::function<bool()>& isOver, const std::function<void()>& frame) {
  // The condition is tested before each frame, so if it already holds, none is run.
  for (int frames = 0; !isOver(); ++frames) {
    if (frames > kMostFrames) throw Error("the robot is stuck in {}", Situation::Now().Name());
    frame();
  }
}

void RunFrame() { World::Current().RunFrame(kFrameTime); }

}  // namespace

void Recorder::RecordUntil(const std::function<bool()>& isOver) {
  RepeatUntil(isOver, [this] { RecordFrame(); });
}

void Recorder::SkipUntil(const std::function<bool()>& isOver) { RepeatUntil(isOver, RunFrame); }

void Recorder::RecordFrame() {
  Graphics& graphics = Service<Graphics>();
  const double logic = Milliseconds(RunFrame);
  const double drawing = Milliseconds([&] {
    graphics.Render();
    graphics.Finish();
  });

  // The frame in which a phase is made counts as that phase's.
  const std::string name = Situation::Now().Name();
  auto scene = std::ranges::find(scenes_, name, &Costs::name);
  // Scenes stay in the order they were first met. The insertion may move the vector's storage, so
  // the iterator is taken anew. A scene gets its first costs right here, so Report never meets an
  // empty one.
  if (scene == scenes_.end()) scene = scenes_.insert(scene, {name});
  scene->logic.push_back(logic);
  scene->frames.push_back(logic + drawing);
  // The two peaks are kept apart and may come from different frames.
  scene->most.triangles = std::max(scene->most.triangles, graphics.stats().triangles);
  scene->most.draws = std::max(scene->most.draws, graphics.stats().draws);
  // Only a warning, so it does not fail the bench.
  if (graphics.stats().shadersCompiled > 0) LogWarning("{}: a shader was compiled in play", name);
}

nlohmann::ordered_json Recorder::Report() const {
  auto report = nlohmann::ordered_json::array();
  for (const Costs& scene : scenes_) {
    // Starting from 0.0 rather than 0 keeps the sum a double.
    const double logicSum = std::accumulate(scene.logic.begin(), scene.logic.end(), 0.0);
    report.push_back({{"name", scene.name},
                      {"frame_ms_p50", Percentile(scene.frames, 0.5)},
                      {"frame_ms_p95", Percentile(scene.frames, 0.95)},
                      {"logic_ms_mean", Rounded(logicSum / scene.logic.size())},
                      {"logic_ms_max", Percentile(scene.logic, 1)},
                      {"triangles", scene.most.triangles},
                      {"draws", scene.most.draws}});
  }
  return report;
}

}  // namespace eggshelf
