/*
 * Wraps the JUCE history so that new transactions and changes reach signals and the log. The
 * manager listens to itself, as JUCE reports a changed history through its change broadcaster,
 * asynchronously.
 */
#include "zelk_lib/core/ZelkUndoManager.h"

namespace zelk
{
ZelkUndoManager::ZelkUndoManager(int instance_id, int max_units, int min_transactions)
    : juce::UndoManager(max_units, min_transactions),
      Logging(instance_id)
{
    addChangeListener(this);
}

ZelkUndoManager::~ZelkUndoManager()
{
    removeChangeListener(this);
}

void ZelkUndoManager::begin_transaction(const juce::String& name)
{
    if (_log_transactions)
    {
        _transaction_name = name;
        _in_transaction = true;
        log("ZelkUndoManager: transaction started: " + name);
    }

    beginNewTransaction(name);

    // The flag is read only when no receiver bailed out, so after a bailout no member is touched.
    if (_on_new_transaction.emit(name) == BailoutState::no_bailout && _log_new_transactions)
        log("New UNDO transaction: " + name);
}

void ZelkUndoManager::end_transaction()
{
    if (_log_transactions)
    {
        // The exchange empties the name, so ending twice logs '' the second time.
        log("ZelkUndoManager: transaction ended: '" + std::exchange(_transaction_name, {}) + "'");
        _in_transaction = false;
    }
}

void ZelkUndoManager::changeListenerCallback(juce::ChangeBroadcaster*)
{
    if (_on_action.emit() == BailoutState::no_bailout && _log_actions)
        log("New UNDO action");
}
} // namespace zelk
