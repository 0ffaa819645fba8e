// The gallery page "demo_stores": a counted inventory and quests saved in the save store, icons by atlas
// lookup, a countdown, the version label, the word filter on a typed name and a camera screenshot.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/DemoLayout.h"
#include "app/DemoPages.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Utils/BadWordExtension.h"
#include "framework/Utils/ResourceManager/ResourceManager.h"
#include "kit/LocalPlayerData/Implements/PlayerInventory.h"
#include "kit/LocalPlayerData/Implements/QuestCenter.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "kit/Util/UI/UIAppVersion.h"
#include "kit/Util/UI/UITimeRemainCountdown.h"
#include "kit/Util/Utils/ScreenshotHandler.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

// The gallery's muted palette.
constexpr Color kBackground{0.13f, 0.14f, 0.15f, 1};
// These shades are declared separately from the ones in DemoScene.cpp, so a change here affects
// this page alone.
constexpr Color kPanel{0.22f, 0.24f, 0.25f, 1};
constexpr Color kRust{0.66f, 0.33f, 0.20f, 1};
constexpr Color kOlive{0.42f, 0.47f, 0.24f, 1};
constexpr Color kSand{0.82f, 0.72f, 0.50f, 1};
constexpr Color kTeal{0.20f, 0.45f, 0.47f, 1};
constexpr Color kInk{0.92f, 0.90f, 0.85f, 1};
constexpr Color kDim{0.55f, 0.55f, 0.52f, 1};
constexpr Color kShotBackground{0.30f, 0.38f, 0.30f, 1};

// Used as a bit position: 1u << 8 is 256. The screenshot camera's mask is that bit alone, and the
// main camera's mask is everything except it.
constexpr int kCaptureLayer = 8;  // drawn only by the screenshot camera
// Given to the inventory on the first visit and quoted in the notice when an item is refused.
constexpr int kLimit = 30;

// The id does double duty as the key in the inventory and the name of the icon in the "common"
// atlas; the name is what the player reads.
struct ItemDef {
    const char* id;
    const char* name;
};
// The position in this table is the index that the page's rows and the click handlers use. Claim
// also refers to "EquipRan" by its id, as the reward.
constexpr std::array<ItemDef, 3> kItems{
    {{"EnhanceMat", "Đá cường hóa"}, {"Energy", "Năng lượng"}, {"EquipRan", "Rương trang bị"}}};

// The id keys the quest in the saved model, the action is the word under which points are
// reported, and the target is the number of points needed to claim.
struct QuestDef {
    const char* id;
    const char* action;
    const char* title;
    int target;
};
// The actions have to be the same words that AddItem and SpendItem pass to AddQuestPoint, or the
// quest gets no points.
constexpr std::array<QuestDef, 2> kQuests{
    {{"collect", "collect", "Nhặt 10 món đồ", 10}, {"use", "use", "Dùng 5 món đồ", 5}}};

// The caption sits on a child of the button; BuildQuests relies on that when it looks up the text
// of the claim button to change it later.
engine::Button* MakeButton(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                           const std::string& text, Color c, int size = 30) {
    auto* rt = Box(parent, name, x, y, w, h);
    Solid(rt, c);
    auto* btn = rt->gameObject()->AddComponent<engine::Button>();
    Label(Fill(rt->gameObject(), "Label"), text, size, kInk);
    return btn;
}

void Section(GameObject* canvas, const std::string& title, float y) {
    Label(Box(canvas, title, 40, y, 1000, 40), title, 26, kSand, engine::TextAnchor::MiddleLeft);
}

// The page's logic: the stores are loaded from the save store when the page starts.
class DemoStoresPage : public engine::Behaviour {
  public:
    // The pointers in the row structs belong to the canvas. The builders fill them while the scene
    // is being built, and Refresh uses them without a check, so no row may be left unfilled.
    struct ItemRow {
        engine::Text* count = nullptr;
    };
    struct QuestRow {
        RectTransform* bar = nullptr;
        engine::Text* progress = nullptr;
        engine::Button* claim = nullptr;
        engine::Text* claimLabel = nullptr;
    };
    // Sized from the tables, so a new item or quest gets its slot here, and the loops that build
    // and refresh follow the same size.
    std::array<ItemRow, kItems.size()> items;
    std::array<QuestRow, kQuests.size()> quests;
    engine::Text* total = nullptr;
    engine::Text* notice = nullptr;
    engine::Text* typedName = nullptr;
    engine::Text* filtered = nullptr;
    engine::Text* accepted = nullptr;
    engine::Image* thumbnail = nullptr;
    engine::Text* shotCaption = nullptr;
    // The handler lives on the camera object and not on this page, so it is held by a reference
    // that TakeShot tests first.
    engine::Ref<Tarnel::ScreenshotHandler> shooter;

