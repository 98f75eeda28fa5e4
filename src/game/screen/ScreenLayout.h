#pragma once
// Where everything goes on a screen of any shape. The board shows in a portrait play area
// at least `leastRows` rows tall with the full view width; what is not play area is the
// rooms of the interface, so that no button ever lies over a board cell:
//
//   portrait   a button bar along the bottom and the play area above it (narrowed, with
//              a backdrop beside it, when it would show too few rows); the status panel
//              lies over its top rows and open panels rise from the button bar over it
//   landscape  the play area full height in the middle; on the left the status panel
//              over the open panels, on the right the buttons under a spare corner
//
// All rooms are in canvas units (origin bottom-left, y up) of the canvas scaling that
// the layout also chooses.

#include <vector>

#include "engine/core/Math.h"

namespace game {

/// What the layout needs to know of the board and its camera.
struct PlayFit {
    engine::Vector2 cellPitch{0.41f, 0.61f};  ///< world units from a cell to the next
    engine::Vector2 cellGap{0.03f, 0.05f};    ///< world units between two cells
    float targetWidth = 4.5f;                 ///< world width the camera keeps in view
    float leastRows = 9.0f;                   ///< whole rows the play area shows at least
};

/// How the canvas scales its units to pixels (the fields of engine::Canvas).
struct CanvasScaling {
    engine::Vector2 reference{1080.0f, 1920.0f};
    float match = 0.5f;
    engine::Vector2 minimum;
};

struct ScreenLayout {
    bool landscape = false;
    CanvasScaling scaling;
    float scaleFactor = 1.0f;  ///< pixels per canvas unit
    engine::Rect canvas;       ///< the whole canvas
    engine::Rect play;         ///< where the board shows
    engine::Rect status;       ///< the status panel's room
    engine::Rect buttons;      ///< the buttons' room: a bar in portrait, a column in landscape
    engine::Rect panels;       ///< where open panels go
    /// A spare room for one more button and what it opens (settings): the button bar's
    /// left end in portrait, above the buttons in landscape.
    engine::Rect corner;
    /// The parts of the canvas beside the play area, to be covered by a plain backdrop.
    std::vector<engine::Rect> backdrop;

    /// The play area in fractions of the screen (a camera's viewport).
    engine::Rect PlayViewport() const;
};

/// The layout of a screen of `screenPixels`.
ScreenLayout LayOutScreen(engine::Vector2 screenPixels, const PlayFit& fit);

/// Whole cells of `pitch` (gap included) that fit one after another in `extent` world units.
int WholeCells(float extent, float pitch, float gap);

/// The largest scale at or below 1 at which `natural` fits into `room`.
float FitScale(engine::Vector2 natural, engine::Vector2 room);

}  // namespace game
