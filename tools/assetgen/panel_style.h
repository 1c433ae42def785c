#pragma once

#include "platform/drawing/color.h"

namespace kelmo::assetgen {

// The side panel's colours, all kin to the purple the score is drawn on.
inline constexpr platform::Color ScorePurple = 0x800080; // the score's own background
inline constexpr platform::Color Lavender = 0xC97DC9;
inline constexpr platform::Color PaleLavender = 0xEBB8EB;
inline constexpr platform::Color DeepPurple = 0x2A002E;
inline constexpr platform::Color ButtonTop = 0xA23FA6;
inline constexpr platform::Color ButtonBottom = 0x560A5C;
inline constexpr platform::Color MutedTop = 0x6A5872;
inline constexpr platform::Color MutedBottom = 0x33263C;
inline constexpr platform::Color CaptionWhite = 0xFFFFFF;
inline constexpr platform::Color MutedCaption = 0xE2D8E8;
inline constexpr platform::Color TextShadow = 0x14001A;
inline constexpr platform::Color GoldTop = 0xFFF1A6;
inline constexpr platform::Color GoldBottom = 0xE59A1C;

} // namespace kelmo::assetgen
