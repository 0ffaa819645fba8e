// SkeletonAnimation and SkeletonGraphic: stepping in the frame, time scales, copies, drawing at bones.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "Walker.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Drives the two skeleton components through whole frames and checks the animation state, the pose
// or the pixels that result. SetUp loads the walker data and installs a sprite provider that hands
// out solid colours, so the drawing tests can tell body, head and arm apart by one pixel. World
// tests get their object from MakeWorld, advance it with Frames and then read it back. The drawing
// tests install an off-screen renderer before the first frame, because PixelIs reads from
// whichever renderer is current.
class SkeletonComponentTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        data = LoadWalker();
        ASSERT_TRUE(data);
        // 4 × 4 texel squares at 10 texels a unit: body red, head green; the arm a blue 8 × 2 bar
        // pivoted at its left end, so it points along its bone.
        std::map<std::string, Color32> colours = {{"walker_body", {255, 0, 0, 255}},
                                                  {"walker_head", {0, 255, 0, 255}},
                                                  {"walker_arm", {0, 0, 255, 255}}};
        // The map is captured by value because the provider is called long after SetUp has
        // returned. Names outside the map, such as walker_hat, give null.
        SkeletonSprites::SetProvider([colours](const std::string& name) -> std::shared_ptr<Sprite> {
            auto it = colours.find(name);
            if (it == colours.end()) return nullptr;
            // Built by hand because the arm needs its own pivot. At 10 texels a unit the bar is
            // 0.8 by 0.2 units, which is 8 by 2 pixels at the scales the drawing tests use.
            if (name == "walker_arm")
                return std::make_shared<Sprite>(name, Texture::CreateSolid(8, 2, it->second), Rect{},
                                                Vector2{0, 0.5f}, 10.f);
            return Sprite::Create(name, Texture::CreateSolid(4, 4, it->second), 10);
        });
    }
    SkeletonAnimation* MakeWorld(const char* anim = "") {
        auto* go = GameObject::Create("walker");
        auto* sa = go->AddComponent<SkeletonAnimation>();
        sa->SetSkeletonDataAsset(data);
        sa->SetStartingAnimation(anim, true);
        return sa;
    }
    ::testing::AssertionResult PixelIs(int x, int y, Color32 want) {
        auto p = Renderer::Current().ReadPixel(x, y);
        if (!p) return ::testing::AssertionFailure() << "no pixel";
        // A channel may be off by 2, which leaves room for rounding when colours are blended.
        // Alpha is not compared.
        if (std::abs(p->r - want.r) > 2 || std::abs(p->g - want.g) > 2 || std::abs(p->b - want.b) > 2)
            return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << int(p->r) << ","
                                                 << int(p->g) << "," << int(p->b);
        return ::testing::AssertionSuccess();
    }
    std::shared_ptr<const SkeletonData> data;
};

TEST_F(SkeletonComponentTest, StepsOnFrameTimeTimesItsTimeScale) {
    auto* sa = MakeWorld("walk");
    ASSERT_TRUE(sa->valid());
    EXPECT_EQ(sa->AnimationState().GetCurrent(0)->Animation(), "walk");
    Frames(30);  // Start, then 29 updates... every frame updates once started
    float t30 = sa->AnimationState().GetCurrent(0)->TrackTime;
    // Thirty frames of 1/60 s make 0.5 s. The margin of one and a half frames allows for the first
    // frame starting the component without stepping it.
    EXPECT_NEAR(t30, 30 / 60.f, 1.5f / 60.f);
    sa->SetTimeScale(0);  // frozen enemy
    Frames(10);
    EXPECT_FLOAT_EQ(sa->AnimationState().GetCurrent(0)->TrackTime, t30);
    // The component's own scale goes back to 1 first, so that the next freeze can only come from
    // the game's time scale.
    sa->SetTimeScale(1);
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_FLOAT_EQ(sa->AnimationState().GetCurrent(0)->TrackTime, t30) << "the game is paused";
    sa->SetUnscaledTime(true);
    Frames(6);
    // Six unscaled frames add 6/60 = 0.1 s although the game's scale is still 0. The sum passes
    // the walk's 0.5 s length, so TrackTime keeps counting through loops and does not wrap.
    EXPECT_NEAR(sa->AnimationState().GetCurrent(0)->TrackTime, t30 + 0.1f, 1e-4);
    // This scale belongs to Time and not to the component, so it is put back before the test ends.
    Time::SetTimeScale(1);
}

