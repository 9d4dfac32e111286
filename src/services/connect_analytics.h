#pragma once

namespace devava {

/// Gives the analytics the player's settings and the daily calendar that some of their events read. The game does it
/// before its first scene, for the rest of the run.
void ConnectAnalytics();

}  // namespace devava
