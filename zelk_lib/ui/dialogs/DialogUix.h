#pragma once

#include "zelk_lib/uix/UixBase.h"

namespace zelk
{
/// The author and tags panels of a dialog. In this product they add nothing to the connector base; they exist so
/// that a layout can give the save dialog such panels.
class AuthorUix : public UixBase
{
public:
    using UixBase::UixBase;
};

class TagsUix : public UixBase
{
public:
    using UixBase::UixBase;
};

/// A connector whose widgets are those of a dialog's kit, not of the editor's main kit.
template <typename Base>
class DialogUix : public Base
{
public:
    DialogUix(UiKit& dialog_kit, PluginUi& editor) : Base(&editor, editor.get_model().get()), _kit(dialog_kit) {}

    UiKit* get_uikit() override { return &_kit; }

private:
    UiKit& _kit;
};

using AuthorDialogUix = DialogUix<AuthorUix>;
using TagsDialogUix = DialogUix<TagsUix>;
} // namespace zelk