TEST_F(SkeletonComponentTest, BonesAreFoundAtCreationAndSetLocalPositionsHold) {
    auto* sa = MakeWorld("idle");
    sa->transform()->SetPosition({5, 0, 0});
    // No frame has run yet: the skeleton must be there and posed as soon as the data is set, so
    // game code can look up bones during setup.
    Bone* aim = sa->Skeleton().FindBone("Aim_bone");
    ASSERT_TRUE(aim);
    Vector3 w = aim->GetWorldPosition(*sa->transform());
    // Aim_bone lies at (0.2, 2.3) in the skeleton's own space, and the object's x of 5 moves it to
    // 5.2.
    EXPECT_NEAR(w.x, 5.2f, 1e-4);
    EXPECT_NEAR(w.y, 2.3f, 1e-4);
    aim->SetLocalPosition({0, -2});  // no animation keys it: it stays
    Frames(20);
    ASSERT_EQ(sa->Skeleton().FindBone("Aim_bone"), aim) << "the kept pointer is the bone";
    EXPECT_EQ(aim->GetLocalPosition(), Vector2(0, -2));
    // The arm above this bone is turned 90°, which maps a local (x, y) to (-y, x). The local (0,
    // -2) therefore adds (2, 0) to the arm's x of 0.2.
    EXPECT_NEAR(aim->WorldX(), 0.2f + 2, 1e-4);
}

// A skeleton is posed when it is looked at: one looked at only now and then shows, whenever it is
// looked at, the pose of one looked at every frame, through cross-fades, a second track and clears.
TEST_F(SkeletonComponentTest, APoseLookedAtLateIsThePoseLookedAtEveryFrame) {
    Renderer::SetFramesSkipped(true);  // drawing would pose both every frame
    auto* watched = MakeWorld("walk");
    auto* late = MakeWorld("walk");
    for (auto* sa : {watched, late}) {
        // Mix times are kept by each AnimationState, so both skeletons must be given the same ones
        // or their fades would differ.
        sa->AnimationState().SetMix("walk", "atk", 0.2f);
        sa->AnimationState().SetMix("atk", "die", 0.3f);
    }
    // Compares with == and no tolerance, so catching up late must give the very same floats as
    // posing every frame. Calling this is itself a look at the late skeleton and brings it up to
    // date.
    auto same = [&](const char* when) {
        const Skeleton& a = watched->Skeleton();
        const Skeleton& b = late->Skeleton();
        for (size_t i = 0; i < a.Bones().size(); ++i) {
            const Bone &p = a.Bones()[i], &q = b.Bones()[i];
            EXPECT_TRUE(p.X == q.X && p.Y == q.Y && p.Rotation == q.Rotation && p.ScaleX == q.ScaleX &&
                        p.WorldX() == q.WorldX() && p.WorldY() == q.WorldY() && p.A() == q.A() &&
                        p.B() == q.B() && p.C() == q.C() && p.D() == q.D())
                << when << ": bone " << p.Name();
        }
        for (size_t i = 0; i < a.Slots().size(); ++i) {
            const Slot &p = a.Slots()[i], &q = b.Slots()[i];
            EXPECT_TRUE(p.Attachment == q.Attachment && p.color == q.color) << when << ": slot " << p.Name();
        }
    };
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // The result is dropped on purpose: calling Skeleton() is the look that makes this one
            // pose in every frame.
            watched->Skeleton();
        }
    };
    // The order matters, since each change acts on the state the previous one left. The attack,
    // for example, fades from a walk that is already running, and the second track is cleared
    // while its 0.333 s hit is still playing, 0.3 s in.
    const std::vector<std::pair<const char*, std::function<void(AnimationState&)>>> script = {
        {"walking", [](AnimationState&) {}},
        {"cross-fading to the attack", [](AnimationState& s) { s.SetAnimation(0, "atk", false); }},
        {"hit on a second track", [](AnimationState& s) { s.SetAnimation(1, "hit", false); }},
        {"second track cleared", [](AnimationState& s) { s.ClearTrack(1); }},
        {"walking queued after the attack", [](AnimationState& s) { s.AddAnimation(0, "walk", true, 0); }},
        {"cross-fading to death", [](AnimationState& s) { s.SetAnimation(0, "die", false); }},
        {"all cleared", [](AnimationState& s) { s.ClearTracks(); }},
    };
    for (const auto& [when, change] : script) {
        // The late one has not been looked at since its last frame: the change must not show yet.
        change(watched->AnimationState());
        change(late->AnimationState());
        same(when);
        // The looks fall 1, 5 and 18 frames after a change, the last one being after the next
        // change. The first two are at about 0.017 s and 0.083 s, inside the 0.2 s and 0.3 s
        // cross-fades.
        run(1);
        same(when);
        run(4);
        same(when);
        run(13);
    }
    same("at the end");
}

