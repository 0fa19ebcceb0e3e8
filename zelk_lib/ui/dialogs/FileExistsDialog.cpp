/*
 * Asks what to do about a file that already exists and passes the answer on as the file to write;
 * it writes nothing itself. Showing stores the file and the callback and lays the dialog over the
 * master layout, and each button closes it again. Being a child of the master layout is what
 * counts as shown, so closing only detaches the dialog and keeps the last question.
 */
#include "zelk_lib/ui/dialogs/FileExistsDialog.h"

#include "zelk_lib/presets/PresetFiles.h"
#include "zelk_lib/ui/PluginUi.h"
#include "zelk_lib/ui/dialogs/KeepShown.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

namespace zelk
{
namespace
{
/// The last part of a path, whichever separator it uses.
juce::String last_part(const juce::String& path)
{
    // With one kind of separator a single search is enough: "a/b\c.x" becomes "a\b\c.x" and gives
    // "c.x".
    const auto unified = path.replaceCharacter('/', '\\');
    return unified.containsChar('\\') ? unified.fromLastOccurrenceOf("\\", false, false) : unified;
}
} // namespace

FileExistsDialog::FileExistsDialog(EditorContext& editor, LayoutReader& reader, const UiKit& main_kit)
    : V_Layout(editor),
      _main_kit(main_kit)
{
    add_float_param("center_h", _center_h);
    add_float_param("center_w", _center_w);

    kit.add(kit.id, *this);
    reader.add(kit);

    const std::pair<const char*, void (FileExistsDialog::*)()> buttons[] = {
        { "cancel", &FileExistsDialog::_on_cancel },
        { "overwrite", &FileExistsDialog::_on_overwrite },
        { "versionize", &FileExistsDialog::_on_versionize },
    };
    // A button that the layout does not define is skipped, and its answer is then not offered.
    for (const auto& [id, handler] : buttons)
        if (auto* button = kit.get_layoutable(id))
            button->observer._on_mouse_down.connect(this, handler);

    relayout();

    keep_shown_across_builds(*this, _was_shown, [this] { show(_file, _on_choice); });
}

FileExistsDialog::FileExistsDialog(PluginUi& editor) : FileExistsDialog(editor, editor.layout_reader, editor.main_kit)
{
}

juce::Component* FileExistsDialog::_find_master() const
{
    return _main_kit.get_component(PluginUi::master_layout_id);
}

void FileExistsDialog::show(const juce::File& file, OnChoice on_choice)
{
    // With no callback or no existing file there is nothing to ask: the callback does not run, and
    // a question already stored stays as it was.
    if (!on_choice || file == juce::File() || !file.existsAsFile())
        return;

    const auto& path = file.getFullPathName();
    if (auto* label = kit.get_text_label("dir"))
        label->set_text("...\\" + last_part(file.getParentDirectory().getFullPathName()) + "\\");
    if (auto* label = kit.get_text_label("filename"))
        label->set_text(last_part(path));

    _on_choice = std::move(on_choice);
    _file = file;

    if (auto* master = _find_master())
    {
        setVisible(true);
        // Adding a child does not make it visible, hence the call before; -1 puts it in front of
        // its siblings.
        master->addChildComponent(this, -1);
        setBounds(master->getLocalBounds());
    }
}

void FileExistsDialog::close()
{
    if (auto* master = _main_kit.get(PluginUi::master_layout_id); master != nullptr && getParentComponent() == master)
        master->removeChildComponent(this);
}

bool FileExistsDialog::is_shown() const
{
    const auto* master = _main_kit.get(PluginUi::master_layout_id);
    return master != nullptr && getParentComponent() == master;
}

// Closing comes first: the callback may ask the next question.
void FileExistsDialog::_on_versionize()
{
    // A copy, because the callback may show the dialog again, which replaces the member while the
    // function is still running.
    const auto choice = _on_choice;
    const auto target = FileHelper::get_nonexisting_sibling(_file);
    close();
    if (choice && target != juce::File())
        choice(target);
}

void FileExistsDialog::_on_overwrite()
{
    const auto choice = _on_choice;
    const auto target = _file;
    close();
    if (choice)
        choice(target);
}

void FileExistsDialog::_on_cancel()
{
    close();
}

juce::Rectangle<float> FileExistsDialog::get_panel_bounds() const
{
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    // The shares are fractions of the dialog: at 1000 x 600 with 0.5 and 0.4 the panel is 500 x
    // 240 at (250, 180).
    const auto pw = width * _center_w;
    const auto ph = height * _center_h;
    return { (width - pw) * 0.5f, (height - ph) * 0.5f, pw, ph };
}

void FileExistsDialog::paint(juce::Graphics& g)
{
    g.fillAll(_back_clr.get());
    g.setColour(_panel_clr.get());
    g.fillRect(get_panel_bounds());
}
} // namespace zelk
