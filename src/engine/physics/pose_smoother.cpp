/*
 * Keeps the last two stepped poses of each node and writes a mix of them into the node until
 * Restore puts the latest back. RecordStep shifts the pair after a step, and Restore has to run
 * before the next step reads the node. Poses are compared exactly, so a change made from elsewhere
 * shows up as a difference and wins over the smoothing.
 */
#include "engine/physics/pose_smoother.h"

#include "engine/scene/node.h"

namespace eggshelf {
namespace {

Pose LocalPose(const Node& node) { return {node.localPosition(), node.localRotation()}; }

bool Same(const Pose& a, const Pose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

/// Returns the pose as the node took it.
Pose SetLocalPose(Node& node, const Pose& pose) {
  node.SetLocalPosition(pose.position);
  node.SetLocalRotation(pose.rotation);
  return LocalPose(node);
}

}  // namespace

PoseSmoother::Track PoseSmoother::StandingStill(Node* node) {
  const Pose pose = LocalPose(*node);
  return {node, node->parent(), pose, pose, pose};
}

void PoseSmoother::Add(Node* node) { tracks_.push_back(StandingStill(node)); }

void PoseSmoother::Remove(Node* node) {
  // The node must have been added before. It gets its stepped pose back before the track goes.
  const auto track = std::ranges::find(tracks_, node, &Track::node);
  Restore(*track);
  tracks_.erase(track);
}

void PoseSmoother::RecordStep() {
  for (Track& track : tracks_) {
    if (track.node->parent() != track.parent) track = StandingStill(track.node);
    track.previous = std::exchange(track.latest, LocalPose(*track.node));
  }
}

void PoseSmoother::Blend(float fraction) {
  for (Track& track : tracks_) {
    // What was moved by this frame's work is smooth already.
    if (track.node->parent() != track.parent || !Same(LocalPose(*track.node), track.latest))
      track = StandingStill(track.node);
    if (Same(track.previous, track.latest)) continue;
    // With x going from 0 to 4, a fraction of 0.25 shows 1.
    track.shown = SetLocalPose(*track.node,
                               {Lerp(track.previous.position, track.latest.position, fraction),
                                Slerp(track.previous.rotation, track.latest.rotation, fraction)});
    track.isBlended = true;
  }
}

void PoseSmoother::Restore() {
  for (Track& track : tracks_) Restore(track);
}

void PoseSmoother::Restore(Track& track) {
  // A node moved while blended keeps its new pose. Otherwise latest is read back from the node, so
  // that the next Blend finds the two equal.
  if (std::exchange(track.isBlended, false) && Same(LocalPose(*track.node), track.shown))
    track.latest = SetLocalPose(*track.node, track.latest);
}

}  // namespace eggshelf
