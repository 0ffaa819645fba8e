// UISound: the one place UI elements play a sound by name: the audio manager's effects, or a player
// installed in its place (tests, tools).
#pragma once

#include <functional>
#include <string>

namespace Orvik {

class UISound {
  public:
    using Player = std::function<void(const std::string&)>;
    // Through the installed player; without one, AudioManager::PlaySFX when an audio manager is
    // registered, else nothing (scenes without sound stay silent, with no warning per click).
    static void Play(const std::string& name);
    // Null restores the audio manager.
    static void SetPlayer(Player player) { PlayerRef() = std::move(player); }

  private:
    static Player& PlayerRef() {
        static Player player;
        return player;
    }
};

}  // namespace Orvik
