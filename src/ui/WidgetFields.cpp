// Editor fields of the host's widgets, one block per type.
#include "ui/WidgetFields.h"

#include "platform/engine/PolygonCollider.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Text.h"
#include "ui/CHideUIButton.h"
#include "ui/CUIBase.h"
#include "ui/CUIParticleSystem.h"
#include "ui/ClickEffect.h"
#include "ui/EventSender.h"
#include "ui/Proxy.h"
#include "ui/UIButton.h"
#include "ui/UIGradient.h"
#include "ui/UIImage.h"
#include "ui/UIList.h"
#include "ui/UILoopEffect.h"
#include "ui/UIMoney.h"
#include "ui/UIRichText.h"
#include "ui/UITabs.h"

namespace vantrel {

// Fills a component registry with type entries, through which the fields of widgets can be read
// and written without knowing their classes. An entry gives the type's name, the name of its base,
// a description and its own fields; a field pairs a getter with a setter, both working on the
// typed widget. The base is passed as text, and UIList names Proxy before Proxy's own entry is
// made. Most setters just store the value, but those of CUIParticleSystem and UIGradient also run
// widget code.
void RegisterWidgetFields(ui::ComponentRegistry& registry) {
    // Adds no fields of its own, since the effects are written in the text's markup; the entry
    // makes the type known by name.
    registry.Register(ui::TypeEntry<UIRichText>(
        "UIRichText", "Text",
        "A text whose markup may also hold <outline=size,precision,#colour>, "
        "<gradient=#top,#bottom>, <image>, <shadow>, <underline>, <click> and <text> tags.",
        {}));
    // An engine type, registered here beside the two widgets that work on the particle system of
    // their object, CUIParticleSystem and CRealTimeParticle.
    registry.Register(ui::TypeEntry<engine::ParticleSystem>(
        "ParticleSystem", "", "A particle emitter (its settings are script properties).", {}));
    registry.Register(ui::TypeEntry<CUIParticleSystem>(
        "CUIParticleSystem", "MaskableGraphic",
        "Draws the particle system of its object as UI quads, playing on unscaled time.",
        {
            ui::Field<CUIParticleSystem, std::shared_ptr<engine::Sprite>>(
                "particleSprite", "Drawn on every particle when there is no particle texture.",
                [](const CUIParticleSystem& p) { return p.particleSprite; },
                [](CUIParticleSystem& p, const std::shared_ptr<engine::Sprite>& s) {
                    // Stored first, because Initialize takes no argument and can find the new
                    // sprite only in the member; with the two lines swapped it would run on the
                    // previous one.
                    p.particleSprite = s;
                    p.Initialize();
                }),
        }));
    // The setters do nothing but store, so none of them makes a list lay itself out again. The
    // choices of the enum fields are spelled out beside the enum type, so a new Direction or Align
    // value needs its name added here as well.
    registry.Register(ui::TypeEntry<UIList>(
        "UIList", "Proxy",
        "A scrolling list or grid that shows only the items inside its view, on pooled copies of "
        "a template. Its first child is the view (a scroll view), the view's first child the "
        "content and the content's first child the item template.",
        {
            ui::EnumField<UIList, UIList::Direction>(
                "direction", "Scroll direction.", {"Vertical", "Horizontal"},
                [](const UIList& l) { return l.direction; },
                [](UIList& l, UIList::Direction d) { l.direction = d; }),
            ui::EnumField<UIList, UIList::Align>(
                "align", "Alignment of the items within a line.", {"Normal", "Center", "Invert"},
                [](const UIList& l) { return l.align; },
                [](UIList& l, UIList::Align a) { l.align = a; }),
            ui::Field<UIList, engine::RectOffset>(
                "padding", "Margins inside the content.", [](const UIList& l) { return l.padding; },
                [](UIList& l, engine::RectOffset p) { l.padding = p; }),
            ui::Field<UIList, engine::Vector2>(
                "spacing", "Gap between items: x between columns, y between rows.",
                [](const UIList& l) { return l.spacing; },
                [](UIList& l, engine::Vector2 s) { l.spacing = s; }),
            ui::Field<UIList, int>(
                "poolSize", "Copies of the template made ahead; -1: enough for the view.",
                [](const UIList& l) { return l.poolSize; },
                [](UIList& l, int n) { l.poolSize = n; }),
            ui::Field<UIList, int>(
                "maxSize",
                "Most items kept: past it each add removes the oldest, so 0 keeps none; -1 (any "
                "negative value, the default): no limit.",
                [](const UIList& l) { return l.maxSize; }, [](UIList& l, int n) { l.maxSize = n; }),
            ui::Field<UIList, float>(
                "refreshThreshold", "Kept for older templates; without effect.",
                [](const UIList& l) { return l.refreshThreshold; },
                [](UIList& l, float v) { l.refreshThreshold = v; }),
            ui::Field<UIList, float>(
                "debugSize", "Set to 0 when the list starts; without effect.",
                [](const UIList& l) { return l.debugSize; },
                [](UIList& l, float v) { l.debugSize = v; }),
        }));
    registry.Register(ui::TypeEntry<CRealTimeParticle>(
        "CRealTimeParticle", "",
        "Keeps the particle system of its object playing on real time while the game is paused.",
        {}));

    // The script table in luaTab is not among the fields, so this entry describes the component
    // but not the table that receives its events.
    registry.Register(ui::TypeEntry<EventSender>(
        "EventSender", "",
        "Forwards the pointer events of its object to the script table in luaTab; clicks and "
        "drags stop at its object.",
        {}));
    registry.Register(
        ui::TypeEntry<UIButton>("UIButton", "EventSender", "An EventSender for buttons.", {}));
    // The callbacks are not fields: a derived widget names them in code, as UITabs does by passing
    // onSelect and onDeselect to initProxy in Awake.
    registry.Register(ui::TypeEntry<Proxy>(
        "Proxy", "EventSender",
        "An EventSender that also keeps named script callbacks for the events of a widget.", {}));

    // As with EventSender, luaTab is not a field; the panel's script has to be in place before the
    // first frame, when start and afterStart run.
    registry.Register(ui::TypeEntry<CUIBase>(
        "CUIBase", "",
        "A scripted panel: runs start and afterStart of luaTab on its first frame and binds "
        "controls to script functions.",
        {}));

    using Effect = ClickEffect;
    // The fields serve two kinds of feedback, and type picks which set counts. The scale times are
    // one-way and add up: with scaleDownTime 0.1 and scaleUpTime 0.2, a full press and release
    // tweens for 0.3 seconds. flashTime already covers both directions.
    registry.Register(ui::TypeEntry<Effect>(
        "ClickEffect", "EventSender",
        "Press feedback: scales the object down while pressed, or flashes its image; a "
        "flashing entry hands drags on to flashBackgroundView.",
        {
            ui::EnumField<Effect, Effect::Type>(
                "type", "The feedback: None, Scale or Flash.", {"None", "Scale", "Flash"},
                [](const Effect& c) { return c.type; },
                [](Effect& c, Effect::Type t) { c.type = t; }),
            ui::Field<Effect, float>(
                "scaleTo", "Uniform scale reached while pressed.",
                [](const Effect& c) { return c.scaleTo; },
                [](Effect& c, float v) { c.scaleTo = v; }),
            ui::Field<Effect, float>(
                "scaleDownTime", "Seconds of the scale-down tween.",
                [](const Effect& c) { return c.scaleDownTime; },
                [](Effect& c, float v) { c.scaleDownTime = v; }),
            ui::Field<Effect, float>(
                "scaleUpTime", "Seconds of the scale-back tween.",
                [](const Effect& c) { return c.scaleUpTime; },
                [](Effect& c, float v) { c.scaleUpTime = v; }),
            ui::Field<Effect, engine::Color>(
                "flashStartColor", "Image colour at rest and at the start of a flash.",
                [](const Effect& c) { return c.flashStartColor; },
                [](Effect& c, engine::Color v) { c.flashStartColor = v; }),
            ui::Field<Effect, engine::Color>(
                "flashEndColor", "Image colour at the other end of the flash.",
                [](const Effect& c) { return c.flashEndColor; },
                [](Effect& c, engine::Color v) { c.flashEndColor = v; }),
            ui::ComponentField<Effect, ui::ScrollView>(
                "flashBackgroundView", "ScrollView",
                "The scroll view that receives the drags of a flashing entry.",
                [](const Effect& c) { return c.flashBackgroundView.lock(); },
                [](Effect& c, const std::shared_ptr<ui::ScrollView>& v) {
                    // Kept as a weak reference, which the getter has to lock: the effect does not
                    // keep its scroll view alive, and the getter gives null once the view is gone.
                    c.flashBackgroundView = v;
                }),
            ui::Field<Effect, float>(
                "flashTime", "Seconds of one flash there and back.",
                [](const Effect& c) { return c.flashTime; },
                [](Effect& c, float v) { c.flashTime = v; }),
        }));

    // Each object's own flag is flipped, so the objects need not agree: with one active and one
    // inactive, a click swaps them.
    registry.Register(ui::TypeEntry<CHideUIButton>(
        "CHideUIButton", "", "OnHideUIBtnClick flips the own active flag of each object in objs.",
        {
            ui::Field<CHideUIButton, std::vector<std::shared_ptr<engine::SceneObject>>>(
                "objs", "The objects to toggle, in order.",
                [](const CHideUIButton& c) { return c.objs; },
                [](CHideUIButton& c, const std::vector<std::shared_ptr<engine::SceneObject>>& v) {
                    c.objs = v;
                }),
        }));

    // The amounts to count between are not fields, so this entry fixes only where they appear.
    registry.Register(ui::TypeEntry<UIMoney>(
        "UIMoney", "", "A text that counts up from one amount to another in eight quick steps.",
        {
            ui::ComponentField<UIMoney, ui::Text>(
                "moneyText", "Text", "Where the amount is shown.",
                [](const UIMoney& m) { return m.moneyText; },
                [](UIMoney& m, std::shared_ptr<ui::Text> t) { m.moneyText = std::move(t); }),
        }));

    // Reads and writes go through the widget's accessors rather than its members, so the widget's
    // own code runs on each assignment; a field added here should keep to that.
    registry.Register(ui::TypeEntry<UIGradient>(
        "UIGradient", "", "Colours the vertices of the graphic on its object along a gradient.",
        {
            ui::EnumField<UIGradient, UIGradient::Type>(
                "GradientType",
                "UIGradientType.Vertical (bottom to top) or .Horizontal (left to right).",
                {"Vertical", "Horizontal"}, [](const UIGradient& g) { return g.GradientType(); },
                [](UIGradient& g, UIGradient::Type t) { g.SetGradientType(t); }),
            ui::Field<UIGradient, float>(
                "Offset", "Shifts the colours towards the top or right (fractions of the extent).",
                [](const UIGradient& g) { return g.Offset(); },
                [](UIGradient& g, float o) { g.SetOffset(o); }),
            ui::Field<UIGradient, engine::Gradient>(
                "gradient", "The colours from the starting edge (0) to the other (1).",
                [](const UIGradient& g) { return g.gradient(); },
                [](UIGradient& g, const engine::Gradient& v) { g.SetGradient(v); }),
        }));

    // An engine type, listed because UIImage takes its hit area from it. The outline closes by
    // itself, so the first point is not repeated: (0,0), (10,0), (10,10) is a complete triangle.
    registry.Register(ui::TypeEntry<engine::PolygonCollider>(
        "PolygonCollider", "", "A flat outline in the object's local space (UIImage's hit area).",
        {
            ui::Field<engine::PolygonCollider, std::vector<engine::Vector2>>(
                "points", "The outline, closed from the last point back to the first.",
                [](const engine::PolygonCollider& p) { return p.points; },
                [](engine::PolygonCollider& p, const std::vector<engine::Vector2>& v) {
                    p.points = v;
                }),
        }));
    // Has no fields because the shape lives in the PolygonCollider of the same object; a hit area
    // needs both components.
    registry.Register(ui::TypeEntry<UIImage>(
        "UIImage", "Image",
        "An image hit only inside the polygon collider of its object, with a hole mask for its "
        "material.",
        {}));

    using LoopConfig = UILoopEffect::Config;
    // A record is a row of four values in the order type, a, b, time. The field list, the default
    // row, the getter and the setter all count on that order, so a new setting has to go into all
    // four at the same place. The default time is read from a fresh Config, which keeps new rows
    // in step with the class.
    registry.Register(ui::TypeEntry<UILoopEffect>(
        "UILoopEffect", "EventSender",
        "Endless tween loops on its object (sway, bob, pulse, wobble, blink), started when it "
        "wakes.",
        {
            ui::RecordsField<UILoopEffect>(
                "configs", "The loops: {type, a, b, time} each.",
                {
                    ui::RecordField("type", ui::FieldKind::Enum, "What the loop animates.",
                                    {"Unknown", "MoveX", "MoveY", "Scale", "Rotate", "Alpha"}),
                    ui::RecordField("a", ui::FieldKind::Float, "Where the loop rests."),
                    ui::RecordField("b", ui::FieldKind::Float, "Where it swings to."),
                    ui::RecordField("time", ui::FieldKind::Float, "Seconds of each half."),
                },
                {0, 0.0f, 0.0f, LoopConfig{}.time},
                [](const UILoopEffect& e) {
                    std::vector<ui::FieldRecord> out;
                    for (const LoopConfig& c : e.configs) {
                        // A config with type value 1, a 0, b 10 and time 0.5 becomes the row {1,
                        // 0.0, 10.0, 0.5}. The type goes out as its number, so the option names
                        // above must follow the order of Config::Type.
                        out.push_back({static_cast<int>(c.type), c.a, c.b, c.time});
                    }
                    return out;
                },
                [](UILoopEffect& e, const std::vector<ui::FieldRecord>& records) {
                    // Emptied first, so the rows replace the loops instead of adding to them:
                    // three old loops and one row leave one loop.
                    e.configs.clear();
                    for (const ui::FieldRecord& r : records) {
                        // std::get throws std::bad_variant_access when a column holds another type
                        // than the one asked for, such as an int in the column of a; the loops
                        // read before that row then stay in configs.
                        e.configs.push_back({static_cast<LoopConfig::Type>(std::get<int>(r[0])),
                                             std::get<float>(r[1]), std::get<float>(r[2]),
                                             std::get<float>(r[3])});
                    }
                }),
        }));

    // Storing an object here neither shows nor hides it; that happens when the bar selects or
    // deselects the tab. The link to the bar and the selected flag are not fields, since
    // UITabs::Start sets both.
    registry.Register(ui::TypeEntry<UITab>(
        "UITab", "EventSender", "A tab of a UITabs bar.",
        {
            ui::Field<UITab, std::shared_ptr<engine::SceneObject>>(
                "active", "Shown while the tab is selected.",
                [](const UITab& t) { return t.active; },
                [](UITab& t, const std::shared_ptr<engine::SceneObject>& o) { t.active = o; }),
            ui::Field<UITab, std::shared_ptr<engine::SceneObject>>(
                "inactive", "Shown while the tab is not selected.",
                [](const UITab& t) { return t.inactive; },
                [](UITab& t, const std::shared_ptr<engine::SceneObject>& o) { t.inactive = o; }),
            ui::Field<UITab, std::shared_ptr<engine::SceneObject>>(
                "content", "The tab's page, shown while the tab is selected.",
                [](const UITab& t) { return t.content; },
                [](UITab& t, const std::shared_ptr<engine::SceneObject>& o) { t.content = o; }),
        }));
    // The order matters beyond display: the tab at place 0 is the one the bar selects in Start,
    // and the callbacks report these places.
    registry.Register(ui::TypeEntry<UITabs>(
        "UITabs", "Proxy",
        "A bar of tabs with one selected, raising \"onSelect\" and \"onDeselect\".",
        {
            ui::ComponentListField<UITabs, UITab>(
                "tabs", "UITab", "The tabs in order of place.",
                [](const UITabs& bar) { return bar.tabs; },
                [](UITabs& bar, std::vector<std::shared_ptr<UITab>> tabs) {
                    // The list arrives by value, so moving it spares a second copy. Its tabs get
                    // their link to the bar later, in Start.
                    bar.tabs = std::move(tabs);
                }),
        }));
}

}  // namespace vantrel
