// Virtualized list: one scroll step (move the content, refresh(false)) of a vertical list of
// 1,000 items beside one of 100,000, both scrolled by the same small steps over the same
// stretch, with script callbacks attached. Prints the cost ratio (goal: within 2x), whether the
// two lists raised the same callbacks over the same steps, and how many scene objects each
// holds (about one screenful of copies plus a line).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"
#include "support/Goals.h"
#include "ui/UIList.h"
#include "ui/WidgetBindings.h"

namespace {

using vantrel::engine::SceneObject;
using vantrel::engine::Vector2;
using vantrel::ui::UIList;

constexpr float kStep = 7.0f;
constexpr float kStretch = 20000.0f;  // scrolled back and forth; inside both lists

vantrel::lua::LuaState& Scripts() {
    static vantrel::lua::LuaState* state = [] {
        auto* s = new vantrel::lua::LuaState;
        vantrel::lua::RegisterEngineBindings(*s);
        vantrel::engine::ui::RegisterToolkitBindings(*s);
        vantrel::ui::RegisterWidgetFields(vantrel::engine::ui::ComponentRegistry::Instance());
        vantrel::ui::RegisterWidgetBindings(*s);
        s->DoString(R"(
            tally = {}
            function attach(list, key)
                tally[key] = {count = 0, sum = 0}
                local t = tally[key]
                for k, name in ipairs({"onItemShow", "onItemHide", "onItemRefresh"}) do
                    list:setProxy(t, name, function(self, item)
                        self.count = self.count + 1
                        self.sum = (self.sum * 31 + item.id * 3 + k) % 1000000007
                    end)
                end
            end
        )");
        return s;
    }();
    return *state;
}

void TopLeft(vantrel::engine::RectTransform& rt) {
    rt.SetAnchorMin({0, 1});
    rt.SetAnchorMax({0, 1});
    rt.SetPivot({0, 1});
}

struct Scroller {
    std::shared_ptr<UIList> list;
    float offset = 0.0f;
    float direction = 1.0f;

    void Step() {
        offset += kStep * direction;
        if (offset >= kStretch || offset <= 0.0f) {
            direction = -direction;
        }
        list->rtContent->SetAnchoredPosition({0.0f, offset});
        list->refresh(false);
    }
};

Scroller MakeList(int items, const std::string& key) {
    auto root = SceneObject::CreateUI("list" + key);
    root->SetActive(false);
    auto view = SceneObject::CreateUI("view", root.get());
    view->rectTransform()->SetSizeDelta({600, 800});
    auto scroll = view->AddComponent<vantrel::engine::ui::ScrollView>();
    auto content = SceneObject::CreateUI("content", view.get());
    TopLeft(*content->rectTransform());
    scroll->SetContent(std::static_pointer_cast<vantrel::engine::RectTransform>(
        content->rectTransform()->shared_from_this()));
    auto item = SceneObject::CreateUI("template", content.get());
    TopLeft(*item->rectTransform());
    item->rectTransform()->SetSizeDelta({180, 100});
    auto list = root->AddComponent<UIList>();
    list->spacing = {30, 10};
    root->SetActive(true);
    Scripts().SetGlobal("list", list);
    Scripts().DoString("attach(list, '" + key + "')");
    for (int i = 0; i < items; ++i) {
        list->addItem({i});
    }
    list->refresh(true);
    return {list};
}

void BM_ScrollStep(benchmark::State& state) {
    const auto items = static_cast<int>(state.range(0));
    Scroller s = MakeList(items, std::to_string(items));
    for (auto _ : state) {
        s.Step();
    }
    state.counters["sceneObjects"] = static_cast<double>(s.list->content->childCount());
    s.list->sceneObject().Destroy();
}

BENCHMARK(BM_ScrollStep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same steps on both lists; true when they raised the same callbacks for the same items.
bool SameCallbacks(std::size_t& small, std::size_t& large) {
    Scroller a = MakeList(1000, "checkA");
    Scroller b = MakeList(100000, "checkB");
    for (int i = 0; i < 8000; ++i) {
        a.Step();
        b.Step();
    }
    small = a.list->content->childCount();
    large = b.list->content->childCount();
    auto& lua = Scripts();
    const bool same = lua.GetGlobal("tally.checkA.count") == lua.GetGlobal("tally.checkB.count") &&
                      lua.GetGlobal("tally.checkA.sum") == lua.GetGlobal("tally.checkB.sum");
    std::printf("callbacks over 8000 steps: %lld on each list\n",
                static_cast<long long>(lua.GetGlobal("tally.checkA.count").AsInteger()));
    a.list->sceneObject().Destroy();
    b.list->sceneObject().Destroy();
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vantrel;
    return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
        const double small = r.GetCpu("BM_ScrollStep/1000");
        const double large = r.GetCpu("BM_ScrollStep/100000");
        std::printf("scroll step: 1,000 items %.3f us, 100,000 items %.3f us\n", small, large);
        std::size_t objectsSmall = 0;
        std::size_t objectsLarge = 0;
        const bool same = SameCallbacks(objectsSmall, objectsLarge);
        std::printf("same callbacks on both lists: %s\n", same ? "yes" : "NO");
        std::printf("scene objects under the content (template included): %zu and %zu\n",
                    objectsSmall, objectsLarge);
        bench::ReportGoal("scroll step, 100,000 items / 1,000 items", bench::Ratio(large, small),
                          bench::Goal::Within, 2.0);
    });
}
