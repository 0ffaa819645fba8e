// PlayerBase<T>: the owner of the one saved model of one key.
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/save/Json.h"
#include "engine/task/Task.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "kit/LocalPlayerData/PlayerInterface.h"

namespace Tarnel {

template <class T>
requires std::derived_from<T, LocalBaseModel> && std::default_initializable<T>
class PlayerBase : public PlayerInterface {
  public:
    explicit PlayerBase(std::string modelKey) : _key(std::move(modelKey)) {}
    PlayerBase(const PlayerBase&) = delete;
    PlayerBase& operator=(const PlayerBase&) = delete;
    // A load still under way ends quietly.
    ~PlayerBase() override { *_alive = false; }

    const std::string& GetKey() const final { return _key; }

    // Loads the model of the key into _model.
    virtual engine::Task<void> Load() {
        auto alive = _alive;
        std::unique_ptr<T> model = co_await LocalPlayerData::GetPlayerData<T>(_key);
        if (!*alive) co_return;
        _model = std::move(model);
    }

    // Saves _model under the key (fire-and-forget). Before the load there is nothing to save.
    virtual void Save() {
        if (!_model) {
            engine::Debug::LogError("Save of \"" + _key + "\" before its model was loaded");
            return;
        }
        LocalPlayerData::UpdatePlayerData(_key, *_model, GetPlayFabModel());
    }

    // Both give the same object; null until Load has finished.
    T* GetLocalModel() override { return _model.get(); }
    T* GetPlayFabModel() override { return _model.get(); }

    // Replaces _model by a deep copy of `value` made through its JSON text (lists and maps of T's
    // defaults are replaced, not added to). Does not save. A value that does not read as T is refused.
    void SetPlayFabModel(const LocalBaseModel& value) override {
        auto copy = std::make_unique<T>();
        std::string why;
        if (!LocalPlayerData::TryReadModel(LocalPlayerData::Serialize(value), *copy, why)) {
            engine::Debug::LogError("SetPlayFabModel of \"" + _key + "\" refused: " + why);
            return;
        }
        _model = std::move(copy);
    }

  protected:
    // Copied into a coroutine frame: false once this store is gone.
    std::shared_ptr<bool> AliveToken() const { return _alive; }

    std::unique_ptr<T> _model;
    std::string _key;

  private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tarnel
