#pragma once
// The ground and water tricks of ground running, built on the line probes.

namespace kv {

// First step of ground running: measures waterHeight (-1000 where the game reports no water) and
// groundHeight and holds the ped on a water surface the game reports this tick no more than 2 m
// below it (flashState becomes flashOnWater; elsewhere flashOnGround).
void sampleWaterAndGround();
// After the run's velocity is set: pulls the ped down onto ground less than 1.5 m below its feet
// just ahead, then sets the running animation's rate.
void followGround();

} // namespace kv
