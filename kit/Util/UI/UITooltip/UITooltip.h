// The scene's tooltip: a content looked up by name, shown at one of twelve placements around a
// screen point, over a full-screen overlay whose tap closes it.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "kit/Util/UI/UITooltip/UITooltipContent.h"
#include "kit/Util/UI/UITooltip/UITooltipDatabase.h"
#include "kit/Util/UI/UITooltip/UITooltipPosition.h"

namespace Tarnel {

class UITooltip : public Orvik::ManualSingletonMono<UITooltip> {
  public:
    // Index into _lstPos.
    enum class Position : int {
        TopLeft = 0,
        Top = 1,
        TopRight = 2,
        BotLeft = 3,
        Bot = 4,
        BotRight = 5,
        LeftTop = 6,
        Left = 7,
        LeftBot = 8,
        RightTop = 9,
        Right = 10,
        RightBot = 11,
    };
    using PosSetting = UITooltipPosSetting;

    UITooltip() = default;
    UITooltip(const UITooltip&) = default;

    std::vector<engine::Ref<UITooltipPosition>> _lstPos;  // in Position order
    engine::Ref<engine::GameObject> _objOverlay;
    UITooltipDatabase _database;
    engine::Ref<UITooltipPosition> _curPosition;
    engine::Ref<UITooltipContent> _curContent;
    std::map<std::string, engine::Ref<UITooltipContent>> _dctContent;
    bool _isActive = false;

    bool IsActive() const { return _isActive; }

    // Deactivates every placement object.
    void Start() override;
    // Opens the placement at pos with the named content filled from message. A placement that
    // _lstPos lacks logs an error and shows nothing; a content name the database lacks logs
    // "Not found tooltip content " + name and leaves the placement and the overlay up, empty.
    void Show(Position pos, const PosSetting& setting, const std::string& contentType,
              const std::any& message);
    // Closes: the overlay goes, the placement scales out.
    void OnBtnOverlayClick();
    // The content made for name, else a copy of the database's template (made once, under this
    // object), else null.
    UITooltipContent* GetContent(const std::string& name);
};

}  // namespace Tarnel
