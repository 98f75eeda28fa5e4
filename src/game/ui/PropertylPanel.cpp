#include "game/ui/PropertylPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/ImageFillFeedback.h"
#include "engine/fx/feedbacks/RectSizeFeedback.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

engine::GameObject* Child(const engine::GameObject& root, const std::string& path) {
    return root.Find(path);
}

template <class T>
engine::Ref<T> ComponentAt(const engine::GameObject& root, const std::string& path) {
    engine::GameObject* object = Child(root, path);
    return engine::Ref<T>(object != nullptr ? object->GetComponent<T>() : nullptr);
}

template <class T>
engine::Ref<T> ComponentBeside(const engine::Ref<engine::Image>& image) {
    return engine::Ref<T>(image ? image->gameObject().GetComponent<T>() : nullptr);
}

/// The bar's ratio as the record holds it now; above 1 when the value exceeds the limit.
float Ratio(int value, int limit) {
    if (limit <= 0) {
        return value > 0 ? 1.0f : 0.0f;  // no NaN or infinity for the fill to carry on
    }
    return static_cast<float>(value) / static_cast<float>(limit);
}

/// Starts a fill feedback from what the image shows towards `end`.
void PlayFill(const engine::Ref<engine::EffectPlayer>& player,
              const engine::Ref<engine::Image>& image, float end) {
    if (!player || !image) {
        return;
    }
    if (auto* fill = player->GetFeedback<engine::ImageFillFeedback>()) {
        fill->start = image->fillAmount();
        fill->end = end;
    }
    player->Initialization();
    player->PlayFeedbacks();
}

}  // namespace

void PropertylPanel::Awake() {
    Bind(fuel_, "FuelUI");
    Bind(hp_, "HpUI");
}

void PropertylPanel::Bind(Bar& bar, const char* root) {
    const std::string base(root);
    const engine::GameObject& self = gameObject();
    bar.text = ComponentAt<engine::Text>(self, base + "/Text");
    bar.bg = ComponentAt<engine::Image>(self, base);
    bar.image = ComponentAt<engine::Image>(self, base + "/Image");
    bar.imageLater = ComponentAt<engine::Image>(self, base + "/ImageLater");
    bar.bgPlayer = ComponentBeside<engine::EffectPlayer>(bar.bg);
    bar.imagePlayer = ComponentBeside<engine::EffectPlayer>(bar.image);
    bar.imageLaterPlayer = ComponentBeside<engine::EffectPlayer>(bar.imageLater);
}

void PropertylPanel::FuelUpdate(std::shared_ptr<PlayerCard> player) {
    StartCoroutine(FuelUpdating(std::move(player)));
}

void PropertylPanel::HpUpdate(std::shared_ptr<PlayerCard> player) {
    StartCoroutine(HpUpdating(std::move(player)));
}

engine::Routine PropertylPanel::FuelUpdating(std::shared_ptr<PlayerCard> player) {
    return Updating(fuel_, std::move(player), true);
}

engine::Routine PropertylPanel::HpUpdating(std::shared_ptr<PlayerCard> player) {
    return Updating(hp_, std::move(player), false);
}

engine::Routine PropertylPanel::Updating(Bar& bar, std::shared_ptr<PlayerCard> player, bool fuel) {
    if (!player) {
        co_return;
    }
    const int value = fuel ? player->fuel : player->hp;
    const int limit = fuel ? player->fuelLimit : player->hpLimit;

    if (bar.text) {
        // A dry tank's payments take the hit points below zero until death is checked:
        // the bar never shows a negative number.
        bar.text->SetText(std::to_string(std::max(0, value)) + "/" + std::to_string(limit));
    }

    // The frame: 3 units of width per point of the limit, from the size it has now, and
    // never wider than the screen has room for.
    if (bar.bgPlayer && bar.bg) {
        if (engine::RectTransform* frame = bar.bg->rectTransform()) {
            if (auto* size = bar.bgPlayer->GetFeedback<engine::RectSizeFeedback>()) {
                const engine::Vector2 now = frame->sizeDelta();
                size->start = now;
                const float width = std::clamp(static_cast<float>(limit) * 3.0f, 0.0f, widestBar);
                size->end = {width, now.y};
            }
        }
        bar.bgPlayer->Initialization();
        bar.bgPlayer->PlayFeedbacks();
    }

    PlayFill(bar.imagePlayer, bar.image, Ratio(value, limit));

    co_await engine::WaitSeconds{1.0f};

    // The delayed fill reads the record again: it heads for what is true a second later.
    const int laterValue = fuel ? player->fuel : player->hp;
    const int laterLimit = fuel ? player->fuelLimit : player->hpLimit;
    PlayFill(bar.imageLaterPlayer, bar.imageLater, Ratio(laterValue, laterLimit));
}

std::string PropertylPanel::fuelTextValue() const {
    return fuel_.text ? fuel_.text->text() : std::string();
}

std::string PropertylPanel::hpTextValue() const {
    return hp_.text ? hp_.text->text() : std::string();
}

}  // namespace game
