// The reader of stored states, host chunks and state files alike: the tree reader, then the state that applies what
// it read. A state applied from any bytes must store a chunk that reads back.

#include "tests/fuzz/FuzzCheck.h"
#include "tests/state/StateTestParts.h"
#include "zelk_lib/state/StateFile.h"
#include "zelk_lib/state/TreeReader.h"

#include <cstring>

namespace
{
using namespace zelk;

/// Only the XML form of a chunk starts so.
bool is_xml_chunk(const std::uint8_t* data, std::size_t size)
{
    return size >= 4 && std::memcmp(data, "VC2!", 4) == 0;
}

void check_tree_reader(const std::uint8_t* data, std::size_t size)
{
    const auto tree = TreeReader::read_tree(data, size);
    const auto root = TreeReader::read_root(data, size);
    if (!tree.isValid())
        return;

    auto bare_root = tree.createCopy();
    bare_root.removeAllChildren(nullptr);
    fuzz::check(root.isValid() && to_state_bytes(root) == to_state_bytes(bare_root),
                "the root alone reads as the root of the whole tree");

    const auto bytes = to_state_bytes(tree);
    const auto again = TreeReader::read_tree(bytes.getData(), bytes.getSize());
    fuzz::check(again.isValid() && to_state_bytes(again) == bytes, "a tree that was read reads back as it was written");
}

void check_state(const std::uint8_t* data, std::size_t size)
{
    static test::PartRig rig;

    (void)rig.state.load_plugin_state(data, static_cast<int>(size), is_xml_chunk(data, size), {});
    fuzz::deliver_messages();

    const auto chunk = rig.store();
    fuzz::check(TreeReader::read_tree(chunk.getData(), chunk.getSize()).isValid(), "the applied state stores a chunk");
    rig.undo_manager.clearUndoHistory();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::become_message_thread();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check_tree_reader(data, size);
    check_state(data, size);
    return 0;
}
