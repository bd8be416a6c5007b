// Scene objects and components: tree, activation steps, lookup, cloning, destruction and the
// null test, scene changes.
#include "platform/engine/SceneObject.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"

namespace vantrel::engine::testing {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

using SceneObjectTest = EngineTest;

// Recorder notes each step in the trace as its name and the step, with "c" as the default name.
// Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first frame
// and comes just before the first Update.
TEST_F(SceneObjectTest, StepsFollowTheLifeOfAComponent) {
    Trace& t = trace;
    auto o = SceneObject::Create("o");
    o->AddComponent<Recorder>(&t);
    EXPECT_THAT(t, ElementsAre("c:Awake", "c:OnEnable"));
    Frames(2);
    o->SetActive(false);
    // Switching the object back on brings OnEnable again but no second Awake or Start. Destroy
    // then gives OnDisable before OnDestroy, because the component was enabled at that moment.
    o->SetActive(true);
    o->Destroy();
    EXPECT_THAT(t, ElementsAre("c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:Update",
                               "c:OnDisable", "c:OnEnable", "c:OnDisable", "c:OnDestroy"));
}

TEST_F(SceneObjectTest, InactiveParentHoldsBackAwakeAndStart) {
    Trace& t = trace;
    auto parent = SceneObject::Create("parent");
    // The parent has to be inactive before the component is added, or Awake would run at once
    // inside AddComponent.
    parent->SetActive(false);
    auto child = SceneObject::Create("child", parent.get());
    child->AddComponent<Recorder>(&t);
    Frames(1);
    // activeSelf is the object's own flag, while ActiveInHierarchy also needs the ancestors to be
    // active. Steps follow the second.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(t.empty());
    parent->SetActive(true);
    Frames(1);
    EXPECT_THAT(t, ElementsAre("c:Awake", "c:OnEnable", "c:Start", "c:Update"));
}

TEST_F(SceneObjectTest, DisabledComponentGetsNoSteps) {
    Trace& t = trace;
    auto o = SceneObject::Create("o");
    auto c = o->AddComponent<Recorder>(&t);
    // The component is disabled before its first frame, so OnDisable comes at once and the two
    // frames bring neither Start nor Update.
    c->SetEnabled(false);
    Frames(2);
    EXPECT_THAT(t, ElementsAre("c:Awake", "c:OnEnable", "c:OnDisable"));
    EXPECT_FALSE(c->isActiveAndEnabled());
}

// The order is that of AddComponent across the whole scene, not grouped by object: b1 comes before
// a1 although a was created first. In the frame, the three Starts run before the first Update.
TEST_F(SceneObjectTest, ComponentsStepInOrderOfAddition) {
    Trace& t = trace;
    auto a = SceneObject::Create("a");
    auto b = SceneObject::Create("b");
    b->AddComponent<Recorder>(&t, "b1");
    a->AddComponent<Recorder>(&t, "a1");
    b->AddComponent<Recorder>(&t, "b2");
    t.clear();
    Frames(1);
    EXPECT_THAT(
        t, ElementsAre("b1:Start", "a1:Start", "b2:Start", "b1:Update", "a1:Update", "b2:Update"));
    EXPECT_EQ(b->GetComponents<Recorder>().size(), 2u);
}

TEST_F(SceneObjectTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Trace& t = trace;
    // Adds a Recorder from inside its own Update. The lookup keeps it to one, or each frame would
    // add another.
    struct Spawner : Component {
        Trace* t;
        explicit Spawner(Trace* trace) : t(trace) {}
        void Update() override {
            if (sceneObject().GetComponent<Recorder>() == nullptr) {
                sceneObject().AddComponent<Recorder>(t);
            }
        }
    };
    auto o = SceneObject::Create("o");
    o->AddComponent<Spawner>(&t);
    Frames(1);
    // Awake and OnEnable ran at once within the Update of the Spawner. Start and Update wait for
    // the next frame, so a component added in the middle of a pass does not join that pass.
    EXPECT_THAT(t, ElementsAre("c:Awake", "c:OnEnable"));
    Frames(1);
    EXPECT_THAT(t, ElementsAre("c:Awake", "c:OnEnable", "c:Start", "c:Update"));
}

TEST_F(SceneObjectTest, DestroyedObjectFailsTheNullTestEverywhere) {
    Trace& t = trace;
    auto root = SceneObject::Create("root");
    auto child = SceneObject::Create("child", root.get());
    auto c = child->AddComponent<Recorder>(&t);
    std::weak_ptr<SceneObject> weak = child;
    // The same component held through its base type must answer the null test in the same way.
    std::shared_ptr<Component> asBase = c;
    EXPECT_FALSE(IsNull(child));
    // Destroying the root takes the child and its component with it. The handles held here still
    // point at memory, so a plain comparison with nullptr would not notice; IsNull has to ask
    // whether the thing was destroyed.
    root->Destroy();
    EXPECT_TRUE(IsNull(root));
    EXPECT_TRUE(IsNull(child));
    EXPECT_TRUE(IsNull(weak));
    EXPECT_TRUE(IsNull(c));
    EXPECT_TRUE(IsNull(asBase));
    EXPECT_TRUE(IsNull(std::shared_ptr<SceneObject>()));
    EXPECT_EQ(SceneObject::FindByNameIncludingInactive("child"), nullptr);
    EXPECT_TRUE(Engine::Instance().roots().empty());
    Frames(1);  // memory is released at the end of the frame; held handles stay null
    EXPECT_TRUE(IsNull(child));
    // The held handle keeps the object's memory, so it can still be asked for components and
    // answers with none.
    EXPECT_EQ(child->GetComponent<Recorder>(), nullptr);
}

TEST_F(SceneObjectTest, ComponentHeldPastItsObjectReachesNoObject) {
    auto o = SceneObject::Create("o");
    auto c = o->AddComponent<Recorder>(&trace);
    EXPECT_EQ(&c->sceneObject(), o.get());
    EXPECT_EQ(c->attachedObject(), o.get());
    o->Destroy();
    // The test's own handle has to go before the frame ends, or it would keep the object's memory
    // and the checks below would prove nothing.
    o.reset();
    Frames(1);  // the object's memory goes at the end of the frame
    // A component does not own its object, so it can outlive it. The two pointer getters then give
    // null, while sceneObject() returns a reference, has no null to give, and throws.
    EXPECT_EQ(c->attachedObject(), nullptr);
    EXPECT_EQ(c->sceneObjectPtr(), nullptr);
    EXPECT_THROW(c->sceneObject(), std::logic_error);
}

TEST_F(SceneObjectTest, ComponentMayDestroyItsOwnObjectDuringUpdate) {
    // Uses its object once more after destroying it. That works because the memory stays until the
    // end of the frame, so the rest of the step still has an object to talk to.
    struct SelfDestroy : Component {
        void Update() override {
            sceneObject().Destroy();
            sceneObject().SetName("still readable");
        }
    };
    auto o = SceneObject::Create("o");
    o->AddComponent<SelfDestroy>();
    std::weak_ptr<SceneObject> weak = o;
    // Only the engine holds the object from here on, so the expired weak pointer shows that the
    // engine has let it go.
    o.reset();
    Frames(2);
    EXPECT_TRUE(weak.expired());
}

TEST_F(SceneObjectTest, DestroyingAComponentLeavesTheObject) {
    Trace& t = trace;
    auto o = SceneObject::Create("o");
    auto c = o->AddComponent<Recorder>(&t);
    c->Destroy();
    EXPECT_TRUE(IsNull(c));
    EXPECT_FALSE(IsNull(o));
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    // The object counts on having a transform, so this call logs an error and changes nothing.
    o->transform().Destroy();  // refused
    EXPECT_TRUE(log.Has("[error] a transform cannot be destroyed on its own; destroy its object"));
    EXPECT_FALSE(IsNull(&o->transform()));
}

TEST_F(SceneObjectTest, FindsByPathAndByName) {
    auto canvas = SceneObject::Create("Canvas");
    auto panel = SceneObject::Create("Panel", canvas.get());
    auto button = SceneObject::Create("Button", panel.get());
    // The path is relative to the object asked and does not contain its name.
    EXPECT_EQ(canvas->Find("Panel/Button"), button);
    EXPECT_EQ(canvas->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(SceneObject::FindByName("Button"), button);
    EXPECT_EQ(SceneObject::FindByName("/Canvas/Panel/Button"), button);
    EXPECT_EQ(SceneObject::FindByName("Panel/Button"), nullptr);  // paths start at a root
    // Only the panel is switched off. The button's own flag is still on, but its ancestor hides it
    // from FindByName.
    panel->SetActive(false);
    EXPECT_EQ(SceneObject::FindByName("Button"), nullptr);
    EXPECT_EQ(SceneObject::FindByNameIncludingInactive("Button"), button);
    EXPECT_EQ(canvas->Find("Panel/Button"), button);  // relative lookup sees inactive ones
}

TEST_F(SceneObjectTest, ReparentingKeepsOrderAndRefusesCycles) {
    auto a = SceneObject::Create("a");
    auto b = SceneObject::Create("b", a.get());
    auto c = SceneObject::Create("c", a.get());
    auto d = SceneObject::Create("d", b.get());
    // The tree is a > b > d here, so putting a under d would close a loop. A refused move returns
    // false, and so does making an object its own parent.
    EXPECT_FALSE(a->SetParent(d.get()));
    EXPECT_FALSE(a->SetParent(a.get()));
    c->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), c);
    // The children were b, c and are now c, b, so b moves from index 0 to 1 without being touched.
    EXPECT_EQ(b->GetSiblingIndex(), 1u);
    EXPECT_TRUE(d->SetParent(nullptr));
    EXPECT_EQ(d->parent(), nullptr);
    // A null parent makes d a root, added behind the existing ones.
    EXPECT_EQ(Engine::Instance().roots().back(), d);
    EXPECT_EQ(a->GetChild(5), nullptr);
}

