// Showing and hiding a loading background.
#include "kit/Util/OverlayLoading/TarnelOverlayLoadingBackground.h"

#include "engine/core/GameObject.h"

namespace Tarnel {

void TarnelOverlayLoadingBackground::Show() {
    gameObject()->SetActive(true);
}
void TarnelOverlayLoadingBackground::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace Tarnel
