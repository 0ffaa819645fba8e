// The peer comparison workloads (components, tweens, both, triggers): median and 95th percentile frame times.
// Usage: PeerWorkloads [components|tweens|both|triggers]... (all four when none is named).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"

namespace {

using namespace engine;

constexpr float kWidth = 1080, kHeight = 1920;
// At 1/60 s a frame the warm-up lasts one second, which outlasts the longest tween delay
// (1999/2000 s), so every tween is moving once measuring starts.
constexpr int kWarmFrames = 60, kMeasuredFrames = 600;

// One generator feeds every workload. Run reseeds it each time, so a workload gets the same layout
// whichever others ran before it.
std::mt19937& Rng() {
    static std::mt19937 rng(20261226);
    return rng;
}
float Uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(Rng());
}

// std::fmod keeps the sign of v, so a negative remainder is lifted by m: -5 with m = 1080 gives
// -5, then 1075.
float PositiveMod(float v, float m) {
    float r = std::fmod(v, m);
    return r < 0 ? r + m : r;
}

// components: moves its object by velocity × deltaTime, wrapped into the screen.
class Mover : public Behaviour {
  public:
    Vector2 velocity;
    void Update() override {
        Transform* t = transform();
        Vector3 p = t->localPosition();
        const float dt = Time::deltaTime();
        t->SetLocalPosition(
            {PositiveMod(p.x + velocity.x * dt, kWidth), PositiveMod(p.y + velocity.y * dt, kHeight), 0});
    }
};

void BuildComponents() {
    for (int i = 0; i < 10000; ++i) {
        auto* go = GameObject::Create("mover");
        // Braced lists are evaluated left to right, so x is drawn before y and the seed fixes the
        // layout. Reordering any draw changes everything built after it.
        go->transform()->SetLocalPosition({Uniform(0, kWidth), Uniform(0, kHeight), 0});
        go->AddComponent<Mover>()->velocity = {Uniform(-200, 200), Uniform(-200, 200)};
    }
}

void BuildTweens() {
    for (int i = 0; i < 2000; ++i) {
        auto* go = GameObject::Create("tweened");
        const Vector3 a{Uniform(0, kWidth), Uniform(0, kHeight), 0};
        const Vector3 b{Uniform(0, kWidth), Uniform(0, kHeight), 0};
        go->transform()->SetPosition(a);
        MoveTo(go->transform(), b, 1.f)
            .SetEase(Ease::OutQuad)
            .SetLoops(-1, LoopType::Yoyo)
            .SetDelay(static_cast<float>(i) / 2000.f);  // phases staggered over the first second
    }
}

// ---- triggers ----

constexpr int kEnemyLayer = 1, kProjectileLayer = 2, kRadarLayer = 3;
constexpr float kEnemyRadius = 12.8f, kRadarRadius = 200, kProjectileRadius = 4;

// Unrolls the screen's border into one length of 6,000 and walks along it edge by edge, so every
// border point is equally likely. For d = 1500, taking off the first edge's 1080 leaves 420, which
// gives {1080, 420}.
Vector2 RandomEdgePoint() {
    const float perimeter = 2 * (kWidth + kHeight);
    float d = Uniform(0, perimeter);
    if (d < kWidth) return {d, 0};
    d -= kWidth;
    if (d < kHeight) return {kWidth, d};
    d -= kHeight;
    if (d < kWidth) return {kWidth - d, kHeight};
    return {0, kHeight - (d - kWidth)};
}

class Walker : public Behaviour {
  public:
    float speed = 0;
    void Update() override {
        Transform* t = transform();
        const Vector3 p = t->localPosition();
        const Vector2 to = Vector2{kWidth / 2, kHeight / 2} - Vector2{p.x, p.y};
        const float step = speed * Time::deltaTime();
        const float left = to.magnitude();
        // Also catches a walker standing exactly on the centre, where left is 0 and the division
        // below would fail.
        if (left <= step) {  // arrived: a new walk from the edge
            const Vector2 e = RandomEdgePoint();
            t->SetLocalPosition({e.x, e.y, 0});
            // The jump to the edge is a teleport, not a stretch of the walk, so the sweep is reset
            // along with the position.
            GetComponent<Collider2D>()->ResetSweep();
            return;
        }
        const Vector2 n = to / left * step;
        t->SetLocalPosition({p.x + n.x, p.y + n.y, 0});
    }
};

