// Dropdown: options, caption, and the open list with its blocker.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
// Keeps a list of options with one chosen index, mirrors the choice in a caption, and builds a
// temporary list of rows from a template when opened. Value changes go through Set, which clamps,
// refreshes the caption and optionally raises the event. Show finds the item, label and image in
// the template, remembers them as child index paths, and follows those paths in the copies. A
// row's toggle leads to Choose, which closes the list and then sets the value; Hide also runs when
// the blocker is clicked or the dropdown is disabled.
constexpr int kListSortingOrder = 30000;

// Path of `t` below `root` as child indexes.
std::vector<int> PathBelow(Transform* root, Transform* t) {
    std::vector<int> path;
    // Indexes are gathered from the leaf upwards and then reversed. The second child of root's
    // first child gives {1, 0} here and {0, 1} after the reversal.
    for (Transform* p = t; p && p != root; p = p->parent()) path.push_back(p->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}
Transform* Follow(Transform* root, const std::vector<int>& path) {
    Transform* t = root;
    for (int i : path) {
        if (!t || i >= t->childCount()) return nullptr;
        t = t->GetChild(i);
    }
    return t;
}
}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Pulls the old value into the new range without an event. Set returns early when the index
    // stays the same, yet its text may differ, hence the separate refresh after it.
    Set(value_, false);
    RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::Set(int v, bool notify) {
    int n = static_cast<int>(options_.size());
    // With three options, 7 becomes 2 and -1 becomes 0. The empty list is handled apart because
    // std::clamp needs a lower bound that is not above the upper one.
    v = n == 0 ? 0 : std::clamp(v, 0, n - 1);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    // Raised last, so handlers already see the new value and caption.
    if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    const OptionData* o =
        value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* t = captionText_.Get()) t->SetText(o ? o->text : std::string());
    if (Image* i = captionImage_.Get()) {
        i->SetSprite(o ? o->image : nullptr);
        // Without a sprite the caption image is switched off rather than left enabled and empty.
        i->SetEnabled(o && o->image);
    }
}