    // Loading runs as a task that nobody waits for, so the page is usable before the stores are
    // there; until then the item and claim buttons do nothing. The first screenshot does not
    // depend on the stores and is requested straight away.
    void Start() override {
        Orvik::BadWordExtension::Init(
            std::make_shared<std::vector<std::string>>(std::vector<std::string>{"ngu", "bad"}));
        Load().Forget();
        TakeShot();
    }
    // The quest centre is reached through static calls and outlives the page, so the callback and
    // the model are taken out under the key they were added with.
    void OnDestroy() override {
        Tarnel::QuestCenter::RemoveCallBack(kQuestKey, _onQuest);
        Tarnel::QuestCenter::RemoveModel(kQuestKey);
    }

    // Adds one item and reports one "collect" point, but only after the inventory has accepted the
    // item. Starting from a stock of 8 with a limit of 30, 22 additions go through and the next
    // one shows the notice.
    void AddItem(size_t i) {
        if (!_inventory) return;
        if (!_inventory->Add(kItems[i].id, 1, "Demo")) {
            notice->SetText("Kho đầy: tối đa " + std::to_string(kLimit) + " món");
            return;
        }
        // Clears a refusal left from an earlier click.
        notice->SetText("");
        Tarnel::QuestCenter::AddQuestPoint("collect", 1);
        // The counts come from the inventory, so they are redrawn here and do not depend on the
        // quest callback.
        Refresh();
    }
    // The mirror of AddItem: an item that has run out is refused with a notice and earns no "use"
    // point, so clicking at zero cannot advance the quest.
    void SpendItem(size_t i) {
        if (!_inventory) return;
        if (!_inventory->Subtract(kItems[i].id, 1, "Demo")) {
            notice->SetText(std::string("Không còn ") + kItems[i].name);
            return;
        }
        notice->SetText("");
        Tarnel::QuestCenter::AddQuestPoint("use", 1);
        Refresh();
    }
    // Works from the stored quest and not from the look of the button. For "collect" with a target
    // of 10, 9 points return at once; at 10 the milestone 10 is recorded, and a second click
    // returns because the list is no longer empty.
    void Claim(size_t q) {
        if (!_quests || !_inventory) return;
        // A reference into the shared model, so the milestone added below is part of what gets
        // saved. Load has made sure that the entry exists.
        Tarnel::QuestItem& item = _quests->DctItems[kQuests[q].id];
        if (item.Point < kQuests[q].target || !item.LstClaimedMilestones.empty()) return;
        // The claim is recorded and saved before the reward is granted.
        item.LstClaimedMilestones.push_back(kQuests[q].target);
        // In the other order, a stop between granting and saving would let the same reward be
        // claimed again on the next visit.
        Tarnel::LocalPlayerData::UpdatePlayerData(kQuestKey, *_quests, nullptr);
        if (!_inventory->Add("EquipRan", 1, "Quest")) notice->SetText("Kho đầy: phần thưởng chưa nhận được");
        Refresh();
    }
    // The acceptance check looks at the name as typed, not at the filtered text, so the two
    // results are independent of each other.
    void Type(const std::string& name) {
        typedName->SetText(name);
        filtered->SetText("Hiển thị: " + Orvik::BadWordExtension::FilterBadwords(name));
        const bool ok = Orvik::BadWordExtension::IsMatchAcceptChars(name);
        accepted->SetText(ok ? "Ký tự hợp lệ" : "Ký tự không hợp lệ");
        // The colour is set for both outcomes, because the same label is used again for the next
        // name.
        accepted->SetColor(ok ? kOlive : kRust);
    }
    // Called once from Start and then by the button. The result arrives through the callback, so
    // the thumbnail keeps its old content until a picture is delivered.
    void TakeShot() {
        if (!shooter) return;
        if (engine::Renderer::IsNull()) {
            // A run that draws nothing has no pixels to capture.
            shotCaption->SetText("Lần chạy này không vẽ hình: không có ảnh để chụp");
            return;
        }
        // Assigned before the request, so it is in place whenever the picture arrives. The page is
        // held by a reference and tested, since it may be gone by then.
        shooter->Callback = [self = engine::Ref<DemoStoresPage>(this)](std::shared_ptr<engine::Texture> tex) {
            if (!self || !tex) return;
            self->thumbnail->SetSprite(engine::Sprite::Create("screenshot", tex));
            // The picture box starts with the panel colour as its tint; white lets the screenshot
            // show in its own colours.
            self->thumbnail->SetColor(Color::white());
            self->shotCaption->SetText("Đã lưu: " + self->shooter->_fileSave);
        };
        // The same size as the picture box in BuildScreenshot, so the shot fills it without
        // scaling.
        shooter->TakeScreenshot(360, 240);
    }

