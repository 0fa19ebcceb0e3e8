/*
 * Adds a drop zone to a layout, for files, for items dragged within the program and for text drags
 * that name a file. Text is turned into a file list and then takes the same path as files. While
 * an accepted drag is over the layout, its children are hidden and the zone is painted instead;
 * leaving or dropping restores them. A drop ends that state first and runs its callback last. Item
 * drags also light up an optional `partner`, but only the layout that receives the drop runs a
 * callback.
 */
#include "zelk_lib/ui/layout/FileDropLayout.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/platform/System.h"

namespace zelk
{
juce::StringArray files_from_text_drag(const juce::String& text)
{
    // The text is only understood from these hosts; any other gives an empty list.
    const auto host = platform::host_description();
    if (!host.contains("Cubase") && !host.contains("Nuendo"))
    {
        log_static("Unknown DnD: " + text + " " + host);
        return {};
    }

    const auto root = juce::parseXML(text);
    const bool is_vst_xml = root != nullptr && root->getTagName().equalsIgnoreCase("vst-xml");
    // Only the first region's file name is taken, so a drag of several regions yields one file.
    const auto* region = is_vst_xml ? root->getChildByName("region") : nullptr;

    return juce::StringArray(region != nullptr ? region->getChildElementAllSubText("filename", {}) : juce::String());
}

template <typename BaseLayout>
FileDropLayout<BaseLayout>::FileDropLayout(EditorContext& editor) : BaseLayout(editor)
{
    // The base depends on the template parameter, so its members are found only through `this->`.
    this->add_colour_param("drop_zone_clr", _drop_zone_clr);
    this->add_colour_param("text_clr", _text_clr);
    this->add_string_param("text", _text);
    this->add_float_param("text_h", _text_h);
    this->add_float_param("n_lines", _n_lines);
    this->add_float_param("sides", _sides);
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::paint(juce::Graphics& g)
{
    if (!_drag_over)
        return BaseLayout::paint(g);

    g.fillAll(_drop_zone_clr.get());
    g.setColour(_text_clr.get());

    // A painter supplied from outside replaces the text, but not the background fill.
    if (paint_drop_zone)
        paint_drop_zone(g, *this);
    else
        _draw_drop_text(g);
}

template <typename BaseLayout>
bool FileDropLayout<BaseLayout>::isInterestedInFileDrag(const Files& files)
{
    // The callbacks are tested before the call because an empty std::function throws when called.
    // Without a drop callback the drag is refused, so no zone appears that could do nothing.
    return accepts_files && on_files_dropped && accepts_files(files);
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::fileDragEnter(const Files& files, int, int)
{
    if (!isInterestedInFileDrag(files))
        return;

    // Set for file and text drags only; item drags leave it alone.
    this->ui.file_drag_active = true;
    _set_drag_over(true, drop_text_for_files ? drop_text_for_files(files) : juce::String());
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::fileDragExit(const Files&)
{
    _end_file_drag();
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::filesDropped(const Files& files, int, int)
{
    // Shows the children again and clears the editor's flag before the callback runs.
    _end_file_drag();

    // Last, and on a copy: what the drop sets off may replace the callback or delete the layout.
    if (isInterestedInFileDrag(files))
        std::invoke(std::function(on_files_dropped), files);
}

template <typename BaseLayout>
bool FileDropLayout<BaseLayout>::isInterestedInDragSource(const Item& item)
{
    return accepts_item && on_item_dropped && accepts_item(item);
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::itemDragEnter(const Item& item)
{
    drag_enter(item);

    // Calls `drag_enter`, not `itemDragEnter`: two layouts that are each other's partner would
    // otherwise call back and forth without end. The partner applies its own acceptance test.
    if (partner != nullptr)
        partner->drag_enter(item);
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::itemDragExit(const Item& item)
{
    drag_exit(item);

    if (partner != nullptr)
        partner->drag_exit(item);
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::itemDropped(const Item& item)
{
    // Ends the highlight here and at the partner before the callback can change or delete either.
    itemDragExit(item);

    // Invokes a copy, as for files, so that the callback may be replaced while it runs.
    if (isInterestedInDragSource(item))
        std::invoke(std::function(on_item_dropped), item);
}

template <typename BaseLayout>
bool FileDropLayout<BaseLayout>::isInterestedInTextDrag(const juce::String& text)
{
    return isInterestedInFileDrag(files_from_text_drag(text));
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::textDragEnter(const juce::String& text, int x, int y)
{
    fileDragEnter(files_from_text_drag(text), x, y);
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::textDragExit(const juce::String&)
{
    _end_file_drag();
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::textDropped(const juce::String& text, int x, int y)
{
    filesDropped(files_from_text_drag(text), x, y);
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::drag_enter(const Item& item)
{
    if (isInterestedInDragSource(item))
        _set_drag_over(true, drop_text_for_item ? drop_text_for_item(item) : juce::String());
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::drag_exit(const Item&)
{
    // A layout that refused the item was never highlighted and has nothing to undo.
    if (_drag_over)
        _set_drag_over(false);
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::_set_drag_over(bool drag_over, const juce::String& drop_text)
{
    _drag_over = drag_over;
    _drop_text = drop_text;

    // Children paint over their parent, so they would cover the drop zone if they stayed visible.
    for (auto* child : this->getChildren())
        child->setVisible(!drag_over);

    this->repaint();
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::_end_file_drag()
{
    // An exit or drop without an accepted enter must not clear `file_drag_active`, which belongs
    // to the whole editor and may have been set by another layout.
    if (!_drag_over)
        return;

    this->ui.file_drag_active = false;
    _set_drag_over(false);
}

template <typename BaseLayout>
void FileDropLayout<BaseLayout>::_draw_drop_text(juce::Graphics& g) const
{
    constexpr float min_font_height = 2.0f;
    constexpr float width_per_side = 0.4f;

    const juce::Rectangle<int> area = this->getLocalBounds();
    // Each side takes 0.4 of the width away: `_sides` of 1 leaves 0.6 for the text and 2 leaves
    // 0.2. At 3 the factor would be -0.2, which is why the width is held at 0 or more below.
    const int width = truncate_to_pixels((1.0f - width_per_side * _sides) * static_cast<float>(area.getWidth()));

    // The font height is a fraction of the layout's height, with a floor that keeps it positive in
    // a tiny or empty area.
    g.setFont(juce::Font(std::max(min_font_height, static_cast<float>(area.getHeight()) * _text_h)));
    // Text made for this drag takes precedence over the layout's own `text`.
    g.drawFittedText(_drop_text.isNotEmpty() ? _drop_text : _text,
                     area.withSizeKeepingCentre(std::max(0, width), area.getHeight()), juce::Justification::centred,
                     truncate_to_pixels(_n_lines));
}

// The member bodies are in a source file, so other sources can link only to the instantiations
// made here. A further base layout needs its own line.
template class FileDropLayout<V_Layout>;
template class FileDropLayout<H_Layout>;
} // namespace zelk