TEST_F(SceneObjectTest, ReparentingUnderAnInactiveObjectDisables) {
    Trace& t = trace;
    auto off = SceneObject::Create("off");
    off->SetActive(false);
    auto o = SceneObject::Create("o");
    o->AddComponent<Recorder>(&t);
    t.clear();
    // The move alone changes whether o is active in the hierarchy, so its components have to be
    // told right here, without waiting for a frame.
    o->SetParent(off.get());
    EXPECT_THAT(t, ElementsAre("c:OnDisable"));
}

TEST_F(SceneObjectTest, CloneCopiesTheSubtreeWithComponentsAndRemapsReferences) {
    // Holds a reference into its own subtree. The clone map leads from each original to its copy,
    // so the copied link can be pointed at the copied label. A target outside the cloned subtree
    // is not in the map and stays as it is.
    struct Link : CloneableComponent<Link> {
        std::shared_ptr<SceneObject> target;
        void RemapReferences(const CloneMap& map) override {
            if (auto it = map.find(target.get()); it != map.end()) {
                target = it->second;
            }
        }
    };
    Trace& t = trace;
    auto tpl = SceneObject::CreateUI("Item");
    tpl->rectTransform()->SetSizeDelta({40, 20});
    tpl->transform().SetLocalScale({2, 2, 2});
    auto label = SceneObject::CreateUI("Label", tpl.get());
    label->SetActive(false);
    tpl->AddComponent<Link>()->target = label;
    tpl->AddComponent<Recorder>(&t, "tpl");
    // Switched off only after the Recorder was added, so the template has already been awake. The
    // steps recorded so far are cleared below and do not count for the copy.
    tpl->SetActive(false);
    auto parent = SceneObject::Create("List");
    t.clear();

    auto copy = tpl->Clone(parent.get());
    EXPECT_EQ(copy->name(), "Item(Clone)");
    EXPECT_EQ(copy->parent(), parent.get());
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_NE(copy->instanceId(), tpl->instanceId());
    ASSERT_NE(copy->rectTransform(), nullptr);
    EXPECT_EQ(copy->rectTransform()->sizeDelta(), Vector2(40, 20));
    EXPECT_EQ(copy->transform().localScale(), Vector3(2, 2, 2));
    auto copiedLabel = copy->Find("Label");
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_FALSE(copiedLabel->activeSelf());
    // Without the remapping step this would still be the label of the template.
    EXPECT_EQ(copy->GetComponent<Link>()->target, copiedLabel);
    EXPECT_TRUE(t.empty());  // an inactive copy wakes nothing
    copy->SetActive(true);
    // The copy gets its own Awake although the template had one before: having been awake is not
    // carried over. The Recorder's name is, hence "tpl".
    EXPECT_THAT(t, ElementsAre("tpl:Awake", "tpl:OnEnable"));
}