TEST_F(SkeletonComponentTest, SkinSwitchShowsInTheSameFrame) {
    auto* sa = MakeWorld("hat");
    Frames(2);
    int head = sa->Skeleton().FindSlot("head")->Index();
    EXPECT_EQ(sa->Skeleton().GetAttachmentSprite(head), "walker_hat");
    ASSERT_TRUE(sa->Skeleton().SetSkin("Doctor"));
    // Needed for the new skin to show: the slot still holds the animation's hat attachment, which
    // Doctor does not map, so it would go on resolving to walker_hat. The reset puts back the head
    // attachment, which Doctor maps to doctor_head.
    sa->Skeleton().SetSlotsToSetupPose();
    EXPECT_EQ(sa->Skeleton().GetAttachmentSprite(head), "doctor_head");
    // Applying by hand stands in for the next frame. The animation sets the hat again, and it
    // resolves through the default skin even while Doctor is worn.
    sa->AnimationState().Apply(sa->Skeleton());
    EXPECT_EQ(sa->Skeleton().GetAttachmentSprite(head), "walker_hat")
        << "the running animation applies again";
}

TEST_F(SkeletonComponentTest, InstantiatedCopiesPlayOnTheirOwn) {
    auto* sa = MakeWorld("walk");
    Frames(10);
    auto* copyGo = GameObject::Instantiate(sa->gameObject());
    auto* copy = copyGo->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(copy);
    ASSERT_NE(&copy->Skeleton(), &sa->Skeleton());
    // Both changes go to the copy only. If the two shared an animation state or bones, the
    // original would show die, or an X of 9 in place of its setup value of 1.
    copy->AnimationState().SetAnimation(0, "die", false);
    copy->Skeleton().FindBone("Aim_bone")->X = 9;
    Frames(1);
    EXPECT_EQ(sa->AnimationState().GetCurrent(0)->Animation(), "walk");
    EXPECT_EQ(sa->Skeleton().FindBone("Aim_bone")->X, 1);
}

// Data from a loader is read when a live copy first needs it, once; an inactive template never
// asks, and a loader that finds nothing is not asked again.
TEST_F(SkeletonComponentTest, ALoaderGivesTheDataWhenFirstNeededAndIsAskedOnce) {
    for (bool found : {true, false}) {
        SCOPED_TRACE(found ? "found" : "missing");
        int asked = 0;
        auto* templ = GameObject::Create("template");
        templ->SetActive(false);
        // The component sits on a child of the template, so being inactive has to reach it through
        // its parent.
        auto* look = GameObject::Create("look", templ->transform())->AddComponent<SkeletonAnimation>();
        look->SetSkeletonDataLoader([&, found] {
            ++asked;
            return found ? data : nullptr;
        });
        look->SetStartingAnimation("walk", true);
        Frames(2);
        EXPECT_EQ(asked, 0) << "an inactive template reads nothing";
        // The copy takes over the loader, not any data, and it starts inactive like its template.
        // Activating it is what leads to the one call.
        auto* copy = GameObject::Instantiate(templ);
        copy->SetActive(true);
        auto* live = copy->GetComponentInChildren<SkeletonAnimation>();
        ASSERT_TRUE(live);
        Frames(3);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(live->valid(), found);
        if (found) {
            EXPECT_EQ(live->AnimationState().GetCurrent(0)->Animation(), "walk");
            EXPECT_TRUE(live->Skeleton().FindBone("Aim_bone"));
        }
        Frames(2);
        // In the missing case the component is still not valid, so this shows that a null result
        // is remembered and the loader is not tried again on later frames.
        EXPECT_EQ(asked, 1);
    }
}

TEST_F(SkeletonComponentTest, WithoutDataEverythingIsQuiet) {
    auto* go = GameObject::Create("empty");
    auto* sa = go->AddComponent<SkeletonAnimation>();
    Frames(3);
    EXPECT_FALSE(sa->valid());
    EXPECT_FALSE(sa->Skeleton().FindBone("root"));
    // SetAnimation gives back an entry even without data, marked as detached, so callers can use
    // the result without a null check.
    EXPECT_TRUE(sa->AnimationState().SetAnimation(0, "walk", true)->IsDetached());
}

