// Dropdown: a Selectable showing the chosen option, opening a list of options to choose from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;

// The template is an inactive rect (usually a child of the dropdown) holding one item: the first
// object below it with a Toggle, with a Text label (and optionally an Image) inside. Show clones the
// template under the dropdown's root canvas as its own top layer (sort order 30000), one item per
// option stacked downwards from the item's place, the chosen one on; a full-screen blocker under it
// closes the list when pressed outside. Choosing an item sets the value and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    using DropdownEvent = Event<int>;

    Dropdown() = default;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options (0 without options); raises onValueChanged when it changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    DropdownEvent& onValueChanged() { return onValueChanged_; }
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    Text* captionText() const;
    void SetCaptionText(Text* t);
    Image* captionImage() const;
    void SetCaptionImage(Image* i);
    RectTransform* templateRect() const;
    void SetTemplate(RectTransform* t);

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(*list_); }
    // The open list (null when closed), for tests and styling.
    GameObject* list() const { return list_->Get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

  private:
    void Set(int v, bool notify);
    void Choose(int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<RectTransform> template_;
    // The open list is the original's own: a copy starts closed.
    NotCloned<Ref<GameObject>> list_;
    NotCloned<Ref<GameObject>> blocker_;
    DropdownEvent onValueChanged_;
};

}  // namespace engine
