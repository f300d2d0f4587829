#include "playtest/shots.h"

#include "engine/render/graphics.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kSampleInterval = 0.3;  // seconds
constexpr double kFilmInterval = 0.1;    // seconds
constexpr double kHandOver = 1.3;        // seconds
/// The sample that counts as the start: the camera has arrived and the screen has faded in.
constexpr size_t kSettledSample = 3;
constexpr size_t kMostSamples = 32;

}  // namespace

Shots::Shots(FilePath folder, std::string filmed)
    : folder_(std::move(folder)), filmed_(std::move(filmed)) {
  Service<Graphics>().OpenOffscreen(kWidth, kHeight);
}

void Shots::Watch(const Situation& now) {
  if (name_.empty() || now != situation_) {
    Finish();
    situation_ = now;
    name_ = fmt::format("{:03}-level{}-{}", number_++, now.level, now.Name());
    began_ = Time::RealNow();
  }
  if (Time::RealNow() >= began_ + sampleCount_ * kSampleInterval) Sample();
  if (!filmed_.empty()) Film();
}

// The middle is known only afterwards, so samples are kept; ever fewer as the situation drags on.
void Shots::Sample() {
  latest_ = Service<Graphics>().Capture();
  const size_t index = sampleCount_++;
  if (index == kSettledSample) Save(latest_, "1-start");
  if (index % keepEvery_ == 0) samples_.push_back(latest_);
  if (samples_.size() == kMostSamples) {
    for (size_t i = 1; i < kMostSamples / 2; ++i) samples_[i] = std::move(samples_[2 * i]);
    samples_.resize(kMostSamples / 2);
    keepEvery_ *= 2;
  }
}

void Shots::Film() {
  const double now = Time::RealNow();
  if (name_.find(filmed_) != std::string::npos) filmUntil_ = now + kHandOver;
  if (now > filmUntil_ || now < nextFilmFrame_) return;
  nextFilmFrame_ = now + kFilmInterval - Time::RealDelta() / 2;
  Service<Graphics>().Capture().SavePng(folder_ / "film" /
                                        fmt::format("{}-{:05.1f}.png", name_, now - began_));
}

void Shots::Finish() {
  // A situation that passes in a moment is only a step between two others.
  if (sampleCount_ > 1) {
    if (sampleCount_ <= kSettledSample) Save(samples_.front(), "1-start");
    Save(samples_[samples_.size() / 2], "2-middle");
    Save(latest_, "3-end");
  }
  samples_.clear();
  sampleCount_ = 0;
  keepEvery_ = 1;
}

void Shots::Save(const Picture& picture, std::string_view moment) const {
  picture.SavePng(folder_ / fmt::format("{}-{}.png", name_, moment));
}

}  // namespace eggshelf
