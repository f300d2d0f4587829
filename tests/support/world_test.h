#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace eggshelf {

/// A small world of its own for each test, which fails if it leaves a logged error untaken.
class WorldTest : public testing::Test {
 protected:
  WorldTest();
  ~WorldTest() override;

  void RunFrames(int count = 1);
  void RunFor(float seconds);
  /// False if the time runs out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);
  /// Ends this world and begins an empty one, as the next launch would.
  void RestartWorld(uint64_t seed = 1);

  /// The errors logged so far, which the test thereby owns up to.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  bool HasErrors() const { return !errors_.empty(); }
  /// An empty folder that is removed after the test.
  const FilePath& TempFolder();

  float frameTime = 1 / 60.f;
  std::vector<std::string> messages;
  std::vector<std::string> warnings;

 private:
  std::vector<std::string> errors_;
  LogSink sink_;
  FilePath folder_;
  std::unique_ptr<World> world_;
};

/// `EXPECT_THAT(node->position(), IsNear(Vec3{0, 1, 0}))`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

}  // namespace eggshelf

namespace glm {
void PrintTo(const vec3& vector, std::ostream* out);
}
