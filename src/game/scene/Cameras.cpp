// The main camera and the virtual cameras that aim it: the player camera (live in play,
// following the player's view once the game starts; until then it looks at the start
// area from where it stands) and the end camera over the bottom rows.

#include "engine/world/Camera.h"
#include "engine/world/VirtualCamera.h"
#include "game/record/Rules.h"
#include "game/scene/CameraFitAdjuster.h"
#include "game/scene/SceneParts.h"

namespace game::scene {

namespace {

/// The main camera stands this far in front of the board, looking down +z at it.
constexpr float kCameraDepth = -10.0f;
constexpr engine::Color kClearColor{0.03f, 0.03f, 0.05f, 1.0f};

engine::VirtualCamera& AddVirtualCamera(Tree& holder, const char* name, engine::Vector2 at,
                                        int priority) {
    holder = engine::GameObject::CreateDetached(name);
    holder->transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& camera = holder->AddComponent<engine::VirtualCamera>();
    camera.priority = priority;
    return camera;
}

}  // namespace

CameraParts BuildCameras(const Settings& settings) {
    CameraParts parts;
    // Row 12 of the home column: the player's start cell with the surface stations above it.
    engine::VirtualCamera& player = AddVirtualCamera(
        parts.playerCamera, "PlayerCamera", CellCentre(settings, rules::kHomeColumn, 12.0f), 10);
    engine::VirtualCamera& end = AddVirtualCamera(
        parts.endCamera, "EndCamera", CellCentre(settings, rules::kHomeColumn, 95.0f), 5);

    parts.mainCamera = engine::GameObject::CreateDetached("Main Camera");
    const engine::Vector2 start = CellCentre(settings, rules::kHomeColumn, 12.0f);
    parts.mainCamera->transform().SetLocalPosition({start.x, start.y, kCameraDepth});
    auto& camera = parts.mainCamera->AddComponent<engine::Camera>();
    camera.isMain = true;
    camera.backgroundColor = kClearColor;
    auto& fit = parts.mainCamera->AddComponent<CameraFitAdjuster>();
    fit.targetWidth = settings.targetWidth;
    fit.camera = &camera;
    fit.virtualCameras = {engine::Ref<engine::VirtualCamera>(&player),
                          engine::Ref<engine::VirtualCamera>(&end)};

    parts.camera = &camera;
    parts.player = &player;
    parts.end = &end;
    return parts;
}

}  // namespace game::scene
