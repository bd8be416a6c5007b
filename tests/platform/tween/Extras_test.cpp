// Typing, shake and path tweens.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "TweenFixture.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Shake.h"
#include "platform/tween/TextTyping.h"

namespace vantrel::tween {
namespace {

using engine::Vector3;

// Drives tweens whose output is more than a blend of two values: text that grows by characters, a
// shake around a resting pose, and a move along a curve. The prefix functions are first called
// directly on a table of texts, with this fixed filler in place of random digits so that the
// result can be compared exactly. The tweens are then stepped with Frames, each frame being a
// tenth of a second, so a one second tween is halfway after five.
char Hash(void*) {
    return '#';
}

TEST(TypingTest, PrefixesKeepTagsWholeAndFillTheRest) {
    struct Case {
        const char* text;
        int typed;
        TypingStyle style;
        const char* shown;
    };
    // The typed count covers visible characters, not bytes or tags. With 3 typed, "<b>hi</b> yo"
    // has used h, i and the space, which leaves two fillers for "yo". Closing tags are written
    // even when their text is cut short, a three-byte character gets a single filler, line breaks
    // stay as they are, and a count past the end gives the whole text.
    const Case cases[] = {
        {"hello", 2, {false, Untyped::Hidden}, "he"},
        {"hello", 2, {false, Untyped::Digits}, "he###"},
        {"<b>hi</b> yo", 1, {true, Untyped::Hidden}, "<b>h</b>"},
        {"<b>hi</b> yo", 3, {true, Untyped::Digits}, "<b>hi</b> ##"},
        {"<b>hi</b>", 1, {false, Untyped::Hidden}, "<"},  // plain: tags are characters
        {"a<b", 2, {true, Untyped::Hidden}, "a<"},        // no '>': not a tag
        // Only the text's own tags are kept whole; any other '<' is a character.
        {"HP < 50 and MP > 10", 4, {true, Untyped::Hidden}, "HP <"},
        {"<x>y", 1, {true, Untyped::Hidden}, "<"},
        {"<color=nosuch>ab", 1, {true, Untyped::Hidden}, "<"},
        {"<size=20>ab</size>", 1, {true, Untyped::Digits}, "<size=20>a#</size>"},
        {"\xe4\xbd\xa0\xe5\xa5\xbd!", 1, {true, Untyped::Digits}, "\xe4\xbd\xa0##"},
        {"ab\ncd", 1, {true, Untyped::Digits}, "a#\n##"},
        {"ab", 9, {true, Untyped::Digits}, "ab"},
    };
    engine::ui::Text label;
    for (const Case& c : cases) {
        std::string out;
        TypedPrefix(label, c.text, c.typed, c.style, &Hash, nullptr, out);
        EXPECT_EQ(out, c.shown) << c.text << " / " << c.typed;
    }
    EXPECT_EQ(TypedLength(label, "<color=red>ab</color>", true), 2);
    // Read as plain text, the tags count too: 11 for the opening one, 2 letters and 8 for the
    // closing one make 21.
    EXPECT_EQ(TypedLength(label, "<color=red>ab</color>", false), 21);
    // A text that reads no tags has none to keep whole.
    label.SetSupportRichText(false);
    EXPECT_EQ(TypedLength(label, "<color=red>ab</color>", true), 21);
}

class ExtraTest : public testing::TweenTest {};

TEST_F(ExtraTest, TypingGrowsAPrefixWithRandomDigitsAndEndsOnTheText) {
    auto object = engine::SceneObject::CreateUI("label");
    auto label = object->AddComponent<engine::ui::Text>("old");
    TypeText(*label, "<i>abcd</i>", 1.0f, {true, Untyped::Digits}).SetEase(Ease::Linear);
    Frames(5);
    const std::string& shown = label->text();
    // Must come before the indexed reads below, since a shorter text would put them out of range.
    // The length holds because each untyped letter is replaced by one digit.
    ASSERT_EQ(shown.size(), std::string("<i>abcd</i>").size());
    // Half of the four letters are typed after 0.5 s, so the digits stand at indexes 5 and 6,
    // right after "<i>ab".
    EXPECT_EQ(shown.substr(0, 5), "<i>ab");
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(shown[5])) &&
                std::isdigit(static_cast<unsigned char>(shown[6])))
        << shown;
    Frames(5);
    EXPECT_EQ(label->text(), "<i>abcd</i>");
}

TEST_F(ExtraTest, AShakeStaysWithinItsStrengthAndComesBackToRest) {
    auto object = engine::SceneObject::Create("shaken");
    auto& t = object->transform();
    t.SetLocalPosition({5, 5, 5});
    ShakeOf(t, ShakeTarget::LocalPosition, 1.0f, {2, 2, 2});
    bool moved = false;
    // Nine frames stay inside the one second shake; the tenth, after the loop, ends it and must
    // restore the position exactly.
    for (int i = 0; i < 9; ++i) {
        Frames(1);
        const Vector3 off = t.localPosition() - Vector3{5, 5, 5};
        // Without this flag a shake that never moved the object would pass the limits below.
        moved = moved || off.Magnitude() > 0.1f;
        EXPECT_LE(std::abs(off.x), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(off.y), 2.0f + 1e-4f);
    }
    EXPECT_TRUE(moved);
    Frames(1);
    EXPECT_EQ(t.localPosition(), Vector3(5, 5, 5));

    t.SetLocalEulerAngles({0, 0, 10});
    const auto rest = t.localRotation();
    ShakeOf(t, ShakeTarget::LocalRotation, 0.5f, {30, 30, 30}, {.vibrato = 20});
    Frames(2);
    EXPECT_GT(engine::Quaternion::Angle(t.localRotation(), rest), 0.1f);
    // Two frames and these three make up the 0.5 s, so the rotation has to be back at rest.
    Frames(3);
    EXPECT_NEAR(engine::Quaternion::Angle(t.localRotation(), rest), 0.0f, 1e-2f);
}

TEST_F(ExtraTest, APathRunsThroughItsPointsAtAnEvenSpeed) {
    auto object = engine::SceneObject::Create("flyer");
    auto& t = object->transform();
    const Vector3 points[] = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    PathTo(t, points, 1.0f, 10).SetEase(Ease::Linear);
    Frames(1);
    // A tenth of the time covers a tenth of the 20 units.
    EXPECT_NEAR(t.position().x, 2.0f, 1e-2f);
    Frames(4);
    EXPECT_NEAR(t.position().x, 10.0f, 1e-2f);
    Frames(5);
    EXPECT_NEAR(Vector3::Distance(t.position(), {20, 0, 0}), 0.0f, 1e-4f);

    // The object now stands at x = 20, so passing the middle point halfway also shows that the
    // path runs from its first given point, not from where the object is.
    const Vector3 bend[] = {{0, 0, 0}, {5, 5, 5}, {10, 0, 0}};
    PathTo(t, bend, 1.0f, 10).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(Vector3::Distance(t.position(), {5, 5, 5}), 0.0f, 0.05f)
        << "the curve passes through the middle point halfway (symmetric path)";
    // At 1 the segment ends on its third point; the first and fourth only shape the curve.
    EXPECT_NEAR(CatmullRom({0, 0, 0}, {1, 0, 0}, {2, 2, 0}, {3, 0, 0}, 1.0f).y, 2.0f, 1e-5f);
}

}  // namespace
}  // namespace vantrel::tween
