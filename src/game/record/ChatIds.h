#pragma once
// The chats the story plays, by id; the chat data must hold every one of them.

#include <array>

namespace game::chat {

inline constexpr const char* kStart1 = "Start1";
inline constexpr const char* kStart2 = "Start2";
inline constexpr const char* kMakeDrill = "MakeDrill";
inline constexpr const char* kMarkCarriage = "MarkCarriage";
inline constexpr const char* kBackHome = "BackHome";
inline constexpr const char* kInGravity = "InGravity";
inline constexpr const char* kInDeathSea = "InDeathSea";
inline constexpr const char* kTheEnd = "TheEnd";

inline constexpr std::array<const char*, 8> kStoryChats = {
    kStart1, kStart2, kMakeDrill, kMarkCarriage, kBackHome, kInGravity, kInDeathSea, kTheEnd};

}  // namespace game::chat
