// Interface of an owner of one keyed saved model.
#pragma once

#include <string>

#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Tarnel {

class PlayerInterface {
  public:
    virtual ~PlayerInterface() = default;
    virtual const std::string& GetKey() const = 0;
    virtual LocalBaseModel* GetPlayFabModel() = 0;
    virtual void SetPlayFabModel(const LocalBaseModel& value) = 0;
    virtual LocalBaseModel* GetLocalModel() = 0;
};

}  // namespace Tarnel
