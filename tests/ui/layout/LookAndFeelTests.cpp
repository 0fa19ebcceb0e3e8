/*
 * Checks the look and feel by drawing menu rows, table headers, alerts and text into images and
 * examining their pixels. The fixture installs the tested look as JUCE's default, together with
 * the interface typeface, and removes it again afterwards. Most tests draw two variants of one
 * thing and compare where a named colour appears, so they depend on layout and colour names rather
 * than on stored pictures.
 */
#include "zelk_lib/ui/layout/LookAndFeel.h"

#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/core/BinaryImages.h"
#include "zelk_lib/presets/MenuMarks.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
struct MenuItem
{
    // Tests name just the fields they change. Designated initialisers must follow the order of
    // declaration, so moving a field here can break them.
    juce::String text = "PAD";
    bool active = true, highlighted = false, ticked = false, sub_menu = false;
    const juce::Drawable* icon = nullptr;
};

class LookAndFeelTest : public testing::Test
{
protected:
    LookAndFeelTest()
    {
        // JUCE keeps the bare pointer, so the destructor has to take it back before look is
        // destroyed.
        juce::LookAndFeel::setDefaultLookAndFeel(&look);
        look.setDefaultSansSerifTypeface(get_interface_typeface());
    }

    ~LookAndFeelTest() override
    {
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
        // Typefaces stay cached beyond the look and feel, so the cache is emptied to keep them
        // from the next test.
        juce::Typeface::clearTypefaceCache();
    }

    juce::Image draw(const MenuItem& item)
    {
        // The image has the size of the row, so coordinates in the picture are coordinates in the
        // row.
        return test::render(row.getWidth(), row.getHeight(),
                            [&](juce::Graphics& g)
                            {
                                look.drawPopupMenuItem(g, row, false, item.active, item.highlighted, item.ticked,
                                                       item.sub_menu, item.text, {}, item.icon, nullptr);
                            });
    }

    static juce::Rectangle<int> area_in(const juce::Image& image, const char* colour_name)
    {
        // The result is empty if the colour does not occur, which the tests use to show that
        // something was not drawn.
        return test::bounds_of(image, test::colour_named(colour_name));
    }

    const juce::Rectangle<int> row { 400, 62 };
    test::TestEditor editor;
    LookAndFeel look;
};
} // namespace

TEST_F(LookAndFeelTest, MarksChooseTheSignAndAreNotShown)
{
    // The mark decides between the colours: with true, a ticked item is bright and an unticked one
    // "off", while false makes both inactive. An item without a mark shows a sign just when it is
    // ticked.
    const struct
    {
        juce::String text;
        bool ticked;
        const char* colour;
    } cases[] = {
        { "PAD", true, "popup_tick_clr" },
        { add_menu_marks("PAD", true), true, "popup_tick_clr" },
        { add_menu_marks("PAD", false), true, "popup_tick_inactive" },
        { add_menu_marks("PAD", true), false, "popup_tick_off" },
        { add_menu_marks("PAD", false), false, "popup_tick_inactive" },
    };
    // The square is centred in the row: 23 + 16 / 2 = 31, half of 62. The expectation below makes
    // sure that it is empty for a plain item, so what is found there later is the sign.
    const juce::Rectangle<int> sign(18, 23, 16, 16);
    const auto beside_sign = row.withLeft(40);
    const auto plain = draw({});
    EXPECT_TRUE(test::painted_bounds(plain.getClippedImage(sign)).isEmpty());

    for (const auto& [text, ticked, colour] : cases)
    {
        SCOPED_TRACE(text);
        const auto image = draw({ .text = text, .ticked = ticked });

        EXPECT_EQ(image.getPixelAt(sign.getCentreX(), sign.getCentreY()), test::colour_named(colour));
        EXPECT_EQ(image.getPixelAt(sign.getX(), sign.getY()).isTransparent(), ticked) << "only a cross has corners";
        // From x = 40 on the picture equals the plain one, so the marks are neither drawn as text
        // nor do they shift it.
        EXPECT_TRUE(test::same_pixels(image.getClippedImage(beside_sign), plain.getClippedImage(beside_sign)));
    }
}

TEST_F(LookAndFeelTest, OnlyActiveItemsAreBrightAndGetTheHighlight)
{
    EXPECT_EQ(area_in(draw({ .highlighted = true }), "popup_back_highlighted"), row.reduced(1));
    // The arrow of a sub-menu has the text's colour and sits at the right end, which "PAD" alone
    // does not reach.
    EXPECT_GT(area_in(draw({ .sub_menu = true }), "popup_text_normal").getRight(), 380);

    const auto inactive = draw({ .active = false, .highlighted = true });
    EXPECT_TRUE(area_in(inactive, "popup_back_highlighted").isEmpty());
    EXPECT_TRUE(area_in(inactive, "popup_text_normal").isEmpty());
    // The text is still there at half its alpha; the expectations before would also hold if
    // nothing had been drawn.
    EXPECT_GT(test::count_pixels(inactive, test::colour_named("popup_text_normal").withAlpha(0.5f), 3), 20);
}

