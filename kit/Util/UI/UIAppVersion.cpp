// The version label.
#include "kit/Util/UI/UIAppVersion.h"

#include "engine/platform/AppVersion.h"
#include "engine/platform/Format.h"

namespace Tarnel {

// Fills the label at start with a fixed "prod" word and the version, if set.
void UIAppVersion::Start() {
    if (_txt) _txt->SetText(engine::Format("{0}_{1}", "prod", engine::AppVersion::String()));
}

}  // namespace Tarnel
