// UITabEffect: the simple selected and normal look of a UITabButton.
#include "framework/UI/Scripts/UITab/UITabEffect.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvik {

// Switches a tab's look at once between two stored sets of values. Each target is optional: an
// unset one is skipped and the others still change, so a tab can use just a colour or just a
// sprite.
void UITabEffect::Play(bool selected) {
    if (auto* i = img.Get()) i->SetColor(selected ? selectedImgColor : normalImgColor);
    if (auto* t = text.Get()) t->SetColor(selected ? selectedTextColor : normalTextColor);
    if (auto* m = moveObj.Get()) m->SetAnchoredPosition(selected ? selectedPos : normalPos);
    if (auto* s = scaleObj.Get()) s->SetLocalScale(selected ? selectedScale : normalScale);
    if (auto* i = imgSpr.Get()) i->SetSprite(selected ? selectedSprite : normalSprite);
}

}  // namespace Orvik
