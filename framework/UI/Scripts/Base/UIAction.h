// UIAction: the callback bundle of UI transitions and button gestures: authored list, code callback, sound.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/UI/Scripts/Base/CallbackList.h"

namespace engine {
class GameObject;
}

namespace Orvik {

class UIAction {
  public:
    using SourceCallback = std::function<void(engine::GameObject*)>;

    UIAction() { Reset(); }

    std::optional<CallbackList> Event;
    SourceCallback Action;
    std::string SoundName = "button";

    // New empty list and callback; the sound name stays.
    void Reset() {
        Event = CallbackList{};
        Action = {};
    }
    bool HasEvent() const { return Event && Event->GetPersistentEventCount() > 0; }
    int EventCount() const { return Event ? Event->GetPersistentEventCount() : 0; }
    void InvokeEvent() const {
        if (Event) Event->Invoke();
    }
    void InvokeAction(engine::GameObject* source) const {
        if (Action) Action(source);
    }
    void PlaySound() const;
    void SetAction(SourceCallback action) { Action = std::move(action); }
    // Sound, then the authored list, then the code callback, each when its flag is set.
    void Invoke(engine::GameObject* source, bool invokeEvent = true, bool invokeAction = true,
                bool playSound = true) const {
        if (playSound) PlaySound();
        if (invokeEvent) InvokeEvent();
        if (invokeAction) InvokeAction(source);
    }
};

}  // namespace Orvik