  private:
    // One key serves the saved data, the model in the quest centre and the callback, so loading,
    // saving and removal have to use this same constant.
    static constexpr const char* kQuestKey = "DemoQuests";

    // Reads both stores, fills in what is missing and then publishes them to the rest of the page.
    // Up to the check after the second wait it works with local variables, so a page destroyed
    // meanwhile is not touched.
    engine::Task<void> Load() {
        // Taken before the first wait, while the page certainly exists.
        engine::Ref<DemoStoresPage> self(this);
        auto inventory = std::make_unique<Tarnel::PlayerInventory<int32_t>>("DemoInventory");
        std::map<std::string, Tarnel::InventoryItem<int32_t>> deposit;
        co_await inventory->Load(deposit);
        std::string questKey = kQuestKey;
        std::unique_ptr<Tarnel::QuestModel> quests =
            co_await Tarnel::LocalPlayerData::GetPlayerData<Tarnel::QuestModel>(questKey);
        // Either wait may last longer than the page, so nothing of the page may be used before
        // this test.
        if (!self) co_return;
        // Kept in a variable because SetNew clears the mark before the last use, where the
        // starting stock is counted.
        const bool firstVisit = inventory->GetLocalModel()->IsNew;
        if (firstVisit) {
            // A small stock to start from.
            inventory->SetLimit(kLimit);
            // 5 + 3 gives a stock of 8, the number reported as "collect" points below; the two
            // have to be changed together.
            inventory->Add("EnhanceMat", 5, "");
            inventory->Add("Energy", 3, "");
            // Without this the next visit would be taken for the first one and hand out the stock
            // again.
            inventory->SetNew(false);
        }
        // Both stores are set together with no wait between them, so a click finds either neither
        // or both.
        _inventory = std::move(inventory);
        // Shared, because the quest centre is handed the same model: points reported there are
        // then what Refresh and Claim read here.
        _quests = std::shared_ptr<Tarnel::QuestModel>(std::move(quests));
        for (const QuestDef& q : kQuests) {
            // A quest that was saved keeps its points and its claim; an entry is made just for one
            // that the save does not have yet, such as a quest newly added to the table.
            if (_quests->DctItems.contains(q.id)) continue;
            Tarnel::QuestItem item;
            item.Id = q.id;
            item.Action = q.action;
            _quests->DctItems.insert_or_assign(q.id, item);
        }
        // The model is registered before the starting points are reported, or they would have no
        // quest to go to.
        Tarnel::QuestCenter::AddModel(kQuestKey, _quests);
        // The handler is kept in a field because OnDestroy has to pass the same object to remove
        // it. It tests its reference to the page before refreshing.
        _onQuest = Tarnel::OnQuestPointChange([self](const std::string&, int32_t) {
            if (self) self->Refresh();
        });
        Tarnel::QuestCenter::AddCallBack(kQuestKey, _onQuest);
        // The starting stock counts as collected.
        if (firstVisit) Tarnel::QuestCenter::AddQuestPoint("collect", 8);
        // Needed on later visits too, when no starting points are reported and the saved values
        // still have to be shown.
        Refresh();
    }

