// UILayout: the per-frame UI pass (layout, placement, draw and hit lists) and the UI draw.
#include "engine/ui/UILayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {
namespace {

// Builds the UI's draw and hit lists and replays them to the renderer. Run places the root
// canvases, runs the layout controllers, then walks each canvas tree into layers of items; Draw
// goes through those layers in sorted order. RunLayout does the first two steps and marks the
// lists stale. The state sits in one static PassState: its running and drawing flags turn nested
// passes away, and its version, screen size and frame decide whether the lists can be reused.
// EnsureHooks ties the pass to the render step, the renderer and the engine reset.
struct PassState {
    std::vector<UILayout::Layer> layers;
    bool ran = false;
    uint64_t version = 0;
    int frame = -1;
    Vector2 screen;
    uint64_t runs = 0;
    bool hooked = false;
    bool running = false;
    bool drawing = false;     // the lists are being walked: a pass now would change them
    bool listsStale = false;  // the layout ran without the walk (frames skipped): lists are old
    bool controllersRan = false;
    uint64_t controllersVersion = 0;  // the controllers' version the last pass started from
};
PassState& S() {
    static PassState s;
    return s;
}

// Raw pointers in registration order: a controller has to leave through LayoutRegistry::Remove
// before it dies, or the next layout pass would read a dead object.
std::vector<Component*>& Controllers() {
    static std::vector<Component*> list;
    return list;
}

// The upright box around four corners. A 100 x 100 square turned by 45 degrees gives a box of
// about 141 x 141, and clips are made from this box, not from the turned shape.
Rect BoundsOf(const std::array<Vector2, 4>& c) {
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rects that do not meet give a zero size instead of a negative one: x from 0 to 10 against 20 to
// 30 gives x0 = 20, x1 = 10 and width 0, which the walk treats as culled.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

std::array<Vector2, 4> CornersOf(const UIAffine& m, const Rect& r) {
    return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
            m.Apply({r.xMax(), r.yMin()})};
}

// World placement of a transform's parent chain as an affine map (plain parents included).
UIAffine ParentWorld(const Transform* t) {
    Transform* p = t->parent();
    if (!p) return {};
    // TransformPoint covers the whole chain above, so mapping the origin and the two unit points
    // is enough to recover it as one affine map.
    Vector3 o = p->TransformPoint({0, 0, 0}), x = p->TransformPoint({1, 0, 0}),
            y = p->TransformPoint({0, 1, 0});
    return UIAffine::FromPoints(o, x, y);
}

// Depth-first walk of one canvas tree that appends items in paint order: an object's graphic
// first, then its children in sibling order. Node is passed by value, so a clip, group or layer
// set at an object reaches its descendants but not its siblings. The serial runs on across all
// roots of a pass.
struct Walker {
    std::vector<UILayout::Layer>& layers;
    uint64_t serial = 0;

    struct Node {
        UIAffine m;
        Rect parentRect;
        CanvasGroup::State group;
        std::optional<Rect> clip;
        GraphicRaycaster* raycaster = nullptr;
        float canvasScale = 1;
        // An index and not a pointer, because a nested canvas appends to the layers vector during
        // the walk and may move its elements.
        size_t layer = 0;
        bool inCutout = false;
    };

