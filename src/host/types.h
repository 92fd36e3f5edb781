// The small value types that cross the boundary between the engine and Vorn.
#pragma once

#include <cstdint>

namespace vorn {

using ItemId = int;  // 0 in a grid means empty
using GridIndex = int;
using Uin = int;  // an account number, shown to players as the Vorn number
using WorldId = std::int64_t;
using EpochSeconds = std::int64_t;

inline constexpr int kTicksPerSecond = 20;  // of the world's time

// A key of the host's string table. Name each one where it is used: `constexpr StringId kFull{28};`.
enum class StringId : int {};

// A picture that the host owns: an item's icon, a head, a world's thumbnail.
enum class IconHandle : int { None };

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;

  friend bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};

// A region of a texture, in its pixels.
struct TexRect {
  double x = 0, y = 0, w = 0, h = 0;

  friend bool operator==(const TexRect&, const TexRect&) = default;
};

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

// The test for one flag of a set that the host hands over. Flags are numbered from 0.
constexpr bool bitband(int flags, int flag) { return (flags >> flag & 1) != 0; }

}  // namespace vorn
