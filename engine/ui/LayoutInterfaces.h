// Layout interfaces: elements that report sizes, controllers that set rects, and their registry.
#pragma once

#include <vector>

namespace engine {

class Component;

// Sizes in canvas units; -1 from a LayoutElement override means "not set". Flexible sizes are weights.
struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    // Called children first before the sizes of that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    // The element with the highest priority on an object wins for each value it sets (>= 0).
    virtual int layoutPriority() const { return 0; }
};

// Sets rects: horizontally for the whole tree first (parents first), then vertically.
struct ILayoutController {
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// Controls its own rect (ContentSizeFitter); runs before the groups on the same object.
struct ILayoutSelfController : ILayoutController {};

struct ILayoutIgnorer {
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

// Enabled layout controllers, kept by their OnEnable/OnDisable; the UI pass runs them.
class LayoutRegistry {
  public:
    static void Add(Component* controller);
    static void Remove(Component* controller);
    static const std::vector<Component*>& All();
};

}  // namespace engine
