#pragma once

#include <cstdint>

namespace tamsel {

/// The engine's clock, read through static accessors. Game time is scaled and stands still at scale
/// 0; real time is not. A frame counts as 0.1 s at most, so that a stall never jumps the game.
class Time {
 public:
  static constexpr float MaxFrame = 0.1f;

  static float Delta();          // game seconds of this frame
  static float UnscaledDelta();  // real seconds of this frame, capped like Delta
  static double Now();           // game seconds since start
  static double RealNow();       // real seconds since start
  static uint64_t FrameCount();
  static float Scale();
  static void SetScale(float scale);
  static int TargetFrameRate();  // frames a second; 0 or less leaves it to the host
  static void SetTargetFrameRate(int rate);

  /// Starts a frame of `realSeconds`; the engine calls this once a frame.
  static void Advance(float realSeconds);
  /// Back to frame 0 at time 0, scale 1.
  static void Reset();
};

}  // namespace tamsel
