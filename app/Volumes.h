// The volumes (0..1) of switched-on music and effects: the tune stays quiet under the effects.
#pragma once

constexpr float kMusicOnVolume = 0.1f;
constexpr float kEffectsOnVolume = 1.0f;