// Keeps its count of enemies from enter and exit callbacks alone. One lost or doubled callback
// leaves the count wrong from then on, which CheckRadars shows at the end.
class Radar : public Behaviour {
  public:
    int inside = 0;
    long long readings = 0;
    void OnTriggerEnter2D(Collider2D* other) override {
        // The comparison adds 1 for an enemy and 0 for anything else; the exit callback must use
        // the same test or the count drifts.
        inside += other->gameObject()->layer() == kEnemyLayer;
    }
    void OnTriggerExit2D(Collider2D* other) override {
        inside -= other->gameObject()->layer() == kEnemyLayer;
    }
    void Update() override { readings += inside; }
    void FixedUpdate() override { ++steps; }
    // Shared by all radars: Measure zeroes it after the warm-up, and Run divides it by the number
    // of radars.
    static inline int steps = 0;  // fixed steps seen by radar behaviours, over all radars
};

class Projectile : public Behaviour {
  public:
    Vector2 velocity;
    int touched = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++touched; }
    void Update() override {
        Transform* t = transform();
        const Vector3 p = t->localPosition();
        const float dt = Time::deltaTime();
        // The fastest shots cover 1500 / 60 = 25 units a frame, about three times their own
        // diameter of 8, so positions in successive frames do not overlap.
        Vector2 n{p.x + velocity.x * dt, p.y + velocity.y * dt};
        if (n.x < 0 || n.x > kWidth || n.y < 0 || n.y > kHeight) {  // left the screen: again from the centre
            n = {kWidth / 2, kHeight / 2};
            GetComponent<Collider2D>()->ResetSweep();
        }
        t->SetLocalPosition({n.x, n.y, 0});
    }
};

// Plain pointers to components of the current scene. They are good only until Run resets the
// engine, so CheckRadars must come before that reset.
std::vector<Radar*> g_radars;
std::vector<Projectile*> g_projectiles;

GameObject* TriggerCircle(const char* name, Vector2 at, float radius, int layer) {
    auto* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(true);
    return go;
}

void BuildTriggers() {
    // The world is measured in pixels: 100 to Box2D's meter keeps its margins at their intended size.
    Physics2D::SetLengthUnitsPerMeter(100);
    // Only enemy-radar and enemy-projectile pairs are tested.
    Physics2D::SetLayerCollisionMask(kEnemyLayer, (1u << kProjectileLayer) | (1u << kRadarLayer));
    // Each allowed pair is set from both sides. Projectiles leave out their own layer: all 150
    // start on the same point and would otherwise make 11,175 pairs among themselves.
    Physics2D::SetLayerCollisionMask(kProjectileLayer, 1u << kEnemyLayer);
    Physics2D::SetLayerCollisionMask(kRadarLayer, 1u << kEnemyLayer);
    for (int i = 0; i < 32; ++i)
        if (i != kEnemyLayer && i != kProjectileLayer && i != kRadarLayer)
            Physics2D::SetLayerCollisionMask(i, 0);
    // One physics step a frame.
    Time::SetFixedDeltaTime(1.f / 60.f);
    // Drops pointers left by an earlier triggers run, whose objects went with the engine reset.
    g_radars.clear();
    g_projectiles.clear();
    const Vector2 radarAt[5] = {{270, 480}, {810, 480}, {540, 960}, {270, 1440}, {810, 1440}};
    for (Vector2 at : radarAt)
        g_radars.push_back(TriggerCircle("radar", at, kRadarRadius, kRadarLayer)->AddComponent<Radar>());
    for (int i = 0; i < 300; ++i) {
        // Spread along their walks, so arrivals do not come in waves.
        const Vector2 e = RandomEdgePoint(), c{kWidth / 2, kHeight / 2};
        const Vector2 at = Vector2::Lerp(e, c, Uniform(0, 1));
        TriggerCircle("enemy", at, kEnemyRadius, kEnemyLayer)->AddComponent<Walker>()->speed =
            Uniform(40, 160);
    }
    for (int i = 0; i < 150; ++i) {
        auto* p = TriggerCircle("projectile", {kWidth / 2, kHeight / 2}, kProjectileRadius, kProjectileLayer)
                      ->AddComponent<Projectile>();
        const float angle = Uniform(0, 2 * Mathf::PI), speed = Uniform(900, 1500);
        p->velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        g_projectiles.push_back(p);
    }
}

