#pragma once
// Where a block of text sits relative to its position (3D text and UI text alike).
namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class TextAlignment { Left, Center, Right };

}  // namespace engine
