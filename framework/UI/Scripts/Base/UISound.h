// UISound: the seam through which UI elements play a sound by name (the audio manager sets it).
#pragma once

#include <functional>
#include <string>

namespace Orvik {

class UISound {
  public:
    using Player = std::function<void(const std::string&)>;
    // Plays `name` through the installed player; does nothing until one is set.
    static void Play(const std::string& name) {
        if (auto& p = PlayerRef()) p(name);
    }
    // Null restores the silent default.
    static void SetPlayer(Player player) { PlayerRef() = std::move(player); }

  private:
    static Player& PlayerRef() {
        static Player player;
        return player;
    }
};

}  // namespace Orvik
