// Selectable: base of the interactive controls: interactable flag, pointer states and the transition.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;
class Image;
class Sprite;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds of unscaled time
    static ColorBlock defaultColorBlock() { return {}; }
};

// Sprites of the sprite-swap transition; null keeps the image's own sprite.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

// States: disabled when not interactable (itself or a canvas group above); else pressed while a
// pointer that went down on it is held; else selected when it is the event system's selected object
// (a press selects it); else highlighted while a pointer is inside; else normal. Every change calls
// DoStateTransition, which subclasses may override (calling the base for the built-in transition).
// Only the left button (and touches) press. The target graphic defaults to the Graphic on the same
// object when none was set.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable() = default;
    Selectable(const Selectable&) = default;
    ~Selectable() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // interactable and every canvas group above allows interaction.
    virtual bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& s);
    // The graphic the transition tints or swaps; the image (Image) on the same object by default.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    // targetGraphic as an Image, or null.
    Image* image() const;

    SelectionState currentSelectionState() const { return state_; }
    bool IsPressed() const;
    bool IsHighlighted() const;

    // Makes this the event system's selected object.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(PointerEventData* eventData) override;
    void OnDeselect(PointerEventData* eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Live selectables on active objects, in order of enabling.
    static const std::vector<Selectable*>& allSelectablesArray();

    // Re-evaluates the state (after a canvas group change).
    void OnCanvasGroupChanged();

  protected:
    // Applies the look of `state`. The base tints the target graphic (colour × multiplier, faded over
    // colors.fadeDuration unless instant) or swaps its sprite.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Clears the pointer flags and goes back to the normal look at once.
    virtual void InstantClearState();
    // Recomputes the state from the flags and transitions when it changed (or when forced).
    void EvaluateAndTransitionToSelectionState(bool instant = false, bool force = false);

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;

  private:
    SelectionState ComputeState() const;

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Ref<Graphic> targetGraphic_;
    SelectionState state_ = SelectionState::Normal;
};

}  // namespace engine
