#pragma once

#include "zelk_lib/ui/layout/LinearLayout.h"

#include <functional>

namespace zelk
{
/// Hears of the item drags over a FileDropLayout, so that two layouts can show their drop zones together.
class FileDropPartner
{
public:
    using Item = juce::DragAndDropTarget::SourceDetails;

    virtual ~FileDropPartner() = default;

    virtual void drag_enter(const Item& item) = 0;
    virtual void drag_exit(const Item& item) = 0;
};

/// A V_Layout or an H_Layout that takes drops: files, items dragged inside the editor, and the texts by which some
/// hosts drag audio regions. While a wanted drag is over it, a drop zone stands in place of its children.
/// It refuses a kind of drag until it has both the `accepts_` and the `on_..._dropped` callback for it.
template <typename BaseLayout>
class FileDropLayout : public BaseLayout,
                       public juce::FileDragAndDropTarget,
                       public juce::DragAndDropTarget,
                       public juce::TextDragAndDropTarget,
                       public FileDropPartner
{
public:
    using Files = juce::StringArray;

    explicit FileDropLayout(EditorContext& editor);

    void paint(juce::Graphics& g) override;

    bool isInterestedInFileDrag(const Files& files) override;
    void fileDragEnter(const Files& files, int x, int y) override;
    void fileDragExit(const Files& files) override;
    void filesDropped(const Files& files, int x, int y) override;

    bool isInterestedInDragSource(const Item& item) override;
    void itemDragEnter(const Item& item) override;
    void itemDragExit(const Item& item) override;
    void itemDropped(const Item& item) override;

    bool isInterestedInTextDrag(const juce::String& text) override;
    void textDragEnter(const juce::String& text, int x, int y) override;
    void textDragExit(const juce::String& text) override;
    void textDropped(const juce::String& text, int x, int y) override;

    void drag_enter(const Item& item) override;
    void drag_exit(const Item& item) override;

    std::function<bool(const Files&)> accepts_files;
    std::function<void(const Files&)> on_files_dropped;
    std::function<juce::String(const Files&)> drop_text_for_files; ///< an empty text leaves the layout's own

    std::function<bool(const Item&)> accepts_item;
    std::function<void(const Item&)> on_item_dropped;
    std::function<juce::String(const Item&)> drop_text_for_item;

    /// Draws in place of the text, on the filled zone, with the text colour set.
    std::function<void(juce::Graphics&, FileDropLayout&)> paint_drop_zone;

    /// Not owned.
    FileDropPartner* partner = nullptr;

private:
    void _set_drag_over(bool drag_over, const juce::String& drop_text = {});
    void _end_file_drag();
    void _draw_drop_text(juce::Graphics& g) const;

    NamedColour _drop_zone_clr { "green" };
    NamedColour _text_clr { "shade9" };
    juce::String _text;
    float _text_h = 0.8f; ///< the font height, as a fraction of the layout's
    float _n_lines = 1.0f;
    float _sides = 0.0f; ///< narrows the text: 1 leaves it 60 % of the width

    bool _drag_over = false;
    juce::String _drop_text;
};

extern template class FileDropLayout<V_Layout>;
extern template class FileDropLayout<H_Layout>;

/// The file that the host's text drag describes. Only Cubase and Nuendo are known to send such texts: in another host
/// the text is logged and the list is empty.
[[nodiscard]] juce::StringArray files_from_text_drag(const juce::String& text);
} // namespace zelk
