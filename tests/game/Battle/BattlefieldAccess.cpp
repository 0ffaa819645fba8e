// The battle manager's kill handler for the battlefield tests: named through an explicit instantiation,
// where access is not checked, so the manager keeps it private.
#include <functional>

#include "BattlefieldFixture.h"

namespace battlefield {
namespace {

using KillHandler = std::function<void(Vantor::EnemyId)> Vantor::BattleManager::*;

struct KillHandlerTag {
    friend KillHandler MemberOf(KillHandlerTag);
};

template <KillHandler Member>
struct Expose {
    friend KillHandler MemberOf(KillHandlerTag) { return Member; }
};

template struct Expose<&Vantor::BattleManager::_onKilled>;

}  // namespace

std::function<void(Vantor::EnemyId)>& KillHandlerOf(Vantor::BattleManager& battle) {
    return battle.*MemberOf(KillHandlerTag{});
}

}  // namespace battlefield
