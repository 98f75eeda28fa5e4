#pragma once
// The names the game plays its music and sound effects under; the audio data file must
// hold every one of them.

#include <array>

namespace game::sound {

// Music, in the "BGM" group.
inline constexpr const char* kCoreBgm = "CoreBgm";
inline constexpr const char* kTheEndBgm = "TheEndBgm";

// Sound effects, in the "SE" group.
inline constexpr const char* kDig = "Dig";
inline constexpr const char* kBreak = "Break";
inline constexpr const char* kPickUp = "PickUp";
inline constexpr const char* kBlast = "Blast";
/// A light stone burning in the furnace.
inline constexpr const char* kBurn = "Burn";
/// A card made at a crafting station.
inline constexpr const char* kMake = "Make";

inline constexpr std::array<const char*, 2> kMusic = {kCoreBgm, kTheEndBgm};
inline constexpr std::array<const char*, 6> kEffects = {kDig,   kBreak, kPickUp,
                                                        kBlast, kBurn,  kMake};

}  // namespace game::sound