    void Walk(GameObject* go, RectTransform* rt, Node st, bool isWalkRoot) {
        const RectTransform::UISlots& slots = rt->uiSlots();
        // A disabled canvas hides its whole subtree, not just its own graphic.
        if (slots.disabledCanvas) return;
        Rect rect = isWalkRoot ? rt->rect() : rt->RefreshFromParentRect(st.parentRect, false);
        Vector3 lp = rt->localPosition();
        // For the root, st.m is already the full map to the screen; for the others the local
        // placement is applied first, then the parent's map.
        UIAffine m =
            isWalkRoot ? st.m : st.m * UIAffine::Local(lp, rt->localEulerAngles().z, rt->localScale());
        if (slots.canvas && !isWalkRoot) {
            // Replaces the inherited raycaster even when the slot is null, so graphics below a
            // nested canvas without one are not raycastable.
            st.raycaster = slots.raycaster;
            if (slots.canvas->overrideSorting()) {
                UILayout::Layer l;
                l.canvas = slots.canvas;
                l.sortingOrder = slots.canvas->sortingOrder();
                l.serial = ++serial;
                layers.push_back(std::move(l));
                st.layer = layers.size() - 1;
                // The outer clip was pushed in another layer, which is drawn separately, so it is
                // repeated at the start of this one. Run adds the matching pop after the walk.
                if (st.clip) Push(st.layer, *st.clip);
            }
        }
        if (slots.group) {
            const CanvasGroup* g = slots.group;
            // Starts over from the default state, then this group's own values apply. Without it
            // they combine: alpha 0.5 inside alpha 0.5 gives 0.25, and a false flag stays false
            // for everything below.
            if (g->ignoreParentGroups()) st.group = {};
            st.group.alpha *= g->alpha();
            st.group.interactable = st.group.interactable && g->interactable();
            st.group.blocksRaycasts = st.group.blocksRaycasts && g->blocksRaycasts();
        }
        size_t layer = st.layer;
        int pushes = 0;
        if (slots.rectMask) {
            Rect b = BoundsOf(CornersOf(m, rect));
            // Already cut by the outer clip, so each pushed rect is the complete visible area and
            // can be used for culling by itself.
            st.clip = st.clip ? Intersect(*st.clip, b) : b;
            Push(layer, *st.clip);
            ++pushes;
        }
        // A cut-out inside another opens no target of its own; its graphics simply erase from the
        // outer one.
        bool cutoutHere = slots.cutout && !st.inCutout;
        if (cutoutHere) {
            UILayout::Item it;
            it.kind = UILayout::Item::Kind::BeginCutout;
            it.cutout = slots.cutout;
            layers[layer].items.push_back(it);
        }
        if (Graphic* g = slots.graphic) {
            Graphic::Placement& p = g->mutablePlacement();
            p.toScreen = m;
            p.localRect = rect;
            p.corners = CornersOf(m, rect);
            p.bounds = BoundsOf(p.corners);
            p.clipped = st.clip.has_value();
            if (p.clipped) p.clip = *st.clip;
            // With a clip from x = 0 to 100, bounds from 120 to 150 are culled. The item is still
            // listed, and Draw skips it by this flag.
            p.culled = p.clipped && (p.clip.width <= 0 || p.clip.height <= 0 || !p.clip.Overlaps(p.bounds));
            p.groupAlpha = st.group.alpha;
            p.canvasScale = st.canvasScale;
            // Applies only when the mask's graphic is this object's own graphic.
            bool hidden = slots.mask && slots.mask->graphic() == g && !slots.mask->showMaskGraphic();
            UILayout::Item it;
            it.graphic = g;
            it.raycaster = st.raycaster;
            it.cutoutShape = st.inCutout;
            it.raycastable = !st.inCutout && g->raycastTarget() && st.group.blocksRaycasts && st.raycaster;
            if (hidden) {
                // Not drawn, but still hit: a mask whose graphic is hidden keeps taking pointer hits.
                it.cutoutShape = false;
                Graphic::Placement& hp = g->mutablePlacement();
                hp.culled = true;
            }
            layers[layer].items.push_back(it);
        }
        if (slots.mask) {
            // Pushed after the object's own graphic, so that graphic is not cut by its own mask,
            // while a rect mask above already applies to it. A mask without an enabled graphic
            // does not clip.
            if (Graphic* mg = slots.mask->graphic(); mg && mg->isActiveAndEnabled()) {
                Rect b = BoundsOf(CornersOf(m, rect));
                st.clip = st.clip ? Intersect(*st.clip, b) : b;
                Push(layer, *st.clip);
                ++pushes;
            }
        }
        // Set after the own graphic is queued: that graphic paints normally into the target, and
        // the descendants erase from it.
        if (cutoutHere) st.inCutout = true;
        Node child = st;
        child.m = m;
        child.parentRect = rect;
        for (auto& ch : go->children()) {
            if (!ch->activeSelf()) continue;
            // A child without a RectTransform is left out together with everything below it.
            if (auto* crt = RectTransform::Of(ch->transform())) Walk(ch.get(), crt, child, false);
        }
        // Closes as many clips as were opened here (up to two), so the next sibling is drawn under
        // the parent's clip again.
        for (int i = 0; i < pushes; ++i) {
            UILayout::Item it;
            it.kind = UILayout::Item::Kind::PopClip;
            layers[layer].items.push_back(it);
        }
        if (cutoutHere) {
            UILayout::Item it;
            it.kind = UILayout::Item::Kind::EndCutout;
            it.cutout = slots.cutout;
            layers[layer].items.push_back(it);
        }
    }