TEST_F(SkeletonComponentTest, WorldSkeletonDrawsEachSlotAtItsBone) {
    auto r = CreateOffscreenRenderer(64, 64);
    ASSERT_TRUE(r);
    Renderer::Install(std::move(r));
    auto* camGo = GameObject::Create("Camera");
    auto* cam = camGo->AddComponent<Camera>();
    // The orthographic size is half the view's height, so 64 pixels show 64 units and the world's
    // origin falls on pixel (32, 32).
    cam->SetOrthographicSize(32);  // one unit a pixel
    cam->SetBackgroundColor(Color::black());
    camGo->transform()->SetPosition({0, 0, -10});
    auto* sa = MakeWorld();
    sa->transform()->SetPosition({0, -20, 0});
    sa->transform()->SetLocalScale({10, 10, 1});  // sprites 4 px; body (0,-10), head (0,-5), arm (2,-7)
    Frames(1);
    // World y points up and pixel rows count down, so the body at y -10 is centred on row 32 + 10
    // = 42. Its 4 pixel square covers columns 30 to 33 and rows 40 to 43.
    EXPECT_TRUE(PixelIs(31, 43, {255, 0, 0, 255}));
    // The head is blended over black, so its green becomes 255 × 0.8 = 204.
    EXPECT_TRUE(PixelIs(31, 36, {0, 204, 0, 255})) << "the head slot's colour has alpha 0.8";
    // The arm bone is turned 90° counter-clockwise: its bar runs up the screen from (34, 39).
    EXPECT_TRUE(PixelIs(34, 33, {0, 0, 255, 255}));
    EXPECT_TRUE(PixelIs(34, 38, {0, 0, 255, 255})) << "the arm is drawn after the head";
    // An arm that had not been turned would cover columns 34 to 41 here, so black proves that the
    // bone's rotation reaches the sprite.
    EXPECT_TRUE(PixelIs(38, 39, {0, 0, 0, 255}));

    sa->transform()->SetLocalScale({-10, 10, 1});  // mirrored: the arm goes to x -2, still pointing up
    Frames(1);
    EXPECT_TRUE(PixelIs(30, 33, {0, 0, 255, 255}));
    EXPECT_TRUE(PixelIs(34, 33, {0, 0, 0, 255}));
    sa->Skeleton().FindBone("arm")->Rotation = 0;  // now along the mirrored x axis: to the left
    // Rotation is only a local value. The world transforms that drawing uses change when this
    // recomputes them.
    sa->Skeleton().UpdateWorldTransform();
    Frames(1);
    // The bar now starts at x 30 and runs 8 pixels to the left, over columns 22 to 29.
    EXPECT_TRUE(PixelIs(25, 39, {0, 0, 255, 255}));
    EXPECT_TRUE(PixelIs(30, 33, {0, 0, 0, 255}));

    // The skeleton's tint multiplies each slot's colour: the red body turns black, while the green
    // head keeps its 204.
    sa->Skeleton().SetColor({0, 1, 1, 1});  // the hit flash's opposite: red goes
    Frames(1);
    EXPECT_TRUE(PixelIs(31, 43, {0, 0, 0, 255}));
    EXPECT_TRUE(PixelIs(31, 36, {0, 204, 0, 255}));
    // Body, head and arm give a quad each, the blackened body included. The fourth slot, flash,
    // has no attachment and adds none.
    EXPECT_EQ(Renderer::Current().stats().quads, 3);
}

TEST_F(SkeletonComponentTest, UiSkeletonDrawsThroughItsGraphic) {
    auto r = CreateOffscreenRenderer(64, 64);
    ASSERT_TRUE(r);
    Renderer::Install(std::move(r));
    // The screen is given the render target's size, so that the canvas positions worked out below
    // are also pixel positions.
    Platform::SetScreenSize(64, 64);
    auto* canvasGo = GameObject::Create<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    auto* go = GameObject::Create<RectTransform>("portrait", canvasGo->transform());
    auto* rt = RectTransform::Of(go->transform());
    rt->SetSizeDelta({20, 20});
    auto* sg = go->AddComponent<SkeletonGraphic>();
    sg->SetSkeletonDataAsset(data);
    // Ten pixels a unit puts the arm 13 pixels above the centre and its tip at 21, well beyond the
    // 20 pixel rect. The pixel checked on it shows that drawing is not cut to the rect.
    sg->SetPixelsPerUnit(10);  // origin at the screen centre; body at screen (32, 42) = pixel (32, 22)
    Frames(1);
    EXPECT_TRUE(PixelIs(31, 23, {255, 0, 0, 255}));
    EXPECT_TRUE(PixelIs(31, 16, {0, 204, 0, 255}));
    EXPECT_TRUE(PixelIs(34, 13, {0, 0, 255, 255}));  // the arm bar runs up from pixel (34, 19)
    sg->SetColor({0, 1, 1, 1});
    Frames(1);
    EXPECT_TRUE(PixelIs(31, 23, {0, 0, 0, 255}));
    // Nothing above sets this, so it is the default: a skeleton graphic does not catch pointer
    // hits unless asked to.
    EXPECT_FALSE(sg->raycastTarget());
}

}  // namespace
