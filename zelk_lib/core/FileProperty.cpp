/*
 * Stores a new file before announcing it, so listeners already read it through `get`.
 */
#include "zelk_lib/core/FileProperty.h"

namespace zelk
{
void FileProperty::set(const juce::File& file)
{
    if (file.getFullPathName() == _file.getFullPathName())
        return;
    _file = file;
    _on_change.emit(file);
}
} // namespace zelk