    // Queues a clip in screen coordinates with y up; Draw converts it to top-left pixels.
    void Push(size_t layer, const Rect& clip) {
        UILayout::Item it;
        it.kind = UILayout::Item::Kind::PushClip;
        it.clip = clip;
        layers[layer].items.push_back(it);
    }
};

// A root object counts 1 and its child 2; just the relative order is used.
int DepthOf(const Component* c) {
    int d = 0;
    for (const GameObject* g = c->gameObject(); g; g = g->parent()) ++d;
    return d;
}

void RunLayoutControllers() {
    auto& all = Controllers();
    if (all.empty()) return;
    // Every input of the controllers (rects, activation, sibling order, text and image settings,
    // layout settings) raises the controllers' version: with none since the last pass, it would
    // change nothing. A pass that changed something runs again, so chained layouts settle as before.
    PassState& s = S();
    const uint64_t before = RectTransform::ControllerVersion();
    if (s.controllersRan && before == s.controllersVersion) return;
    struct Entry {
        Component* c;
        int depth;
        bool self;
    };
    // A separate list of the enabled controllers, so callbacks that add or remove registrations do
    // not disturb the loops below.
    std::vector<Entry> list;
    list.reserve(all.size());
    for (Component* c : all)
        if (c->isActiveAndEnabled())
            list.push_back({c, DepthOf(c), detail::ComponentAs<ILayoutSelfController>(c) != nullptr});
    // Parents first; on one object the self controller before the group.
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        // At equal depth self controllers come first even across different objects, and the stable
        // sort leaves the rest in registration order.
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.self && !b.self;
    });
    // Goes backwards through the list, children first, so a parent's totals are built from child
    // sizes that are already up to date.
    auto calc = [&](bool horizontal) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (auto* e = detail::ComponentAs<ILayoutElement>(it->c)) {
                Engine::Guard("UI layout", [&] {
                    horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
                });
            }
    };
    // Goes parents first, so a child is arranged inside a parent that already has its new size.
    auto set = [&](bool horizontal) {
        for (auto& en : list)
            if (auto* lc = detail::ComponentAs<ILayoutController>(en.c)) {
                Engine::Guard("UI layout",
                              [&] { horizontal ? lc->SetLayoutHorizontal() : lc->SetLayoutVertical(); });
            }
    };
    // The horizontal axis is finished before the vertical one starts, because heights can depend
    // on widths: a label's wrapped height is known once its rect has its width.
    calc(true);
    set(true);
    calc(false);
    set(false);
    s.controllersRan = true;
    // The version from before the pass is kept on purpose. If the pass itself raises it from 7 to
    // 9, 7 is stored and the next call runs again; a pass that changes nothing leaves both equal,
    // and the reruns stop.
    s.controllersVersion = before;
}

void DriveRoot(Canvas* c, Vector2 screen) {
    RectTransform* rt = c->rectTransform();
    if (!rt) return;
    // Handled before scaleFactor is read below, so a scale set by the scaler counts in this same
    // pass.
    if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        scaler->Handle();
    if (c->renderMode() == RenderMode::WorldSpace) return;
    float s = c->scaleFactor();
    // A camera-space canvas without a camera falls through to the plain screen placement below.
    Camera* cam = c->renderMode() == RenderMode::ScreenSpaceCamera ? c->worldCamera() : nullptr;
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // With both anchors at the same point, the size delta is the size itself. A 1920 x 1080 screen
    // at scale 2 gives 960 x 540 units, and the local scale of 2 stretches them back over the
    // whole screen.
    rt->SetSizeDelta({screen.x / s, screen.y / s});
    rt->SetLocalEulerAngles({0, 0, 0});
    if (cam) {
        float upp = cam->unitsPerPixel();
        Vector3 centre = cam->ScreenToWorldPoint({screen.x / 2, screen.y / 2, c->planeDistance()});
        // One canvas unit should cover s pixels, and a pixel is upp world units: at s = 2 and upp
        // = 0.01, 960 units become 19.2 world units, the width of 1920 pixels.
        rt->SetLocalScale({s * upp, s * upp, 1});
        rt->SetPosition(centre);
    } else {
        rt->SetLocalScale({s, s, 1});
        rt->SetPosition({screen.x / 2, screen.y / 2, 0});
    }
}

}  // namespace

void LayoutRegistry::Add(Component* c) {
    auto& l = Controllers();
    if (std::find(l.begin(), l.end(), c) == l.end()) {
        l.push_back(c);
        // Counted only on a real insertion, and taken back only on a real removal, so repeated
        // calls cannot unbalance the count. The layout is marked dirty in either case.
        RectTransform::CountController(c, +1);
    }
    RectTransform::MarkLayoutDirty();
}
void LayoutRegistry::Remove(Component* c) {
    auto& l = Controllers();
    if (auto it = std::find(l.begin(), l.end(), c); it != l.end()) {
        l.erase(it);
        RectTransform::CountController(c, -1);
    }
    RectTransform::MarkLayoutDirty();
}
const std::vector<Component*>& LayoutRegistry::All() {
    return Controllers();
}

