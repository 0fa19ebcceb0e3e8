#pragma once

/// Keys of the per-user settings file, which all instances of the plug-in share.
namespace zelk::SettingsKeys
{
/// Bool, default true: the tooltip line shows tooltips.
inline constexpr auto SHOW_TOOLTIPS = "SHOW_TOOLTIPS";

/// Bool, default false: the editor's background is drawn without OpenGL.
inline constexpr auto DISABLE_OPEN_GL = "DISABLE_OPEN_GL";

/// Number, default 1: the scale factor of the editor.
inline constexpr auto DEFAULT_UI_SCALE = "DEFAULT_UI_SCALE";

/// Bool, default false, set by hand only: the editor ignores the size that it stored.
inline constexpr auto IGNORE_STORED_UI_SIZE = "IGNORE_STORED_UI_SIZE";

/// Bool, default true: the editor stores its size whenever it is resized.
inline constexpr auto REMEMBER_UI_DIMENSIONS = "REMEMBER_UI_DIMENSIONS";

/// Bool, default false, set by hand only: the editor uses its high-contrast colours.
inline constexpr auto HIGH_CONTRAST_MODE = "HighContrastMode";

/// Bool, default false: the effects are reset when the host's transport stops.
inline constexpr auto CUT_TAIL_AT_DAW_STOP = "CUT_TAIL_AT_DAW_STOP";

/// Path, default the factory's init patch: the preset that is loaded as the init patch.
inline constexpr auto INIT_PATCH = "INIT_PATCH";

/// Path, default the user presets folder, set by hand only: where the user's presets are saved.
inline constexpr auto USER_PATCH_SAVE_DIR = "USER_PATCH_SAVE_DIR";

/// Text, default empty: the sub-folder of the user presets folder into which a preset was last saved.
inline constexpr auto LAST_USER_PRESET_SUBDIR = "LAST_USER_PRESET_SUBDIR";
} // namespace zelk::SettingsKeys