// The callback-kept counts against an overlap query of each radar; false on any difference.
bool CheckRadars() {
    // Gathers the result over all radars instead of stopping at the first difference, so each one
    // is printed.
    bool ok = true;
    long long touches = 0;
    for (Projectile* p : g_projectiles) touches += p->touched;
    for (size_t i = 0; i < g_radars.size(); ++i) {
        Radar* r = g_radars[i];
        const Vector3 at = r->transform()->position();
        // Uses the radar's own centre, radius and the enemy layer, so the query asks the same
        // question the callbacks answered.
        const auto found = Physics2D::OverlapCircleAll({at.x, at.y}, kRadarRadius, 1u << kEnemyLayer);
        const bool same = static_cast<int>(found.size()) == r->inside;
        ok &= same;
        std::printf("  radar %zu: %d inside by callbacks, %zu by query%s\n", i, r->inside, found.size(),
                    same ? "" : "  MISMATCH");
    }
    std::printf("  projectiles touched enemies %lld times\n", touches);
    return ok;
}

struct Figures {
    // All in milliseconds.
    double median, p95, cpuMedian;
};

double ThreadCpuMs() {
    timespec ts{};
    // Counts only the calling thread's time on a processor: waiting is left out, and so is work
    // done on other threads.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

Figures Measure() {
    for (int i = 0; i < kWarmFrames; ++i) Engine::RunFrame();
    // Zeroed between warm-up and measuring, so Run can expect exactly one step per radar and
    // measured frame.
    Radar::steps = 0;
    std::vector<double> ms, cpu;
    ms.reserve(kMeasuredFrames);
    cpu.reserve(kMeasuredFrames);
    for (int i = 0; i < kMeasuredFrames; ++i) {
        // The CPU readings enclose the wall clock readings, so the wall time covers the frame
        // alone.
        const double c0 = ThreadCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        Engine::RunFrame();
        const auto t1 = std::chrono::steady_clock::now();
        cpu.push_back(ThreadCpuMs() - c0);
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    // With 600 sorted samples the median is index 300, the upper of the two middle ones, and the
    // 95th percentile is ceil(570) - 1 = 569, the 570th smallest. Wall and CPU times are sorted
    // apart, so the two medians may come from different frames.
    return {ms[ms.size() / 2], ms[static_cast<size_t>(std::ceil(0.95 * static_cast<double>(ms.size()))) - 1],
            cpu[cpu.size() / 2]};
}

bool Run(const std::string& name) {
    Time::UseSimulatedClock(1.f / 60.f);
    Engine::ResetForTests();
    // Must come before the build, which draws all its positions and speeds from this generator.
    Rng().seed(20261226);
    if (name == "components") {
        BuildComponents();
    } else if (name == "tweens") {
        BuildTweens();
    } else if (name == "both") {
        BuildComponents();
        BuildTweens();
    } else if (name == "triggers") {
        BuildTriggers();
    } else {
        std::fprintf(stderr, "Unknown workload '%s': use components, tweens, both or triggers.\n",
                     name.c_str());
        return false;
    }
    const Figures f = Measure();
    // The thread's own CPU time is printed too: on a loaded machine it shows the frame without preemption.
    std::printf("%-10s median %.3f ms  p95 %.3f ms  (cpu median %.3f ms)\n", name.c_str(), f.median, f.p95,
                f.cpuMedian);
    bool ok = true;
    if (name == "triggers") {
        // One physics step a frame: every radar saw one fixed step in each measured frame.
        const int frames = kMeasuredFrames;
        const int radars = static_cast<int>(g_radars.size());
        std::printf("  fixed steps: %d for %d frames\n", Radar::steps / radars, frames);
        // CheckRadars stands first so that its lines are printed even when the step count is off.
        // With 5 radars the expected total is 600 * 5 = 3000.
        ok = CheckRadars() && Radar::steps == frames * radars;
    }
    Engine::ResetForTests();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) names.emplace_back(argv[i]);
    if (names.empty()) names = {"components", "tweens", "both", "triggers"};
    bool ok = true;
    // Unlike &&, &= still calls Run after a failure, so a misspelt name or a failed check does not
    // stop the remaining workloads; it only turns the exit code to 1.
    for (auto& n : names) ok &= Run(n);
    return ok ? 0 : 1;
}