Vector2 UILayout::ScreenSize() {
    return {static_cast<float>(Platform::ScreenWidth()), static_cast<float>(Platform::ScreenHeight())};
}

void UILayout::DriveRootCanvas(Canvas* c) {
    if (c && c->isRootCanvas()) DriveRoot(c, ScreenSize());
}

// Brings the lists up to date for a reader, at little cost when nothing has moved: a full pass
// runs if there was none yet, if the last one was layout only, or if the layout version or screen
// size differs.
void UILayout::Update() {
    PassState& s = S();
    if (s.running) return;
    if (!s.ran || s.listsStale || s.version != RectTransform::LayoutVersion() || s.screen != ScreenSize())
        Run();
}

// The layout half of Run: the root canvases placed and the layout controllers run. The draw and hit
// lists are left for the next Update or Run.
void UILayout::RunLayout() {
    PassState& s = S();
    if (s.running || s.drawing) return;
    s.running = true;
    Vector2 screen = ScreenSize();
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::AllCanvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    for (Canvas* c : roots) DriveRoot(c, screen);
    RunLayoutControllers();
    s.listsStale = true;
    // Marks the frame as laid out, so the render hook does not repeat the work. A Draw in the same
    // frame then goes through Update, which sees the stale flag and builds the lists.
    s.frame = Time::frameCount();
    s.running = false;
}

void UILayout::Run() {
    PassState& s = S();
    if (s.running || s.drawing) return;  // asked for from inside the pass or the draw
    s.running = true;
    Vector2 screen = ScreenSize();
    // Root canvases in creation order; the list may change while callbacks run, so copy it.
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::AllCanvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // Creation order sets the layer serials, which decide who is painted first among canvases with
    // equal sorting order.
    std::sort(roots.begin(), roots.end(),
              [](const Canvas* a, const Canvas* b) { return a->creationSerial_ < b->creationSerial_; });
    for (Canvas* c : roots) DriveRoot(c, screen);
    RunLayoutControllers();

    s.layers.clear();
    Walker w{s.layers};
    for (Canvas* c : roots) {
        RectTransform* rt = c->rectTransform();
        if (!rt || !rt->gameObject()) continue;
        UIAffine world = ParentWorld(rt) *
                         UIAffine::Local(rt->localPosition(), rt->localEulerAngles().z, rt->localScale());
        UIAffine toScreen = world;
        float canvasScale = c->scaleFactor();
        if (Camera* cam = c->eventCamera()) {
            Vector3 o = cam->WorldToScreenPoint({0, 0, 0}), x = cam->WorldToScreenPoint({1, 0, 0}),
                    y = cam->WorldToScreenPoint({0, 1, 0});
            // The right-hand map applies first: canvas to world, then world to screen. The
            // camera's part is sampled at three points of the z = 0 plane.
            toScreen = UIAffine::FromPoints(o, x, y) * world;
            // The square root of the area scale gives pixels per canvas unit: a determinant of 4
            // means 2 pixels along each side of an evenly scaled canvas.
            canvasScale = std::sqrt(std::fabs(toScreen.Determinant()));
        } else if (c->renderMode() == RenderMode::WorldSpace) {
            canvasScale = std::sqrt(std::fabs(world.Determinant()));
        }
        Layer l;
        l.canvas = c;
        l.sortingOrder = c->sortingOrder();
        l.serial = ++w.serial;
        s.layers.push_back(std::move(l));
        Walker::Node n;
        n.m = toScreen;
        n.raycaster = rt->uiSlots().raycaster;
        n.canvasScale = canvasScale;
        n.layer = s.layers.size() - 1;
        w.Walk(rt->gameObject(), rt, n, true);
    }
    // Override layers opened with an outer clip close it at their end.
    for (auto& l : s.layers) {
        int depth = 0;
        for (auto& it : l.items) {
            if (it.kind == Item::Kind::PushClip) ++depth;
            if (it.kind == Item::Kind::PopClip) --depth;
        }
        // An unclosed push is one inherited by an override layer: a single such push leaves a
        // depth of 1 and gets one pop here.
        for (; depth > 0; --depth) {
            Item pop;
            pop.kind = Item::Kind::PopClip;
            l.items.push_back(pop);
        }
    }
    // Has to wait until all walks are done, since Walker addresses layers by index. Lower orders
    // are drawn first and so lie beneath.
    std::stable_sort(s.layers.begin(), s.layers.end(), [](const Layer& a, const Layer& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.serial < b.serial;
    });
    s.ran = true;
    s.frame = Time::frameCount();
    s.screen = screen;
    // Read after the controllers and the walk, so that changes they made themselves do not make
    // the next Update run the pass again.
    s.version = RectTransform::LayoutVersion();
    s.listsStale = false;
    ++s.runs;
    s.running = false;
}

