// RecycledListView: offsets, the visible range and row reuse.
#include "engine/ui/RecycledListView.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// Shows a long list with a few row objects: Rebuild turns row heights into a table of offsets and
// sizes the scroll content, then UpdateVisible searches that table for the rows in view. Rows
// leaving the view are deactivated and pooled by template name, and Take hands them out again
// before it instantiates more. The offsets stay as Rebuild left them, so a changed height, spacing
// or template needs Refresh or SetItemCount before the layout follows.
void RecycledListView::SetScrollRect(ScrollRect* s) {
    scrollRect_ = s;
}
ScrollRect* RecycledListView::scrollRect() const {
    if (ScrollRect* s = scrollRect_.Get()) return s;
    return GetComponent<ScrollRect>();
}

// A repeated name replaces the object but keeps its place in the list, so the default template
// stays the first one added. Rows already made from the old object stay in use and in the pool
// under that name.
void RecycledListView::AddTemplate(const std::string& name, GameObject* templ) {
    if (!templ) {
        Debug::LogError("RecycledListView: template \"" + name + "\" is null");
        return;
    }
    templ->SetActive(false);
    for (auto& t : templates_)
        if (t.first == name) {
            t.second = templ;
            return;
        }
    templates_.emplace_back(name, templ);
}

std::string RecycledListView::TemplateOf(int index) const {
    if (templates_.empty()) return {};
    if (!templateForIndex) return templates_.front().first;
    std::string name = templateForIndex(index);
    for (auto& t : templates_)
        if (t.first == name) return name;
    Debug::LogError("RecycledListView: unknown row template \"" + name + "\"");
    return templates_.front().first;
}

float RecycledListView::HeightOf(int index) const {
    // With a height callback the template name is not needed, so templateForIndex is not called.
    return rowHeight ? HeightOf(index, {}) : HeightOf(index, TemplateOf(index));
}

float RecycledListView::HeightOf(int index, const std::string& templ) const {
    float h = 0;
    if (rowHeight) {
        h = rowHeight(index);
    } else {
        for (auto& t : templates_)
            if (t.first == templ && t.second)
                if (auto* rt = RectTransform::Of(t.second->transform())) h = rt->rect().height;
    }
    // NaN, infinite and negative heights become 0. With a spacing of 0 or more, the offsets then
    // never decrease, which the binary searches in UpdateVisible depend on.
    return std::isfinite(h) && h > 0 ? h : 0.f;
}

float RecycledListView::RowOffset(int index) const {
    if (offsets_->empty()) return 0;
    // The table has one entry more than there are rows, so an index at or past the item count
    // gives the total height.
    index = std::clamp(index, 0, static_cast<int>(offsets_->size()) - 1);
    return (*offsets_)[index];
}

void RecycledListView::SetItemCount(int count) {
    count_ = std::max(0, count);
    Rebuild(true);
}

void RecycledListView::Refresh() {
    Rebuild(true);
}

void RecycledListView::Rebuild(bool rebindAll) {
    offsets_->assign(count_ + 1, 0.f);
    float y = 0;
    for (int i = 0; i < count_; ++i) {
        (*offsets_)[i] = y;
        // Spacing goes between rows, not after the last. Three rows of 40 with spacing 10 give
        // offsets 0, 50 and 100 and a total of 140.
        y += HeightOf(i) + (i + 1 < count_ ? spacing_ : 0);
    }
    (*offsets_)[count_] = y;
    if (ScrollRect* s = scrollRect())
        if (RectTransform* c = s->content()) {
            // With anchors and pivot at the top edge, the content's anchored y is the distance
            // scrolled down, which UpdateVisible and ScrollToIndex read and write directly.
            c->SetAnchorMin({0, 1});
            c->SetAnchorMax({1, 1});
            c->SetPivot({0.5f, 1});
            c->SetSizeDelta({c->sizeDelta().x, y});
            // A shorter list cannot stay scrolled past its end.
            float viewH = s->viewport() ? s->viewport()->rect().height : 0;
            // A total of 140 in a view of 100 can scroll by 40 at most; a position of 90 left from
            // a longer list is pulled back to 40.
            float maxScroll = std::max(0.f, y - viewH);
            Vector2 p = c->anchoredPosition();
            if (p.y > maxScroll || p.y < 0) c->SetAnchoredPosition({p.x, std::clamp(p.y, 0.f, maxScroll)});
        }
    UpdateVisible(rebindAll);
}

void RecycledListView::ScrollToIndex(int index, float offset) {
    ScrollRect* s = scrollRect();
    RectTransform* c = s ? s->content() : nullptr;
    RectTransform* v = s ? s->viewport() : nullptr;
    if (!c || !v) return;
    float viewH = v->rect().height;
    float total = offsets_->empty() ? 0 : offsets_->back();
    float y = RowOffset(std::clamp(index, 0, std::max(0, count_ - 1))) - offset;
    // Rows near the end cannot reach the top of the view: with offset 100, total 140 and a view of
    // 100, y becomes 40.
    y = std::clamp(y, 0.f, std::max(0.f, total - viewH));
    s->StopMovement();
    c->SetAnchoredPosition({c->anchoredPosition().x, y});
    UpdateVisible(false);
}