    // Redraws the counts, the total and the quest rows from the stores, so callers change the
    // stores and then call this instead of editing labels themselves. It returns while either
    // store is still unloaded.
    void Refresh() {
        if (!_inventory || !_quests) return;
        for (size_t i = 0; i < kItems.size(); ++i)
            items[i].count->SetText(std::to_string(_inventory->GetCount(kItems[i].id)));
        total->SetText("Tổng: " + std::to_string(_inventory->GetTotal()) + " / " +
                       std::to_string(_inventory->GetLimit()));
        for (size_t q = 0; q < kQuests.size(); ++q) {
            const Tarnel::QuestItem& item = _quests->DctItems[kQuests[q].id];
            // Points go on counting past the target, so they are capped for display: 12 of 10
            // shows as 10 / 10 with a full bar.
            const int shown = std::min(item.Point, kQuests[q].target);
            // 560 is the width of the track. The float factor comes first, so the division is not
            // done in whole numbers: 8 of 10 gives 448.
            quests[q].bar->SetSizeDelta({560.f * shown / kQuests[q].target, 24});
            quests[q].progress->SetText(std::to_string(shown) + " / " + std::to_string(kQuests[q].target));
            const bool claimed = !item.LstClaimedMilestones.empty();
            // The same condition that Claim checks, so the button is enabled exactly when a claim
            // would be accepted.
            const bool ready = !claimed && item.Point >= kQuests[q].target;
            quests[q].claim->SetInteractable(ready);
            // The image on the button object is its background: olive when a claim is waiting, the
            // panel shade both before the target and after the claim. The caption tells those two
            // apart.
            quests[q].claim->GetComponent<engine::Image>()->SetColor(ready ? kOlive : kPanel);
            quests[q].claimLabel->SetText(claimed ? "Đã nhận" : "Nhận");
            quests[q].claimLabel->SetColor(ready ? kInk : kDim);
        }
    }

    // A null pointer here or in the quest model means that loading has not finished, which is what
    // the methods above test.
    std::unique_ptr<Tarnel::PlayerInventory<int32_t>> _inventory;
    std::shared_ptr<Tarnel::QuestModel> _quests;
    Tarnel::OnQuestPointChange _onQuest;
};

// Makes a row for each item and stores its count label in the page, so the icons have to be set up
// before this runs.
void BuildInventory(GameObject* canvas, DemoStoresPage* page, Orvik::Utils::ResourceManager* icons) {
    Section(canvas, "Counted inventory (saved)", 130);
    for (size_t i = 0; i < kItems.size(); ++i) {
        // Rows are 100 high at steps of 120: they start at 180, 300 and 420, and the last ends at
        // 520, just above the total line.
        const float y = 180 + i * 120.f;
        auto* row = Box(canvas, std::string("Item") + kItems[i].id, 40, y, 1000, 100);
        Solid(row, kPanel);
        auto* icon = Solid(Box(row->gameObject(), "Icon", 10, 10, 80, 80), Color::white());
        icon->SetSprite(icons->GetSpriteByName("common", kItems[i].id));
        icon->SetPreserveAspect(true);
        icon->SetRaycastTarget(false);
        Label(Box(row->gameObject(), "Name", 110, 0, 420, 100), kItems[i].name, 32, kInk,
              engine::TextAnchor::MiddleLeft);
        // The dash stands in for the count until the store has loaded and Refresh writes the
        // number.
        page->items[i].count = Label(Box(row->gameObject(), "Count", 530, 0, 150, 100), "–", 40, kSand);
        // The handlers take a reference they can test and a copy of the index, because they run
        // long after this loop has ended.
        engine::Ref<DemoStoresPage> ref(page);
        MakeButton(row->gameObject(), "Add", 700, 15, 130, 70, "+1", kTeal, 34)
            ->onClick()
            .Subscribe([ref, i] {
                if (ref) ref->AddItem(i);
            });
        MakeButton(row->gameObject(), "Spend", 850, 15, 130, 70, "−1", kRust, 34)
            ->onClick()
            .Subscribe([ref, i] {
                if (ref) ref->SpendItem(i);
            });
    }
    page->total = Label(Box(canvas, "Total", 40, 540, 480, 50), "", 30, kInk, engine::TextAnchor::MiddleLeft);
    page->notice =
        Label(Box(canvas, "Notice", 520, 540, 520, 50), "", 28, kRust, engine::TextAnchor::MiddleRight);
}

