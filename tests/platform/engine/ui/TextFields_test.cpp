// Text and input field fields through templates: every field read from JSON, references
// between the field and its text, a round trip through Write, and a bad font name.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiTemplate.h"

namespace vantrel::engine::ui::testing {
namespace {

constexpr const char* kForm = R"({
  "version": 1,
  "root": {
    "name": "Form",
    "components": [
      {"component": "InputField", "textComponent": "Value", "placeholder": "Hint",
       "contentType": "IntegerNumber", "lineType": "MultiLineNewline", "characterLimit": 4,
       "readOnly": true, "selectAllOnFocus": false, "caretBlinkRate": 2, "caretWidth": 3,
       "caretColor": "#FF0000FF", "selectionColor": "#00FF0080", "text": "12x345"}
    ],
    "children": [
      {"name": "Value", "components": [{"component": "Text"}]},
      {"name": "Hint", "components": [
        {"component": "Text", "text": "<i>\u8F93\u5165</i>", "font": "WenQuanYi Micro Hei",
         "fontSize": 18, "fontStyle": "BoldAndItalic", "lineSpacing": 1.25,
         "supportRichText": false, "alignment": "LowerRight", "horizontalOverflow": "Overflow",
         "verticalOverflow": "Overflow", "resizeTextForBestFit": true, "resizeTextMinSize": 6,
         "resizeTextMaxSize": 30, "color": "#808080FF"}]}
    ]
  }
})";

class TextFieldsTest : public UiTest {};

TEST_F(TextFieldsTest, TemplatesSetEveryFieldAndWriteThemBack) {
    const auto templ = UiTemplate::Parse(kForm, "form.json", nullptr);
    auto form = templ->Instantiate(canvasObject.get());
    const auto field = form->GetComponent<InputField>();
    ASSERT_NE(field, nullptr);
    const auto value = form->Find("Value")->GetComponent<Text>();
    const auto hint = form->Find("Hint")->GetComponent<Text>();
    // The names belong to children listed after the component in the JSON. Comparing pointers
    // shows that they lead to this instance's own Text components.
    EXPECT_EQ(field->textComponent(), value);
    EXPECT_EQ(field->placeholder(), hint);
    EXPECT_EQ(field->contentType(), ContentType::IntegerNumber);
    EXPECT_EQ(field->lineType(), LineType::MultiLineNewline);
    EXPECT_EQ(field->text(), "1234");  // the content type and the limit apply
    // "Value" has no text in the template, so this string can only come from the field: 12x345
    // loses its x, and the limit of 4 cuts 12345 to 1234.
    EXPECT_EQ(value->text(), "1234");
    EXPECT_TRUE(field->readOnly());
    EXPECT_FALSE(field->selectAllOnFocus());
    EXPECT_FLOAT_EQ(field->caretBlinkRate(), 2.0f);
    EXPECT_EQ(field->caretWidth(), 3);
    // Two hex digits per channel, alpha last: FF gives 1 and 00 gives 0, so the comparison can be
    // exact.
    EXPECT_EQ(field->caretColor(), engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(hint->enabled()) << "the placeholder hides while there is text";

    // The expected bytes are the UTF-8 form of U+8F93 and U+5165. The tags stay in the stored text
    // even though supportRichText is false.
    EXPECT_EQ(hint->text(), "<i>\xE8\xBE\x93\xE5\x85\xA5</i>");
    EXPECT_EQ(hint->font()->name(), "WenQuanYi Micro Hei");
    EXPECT_EQ(hint->fontSize(), 18);
    EXPECT_EQ(hint->fontStyle(), FontStyle::BoldAndItalic);
    EXPECT_FLOAT_EQ(hint->lineSpacing(), 1.25f);
    EXPECT_FALSE(hint->supportRichText());
    EXPECT_EQ(hint->alignment(), TextAnchor::LowerRight);
    EXPECT_EQ(hint->horizontalOverflow(), HorizontalWrapMode::Overflow);
    EXPECT_EQ(hint->verticalOverflow(), VerticalWrapMode::Overflow);
    EXPECT_TRUE(hint->resizeTextForBestFit());
    EXPECT_EQ(hint->resizeTextMinSize(), 6);
    EXPECT_EQ(hint->resizeTextMaxSize(), 30);

    // Written back and read again, the copy is the same.
    const auto again = UiTemplate::Parse(UiTemplate::Write(*form), "again.json", nullptr);
    // The copy has no parent while the form sits under the canvas, so the final comparison also
    // requires that the parent leaves no trace in the written JSON.
    auto copy = again->Instantiate(nullptr);
    const auto copyField = copy->GetComponent<InputField>();
    EXPECT_EQ(copyField->text(), "1234");
    // The reference must lead to the copy's own "Value", not back to the one in the first form.
    EXPECT_EQ(copyField->textComponent(), copy->Find("Value")->GetComponent<Text>());
    const auto copyHint = copy->Find("Hint")->GetComponent<Text>();
    EXPECT_EQ(copyHint->font()->name(), "WenQuanYi Micro Hei");
    EXPECT_EQ(copyHint->alignment(), TextAnchor::LowerRight);
    // Comparing the two outputs also covers written fields that have no check of their own on the
    // copy.
    EXPECT_EQ(UiTemplate::Write(*copy), UiTemplate::Write(*form));
}

TEST_F(TextFieldsTest, UnknownFontKeepsTheDefaultAndSaysSo) {
    const auto templ = UiTemplate::Parse(
        R"({"version": 1, "root": {"name": "T", "components": [
            {"component": "Text", "font": "Comic Nope", "text": "hi"}]}})",
        "font.json", nullptr);
    auto t = templ->Instantiate(nullptr)->GetComponent<Text>();
    // Only the font falls back to the default; the text given after it in the same component is
    // still applied.
    EXPECT_EQ(t->font()->name(), "DejaVu Sans");
    EXPECT_EQ(t->text(), "hi");
    // The whole log is searched, so the message may stand anywhere in it, but it must quote the
    // refused name.
    bool said = false;
    for (const std::string& line : log.lines()) {
        said = said || line.find("unknown font 'Comic Nope'") != std::string::npos;
    }
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace vantrel::engine::ui::testing