TEST_F(SceneObjectTest, SceneChangeKeepsOnlySurvivors) {
    auto keep = SceneObject::Create("keep");
    auto keptChild = SceneObject::Create("child", keep.get());
    keptChild->DontDestroyOnLoad();  // marks its root
    auto drop = SceneObject::Create("drop");
    Engine::Instance().ChangeScene();
    EXPECT_FALSE(IsNull(keep));
    // The mark was set on the child but holds for the root, so the whole tree stays. Keeping only
    // the child would leave it without its parent.
    EXPECT_FALSE(IsNull(keptChild));
    EXPECT_TRUE(IsNull(drop));
}

TEST_F(SceneObjectTest, MessagesReachComponentsThatHandleThem) {
    // Returning false means the message is not handled here, and SendMessage passes that on to the
    // caller when no component takes it. The argument is a view, so it is copied into a string to
    // be kept.
    struct Receiver : Component {
        std::string got;
        bool ReceiveMessage(std::string_view method, std::string_view arg) override {
            if (method != "PayResult") {
                return false;
            }
            got = arg;
            return true;
        }
    };
    auto o = SceneObject::Create("sdk");
    auto r = o->AddComponent<Receiver>();
    EXPECT_TRUE(o->SendMessage("PayResult", "ok"));
    EXPECT_EQ(r->got, "ok");
    EXPECT_FALSE(o->SendMessage("Other", "x"));
    r->SetEnabled(false);
    // A disabled component is not asked, so the message counts as unhandled.
    EXPECT_FALSE(o->SendMessage("PayResult", "again"));
}