// Returns the lists as the last Run left them without starting a pass, so call Update first when
// they must be current. The next Run refills the same vector.
const std::vector<UILayout::Layer>& UILayout::Layers() {
    return S().layers;
}
uint64_t UILayout::RunCount() {
    return S().runs;
}

void UILayout::Draw(Renderer& r) {
    PassState& s = S();
    // The first draw of a frame that has had no pass runs a full one; otherwise Update rebuilds
    // only if something changed since.
    if (s.frame != Time::frameCount())
        Run();
    else
        Update();
    float screenH = ScreenSize().y;
    UIDrawContext ctx(r, screenH);
    s.drawing = true;
    // Cut-out overlays draw into a target; shapes erase from it.
    std::vector<CutoutMask*> cutouts;
    for (const Layer& l : s.layers) {
        int clipDepth = 0;
        for (const Item& it : l.items) {
            switch (it.kind) {
                case Item::Kind::PushClip: {
                    // The upper edge becomes the top in pixels: on a screen 1080 high, a clip from
                    // y = 100 to 300 starts at 780 and keeps its height of 200.
                    Vector2 tl = ctx.ToPixel({it.clip.xMin(), it.clip.yMax()});
                    r.PushClip({tl.x, tl.y, it.clip.width, it.clip.height});
                    ++clipDepth;
                    break;
                }
                case Item::Kind::PopClip:
                    if (clipDepth > 0) {
                        r.PopClip();
                        --clipDepth;
                    }
                    break;
                case Item::Kind::BeginCutout:
                    cutouts.push_back(it.cutout);
                    r.BeginRenderTarget(it.cutout->Target(r.OutputWidth(), r.OutputHeight()));
                    break;
                case Item::Kind::EndCutout:
                    if (!cutouts.empty()) {
                        CutoutMask* cm = cutouts.back();
                        cutouts.pop_back();
                        // The target is closed before its texture is drawn, so the finished
                        // overlay lands on whatever was being drawn to outside it.
                        r.EndRenderTarget();
                        if (auto& t = cm->Target(r.OutputWidth(), r.OutputHeight()))
                            r.DrawTexture(*t, {0, 0, static_cast<float>(r.OutputWidth()),
                                               static_cast<float>(r.OutputHeight())});
                    }
                    break;
                case Item::Kind::Graphic: {
                    const Graphic* g = it.graphic;
                    const Graphic::Placement& p = g->placement();
                    // Leaves the switch, not the loop; hidden mask graphics are skipped here too.
                    if (p.culled) break;
                    ctx.Bind(&p, it.cutoutShape ? BlendMode::Erase : BlendMode::Blend);
                    Engine::Guard("UI draw", [&] { g->Draw(ctx); });
                    break;
                }
            }
        }
        // Closes clips still open, so none of them carries over into the next layer.
        for (; clipDepth > 0; --clipDepth) r.PopClip();
    }
    // Ends targets that had no matching end item, without drawing their overlays.
    while (!cutouts.empty()) {
        cutouts.pop_back();
        r.EndRenderTarget();
    }
    s.drawing = false;
}

void UILayout::EnsureHooks() {
    PassState& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Engine::AddStepHook(FrameStep::Render, [] {
        // A pass earlier in this frame is enough; Draw picks up later changes through Update.
        if (S().frame == Time::frameCount()) return;
        // Undrawn frames need only the layout; a raycast builds the lists when it reads them.
        if (Renderer::FramesSkipped())
            RunLayout();
        else
            Run();
    });
    Renderer::AddPass(kDrawOrder, [](Renderer& r) { Draw(r); });
    // Clearing ran forces a new pass even if the layout version happens to match. hooked stays
    // set, so a later EnsureHooks does not add the hooks twice.
    Engine::AddResetHook([] {
        S().layers.clear();
        S().ran = false;
        S().controllersRan = false;
        Controllers().clear();
        RectTransform::ForgetControllers();
    });
}

}  // namespace engine
