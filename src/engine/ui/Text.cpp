/*
 * Converts a text anchor into horizontal and vertical fractions of a rect.
 */
#include "engine/ui/Text.h"

namespace engine {

Vector2 AnchorFraction(TextAnchor anchor) {
    // Relies on the enum's row-by-row order: LowerCenter is 7, so column 1 and row 2 give (0.5,
    // 0).
    const int i = static_cast<int>(anchor);
    const int column = i % 3;
    const int row = i / 3;  // 0 upper, 1 middle, 2 lower
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace engine
