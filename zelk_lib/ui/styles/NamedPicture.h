#pragma once

#include "zelk_lib/ui/layout/ScaledImage.h"

namespace zelk
{
/// An embedded picture that the layout text names. It is loaded when it is first wanted after a change of name, so an
/// unknown name is logged once and not in every paint.
class NamedPicture
{
public:
    /// The picture, as large as fits into the box. Invalid when there is none.
    const juce::Image& fitted_to(int width, int height)
    {
        if (name != _loaded_name)
        {
            _picture = name.isEmpty() ? ScaledImage() : ScaledImage(name);
            _loaded_name = name;
        }
        _picture.fit_to(width, height);
        return _picture.scaled();
    }

    juce::String name;

private:
    juce::String _loaded_name;
    ScaledImage _picture;
};
} // namespace zelk