Text* Dropdown::captionText() const {
    return captionText_.Get();
}
void Dropdown::SetCaptionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}
Image* Dropdown::captionImage() const {
    return captionImage_.Get();
}
void Dropdown::SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}
RectTransform* Dropdown::templateRect() const {
    return template_.Get();
}
void Dropdown::SetTemplate(RectTransform* t) {
    template_ = t;
    if (t) t->gameObject()->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button() != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* templ = template_.Get();
    Canvas* canvas = GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!templ || !root) {
        Debug::LogError("Dropdown: a template and a canvas are needed to show the list");
        return;
    }
    Toggle* itemToggle = templ->gameObject()->GetComponentInChildren<Toggle>(true);
    if (!itemToggle) {
        Debug::LogError("Dropdown: the template has no item (an object with a Toggle)");
        return;
    }
    Transform* itemT = itemToggle->transform();
    std::vector<int> itemPath = PathBelow(templ, itemT);
    Text* itemLabelT = itemT->gameObject()->GetComponentInChildren<Text>(true);
    std::vector<int> labelPath = itemLabelT ? PathBelow(itemT, itemLabelT->transform()) : std::vector<int>{};
    Image* itemImageT = nullptr;
    // The item's own Image and the toggle's graphic are passed over; the first other Image is
    // taken as the option's picture.
    for (Image* img : itemT->gameObject()->GetComponentsInChildren<Image>(true))
        if (img->gameObject() != itemT->gameObject() && img != itemToggle->graphic()) {
            itemImageT = img;
            break;
        }
    std::vector<int> imagePath = itemImageT ? PathBelow(itemT, itemImageT->transform()) : std::vector<int>{};

    // Blocker under the list: closes it when pressed outside.
    GameObject* blocker = GameObject::Create<RectTransform>("Blocker", root->transform());
    auto* brt = RectTransform::Of(blocker->transform());
    brt->SetAnchorMin({0, 0});
    brt->SetAnchorMax({1, 1});
    brt->SetSizeDelta({0, 0});
    auto* bc = blocker->AddComponent<Canvas>();
    bc->SetOverrideSorting(true);
    // One below the list, 29999 against 30000, so the rows stay in front of the blocker.
    bc->SetSortingOrder(kListSortingOrder - 1);
    blocker->AddComponent<GraphicRaycaster>();
    blocker->AddComponent<Image>()->SetColor(Color::clear());
    // The callbacks hold a Ref instead of `this`, since the dropdown may be destroyed before the
    // list's objects are.
    Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick().Subscribe([self] {
        if (self) self->Hide();
    });
    blocker_ = blocker;

    // The list: a copy of the template at the template's place on screen.
    Vector3 world = templ->position();
    GameObject* list = Object::Instantiate(templ->gameObject(), templ->parent());
    list->SetName("Dropdown List");
    auto* lrt = RectTransform::Of(list->transform());
    list->transform()->SetParent(root->transform(), true);
    // The copy was made under the template's parent and then moved to the root canvas, so the
    // template's position is applied again.
    lrt->SetPosition(world);
    auto* lc = list->AddComponent<Canvas>();
    lc->SetOverrideSorting(true);
    lc->SetSortingOrder(kListSortingOrder);
    list->AddComponent<GraphicRaycaster>();
    list_ = list;
    list->SetActive(true);

    Transform* item = Follow(list->transform(), itemPath);
    auto* irt = item ? RectTransform::Of(item) : nullptr;
    if (!irt) return;
    float h = irt->rect().height;
    Vector2 start = irt->anchoredPosition();
    // The copied item serves only as the pattern for the rows. It is switched off, so each row
    // made from it has to be activated.
    item->gameObject()->SetActive(false);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        GameObject* row = Object::Instantiate(item->gameObject(), item->parent());
        row->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
        row->SetActive(true);
        // Rows step down by one item height: with h = 20 and start.y = -10 they lie at -10, -30,
        // -50.
        RectTransform::Of(row->transform())->SetAnchoredPosition({start.x, start.y - h * i});
        // An empty path makes Follow return the row itself, which is also right for a label on the
        // item, so itemLabelT tells whether a label exists at all.
        if (Transform* lt = Follow(row->transform(), labelPath); lt && itemLabelT)
            if (auto* label = lt->gameObject()->GetComponent<Text>()) label->SetText(options_[i].text);
        if (Transform* it = Follow(row->transform(), imagePath); it && itemImageT)
            if (auto* img = it->gameObject()->GetComponent<Image>()) {
                img->SetSprite(options_[i].image);
                img->SetEnabled(static_cast<bool>(options_[i].image));
            }
        if (auto* t = row->GetComponent<Toggle>()) {
            t->SetIsOnWithoutNotify(i == value_);
            // The new state is ignored: switching the already chosen row off counts as choosing it
            // too, which closes the list without a value change.
            t->onValueChanged().Subscribe([self, i](bool) {
                if (self) self->Choose(i);
            });
        }
    }
    // The item's parent (the list's content) grows to hold every item.
    if (auto* content = irt->parentRect(); content && content != lrt) {
        float needed = h * static_cast<float>(options_.size());
        // Content only grows. Five rows of 20 need 100, so a content height of 28 gets 72 more,
        // while one of 150 stays.
        float extra = needed - content->rect().height;
        if (extra > 0) content->SetSizeDelta({content->sizeDelta().x, content->sizeDelta().y + extra});
    }
}

void Dropdown::Choose(int index) {
    // Closed first, so onValueChanged handlers run with IsExpanded() already false.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    // Inactive at once so nothing hits them before the deferred destroy.
    if (GameObject* l = list_->Get()) {
        l->SetActive(false);
        Object::Destroy(l);
    }
    if (GameObject* b = blocker_->Get()) {
        b->SetActive(false);
        Object::Destroy(b);
    }
    // Cleared without waiting for the destroy, so Show can open a new list right away.
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnDisable() {
    // The list and blocker hang under the root canvas, not under this object, so they would stay
    // on screen if not closed here.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine
