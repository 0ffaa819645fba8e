// UIIcon.
#include "kit/Util/UI/UIItems/UIIcon.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tarnel {

namespace {

// Fills an item icon from a sprite look-up that may finish later, then sizes the image and picks
// its decorations. The look-ups are function-local statics shared by every icon, so the sprite
// look-up must be registered before an icon is set up by id. Each set-up takes a new load number,
// and an awaited sprite is used only while its number is still the latest. A sprite given directly
// goes through the same sizing but leaves the decorations as they were.
UIIcon::GetSpriteFunc& SpriteFunc() {
    static UIIcon::GetSpriteFunc f;
    return f;
}
UIIcon::GetObjectFunc& TagFunc() {
    static UIIcon::GetObjectFunc f;
    return f;
}
UIIcon::GetObjectFunc& BgFunc() {
    static UIIcon::GetObjectFunc f;
    return f;
}

// Shows the objects whose name equals the looked-up one and hides the rest. With no function
// registered all are hidden, even one with an empty name, because any is false.
void ShowNamed(std::vector<engine::Ref<engine::GameObject>>& objs, const UIIcon::GetObjectFunc& func,
               const std::string& id, const std::string& itemType) {
    std::string wanted;
    bool any = static_cast<bool>(func);
    if (any) wanted = func(id, itemType);
    for (auto& r : objs)
        if (auto* go = r.Get()) go->SetActive(any && go->name() == wanted);
}

}  // namespace

void UIIcon::RegisterGetSpriteFunc(GetSpriteFunc func) {
    SpriteFunc() = std::move(func);
}
void UIIcon::RegisterGetTagFunc(GetObjectFunc func) {
    TagFunc() = std::move(func);
}
void UIIcon::RegisterGetBgFunc(GetObjectFunc func) {
    BgFunc() = std::move(func);
}

// Called by both set-ups as well as Awake, so the authored size and sprite are captured before the
// first picture replaces them.
void UIIcon::Init() {
    auto* img = _imgIcon.Get();
    if (_isInit || !img) return;  // an icon made before its image is set initialises later
    _isInit = true;
    {
        _originImageSize = img->rectTransform()->sizeDelta();
        if (!_sprDefaultIcon) _sprDefaultIcon = img->sprite();
    }
}

void UIIcon::Setup(const std::string& id, const std::string& itemType) {
    Init();
    Id = id;
    ItemType = itemType;
    // Raised before the checks below, so even a set-up that is turned down there cancels the
    // effect of a load still on its way.
    ++load_;
    if (itemType.empty()) {
        engine::Debug::LogError("why item type is None " + id);
        return;
    }
    if (!SpriteFunc()) {
        engine::Debug::LogError("Please register get atlas function first");
        return;
    }
    LoadIcon(engine::Ref<UIIcon>(this), load_, id, itemType).Forget();
}

engine::Task<void> UIIcon::LoadIcon(engine::Ref<UIIcon> self, uint64_t load, std::string id,
                                    std::string itemType) {
    std::string folder = self->_folder;
    // A copy held by the coroutine, so registering another function during the wait cannot destroy
    // the one being run. The icon itself may go in that time, which is why self is looked up again
    // after the wait.
    GetSpriteFunc func = SpriteFunc();
    std::shared_ptr<engine::Sprite> sprite = co_await func(id, itemType, folder);
    UIIcon* icon = self.Get();
    if (!icon || icon->load_ != load) co_return;  // gone, or a later set-up owns the picture
    if (auto* img = icon->_imgIcon.Get()) img->SetSprite(sprite);
    icon->SetupAfterLoadIcon();
    icon->SetupBg(id, itemType);
    icon->SetupTag(id, itemType);
}

void UIIcon::Setup(std::shared_ptr<engine::Sprite> forceSpr) {
    Init();
    ++load_;  // a pending load must not replace this picture
    if (auto* img = _imgIcon.Get()) img->SetSprite(std::move(forceSpr));
    SetupAfterLoadIcon();
}

void UIIcon::SetupAfterLoadIcon() {
    auto* img = _imgIcon.Get();
    if (!img) return;
    // A null sprite, from the look-up or from the caller, falls back to the default here.
    if (!img->sprite() && _sprDefaultIcon) img->SetSprite(_sprDefaultIcon);
    const auto& spr = img->sprite();
    // Both sides must fit: with a limit of 100, an 80 by 60 sprite gets its own size, while a 120
    // by 60 one gets the authored size. The else branch also undoes a smaller size left by an
    // earlier picture.
    if (spr && _nativeSizeIfLessThan > 0 && spr->rect().width <= _nativeSizeIfLessThan &&
        spr->rect().height <= _nativeSizeIfLessThan) {
        img->rectTransform()->SetSizeDelta({spr->rect().width, spr->rect().height});
    } else {
        img->rectTransform()->SetSizeDelta(_originImageSize);
    }
}

void UIIcon::SetDefault() {
    if (auto* img = _imgIcon.Get()) img->SetSprite(_sprDefaultIcon);
}

bool UIIcon::CanNativeSize() const {
    auto* img = _imgIcon.Get();
    if (!img || !img->sprite()) return false;
    auto r = img->sprite()->rect();
    return r.width < _nativeSizeIfLessThan && r.height < _nativeSizeIfLessThan;
}

void UIIcon::SetupTag(const std::string& id, const std::string& itemType) {
    ShowNamed(_lstTags, TagFunc(), id, itemType);
}
void UIIcon::SetupBg(const std::string& id, const std::string& itemType) {
    ShowNamed(_lstBgs, BgFunc(), id, itemType);
}

}  // namespace Tarnel