TEST_F(SceneObjectTest, ExceptionInAStepIsLoggedAndTheFrameGoesOn) {
    // Fails in both steps. The counter goes up before the throw, so it counts the calls that were
    // made, not those that finished.
    struct Faulty : Component {
        int updates = 0;
        void Start() override { throw std::runtime_error("start failed"); }
        void Update() override {
            ++updates;
            throw std::runtime_error("script error\nstack traceback: main.lua:3");
        }
    };
    Trace& t = trace;
    auto o = SceneObject::Create("o");
    auto f = o->AddComponent<Faulty>();
    // Added after the faulty component and so stepped after it. Its full trace shows that an
    // exception ends only the step that threw it.
    o->AddComponent<Recorder>(&t);
    t.clear();
    Frames(2);
    EXPECT_EQ(f->updates, 2);  // a failed Start still counts as started
    EXPECT_THAT(t, ElementsAre("c:Start", "c:Update", "c:Update"));
    EXPECT_TRUE(log.Has("[error] start failed"));
    // The text is logged whole, line break included, so a script's stack trace stays with its
    // error.
    EXPECT_TRUE(log.Has("[error] script error\nstack traceback: main.lua:3"));
}

TEST_F(SceneObjectTest, RebuildRunsOncePerMarkInTheRebuildPass) {
    Trace& t = trace;
    auto o = SceneObject::CreateUI("text");
    auto c = o->AddComponent<Recorder>(&t);
    // This frame uses up Start and whatever a new component does first, so the trace below holds
    // only what the marks cause.
    Frames(1);
    t.clear();
    c->MarkForRebuild();
    c->MarkForRebuild();
    Frames(2);
    // Two marks before the frame give one Rebuild, after the Update of that frame. The second
    // frame has none, so the rebuild pass clears the mark.
    EXPECT_THAT(t, ElementsAre("c:Update", "c:Rebuild", "c:Update"));
}

}  // namespace
}  // namespace vantrel::engine::testing
