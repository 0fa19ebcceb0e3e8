#pragma once

#include "zelk_lib/core/SpinLockedPtr.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zelk
{
class IModSrc;
struct IModSys;

/// The live modulation sources. Changed on the message thread; readers on any thread see an immutable snapshot.
class ModSrcProvider
{
public:
    using SourceList = std::vector<std::shared_ptr<IModSrc>>;

    explicit ModSrcProvider(std::shared_ptr<IModSys> mod_sys);
    ~ModSrcProvider();

    /// The value that sources added from now on are attached with.
    void set_context(std::int64_t context) noexcept { _context = context; }

    [[nodiscard]] std::shared_ptr<const SourceList> get_mod_srcs() const { return _sources.get(); }

    /// The first source of this id. When there is none, logs an error and returns null.
    [[nodiscard]] std::shared_ptr<IModSrc> get_mod_src(const juce::String& id) const;

    void add_mod_src(std::shared_ptr<IModSrc> source);

    /// Also removes the modulations of the source's own parameters.
    void remove_mod_src(const juce::String& id);

private:
    const std::shared_ptr<IModSys> _mod_sys;
    SpinLockedPtr<const SourceList> _sources;
    std::int64_t _context = 0;

    JUCE_DECLARE_NON_COPYABLE(ModSrcProvider)
};
} // namespace zelk
