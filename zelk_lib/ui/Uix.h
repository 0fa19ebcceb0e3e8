#pragma once

namespace zelk
{
class UiKit;
class UixSet;

/// A connector: it binds named widgets of a kit to the model and to user actions. The editor calls the four `init_`
/// steps once, in this order, and `on_ui_timer` on every tick. Message thread only.
class Uix
{
public:
    virtual ~Uix() = default;

    virtual void on_ui_timer() {}
    virtual void init_respond_to_pluginstate() {}
    virtual void init_respond_to_ui_state() {}
    virtual void init_respond_to_useractions() {}
    virtual void init_display() {}

    /// The four `init_` steps, in their order.
    void init()
    {
        init_respond_to_pluginstate();
        init_respond_to_ui_state();
        init_respond_to_useractions();
        init_display();
    }

    /// Where the connector finds its widgets.
    [[nodiscard]] virtual UiKit* get_uikit() = 0;

    /// The set that holds the connector; null until it is added to one.
    UixSet* owner = nullptr;
};
} // namespace zelk
