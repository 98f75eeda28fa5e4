#pragma once
// How a failed check shows a point: one printer for the fixtures that compare them.

#include <ostream>

#include "engine/core/Math.h"

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}

}  // namespace engine
