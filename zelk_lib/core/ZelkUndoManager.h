#pragma once

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/Signal.h"

#include <juce_data_structures/juce_data_structures.h>

namespace zelk
{
/// The undo history of one plug-in instance, which announces and logs its transactions. Message thread only.
class ZelkUndoManager : public juce::UndoManager, private juce::ChangeListener, public Logging
{
public:
    static constexpr int default_max_units = 30000;
    static constexpr int default_min_transactions = 500;

    explicit ZelkUndoManager(int instance_id, int max_units = default_max_units,
                             int min_transactions = default_min_transactions);
    ~ZelkUndoManager() override;

    /// The next undoable action opens a transaction of this name.
    void begin_transaction(const juce::String& name);

    /// Only ends the transaction in the log; in the history it ends when the next one begins.
    void end_transaction();

    /// Whether a transaction has begun and not yet ended. Known only while transactions are logged.
    [[nodiscard]] bool is_in_transaction() const noexcept { return _in_transaction; }

    void enable_logging() noexcept { _log_transactions = true; }

    /// Emitted, a little later, whenever the history has changed.
    Signal<> _on_action { "ZelkUndoManager::_on_action" };
    Signal<juce::String> _on_new_transaction { "ZelkUndoManager::_on_new_transaction" };

    /// What is traced in the log.
    bool _log_new_transactions = true;
    bool _log_actions = false;
    bool _log_transactions = true;

private:
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    bool _in_transaction = false;
    juce::String _transaction_name;
};
} // namespace zelk
