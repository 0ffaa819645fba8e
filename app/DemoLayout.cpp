// The gallery pages' helpers.
#include "app/DemoLayout.h"

namespace app {

engine::RectTransform* Box(engine::GameObject* parent, const std::string& name, float x, float y, float w,
                           float h) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent->transform());
    auto* rt = engine::RectTransform::Of(go->transform());
    // Anchors and pivot share the top-left corner, so the position is that corner's offset. UI y
    // runs upward, hence the minus below: y = 100 becomes -100, which is 100 down.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, -y});
    return rt;
}

engine::RectTransform* Fill(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent->transform());
    auto* rt = engine::RectTransform::Of(go->transform());
    // Anchors on opposite corners with a zero size delta give the parent's exact size, and the
    // rectangle follows when the parent is resized.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

engine::Image* Solid(engine::RectTransform* rt, engine::Color c) {
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->SetColor(c);
    return img;
}

engine::Text* Label(engine::RectTransform* rt, const std::string& text, int size, engine::Color c,
                    engine::TextAnchor align) {
    auto* t = rt->gameObject()->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetAlignment(align);
    // Labels lie on top of buttons and bars; with hits off, the pointer reaches the graphic
    // underneath.
    t->SetRaycastTarget(false);
    return t;
}

}  // namespace app
