// The round action of every board card: gravity in the gravity zone, then the countdown and
// the blast of the timed devices.

#include <cstdlib>
#include <memory>
#include <string>

#include "game/audio/AudioManager.h"
#include "game/audio/SoundNames.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardManager.h"
#include "game/record/ApparatusCard.h"
#include "game/record/CardIds.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/Rules.h"
#include "game/record/Saturating.h"

namespace game {

namespace {

/// How much wear a blast takes off every object card it reaches.
constexpr int kBlastWear = 3;
/// Hit points a blast takes from the player.
constexpr int kBlastDamage = 10;

/// A blast reaching one cell; beyond the board's edge the edge cell is looked up again.
void HitCell(CardManager& board, float x, float y) {
    const CardPtr hit = board.GetCard(x, y);
    if (const auto object = As<ObjectCard>(hit)) {
        object->isHide = false;
        object->status = CardStatus::Front;
        object->excavationCount = SaturatingSub(object->excavationCount, kBlastWear);
        object->UpdateCard.Raise();
    } else if (const auto player = As<PlayerCard>(hit)) {
        player->ChangeHP(-kBlastDamage);
    }
    // Carriages and empty cells are not touched.
}

/// Every cell whose offsets from the centre add up to 1 … range, column offsets outermost.
void BlastDiamond(CardManager& board, engine::Vector2 centre, int range) {
    for (int i = -range; i <= range; ++i) {
        for (int j = -range; j <= range; ++j) {
            if ((i == 0 && j == 0) || std::abs(i) + std::abs(j) > range) {
                continue;
            }
            HitCell(board, centre.x + static_cast<float>(i), centre.y + static_cast<float>(j));
        }
    }
}

/// The `range` cells below the centre in its own column, nearest first.
void BlastColumn(CardManager& board, engine::Vector2 centre, int range) {
    for (int i = 1; i <= range; ++i) {
        HitCell(board, centre.x, centre.y - static_cast<float>(i));
    }
}

}  // namespace

void CardDisplay::RoundActoin() {
    // A view already destroyed for the game no longer acts, even if its record still does.
    if (destroyed_ || card == nullptr) {
        return;
    }
    GravityAffected();
    if (!isDevice_) {
        return;
    }
    // Held: the blast may end this view's hold on its record.
    const auto device = As<ApparatusCard>(card);
    if (device == nullptr || device->status == CardStatus::Back) {
        return;  // face-down devices neither count down nor go off
    }
    const bool diamond =
        device->id == ids::kBaoZhaZhuangZhi || device->id == ids::kBaoZhaZhuangZhi2;
    const bool column = device->id == ids::kZhongLiZhaDan;
    if (!diamond && !column) {
        return;
    }
    device->countdown = SaturatingSub(device->countdown, 1);
    if (device->countdown > 0) {
        return;
    }
    CardManager* board = CardManager::instance;
    if (board == nullptr) {
        return;
    }
    // Read once: a reached card's redraw may change the grid around the device.
    const engine::Vector2 centre = device->pos;
    if (AudioManager* audio = AudioManager::instance) {
        audio->PlaySE(sound::kBlast);
    }
    if (diamond) {
        BlastDiamond(*board, centre, device->range);
    } else {
        BlastColumn(*board, centre, device->range);
    }
    board->RemoveCardGrid(centre);
    CardDestroy();
}

void CardDisplay::GravityAffected() {
    CardManager* board = CardManager::instance;
    if (board == nullptr || card == nullptr || !(card->pos.y > rules::kGravityRow)) {
        return;
    }
    if (!card->HasGravity()) {
        return;
    }
    // Asked again after each pass: a fall out of the zone ends it, so at most one row.
    for (int pass = 0; pass < board->GetGravity(card->pos.y); ++pass) {
        const engine::Vector2 below = card->pos + engine::Vector2::down();
        if (board->GetCard(below) == nullptr) {
            MoveTo(below);
        }
    }
}

}  // namespace game
