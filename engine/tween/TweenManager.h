// TweenManager: owns every tween and sequence and advances them in the tween step of the frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {

inline constexpr uint32_t kNoTween = 0xffffffffu;

// Up to four numeric lanes of a tweened value (x y z w; r g b a; a float or an int in lane 0).
using Lanes = std::array<double, 4>;

// Reads and writes a value through caller-given functions (float, int, vectors, colour).
struct Accessor {
    virtual ~Accessor() = default;
    virtual void Get(Lanes& out) = 0;
    virtual void Set(const Lanes& v) = 0;
};

// What a tweener writes to.
enum class Channel : uint8_t { Accessor, Position, LocalPosition, Euler, LocalEuler, LocalScale, Text };
// How the value follows the eased time.
enum class PathType : uint8_t { Linear, Waypoints, Jump, Text };
enum class UpdateMode : uint8_t { Update, Goto, Silent };

struct TextData {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
    std::string start, end, buffer;
    bool richText = true;
};

struct SeqItem {
    double start = 0, end = 0;
    uint32_t child = kNoTween;  // kNoTween: a callback
    TweenCallback callback;
};

// The fields read by every frame's step of a running tweener fill the first three cache lines, so a
// step over thousands of tweens touches only those of each.
struct alignas(64) TweenCore {
    uint32_t generation = 1;
    bool alive = false;
    bool isSequence = false;
    // State.
    bool playing = true, startupDone = false, playedOnce = false, delayComplete = true, complete = false;
    bool nested = false;
    bool freed = false;  // slot released; its stale list entries are dropped
    bool independent = false, relative = false;
    bool hasTarget = false, hasSubject = false;
    bool rotation = false;  // Euler channel: Fast mode writes the exact end angles at the end
    bool intRounding = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    // Tweener.
    Channel channel = Channel::Accessor;
    PathType path = PathType::Linear;
    uint8_t axisMask = 0xf;
    RotateMode rotateMode = RotateMode::Fast;
    int loops = 1;
    int completedLoops = 0;
    float overshoot = kDefaultOvershoot, period = 0;
    double duration = 0, position = 0;
    RefBase target;   // target operations; liveness
    RefBase subject;  // the transform written to; liveness
    Lanes start{}, change{};
    TweenCallback onUpdate;
    double delay = 0, elapsedDelay = 0;
    uint32_t parent = kNoTween;
    TweenCallback onStepComplete, onComplete;

    // Settings and values read at start-up or rarely.
    Lanes end{};
    bool hasId = false;
    std::string id;
    uint64_t idObject = 0;
    TweenCallback onStart, onKill;
    std::unique_ptr<Accessor> accessor;
    std::vector<Vector3> waypoints;  // offsets from the start value; the last is zero
    std::vector<double> segments;    // seconds of each waypoint segment
    float jumpPower = 0;
    int numJumps = 1;
    std::unique_ptr<TextData> text;

    // Sequence.
    std::vector<SeqItem> items;
    double lastInsert = 0;
};

}  // namespace detail

// The one owner of tweens. Tweens made at any point start at the next tween step (step 7 of the
// frame); tweens made during that step start in the next frame. Tweens run in creation order, so
// several tweens on one property all write it, the latest created last. Nothing is allocated per
// frame once the tweens exist. Everything is main-thread only.
class TweenManager {
  public:
    static TweenManager& Instance();

    detail::TweenKey Create(bool sequence);
    detail::TweenCore* Resolve(detail::TweenKey k);
    detail::TweenCore* At(uint32_t index) { return cores_[index].get(); }

    // The tween step (registered as the engine's Tweens hook on first use).
    void Step();

    void Kill(detail::TweenCore* c, bool callbacks);
    void Complete(detail::TweenCore* c);
    void Rewind(detail::TweenCore* c, bool includeDelay);
    // Forces the start values to be read now (From tweens).
    bool Startup(detail::TweenCore* c);
    void WriteValue(detail::TweenCore* c, const detail::Lanes& v);

    // Sequence building; false (with an error line) when refused.
    bool Insert(detail::TweenCore* seq, uint32_t seqIndex, double at, detail::TweenKey child, bool join);
    bool InsertCallback(detail::TweenCore* seq, double at, TweenCallback cb, bool append);
    bool AddInterval(detail::TweenCore* seq, double seconds, bool prepend);

    // Root tweens matching an id or target (instance id); nested tweens are reached through their
    // sequence. Each returns how many tweens it acted on.
    enum class Op { Kill, KillComplete, Complete, Rewind, RewindNoDelay, Pause, Play, Count, CountPlaying };
    int ForId(std::string_view id, Op op);
    int ForObject(uint64_t instanceId, Op op);
    int ForAll(Op op);
    // How many tween slots name an object as id or target, kept so that the lookup of an object with
    // no tweens (the common case) skips the walk; `delta` is +1 or -1, id 0 is ignored.
    void NoteObject(uint64_t instanceId, int delta);

    std::mt19937& Rng() { return rng_; }

    // Kills everything without callbacks (engine reset).
    void Clear();

  private:
    TweenManager();
    template <class Match>
    int Filtered(Match match, Op op);
    void Act(detail::TweenCore* c, Op op);
    void Advance(detail::TweenCore* c, double dt);
    // The frame step of a plain running tweener; false (nothing done) when it needs Advance.
    bool StepRunning(detail::TweenCore* c, double dt);
    void Goto(detail::TweenCore* c, double toPos, int toLoops, detail::UpdateMode mode);
    void GotoNested(detail::TweenCore* c, double pos, bool forward, detail::UpdateMode mode);
    void ApplyTweener(detail::TweenCore* c, bool inverse);
    void ApplySequence(detail::TweenCore* c, double prevPos, int prevLoops, int newSteps, bool inverse,
                       detail::UpdateMode mode);
    bool Cycle(detail::TweenCore* c, double from, double to, detail::UpdateMode mode, bool inversePass);
    bool ReadValue(detail::TweenCore* c, detail::Lanes& out);
    void Fire(detail::TweenCore* c, const TweenCallback& cb);
    void Free(uint32_t index);
    void Compact();

    std::vector<std::unique_ptr<detail::TweenCore>> cores_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_, pending_;
    // A count that falls to zero keeps its entry (a pooled object is tweened again and again), until
    // the idle entries outnumber the live ones.
    std::unordered_map<uint64_t, uint32_t> objectSlots_;
    size_t idleSlots_ = 0;
    bool dirty_ = false;
    std::mt19937 rng_;
};

}  // namespace engine
