/*
 * Gives each test its own world, sorts what is logged by level, and steps time by hand in frames
 * of `frameTime`. Errors that the test has not taken by its end make it fail.
 */
#include "support/world_test.h"

#include <cstdlib>

#include "engine/core/error.h"

namespace eggshelf {

WorldTest::WorldTest()
    : sink_([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Error     ? errors_
         : level == LogLevel::Warning ? warnings
                                      : messages)
            .emplace_back(line);
      }),
      world_(std::make_unique<World>()) {}

WorldTest::~WorldTest() {
  // The world goes first, so that errors logged while it is torn down are still checked.
  world_.reset();
  EXPECT_THAT(errors_, testing::IsEmpty());
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

void WorldTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) world_->RunFrame(frameTime);
}

// Rounded, since a division that falls just short of 30 would otherwise lose a frame.
void WorldTest::RunFor(float seconds) { RunFrames(std::lround(seconds / frameTime)); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is checked before the first frame, so one that already holds costs no time.
  for (float time = 0; !condition(); time += frameTime) {
    if (time > limitSeconds) return false;
    RunFrames();
  }
  return true;
}

void WorldTest::RestartWorld(uint64_t seed) {
  // The old world is gone before the new one is built; assigning alone would have both alive for a
  // while.
  world_.reset();
  world_ = std::make_unique<World>(seed);
}

const FilePath& WorldTest::TempFolder() {
  if (folder_.empty()) {
    std::string pattern = std::filesystem::temp_directory_path() / "eggshelf-test-XXXXXX";
    // `mkdtemp` writes the name it chose over the X's in `pattern`.
    if (!mkdtemp(pattern.data())) throw Error("cannot make the folder {}", pattern);
    folder_ = pattern;
  }
  return folder_;
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
  const auto axis = [&](const char* name, int index) {
    return testing::ResultOf(
        name, [index](Vec3 actual) { return actual[index]; },
        testing::FloatNear(expected[index], tolerance));
  };
  return testing::AllOf(axis("x", 0), axis("y", 1), axis("z", 2));
}

}  // namespace eggshelf

// It stands in the vector's own namespace, where GoogleTest finds it by argument-dependent lookup.
void glm::PrintTo(const vec3& vector, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
