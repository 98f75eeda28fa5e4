#pragma once
// The keys the game may react to. The backend reports them; the game decides what they do.

namespace backend {

enum class KeyCode { Escape, F11, Up, Down, Left, Right, W, A, S, D, Space };

/// Space is the last key listed.
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Space) + 1;

}  // namespace backend