// The bar, the progress text and the claim button start in their empty state; Refresh gives them
// their real values once the stores are loaded.
void BuildQuests(GameObject* canvas, DemoStoresPage* page) {
    Section(canvas, "Quests", 610);
    for (size_t q = 0; q < kQuests.size(); ++q) {
        const float y = 660 + q * 130.f;
        auto* row = Box(canvas, std::string("Quest") + kQuests[q].id, 40, y, 1000, 110);
        Solid(row, kPanel);
        Label(Box(row->gameObject(), "Title", 20, 8, 560, 50), kQuests[q].title, 30, kInk,
              engine::TextAnchor::MiddleLeft);
        auto* track = Box(row->gameObject(), "Track", 20, 66, 560, 24);
        Solid(track, kBackground)->SetRaycastTarget(false);
        // Starts with no width. Refresh changes the width alone, so the height of 24 is repeated
        // there.
        auto* bar = Box(track->gameObject(), "Bar", 0, 0, 0, 24);
        Solid(bar, kSand)->SetRaycastTarget(false);
        page->quests[q].bar = bar;
        page->quests[q].progress = Label(Box(row->gameObject(), "Progress", 600, 0, 160, 110), "", 30, kSand);
        auto* claim = MakeButton(row->gameObject(), "Claim", 790, 20, 190, 70, "Nhận", kPanel);
        // Off until Refresh has seen a quest that can be claimed.
        claim->SetInteractable(false);
        page->quests[q].claim = claim;
        // The button has a single text below it, the caption MakeButton added; it is kept because
        // the wording and colour change with the state.
        page->quests[q].claimLabel = claim->GetComponentInChildren<engine::Text>();
        engine::Ref<DemoStoresPage> ref(page);
        claim->onClick().Subscribe([ref, q] {
            if (ref) ref->Claim(q);
        });
    }
}

void BuildCountdownAndVersion(GameObject* canvas) {
    Section(canvas, "Countdown and version label", 950);
    auto* box = Box(canvas, "CountdownBox", 40, 1000, 640, 110);
    Solid(box, kPanel);
    Label(Box(box->gameObject(), "Caption", 20, 0, 300, 110), "Đến bình minh", 30, kInk,
          engine::TextAnchor::MiddleLeft);
    auto* time = Label(Box(box->gameObject(), "Time", 320, 0, 300, 110), "", 44, kSand,
                       engine::TextAnchor::MiddleRight);
    auto* countdown = box->gameObject()->AddComponent<Tarnel::UITimeRemainCountdown>();
    // The label is assigned before Setup, so the countdown has somewhere to write from the start.
    countdown->_txtTime = time;
    // The time is in seconds: 7200 + 300 + 9 = 7509, which is 2 h 5 min 9 s. The text is for when
    // the time has run out.
    countdown->Setup(2 * 3600 + 5 * 60 + 9, "Trời đã sáng", nullptr);

    auto* versionBox = Box(canvas, "VersionBox", 720, 1000, 320, 110);
    Solid(versionBox, kPanel);
    auto* version = versionBox->gameObject()->AddComponent<Tarnel::UIAppVersion>();
    // Created empty, since the component is what supplies the version text.
    version->_txt = Label(Fill(versionBox->gameObject(), "Version"), "", 30, kDim);
}

void BuildNameFilter(GameObject* canvas, DemoStoresPage* page) {
    Section(canvas, "Word filter on a typed name", 1150);
    auto* field = Box(canvas, "NameField", 40, 1200, 1000, 90);
    Solid(field, kBackground);
    // A thin line along the lower edge of the 90-high field, from 86 to 90; the typed text is 86
    // high so that it stays above it.
    Solid(Box(field->gameObject(), "Frame", 0, 86, 1000, 4), kSand)->SetRaycastTarget(false);
    page->typedName = Label(Box(field->gameObject(), "Typed", 20, 0, 960, 86), "", 36, kInk,
                            engine::TextAnchor::MiddleLeft);
    // Buttons with fixed names stand in for typing. Two samples carry words from the page's list,
    // one followed by a dot and the other in capitals split by hyphens; the last one has a # for
    // the character check.
    const std::array<const char*, 4> names{"Minh Anh", "ngu.ngốc", "B-A-D boy", "Tên#1"};
    engine::Ref<DemoStoresPage> ref(page);
    for (size_t i = 0; i < names.size(); ++i) {
        std::string name = names[i];
        // Four buttons of 235 at steps of 255 run from 40 to 1040, the same edges as the field
        // above.
        MakeButton(canvas, "Name" + std::to_string(i), 40 + i * 255.f, 1310, 235, 70, name, kTeal, 28)
            ->onClick()
            .Subscribe([ref, name] {
                if (ref) ref->Type(name);
            });
    }
    page->filtered =
        Label(Box(canvas, "Filtered", 40, 1390, 640, 60), "", 30, kInk, engine::TextAnchor::MiddleLeft);
    page->accepted =
        Label(Box(canvas, "Accepted", 680, 1390, 360, 60), "", 28, kOlive, engine::TextAnchor::MiddleRight);
}