TEST_F(LookAndFeelTest, AnUnderscoreSelectsAnItemsIcon)
{
    const juce::DrawableImage icon(test::render(60, 60, [](juce::Graphics& g) { g.fillAll(juce::Colours::blue); }));
    const auto selected = draw({ .text = "__PAD", .icon = &icon });
    const auto unselected = draw({ .icon = &icon });

    // The icon keeps a margin of one pixel above and below: 62 - 2 = 60. Unselected, it is drawn
    // at an alpha of 0.6. The text stays in the same place, so the underscores are not drawn.
    EXPECT_EQ(test::bounds_of(selected, juce::Colours::blue), juce::Rectangle(6, 1, 60, 60));
    EXPECT_NEAR(unselected.getPixelAt(30, 30).getFloatAlpha(), 0.6f, 0.01f);
    EXPECT_EQ(area_in(selected, "popup_text_normal"), area_in(unselected, "popup_text_normal"));
}

TEST_F(LookAndFeelTest, AnIconWithoutHeightLeavesTheText)
{
    // An image without content has no extent, so there is no ratio of width to height to scale it
    // by.
    const juce::DrawableImage icon;
    EXPECT_FALSE(area_in(draw({ .icon = &icon }), "popup_text_normal").isEmpty());
}

TEST_F(LookAndFeelTest, TableHeadersCentreANameAndShowTheSortOrderWhenAsked)
{
    using Header = juce::TableHeaderComponent;
    Header header;
    const auto column = [&](int flags)
    {
        return test::render(200, 40,
                            [&](juce::Graphics& g)
                            { look.drawTableHeaderColumn(g, header, "NAME", 1, 200, 40, false, false, flags); });
    };
    const auto has_wide_base = [&](int flags)
    {
        // Looks one pixel inside the lower left corner of the arrow's bounds. An arrow pointing up
        // has its base there; one pointing down has its tip in the middle and leaves the corner
        // empty.
        const auto image = column(flags);
        const auto arrow = area_in(image, "table_arrow");
        return image.getPixelAt(arrow.getX() + 1, arrow.getBottom() - 1).isOpaque();
    };

    EXPECT_LT(test::painted_bounds(column(0)).getX(), 8);
    // The flag travels in the same integer as JUCE's own column flags, so it must not share a bit
    // with them.
    EXPECT_NEAR(test::painted_bounds(column(LookAndFeel::centred_column_flag)).getCentreX(), 100, 2);
    EXPECT_TRUE(has_wide_base(Header::sortedForwards));
    EXPECT_FALSE(has_wide_base(Header::sortedBackwards));
}

TEST_F(LookAndFeelTest, QuestionsShowTheirIconInOurColour)
{
    using enum juce::MessageBoxIconType;
    for (const auto type : { QuestionIcon, WarningIcon, NoIcon })
    {
        // Title and message are empty, so the pixels counted below belong to the icon and not to
        // text.
        juce::AlertWindow alert({}, {}, type);
        alert.setSize(300, 200);
        const int icon_pixels = test::count_pixels(test::render(alert), test::colour_named("alert_icon_clr"), 0);
        EXPECT_EQ(icon_pixels > 1000, type == QuestionIcon);
    }
}

TEST_F(LookAndFeelTest, WithoutItsPictureTheTrashCursorGivesWayToTheComponents)
{
    juce::Component component;
    component.setMouseCursor(juce::MouseCursor::CrosshairCursor);
    // The picture is looked up when the cursor is asked for. As it cannot be found here, the
    // lookup is logged and the component's own cursor is returned.
    look.use_trash_cursor = true;
    const test::LogCapture log;

    EXPECT_TRUE(look.getMouseCursorFor(component) == juce::MouseCursor::CrosshairCursor);
    EXPECT_TRUE(log.contains("'trash_png'"));
}

TEST_F(LookAndFeelTest, TextIsEquallyLargeOnEveryPlatform)
{
    // The interface typeface's line is 1469 units high, and its capitals 690.
    const juce::Font font(146.9f);
    const auto image = test::render(400, 147,
                                    [&](juce::Graphics& g)
                                    {
                                        g.setFont(font);
                                        g.drawText("HHH", 0, 0, 400, 147, juce::Justification::centred);
                                    });
    const auto letters = test::painted_bounds(image);

    // At a height of 146.9 one pixel is 1469 / 146.9 = 10 units, so the capitals are 690 / 10 = 69
    // pixels high. The bottom edge checks the baseline as well, since a different ascent would
    // move the letters without changing their size.
    EXPECT_NEAR(letters.getHeight(), 69, 2);
    EXPECT_NEAR(letters.getBottom(), 116, 3);
    EXPECT_NEAR(letters.getCentreX(), 200, 2);
}
} // namespace zelk
