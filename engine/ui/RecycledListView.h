// RecycledListView: a vertical list of many rows drawn with only the rows in view, reused as it scrolls.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;

// Sits beside a ScrollRect (vertical) whose content it sizes: the content is anchored to the top of
// the viewport and its height is the sum of the rows. Rows are made from templates registered by name
// (kept inactive; usually children of the content) with Instantiate, stretched to the content's
// width, and handed to onBindRow whenever a row object starts showing an index (or on Refresh).
// Rows that leave the view go back to their template's pool. Visible rows update in LateUpdate and
// right after SetItemCount, Refresh and ScrollToIndex.
class RecycledListView : public Behaviour {
  public:
    void SetScrollRect(ScrollRect* s);
    ScrollRect* scrollRect() const;

    void AddTemplate(const std::string& name, GameObject* templ);
    // The template of a row (default: the first template added). An unknown name logs an error and
    // uses the first template.
    std::function<std::string(int index)> templateForIndex;
    // Row height in canvas units (default: the template's rect height).
    std::function<float(int index)> rowHeight;
    // Fills a row object for an index.
    std::function<void(int index, GameObject* row)> onBindRow;
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }

    int itemCount() const { return count_; }
    // Negative counts as 0. Keeps the scroll position where it can; rebinds the visible rows.
    void SetItemCount(int count);
    // Re-reads heights and templates and rebinds every visible row.
    void Refresh();
    // Scrolls so the top of row `index` sits `offset` below the viewport's top (clamped to the list).
    void ScrollToIndex(int index, float offset = 0);

    // The row object showing `index`, or null when it is not in view.
    GameObject* GetRow(int index) const;
    int firstVisibleIndex() const { return first_; }
    int lastVisibleIndex() const { return last_; }
    // Row objects made so far (shown and pooled).
    int createdRowCount() const { return created_; }
    // Top of row `index` from the content's top.
    float RowOffset(int index) const;

    void LateUpdate() override;

  private:
    struct Row {
        int index = -1;
        std::string templ;
        Ref<GameObject> go;
    };
    void Rebuild(bool rebindAll);
    void UpdateVisible(bool rebindAll);
    std::string TemplateOf(int index) const;
    float HeightOf(int index) const;
    float HeightOf(int index, const std::string& templ) const;  // row `index` of template `templ`
    GameObject* Take(const std::string& templ);

    Ref<ScrollRect> scrollRect_;
    std::vector<std::pair<std::string, Ref<GameObject>>> templates_;
    float spacing_ = 0;
    // Rows and pools belong to the original; a copy starts empty and makes its own.
    NotCloned<std::vector<float>> offsets_;  // count + 1 entries: top of each row, then the total
    NotCloned<std::vector<Row>> shown_;
    NotCloned<std::map<std::string, std::vector<Ref<GameObject>>>> pool_;
    NotCloned<int> count_;
    NotCloned<int, -1> first_, last_;
    NotCloned<int> created_;
};

}  // namespace engine
