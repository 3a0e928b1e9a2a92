#pragma once
// The full-screen card a house ad is shown on: a root canvas drawn above every
// other one, with a backdrop that catches every pointer below it, the ad's
// picture (clickable), its line of text, a countdown, a close button that
// appears when the countdown ends and, when allowed, a skip button from the
// start. The card is kept across scene loads until it is dismissed. Like an
// ad covering a phone's app, while it is up the game under it stands still
// (scaled time is held) and gets no key and no pointer.
#include <functional>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

class AdCard : public Component {
    BRINDLE_COMPONENT(AdCard, Component)
public:
    static constexpr int kSortingOrder = 32767;  // above every canvas of the game

    struct Content {
        SpritePtr picture;
        std::string line;
        double countdownSeconds = 5;
        bool skipButton = false;
        bool testMode = false;
    };
    struct Handlers {
        std::function<void()> onPictureClick;
        std::function<void()> onClose;
        std::function<void()> onSkip;
    };

    // Builds the card in the world; throws AssetError when one of its own
    // sprites (assets/ads/) cannot be loaded.
    static AdCard* Create(World& world, const Content& content, Handlers handlers);

    // Shows the whole seconds left; at 0 or below swaps the countdown for the close button.
    void SetRemaining(double seconds);
    bool CloseAvailable() const;
    // Removes the card at the end of the frame; its buttons do nothing from now on.
    void Dismiss();
    bool Dismissed() const { return dismissed_; }

    Button* PictureButton() const { return picture_.Get(); }
    Button* CloseButton() const { return close_.Get(); }
    Button* SkipButton() const { return skip_.Get(); }
    Text* CountdownText() const { return countdown_.Get(); }
    Text* LineText() const { return line_.Get(); }

    void OnDestroy() override;

private:
    void Call(std::function<void()> Handlers::*which);
    Handlers handlers_;
    Ref<Button> picture_, close_, skip_;
    Ref<Text> countdown_, line_;
    Ref<SceneObject> countdownObject_;
    bool dismissed_ = false;
    bool holdsTime_ = false;
};

}  // namespace engine
