/*
 * Checks text from font bytes to quads: loading fonts, parsing rich text and broken UTF-8,
 * wrapping lines, measuring, and the geometry drawn for aligned, bold and outlined labels.
 * Expected sizes are mostly derived from the font's own advances and line height rather than
 * written as pixel numbers.
 */
#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace tamsel {
namespace {

class Texts : public testing::UiTest {
 protected:
  // The box is made without an image, so the text is all that a label draws; the test that counts
  // batches and vertices relies on this.
  Text& Label(const std::string& content, float width) {
    RectTransform& rect = Box(*canvasObject, "label", Vec2(0), Vec2(width, 100), false);
    Text& text = rect.GetObject().AddComponent<Text>();
    text.font = cabin;
    text.fontSize = 20;
    text.text = content;
    return text;
  }
  std::shared_ptr<Font> cabin = SystemFont("Cabin-Regular.otf");
};

TEST_F(Texts, FontsLoadFromBytesAndRefuseOtherBytes) {
  for (const char* file : {"Cabin-Regular.otf", "Vollkorn-Regular.ttf"}) {
    auto font = SystemFont(file);
    ASSERT_TRUE(font) << file;
    EXPECT_GT(font->Advance('W', 20), font->Advance('i', 20)) << file;
    EXPECT_FALSE(font->GetGlyph('A').empty) << file;
    EXPECT_TRUE(font->GetGlyph(' ').empty) << file;
    // A font size is the distance from descent to ascent, so size 20 must give exactly 20 for both
    // fonts.
    EXPECT_NEAR(font->Ascent(20) - font->Descent(20), 20, 1e-3) << file;
  }
  EXPECT_THROW(Font::Load({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), ArgumentError);
  EXPECT_THROW(Font::Load({}), ArgumentError);
}

TEST_F(Texts, RichTextTagsStyleCharactersAndUnknownOnesStayText) {
  // Tags leave no character behind, so a, b, c and d have indices 0 to 3. Index 4 is the "<" of
  // the unknown tag, which comes after the closing colour tag and is plain again.
  auto chars = ParseRichText("a<b>b</b><color=#ff0000>c<size=30>d</size></color><i>é", true);
  std::u32string plain;
  for (const StyledChar& c : chars) plain.push_back(c.codepoint);
  EXPECT_EQ(plain, U"abcd<i>é");
  EXPECT_TRUE(chars[1].bold);
  EXPECT_FALSE(chars[2].bold);
  EXPECT_TRUE(chars[2].colored);
  EXPECT_EQ(chars[2].color, Vec4(1, 0, 0, 1));
  EXPECT_EQ(chars[3].size, 30);
  EXPECT_FALSE(chars[4].colored);
  // With rich text off the tag counts as three ordinary characters. The byte 0xFF cannot occur in
  // UTF-8 and becomes the replacement character instead of an error.
  EXPECT_EQ(ParseRichText("<b>x", false).size(), 4u);
  EXPECT_EQ(ParseRichText("\xff", false)[0].codepoint, 0xFFFDu);
}

TEST_F(Texts, WrapsAtSpacesAndBreaksLongWords) {
  Text& text = Label("the quick brown fox jumps", 0);
  float word = text.font->Advance('x', 20);
  struct Case {
    std::string content;
    float width;
    size_t lines;
  };
  float full = 0;
  {
    text.text = "the quick brown fox jumps";
    // The width on a single line, which the cases below scale to force a number of lines whatever
    // the font's metrics are.
    full = text.PreferredWidth();
  }
  // The empty line between two breaks counts, hence 4 lines for three letters. Room for 3.5
  // letters holds 3, so ten of them without a space break into 3 + 3 + 3 + 1.
  for (const Case& c : {Case{"the quick brown fox jumps", full + 1, 1},
                        Case{"the quick brown fox jumps", full * 0.7f, 2},
                        Case{"a\nb\n\nc", 1000, 4}, Case{"xxxxxxxxxx", word * 3.5f, 4}}) {
    text.text = c.content;
    Text::Laid laid = text.Lay(c.width);
    EXPECT_EQ(laid.lines.size(), c.lines) << c.content << " in " << c.width;
    for (const Text::Line& line : laid.lines) EXPECT_LE(line.width, c.width + 0.01f) << c.content;
  }
  // The second line of a wrapped text starts with a word, not with the space before it.
  text.text = "the quick brown fox jumps";
  Text::Laid laid = text.Lay(full * 0.7f);
  EXPECT_NE(laid.chars[laid.lines[1].begin].c.codepoint, U' ');
  EXPECT_NEAR(laid.chars[laid.lines[1].begin].pen.x, 0, 1e-4);
}

TEST_F(Texts, PreferredSizesFollowContentSizeAndSpacing) {
  Text& text = Label("Gold 120", 1000);
  float width = text.PreferredWidth();
  float height = text.PreferredHeight(1000);
  EXPECT_GT(width, 40);
  EXPECT_NEAR(height, cabin->LineHeight(20), 1e-3);
  text.fontSize = 40;
  EXPECT_NEAR(text.PreferredWidth(), width * 2, 0.5f);
  text.lineSpacing = 1.5f;
  text.text = "a\nb";
  // The spacing factor applies to both lines, the last one included, not just to the gap between
  // them.
  EXPECT_NEAR(text.PreferredHeight(1000), 2 * 1.5f * cabin->LineHeight(40), 1e-3);
  text.fontSize = 20, text.lineSpacing = 1;
  // A single larger character sets the height of its whole line.
  text.text = "<size=40>G</size>old";
  EXPECT_NEAR(text.PreferredHeight(1000), cabin->LineHeight(40), 1e-3);

  // Fitting a wrapped label to its content: height follows the width it was given.
  text.text = "the quick brown fox jumps over the lazy dog";
  auto& fitter = text.GetObject().AddComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  auto& rect = *text.GetComponent<RectTransform>();
  // At 1 / 2.5 of the full width two lines cannot hold the text. Three offer 1.2 times the room it
  // needs, which leaves some for the ends of lines where a word did not fit.
  rect.sizeDelta.x = text.PreferredWidth() / 2.5f;
  ui.Refresh();
  EXPECT_NEAR(rect.Rect().size.y, 3 * cabin->LineHeight(20), 1e-3);
}

TEST_F(Texts, AlignmentBoldAndOutlineShapeTheQuads) {
  Text& text = Label("Hi", 300);
  text.horizontalAlign = Text::HorizontalAlign::Right;
  text.verticalAlign = Text::VerticalAlign::Bottom;
  ui.Refresh();
  const UiDrawData& data = ui.DrawData();
  // An assertion that ends the test, because the next lines read the first batch.
  ASSERT_EQ(data.batches.size(), 1u);
  EXPECT_TRUE(data.batches[0].distanceField);
  EXPECT_GT(data.batches[0].distanceSoftness, 0);
  float right = 0, bottom = 1e9f;
  for (const UiVertex& v : data.vertices)
    right = std::max(right, v.position.x), bottom = std::min(bottom, v.position.y);
  EXPECT_NEAR(right, 300, 3);  // the pen stops at the edge; a glyph's field reaches a little past
  EXPECT_NEAR(bottom, 0, 8);
  size_t plain = data.vertices.size();
  text.bold = true;
  ui.Refresh();
  EXPECT_EQ(ui.DrawData().vertices.size(), plain * 2);  // no bold face given: drawn thickened
  // Bold is switched off first, so the count shows the outline alone: nine quads for each glyph,
  // still in one batch.
  text.bold = false, text.outline = true;
  ui.Refresh();
  EXPECT_EQ(ui.DrawData().vertices.size(), plain * 9);
  EXPECT_EQ(ui.DrawData().batches.size(), 1u);
}

}  // namespace
}  // namespace tamsel