GameObject* RecycledListView::GetRow(int index) const {
    for (auto& r : *shown_)
        if (r.index == index) return r.go.Get();
    return nullptr;
}

// Returns null when the pool has no live row and the template or the content is missing.
// UpdateVisible then skips that index and tries again on its next pass.
GameObject* RecycledListView::Take(const std::string& templ) {
    auto& free = (*pool_)[templ];
    while (!free.empty()) {
        Ref<GameObject> g = free.back();
        // Popped before the test, so references to destroyed rows drop out of the pool.
        free.pop_back();
        if (g) return g.Get();
    }
    GameObject* original = nullptr;
    for (auto& t : templates_)
        if (t.first == templ) original = t.second.Get();
    ScrollRect* s = scrollRect();
    RectTransform* c = s ? s->content() : nullptr;
    if (!original || !c) return nullptr;
    GameObject* row = Object::Instantiate(original, c);
    if (row) {
        ++created_;
        row->SetName(templ);
    }
    return row;
}

void RecycledListView::UpdateVisible(bool rebindAll) {
    ScrollRect* s = scrollRect();
    RectTransform* c = s ? s->content() : nullptr;
    RectTransform* v = s ? s->viewport() : nullptr;
    if (!c || !v) return;
    float top = c->anchoredPosition().y;  // distance scrolled from the top
    float viewH = v->rect().height;
    int first = -1, last = -1;
    // With offsets 0, 50, 100, a scroll of 60 and a view of 50, the first search stops at row 2
    // and gives first = 1; the second looks for 110, runs off the end and gives last = 2. An empty
    // list leaves both at -1, which releases every row below.
    if (count_ > 0) {
        // First row whose bottom is below the view's top, last whose top is above its bottom.
        auto it = std::upper_bound(offsets_->begin(), offsets_->begin() + count_, top);
        first = std::max(0, static_cast<int>(it - offsets_->begin()) - 1);
        auto jt = std::lower_bound(offsets_->begin(), offsets_->begin() + count_, top + viewH);
        last = std::max(first, static_cast<int>(jt - offsets_->begin()) - 1);
        last = std::min(last, count_ - 1);
    }
    // Release rows out of range (or whose template changed). The list is copied only from the first
    // row released: most frames keep every row.
    std::vector<Row> keep;
    bool released = false;
    // Releasing comes before taking, so a row that leaves at one end can be reused at the other in
    // the same pass. A row whose object was destroyed is dropped without pooling and replaced
    // below.
    for (size_t k = 0; k < shown_->size(); ++k) {
        Row& r = (*shown_)[k];
        bool inRange = r.index >= first && r.index <= last && r.go && TemplateOf(r.index) == r.templ;
        if (inRange) {
            if (released) keep.push_back(r);
            continue;
        }
        if (!released) {
            released = true;
            keep.assign(shown_->begin(), shown_->begin() + static_cast<std::ptrdiff_t>(k));
        }
        if (r.go) {
            r.go->SetActive(false);
            (*pool_)[r.templ].push_back(r.go);
        }
    }
    if (released) shown_ = std::move(keep);
    first_ = first;
    last_ = last;
    if (first < 0) return;
    for (int i = first; i <= last; ++i) {
        Row* row = nullptr;
        for (auto& r : *shown_)
            if (r.index == i) row = &r;
        bool fresh = false;
        if (!row) {
            std::string templ = TemplateOf(i);
            GameObject* go = Take(templ);
            if (!go) continue;
            shown_->push_back({i, templ, go});
            // Taken after push_back, which may move the vector's elements.
            row = &shown_->back();
            fresh = true;
        }
        GameObject* go = row->go.Get();
        if (auto* rt = RectTransform::Of(go->transform())) {
            rt->SetAnchorMin({0, 1});
            rt->SetAnchorMax({1, 1});
            rt->SetPivot({0.5f, 1});
            rt->SetSizeDelta({0, HeightOf(i, row->templ)});  // the row's template is TemplateOf(i)
            // Negative because y points up and rows hang from the content's top: offset 50 becomes
            // -50.
            rt->SetAnchoredPosition({0, -(*offsets_)[i]});
        }
        if (!go->activeSelf()) go->SetActive(true);
        // Rows that merely stay in view are placed again but not bound again, unless the caller
        // asked for a full rebind.
        if ((fresh || rebindAll) && onBindRow) {
            Ref<GameObject> keepRef(go);
            Engine::Guard("RecycledListView row", [&] { onBindRow(i, go); });
            if (!keepRef) continue;
        }
    }
}

void RecycledListView::LateUpdate() {
    UpdateVisible(false);
}

}  // namespace engine
