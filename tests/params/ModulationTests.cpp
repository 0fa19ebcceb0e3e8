/*
 * Tests modulation from the state tree down to the value a parameter ends up with. Adding a node
 * to the strip makes ModRig create a source and hand it to the provider, and adding a routing node
 * ties that source to a parameter at a depth. The parameter's modulated value is then its own
 * value plus reading times depth. The tests edit the trees as a user or a load would, then check
 * values, selection, undo and log lines.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/StateRig.h"
#include "zelk_lib/params/modulation/IModSrc.h"
#include "zelk_lib/params/modulation/ModSrcProvider.h"
#include "zelk_lib/params/modulation/ModSrcRegistry.h"
#include "zelk_lib/params/modulation/ModStripState.h"
#include "zelk_lib/params/modulation/ModulationRegistry.h"
#include "zelk_lib/params/modulation/ModulationUpdater.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/StateTree.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
/// A source whose reading the test sets. Its node's "level" is its reading when it is created.
class LevelSource final : public IModSrc
{
public:
    // A node without "level" yields an empty var, which reads as 0.
    LevelSource(const juce::ValueTree& tree, const juce::String& id) : IModSrc { id }, level { tree["level"] } {}

    [[nodiscard]] float get_value() const override { return level; }
    // The negated reading makes the second offset sum distinguishable from the first.
    [[nodiscard]] float get_value2() const override { return -level; }

    std::atomic<float> level;
};

/// The whole modulation layer over the state of a rig, as a product with sources builds it.
struct ModRig : test::StateRig
{
    ModRig() : StateRig { ParamBuilder("gain", "GAIN", "Gain"), ParamBuilder("pan", "PAN", "Pan").default01(0.5f) }
    {
        sources.add_kind("LEVEL", { juce::ValueTree { "LEVEL", { { "level", 0.0f }, { "shape", "flat" } } }, "Level",
                                    [](const juce::ValueTree& tree, const juce::String& id, Synth*)
                                    { return std::make_unique<LevelSource>(tree, id); } });

        // Keeps the provider in step with the strip: whatever inserts a node, be it the user, a
        // load or an undo, creates a new source from it. The connection below takes the source out
        // again by the node's object id.
        strip._on_fx_inserted.connect(this, [this](juce::ValueTree& child, int)
                                      { provider.add_mod_src(sources.create_mod_src(child, nullptr)); });
        strip._on_fx_removed.connect(this, [this](juce::ValueTree& child, int)
                                     { provider.remove_mod_src(get_object_id(child)); });

        state.add_part(&strip);
        state.add_part(&modulations);
    }

    // Must run here and not in the base's destructor, as the members below are already destroyed
    // by the time that one runs.
    ~ModRig() override { unlink_all(); }

    /// Adds a source to the strip, as the user would. Returns its id.
    juce::String add_source(float level)
    {
        // The level is set before the node is appended, because appending creates the source,
        // which reads the level just once, in its constructor.
        auto source = create_tree_with_object_id("LEVEL").setProperty("level", level, nullptr);
        strip.get_state_tree().appendChild(source, &undo_manager);
        return get_object_id(source);
    }

    juce::ValueTree route(const juce::String& source_id, const juce::String& param_id, float depth)
    {
        juce::ValueTree routing {
            "MOD",
            { { StateIds::mod_src_uuid, source_id }, { StateIds::mod_dest_uuid, param_id }, { StateIds::value, depth } }
        };
        modulations.get_state_tree().appendChild(routing, &undo_manager);
        // A ValueTree is a handle to a shared node, so the caller can pass this one to removeChild
        // to take the same routing out.
        return routing;
    }

    [[nodiscard]] float modulated01(const juce::String& id) const
    {
        // Setting a source's level only stores a number, so the sums have to be brought up to date
        // before the value is read.
        param(id)->mod_offsets.update_sums();
        return param(id)->get_modulated_value01();
    }

    [[nodiscard]] LevelSource& source(const juce::String& id) const
    {
        // The id must belong to a source that exists, since get_mod_src gives null for an unknown
        // one. The reference holds only while the source lives; a load or an undo may replace it.
        return dynamic_cast<LevelSource&>(*provider.get_mod_src(id));
    }

    // These members are built after the StateRig base, whose mod_sys, lock and undo_manager they
    // are given.
    ModSrcRegistry sources { mod_sys };
    ModSrcProvider provider { mod_sys };
    ModStripState strip { mod_sys };
    ModulationRegistry modulations { lock, &undo_manager, mod_sys };
    ModulationUpdater updater { mod_sys };
};
} // namespace

TEST(Modulation, ASourceMovesTheParametersItIsRoutedTo)
{
    ModRig rig;
    rig.set("gain", 0.5f);
    const auto source_id = rig.add_source(0.6f);
    EXPECT_EQ(rig.strip._selected_mod_src_uuid.get(), source_id);
    // A source without a routing changes nothing.
    EXPECT_EQ(rig.modulated01("gain"), 0.5f);

    const auto routing = rig.route(source_id, "gain", 0.5f);
    EXPECT_TRUE(rig.param("gain")->has_modulation());
    EXPECT_EQ(rig.registry.get_modulated_params()->size(), 1u);
    // 0.5 + 0.6 * 0.5 = 0.8. The second sum uses the negated reading: -0.6 * 0.5 = -0.3.
    EXPECT_FLOAT_EQ(rig.modulated01("gain"), 0.8f);
    EXPECT_FLOAT_EQ(rig.param("gain")->mod_offsets.offset_sum2, -0.3f);
    EXPECT_EQ(rig.modulated01("pan"), rig.param("pan")->float_value->get_value01());

    rig.source(source_id).level = 1.0f;
    // A reading of 1 gives 0.5 + 0.5 = 1, and -1 gives 0.5 - 0.5 = 0: the two ends of the range,
    // reached without passing them.
    EXPECT_EQ(rig.modulated01("gain"), 1.0f);
    rig.source(source_id).level = -1.0f;
    EXPECT_EQ(rig.modulated01("gain"), 0.0f);

    // The depth is a parameter of its own, which the user can change and undo.
    rig.source(source_id).level = 0.2f;
    // Opens a new undo step, so that the undo takes back the depth alone and not the routing. The
    // value goes from 0.5 - 0.2 = 0.3 to 0.5 + 0.2 * 0.5 = 0.6.
    rig.undo_manager.begin_transaction("Change ModDepth mod_depth");
    rig.modulations.get_state_tree().getChild(0).setProperty(StateIds::value, -1.0, &rig.undo_manager);
    EXPECT_FLOAT_EQ(rig.modulated01("gain"), 0.3f);
    rig.undo_manager.undo();
    EXPECT_FLOAT_EQ(rig.modulated01("gain"), 0.6f);

    rig.modulations.get_state_tree().removeChild(routing, &rig.undo_manager);
    EXPECT_FALSE(rig.param("gain")->has_modulation());
    EXPECT_TRUE(rig.registry.get_modulated_params()->empty());
    EXPECT_EQ(rig.modulated01("gain"), 0.5f);
}

TEST(Modulation, TravelsInTheStateAndLoadsOnlyWhatStillFits)
{
    ModRig rig;
    const auto source_id = rig.add_source(0.4f);
    rig.route(source_id, "gain", 1.0f);
    rig.route(source_id, "pan", -0.5f);
    const auto chunk = rig.store();

    ModRig other;
    // This source has to give way: the load replaces the strip's content instead of adding to it,
    // so one source remains, under the id it was stored with.
    other.add_source(0.9f);
    ASSERT_TRUE(other.load(chunk));

    EXPECT_EQ(other.strip.get_state_tree().getNumChildren(), 1);
    EXPECT_EQ(other.provider.get_mod_srcs()->size(), 1u);
    EXPECT_EQ(other.strip._selected_mod_src_uuid.get(), source_id);
    // add_source sets no "shape", so "flat" comes from the defaults registered with the kind.
    EXPECT_EQ(other.strip.get_state_tree().getChild(0)["shape"].toString(), "flat");
    EXPECT_FLOAT_EQ(other.modulated01("gain"), 0.4f);
    // "pan" starts from its default: 0.5 + 0.4 * -0.5 = 0.3.
    EXPECT_FLOAT_EQ(other.modulated01("pan"), 0.3f);

    // A source of a kind that this product lacks, and a routing to a parameter that it lacks, are dropped.
    auto tree = other.state.copy_state();
    auto parts = tree.getChildWithName(StateIds::PARTS);
    parts.getChildWithName(StateIds::mod_strip).appendChild(create_tree_with_object_id("WOBBLE"), nullptr);
    parts.getChildWithName(StateIds::MODS)
        .appendChild({ "MOD", { { StateIds::mod_src_uuid, source_id }, { StateIds::mod_dest_uuid, "gone" } } },
                     nullptr);

    const test::LogCapture log;
    other.state.set_plugin_state(tree, "switch sound", {}, false);
    EXPECT_TRUE(log.contains("Removed unknown mod source: WOBBLE"));
    EXPECT_EQ(other.strip.get_state_tree().getNumChildren(), 1);
    EXPECT_EQ(other.modulations.get_state_tree().getNumChildren(), 2);

    // The load is one undo step, and undoing it brings the old source and its reading back.
    other.undo_manager.undo();
    // The first undo takes back the "switch sound" state, the second the load of the chunk. The
    // source's node returns with its stored level, from which a new source reads 0.9.
    other.undo_manager.undo();
    EXPECT_EQ(other.modulations.get_state_tree().getNumChildren(), 0);
    EXPECT_FALSE(other.param("gain")->has_modulation());
    ASSERT_EQ(other.provider.get_mod_srcs()->size(), 1u);
    EXPECT_EQ(other.provider.get_mod_srcs()->front()->get_value(), 0.9f);
}

TEST(Modulation, TheProviderFindsTheFirstSourceOfAnIdAndRemovesItWithItsRoutings)
{
    ModRig rig;
    // Both sources go straight to the provider, past the strip, to get two with one id.
    const auto first = std::make_shared<LevelSource>(juce::ValueTree { "LEVEL", { { "level", 0.1f } } }, "same");
    rig.provider.add_mod_src(first);
    rig.provider.add_mod_src(std::make_shared<LevelSource>(juce::ValueTree { "LEVEL" }, "same"));
    const auto before = rig.provider.get_mod_srcs();

    EXPECT_EQ(rig.provider.get_mod_src("same"), first);
    rig.provider.remove_mod_src("same");
    EXPECT_EQ(rig.provider.get_mod_srcs()->size(), 1u);
    EXPECT_NE(rig.provider.get_mod_src("same"), first);
    // A list fetched earlier keeps both entries: a removal puts a new list in place and leaves the
    // old one to whoever still holds it.
    EXPECT_EQ(before->size(), 2u);

    const test::LogCapture log;
    EXPECT_EQ(rig.provider.get_mod_src("absent"), nullptr);
    EXPECT_TRUE(log.contains("ModSrcProvider::get_mod_src failed to find mod_src=absent"));

    // One routing per source and destination: a second one replaces the first, and either takes the pair away.
    const auto source_id = rig.add_source(0.4f);
    const auto first_routing = rig.route(source_id, "gain", 0.5f);
    rig.route(source_id, "gain", 0.5f);
    // 0.4 * 0.5 = 0.2 on a gain of 0; if both routings counted, it would be 0.4.
    EXPECT_FLOAT_EQ(rig.modulated01("gain"), 0.2f);
    // The second routing's node is still in the tree, yet the parameter loses its modulation, as
    // the pair is what gets removed.
    rig.modulations.get_state_tree().removeChild(first_routing, nullptr);
    EXPECT_FALSE(rig.param("gain")->has_modulation());

    // A routing whose source does not exist yields no offset.
    rig.route("absent", "gain", 1.0f);
    EXPECT_FALSE(rig.param("gain")->has_modulation());
    EXPECT_TRUE(log.contains("non existing src:absent"));
}

TEST(Modulation, TheSelectionFollowsTheStrip)
{
    ModRig rig;
    const auto a = rig.add_source(0.0f);
    const auto b = rig.add_source(0.0f);
    const auto c = rig.add_source(0.0f);
    auto strip = rig.strip.get_state_tree();
    EXPECT_EQ(rig.strip._selected_mod_src_uuid.get(), c);

    std::vector<std::pair<int, int>> moves;
    rig.strip._on_order_changed.connect(&rig, [&](int from, int to) { moves.emplace_back(from, to); });
    // The order is now b, a, c. The move is reported, and the selection stays on c because it goes
    // by id and not by position.
    strip.moveChild(0, 1, nullptr);
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>> { { 0, 1 } }));
    EXPECT_EQ(rig.strip._selected_mod_src_uuid.get(), c);

    strip.removeChild(2, nullptr);
    // With c gone, b and a are left, and the selection passes to a, the one that stood before it.
    // Removing b next, which is not selected, leaves it there.
    EXPECT_EQ(rig.strip._selected_mod_src_uuid.get(), a);
    strip.removeChild(strip.getChildWithProperty(StateIds::object_id, b), nullptr);
    EXPECT_EQ(rig.strip._selected_mod_src_uuid.get(), a);
    strip.removeChild(0, nullptr);
    EXPECT_EQ(rig.strip._selected_mod_src_uuid.get(), ModStripState::no_source);
    EXPECT_TRUE(rig.provider.get_mod_srcs()->empty());
}
} // namespace zelk