// Sets up a second camera with figures of its own and the controls that show its picture. A layer,
// and not distance alone, keeps the two views apart.
void BuildScreenshot(GameObject* canvas, DemoStoresPage* page) {
    Section(canvas, "Camera screenshot", 1470);
    // A small camp drawn only by the screenshot camera.
    auto* camGo = GameObject::Create("ScreenshotCamera");
    // The figures are placed around the same x of 100, and the camera stands back on z to look at
    // them.
    camGo->transform()->SetPosition({100, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(1.2f);
    cam->SetBackgroundColor(kShotBackground);
    cam->SetCullingMask(1u << kCaptureLayer);
    cam->SetEnabled(false);  // never drawn to the screen
    const std::array<std::pair<const char*, float>, 3> figures{
        {{"shelter", -1.1f}, {"survivor", 0.2f}, {"zombie", 1.2f}}};
    for (const auto& [name, x] : figures) {
        auto* go = GameObject::Create(name);
        go->SetLayer(kCaptureLayer);
        // The x values in the table are offsets from the camera: -1.1 puts the shelter at 98.9 and
        // 1.2 puts the zombie at 101.2.
        go->transform()->SetPosition({100 + x, -0.2f, 0});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        // A picture that fails to load leaves its figure empty instead of stopping the page.
        // Otherwise a new sprite is made over the same texture with height / 1.4 pixels per unit,
        // so figures of different pixel sizes come out 1.4 units high: 280 pixels give 200 per
        // unit. The loaded sprite itself is not altered.
        auto sprite = engine::Assets::LoadSprite(name);
        if (sprite)
            sr->SetSprite(std::make_shared<engine::Sprite>(sprite->name(), sprite->texture(), sprite->rect(),
                                                           sprite->pivot(), sprite->rect().height / 1.4f));
    }
    auto* shooter = camGo->AddComponent<Tarnel::ScreenshotHandler>();
    // The handler needs its camera and file name before the page's Start asks for the first shot.
    shooter->_cam = cam;
    shooter->_fileSave = "stores-screenshot.png";
    page->shooter = shooter;

    // The frame is 372 by 252: the 360 by 240 picture with a border of 6 on each side.
    auto* frame = Box(canvas, "Thumbnail", 40, 1520, 372, 252);
    Solid(frame, kSand);
    page->thumbnail = Solid(Box(frame->gameObject(), "Picture", 6, 6, 360, 240), kPanel);
    page->thumbnail->SetRaycastTarget(false);
    engine::Ref<DemoStoresPage> ref(page);
    MakeButton(canvas, "Shoot", 450, 1520, 300, 80, "Chụp ảnh", kRust)->onClick().Subscribe([ref] {
        if (ref) ref->TakeShot();
    });
    page->shotCaption =
        Label(Box(canvas, "ShotCaption", 450, 1620, 590, 60), "", 26, kDim, engine::TextAnchor::MiddleLeft);
}

}  // namespace

void RegisterDemoStores() {
    engine::SceneManager::Register("demo_stores", [](engine::Scene&) {
        auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->SetBackgroundColor(kBackground);
        // Inverts the single capture bit, so this camera draws the other layers and leaves the
        // small camp out.
        cam->SetCullingMask(~(1u << kCaptureLayer));
        cam->gameObject()->SetTag("MainCamera");
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        // The framework's picture lookup over the game's common atlas.
        auto* icons = GameObject::Create("Resources")->AddComponent<Orvik::Utils::ResourceManager>();
        icons->AtlasDatabase = std::make_shared<Orvik::Utils::AtlasDatabase>();
        // The name "common" is the one BuildInventory asks for, so the lookup is filled before the
        // rows are built.
        icons->AtlasDatabase->database.push_back({"common", engine::Assets::LoadAtlas("art/common")});

        auto* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        Solid(Fill(canvas, "Background"), kBackground)->SetRaycastTarget(false);
        Label(Box(canvas, "Title", 40, 30, 1000, 80), "<b>Vantor</b> stores and quests", 48, kInk);

        // The page is added before the builders run, because they store their labels and buttons
        // in it. Its Start comes after them, when those fields are set.
        auto* page = canvas->AddComponent<DemoStoresPage>();
        BuildInventory(canvas, page, icons);
        BuildQuests(canvas, page);
        BuildCountdownAndVersion(canvas);
        BuildNameFilter(canvas, page);
        BuildScreenshot(canvas, page);
        // The page's word list (the system ships none).
        Orvik::BadWordExtension::Init(
            std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"ngu", "bad"}));
        // Runs while the scene is still being built, so it needs the word list set just above and
        // not the one from Start. It gives the filter labels a first example to show.
        page->Type("ngu.ngốc");
    });
}

}  // namespace app
